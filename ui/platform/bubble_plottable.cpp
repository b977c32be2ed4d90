/*
 * Draws bubbles for QCustomPlot, keeping them in one vector sorted by X. addBubbles is the only
 * way in, so the sort holds for the range queries and drawing. The key and value range queries
 * feed axis rescaling, and the value range covers each circle's top and bottom. draw turns each
 * radius into pixels through the value axis.
 */
#include "ui/platform/bubble_plottable.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero belongs to neither the negative nor the positive domain, and sdBoth accepts every value.
bool inDomain(double value, QCP::SignDomain domain)
{
    switch (domain) {
    case QCP::sdNegative:
        return value < 0.0;
    case QCP::sdPositive:
        return value > 0.0;
    case QCP::sdBoth:
        break;
    }
    return true;
}

bool lessByX(const BubblePlottable::Bubble &a, const BubblePlottable::Bubble &b)
{
    return a.x < b.x;
}

} // namespace

BubblePlottable::BubblePlottable(QCPAxis *keyAxis, QCPAxis *valueAxis)
    : QCPAbstractPlottable(keyAxis, valueAxis)
{}

void BubblePlottable::addBubbles(std::vector<Bubble> bubbles)
{
    // The new batch is sorted stably, appended, then merged stably, so older bubbles stay ahead of
    // newer ones of equal X. Example: existing X {1,3} and new {3,2} give {1,2,3 old,3 new}.
    std::stable_sort(bubbles.begin(), bubbles.end(), lessByX);
    const auto middle = m_bubbles.insert(m_bubbles.end(), bubbles.begin(), bubbles.end());
    std::inplace_merge(m_bubbles.begin(), middle, m_bubbles.end(), lessByX);
}

void BubblePlottable::clearBubbles()
{
    m_bubbles.clear();
}

double BubblePlottable::pixelRadius(double y, double radius) const
{
    const QCPAxis *valueAxis = mValueAxis.data();
    if (!valueAxis)
        return 0.0;
    // fabs because value-axis pixels grow downwards, so this difference is negative. On a linear
    // axis the result is the same for every y.
    return std::fabs(valueAxis->coordToPixel(y + radius) - valueAxis->coordToPixel(y));
}

double BubblePlottable::selectTest(const QPointF &, bool, QVariant *) const
{
    return -1.0; // bubbles are not selectable
}

QCPRange BubblePlottable::getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const
{
    QCPRange range;
    foundRange = false;
    for (const Bubble &b : m_bubbles) {
        if (!inDomain(b.x, inSignDomain))
            continue;
        if (!foundRange) {
            range = QCPRange(b.x, b.x);
            foundRange = true;
        } else {
            range.expand(b.x);
        }
    }
    return range;
}

QCPRange BubblePlottable::getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                                        const QCPRange &inKeyRange) const
{
    // An inKeyRange equal to a default-constructed range means no key filter.
    const bool anyKey = inKeyRange == QCPRange();
    QCPRange range;
    foundRange = false;
    for (const Bubble &b : m_bubbles) {
        if (!anyKey && !inKeyRange.contains(b.x))
            continue;
        // Both edges count, so automatic ranges show whole circles, and a negative radius counts
        // by its size. Example: y=5 with radius -2 adds 3 and 7.
        const double r = std::fabs(b.radius);
        for (const double value : {b.y - r, b.y + r}) {
            if (!inDomain(value, inSignDomain))
                continue;
            if (!foundRange) {
                range = QCPRange(value, value);
                foundRange = true;
            } else {
                range.expand(value);
            }
        }
    }
    return range;
}

void BubblePlottable::draw(QCPPainter *painter)
{
    if (!mKeyAxis || !mValueAxis || m_bubbles.empty())
        return;
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->setBrush(mBrush);
    const QRectF clip = clipRect();
    for (const Bubble &b : m_bubbles) {
        const QPointF centre = coordsToPixels(b.x, b.y);
        const double r = pixelRadius(b.y, b.radius);
        // This skips bubbles with a non-finite radius and those whose bounding square misses the
        // clip.
        if (!std::isfinite(r) ||
            !clip.intersects(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r)))
            continue;
        painter->drawEllipse(centre, r, r);
    }
}

void BubblePlottable::drawLegendIcon(QCPPainter *painter, const QRectF &rect) const
{
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->setBrush(mBrush);
    // Half the pen width is taken off so the stroke stays inside the icon. Example: 24×12 with pen
    // 2 gives 6−1=5.
    const double r = std::min(rect.width(), rect.height()) / 2.0 - mPen.widthF() / 2.0;
    painter->drawEllipse(rect.center(), r, r);
}
