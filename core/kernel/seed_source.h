// Where a run's random numbers start. The program seeds each run from the clock; a test hands
// in fixed starts, so that a sample it saw once can be drawn again.
#pragma once

#include <cstdint>
#include <functional>

namespace marlox {

// Returns the generator's state for the next run.
using SeedSource = std::function<std::uint32_t()>;

// Seeds from the clock and the state before, as every run of the program does.
SeedSource clockSeeds();

} // namespace marlox
