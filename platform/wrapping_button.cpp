/*
 * Lays out and paints the caption itself with word wrap inside a fixed padding, so the height a
 * layout asks for matches the text as drawn.
 */
#include "platform/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kPadding = 6;
}

int WrappingButton::heightForWidth(int width) const
{
    // The 1000-pixel-tall box only bounds the wrap; the height comes from the lines the text
    // needs.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - 2 * kPadding, 1000),
                                                  Qt::TextWordWrap | Qt::AlignCenter, this->text());
    return text.height() + 2 * kPadding;
}

QSize WrappingButton::sizeHint() const
{
    const int width = std::max(QPushButton::sizeHint().width() / 2, 120);
    return {width, heightForWidth(width)};
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clearing the text makes the style draw the frame alone, not the caption unwrapped under the
    // wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding),
                     Qt::TextWordWrap | Qt::AlignCenter, text());
}
