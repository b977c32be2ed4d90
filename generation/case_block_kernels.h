// The vector kernels behind keepCases, one per instruction set.
#pragma once

#include "generation/case_blocks.h"

namespace marlox {

KeptCases keepCasesBaseline(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                            double *xs, double *ys);
KeptCases keepCasesAvx2(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                        double *xs, double *ys);

} // namespace marlox
