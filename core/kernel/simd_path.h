// Which vector instructions the block loops of sample generation and of the cut sums use. Every
// path computes the same bits; the fastest one the processor supports is chosen once, at first
// use. The environment variable MARLOX_SIMD ("baseline", "avx2", "avx512") can force a path the
// processor supports.
#pragma once

#include <vector>

namespace marlox {

enum class SimdPath {
    Baseline, // SSE2, which every x86-64 processor has
    Avx2,
    Avx512, // AVX-512 F, VL, BW and DQ; where a loop has no such form, it runs its AVX2 one
};

// The paths this processor can run, baseline first.
std::vector<SimdPath> supportedSimdPaths();

// The path in use.
SimdPath activeSimdPath();

// Switches to another supported path (tests run every path); false when it is not supported.
bool setActiveSimdPath(SimdPath path);

const char *simdPathName(SimdPath path);

// The path named by `forced` (the value of MARLOX_SIMD, or null) when it is among `supported`,
// else the last, fastest one of `supported`.
SimdPath chooseSimdPath(const char *forced, const std::vector<SimdPath> &supported);

} // namespace marlox
