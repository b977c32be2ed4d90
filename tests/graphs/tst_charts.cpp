// Checks the program's two graphs as designed (series layout with exact titles, styles, the
// cut-score graph's series switched off at start, legends, walls) and what the graph tools do to
// them: symbol size, hollow or filled symbols, colours, outline width and the plot type.
#include "ui/graphs/graph_design.h"
#include "ui/graphs/graph_tools.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <random>

using namespace Qt::StringLiterals;

// Registered so QTest data columns can carry these types.
Q_DECLARE_METATYPE(Series::Kind)
Q_DECLARE_METATYPE(Series::Order)
Q_DECLARE_METATYPE(Qt::PenStyle)

namespace {

// Both graphs as the program has them after start: designed, then the symbol border width and
// size controls applied with their design values 1 and 3.
struct Graphs
{
    // Mirrors the program's start-up order: design both graphs, then apply outline width 1 and
    // symbol size 3.
    Graphs()
    {
        designScatterplot(chart1);
        designCutScoreGraph(chart2);
        applySymbolOutlineWidth(chart1, chart2, 1);
        applySymbolSize(chart1, chart2, 3);
    }
    // Each test builds its own Graphs, so no change leaks between tests.
    Chart chart1;
    Chart chart2;
};

// The pixels of image inside rect that are not white.
QList<QPoint> paintedPixels(const QImage &image, const QRect &rect)
{
    // Collects non-white pixels in row order, including right and bottom, since QRect's right and
    // bottom are inclusive.
    QList<QPoint> painted;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // The comparison is exact, so any anti-aliased near-white pixel counts as painted.
            if (image.pixelColor(x, y) != QColor(Qt::white))
                painted.append({x, y});
        }
    }
    return painted;
}

// Whether every pixel of `from` lies within `distance` pixels of one of `near`.
bool allNear(const QList<QPoint> &from, const QList<QPoint> &near, int distance)
{
    // A hash set makes each neighbourhood probe constant time. With 200000 cases and distance 1,
    // that is up to 9 probes per case.
    QSet<QPoint> nearSet(near.begin(), near.end());
    for (const QPoint &p : from) {
        bool found = false;
        // Searches the square of side 2 × distance + 1 around p, stopping at the first hit. An
        // empty `from` returns true.
        for (int dx = -distance; dx <= distance && !found; ++dx) {
            for (int dy = -distance; dy <= distance && !found; ++dy)
                found = nearSet.contains(p + QPoint(dx, dy));
        }
        if (!found)
            return false;
    }
    return true;
}

QString padded(const char16_t *text, int trailingBlanks)
{
    // Appends exactly trailingBlanks spaces; padded(u"Data", 2) is "Data  ". Titles are compared
    // exactly, so the blanks matter.
    return QString::fromUtf16(text) + QString(trailingBlanks, u' ');
}

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seriesLayout_data();
    void seriesLayout();
    void designOfBothGraphs_data();
    void designOfBothGraphs();
    void legendsFollowTheirRules();
    void symbolSize_data();
    void symbolSize();
    void hollowAndFilledSymbols();
    void coloursAndOutlineWidthReachTheirSeries();
    void cutScoreBubblesAreOutlinesOnly();
    void plotTypeSwitchesDataAndBubbles();
    void manyPointsOnScreenAsEveryPointDrawn_data();
    void manyPointsOnScreenAsEveryPointDrawn();
};

// The C locale fixes number text such as "1.25" in the legend regardless of the machine running
// the tests.
void TestCharts::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// One row per designed series, giving which graph, its index and the expected title, kind, order,
// active flag, colour, pen width and pen style.
void TestCharts::seriesLayout_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Series::Kind>("kind");
    QTest::addColumn<Series::Order>("order");
    QTest::addColumn<bool>("active");
    QTest::addColumn<uint>("colourBgr");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<Qt::PenStyle>("penStyle");

    // Short aliases keep each row on a readable line.
    const auto point = Series::Kind::Point;
    const auto line = Series::Kind::Line;
    const auto bubble = Series::Kind::Bubble;
    const auto sorted = Series::Order::SortedByX;
    const auto added = Series::Order::AsAdded;
    const auto solid = Qt::SolidLine;
    // Point and bubble rows give their symbols' outline width (1 after start) as the pen width.
    QTest::newRow("Series1") << 1 << 0 << padded(u"Data", 2) << point << sorted << true << 0x000000u
                             << 1 << solid;
    QTest::newRow("Series2") << 1 << 1 << padded(u"Linear Fit", 1) << line << sorted << true
                             << 0xFF0000u << 1 << solid;
    QTest::newRow("Series3") << 1 << 2 << padded(u"95% Ellipse", 11) << line << added << true
                             << 0x4B15F7u << 1 << solid;
    QTest::newRow("Series5") << 1 << 3 << padded(u"Frequency Bubbles", 10) << bubble << sorted
                             << true << 0x000000u << 1 << solid;
    QTest::newRow("PointSeries1") << 2 << 0 << padded(u"Data", 3) << point << sorted << true
                                  << 0x000000u << 1 << solid;
    QTest::newRow("LineSeries1") << 2 << 1 << padded(u"Linear Fit", 3) << line << sorted << true
                                 << 0xFF0000u << 1 << solid;
    QTest::newRow("LineSeries2") << 2 << 2 << padded(u"95% Ellipse", 11) << line << added << true
                                 << 0x4B15F7u << 1 << solid;
    // The cut-score graph's bubbles, and every series from index 3 on, are inactive after start.
    QTest::newRow("Series4") << 2 << 3 << padded(u"Frequency Bubbles", 10) << bubble << sorted
                             << false << 0x000000u << 1 << solid;
    QTest::newRow("Series6") << 2 << 4 << u"X-cut"_s << line << sorted << false << 0x0D6C1Cu << 2
                             << Qt::DashLine;
    QTest::newRow("Series7") << 2 << 5 << u"Y-cut"_s << line << sorted << false << 0x0D6C1Cu << 2
                             << Qt::DashLine;
    QTest::newRow("Series8") << 2 << 6 << u"> X-cut Regression"_s << line << sorted << false
                             << 0x4705B3u << 1 << solid;
    QTest::newRow("Series9") << 2 << 7 << padded(u"> Y-cut Regression", 7) << line << sorted
                             << false << 0x917A20u << 1 << solid;
    QTest::newRow("Series10") << 2 << 8 << padded(u"> X&Y-cuts Regression", 7) << line << sorted
                              << false << 0xCACA00u << 1 << solid;
}

void TestCharts::seriesLayout()
{
    QFETCH(int, graph);
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(Series::Kind, kind);
    QFETCH(Series::Order, order);
    QFETCH(bool, active);
    QFETCH(uint, colourBgr);
    QFETCH(int, penWidth);
    QFETCH(Qt::PenStyle, penStyle);

    Graphs graphs;
    Chart &chart = graph == 1 ? graphs.chart1 : graphs.chart2;
    // The series count matches the enum's Count for the chosen graph.
    QCOMPARE(chart.seriesCount(), graph == 1 ? Chart1Series::Count : Chart2Series::Count);
    const Series &series = chart.series(index);
    QCOMPARE(series.title(), title);
    QCOMPARE(series.kind(), kind);
    QCOMPARE(series.order(), order);
    QCOMPARE(series.isActive(), active);
    // Design adds series but no points.
    QCOMPARE(series.count(), 0);
    // Lines are checked by colour and pen. Points and bubbles are checked by black outline,
    // outline width and circle symbol; there the pen-width column is the outline width.
    if (kind == Series::Kind::Line) {
        QCOMPARE(bgrFromColor(series.color()), colourBgr);
        QCOMPARE(series.penWidth(), penWidth);
        QCOMPARE(series.penStyle(), penStyle);
    } else {
        QCOMPARE(bgrFromColor(series.symbolOutlineColor()), 0x000000u);
        QCOMPARE(series.symbolOutlineWidth(), penWidth);
        QCOMPARE(series.symbolStyle(), Series::SymbolStyle::Circle);
    }
    // Points also carry the row's colour as their fill. Their 2 × 2 pixels come from size 3
    // applied in Graphs.
    if (kind == Series::Kind::Point) {
        QCOMPARE(bgrFromColor(series.symbolFillColor()), colourBgr);
        QCOMPARE(series.symbolWidth(), 2);
        QCOMPARE(series.symbolHeight(), 2);
    }
    // Only the cut-score graph's bubbles are outlines.
    QCOMPARE(series.isSymbolFillClear(), graph == 2 && index == Chart2Series::Bubbles);
}

// The graphs differ only in panel colour, title case and printing: the scatterplot prints with
// margins, the cut-score graph proportionally with none.
void TestCharts::designOfBothGraphs_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<uint>("panelBgr");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMarginsF>("printMargins");
    QTest::addColumn<bool>("proportional");

    QTest::newRow("Chart1") << 1 << 0xF5F2EFu << u"Main Title"_s << QMarginsF(15, 9, 15, 9)
                            << false;
    QTest::newRow("Chart2") << 2 << 0xF2F2F2u << u"Main title"_s << QMarginsF() << true;
}

// Checks that both graphs share size, wall, title and axis styling, fixed ranges and middle-button
// panning.
void TestCharts::designOfBothGraphs()
{
    QFETCH(int, graph);
    QFETCH(uint, panelBgr);
    QFETCH(QString, title);
    QFETCH(QMarginsF, printMargins);
    QFETCH(bool, proportional);

    Graphs graphs;
    Chart &chart = graph == 1 ? graphs.chart1 : graphs.chart2;
    QCOMPARE(chart.size(), QSize(795, 650));
    QCOMPARE(bgrFromColor(chart.panelColor()), panelBgr);
    QCOMPARE(chart.backWallColor(), QColor(Qt::white));
    QCOMPARE(chart.titleLines(), QStringList{title});
    QCOMPARE(bgrFromColor(chart.titleColor()), 0xA00000u);
    QVERIFY(chart.titleFont().bold());
    QCOMPARE(chart.titleFont().pixelSize(), 15);
    QCOMPARE(chart.legendFont().pixelSize(), 13);
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        QVERIFY(!chart.isAutomaticRange(axis));
        QCOMPARE(bgrFromColor(chart.axisTitleColor(axis)), 0xFF0000u);
        QCOMPARE(chart.axisTitleFont(axis).pixelSize(), 15);
        QCOMPARE(chart.axisLabelFont(axis).pixelSize(), 13);
    }
    QCOMPARE(chart.panButton(), Qt::MiddleButton);
    QCOMPARE(chart.printMargins(), printMargins);
    QCOMPARE(chart.printProportional(), proportional);
}

// At start the cut-score graph lists three titles, because its bubbles and cut lines are inactive.
void TestCharts::legendsFollowTheirRules()
{
    Graphs graphs;
    Chart &chart1 = graphs.chart1;
    Chart &chart2 = graphs.chart2;
    QCOMPARE(chart1.legendTexts(),
             (QStringList{padded(u"Data", 2), padded(u"Linear Fit", 1), padded(u"95% Ellipse", 11),
                          padded(u"Frequency Bubbles", 10)}));
    QCOMPARE(chart2.legendTexts(), (QStringList{padded(u"Data", 3), padded(u"Linear Fit", 3),
                                                padded(u"95% Ellipse", 11)}));

    // Points (2, 1.25) then (1, 3) are added and the fit and ellipse switched off, leaving only
    // the data series active on each graph.
    for (Chart *chart : {&chart1, &chart2}) {
        Series &data = chart->series(0);
        data.addXY(2, 1.25);
        data.addXY(1, 3);
        chart->series(1).setActive(false);
        chart->series(2).setActive(false);
    }
    chart1.series(Chart1Series::Bubbles).setActive(false);
    // One series left: the scatterplot still lists its title, the cut-score graph its points.
    QCOMPARE(chart1.legendTexts(), QStringList{padded(u"Data", 2)});
    // Sorted by X, the data reads (1, 3), (2, 1.25), so the cut-score legend lists the Y values
    // "3" then "1.25".
    QCOMPARE(chart2.legendTexts(), (QStringList{u"3"_s, u"1.25"_s}));
    // With a second active series the legend goes back to titles.
    chart2.series(Chart2Series::XCut).setActive(true);
    QCOMPARE(chart2.legendTexts(), (QStringList{padded(u"Data", 3), u"X-cut"_s}));
}

// A size becomes size − 1 pixels: 3 → 2, 2 → 1, 12 → 11. Size 1 switches to a small dot.
void TestCharts::symbolSize_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("smallDot");
    QTest::addColumn<int>("pixels");

    QTest::newRow("3, the design size") << QList<int>{3} << false << 2;
    QTest::newRow("2") << QList<int>{2} << false << 1;
    QTest::newRow("12") << QList<int>{12} << false << 11;
    // A small dot keeps the circle's size for when circles come back.
    QTest::newRow("7, then 1") << QList<int>{7, 1} << true << 6;
    QTest::newRow("1, then 3") << QList<int>{1, 3} << false << 2;
}

void TestCharts::symbolSize()
{
    QFETCH(QList<int>, sizes);
    QFETCH(bool, smallDot);
    QFETCH(int, pixels);

    Graphs graphs;
    // Sizes are applied in row order, like successive choices in the tool.
    for (const int size : sizes)
        applySymbolSize(graphs.chart1, graphs.chart2, size);
    for (const Series *points :
         {&graphs.chart1.series(Chart1Series::Data), &graphs.chart2.series(Chart2Series::Data)}) {
        QCOMPARE(points->symbolStyle(),
                 smallDot ? Series::SymbolStyle::SmallDot : Series::SymbolStyle::Circle);
        QCOMPARE(points->symbolWidth(), pixels);
        QCOMPARE(points->symbolHeight(), pixels);
    }
    // Bubbles stay circles at every size.
    for (const Series *bubbles : {&graphs.chart1.series(Chart1Series::Bubbles),
                                  &graphs.chart2.series(Chart2Series::Bubbles)})
        QCOMPARE(bubbles->symbolStyle(), Series::SymbolStyle::Circle);
}

void TestCharts::hollowAndFilledSymbols()
{
    Graphs graphs;
    Chart &chart1 = graphs.chart1;
    Chart &chart2 = graphs.chart2;
    const QColor fill = bgrColor(0x00C000);
    const QColor outline = bgrColor(0x0000C0);
    const Series &points1 = chart1.series(Chart1Series::Data);
    const Series &points2 = chart2.series(Chart2Series::Data);
    const Series &bubbles1 = chart1.series(Chart1Series::Bubbles);
    const Series &bubbles2 = chart2.series(Chart2Series::Bubbles);

    // Hollow: the scatterplot's points become white-filled and the cut-score points stay black.
    // Both bubble series take white as colour and the outline argument as fill.
    applyHollowOrFilled(chart1, chart2, true, fill, outline);
    QCOMPARE(points1.symbolFillColor(), QColor(Qt::white));
    QCOMPARE(points1.symbolOutlineColor(), QColor(Qt::black)); // outlines are not the choice's
    QCOMPARE(points2.symbolFillColor(), QColor(Qt::black));
    for (const Series *bubbles : {&bubbles1, &bubbles2}) {
        QCOMPARE(bubbles->color(), QColor(Qt::white));
        QCOMPARE(bubbles->symbolFillColor(), outline);
    }

    // A fill colour picked while "Hollow" stays selected fills the scatterplot's points anyway.
    const QColor picked = bgrColor(0x123456);
    // A fill chosen while hollow reaches the scatterplot's points and the bubbles' colour, but not
    // the cut-score points.
    applySymbolFill(chart1, chart2, picked);
    QCOMPARE(points1.symbolFillColor(), picked);
    QCOMPARE(points2.symbolFillColor(), QColor(Qt::black));
    for (const Series *bubbles : {&bubbles1, &bubbles2}) {
        QCOMPARE(bubbles->color(), picked);
        QCOMPARE(bubbles->symbolFillColor(), outline); // their own fill wins over the colour
    }

    // Filled: the scatterplot's points and both bubble series take the fill colour; the cut-score
    // points stay black.
    applyHollowOrFilled(chart1, chart2, false, fill, outline);
    QCOMPARE(points1.symbolFillColor(), fill);
    QCOMPARE(points2.symbolFillColor(), QColor(Qt::black));
    QCOMPARE(bubbles1.color(), fill);
    QCOMPARE(bubbles2.color(), fill);
}

// Outline colour and width reach the data and bubble series of both graphs.
void TestCharts::coloursAndOutlineWidthReachTheirSeries()
{
    Graphs graphs;
    Chart &chart1 = graphs.chart1;
    Chart &chart2 = graphs.chart2;
    const QColor outline = bgrColor(0x00FFFF);
    applySymbolOutlineColor(chart1, chart2, outline);
    applySymbolOutlineWidth(chart1, chart2, 4);
    for (const Series *s :
         {&chart1.series(Chart1Series::Data), &chart2.series(Chart2Series::Data),
          &chart1.series(Chart1Series::Bubbles), &chart2.series(Chart2Series::Bubbles)}) {
        QCOMPARE(s->symbolOutlineColor(), outline);
        QCOMPARE(s->symbolOutlineWidth(), 4);
    }
    // The lines are not symbols.
    QCOMPARE(chart1.series(Chart1Series::LinearFit).penWidth(), 1);
    QCOMPARE(chart2.series(Chart2Series::XCut).penWidth(), 2);

    // Panel and back-wall colours are applied to both graphs alike.
    const QColor outside = bgrColor(0x336699);
    const QColor inside = bgrColor(0xEEFFEE);
    applyPanelColor(chart1, chart2, outside);
    applyBackWallColor(chart1, chart2, inside);
    for (const Chart *chart : {&chart1, &chart2}) {
        QCOMPARE(chart->panelColor(), outside);
        QCOMPARE(chart->backWallColor(), inside);
    }
}

// Switches both graphs to bubbles, filled, with red as the outline choice. Index 3 is the bubble
// series in both layouts.
void TestCharts::cutScoreBubblesAreOutlinesOnly()
{
    Graphs graphs;
    showPlotType(graphs.chart1, graphs.chart2, true);
    applyHollowOrFilled(graphs.chart1, graphs.chart2, false, Qt::black, Qt::red);
    QList<QColor> centres;
    for (Chart *chart : {&graphs.chart1, &graphs.chart2}) {
        chart->setAxisRange(Qt::Horizontal, 0, 10);
        chart->setAxisRange(Qt::Vertical, 0, 10);
        // One bubble of size 2 at the centre of a 0–10 range.
        chart->series(3).addBubble(5, 5, 2);
        chart->show();
        chart->replotNow();
        // Renders each graph into a white image, then reads the pixel at the bubble's centre.
        QImage image(chart->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The painter is scoped so it ends, finishing the drawing, before the pixel is read.
            QPainter painter(&image);
            chart->render(&painter, QRectF(QPointF(0, 0), chart->size()));
        }
        centres.append(image.pixelColor(chart->dataToPixel(5, 5).toPoint()));
    }
    // The scatterplot's bubble is filled with the outline colour of the last hollow/filled
    // choice; the cut-score graph's shows the white back wall through it.
    QCOMPARE(centres[0], QColor(Qt::red));
    QCOMPARE(centres[1], QColor(Qt::white));
}

// Sets a non-default start state so the test can show the plot type leaves other flags alone and
// restores them exactly.
void TestCharts::plotTypeSwitchesDataAndBubbles()
{
    Graphs graphs;
    Chart &chart1 = graphs.chart1;
    Chart &chart2 = graphs.chart2;
    chart1.series(Chart1Series::Bubbles).setActive(false);
    chart2.series(Chart2Series::XCut).setActive(true);
    // Lists every series' active flag, the scatterplot's first. The cut-score graph's indexes are
    // therefore offset by Chart1Series::Count.
    const auto states = [&] {
        QList<bool> active;
        for (const Chart *chart : {&chart1, &chart2}) {
            for (int i = 0; i < chart->seriesCount(); ++i)
                active.append(chart->series(i).isActive());
        }
        return active;
    };
    const QList<bool> standard = states();

    // Bubble mode turns each graph's data off and bubbles on, and changes nothing else; XCut stays
    // on.
    showPlotType(chart1, chart2, true);
    QList<bool> bubbles = standard;
    bubbles[Chart1Series::Data] = false;
    bubbles[Chart1Series::Bubbles] = true;
    bubbles[Chart1Series::Count + Chart2Series::Data] = false;
    bubbles[Chart1Series::Count + Chart2Series::Bubbles] = true;
    QCOMPARE(states(), bubbles);

    // Switching back restores the start state exactly, including the scatterplot's bubbles being
    // off.
    showPlotType(chart1, chart2, false);
    QCOMPARE(states(), standard);
}

// Filled circles of size 4 and hollow circles of size 9.
void TestCharts::manyPointsOnScreenAsEveryPointDrawn_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("hollow");

    QTest::newRow("filled circles") << 4 << false;
    QTest::newRow("hollow circles") << 9 << true;
}

// A series of many circles is drawn on screen from the pixels its cases land on: every case
// shows, within a pixel of its place, and nothing else; new points of the same count and new
// colours show at the next drawing.
void TestCharts::manyPointsOnScreenAsEveryPointDrawn()
{
    QFETCH(int, size);
    QFETCH(bool, hollow);

    // Panel, wall and axes are all white and the legend hidden, so any non-white pixel in the plot
    // comes from a symbol.
    Chart chart;
    chart.setLegendVisible(false);
    chart.setPanelColor(Qt::white);
    chart.setBackWallColor(Qt::white);
    chart.setAxisColors(Qt::white, Qt::white, Qt::white);
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
        chart.setAxisRange(axis, 0, 10);
    Series &points = chart.addPointSeries(u"Cases"_s);
    points.setSymbolSize(size, size);
    points.setSymbolFillClear(hollow);
    points.setSymbolFillColor(bgrColor(0x00C000));
    points.setSymbolOutlineColor(bgrColor(0xC00000));
    chart.resize(500, 400);
    chart.show();
    // Waits for exposure so grab() reflects a real on-screen drawing.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // Many cases in a dense middle and a few far out alone.
    const auto sample = [](unsigned seed, double middle) {
        std::mt19937_64 engine(seed);
        std::normal_distribution<double> normal(middle, 1.2);
        std::vector<QPointF> cases(200000);
        for (QPointF &p : cases)
            p = {normal(engine), normal(engine)};
        cases.insert(cases.end(), {{9.3, 0.7}, {0.5, 9.5}});
        return cases;
    };
    // The plot's inside: at its edges the screen and a file clip differently.
    const int margin = size + 2;
    std::vector<QPointF> cases;
    const auto check = [&](const char *when) {
        chart.replotNow();
        const QImage screen = chart.grab().toImage();
        // normalized() orders the corners whichever way the Y axis runs on screen.
        const QRect plot =
            QRect(chart.dataToPixel(0, 10).toPoint(), chart.dataToPixel(10, 0).toPoint())
                .normalized()
                .adjusted(margin, margin, -margin, -margin);
        const QList<QPoint> shown = paintedPixels(screen, plot);
        // The pixel each case lands on, inside the plot and anywhere.
        QList<QPoint> landedInside;
        QList<QPoint> landed;
        for (const QPointF &c : cases) {
            const QPointF at = chart.dataToPixel(c.x(), c.y());
            // Flooring gives the pixel a case lands on. Cases outside the plot still count in
            // landed, because their symbols can reach into it.
            landed.append({qFloor(at.x()), qFloor(at.y())});
            if (plot.contains(landed.back()))
                landedInside.append(landed.back());
        }
        QVERIFY2(!landedInside.isEmpty(), when);
        // A circle is centred on the pixel its case lands on, less than a pixel from its place:
        // every case shows, and nothing shows beyond its symbols' reach.
        QVERIFY2(allNear(landedInside, shown, hollow ? size / 2 + 1 : 1), when);
        // Every painted pixel must lie within size / 2 + 2 of some case: 4 for size 4, 6 for size
        // 9.
        QVERIFY2(allNear(shown, landed, size / 2 + 2), when);
        // At least one painted pixel must match the colour exactly.
        const auto hasColour = [&](const QColor &colour) {
            return std::any_of(shown.begin(), shown.end(),
                               [&](const QPoint &p) { return screen.pixelColor(p) == colour; });
        };
        // A small circle's outline is smoothed into its fill; a hollow one's shows alone.
        QVERIFY2(hasColour(hollow ? points.symbolOutlineColor() : points.symbolFillColor()), when);
    };
    // The second sample has the same count but a different centre, so any stale drawing of the
    // first points would fail the checks.
    cases = sample(1, 5.0);
    points.setPoints(cases);
    check("first points");
    cases = sample(2, 3.0);
    points.setPoints(cases);
    check("new points of the same count");
    // Only the colours change here; the same points must then show in the new colour.
    points.setSymbolOutlineColor(bgrColor(0x0000C0));
    points.setSymbolFillColor(bgrColor(0xC0C000));
    check("new colours");
}

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
