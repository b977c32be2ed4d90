#include "core/generation/pair_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <emmintrin.h>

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
    // Cell numbers are ints (see add).
    if (rows * columns > static_cast<double>(std::min<std::size_t>(cellLimit, INT_MAX)))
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

void PairGrid::add(const double *xs, const double *ys, std::size_t count)
{
    // A case's cell number, (x - lowestX) * columns + (y - lowestY), is worked out in doubles
    // two cases at a time: every term is a whole number below 2^31, so each step is exact and
    // so is the conversion to int. The counts follow in a loop of their own.
    int *const counts = m_counts.data();
    const double lowestX = m_lowestX;
    const double lowestY = m_lowestY;
    const double columns = static_cast<double>(m_columns);
    const __m128d lowX = _mm_set1_pd(lowestX), lowY = _mm_set1_pd(lowestY),
                  cols = _mm_set1_pd(columns);
    std::size_t i = 0;
    alignas(16) int cells[kBlock];
    while (i < count) {
        const std::size_t n = std::min(kBlock, count - i);
        std::size_t j = 0;
        for (; j + 2 <= n; j += 2) {
            const __m128d cell =
                _mm_add_pd(_mm_mul_pd(_mm_sub_pd(_mm_loadu_pd(xs + i + j), lowX), cols),
                           _mm_sub_pd(_mm_loadu_pd(ys + i + j), lowY));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(cells + j), _mm_cvttpd_epi32(cell));
        }
        for (; j < n; ++j)
            cells[j] = static_cast<int>((xs[i + j] - lowestX) * columns + (ys[i + j] - lowestY));
        for (j = 0; j < n; ++j) {
            const int cell = cells[j];
            if (__builtin_expect(counts[cell]++ == 0, 0))
                m_firstSeen.push_back(static_cast<std::size_t>(cell));
        }
        i += n;
    }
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
