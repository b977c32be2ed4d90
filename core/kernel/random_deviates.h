// The random numbers of a run: a 32-bit linear congruential uniform generator, its seeding from
// the clock, and standard normal deviates by Leva's ratio-of-uniforms method with quadratic
// bounds. One process-wide state; everything runs on the user-interface thread.
#pragma once

#include <cmath>
#include <cstdint>

namespace marlox {

// The generator's state. Only randomUniform, randomNormal and seedRandom change it.
extern std::uint32_t randomState;

namespace lcg {
inline constexpr std::uint32_t kMultiplier = 134775813u;
inline constexpr std::uint32_t kIncrement = 1u;
} // namespace lcg

// One step of state := state * 134775813 + 1 (mod 2^32); returns the new state times 2^-32,
// a double in [0, 1) that is exact.
inline double randomUniform()
{
    randomState = randomState * lcg::kMultiplier + lcg::kIncrement;
    return static_cast<double>(randomState) * 0x1p-32;
}

// Seeds from a 64-bit clock reading and the state before seeding:
// state := low(counter) ^ high(counter) ^ d, where d is one integer draw in [0, 2^31 - 2].
void seedRandom(std::uint64_t counter);
// Seeds from the system's monotonic high-resolution clock.
void seedRandom();

namespace leva {
inline constexpr double kS = 0.449871;
inline constexpr double kT = 0.386595;
inline constexpr double kA = 0.196;
inline constexpr double kB = 0.25472;
inline constexpr double kInner = 0.27597; // below it: accept at once
inline constexpr double kOuter = 0.27846; // above it: reject at once
inline constexpr double kVScale = 1.7156;

inline double q(double u, double v)
{
    const double x = u - kS;
    const double y = std::fabs(v) + kT;
    return x * x + y * (kA * y - kB * x);
}
// The logarithm test between the two bounds; false for u = 0, which must never become a deviate.
bool logTestAccepts(double u, double v);
} // namespace leva

// What Leva's bounds say of one pair (u, v).
enum class LevaVerdict { Accept, Reject };
// The decision for a pair whose q is given, exposed so the thresholds can be checked exactly.
LevaVerdict levaClassify(double q, double u, double v);
// The decision for a pair (u, v); a pair with u = 0 is always rejected.
LevaVerdict levaTest(double u, double v);

// A standard normal deviate from the given generator state. Every pair it tries takes two
// uniforms, u first, then v. Inline: it is the inner loop of sample generation, which keeps the
// state in a local variable while it draws.
inline double randomNormal(std::uint32_t &state)
{
    constexpr std::uint32_t multiplierSquared = lcg::kMultiplier * lcg::kMultiplier;
    constexpr std::uint32_t incrementTwice = lcg::kMultiplier * lcg::kIncrement + lcg::kIncrement;
    for (;;) {
        // Two generator steps computed in parallel from one state: the same u and v as two
        // calls of randomUniform.
        const std::uint32_t first = state * lcg::kMultiplier + lcg::kIncrement;
        const std::uint32_t second = state * multiplierSquared + incrementTwice;
        state = second;
        const double u = static_cast<double>(first) * 0x1p-32;
        const double v = leva::kVScale * (static_cast<double>(second) * 0x1p-32 - 0.5);
        const double q = leva::q(u, v);
        if (q < leva::kInner)
            return v / u; // u > 0 here: with u = 0, q is at least 0.275977
        if (q <= leva::kOuter && leva::logTestAccepts(u, v))
            return v / u;
    }
}

// A standard normal deviate from the process-wide generator.
inline double randomNormal()
{
    return randomNormal(randomState);
}

} // namespace marlox
