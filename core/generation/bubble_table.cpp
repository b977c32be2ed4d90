#include "core/generation/bubble_table.h"

#include "core/generation/pair_grid.h"
#include "core/generation/round_half_even.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace marlox {

namespace {

double wholeValue(double v)
{
    const double whole = roundHalfEven(v);
    return whole == 0.0 ? 0.0 : whole; // -0 and 0 are one value
}

} // namespace

BubbleRadiusLine bubbleRadii(int testmin, int testmax)
{
    BubbleRadiusLine line;
    line.minRadius = testmax - testmin + 1 < 6 ? 0.025 : 0.05;
    line.maxRadius = 0.4;
    if (testmin == testmax) {
        line.slope = 0.0;
        line.intercept = (line.minRadius + line.maxRadius) / 2.0;
    } else {
        line.slope = (line.maxRadius - line.minRadius) / (testmax - testmin);
        line.intercept = line.minRadius - line.slope * testmin;
    }
    return line;
}

namespace {

// An open-addressing hash table from a pair of doubles (compared by bit pattern) to an int. It
// only grows; a look-up costs a few probes.
class PairIndex
{
public:
    // The value stored for (a, b), storing `value` when the pair is new; true when new.
    std::pair<int, bool> findOrInsert(double a, double b, int value)
    {
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        const std::uint64_t keyA = std::bit_cast<std::uint64_t>(a);
        const std::uint64_t keyB = std::bit_cast<std::uint64_t>(b);
        for (std::size_t at = hash(keyA, keyB) & (m_slots.size() - 1);;
             at = (at + 1) & (m_slots.size() - 1)) {
            Slot &slot = m_slots[at];
            if (!slot.used) {
                slot = {keyA, keyB, value, true};
                ++m_used;
                return {value, true};
            }
            if (slot.a == keyA && slot.b == keyB)
                return {slot.value, false};
        }
    }

private:
    struct Slot
    {
        std::uint64_t a = 0, b = 0;
        int value = 0;
        bool used = false;
    };

    static std::uint64_t hash(std::uint64_t a, std::uint64_t b)
    {
        std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 29);
    }

    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
        m_used = 0;
        for (const Slot &slot : old)
            if (slot.used)
                findOrInsert(std::bit_cast<double>(slot.a), std::bit_cast<double>(slot.b),
                             slot.value);
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};

// The progress hook runs after every so many cases of a pass over the sample.
constexpr int kCasesBetweenProgress = 16384;

// Runs `pass` over cases 1 to last in chunks, with the progress hook between chunks: the pass
// itself has no call in its loop, which keeps its running values in registers.
template <typename Pass> void inChunks(int last, const std::function<void()> &progress, Pass pass)
{
    for (int first = 1; first <= last; first += kCasesBetweenProgress) {
        pass(first, std::min(last, first + kCasesBetweenProgress - 1));
        if (progress)
            progress();
    }
}

// The distinct pairs of cases 1 to last, counted in a grid over the observed whole-number
// ranges; nothing when that grid would be too large or a value is not finite.
std::optional<PairCounts> countInGrid(const double *xValues, const double *yValues, int last,
                                      const std::function<void()> &progress)
{
    if (last < 1)
        return PairCounts{};
    // Rounding to the nearest whole number keeps the order, so the rounded extremes are the
    // extremes of the rounded values.
    double minX = xValues[1], maxX = xValues[1], minY = yValues[1], maxY = yValues[1];
    bool ordered = true; // no NaN
    inChunks(last, progress, [&](int first, int end) {
        double lowX = minX, highX = maxX, lowY = minY, highY = maxY;
        bool numbers = ordered;
        for (int i = first; i <= end; ++i) {
            const double x = xValues[i];
            const double y = yValues[i];
            numbers = numbers && x == x && y == y;
            lowX = x < lowX ? x : lowX;
            highX = x > highX ? x : highX;
            lowY = y < lowY ? y : lowY;
            highY = y > highY ? y : highY;
        }
        minX = lowX, maxX = highX, minY = lowY, maxY = highY;
        ordered = numbers;
    });
    if (!ordered)
        return std::nullopt;
    PairGrid grid(roundHalfEven(minX), roundHalfEven(maxX), roundHalfEven(minY),
                  roundHalfEven(maxY), pairGridCellLimit(last));
    if (!grid.usable())
        return std::nullopt;
    std::vector<double> xs(kCasesBetweenProgress), ys(kCasesBetweenProgress);
    inChunks(last, progress, [&](int first, int end) {
        std::size_t count = 0;
        for (int i = first; i <= end; ++i, ++count) {
            xs[count] = roundHalfEven(xValues[i]);
            ys[count] = roundHalfEven(yValues[i]);
        }
        grid.add(xs.data(), ys.data(), count);
    });
    return grid.pairs();
}

// The same through a hash table of the pairs, for ranges too wide for a grid.
PairCounts countInHashTable(const double *xValues, const double *yValues, int last,
                            const std::function<void()> &progress)
{
    PairIndex indexOfPair;
    PairCounts pairs;
    inChunks(last, progress, [&](int first, int end) {
        for (int i = first; i <= end; ++i) {
            const double x = wholeValue(xValues[i]);
            const double y = wholeValue(yValues[i]);
            const auto [at, isNew] = indexOfPair.findOrInsert(x, y, static_cast<int>(pairs.size()));
            if (isNew)
                pairs.push_back({x, y, 1});
            else
                ++pairs[static_cast<std::size_t>(at)].count;
        }
    });
    return pairs;
}

} // namespace

BubbleTable buildBubbleTable(std::span<const double> xValues, std::span<const double> yValues,
                             int N, const std::function<void()> &progress)
{
    const std::size_t stored = std::min(xValues.size(), yValues.size());
    const int last = stored == 0 ? 0
                                 : static_cast<int>(std::min<std::size_t>(
                                       static_cast<std::size_t>(std::max(N, 0)), stored - 1));
    std::optional<PairCounts> pairs = countInGrid(xValues.data(), yValues.data(), last, progress);
    if (!pairs)
        pairs = countInHashTable(xValues.data(), yValues.data(), last, progress);
    return bubbleTableOfPairs(*pairs);
}

BubbleTable bubbleTableOfPairs(const PairCounts &pairs)
{
    BubbleTable table;
    table.distinctX.push_back(0.0);
    table.distinctYCount.push_back(0);
    table.distinctY.emplace_back();
    table.pairCount.emplace_back();
    table.bubbleRadius.emplace_back();

    // Rows by X in order of first appearance; within a row, Y in order of first appearance.
    // The rows are counted first, so that each is allocated once at its size.
    PairIndex rowOfX;
    std::vector<int> rowOfPair;
    rowOfPair.reserve(pairs.size());
    for (const PairCount &pair : pairs) {
        const int row = rowOfX.findOrInsert(pair.x, 0.0, table.distinctXCount + 1).first;
        if (row > table.distinctXCount) {
            ++table.distinctXCount;
            table.distinctX.push_back(pair.x);
            table.distinctYCount.push_back(0);
        }
        ++table.distinctYCount[row];
        rowOfPair.push_back(row);
    }
    table.distinctY.resize(table.distinctXCount + 1);
    table.pairCount.resize(table.distinctXCount + 1);
    table.bubbleRadius.resize(table.distinctXCount + 1);
    for (int j = 1; j <= table.distinctXCount; ++j) {
        table.distinctY[j].reserve(table.distinctYCount[j] + 1);
        table.distinctY[j].push_back(0.0);
        table.pairCount[j].reserve(table.distinctYCount[j] + 1);
        table.pairCount[j].push_back(0);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        table.distinctY[rowOfPair[i]].push_back(pairs[i].y);
        table.pairCount[rowOfPair[i]].push_back(pairs[i].count);
    }

    if (table.distinctXCount == 0)
        return table;
    int testmin = table.pairCount[1][1];
    int testmax = testmin;
    for (int j = 1; j <= table.distinctXCount; ++j) {
        const auto counts = std::span(table.pairCount[j]).subspan(1);
        testmin = std::min(testmin, *std::min_element(counts.begin(), counts.end()));
        testmax = std::max(testmax, *std::max_element(counts.begin(), counts.end()));
    }
    const BubbleRadiusLine line = bubbleRadii(testmin, testmax);
    for (int j = 1; j <= table.distinctXCount; ++j) {
        table.bubbleRadius[j].assign(table.pairCount[j].size(), 0.0);
        for (int k = 1; k <= table.distinctYCount[j]; ++k)
            table.bubbleRadius[j][k] = line.radius(table.pairCount[j][k]);
    }
    return table;
}

} // namespace marlox
