/*
 * Chooses the tick step for an axis from a fixed increment, falling back to the QCustomPlot
 * ticker's automatic step when none is set. When thinning is on and an axis is attached, tick
 * labels are first made by the base class, then measured in the axis's tick font; a label whose
 * span, widened by a gap, runs into the last label kept is blanked.
 */
#include "platform/increment_ticker.h"

#include <QFontMetrics>
#include <cmath>

void IncrementTicker::setIncrement(double increment)
{
    // NaN, infinities, zero and negatives all become 0, which selects the automatic step.
    m_increment = (std::isfinite(increment) && increment > 0.0) ? increment : 0.0;
}

double IncrementTicker::getTickStep(const QCPRange &range)
{
    if (m_increment <= 0.0)
        return QCPAxisTicker::getTickStep(range);
    const double ticks = range.size() / m_increment;
    // Written as not-greater so that a NaN tick count keeps the plain increment.
    if (!(ticks > kMaxTicks))
        return m_increment;
    // Example: a range of 1000 with increment 0.5 gives 2000 ticks, over 400, so the step becomes
    // ceil(2000 / 400) = 5 times 0.5, that is 2.5.
    return std::ceil(ticks / kMaxTicks) * m_increment;
}

QVector<QString> IncrementTicker::createLabelVector(const QVector<double> &ticks,
                                                    const QLocale &locale, QChar formatChar,
                                                    int precision)
{
    QVector<QString> labels =
        QCPAxisTicker::createLabelVector(ticks, locale, formatChar, precision);
    if (m_thinned && m_axis)
        thinLabels(ticks, labels);
    return labels;
}

void IncrementTicker::thinLabels(const QVector<double> &ticks, QVector<QString> &labels) const
{
    const QFontMetrics metrics(m_axis->tickLabelFont());
    const bool horizontal = m_axis->orientation() == Qt::Horizontal;
    // Numbers side by side need a blank between them; rows of numbers only must not touch.
    const double gap = horizontal ? metrics.horizontalAdvance(u' ') : 1.0;
    bool anyShown = false;
    double shownLow = 0.0;
    double shownHigh = 0.0;
    // Stops at the shorter of the two vectors.
    for (qsizetype i = 0; i < labels.size() && i < ticks.size(); ++i) {
        if (labels[i].isEmpty())
            continue;
        // The axis draws a label centred on its tick, measured as here.
        const QRect box = metrics.boundingRect(0, 0, 0, 0, Qt::TextDontClip, labels[i]);
        const double half = (horizontal ? box.width() : box.height()) / 2.0;
        const double centre = m_axis->coordToPixel(ticks[i]);
        const double low = centre - half;
        const double high = centre + half;
        // Compared only with the last label kept; a cleared label does not move that span, so the
        // next label is tested against the same one.
        if (anyShown && low < shownHigh + gap && high > shownLow - gap) {
            labels[i].clear();
            continue;
        }
        anyShown = true;
        shownLow = low;
        shownHigh = high;
    }
}
