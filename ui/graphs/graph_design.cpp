/*
 * Builds the starting look of both graphs. designFrame gives each chart the shared size, panel,
 * walls, title, axis fonts and colours, manual axis ranges and middle-button panning.
 * designSharedSeries then adds series 0 to 3 in the order that the Chart1Series and Chart2Series
 * indexes name. designScatterplot stops there, while designCutScoreGraph goes on to add the two
 * cut lines and three cut regressions as series 4 to 8, then switches off series 3 to 8. Each
 * function adds to whatever series the chart already holds, so it must run once, on an empty
 * chart, for the indexes to match.
 */
#include "ui/graphs/graph_design.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"

#include <QFont>

namespace {

// Every graph starts at 795 by 650.
constexpr int kChartWidth = 795;
constexpr int kChartHeight = 650;

// The size is set in pixels, not points, so the 13 and 15 passed below are pixel heights.
QFont pixelFont(const QString &family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// What both graphs share: walls, title, axes and legend.
void designFrame(Chart &chart, std::uint32_t panelBgr, const QString &title)
{
    const QString arialUnicode = QStringLiteral("Arial Unicode MS");
    chart.resize(kChartWidth, kChartHeight);
    chart.setPanelColor(bgrColor(panelBgr));
    chart.setBackWallColor(Qt::white);
    chart.setTitleLines({title});
    chart.setTitleFont(pixelFont(arialUnicode, 15, true));
    chart.setTitleColor(bgrColor(0xA00000));
    chart.setAxisColors(bgrColor(0x404040), bgrColor(0xE0E0E0), bgrColor(0xA9A9A9));
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        chart.setAxisLabelFont(axis, pixelFont(QStringLiteral("Tahoma"), 13));
        chart.setAxisTitleFont(axis, pixelFont(arialUnicode, 15, true));
        chart.setAxisTitleColor(axis, bgrColor(0xFF0000));
        // Turned off on both axes, so the chart keeps the range it is given; the placeholders hold
        // until Compute sets a range.
        chart.setAutomaticRange(axis, false);
    }
    chart.setLegendFont(pixelFont(arialUnicode, 13));
    chart.setPanButton(Qt::MiddleButton);
}

void designDataPoints(Series &series)
{
    series.setColor(Qt::black);
    series.setSymbolStyle(Series::SymbolStyle::Circle);
    // A 2 by 2 circle: the same size applySymbolSize gives for the tool panel's default size of 3
    // (3 - 1 = 2).
    series.setSymbolSize(2, 2);
    series.setSymbolFillColor(Qt::black);
    series.setSymbolOutlineColor(Qt::black);
    series.setSymbolOutlineWidth(1);
}

void designLine(Series &series, std::uint32_t bgr, int width, Qt::PenStyle style)
{
    // The series colour and the pen colour both take the one value passed in.
    series.setColor(bgrColor(bgr));
    series.setPenColor(bgrColor(bgr));
    series.setPenWidth(width);
    series.setPenStyle(style);
}

constexpr std::uint32_t kFitBlue = 0xFF0000;
constexpr std::uint32_t kEllipseCrimson = 0x4B15F7;
// The green the lines dialog's cut-line pickers show from the start.
constexpr std::uint32_t kCutGreen = 0x0D6C1C;

// Series 0 to 3, the same on both graphs but for the blanks after two titles; returns the bubbles.
Series &designSharedSeries(Chart &chart, const QString &dataTitle, const QString &fitTitle)
{
    designDataPoints(chart.addPointSeries(dataTitle));
    designLine(chart.addLineSeries(fitTitle), kFitBlue, 1, Qt::SolidLine);
    // Series::Order::AsAdded keeps the ellipse's points in the order in which they are added.
    designLine(
        chart.addLineSeries(QStringLiteral("95% Ellipse           "), Series::Order::AsAdded),
        kEllipseCrimson, 1, Qt::SolidLine);
    // The bubbles come fourth, which makes them index 3 on both graphs.
    Series &bubbles = chart.addBubbleSeries(QStringLiteral("Frequency Bubbles          "));
    bubbles.setColor(Qt::black); // never seen: the fill colour is set before the first bubble
    bubbles.setSymbolStyle(Series::SymbolStyle::Circle);
    bubbles.setSymbolOutlineColor(Qt::black);
    return bubbles;
}

} // namespace

void designScatterplot(Chart &chart)
{
    designFrame(chart, 0xF5F2EF, QStringLiteral("Main Title"));
    chart.setLegendContent(Chart::LegendContent::SeriesTitles);
    chart.setPrintMargins(QMarginsF(15, 9, 15, 9));
    chart.setPrintProportional(false);

    designSharedSeries(chart, QStringLiteral("Data  "), QStringLiteral("Linear Fit "));
}

// Bubbles is 3 and Count is 9, so the closing loop switches off the six series 3 to 8; the data,
// the linear fit and the ellipse stay active.
void designCutScoreGraph(Chart &chart)
{
    designFrame(chart, 0xF2F2F2, QStringLiteral("Main title"));
    chart.setLegendContent(Chart::LegendContent::Automatic);
    chart.setPrintProportional(true);

    Series &bubbles =
        designSharedSeries(chart, QStringLiteral("Data   "), QStringLiteral("Linear Fit   "));
    // Only the cut-score bubbles get a clear fill and a 2-pixel outline; the scatterplot's bubbles
    // keep the settings from designSharedSeries.
    bubbles.setSymbolFillClear(true);
    bubbles.setSymbolOutlineWidth(2);
    // The two cut lines become series 4 and 5, dashed and 2 pixels wide, in the green the lines
    // dialog starts with.
    designLine(chart.addLineSeries(QStringLiteral("X-cut")), kCutGreen, 2, Qt::DashLine);
    designLine(chart.addLineSeries(QStringLiteral("Y-cut")), kCutGreen, 2, Qt::DashLine);
    // The three regressions above the cuts become series 6, 7 and 8, each solid and 1 pixel wide.
    designLine(chart.addLineSeries(QStringLiteral("> X-cut Regression")), 0x4705B3, 1,
               Qt::SolidLine);
    designLine(chart.addLineSeries(QStringLiteral("> Y-cut Regression       ")), 0x917A20, 1,
               Qt::SolidLine);
    designLine(chart.addLineSeries(QStringLiteral("> X&Y-cuts Regression       ")), 0xCACA00, 1,
               Qt::SolidLine);
    // The bubbles, cut lines and cut regressions wait for the bubble plot and the cuts.
    for (int i = Chart2Series::Bubbles; i < Chart2Series::Count; ++i)
        chart.series(i).setActive(false);
}
