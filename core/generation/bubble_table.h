// The frequency-bubble table of a sample with two whole-number axes: how many cases fall on each
// distinct (X, Y) pair, and the radius of the bubble the bubble plot draws there. It is sparse:
// it grows with the number of distinct pairs, not with the observed ranges. The pairs are
// counted in a grid over the observed ranges when that grid is no larger than the sample (see
// PairGrid), and in a hash table of the pairs when the ranges are wider.
#pragma once

#include "core/generation/pair_grid.h"

#include <functional>
#include <span>
#include <vector>

namespace marlox {

// Every array is used from index 1; index 0 is never used. Values are whole numbers, held as
// doubles like the sample itself.
struct BubbleTable
{
    int distinctXCount = 0; // distinct X values (ict)
    // [j], j = 1 to distinctXCount, in order of first appearance by case
    std::vector<double> distinctX; // xidval
    // ycatsperx
    std::vector<int> distinctYCount; // [j]: distinct Y values among the cases at X = distinctX[j]
    // [j][k], k = 1 to distinctYCount[j], first appearance
    std::vector<std::vector<double>> distinctY; // yidval
    // yidcount
    std::vector<std::vector<int>> pairCount; // [j][k]: cases at (distinctX[j], distinctY[j][k])
    std::vector<std::vector<double>> bubbleRadius; // [j][k]: the bubble's radius (yradius)
};

// The straight line from a count to a radius: testmin cases give minRadius, testmax cases give
// maxRadius = 0.4. minRadius is 0.025 when fewer than six counts are possible from testmin to
// testmax, else 0.05. When every pair has the same count the slope is 0 and every radius is
// (minRadius + maxRadius) / 2 = 0.2125.
struct BubbleRadiusLine
{
    double minRadius = 0.0;
    double maxRadius = 0.0;
    double slope = 0.0;
    double intercept = 0.0;
    double radius(int count) const { return count * slope + intercept; }
};
BubbleRadiusLine bubbleRadii(int testmin, int testmax);

// Passes over cases 1 to N of the sample; values are taken as their nearest whole number. Meant
// for samples whose two axes are both whole-number axes. `progress` runs every few thousand
// cases.
BubbleTable buildBubbleTable(std::span<const double> xValues, std::span<const double> yValues,
                             int N, const std::function<void()> &progress = {});

// The table of a sample whose distinct pairs were counted already, in the order of their first
// case.
BubbleTable bubbleTableOfPairs(const PairCounts &pairs);

} // namespace marlox
