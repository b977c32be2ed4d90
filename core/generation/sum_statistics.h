// Means, standard deviations and the Pearson correlation from the running sums of n cases, in
// the order of operations the program uses everywhere: for the whole sample and for the subsets
// above a cut alike.
#pragma once

namespace marlox {

struct SumStatistics
{
    double meanX = 0.0, meanY = 0.0;
    double sdX = 0.0, sdY = 0.0;       // n - 1 in the denominators
    double correlationNumerator = 0.0; // n sum(xy) - sum(x) sum(y)
    double denominatorSquared = 0.0;   // the squared denominator of the correlation, never below 0
    double r = 0.0;                    // the correlation, 0 when denominatorSquared is 0
};

// Cancellation can leave a variance or denominatorSquared a rounding step below 0: it
// is taken as 0.
SumStatistics statisticsOfSums(double n, double sumX, double sumXSquared, double sumY,
                               double sumYSquared, double sumXY);

} // namespace marlox
