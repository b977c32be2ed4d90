#include "ui/platform/legend_entry.h"

#include "ui/platform/series.h"

LegendEntry::LegendEntry(QCPLegend *legend, const Series &series, const QString &text)
    : QCPAbstractLegendItem(legend), m_series(series), m_text(text)
{}

QRect LegendEntry::textRect() const
{
    const QFontMetrics metrics(mFont);
    return metrics.boundingRect(0, 0, 0, mParentLegend->iconSize().height(), kTextFlags, m_text);
}

QSize LegendEntry::minimumOuterSizeHint() const
{
    const QSize icon = mParentLegend->iconSize();
    const QRect text = textRect();
    return {icon.width() + mParentLegend->iconTextPadding() + text.width() + mMargins.left() +
                mMargins.right(),
            std::max(text.height(), icon.height()) + mMargins.top() + mMargins.bottom()};
}

void LegendEntry::draw(QCPPainter *painter)
{
    const QSize icon = mParentLegend->iconSize();
    const QRect text = textRect();
    painter->setFont(mFont);
    painter->setPen(QPen(mTextColor));
    const int height = std::max(text.height(), icon.height());
    painter->drawText(mRect.x() + icon.width() + mParentLegend->iconTextPadding(), mRect.y(),
                      text.width(), height, kTextFlags, m_text);
    painter->save();
    const QRect iconRect(mRect.topLeft(), icon);
    painter->setClipRect(iconRect, Qt::IntersectClip);
    m_series.drawLegendIcon(painter, iconRect);
    painter->restore();
}
