// Jump-ahead of the uniform generator: m steps of state := state * a + c (mod 2^32) are one step
// state := state * A_m + C_m, so the states of a run can be computed many at a time, each from
// one known state, and still be the one sequential stream.
#pragma once

#include "core/kernel/random_deviates.h"

#include <cstdint>

namespace marlox {

struct LcgJump
{
    std::uint32_t multiplier = 1u;
    std::uint32_t increment = 0u;

    constexpr std::uint32_t apply(std::uint32_t state) const
    {
        return state * multiplier + increment;
    }
};

// The step that advances the generator by `steps` uniforms.
constexpr LcgJump lcgJump(unsigned steps)
{
    LcgJump jump;
    for (unsigned i = 0; i < steps; ++i) {
        jump.multiplier *= lcg::kMultiplier;
        jump.increment = jump.increment * lcg::kMultiplier + lcg::kIncrement;
    }
    return jump;
}

} // namespace marlox
