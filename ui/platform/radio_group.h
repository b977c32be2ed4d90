// A titled group of radio buttons with one item selected. Selecting an item from code runs
// nothing; a click by the user emits clicked() after the selection has changed.
#pragma once

#include <QGroupBox>

class QButtonGroup;
class QVBoxLayout;

class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const;
    int itemIndex() const;
    void setItemIndex(int index);

signals:
    void clicked();

private:
    QButtonGroup *m_buttons;
    QVBoxLayout *m_layout;
};
