#include "core/generation/sum_statistics.h"

#include <algorithm>
#include <cmath>

namespace marlox {

SumStatistics statisticsOfSums(double n, double sumx, double sumx2, double sumy, double sumy2,
                               double sumxy)
{
    SumStatistics s;
    s.meanx = sumx / n;
    s.meany = sumy / n;
    s.sdx = std::sqrt(std::max((sumx2 - n * s.meanx * s.meanx) / (n - 1.0), 0.0));
    s.sdy = std::sqrt(std::max((sumy2 - n * s.meany * s.meany) / (n - 1.0), 0.0));
    s.r1 = n * sumxy - sumx * sumy;
    s.r2 = std::max((n * sumx2 - sumx * sumx) * (n * sumy2 - sumy * sumy), 0.0);
    s.r = s.r2 == 0.0 ? 0.0 : s.r1 / std::sqrt(s.r2);
    return s;
}

} // namespace marlox
