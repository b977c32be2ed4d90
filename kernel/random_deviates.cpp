/*
 * Keeps one shared 32-bit random state with two ways to reseed it. It classifies a pair (u, v)
 * with quick accept and reject bounds before a logarithmic test.
 */
#include "kernel/random_deviates.h"

#include <chrono>

namespace marlox {

std::uint32_t random_state = 0;

void Seed_Random(std::uint64_t counter)
{
    // The old state takes one step before it is mixed with both halves of the counter, so
    // reseeding twice with the same counter gives different states.
    random_state = random_state * lcg::kMultiplier + lcg::kIncrement;
    const auto draw =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(random_state) * 2147483647u) >> 32);
    random_state =
        static_cast<std::uint32_t>(counter) ^ static_cast<std::uint32_t>(counter >> 32) ^ draw;
}

void Seed_Random()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    Seed_Random(static_cast<std::uint64_t>(ticks));
}

bool leva::logTestAccepts(double u, double v)
{
    // u = 0 would take the logarithm of 0 and divide by 0: such a pair is drawn again.
    return u > 0.0 && v * v < -4.0 * u * u * std::log(u);
}

LevaVerdict Leva_Classify(double q, double u, double v)
{
    if (q < leva::kInner)
        return LevaVerdict::Accept;
    if (q > leva::kOuter)
        return LevaVerdict::Reject;
    return leva::logTestAccepts(u, v) ? LevaVerdict::Accept : LevaVerdict::Reject;
}

LevaVerdict Leva_Test(double u, double v)
{
    // u <= 0 is rejected before q is computed.
    if (u <= 0.0)
        return LevaVerdict::Reject;
    return Leva_Classify(leva::q(u, v), u, v);
}

} // namespace marlox
