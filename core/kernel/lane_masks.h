// Tables for packing vector lanes: the kept lanes of a 4-lane comparison mask move to the front,
// in lane order, so that a run of accepted values is stored without a branch per value.
#pragma once

#include <cstdint>

namespace marlox::lanes {

// Number of set bits of a 4-bit mask.
inline constexpr unsigned char kKeptCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// Highest set bit of a non-zero 4-bit mask.
inline constexpr signed char kLastKept[16] = {-1, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3};

// For each 4-bit mask of double lanes: 32-bit indices (two per double) that gather the kept
// lanes to the front, as _mm256_permutevar8x32_ps takes them.
struct PackIndices
{
    alignas(32) std::int32_t index[16][8];
};

constexpr PackIndices makePackIndices()
{
    PackIndices table{};
    for (int mask = 0; mask < 16; ++mask) {
        int kept = 0;
        for (int lane = 0; lane < 4; ++lane) {
            if ((mask >> lane) & 1) {
                table.index[mask][2 * kept] = 2 * lane;
                table.index[mask][2 * kept + 1] = 2 * lane + 1;
                ++kept;
            }
        }
    }
    return table;
}

inline constexpr PackIndices kPackIndices = makePackIndices();

} // namespace marlox::lanes
