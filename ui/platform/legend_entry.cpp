/*
 * Sizes and draws one legend entry. iconScale compares a line of the font with the legend's design
 * icon height, and iconSize scales the design size by that factor. minimumOuterSizeHint and draw
 * both lay out icon, padding and text from these same sizes, so the room the legend gives an entry
 * matches what is drawn. The series paints its mark at the design size under a painter scaled by
 * the same factor.
 */
#include "ui/platform/legend_entry.h"

#include "ui/platform/series.h"

#include <algorithm>
#include <cmath>

namespace {

// The icon's height against the height of a line of text, at the design font and above.
constexpr double kIconToLineHeight = 0.8;

} // namespace

LegendEntry::LegendEntry(QCPLegend *legend, const Series &series, const QString &text)
    : QCPAbstractLegendItem(legend), m_series(series), m_text(text)
{}

QRect LegendEntry::textRect() const
{
    const QFontMetrics metrics(mFont);
    // A zero width with TextDontClip gives the size the text needs on one line, and kTextFlags
    // makes trailing blanks count in it.
    return metrics.boundingRect(0, 0, 0, iconSize().height(), kTextFlags, m_text);
}

double LegendEntry::iconScale() const
{
    const double designHeight = mParentLegend->iconSize().height();
    const double wanted = QFontMetricsF(mFont).height() * kIconToLineHeight;
    // Example: design height 10 and a font line of 20 give wanted 16, so scale 1.6; a line of 10
    // gives 8, and max keeps 1.0, so the mark never shrinks below its design. A zero design height
    // would divide by zero, so it stays 1.
    return designHeight > 0.0 ? std::max(1.0, wanted / designHeight) : 1.0;
}

QSize LegendEntry::iconSize() const
{
    const QSize design = mParentLegend->iconSize();
    const double scale = iconScale();
    // Rounded per side: a 32 by 18 design at scale 1.6 gives 51.2 and 28.8, so 51 by 29.
    return {static_cast<int>(std::lround(design.width() * scale)),
            static_cast<int>(std::lround(design.height() * scale))};
}

QSize LegendEntry::minimumOuterSizeHint() const
{
    const QSize icon = iconSize();
    const QRect text = textRect();
    return {icon.width() + mParentLegend->iconTextPadding() + text.width() + mMargins.left() +
                mMargins.right(),
            std::max(text.height(), icon.height()) + mMargins.top() + mMargins.bottom()};
}

void LegendEntry::draw(QCPPainter *painter)
{
    const QSize icon = iconSize();
    const QRect text = textRect();
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    const int height = std::max(text.height(), icon.height());
    painter->drawText(mRect.x() + icon.width() + mParentLegend->iconTextPadding(), mRect.y(),
                      text.width(), height, kTextFlags, m_text);
    painter->save();
    // The icon is centred vertically on the line height shared with the text.
    const QRectF iconRect(QPointF(mRect.x(), mRect.y() + (height - icon.height()) / 2.0),
                          QSizeF(icon));
    // The clip keeps a scaled mark that spills past its design rectangle inside the icon's box.
    painter->setClipRect(iconRect, Qt::IntersectClip);
    // The series draws its mark at the design size; the painter scales it to the icon.
    const double scale = iconScale();
    const QSizeF design = QSizeF(mParentLegend->iconSize());
    painter->translate(iconRect.topLeft());
    painter->scale(scale, scale);
    m_series.drawLegendIcon(painter, QRectF(QPointF(0, 0), design));
    painter->restore();
}
