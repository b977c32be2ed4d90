#include "platform/increment_ticker.h"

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
