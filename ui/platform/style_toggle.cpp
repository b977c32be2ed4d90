/*
 * Paints the toggle itself: a rounded square whose fill shows the checked state, with the letter
 * in white Times New Roman at 15 px. The letter is bold when it is exactly "B" and italic for any
 * other text.
 */
#include "ui/platform/style_toggle.h"

#include <QPainter>

StyleToggle::StyleToggle(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setFixedSize(22, 22);
    // Clicking the toggle never moves the keyboard focus onto it.
    setFocusPolicy(Qt::NoFocus);
}

void StyleToggle::setLetter(const QString &letter)
{
    m_letter = letter;
    update();
}

void StyleToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? QColor(0x2E, 0x9E, 0x3A) : QColor(Qt::black));
    // The 1 px inset keeps the antialiased edge inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    QFont letterFont(QStringLiteral("Times New Roman"));
    letterFont.setPixelSize(15);
    letterFont.setBold(m_letter == QStringLiteral("B"));
    letterFont.setItalic(m_letter != QStringLiteral("B"));
    painter.setFont(letterFont);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, m_letter);
}
