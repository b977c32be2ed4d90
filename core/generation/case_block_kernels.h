// The vector kernels behind keepCases, one per instruction set.
#pragma once

#include "core/generation/case_blocks.h"

namespace marlox {

using KeepCasesKernel = KeptCases (*)(const CaseScaling &, const double *, std::size_t, double *,
                                      double *);

// A kernel compiled for each pair of axis types, chosen by the scaling's.
inline KeptCases keepCasesFor(const KeepCasesKernel (&byAxisTypes)[2][2],
                              const CaseScaling &scaling, const double *deviates, std::size_t cases,
                              double *xs, double *ys)
{
    return byAxisTypes[scaling.xIntegers][scaling.yIntegers](scaling, deviates, cases, xs, ys);
}

KeptCases keepCasesBaseline(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                            double *xs, double *ys);
KeptCases keepCasesAvx2(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                        double *xs, double *ys);

} // namespace marlox
