// A drop-down colour palette with a "More Colors..." entry. Picking a colour emits
// colorSelected(); setting the colour from code emits nothing.
#pragma once

#include <QColor>
#include <QToolButton>

class ColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorPicker(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Picks a colour as the user would: sets it and emits colorSelected.
    void selectColor(const QColor &color);

signals:
    void colorSelected(const QColor &color);

private:
    void buildPalette();
    void showSwatch();

    QColor m_color = Qt::black;
};
