#include "core/cutscore/cut_subset.h"

#include "core/generation/sum_statistics.h"

#include "core/kernel/simd_path.h"
#include <algorithm>
#include <cmath>

#include <immintrin.h>
#include <limits>

#define MARLOX_AVX2 __attribute__((target("avx2")))

namespace marlox {

namespace {

// The running sums of one subset. Cases outside it add exact zeros, which leaves every sum as the
// case-by-case sums would have it (a sum that starts at +0 never becomes -0).
struct Running
{
    __m128d sum = _mm_setzero_pd();          // (sum x, sum y)
    __m128d sumOfSquares = _mm_setzero_pd(); // (sum x^2, sum y^2)
    __m128i count = _mm_setzero_si128();     // cases above, in each lane

    // xy is case i's (x, y), squares its (x^2, y^2), inside all ones when the case is above.
    void add(__m128d xy, __m128d squares, __m128d inside)
    {
        sum = _mm_add_pd(sum, _mm_and_pd(inside, xy));
        sumOfSquares = _mm_add_pd(sumOfSquares, _mm_and_pd(inside, squares));
    }
    // All ones is -1: subtracting a pair's mask counts the cases above in it.
    void count2(__m128d inside) { count = _mm_sub_epi64(count, _mm_castpd_si128(inside)); }
};

// Whether some case of the subset has an X other than the subset's first: one look per pair of
// cases, which ends at the first such case.
bool xDiffers(const double *xValues, const double *yValues, std::size_t last, CutSubset subset,
              double xcut, double ycut)
{
    const auto above = [&](std::size_t i) {
        const bool x = xValues[i] > xcut;
        const bool y = yValues[i] > ycut;
        return subset == CutSubset::AboveX ? x : subset == CutSubset::AboveY ? y : x && y;
    };
    std::size_t i = 1;
    while (i <= last && !above(i))
        ++i;
    if (i > last)
        return false;
    const double first = xValues[i];
    for (++i; i <= last; ++i) {
        if (xValues[i] != first && above(i))
            return true;
    }
    return false;
}

SubsetSums sumsOf(const Running &r, double sumXY)
{
    const double n = static_cast<double>(_mm_cvtsi128_si64(r.count) +
                                         _mm_cvtsi128_si64(_mm_unpackhi_epi64(r.count, r.count)));
    return {n,
            _mm_cvtsd_f64(r.sum),
            _mm_cvtsd_f64(r.sumOfSquares),
            _mm_cvtsd_f64(_mm_unpackhi_pd(r.sum, r.sum)),
            _mm_cvtsd_f64(_mm_unpackhi_pd(r.sumOfSquares, r.sumOfSquares)),
            sumXY,
            true};
}

} // namespace

namespace {

// One case at a time in four lanes: the case's (x, y, x^2, y^2) goes into the lanes of each
// subset's sums, and its xy into (above X, above Y, above both, above both again); every lane is
// one running sum that takes the cases in order. A case outside a subset adds exact zeros.
MARLOX_AVX2 SumsOfSubsets sumsAboveEachAvx2(const double *xs, const double *ys, std::size_t last,
                                            double xcut, double ycut)
{
    const __m256d xcuts = _mm256_set1_pd(xcut);
    const __m256d ycuts = _mm256_set1_pd(ycut);
    const __m256d ones = _mm256_set1_pd(1.0);
    __m256d aboveX = _mm256_setzero_pd();
    __m256d aboveY = _mm256_setzero_pd();
    __m256d aboveXY = _mm256_setzero_pd();
    __m256d products = _mm256_setzero_pd();
    __m256i counts = _mm256_setzero_si256(); // (above X, above Y, above both, -)
    for (std::size_t i = 1; i <= last; ++i) {
        const __m256d x = _mm256_broadcast_sd(xs + i);
        const __m256d y = _mm256_broadcast_sd(ys + i);
        const __m256d inX = _mm256_cmp_pd(x, xcuts, _CMP_GT_OQ);
        const __m256d inY = _mm256_cmp_pd(y, ycuts, _CMP_GT_OQ);
        const __m256d inBoth = _mm256_and_pd(inX, inY);
        const __m256d xyxy = _mm256_blend_pd(x, y, 0b1010);
        // x times 1 is x: (x, y, x^2, y^2) in one product.
        const __m256d values = _mm256_mul_pd(xyxy, _mm256_blend_pd(ones, xyxy, 0b1100));
        const __m256d product = _mm256_mul_pd(x, y);
        const __m256d inEach = _mm256_blend_pd(_mm256_blend_pd(inX, inY, 0b0010), inBoth, 0b1100);
        aboveX = _mm256_add_pd(aboveX, _mm256_and_pd(inX, values));
        aboveY = _mm256_add_pd(aboveY, _mm256_and_pd(inY, values));
        aboveXY = _mm256_add_pd(aboveXY, _mm256_and_pd(inBoth, values));
        products = _mm256_add_pd(products, _mm256_and_pd(inEach, product));
        // All ones is -1: subtracting the masks counts the cases above.
        counts = _mm256_sub_epi64(counts, _mm256_castpd_si256(inEach));
    }
    alignas(32) double lanes[4][4];
    _mm256_store_pd(lanes[0], aboveX);
    _mm256_store_pd(lanes[1], aboveY);
    _mm256_store_pd(lanes[2], aboveXY);
    _mm256_store_pd(lanes[3], products);
    alignas(32) long long n[4];
    _mm256_store_si256(reinterpret_cast<__m256i *>(n), counts);
    const auto of = [&](int subset) {
        return SubsetSums{static_cast<double>(n[subset]),
                          lanes[subset][0],
                          lanes[subset][2],
                          lanes[subset][1],
                          lanes[subset][3],
                          lanes[3][subset],
                          true};
    };
    return {of(0), of(1), of(2)};
}

SumsOfSubsets sumsAboveEachBaseline(const double *xs, const double *ys, std::size_t last,
                                    double xcut, double ycut)
{
    // One pass, two cases per step; each running sum still takes the cases one after the other,
    // as three passes of one subset each would, so every sum is the same to the last bit.
    const __m128d xcuts = _mm_set1_pd(xcut);
    const __m128d ycuts = _mm_set1_pd(ycut);
    Running aboveX, aboveY, aboveXY;
    __m128d sumXY = _mm_setzero_pd(); // (sum xy above X, sum xy above Y)
    double sumxyBoth = 0.0;
    const auto addPair = [&](__m128d x, __m128d y) {
        const __m128d xAbove = _mm_cmpgt_pd(x, xcuts);
        const __m128d yAbove = _mm_cmpgt_pd(y, ycuts);
        const __m128d bothAbove = _mm_and_pd(xAbove, yAbove);
        const __m128d products = _mm_mul_pd(x, y);
        for (int lane = 0; lane < 2; ++lane) {
            const bool low = lane == 0;
            const __m128d xy = low ? _mm_unpacklo_pd(x, y) : _mm_unpackhi_pd(x, y);
            const __m128d squares = _mm_mul_pd(xy, xy);
            const auto both = [low](__m128d m) {
                return low ? _mm_unpacklo_pd(m, m) : _mm_unpackhi_pd(m, m);
            };
            const __m128d inBoth = both(bothAbove);
            aboveX.add(xy, squares, both(xAbove));
            aboveY.add(xy, squares, both(yAbove));
            aboveXY.add(xy, squares, inBoth);
            const __m128d product = both(products);
            const __m128d inXOrY =
                low ? _mm_unpacklo_pd(xAbove, yAbove) : _mm_unpackhi_pd(xAbove, yAbove);
            sumXY = _mm_add_pd(sumXY, _mm_and_pd(inXOrY, product));
            sumxyBoth += _mm_cvtsd_f64(_mm_and_pd(inBoth, product));
        }
        aboveX.count2(xAbove);
        aboveY.count2(yAbove);
        aboveXY.count2(bothAbove);
    };
    std::size_t i = 1;
    for (; i + 1 <= last; i += 2)
        addPair(_mm_loadu_pd(xs + i), _mm_loadu_pd(ys + i));
    if (i == last) {
        // The last case alone; the lane beyond it is a case below every cut.
        const __m128d lowest = _mm_set1_pd(-std::numeric_limits<double>::infinity());
        addPair(_mm_move_sd(lowest, _mm_load_sd(xs + i)), _mm_move_sd(lowest, _mm_load_sd(ys + i)));
    }

    return {sumsOf(aboveX, _mm_cvtsd_f64(sumXY)),
            sumsOf(aboveY, _mm_cvtsd_f64(_mm_unpackhi_pd(sumXY, sumXY))),
            sumsOf(aboveXY, sumxyBoth)};
}

} // namespace

SumsOfSubsets sumsAboveEach(std::span<const double> xValues, std::span<const double> yValues, int N,
                            double xcut, double ycut)
{
    const std::size_t held = std::min(xValues.size(), yValues.size()); // index 0 is not a case
    const std::size_t last =
        held == 0 ? 0 : std::min(held - 1, static_cast<std::size_t>(std::max(N, 0)));
    const double *xs = xValues.data();
    const double *ys = yValues.data();
    // Every path gives the same bits.
    SumsOfSubsets sums = activeSimdPath() == SimdPath::Avx2
                             ? sumsAboveEachAvx2(xs, ys, last, xcut, ycut)
                             : sumsAboveEachBaseline(xs, ys, last, xcut, ycut);
    // Only a subset of more than one case can have two X values; most differ in the first few.
    for (CutSubset subset : {CutSubset::AboveX, CutSubset::AboveY, CutSubset::AboveXY}) {
        SubsetSums &of = sums.of(subset);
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
    if (!sums.xAllEqual)
        s.line = regressionOfYOnX(s.meanX, s.sdX, s.meanY, s.sdY, s.r);
    return s;
}

SubsetLine subsetLineOf(CutSubset subset, const std::optional<SubsetStatistics> &statistics,
                        double xcut, double minX, double maxX)
{
    SubsetLine line;
    if (!statistics)
        return line;
    if (!statistics->line) {
        line.change = SeriesChange::Clear;
        return line;
    }
    line.change = SeriesChange::Draw;
    const double x0 = subset == CutSubset::AboveY ? minX : xcut;
    line.ends = fitLineEnds(*statistics->line, x0, maxX);
    return line;
}

} // namespace marlox
