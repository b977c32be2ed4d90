// The subset sums as the program summed them before it summed all three subsets in one pass: one
// pass per subset. Kept as the reference that the one pass must equal bit for bit (the cut tests
// and the cut-change bench compare with it).
#pragma once

#include "core/cutscore/cut_subset.h"

#include <algorithm>
#include <emmintrin.h>
#include <limits>
#include <span>

namespace reference {

using marlox::CutSubset;
using marlox::SubsetSums;

namespace detail {

// All ones in both lanes where the case is above, from the comparisons of (x, y) with the cuts.
template <CutSubset subset> inline __m128d aboveMask(__m128d xAbove, __m128d yAbove)
{
    if constexpr (subset == CutSubset::AboveX)
        return xAbove;
    else if constexpr (subset == CutSubset::AboveY)
        return yAbove;
    else
        return _mm_and_pd(xAbove, yAbove);
}

// One pass without a branch per case. A case outside the subset adds exact zeros, which leaves
// every sum as the case-by-case sums would have it (a sum that starts at +0 never becomes -0).
// Two cases per step: X and Y of case i and i + 1 in the lanes of two registers; each running
// sum still takes the cases one after the other, X's sums in one lane and Y's in the other,
// while the count and the extremes of X, which do not depend on order, take both at once.
template <CutSubset subset>
inline SubsetSums sumsOver(const double *xValues, const double *yValues, std::size_t last,
                           double xcut, double ycut)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const __m128d xcuts = _mm_set1_pd(xcut);
    const __m128d ycuts = _mm_set1_pd(ycut);
    __m128d sum = _mm_setzero_pd();          // (sum x, sum y)
    __m128d sumOfSquares = _mm_setzero_pd(); // (sum x^2, sum y^2)
    double sumXY = 0.0;
    __m128d lowestX = _mm_set1_pd(kInfinity);
    __m128d highestX = _mm_set1_pd(-kInfinity);
    long long above = 0;
    const auto addCase = [&](__m128d xy, double product) {
        sum = _mm_add_pd(sum, xy);
        sumOfSquares = _mm_add_pd(sumOfSquares, _mm_mul_pd(xy, xy));
        sumXY += product;
    };
    const auto addPair = [&](__m128d xs, __m128d ys) {
        const __m128d mask = aboveMask<subset>(_mm_cmpgt_pd(xs, xcuts), _mm_cmpgt_pd(ys, ycuts));
        const __m128d xm = _mm_and_pd(mask, xs);
        const __m128d ym = _mm_and_pd(mask, ys);
        const __m128d products = _mm_mul_pd(xm, ym);
        addCase(_mm_unpacklo_pd(xm, ym), _mm_cvtsd_f64(products));
        addCase(_mm_unpackhi_pd(xm, ym), _mm_cvtsd_f64(_mm_unpackhi_pd(products, products)));
        lowestX = _mm_min_pd(lowestX, _mm_or_pd(xm, _mm_andnot_pd(mask, _mm_set1_pd(kInfinity))));
        highestX =
            _mm_max_pd(highestX, _mm_or_pd(xm, _mm_andnot_pd(mask, _mm_set1_pd(-kInfinity))));
        static constexpr int kCount[4] = {0, 1, 1, 2};
        above += kCount[_mm_movemask_pd(mask)];
    };
    std::size_t i = 1;
    for (; i + 1 <= last; i += 2)
        addPair(_mm_loadu_pd(xValues + i), _mm_loadu_pd(yValues + i));
    if (i == last) {
        // The last case alone; the lane beyond it is a case below every cut.
        const __m128d lowest = _mm_set1_pd(-kInfinity);
        addPair(_mm_move_sd(lowest, _mm_load_sd(xValues + i)),
                _mm_move_sd(lowest, _mm_load_sd(yValues + i)));
    }
    const double n = static_cast<double>(above);
    const double lowest =
        std::min(_mm_cvtsd_f64(lowestX), _mm_cvtsd_f64(_mm_unpackhi_pd(lowestX, lowestX)));
    const double highest =
        std::max(_mm_cvtsd_f64(highestX), _mm_cvtsd_f64(_mm_unpackhi_pd(highestX, highestX)));
    return {n,
            _mm_cvtsd_f64(sum),
            _mm_cvtsd_f64(sumOfSquares),
            _mm_cvtsd_f64(_mm_unpackhi_pd(sum, sum)),
            _mm_cvtsd_f64(_mm_unpackhi_pd(sumOfSquares, sumOfSquares)),
            sumXY,
            n == 0.0 || lowest == highest};
}

} // namespace detail

inline SubsetSums sumsAboveOneSubset(CutSubset subset, std::span<const double> xValues,
                                     std::span<const double> yValues, int N, double xcut,
                                     double ycut)
{
    const std::size_t held = std::min(xValues.size(), yValues.size());
    const std::size_t last =
        held == 0 ? 0 : std::min(held - 1, static_cast<std::size_t>(std::max(N, 0)));
    switch (subset) {
    case CutSubset::AboveX:
        return detail::sumsOver<CutSubset::AboveX>(xValues.data(), yValues.data(), last, xcut,
                                                   ycut);
    case CutSubset::AboveY:
        return detail::sumsOver<CutSubset::AboveY>(xValues.data(), yValues.data(), last, xcut,
                                                   ycut);
    case CutSubset::AboveXY:
        break;
    }
    return detail::sumsOver<CutSubset::AboveXY>(xValues.data(), yValues.data(), last, xcut, ycut);
}

} // namespace reference
