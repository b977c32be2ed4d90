/*
 * Each call of the returned source runs seedRandom, then returns randomState.
 */
#include "core/kernel/seed_source.h"

#include "core/kernel/random_deviates.h"

namespace marlox {

SeedSource clockSeeds()
{
    return [] {
        seedRandom();
        return randomState;
    };
}

} // namespace marlox
