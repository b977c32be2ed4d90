// A bold or italic toggle: a two-state picture button showing a white letter on a black rounded
// square when up and on a green one when down. A click flips it and emits clicked(); a state set
// from code emits nothing the program handles.
#pragma once

#include <QToolButton>

class StyleToggle : public QToolButton
{
    Q_OBJECT

public:
    explicit StyleToggle(QWidget *parent = nullptr);

    // The letter drawn on the button ("B" or "i").
    void setLetter(const QString &letter);
    bool isDown() const { return isChecked(); }

private:
    void paintEvent(QPaintEvent *event) override;

    QString m_letter = QStringLiteral("B");
};
