#include "ui/platform/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kPadding = 3;
}

WrappingButton::WrappingButton(QWidget *parent) : QPushButton(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

int WrappingButton::heightForWidth(int width) const
{
    width = std::max(width, 100); // layouts ask about widths it is never given
    ensurePolished();             // the style sheet's font decides the lines
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - 2 * kPadding, 1000),
                                                  Qt::TextWordWrap | Qt::AlignCenter, this->text());
    return text.height() + 2 * kPadding;
}

QSize WrappingButton::sizeHint() const
{
    // It lives in narrow columns: wrap at its width once it has been laid out narrower than the
    // column, else at the column's usual width.
    constexpr int kColumnWidth = 150;
    const int width = this->width() > 40 ? std::min(this->width(), kColumnWidth) : kColumnWidth;
    return {std::min(QPushButton::sizeHint().width(), width), heightForWidth(width)};
}

void WrappingButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    updateGeometry(); // the height it needs follows its width
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding),
                     Qt::TextWordWrap | Qt::AlignCenter, text());
}
