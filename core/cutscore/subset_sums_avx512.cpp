// The AVX-512 loop of sumsAboveEach (F, VL, BW and DQ, by target attributes, so the rest of the
// program runs on any x86-64).
//
// One register per sum, one lane per subset: x holds (sum x above X, above Y, above both, 0), and
// likewise y, x^2, y^2 and xy. A case adds its value to all five registers under one mask whose
// bits say which subsets it is in; a masked lane keeps its sum as it was, so every lane takes its
// subset's cases one after the other, in case order, as a pass per subset would.
//
// Those five additions wait on the previous case's, and each takes three cycles. The rest of a
// case's work (its squares and product, its mask, the counts) is prepared in wide registers a few
// groups of eight cases ahead, so that it fills the time the additions leave free.
#include "core/cutscore/subset_sum_kernels.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <immintrin.h>

#define MARLOX_AVX512 __attribute__((target("avx2,avx512f,avx512vl,avx512bw,avx512dq")))

namespace marlox {

namespace {

// The lanes of a mask: the case is above the X cut, above the Y cut, above both.
constexpr unsigned kAboveX = 0b001, kAboveY = 0b010, kAboveBoth = 0b100;

constexpr std::size_t kGroup = 8;          // cases prepared together
constexpr std::size_t kGroupsInFlight = 4; // prepared groups kept
constexpr std::size_t kGroupsAhead = kGroupsInFlight - 1;

struct PreparedGroup
{
    alignas(64) double xSquared[kGroup];
    alignas(64) double ySquared[kGroup];
    alignas(64) double products[kGroup];
    std::uint8_t masks[kGroup]; // kAboveX | kAboveY | kAboveBoth as they apply
};

struct RunningSums
{
    __m256d x, y, xSquared, ySquared, xy;
    std::uint64_t counted[3] = {}; // cases above X, above Y, above both
};

// Cases first to first + 7.
MARLOX_AVX512 inline void prepare(PreparedGroup &group, const double *xs, const double *ys,
                                  std::size_t first, __m512d xcuts, __m512d ycuts)
{
    const __m512d x = _mm512_loadu_pd(xs + first);
    const __m512d y = _mm512_loadu_pd(ys + first);
    _mm512_store_pd(group.xSquared, _mm512_mul_pd(x, x));
    _mm512_store_pd(group.ySquared, _mm512_mul_pd(y, y));
    _mm512_store_pd(group.products, _mm512_mul_pd(x, y));
    const __mmask8 xAbove = _mm512_cmp_pd_mask(x, xcuts, _CMP_GT_OQ);
    const __mmask8 yAbove = _mm512_cmp_pd_mask(y, ycuts, _CMP_GT_OQ);
    // One byte per case: the X test in bits 0 and 2, the Y test in bits 1 and 2; the majority of
    // those and 0b011 keeps bit 0 and bit 1 and makes bit 2 the X test and the Y test.
    const __m128i fromX = _mm_maskz_mov_epi8(xAbove, _mm_set1_epi8(kAboveX | kAboveBoth));
    const __m128i fromY = _mm_maskz_mov_epi8(yAbove, _mm_set1_epi8(kAboveY | kAboveBoth));
    constexpr int kMajority = 0xE8;
    const __m128i masks =
        _mm_ternarylogic_epi32(fromX, fromY, _mm_set1_epi8(kAboveX | kAboveY), kMajority);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(group.masks), masks);
}

// One case's values into the lanes of the subsets its mask names.
MARLOX_AVX512 inline void addCase(RunningSums &sums, __mmask8 mask, const double *x,
                                  const double *y, const double *xSquared, const double *ySquared,
                                  const double *product)
{
    sums.x = _mm256_mask_add_pd(sums.x, mask, sums.x, _mm256_broadcast_sd(x));
    sums.y = _mm256_mask_add_pd(sums.y, mask, sums.y, _mm256_broadcast_sd(y));
    sums.xSquared =
        _mm256_mask_add_pd(sums.xSquared, mask, sums.xSquared, _mm256_broadcast_sd(xSquared));
    sums.ySquared =
        _mm256_mask_add_pd(sums.ySquared, mask, sums.ySquared, _mm256_broadcast_sd(ySquared));
    sums.xy = _mm256_mask_add_pd(sums.xy, mask, sums.xy, _mm256_broadcast_sd(product));
}

// The cases of a prepared group that starts at case first.
MARLOX_AVX512 inline void addGroup(RunningSums &sums, PreparedGroup &group, const double *xs,
                                   const double *ys, std::size_t first)
{
#pragma GCC unroll 8
    for (std::size_t j = 0; j < kGroup; ++j)
        addCase(sums, _load_mask8(&group.masks[j]), xs + first + j, ys + first + j,
                group.xSquared + j, group.ySquared + j, group.products + j);
    std::uint64_t masks = 0;
    std::memcpy(&masks, group.masks, sizeof masks);
    constexpr std::uint64_t kEveryByte = 0x0101010101010101;
    sums.counted[0] += std::popcount(masks & kEveryByte * kAboveX);
    sums.counted[1] += std::popcount(masks & kEveryByte * kAboveY);
    sums.counted[2] += std::popcount(masks & kEveryByte * kAboveBoth);
}

MARLOX_AVX512 SubsetSums subsetOf(const RunningSums &sums, int lane)
{
    alignas(32) double values[5][4];
    _mm256_store_pd(values[0], sums.x);
    _mm256_store_pd(values[1], sums.y);
    _mm256_store_pd(values[2], sums.xSquared);
    _mm256_store_pd(values[3], sums.ySquared);
    _mm256_store_pd(values[4], sums.xy);
    return {static_cast<double>(sums.counted[lane]),
            values[0][lane],
            values[2][lane],
            values[1][lane],
            values[3][lane],
            values[4][lane],
            true};
}

} // namespace

MARLOX_AVX512 SumsOfSubsets sumsAboveEachAvx512(const double *xs, const double *ys,
                                                std::size_t last, double xcut, double ycut)
{
    const __m512d xcuts = _mm512_set1_pd(xcut);
    const __m512d ycuts = _mm512_set1_pd(ycut);
    RunningSums sums;
    sums.x = sums.y = sums.xSquared = sums.ySquared = sums.xy = _mm256_setzero_pd();

    // Groups of eight from case 1; group g is prepared while group g - kGroupsAhead is added.
    const std::size_t groups = last / kGroup;
    const auto firstOf = [](std::size_t g) { return 1 + g * kGroup; };
    PreparedGroup ring[kGroupsInFlight];
    for (std::size_t g = 0; g < groups && g < kGroupsAhead; ++g)
        prepare(ring[g], xs, ys, firstOf(g), xcuts, ycuts);
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t ahead = g + kGroupsAhead;
        if (ahead < groups)
            prepare(ring[ahead % kGroupsInFlight], xs, ys, firstOf(ahead), xcuts, ycuts);
        addGroup(sums, ring[g % kGroupsInFlight], xs, ys, firstOf(g));
    }

    // The last few cases one by one.
    for (std::size_t i = firstOf(groups); i <= last; ++i) {
        const bool xAbove = xs[i] > xcut;
        const bool yAbove = ys[i] > ycut;
        const unsigned mask = (xAbove ? kAboveX : 0u) | (yAbove ? kAboveY : 0u) |
                              (xAbove && yAbove ? kAboveBoth : 0u);
        const double xSquared = xs[i] * xs[i];
        const double ySquared = ys[i] * ys[i];
        const double product = xs[i] * ys[i];
        addCase(sums, _cvtu32_mask8(mask), xs + i, ys + i, &xSquared, &ySquared, &product);
        sums.counted[0] += xAbove;
        sums.counted[1] += yAbove;
        sums.counted[2] += xAbove && yAbove;
    }
    return {subsetOf(sums, 0), subsetOf(sums, 1), subsetOf(sums, 2)};
}

} // namespace marlox
