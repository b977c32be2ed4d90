// Means, standard deviations and the Pearson correlation from the running sums of n cases, in
// the order of operations the program uses everywhere: for the whole sample and for the subsets
// above a cut alike.
#pragma once

namespace marlox {

struct SumStatistics
{
    double meanx = 0.0, meany = 0.0;
    double sdx = 0.0, sdy = 0.0; // n - 1 in the denominators
    double r1 = 0.0;             // n sum(xy) - sum(x) sum(y)
    double r2 = 0.0;             // the squared denominator of the correlation, never below 0
    double r = 0.0;              // the correlation, 0 when r2 is 0
};

// Cancellation can leave a variance or r2 a rounding step below 0: it is taken as 0.
SumStatistics statisticsOfSums(double n, double sumx, double sumx2, double sumy, double sumy2,
                               double sumxy);

} // namespace marlox
