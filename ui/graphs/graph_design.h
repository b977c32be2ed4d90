// The design of the program's two graphs: the correlation scatterplot Chart1 and the cut-score
// graph Chart2. Each design function turns a new, empty Chart into that graph as it stands once
// the program has started: its look, its series in their fixed order (every other part of the
// program addresses them by these indexes), manual axes, middle-button scrolling and, on the
// cut-score graph, series 3 to 8 switched off. Titles, ranges and increments are placeholders
// that "Compute" replaces.
#pragma once

class Chart;

namespace Chart1Series {
inline constexpr int Data = 0;      // Series1
inline constexpr int LinearFit = 1; // Series2
inline constexpr int Ellipse = 2;   // Series3
inline constexpr int Bubbles = 3;   // Series5
inline constexpr int Count = 4;
} // namespace Chart1Series

namespace Chart2Series {
inline constexpr int Data = 0;          // PointSeries1
inline constexpr int LinearFit = 1;     // LineSeries1
inline constexpr int Ellipse = 2;       // LineSeries2
inline constexpr int Bubbles = 3;       // Series4
inline constexpr int XCut = 4;          // Series6
inline constexpr int YCut = 5;          // Series7
inline constexpr int AboveXCut = 6;     // Series8
inline constexpr int AboveYCut = 7;     // Series9
inline constexpr int AboveBothCuts = 8; // Series10
inline constexpr int Count = 9;
} // namespace Chart2Series

// The two graphs, for the parts that change both alike: the scatterplot first, as every such
// change goes.
struct GraphPair
{
    Chart &scatterplot;
    Chart &cutScoreGraph;
};

// Both expect a chart without series.
void designScatterplot(Chart &chart);
void designCutScoreGraph(Chart &chart);
