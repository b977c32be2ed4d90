// The AVX2 kernel of fillNormalDeviates: eight pairs per step, their u and v states in two
// registers of eight 32-bit lanes. Only these functions use AVX2 (a target attribute, not a
// compiler flag), so the rest of the program runs on any x86-64; there is no fused
// multiply-add, so every product and sum is rounded as in randomNormal.
#include "core/kernel/lane_masks.h"
#include "core/kernel/lcg_jump.h"
#include "core/kernel/normal_deviate_kernels.h"

#include <immintrin.h>

#define MARLOX_AVX2 __attribute__((target("avx2")))

namespace marlox {

namespace {

// state * 2^-32 - 0.5 for four states, exact: the state less 2^31 is a 32-bit signed integer.
MARLOX_AVX2 inline __m256d centredUniforms(__m128i states)
{
    const __m128i shifted = _mm_xor_si128(states, _mm_set1_epi32(INT32_MIN));
    return _mm256_mul_pd(_mm256_cvtepi32_pd(shifted), _mm256_set1_pd(0x1p-32));
}

// Leva's test on four pairs; stores the deviates of the accepted ones at out, in order, and
// returns their number. Writes four doubles at out whatever it keeps.
MARLOX_AVX2 inline unsigned keepDeviates(__m128i uStates, __m128i vStates, double *out)
{
    const __m256d u = _mm256_add_pd(centredUniforms(uStates), _mm256_set1_pd(0.5));
    const __m256d v = _mm256_mul_pd(_mm256_set1_pd(leva::kVScale), centredUniforms(vStates));
    const __m256d x = _mm256_sub_pd(u, _mm256_set1_pd(leva::kS));
    const __m256d y =
        _mm256_add_pd(_mm256_andnot_pd(_mm256_set1_pd(-0.0), v), _mm256_set1_pd(leva::kT));
    const __m256d inner = _mm256_sub_pd(_mm256_mul_pd(_mm256_set1_pd(leva::kA), y),
                                        _mm256_mul_pd(_mm256_set1_pd(leva::kB), x));
    const __m256d q = _mm256_add_pd(_mm256_mul_pd(x, x), _mm256_mul_pd(y, inner));
    unsigned keep = static_cast<unsigned>(
        _mm256_movemask_pd(_mm256_cmp_pd(q, _mm256_set1_pd(leva::kInner), _CMP_LT_OQ)));
    const unsigned band = static_cast<unsigned>(_mm256_movemask_pd(
                              _mm256_cmp_pd(q, _mm256_set1_pd(leva::kOuter), _CMP_LE_OQ))) &
                          ~keep;
    if (band != 0) {
        alignas(32) double us[4];
        alignas(32) double vs[4];
        _mm256_store_pd(us, u);
        _mm256_store_pd(vs, v);
        keep |= levaBandAccepts(us, vs, band);
    }
    const __m256i order =
        _mm256_load_si256(reinterpret_cast<const __m256i *>(lanes::kPackIndices.index[keep]));
    const __m256 packed = _mm256_permutevar8x32_ps(_mm256_castpd_ps(_mm256_div_pd(v, u)), order);
    _mm256_storeu_pd(out, _mm256_castps_pd(packed));
    return lanes::kKeptCount[keep];
}

} // namespace

MARLOX_AVX2 std::size_t fillNormalDeviatesAvx2(std::uint32_t &state, double *out, std::size_t count)
{
    constexpr unsigned kPairs = 8;
    constexpr LcgJump kStep = lcgJump(2 * kPairs);
    alignas(32) std::uint32_t firstU[kPairs];
    for (unsigned pair = 0; pair < kPairs; ++pair)
        firstU[pair] = lcgJump(2 * pair + 1).apply(state);
    __m256i uStates = _mm256_load_si256(reinterpret_cast<const __m256i *>(firstU));
    const __m256i toV = _mm256_set1_epi32(static_cast<int>(lcg::kMultiplier));
    const __m256i stepMultiplier = _mm256_set1_epi32(static_cast<int>(kStep.multiplier));
    const __m256i stepIncrement = _mm256_set1_epi32(static_cast<int>(kStep.increment));
    const __m256i one = _mm256_set1_epi32(static_cast<int>(lcg::kIncrement));

    std::uint32_t next = state; // the state before the step's first pair
    std::size_t done = 0;
    // Eight pairs give at most eight deviates: a step never writes past out[count - 1].
    while (count - done >= kPairs) {
        const __m256i vStates = _mm256_add_epi32(_mm256_mullo_epi32(uStates, toV), one);
        done += keepDeviates(_mm256_castsi256_si128(uStates), _mm256_castsi256_si128(vStates),
                             out + done);
        done += keepDeviates(_mm256_extracti128_si256(uStates, 1),
                             _mm256_extracti128_si256(vStates, 1), out + done);
        uStates = _mm256_add_epi32(_mm256_mullo_epi32(uStates, stepMultiplier), stepIncrement);
        next = kStep.apply(next);
    }
    state = next;
    return done;
}

} // namespace marlox
