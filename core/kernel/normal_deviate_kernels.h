// The vector kernels behind fillNormalDeviates, one per instruction set. Each one fills whole
// steps of pairs while at least a step's worth of deviates is still wanted, and returns how many
// it wrote; the state then follows the last pair it used, so the caller finishes the last few
// deviates with randomNormal.
#pragma once

#include <cstddef>
#include <cstdint>

namespace marlox {

std::size_t fillNormalDeviatesBaseline(std::uint32_t &state, double *out, std::size_t count);
std::size_t fillNormalDeviatesAvx2(std::uint32_t &state, double *out, std::size_t count);

// The logarithm test for the lanes in `band` (bit j: lane j), the rare pairs between the two
// bounds; returns the bits of the lanes it accepts.
unsigned levaBandAccepts(const double *u, const double *v, unsigned band);

} // namespace marlox
