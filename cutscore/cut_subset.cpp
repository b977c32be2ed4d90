#include "cutscore/cut_subset.h"

#include "generation/sum_statistics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace marlox {

namespace {

// value where mask is all ones, otherwise where it is all zeros.
inline double masked(double value, std::uint64_t mask, double otherwise)
{
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(value) & mask) |
                                 (std::bit_cast<std::uint64_t>(otherwise) & ~mask));
}

// One pass without a branch per case: a case outside the subset adds exact zeros, which leaves
// every sum as the case-by-case sums would have it, and the run stays fast when the cut splits
// the cases unpredictably.
template <CutSubset subset>
SubsetSums sumsOver(const double *v1, const double *cv2, std::size_t last, double xcut, double ycut)
{
    double n = 0.0, sumx = 0.0, sumx2 = 0.0, sumy = 0.0, sumy2 = 0.0, sumxy = 0.0;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    double lowestX = kInfinity;
    double highestX = -kInfinity;
    for (std::size_t i = 1; i <= last; ++i) {
        const double x = v1[i];
        const double y = cv2[i];
        bool above = false;
        if constexpr (subset == CutSubset::AboveX)
            above = x > xcut;
        else if constexpr (subset == CutSubset::AboveY)
            above = y > ycut;
        else
            above = (x > xcut) & (y > ycut);
        // Bit masks rather than conditions, so that the compiler keeps the loop free of branches.
        const std::uint64_t mask = 0 - static_cast<std::uint64_t>(above);
        const double xm = masked(x, mask, 0.0);
        const double ym = masked(y, mask, 0.0);
        n += static_cast<double>(above);
        sumx += xm;
        sumx2 += xm * xm;
        sumy += ym;
        sumy2 += ym * ym;
        sumxy += xm * ym;
        lowestX = std::min(lowestX, masked(x, mask, kInfinity));
        highestX = std::max(highestX, masked(x, mask, -kInfinity));
    }
    return {n, sumx, sumx2, sumy, sumy2, sumxy, n == 0.0 || lowestX == highestX};
}

} // namespace

SubsetSums SumsAbove(CutSubset subset, std::span<const double> v1, std::span<const double> cv2,
                     int N, double xcut, double ycut)
{
    const std::size_t held = std::min(v1.size(), cv2.size()); // index 0 is not a case
    const std::size_t last =
        held == 0 ? 0 : std::min(held - 1, static_cast<std::size_t>(std::max(N, 0)));
    switch (subset) {
    case CutSubset::AboveX:
        return sumsOver<CutSubset::AboveX>(v1.data(), cv2.data(), last, xcut, ycut);
    case CutSubset::AboveY:
        return sumsOver<CutSubset::AboveY>(v1.data(), cv2.data(), last, xcut, ycut);
    case CutSubset::AboveXY:
        break;
    }
    return sumsOver<CutSubset::AboveXY>(v1.data(), cv2.data(), last, xcut, ycut);
}

std::optional<SubsetStatistics> StatisticsOf(const SubsetSums &sums)
{
    if (TooFewCases(sums.n))
        return std::nullopt;
    const SumStatistics from =
        StatisticsOfSums(sums.n, sums.sumx, sums.sumx2, sums.sumy, sums.sumy2, sums.sumxy);
    SubsetStatistics s;
    s.meanx = from.meanx;
    s.meany = from.meany;
    s.sdx = from.sdx;
    s.sdy = from.sdy;
    s.r1 = from.r1;
    s.r2 = from.r2;
    s.r = from.r;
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
