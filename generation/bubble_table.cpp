#include "generation/bubble_table.h"

#include "generation/round_half_even.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace marlox {

namespace {

double WholeValue(double v)
{
    const double whole = RoundHalfEven(v);
    return whole == 0.0 ? 0.0 : whole; // -0 and 0 are one value
}

} // namespace

BubbleRadiusLine BubbleRadii(int testmin, int testmax)
{
    BubbleRadiusLine line;
    line.minradius = testmax - testmin + 1 < 6 ? 0.025 : 0.05;
    line.maxradius = 0.4;
    if (testmin == testmax) {
        line.b1slope = 0.0;
        line.b0intercept = (line.minradius + line.maxradius) / 2.0;
    } else {
        line.b1slope = (line.maxradius - line.minradius) / (testmax - testmin);
        line.b0intercept = line.minradius - line.b1slope * testmin;
    }
    return line;
}

namespace {

// An open-addressing hash table from a pair of doubles (compared by bit pattern) to a pair of
// ints. It only grows; lookups and inserts cost a few probes.
class PairIndex
{
public:
    struct Slot
    {
        std::uint64_t a = 0, b = 0;
        int first = 0, second = 0;
        bool used = false;
    };

    // The value stored for (a, b), or null when the pair is not there.
    const Slot *find(double a, double b) const
    {
        if (m_slots.empty())
            return nullptr;
        const std::uint64_t keyA = std::bit_cast<std::uint64_t>(a);
        const std::uint64_t keyB = std::bit_cast<std::uint64_t>(b);
        for (std::size_t at = hash(keyA, keyB) & (m_slots.size() - 1);;
             at = (at + 1) & (m_slots.size() - 1)) {
            const Slot &slot = m_slots[at];
            if (!slot.used)
                return nullptr;
            if (slot.a == keyA && slot.b == keyB)
                return &slot;
        }
    }

    // The value stored for (a, b), inserting (first, second) when the pair is new; true when new.
    std::pair<std::pair<int, int>, bool> findOrInsert(double a, double b, int first, int second)
    {
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        const std::uint64_t keyA = std::bit_cast<std::uint64_t>(a);
        const std::uint64_t keyB = std::bit_cast<std::uint64_t>(b);
        std::size_t at = hash(keyA, keyB) & (m_slots.size() - 1);
        for (;;) {
            Slot &slot = m_slots[at];
            if (!slot.used) {
                slot = {keyA, keyB, first, second, true};
                ++m_used;
                return {{first, second}, true};
            }
            if (slot.a == keyA && slot.b == keyB)
                return {{slot.first, slot.second}, false};
            at = (at + 1) & (m_slots.size() - 1);
        }
    }

private:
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
                             slot.first, slot.second);
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
};

} // namespace

BubbleTable BuildBubbleTable(std::span<const double> v1, std::span<const double> cv2, int N)
{
    BubbleTable table;
    table.xidval.push_back(0.0);
    table.ycatsperx.push_back(0);
    table.yidval.emplace_back();
    table.yidcount.emplace_back();
    table.yradius.emplace_back();

    // Values are whole numbers; their bit patterns key two open-addressing tables, which keep a
    // million-case sample to a few probes per case.
    PairIndex rowOfX;  // X value -> j
    PairIndex cellOfY; // (X, Y) -> (j, k)
    const std::size_t stored = std::min(v1.size(), cv2.size());
    const int last = stored == 0 ? 0
                                 : static_cast<int>(std::min<std::size_t>(
                                       static_cast<std::size_t>(std::max(N, 0)), stored - 1));
    for (int i = 1; i <= last; ++i) {
        const double x = WholeValue(v1[static_cast<std::size_t>(i)]);
        const double y = WholeValue(cv2[static_cast<std::size_t>(i)]);
        // Most cases fall on a pair already seen: one look-up counts them.
        if (const PairIndex::Slot *seen = cellOfY.find(x, y)) {
            ++table.yidcount[seen->first][seen->second];
            continue;
        }
        auto [j, newX] = rowOfX.findOrInsert(x, 0.0, table.ict + 1, 0);
        if (newX) {
            ++table.ict;
            table.xidval.push_back(x);
            table.ycatsperx.push_back(0);
            table.yidval.push_back({0.0});
            table.yidcount.push_back({0});
            table.yradius.emplace_back();
        }
        const int row = j.first;
        cellOfY.findOrInsert(x, y, row, table.ycatsperx[row] + 1);
        ++table.ycatsperx[row];
        table.yidval[row].push_back(y);
        table.yidcount[row].push_back(1);
    }

    if (table.ict == 0)
        return table;
    int testmin = table.yidcount[1][1];
    int testmax = testmin;
    for (int j = 1; j <= table.ict; ++j) {
        const auto counts = std::span(table.yidcount[j]).subspan(1);
        testmin = std::min(testmin, *std::min_element(counts.begin(), counts.end()));
        testmax = std::max(testmax, *std::max_element(counts.begin(), counts.end()));
    }
    const BubbleRadiusLine line = BubbleRadii(testmin, testmax);
    for (int j = 1; j <= table.ict; ++j) {
        table.yradius[j].assign(table.yidcount[j].size(), 0.0);
        for (int k = 1; k <= table.ycatsperx[j]; ++k)
            table.yradius[j][k] = line.radius(table.yidcount[j][k]);
    }
    return table;
}

} // namespace marlox
