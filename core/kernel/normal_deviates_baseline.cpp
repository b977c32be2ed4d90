// The baseline kernel of fillNormalDeviates, in SSE2, which every x86-64 processor has: four
// pairs per step, their states in 32-bit lanes, tested two pairs to a register.
#include "core/kernel/lcg_jump.h"
#include "core/kernel/normal_deviate_kernels.h"

#include <emmintrin.h>

namespace marlox {

namespace {

// The low 32 bits of each lane's product; SSE2 multiplies only the even lanes at once.
inline __m128i multiplyLow(__m128i a, __m128i b)
{
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// state * 2^-32 - 0.5 for the two low states, exact.
inline __m128d centredUniforms(__m128i states)
{
    const __m128i shifted = _mm_xor_si128(states, _mm_set1_epi32(INT32_MIN));
    return _mm_mul_pd(_mm_cvtepi32_pd(shifted), _mm_set1_pd(0x1p-32));
}

// Leva's test on the two pairs of the low lanes; stores the accepted deviates at out, in order.
inline unsigned keepDeviates(__m128i uStates, __m128i vStates, double *out)
{
    const __m128d u = _mm_add_pd(centredUniforms(uStates), _mm_set1_pd(0.5));
    const __m128d v = _mm_mul_pd(_mm_set1_pd(leva::kVScale), centredUniforms(vStates));
    const __m128d x = _mm_sub_pd(u, _mm_set1_pd(leva::kS));
    const __m128d y = _mm_add_pd(_mm_andnot_pd(_mm_set1_pd(-0.0), v), _mm_set1_pd(leva::kT));
    const __m128d inner =
        _mm_sub_pd(_mm_mul_pd(_mm_set1_pd(leva::kA), y), _mm_mul_pd(_mm_set1_pd(leva::kB), x));
    const __m128d q = _mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, inner));
    unsigned keep =
        static_cast<unsigned>(_mm_movemask_pd(_mm_cmplt_pd(q, _mm_set1_pd(leva::kInner))));
    const unsigned band =
        static_cast<unsigned>(_mm_movemask_pd(_mm_cmple_pd(q, _mm_set1_pd(leva::kOuter)))) & ~keep;
    if (band != 0) {
        alignas(16) double us[2];
        alignas(16) double vs[2];
        _mm_store_pd(us, u);
        _mm_store_pd(vs, v);
        keep |= levaBandAccepts(us, vs, band);
    }
    const __m128d deviates = _mm_div_pd(v, u);
    // Both lanes are stored; a rejected one is overwritten by the next kept deviate.
    _mm_storel_pd(out, deviates);
    out += keep & 1u;
    _mm_storeh_pd(out, deviates);
    return (keep & 1u) + (keep >> 1);
}

} // namespace

std::size_t fillNormalDeviatesBaseline(std::uint32_t &state, double *out, std::size_t count)
{
    constexpr unsigned kPairs = 4;
    constexpr LcgJump kStep = lcgJump(2 * kPairs);
    __m128i uStates = _mm_setr_epi32(
        static_cast<int>(lcgJump(1).apply(state)), static_cast<int>(lcgJump(3).apply(state)),
        static_cast<int>(lcgJump(5).apply(state)), static_cast<int>(lcgJump(7).apply(state)));
    const __m128i toV = _mm_set1_epi32(static_cast<int>(lcg::kMultiplier));
    const __m128i stepMultiplier = _mm_set1_epi32(static_cast<int>(kStep.multiplier));
    const __m128i stepIncrement = _mm_set1_epi32(static_cast<int>(kStep.increment));
    const __m128i one = _mm_set1_epi32(static_cast<int>(lcg::kIncrement));

    std::uint32_t next = state;
    std::size_t done = 0;
    while (count - done >= kPairs) {
        const __m128i vStates = _mm_add_epi32(multiplyLow(uStates, toV), one);
        done += keepDeviates(uStates, vStates, out + done);
        done += keepDeviates(_mm_unpackhi_epi64(uStates, uStates),
                             _mm_unpackhi_epi64(vStates, vStates), out + done);
        uStates = _mm_add_epi32(multiplyLow(uStates, stepMultiplier), stepIncrement);
        next = kStep.apply(next);
    }
    state = next;
    return done;
}

} // namespace marlox
