// The AVX2 loop of sumsAboveEach. Only this function uses AVX2 (a target attribute, not a
// compiler flag), so the rest of the program runs on any x86-64.
#include "core/cutscore/subset_sum_kernels.h"

#include <immintrin.h>

#define MARLOX_AVX2 __attribute__((target("avx2")))

namespace marlox {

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

} // namespace marlox
