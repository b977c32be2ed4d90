#include "core/generation/pair_grid.h"

#include <algorithm>
#include <cmath>

namespace marlox {

std::size_t pairGridCellLimit(long long N)
{
    return static_cast<std::size_t>(std::max<long long>(N, 1LL << 16));
}

PairGrid::PairGrid(double lowestX, double highestX, double lowestY, double highestY,
                   std::size_t cellLimit)
    : m_lowestX(lowestX), m_lowestY(lowestY)
{
    // Below 2^51 every whole number and every difference of two is exact.
    const auto fits = [](double v) { return std::fabs(v) < 0x1p51; };
    if (!(fits(lowestX) && fits(highestX) && fits(lowestY) && fits(highestY)) ||
        highestX < lowestX || highestY < lowestY)
        return;
    const double rows = highestX - lowestX + 1.0;
    const double columns = highestY - lowestY + 1.0;
    if (rows * columns > static_cast<double>(cellLimit))
        return;
    m_rows = static_cast<std::size_t>(rows);
    m_columns = static_cast<std::size_t>(columns);
    m_counts.assign(m_rows * m_columns, 0);
}

void PairGrid::clear()
{
    for (std::size_t cell : m_firstSeen)
        m_counts[cell] = 0;
    m_firstSeen.clear();
}

PairCounts PairGrid::pairs() const
{
    PairCounts pairs;
    pairs.reserve(m_firstSeen.size());
    for (std::size_t cell : m_firstSeen) {
        // The lowest value plus a whole number is exact; 0 comes out as +0.
        pairs.push_back({m_lowestX + static_cast<double>(cell / m_columns),
                         m_lowestY + static_cast<double>(cell % m_columns), m_counts[cell]});
    }
    return pairs;
}

} // namespace marlox
