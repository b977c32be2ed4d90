// Standard normal deviates in blocks: exactly the deviates that successive calls of
// randomNormal(state) return, computed many pairs at a time. The uniforms of consecutive pairs
// come from the one generator stream through its jump-ahead, each pair is tested in a vector
// lane with the same operations in the same order as randomNormal, and the accepted quotients
// are packed in stream order; the few pairs between Leva's two bounds take the scalar
// logarithm test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace marlox {

// Writes the next `count` deviates of the stream to out[0..count) and leaves `state` where
// `count` calls of randomNormal(state) would leave it.
void fillNormalDeviates(std::uint32_t &state, double *out, std::size_t count);

} // namespace marlox
