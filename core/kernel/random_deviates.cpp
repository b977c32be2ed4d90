/*
 * Defines the process-wide generator state and the out-of-line parts of the generator: clock
 * seeding that mixes in one step of the previous state, and Leva's logarithm test and
 * classification that the scalar and vector paths share.
 */
#include "core/kernel/random_deviates.h"

#include <chrono>

namespace marlox {

std::uint32_t randomState = 0;

void seedRandom(std::uint64_t counter)
{
    // The state is advanced before mixing, so seeding twice from the same counter still gives
    // different states.
    randomState = randomState * lcg::kMultiplier + lcg::kIncrement;
    const auto draw =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(randomState) * 2147483647u) >> 32);
    randomState =
        static_cast<std::uint32_t>(counter) ^ static_cast<std::uint32_t>(counter >> 32) ^ draw;
}

void seedRandom()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    seedRandom(static_cast<std::uint64_t>(ticks));
}

bool leva::logTestAccepts(double u, double v)
{
    // u = 0 would take the logarithm of 0 and divide by 0: such a pair is drawn again.
    return u > 0.0 && v * v < -4.0 * u * u * std::log(u);
}

LevaVerdict levaClassify(double q, double u, double v)
{
    if (q < leva::kInner)
        return LevaVerdict::Accept;
    if (q > leva::kOuter)
        return LevaVerdict::Reject;
    return leva::logTestAccepts(u, v) ? LevaVerdict::Accept : LevaVerdict::Reject;
}

LevaVerdict levaTest(double u, double v)
{
    // u <= 0 is rejected before q is computed, so levaClassify never sees u = 0.
    if (u <= 0.0)
        return LevaVerdict::Reject;
    return levaClassify(leva::q(u, v), u, v);
}

} // namespace marlox
