/*
 * Finds the cases strictly above a cut on X, on Y or on both, and turns their sums into statistics
 * and a graph line. sumsAboveEach clamps the case range to what the arrays hold and to N, sums all
 * three subsets with the kernel for the active SIMD path, then sets each subset's xAllEqual by a
 * separate scalar scan. statisticsOf makes statistics only for more than five cases, with a
 * regression line only when X varies. subsetLineOf turns those statistics into a keep, clear or
 * draw instruction for the subset's series.
 */
#include "core/cutscore/cut_subset.h"

#include "core/cutscore/subset_sum_kernels.h"
#include "core/generation/sum_statistics.h"
#include "core/kernel/simd_path.h"

#include <algorithm>

namespace marlox {

namespace {

// Whether some case of the subset has an X other than the subset's first: one look per case,
// which ends at the first such case.
bool xDiffers(const double *xValues, const double *yValues, std::size_t last, CutSubset subset,
              double xcut, double ycut)
{
    // Uses the same strict tests as the sums, so membership here matches the counted subset.
    const auto above = [&](std::size_t i) {
        const bool x = xValues[i] > xcut;
        const bool y = yValues[i] > ycut;
        return subset == CutSubset::AboveX ? x : subset == CutSubset::AboveY ? y : x && y;
    };
    // Starts at 1 because index 0 holds no case.
    std::size_t i = 1;
    while (i <= last && !above(i))
        ++i;
    if (i > last)
        return false;
    const double first = xValues[i];
    for (++i; i <= last; ++i) {
        // Compares X first, the cheaper test, and checks membership only for a case whose X
        // differs from the first member's.
        if (xValues[i] != first && above(i))
            return true;
    }
    return false;
}

} // namespace

SumsOfSubsets sumsAboveEach(std::span<const double> xValues, std::span<const double> yValues, int N,
                            double xcut, double ycut)
{
    const std::size_t held = std::min(xValues.size(), yValues.size()); // index 0 is not a case
    // Case indices run 1 to last. Arrays of 101 entries with N = 150 give last = 100, and N = 80
    // gives 80. A negative N counts as 0, and empty arrays give 0, so nothing is summed.
    const std::size_t last =
        held == 0 ? 0 : std::min(held - 1, static_cast<std::size_t>(std::max(N, 0)));
    const double *xs = xValues.data();
    const double *ys = yValues.data();
    // Every path gives the same bits.
    SumsOfSubsets sums;
    switch (activeSimdPath()) {
    case SimdPath::Baseline:
        sums = sumsAboveEachBaseline(xs, ys, last, xcut, ycut);
        break;
    case SimdPath::Avx2:
        sums = sumsAboveEachAvx2(xs, ys, last, xcut, ycut);
        break;
    case SimdPath::Avx512:
        sums = sumsAboveEachAvx512(xs, ys, last, xcut, ycut);
        break;
    }
    // Only a subset of more than one case can have two X values; most differ in the first few.
    for (CutSubset subset : {CutSubset::AboveX, CutSubset::AboveY, CutSubset::AboveXY}) {
        SubsetSums &of = sums.of(subset);
        // An empty or one-case subset is all-equal without a scan, so the scan runs only where two
        // X values can exist.
        of.xAllEqual = of.n <= 1.0 || !xDiffers(xs, ys, last, subset, xcut, ycut);
    }
    return sums;
}

SubsetSums sumsAbove(CutSubset subset, std::span<const double> xValues,
                     std::span<const double> yValues, int N, double xcut, double ycut)
{
    return sumsAboveEach(xValues, yValues, N, xcut, ycut).of(subset);
}

std::optional<SubsetStatistics> statisticsOf(const SubsetSums &sums)
{
    // Six cases is the least that gets statistics.
    if (tooFewCases(sums.n))
        return std::nullopt;
    const SumStatistics from = statisticsOfSums(sums.n, sums.sumX, sums.sumXSquared, sums.sumY,
                                                sums.sumYSquared, sums.sumXY);
    SubsetStatistics s;
    s.meanX = from.meanX;
    s.meanY = from.meanY;
    s.sdX = from.sdX;
    s.sdY = from.sdY;
    s.correlationNumerator = from.correlationNumerator;
    s.denominatorSquared = from.denominatorSquared;
    s.r = from.r;
    // Without this, an all-equal subset gets no line, since its slope sdY / sdX x r has no defined
    // value.
    if (!sums.xAllEqual)
        s.line = regressionOfYOnX(s.meanX, s.sdX, s.meanY, s.sdY, s.r);
    return s;
}

SubsetLine subsetLineOf(CutSubset subset, const std::optional<SubsetStatistics> &statistics,
                        double xcut, double minX, double maxX)
{
    SubsetLine line;
    // Too few cases return the default Keep with no ends, so the series keeps its earlier line.
    if (!statistics)
        return line;
    if (!statistics->line) {
        line.change = SeriesChange::Clear;
        return line;
    }
    line.change = SeriesChange::Draw;
    // The subset above Y is not cut on X, so its line spans from minX.
    const double x0 = subset == CutSubset::AboveY ? minX : xcut;
    line.ends = fitLineEnds(*statistics->line, x0, maxX);
    return line;
}

} // namespace marlox
