// The SSE2 loop of sumsAboveEach, which every x86-64 processor runs.
#include "core/cutscore/subset_sum_kernels.h"

#include <emmintrin.h>
#include <limits>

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

} // namespace marlox
