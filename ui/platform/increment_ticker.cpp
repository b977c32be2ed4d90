#include "ui/platform/increment_ticker.h"

#include <QFontMetricsF>
#include <cmath>

void IncrementTicker::setIncrement(double increment)
{
    m_increment = (std::isfinite(increment) && increment > 0.0) ? increment : 0.0;
}

double IncrementTicker::getTickStep(const QCPRange &range)
{
    if (m_increment <= 0.0)
        return QCPAxisTicker::getTickStep(range);
    const double ticks = range.size() / m_increment;
    if (!(ticks > kMaxTicks))
        return m_increment;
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
    const qsizetype count = std::min(ticks.size(), labels.size());
    if (count < 2)
        return;
    const QFontMetricsF metrics(m_axis->tickLabelFont());
    const bool horizontal = m_axis->orientation() == Qt::Horizontal;
    // Numbers side by side need at least a blank between them; rows of numbers only must not
    // touch. The screen places each label on a whole pixel, which can take half a pixel off
    // each side of the gap: that pixel is added.
    const double gap = (horizontal ? metrics.horizontalAdvance(u' ') : 0.0) + 1.0;
    // Where each label would lie along the axis: the axis centres it on its tick.
    QVector<double> low(count), high(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QRectF box = metrics.boundingRect(QRectF(), Qt::TextDontClip, labels[i]);
        const double half = (horizontal ? box.width() : box.height()) / 2.0;
        const double centre = m_axis->coordToPixel(ticks[i]);
        low[i] = centre - half;
        high[i] = centre + half;
    }
    // Labels at every stride-th multiple of the step (0 among them), the smallest stride at which
    // no label runs into the next: evenly spaced labels over ticks at every step.
    const double step = ticks[1] - ticks[0];
    const auto multiple = [&](qsizetype i) { return std::llround(ticks[i] / step); };
    for (long long stride = 1; stride <= count; ++stride) {
        const auto labelled = [&](qsizetype i) { return multiple(i) % stride == 0; };
        bool apart = true;
        qsizetype previous = -1;
        for (qsizetype i = 0; i < count && apart; ++i) {
            if (!labelled(i))
                continue;
            if (previous >= 0)
                apart = low[i] >= high[previous] + gap || high[i] <= low[previous] - gap;
            previous = i;
        }
        if (!apart)
            continue;
        for (qsizetype i = 0; i < count; ++i)
            if (!labelled(i))
                labels[i].clear();
        return;
    }
}
