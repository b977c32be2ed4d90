#include "cutscore/cut_subset.h"

#include <algorithm>
#include <cmath>

namespace marlox {

namespace {

bool IsAbove(CutSubset subset, double x, double y, double xcut, double ycut)
{
    switch (subset) {
    case CutSubset::AboveX:
        return x > xcut;
    case CutSubset::AboveY:
        return y > ycut;
    case CutSubset::AboveXY:
        break;
    }
    return x > xcut && y > ycut;
}

// sqrt((sum2 - n x mean x mean) / (n - 1)); a variance that rounding left a hair below 0 is 0.
double StandardDeviation(double sum2, double n, double mean)
{
    return std::sqrt(std::max((sum2 - n * mean * mean) / (n - 1.0), 0.0));
}

} // namespace

SubsetSums SumsAbove(CutSubset subset, std::span<const double> v1, std::span<const double> cv2,
                     int N, double xcut, double ycut)
{
    SubsetSums sums;
    const std::size_t held = std::min(v1.size(), cv2.size()); // index 0 is not a case
    const std::size_t last =
        held == 0 ? 0 : std::min(held - 1, static_cast<std::size_t>(std::max(N, 0)));
    double firstx = 0.0;
    for (std::size_t i = 1; i <= last; ++i) {
        const double x = v1[i];
        const double y = cv2[i];
        if (!IsAbove(subset, x, y, xcut, ycut))
            continue;
        if (sums.n == 0.0)
            firstx = x;
        else if (x != firstx)
            sums.xAllEqual = false;
        sums.n += 1.0;
        sums.sumx += x;
        sums.sumx2 += x * x;
        sums.sumy += y;
        sums.sumy2 += y * y;
        sums.sumxy += x * y;
    }
    return sums;
}

std::optional<SubsetStatistics> StatisticsOf(const SubsetSums &sums)
{
    if (TooFewCases(sums.n))
        return std::nullopt;
    const double n = sums.n;
    SubsetStatistics s;
    s.meanx = sums.sumx / n;
    s.meany = sums.sumy / n;
    s.sdx = StandardDeviation(sums.sumx2, n, s.meanx);
    s.sdy = StandardDeviation(sums.sumy2, n, s.meany);
    s.r1 = n * sums.sumxy - sums.sumx * sums.sumy;
    s.r2 = (n * sums.sumx2 - sums.sumx * sums.sumx) * (n * sums.sumy2 - sums.sumy * sums.sumy);
    // Mathematically r2 >= 0; a rounding remainder below 0 counts as 0, like 0 itself.
    s.r = s.r2 > 0.0 ? s.r1 / std::sqrt(s.r2) : 0.0;
    if (!sums.xAllEqual)
        s.line = RegressionOfYOnX(s.meanx, s.sdx, s.meany, s.sdy, s.r);
    return s;
}

SubsetLine SubsetLineOf(CutSubset subset, const std::optional<SubsetStatistics> &statistics,
                        double xcut, double minvalx, double maxvalx)
{
    SubsetLine line;
    line.series = SubsetSeriesIndex(subset);
    if (!statistics)
        return line;
    if (!statistics->line) {
        line.change = SeriesChange::Clear;
        return line;
    }
    line.change = SeriesChange::Draw;
    const double x0 = subset == CutSubset::AboveY ? minvalx : xcut;
    line.ends = FitLineEnds(*statistics->line, x0, maxvalx);
    return line;
}

} // namespace marlox
