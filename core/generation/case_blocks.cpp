/*
 * Routes keepCases to the vector kernel for the instruction set that activeSimdPath reports.
 */
#include "core/generation/case_blocks.h"

#include "core/generation/case_block_kernels.h"
#include "core/kernel/simd_path.h"

namespace marlox {

KeptCases keepCases(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                    double *xs, double *ys)
{
    switch (activeSimdPath()) {
    case SimdPath::Baseline:
        break;
    case SimdPath::Avx2:
    // AVX-512 machines use the AVX2 kernel. Baseline falls through to the call after the switch.
    case SimdPath::Avx512:
        return keepCasesAvx2(scaling, deviates, cases, xs, ys);
    }
    return keepCasesBaseline(scaling, deviates, cases, xs, ys);
}

} // namespace marlox
