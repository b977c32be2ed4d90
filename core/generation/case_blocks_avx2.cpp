// The AVX2 kernel of keepCases: four cases per step. Only these functions use AVX2 (a target
// attribute, not a compiler flag); rounding follows the current rounding mode as nearbyint does.
#include "core/generation/case_block_kernels.h"
#include "core/kernel/lane_masks.h"

#include <immintrin.h>

// Each marked function is compiled for AVX2 alone. keepCases reaches them only when activeSimdPath
// reports Avx2 or Avx512.
#define MARLOX_AVX2 __attribute__((target("avx2")))

namespace marlox {

namespace {

template <bool integers>
MARLOX_AVX2 inline __m256d axisValues(__m256d scores, __m256d sd, __m256d mean)
{
    const __m256d value = _mm256_add_pd(_mm256_mul_pd(scores, sd), mean);
    // In the default round-to-nearest mode, ties round to even, as roundHalfEven does for the
    // scalar tail. For example, 2.5 gives 2 and 3.5 gives 4.
    if constexpr (integers)
        return _mm256_round_pd(value, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC);
    return value;
}

MARLOX_AVX2 inline __m256d inside(__m256d value, __m256d lowest, __m256d highest)
{
    // Ordered comparisons are false for NaN, so a NaN value is rejected, as caseOf's comparisons
    // reject it.
    return _mm256_and_pd(_mm256_cmp_pd(lowest, value, _CMP_LE_OQ),
                         _mm256_cmp_pd(value, highest, _CMP_LE_OQ));
}

// All four lanes are written. Lanes past the kept count are overwritten by later cases, which is
// why xs and ys need kCaseBlockSlack spare slots.
MARLOX_AVX2 inline void storeKept(double *out, __m256d values, __m256i order)
{
    _mm256_storeu_pd(out,
                     _mm256_castps_pd(_mm256_permutevar8x32_ps(_mm256_castpd_ps(values), order)));
}

template <bool xIntegers, bool yIntegers>
MARLOX_AVX2 KeptCases keepCasesIn(const CaseScaling &s, const double *deviates, std::size_t cases,
                                  double *xs, double *ys)
{
    const __m256d r = _mm256_set1_pd(s.r);
    const __m256d rootFactor = _mm256_set1_pd(s.rootFactor);
    const __m256d xSd = _mm256_set1_pd(s.xSd), xMean = _mm256_set1_pd(s.xMean);
    const __m256d ySd = _mm256_set1_pd(s.ySd), yMean = _mm256_set1_pd(s.yMean);
    const __m256d xMin = _mm256_set1_pd(s.xMin), xMax = _mm256_set1_pd(s.xMax);
    const __m256d yMin = _mm256_set1_pd(s.yMin), yMax = _mm256_set1_pd(s.yMax);
    KeptCases kept;
    std::size_t k = 0;
    for (; k + 4 <= cases; k += 4) {
        // Four (z1, z2) pairs in two registers, split into the z1 and the z2 of each case.
        const __m256d a = _mm256_loadu_pd(deviates + 2 * k);
        const __m256d b = _mm256_loadu_pd(deviates + 2 * k + 4);
        // Unpacking works inside each 128-bit half, so the cross-half permute is what puts the
        // values in case order k to k + 3.
        const __m256d z1 = _mm256_permute4x64_pd(_mm256_unpacklo_pd(a, b), 0xD8);
        const __m256d z2 = _mm256_permute4x64_pd(_mm256_unpackhi_pd(a, b), 0xD8);
        const __m256d standardY =
            _mm256_add_pd(_mm256_mul_pd(rootFactor, z2), _mm256_mul_pd(r, z1));
        const __m256d x = axisValues<xIntegers>(z1, xSd, xMean);
        const __m256d y = axisValues<yIntegers>(standardY, ySd, yMean);
        // Bit i is set when case k + i lies inside both ranges.
        const unsigned keep = static_cast<unsigned>(
            _mm256_movemask_pd(_mm256_and_pd(inside(x, xMin, xMax), inside(y, yMin, yMax))));
        // The index vector comes from a table indexed by the mask. Because storeKept permutes
        // 32-bit pieces, it names two pieces per double.
        const __m256i order =
            _mm256_load_si256(reinterpret_cast<const __m256i *>(lanes::kPackIndices.index[keep]));
        storeKept(xs + kept.count, x, order);
        storeKept(ys + kept.count, y, order);
        // A zero mask leaves lastKept as it was.
        kept.lastKept = keep != 0 ? static_cast<long>(k) + lanes::kLastKept[keep] : kept.lastKept;
        kept.count += lanes::kKeptCount[keep];
    }
    // The 0 to 3 attempts left run one at a time and add to the same kept count.
    keepCasesFrom(k, s, deviates, cases, xs, ys, kept);
    return kept;
}

} // namespace

MARLOX_AVX2 KeptCases keepCasesAvx2(const CaseScaling &scaling, const double *deviates,
                                    std::size_t cases, double *xs, double *ys)
{
    static constexpr KeepCasesKernel byAxisTypes[2][2] = {
        {keepCasesIn<false, false>, keepCasesIn<false, true>},
        {keepCasesIn<true, false>, keepCasesIn<true, true>}};
    return keepCasesFor(byAxisTypes, scaling, deviates, cases, xs, ys);
}

} // namespace marlox
