// The loops behind sumsAboveEach, one per instruction set. Each sums cases 1 to `last` of xs and
// ys into the three subsets, every running sum taking its subset's cases in case order, so all of
// them give the same bits; none of them looks at xAllEqual, which the caller finds.
#pragma once

#include "core/cutscore/cut_subset.h"

#include <cstddef>

namespace marlox {

SumsOfSubsets sumsAboveEachBaseline(const double *xs, const double *ys, std::size_t last,
                                    double xcut, double ycut);
SumsOfSubsets sumsAboveEachAvx2(const double *xs, const double *ys, std::size_t last, double xcut,
                                double ycut);
SumsOfSubsets sumsAboveEachAvx512(const double *xs, const double *ys, std::size_t last, double xcut,
                                  double ycut);

} // namespace marlox
