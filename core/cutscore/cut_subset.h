// The cases strictly above a cut on X, a cut on Y or both, and the statistics and regression line
// of Y on X of that subset, which the consequences table shows and the cut-score graph draws.
#pragma once

#include "core/generation/regression_line.h"

#include <QPointF>
#include <array>
#include <optional>
#include <span>

namespace marlox {

// In the order of their agrid columns (2 to 4).
enum class CutSubset { AboveX = 0, AboveY = 1, AboveXY = 2 };

// Running sums over the cases above, in case order.
struct SubsetSums
{
    double n = 0.0; // cases above, a whole number held as a double
    double sumX = 0.0, sumXSquared = 0.0, sumY = 0.0, sumYSquared = 0.0, sumXY = 0.0;
    bool xAllEqual = true; // no two X values of the subset differ
};

// The sums of the three subsets, each as if that subset alone were summed.
struct SumsOfSubsets
{
    SubsetSums aboveX, aboveY, aboveXY;
    SubsetSums &of(CutSubset subset)
    {
        return subset == CutSubset::AboveX   ? aboveX
               : subset == CutSubset::AboveY ? aboveY
                                             : aboveXY;
    }
    const SubsetSums &of(CutSubset subset) const
    {
        return const_cast<SumsOfSubsets *>(this)->of(subset);
    }
};

// Cases 1 to N (index 0 unused) with xValues[i] > xcut, yValues[i] > ycut, or both; every test is
// strict, so a case equal to a cut is not above it. Cases the arrays do not hold are not counted.
// All three subsets are summed in one pass over the sample.
SumsOfSubsets sumsAboveEach(std::span<const double> xValues, std::span<const double> yValues, int N,
                            double xcut, double ycut);
// One subset's sums (the same pass).
SubsetSums sumsAbove(CutSubset subset, std::span<const double> xValues,
                     std::span<const double> yValues, int N, double xcut, double ycut);

// Five cases or fewer are too few for statistics: the table says so instead.
inline constexpr double kMostCasesTooFew = 5.0;
inline bool tooFewCases(double n)
{
    return n <= kMostCasesTooFew;
}

struct SubsetStatistics
{
    double meanX = 0.0, sdX = 0.0, meanY = 0.0, sdY = 0.0; // n - 1 in the denominators
    // numerator and squared denominator of the correlation
    double correlationNumerator = 0.0, denominatorSquared = 0.0;
    double r = 0.0; // r_aboveX, r_aboveY or r_aboveXY: 0 unless denominatorSquared is positive
    // a (b0) and b (b1) of Y on X; absent when every X of the subset is equal, where the slope
    // sdY / sdX x r is undefined.
    std::optional<Regression> line;
};

// The statistics of a subset of more than five cases; absent for too few.
std::optional<SubsetStatistics> statisticsOf(const SubsetSums &sums);

// What a regression does to the graph series of its subset: too few cases leave it as it was; a
// subset without a line empties it and makes it inactive; otherwise it holds the two ends and is
// active.
enum class SeriesChange { Keep, Clear, Draw };

struct SubsetLine
{
    SeriesChange change = SeriesChange::Keep;
    std::array<QPointF, 2> ends{}; // only for Draw
};

// The line from x0 to maxX, where x0 is the X cut for the subsets above X and above both, and
// minX for the subset above Y.
SubsetLine subsetLineOf(CutSubset subset, const std::optional<SubsetStatistics> &statistics,
                        double xcut, double minX, double maxX);

} // namespace marlox
