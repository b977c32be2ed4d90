// What the graph tools panel does to the two graphs: symbol colours, hollow or filled symbols,
// symbol outline width and size, the colours around and inside the plot, and the switch between
// the standard plot and the frequency-bubble plot. The panel's handlers read their controls and
// pass the values here; chart1 is the scatterplot, chart2 the cut-score graph (both as designed
// by graph_design.h). The cut-score graph's data points keep their own black fill throughout.
#pragma once

class Chart;
class QColor;

// A fill colour picked: the scatterplot's data points take it as their fill, both bubble series
// as their series colour.
void applySymbolFill(Chart &chart1, Chart &chart2, const QColor &fill);
// An outline colour picked: data points and bubbles of both graphs.
void applySymbolOutlineColor(Chart &chart1, Chart &chart2, const QColor &outline);
// Hollow paints the scatterplot's data points white inside and makes white the bubbles' series
// colour; filled uses the fill colour instead. Either way the bubbles' own fill becomes the
// outline colour (it shows on the scatterplot only: the cut-score bubbles have a clear fill).
void applyHollowOrFilled(Chart &chart1, Chart &chart2, bool hollow, const QColor &fill,
                         const QColor &outline);
// Outline width of data points and bubbles of both graphs.
void applySymbolOutlineWidth(Chart &chart1, Chart &chart2, int width);
// Symbol size of both data-point series: 1 is a small dot (the circle's size is kept), 2 to 12 a
// circle size - 1 pixels wide and high. Bubbles keep the size of their radii.
void applySymbolSize(Chart &chart1, Chart &chart2, int size);
void applyPanelColor(Chart &chart1, Chart &chart2, const QColor &color);
void applyBackWallColor(Chart &chart1, Chart &chart2, const QColor &color);
// Standard plot: bubbles off, data points on; bubble plot: the other way round. Adding the
// bubbles themselves is the caller's part, once per data set.
void showPlotType(Chart &chart1, Chart &chart2, bool bubbles);
