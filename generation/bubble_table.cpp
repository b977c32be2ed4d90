#include "generation/bubble_table.h"

#include "generation/round_half_even.h"

#include <algorithm>
#include <unordered_map>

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

BubbleTable BuildBubbleTable(std::span<const double> v1, std::span<const double> cv2, int N)
{
    BubbleTable table;
    table.xidval.push_back(0.0);
    table.ycatsperx.push_back(0);
    table.yidval.emplace_back();
    table.yidcount.emplace_back();
    table.yradius.emplace_back();

    std::unordered_map<double, int> rowOfX;                 // X value -> j
    std::vector<std::unordered_map<double, int>> colOfY(1); // [j]: Y value -> k
    const std::size_t stored = std::min(v1.size(), cv2.size());
    const int last = stored == 0 ? 0
                                 : static_cast<int>(std::min<std::size_t>(
                                       static_cast<std::size_t>(std::max(N, 0)), stored - 1));
    for (int i = 1; i <= last; ++i) {
        const double x = WholeValue(v1[static_cast<std::size_t>(i)]);
        const double y = WholeValue(cv2[static_cast<std::size_t>(i)]);
        const auto [xAt, newX] = rowOfX.try_emplace(x, table.ict + 1);
        const int j = xAt->second;
        if (newX) {
            ++table.ict;
            table.xidval.push_back(x);
            table.ycatsperx.push_back(0);
            table.yidval.push_back({0.0});
            table.yidcount.push_back({0});
            table.yradius.emplace_back();
            colOfY.emplace_back();
        }
        const auto [yAt, newY] = colOfY[j].try_emplace(y, table.ycatsperx[j] + 1);
        if (newY) {
            ++table.ycatsperx[j];
            table.yidval[j].push_back(y);
            table.yidcount[j].push_back(1);
        } else {
            ++table.yidcount[j][yAt->second];
        }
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
