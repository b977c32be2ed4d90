/*
 * Carries each graph-tools change to the matching series or walls of both charts, reaching series
 * through the Chart1Series and Chart2Series indexes that graph_design sets up. The functions keep
 * no state, and each call overwrites whatever it touches. The caller therefore holds the current
 * colours and passes them in again when one change, such as hollow or filled, needs several
 * values.
 */
#include "ui/graphs/graph_tools.h"

#include "ui/graphs/graph_design.h"
#include "ui/platform/chart.h"

void applySymbolFill(Chart &chart1, Chart &chart2, const QColor &fill)
{
    chart1.series(Chart1Series::Data).setSymbolFillColor(fill);
    chart2.series(Chart2Series::Bubbles).setColor(fill);
    chart1.series(Chart1Series::Bubbles).setColor(fill);
}

void applySymbolOutlineColor(Chart &chart1, Chart &chart2, const QColor &outline)
{
    // The outline reaches all four symbol series, unlike the fill, which never reaches the
    // cut-score data points.
    chart1.series(Chart1Series::Data).setSymbolOutlineColor(outline);
    chart2.series(Chart2Series::Data).setSymbolOutlineColor(outline);
    chart2.series(Chart2Series::Bubbles).setSymbolOutlineColor(outline);
    chart1.series(Chart1Series::Bubbles).setSymbolOutlineColor(outline);
}

void applyHollowOrFilled(Chart &chart1, Chart &chart2, bool hollow, const QColor &fill,
                         const QColor &outline)
{
    // For example, hollow with a red fill gives white data points and a white bubble series
    // colour, while filled gives red for both.
    const QColor inside = hollow ? QColor(Qt::white) : fill;
    chart1.series(Chart1Series::Data).setSymbolFillColor(inside);
    Series &cutScoreBubbles = chart2.series(Chart2Series::Bubbles);
    cutScoreBubbles.setColor(inside);
    cutScoreBubbles.setSymbolFillColor(outline);
    Series &scatterBubbles = chart1.series(Chart1Series::Bubbles);
    scatterBubbles.setColor(inside);
    scatterBubbles.setSymbolFillColor(outline);
}

void applySymbolOutlineWidth(Chart &chart1, Chart &chart2, int width)
{
    chart1.series(Chart1Series::Data).setSymbolOutlineWidth(width);
    chart2.series(Chart2Series::Data).setSymbolOutlineWidth(width);
    chart2.series(Chart2Series::Bubbles).setSymbolOutlineWidth(width);
    chart1.series(Chart1Series::Bubbles).setSymbolOutlineWidth(width);
}

void applySymbolSize(Chart &chart1, Chart &chart2, int size)
{
    for (Series *points :
         {&chart1.series(Chart1Series::Data), &chart2.series(Chart2Series::Data)}) {
        // A size of 1 or less switches to a small dot and leaves the earlier circle size as it
        // was; 2 or more sets the circle anew, so size 5 gives a 4 by 4 circle.
        if (size <= 1) {
            points->setSymbolStyle(Series::SymbolStyle::SmallDot);
        } else {
            points->setSymbolStyle(Series::SymbolStyle::Circle);
            points->setSymbolSize(size - 1, size - 1);
        }
    }
}

void applyPanelColor(Chart &chart1, Chart &chart2, const QColor &color)
{
    chart1.setPanelColor(color);
    chart2.setPanelColor(color);
}

void applyBackWallColor(Chart &chart1, Chart &chart2, const QColor &color)
{
    chart1.setBackWallColor(color);
    chart2.setBackWallColor(color);
}

void showPlotType(Chart &chart1, Chart &chart2, bool bubbles)
{
    // Each branch sets all four data and bubble series, so a repeated call with the same value
    // changes nothing.
    if (!bubbles) {
        chart2.series(Chart2Series::Bubbles).setActive(false);
        chart1.series(Chart1Series::Bubbles).setActive(false);
        chart1.series(Chart1Series::Data).setActive(true);
        chart2.series(Chart2Series::Data).setActive(true);
        return;
    }
    chart1.series(Chart1Series::Data).setActive(false);
    chart2.series(Chart2Series::Data).setActive(false);
    chart2.series(Chart2Series::Bubbles).setActive(true);
    chart1.series(Chart1Series::Bubbles).setActive(true);
}
