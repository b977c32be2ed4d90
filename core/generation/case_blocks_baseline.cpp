// The baseline kernel of keepCases, in SSE2: two cases per step. SSE2 has no rounding
// instruction, so whole numbers come from the same 2^52 step as roundHalfEven.
#include "core/generation/case_block_kernels.h"

#include <emmintrin.h>

namespace marlox {

namespace {

inline __m128d roundHalfEven(__m128d v)
{
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128d twoTo52 = _mm_set1_pd(0x1p52);
    const __m128d magnitude = _mm_andnot_pd(sign, v);
    // Magnitudes of 2^52 and above are already whole and pass through unchanged. So does NaN, for
    // which this comparison is false.
    const __m128d small = _mm_cmplt_pd(magnitude, twoTo52);
    const __m128d whole =
        _mm_or_pd(_mm_sub_pd(_mm_add_pd(magnitude, twoTo52), twoTo52), _mm_and_pd(v, sign));
    return _mm_or_pd(_mm_and_pd(small, whole), _mm_andnot_pd(small, v));
}

template <bool integers> inline __m128d axisValues(__m128d scores, __m128d sd, __m128d mean)
{
    const __m128d value = _mm_add_pd(_mm_mul_pd(scores, sd), mean);
    if constexpr (integers)
        return roundHalfEven(value);
    return value;
}

inline __m128d inside(__m128d value, __m128d lowest, __m128d highest)
{
    // cmple is false for NaN, so such a case is rejected.
    return _mm_and_pd(_mm_cmple_pd(lowest, value), _mm_cmple_pd(value, highest));
}

template <bool xIntegers, bool yIntegers>
KeptCases keepCasesIn(const CaseScaling &s, const double *deviates, std::size_t cases, double *xs,
                      double *ys)
{
    const __m128d r = _mm_set1_pd(s.r);
    const __m128d rootFactor = _mm_set1_pd(s.rootFactor);
    const __m128d xSd = _mm_set1_pd(s.xSd), xMean = _mm_set1_pd(s.xMean);
    const __m128d ySd = _mm_set1_pd(s.ySd), yMean = _mm_set1_pd(s.yMean);
    const __m128d xMin = _mm_set1_pd(s.xMin), xMax = _mm_set1_pd(s.xMax);
    const __m128d yMin = _mm_set1_pd(s.yMin), yMax = _mm_set1_pd(s.yMax);
    KeptCases kept;
    std::size_t k = 0;
    for (; k + 2 <= cases; k += 2) {
        const __m128d a = _mm_loadu_pd(deviates + 2 * k);
        const __m128d b = _mm_loadu_pd(deviates + 2 * k + 2);
        // Each load holds one (z1, z2) pair. Unpacking gives the z1 of cases k and k + 1 in one
        // register and their z2 in the other.
        const __m128d z1 = _mm_unpacklo_pd(a, b);
        const __m128d z2 = _mm_unpackhi_pd(a, b);
        const __m128d standardY = _mm_add_pd(_mm_mul_pd(rootFactor, z2), _mm_mul_pd(r, z1));
        const __m128d x = axisValues<xIntegers>(z1, xSd, xMean);
        const __m128d y = axisValues<yIntegers>(standardY, ySd, yMean);
        // Bit 0 stands for case k and bit 1 for case k + 1.
        const unsigned keep = static_cast<unsigned>(
            _mm_movemask_pd(_mm_and_pd(inside(x, xMin, xMax), inside(y, yMin, yMax))));
        // Both lanes are stored; a rejected one is overwritten by the next kept case.
        const std::size_t second = kept.count + (keep & 1u);
        _mm_storel_pd(xs + kept.count, x);
        _mm_storel_pd(ys + kept.count, y);
        // The high lanes are stored after the low ones, so when second equals count the kept case
        // wins.
        _mm_storeh_pd(xs + second, x);
        _mm_storeh_pd(ys + second, y);
        // With keep 0, lastKept stays the same. Otherwise it is k + 1 when case k + 1 is kept,
        // else k.
        kept.lastKept = keep != 0 ? static_cast<long>(k) + (keep >> 1) : kept.lastKept;
        kept.count = second + (keep >> 1);
    }
    // An odd last attempt runs through the scalar loop.
    keepCasesFrom(k, s, deviates, cases, xs, ys, kept);
    return kept;
}

} // namespace

KeptCases keepCasesBaseline(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                            double *xs, double *ys)
{
    static constexpr KeepCasesKernel byAxisTypes[2][2] = {
        {keepCasesIn<false, false>, keepCasesIn<false, true>},
        {keepCasesIn<true, false>, keepCasesIn<true, true>}};
    return keepCasesFor(byAxisTypes, scaling, deviates, cases, xs, ys);
}

} // namespace marlox
