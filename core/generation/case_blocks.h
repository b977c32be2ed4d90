// The cases of a sample made a block at a time: pairs of deviates (z1, z2) become cases (X, Y),
// scaled, rounded on whole-number axes and kept when they lie inside the bounds, exactly as one
// case at a time. Vector kernels do the arithmetic in lanes with the same operations in the
// same order; the kept cases are packed in draw order.
#pragma once

#include "core/generation/round_half_even.h"

#include <cstddef>

namespace marlox {

// A value of an axis from its standard score: rescaled, and rounded to the nearest whole number
// (ties to even) on an "Integers" axis.
inline double axisValue(double standardScore, double sd, double mean, bool integers)
{
    const double value = standardScore * sd + mean;
    return integers ? roundHalfEven(value) : value;
}

// What turns a pair of deviates into a case, the same for every case of a run.
struct CaseScaling
{
    double r = 0.0;
    double rootFactor = 1.0; // sqrt(1 - r^2)
    double xMean = 0.0, xSd = 1.0, xMin = 0.0, xMax = 0.0;
    double yMean = 0.0, ySd = 1.0, yMin = 0.0, yMax = 0.0;
    bool xIntegers = false, yIntegers = false;

    // The case of deviates z1 and z2; true when it lies inside the bounds (inclusive, compared
    // after rounding).
    bool caseOf(double z1, double z2, double &x, double &y) const
    {
        const double standardY = rootFactor * z2 + r * z1;
        x = axisValue(z1, xSd, xMean, xIntegers);
        y = axisValue(standardY, ySd, yMean, yIntegers);
        return xMin <= x && x <= xMax && yMin <= y && y <= yMax;
    }
};

// Room that keepCases needs beyond the kept cases in xs and ys: it stores whole vectors.
inline constexpr std::size_t kCaseBlockSlack = 4;

// What one block gave.
struct KeptCases
{
    std::size_t count = 0; // cases kept, stored at xs[0..count) and ys[0..count)
    long lastKept = -1;    // the attempt (0 to cases - 1) of the last kept case; -1 for none
};

// Tries `cases` cases, attempt k from deviates[2k] and deviates[2k + 1], and stores the kept
// ones in order. xs and ys need room for cases + kCaseBlockSlack values.
KeptCases keepCases(const CaseScaling &scaling, const double *deviates, std::size_t cases,
                    double *xs, double *ys);

// The attempts from `first` on, one at a time: the kernels' last few, after their whole steps.
inline void keepCasesFrom(std::size_t first, const CaseScaling &scaling, const double *deviates,
                          std::size_t cases, double *xs, double *ys, KeptCases &kept)
{
    for (std::size_t k = first; k < cases; ++k) {
        double x = 0.0;
        double y = 0.0;
        if (scaling.caseOf(deviates[2 * k], deviates[2 * k + 1], x, y)) {
            xs[kept.count] = x;
            ys[kept.count] = y;
            ++kept.count;
            kept.lastKept = static_cast<long>(k);
        }
    }
}

} // namespace marlox
