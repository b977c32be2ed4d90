// Counts the cases on each (X, Y) pair of whole numbers in a grid over given ranges: one
// increment per case, and the pairs in the order of their first case. The bubble table is built
// from these counts, and the generator keeps them while it draws a sample with two whole-number
// axes, so that the table needs no pass of its own over the sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marlox {

// A distinct (X, Y) pair and the number of cases on it.
struct PairCount
{
    double x = 0.0;
    double y = 0.0;
    int count = 0;
};
using PairCounts = std::vector<PairCount>;

// The most cells a grid may have for a sample of N cases: four bytes per case, and never fewer
// than 65,536 cells.
std::size_t pairGridCellLimit(long long N);

class PairGrid
{
public:
    PairGrid() = default;
    // A grid over the whole numbers from lowestX to highestX and lowestY to highestY (whole
    // numbers themselves). Unusable when it would have more than cellLimit cells.
    PairGrid(double lowestX, double highestX, double lowestY, double highestY,
             std::size_t cellLimit);

    bool usable() const { return !m_counts.empty(); }
    // Forgets every count.
    void clear();
    // Counts cases whose values are whole numbers inside the ranges (-0 counts as 0).
    void add(const double *xs, const double *ys, std::size_t count);
    // The pairs counted so far, in the order of their first case.
    PairCounts pairs() const;

private:
    static constexpr std::size_t kBlock = 256;
    double m_lowestX = 0.0;
    double m_lowestY = 0.0;
    std::size_t m_rows = 0;
    std::size_t m_columns = 0;
    std::vector<int> m_counts;
    std::vector<std::size_t> m_firstSeen; // cells in the order of their first case
};

} // namespace marlox
