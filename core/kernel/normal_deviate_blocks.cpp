/*
 * Hands the block to the vector kernel of the active instruction path, then finishes the remainder
 * one deviate at a time with randomNormal on the same state, so the stream continues unbroken.
 */
#include "core/kernel/normal_deviate_blocks.h"

#include "core/kernel/normal_deviate_kernels.h"
#include "core/kernel/random_deviates.h"
#include "core/kernel/simd_path.h"

namespace marlox {

void fillNormalDeviates(std::uint32_t &state, double *out, std::size_t count)
{
    std::size_t done = 0;
    switch (activeSimdPath()) {
    case SimdPath::Baseline:
        done = fillNormalDeviatesBaseline(state, out, count);
        break;
    case SimdPath::Avx2:
    case SimdPath::Avx512:
        done = fillNormalDeviatesAvx2(state, out, count);
        break;
    }
    for (; done < count; ++done)
        out[done] = randomNormal(state);
}

// Walks the band bits from lane 0 and stops once none remain, so lanes above the highest set bit
// are never read; band 0b0101 tests lanes 0 and 2.
unsigned levaBandAccepts(const double *u, const double *v, unsigned band)
{
    unsigned accepted = 0;
    for (unsigned lane = 0; band != 0; ++lane, band >>= 1)
        if ((band & 1u) && leva::logTestAccepts(u[lane], v[lane]))
            accepted |= 1u << lane;
    return accepted;
}

} // namespace marlox
