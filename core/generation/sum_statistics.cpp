/*
 * Turns six running sums of n cases into means, standard deviations with n - 1 and the Pearson
 * correlation, so no second pass over the cases is needed.
 */
#include "core/generation/sum_statistics.h"

#include <algorithm>
#include <cmath>

namespace marlox {

SumStatistics statisticsOfSums(double n, double sumX, double sumXSquared, double sumY,
                               double sumYSquared, double sumXY)
{
    SumStatistics s;
    s.meanX = sumX / n;
    s.meanY = sumY / n;
    s.sdX = std::sqrt(std::max((sumXSquared - n * s.meanX * s.meanX) / (n - 1.0), 0.0));
    s.sdY = std::sqrt(std::max((sumYSquared - n * s.meanY * s.meanY) / (n - 1.0), 0.0));
    s.correlationNumerator = n * sumXY - sumX * sumY;
    s.denominatorSquared =
        std::max((n * sumXSquared - sumX * sumX) * (n * sumYSquared - sumY * sumY), 0.0);
    // A zero denominator, as when every x is equal, gives r = 0 rather than a division by zero.
    s.r = s.denominatorSquared == 0.0 ? 0.0
                                      : s.correlationNumerator / std::sqrt(s.denominatorSquared);
    return s;
}

} // namespace marlox
