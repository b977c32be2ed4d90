// Checks the chart layer: the order series keep their points in, large series, the active switch
// and the legend's rules, axis ranges and increments, zoom by percentage, by mouse and its undo,
// bubbles sized in vertical-axis units, and the one render routine.
#include "ui/platform/chart.h"
#include "user_actions.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>
#include <random>

using namespace Qt::StringLiterals;

// Registers the enums with the meta-type system, so that QTest::addColumn and QFETCH can carry
// them in data rows.
Q_DECLARE_METATYPE(Series::Kind)
Q_DECLARE_METATYPE(Series::Order)
Q_DECLARE_METATYPE(Chart::LegendContent)

namespace {

// The bounds of one axis, used to set a run's ranges and to derive its increments from them.
struct Range
{
    double min;
    double max;
};

// Uses a relative tolerance of 1e-9 times |b|, but never less than an absolute 1e-9. For b = 100
// the tolerance is 1e-7; for b = 0.5 it is 1e-9.
bool closeTo(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Paints the chart onto a white ARGB32 image, into a target rectangle at the origin that is
// exactly the image's size. Pixels the chart does not cover stay white.
QImage renderToImage(Chart &chart, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Matches colours exactly. Anti-aliased edge pixels of a mixed colour are not counted, so callers
// draw with wide enough pens or filled shapes to leave pixels of the pure colour.
int countPixels(const QImage &image, const QColor &color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                ++n;
        }
    }
    return n;
}

// A chart shown offscreen at a fixed size, so its layout (and the mouse) is that of a window.
class ShownChart
{
public:
    // Switches automatic ranges off on both axes, so the ranges a test sets stay put however many
    // series it adds. The replot after show() lays out the axis rect, which dataToPixel and the
    // axis-rect sizes read by the mouse and bubble tests depend on.
    ShownChart()
    {
        chart.resize(600, 400);
        chart.setAutomaticRange(Qt::Horizontal, false);
        chart.setAutomaticRange(Qt::Vertical, false);
        chart.show();
        chart.replotNow();
    }
    // Public, so tests reach the widget directly and bind references to it.
    Chart chart;
};

} // namespace

// Each *_data slot fills the rows that Qt Test feeds to the slot of the same name, one run per
// row.
class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seriesKeepTheirPointsInOrder_data();
    void seriesKeepTheirPointsInOrder();
    void aMillionPointsArriveSortedAndClearCheaply();
    void pointsSetAtOnceAreSortedStably_data();
    void pointsSetAtOnceAreSortedStably();
    void drawingNeitherSortsNorCopiesSharedPoints();
    void aHiddenChartDrawsItsChangesWhenShown();
    void inactiveSeriesIsNeitherDrawnNorListed_data();
    void inactiveSeriesIsNeitherDrawnNorListed();
    void legendListsByItsRule_data();
    void legendListsByItsRule();
    void titlesAreKeptExactly();
    void rangesAndIncrementsReachTheAxes_data();
    void rangesAndIncrementsReachTheAxes();
    void incrementsStayBoundedAndZeroIsAutomatic();
    void automaticRangeSpansActiveSeries();
    void zoomByPercentage_data();
    void zoomByPercentage();
    void mouseZoomScrollAndUndo();
    void rangeSetWhileZoomedIsKeptByUndo();
    void bubbleRadiusIsInVerticalAxisUnits_data();
    void bubbleRadiusIsInVerticalAxisUnits();
    void renderDrawsIntoItsTargetOnly();
    void tickLabelsNeverRunIntoEachOther_data();
    void tickLabelsNeverRunIntoEachOther();
};

// Makes the C locale the default before any test runs, so number texts such as the legend's "0.5"
// and "1234.568" always use a dot as the decimal separator.
void TestChart::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// Columns: the kind of series, its ordering rule, the points in the order they are added, and the
// list the series must end up holding.
void TestChart::seriesKeepTheirPointsInOrder_data()
{
    QTest::addColumn<Series::Kind>("kind");
    QTest::addColumn<Series::Order>("order");
    QTest::addColumn<QList<QPointF>>("added");
    QTest::addColumn<QList<QPointF>>("kept");

    // X = 1 and X = 2 each occur twice, with different Y, so a sort that does not keep equal X in
    // the order they were added shows up in the comparison.
    const QList<QPointF> added{{3, 30}, {1, 10}, {2, 20}, {1, 11}, {0, 0}, {2, 21}};
    // Sorted by X; points of equal X stay in the order added.
    const QList<QPointF> sorted{{0, 0}, {1, 10}, {1, 11}, {2, 20}, {2, 21}, {3, 30}};
    QTest::newRow("point series, sorted")
        << Series::Kind::Point << Series::Order::SortedByX << added << sorted;
    QTest::newRow("line series, sorted")
        << Series::Kind::Line << Series::Order::SortedByX << added << sorted;
    // With AsAdded the series keeps the input list unchanged, duplicates included.
    QTest::newRow("line series, as added")
        << Series::Kind::Line << Series::Order::AsAdded << added << added;
    // A bubble series is created without an ordering argument, and is still expected to come out
    // sorted by X.
    QTest::newRow("bubble series, sorted")
        << Series::Kind::Bubble << Series::Order::SortedByX << added << sorted;
}

// Adds half the points, reads, and then adds the rest. This catches a series that sorts only what
// arrived before the first read, or that loses points merged in after it.
void TestChart::seriesKeepTheirPointsInOrder()
{
    QFETCH(Series::Kind, kind);
    QFETCH(Series::Order, order);
    QFETCH(QList<QPointF>, added);
    QFETCH(QList<QPointF>, kept);

    Chart chart;
    // Only point and line series take an ordering. The bubble series uses its own creation call.
    Series &series = kind == Series::Kind::Point    ? chart.addPointSeries(u"s"_s, order)
                     : kind == Series::Kind::Bubble ? chart.addBubbleSeries(u"s"_s)
                                                    : chart.addLineSeries(u"s"_s, order);
    // Half the points, a read in between (which merges them into the plot), then the rest.
    const int half = static_cast<int>(added.size()) / 2;
    // Every kind is fed through addBubble. For non-bubble kinds the radius must come back as 0.0,
    // so it is dropped.
    for (int i = 0; i < half; ++i)
        series.addBubble(added[i].x(), added[i].y(), added[i].y() / 100.0);
    // With six points, half is 3: (3,30), (1,10) and (2,20). Sorted, the first X is 1.0; as added,
    // it is 3.0.
    QCOMPARE(series.count(), half);
    QCOMPARE(series.point(0).x(),
             kind == Series::Kind::Line && order == Series::Order::AsAdded ? added[0].x() : 1.0);
    // The later points land before and between the earlier ones. (0,0) becomes first, and (1,11)
    // must follow (1,10), not precede it.
    for (int i = half; i < added.size(); ++i)
        series.addBubble(added[i].x(), added[i].y(), added[i].y() / 100.0);

    QCOMPARE(series.count(), static_cast<int>(kept.size()));
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(series.point(i), kept[i]);
        // A bubble's radius travels with its point through the sort. For example, kept (2,21) has
        // radius 0.21 even though it was added fifth.
        QCOMPARE(series.radius(i), kind == Series::Kind::Bubble ? kept[i].y() / 100.0 : 0.0);
    }
}

// Feeds a million unsorted points one at a time, then checks the order, the pairing of X with Y,
// and that clearing keeps the series' settings.
void TestChart::aMillionPointsArriveSortedAndClearCheaply()
{
    Chart chart;
    Series &series = chart.addPointSeries(u"Data  "_s);
    series.setColor(Qt::red);
    constexpr int n = 1'000'000;
    // A fixed seed keeps the million X values the same on every run, so a failure can be
    // reproduced.
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> uniform(-5.0, 5.0);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = uniform(generator);
        sum += x;
        // Y = -X ties each point to its own X, so the check below reveals any sort that moves X
        // and Y apart.
        series.addXY(x, -x);
    }
    QCOMPARE(series.count(), n);
    double checked = 0.0;
    // Each X must be at least its predecessor's X, and the X values must add up to the sum taken
    // while adding. A lost or doubled point would usually change that sum.
    for (int i = 0; i < n; ++i) {
        const QPointF p = series.point(i);
        if (i > 0)
            QVERIFY(series.point(i - 1).x() <= p.x());
        QCOMPARE(p.y(), -p.x());
        checked += p.x();
    }
    QVERIFY(std::fabs(checked - sum) < 1e-6);

    // The series is made inactive before it is cleared. Clearing must remove only the points,
    // leaving title (trailing spaces included), active state and colour as they were.
    series.setActive(false);
    series.clear();
    QCOMPARE(series.count(), 0);
    QCOMPARE(series.title(), u"Data  "_s);
    QVERIFY(!series.isActive());
    QCOMPARE(series.color(), QColor(Qt::red));
}

// Builds 200000-point inputs of two shapes, plus edge cases for setting all points at once.
void TestChart::pointsSetAtOnceAreSortedStably_data()
{
    QTest::addColumn<QList<QPointF>>("points");

    // Seeded, so the large rows are the same on every run.
    std::mt19937 generator(11);
    std::normal_distribution<double> normal(0.0, 3.0);
    QList<QPointF> reals;
    QList<QPointF> wholes;
    // Y numbers the points, so an order among equal X shows.
    for (int i = 0; i < 200000; ++i) {
        // Y numbers the point. reals holds X values from a normal spread of both signs, almost all
        // distinct.
        reals.append({normal(generator), double(i)});
        // Rounding, times 10, plus 50 puts X on a coarse grid around 50 (20, 30, 40 and so on), so
        // each X is shared by thousands of points and a stable order matters.
        wholes.append({std::round(normal(generator)) * 10.0 + 50.0, double(i)});
    }
    // Already stable-sorted by X, so the series must keep this row exactly as given.
    QList<QPointF> inOrder = wholes;
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    QTest::newRow("real numbers, both signs") << reals;
    QTest::newRow("whole numbers, many of each") << wholes;
    QTest::newRow("already in order") << inOrder;
    // Under operator< the values 0.0 and -0.0 are equal, so they keep their input order. By Y, the
    // expected result is 6, 8, 9, 3, 0, 1, 4, 7, 5, 2: -1e300, both -2.5, -1e-300, then the four
    // zeros as given, then 1e-300 and 1e300.
    QTest::newRow("signed zeros, huge and tiny values keep the order of comparison")
        << QList<QPointF>{{0.0, 0},    {-0.0, 1},   {1e300, 2}, {-1e-300, 3}, {-0.0, 4},
                          {1e-300, 5}, {-1e300, 6}, {0.0, 7},   {-2.5, 8},    {-2.5, 9}};
    // A single point and an empty list are trivially sorted. The empty row also checks that
    // setPoints with nothing left leaves a count of 0.
    QTest::newRow("one point") << QList<QPointF>{{4.0, 1.0}};
    QTest::newRow("none") << QList<QPointF>{};
}

// Checks that setPoints replaces whatever the series held and stores the points in exactly the
// stable order given by X.
void TestChart::pointsSetAtOnceAreSortedStably()
{
    QFETCH(QList<QPointF>, points);

    Chart chart;
    Series &series = chart.addPointSeries(u"Data  "_s);
    // Added before setPoints. The count check below fails if this point survives the replacement.
    series.addXY(99.0, 99.0); // replaced, pending or not
    series.setPoints(std::vector<QPointF>(points.begin(), points.end()));

    // The reference order comes from std::stable_sort with the same comparison, so whatever sort
    // the series uses must agree with it on ties.
    QList<QPointF> expected = points;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    QCOMPARE(series.count(), static_cast<int>(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        // Stops at the first differing point and reports its index and both values, rather than
        // comparing the whole 200000-point lists at once.
        if (series.point(i) != expected[i])
            QFAIL(qPrintable(u"point %1 is (%2, %3), expected (%4, %5)"_s.arg(i)
                                 .arg(series.point(i).x())
                                 .arg(series.point(i).y())
                                 .arg(expected[i].x())
                                 .arg(expected[i].y())));
    }
}

// Shares one series' points with a chart of its own, then checks that drawing and zooming neither
// reorder nor duplicate the stored data, and that a later change copies it.
void TestChart::drawingNeitherSortsNorCopiesSharedPoints()
{
    ShownChart first;
    ShownChart second;
    Series &source = first.chart.addPointSeries(u"Data  "_s);
    Series &shown = second.chart.addPointSeries(u"Data   "_s);
    std::vector<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points.emplace_back((i * 37) % 1000 / 100.0, i % 10);
    int progressCalls = 0;
    // setPoints on 1000 points must report progress at least once through the callback.
    source.setPoints(points, [&progressCalls] { ++progressCalls; });
    QVERIFY(progressCalls > 0);
    // Makes the second chart's series show the source's points rather than a list of its own.
    shown.showPointsOf(source);

    // The first element's iterator in graph 0's data container identifies where that graph's
    // points are stored.
    const auto dataOf = [](ShownChart &c) {
        return c.chart.plot()->graph(0)->data()->constBegin();
    };
    const auto stored = dataOf(first);
    // Equal iterators mean both graphs read the same stored points, so none were copied.
    QCOMPARE(dataOf(second), stored);
    // A replot, a 150% zoom and another replot on each chart must leave the storage where it was:
    // drawing did not sort or copy it.
    for (ShownChart *c : {&first, &second}) {
        c->chart.replotNow();
        c->chart.zoomPercent(150);
        c->chart.replotNow();
    }
    QCOMPARE(dataOf(first), stored);
    QCOMPARE(dataOf(second), stored);

    // A change to either gives it a list of its own; the other keeps what it showed.
    shown.addXY(-1.0, 5.0);
    QCOMPARE(shown.count(), 1001);
    QCOMPARE(shown.point(0), QPointF(-1.0, 5.0));
    QCOMPARE(source.count(), 1000);
    QCOMPARE(source.point(0), QPointF(0.0, 0.0));
    // The list is shared again, and then the source is cleared. The shown series must still hold
    // all 1000 points, the last being (9.99, 7).
    shown.showPointsOf(source);
    source.clear();
    QCOMPARE(source.count(), 0);
    QCOMPARE(shown.count(), 1000);
    QCOMPARE(shown.point(999), QPointF(9.99, 7.0)); // case 27
}

// Checks that changes made while the widget is hidden trigger no replot, and that they appear once
// it is shown again.
void TestChart::aHiddenChartDrawsItsChangesWhenShown()
{
    ShownChart shownChart;
    Chart &chart = shownChart.chart;
    chart.setAxisRange(Qt::Horizontal, 0, 10);
    chart.setAxisRange(Qt::Vertical, 0, 10);
    // A first replot with the events processed: the baseline holds no red, so any red found later
    // comes from the line added while hidden.
    chart.replotNow();
    QCoreApplication::processEvents();
    QCOMPARE(countPixels(chart.grab().toImage(), Qt::red), 0);

    chart.hide();
    Series &line = chart.addLineSeries(u"Line"_s);
    line.setColor(Qt::red);
    line.setPenWidth(3);
    line.setPoints({{1, 1}, {9, 9}});
    // Counts afterReplot from the moment the series has been changed. No replot may happen while
    // the chart is hidden, even once the events are processed.
    QSignalSpy drawn(chart.plot(), &QCustomPlot::afterReplot);
    QCoreApplication::processEvents();
    QCOMPARE(drawn.count(), 0);

    chart.show();
    // Polls for up to five seconds, because the replot after show() can arrive through the event
    // loop rather than at once.
    QTRY_VERIFY_WITH_TIMEOUT(countPixels(chart.grab().toImage(), Qt::red) > 0, 5000);
}

void TestChart::inactiveSeriesIsNeitherDrawnNorListed_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("active") << true;
    QTest::newRow("inactive") << false;
}

// Draws one series that stays active and two that are toggled, then checks both the pixels and the
// legend's texts.
void TestChart::inactiveSeriesIsNeitherDrawnNorListed()
{
    QFETCH(bool, active);
    Chart chart;
    chart.resize(400, 300);
    chart.setAxisRange(Qt::Horizontal, 0, 10);
    chart.setAxisRange(Qt::Vertical, 0, 10);
    Series &other = chart.addLineSeries(u"Other"_s);
    other.setColor(Qt::blue);
    other.setPenWidth(3); // wide enough for pixels of the pure colour between anti-aliased edges
    other.addXY(0, 2);
    other.addXY(10, 2);
    Series &marked = chart.addLineSeries(u"Marked "_s);
    marked.setColor(Qt::red);
    marked.setPenWidth(3);
    marked.addXY(0, 5);
    marked.addXY(10, 5);
    Series &dots = chart.addPointSeries(u"Dots"_s);
    // A 9 by 9 symbol filled with pure green gives pixels of exactly that colour to count.
    dots.setSymbolSize(9, 9);
    dots.setSymbolFillColor(Qt::green);
    dots.addXY(5, 8);

    // "Other" stays active in both rows as a control, so blue is required either way.
    marked.setActive(active);
    dots.setActive(active);
    const QImage image = renderToImage(chart, chart.size());
    // The legend's icons are drawn in the series colours too, so none may remain when inactive.
    QCOMPARE(countPixels(image, Qt::red) > 0, active);
    QCOMPARE(countPixels(image, Qt::green) > 0, active);
    QVERIFY(countPixels(image, Qt::blue) > 0);
    // The legend lists titles in the order the series were added, with trailing spaces kept, and
    // leaves inactive series out.
    const QStringList listed =
        active ? QStringList{u"Other"_s, u"Marked "_s, u"Dots"_s} : QStringList{u"Other"_s};
    QCOMPARE(chart.legendTexts(), listed);
}

// Columns: the legend rule, which of the three series are active, whether the legend is shown, and
// the texts it must list.
void TestChart::legendListsByItsRule_data()
{
    QTest::addColumn<Chart::LegendContent>("content");
    QTest::addColumn<QList<bool>>("active");
    QTest::addColumn<bool>("legendVisible");
    QTest::addColumn<QStringList>("listed");

    // SeriesTitles lists the title of each active series. Automatic does too, except in the
    // single-series cases below.
    const auto titles = Chart::LegendContent::SeriesTitles;
    const auto automatic = Chart::LegendContent::Automatic;
    QTest::newRow("titles, all active")
        << titles << QList<bool>{true, true, true} << true
        << QStringList{u"Data   "_s, u"Linear Fit   "_s, u"X-cut"_s};
    QTest::newRow("titles, one active")
        << titles << QList<bool>{false, true, false} << true << QStringList{u"Linear Fit   "_s};
    QTest::newRow("automatic, two active") << automatic << QList<bool>{true, false, true} << true
                                           << QStringList{u"Data   "_s, u"X-cut"_s};
    // One series listed: its points' values instead, in the series' order (sorted by X).
    QTest::newRow("automatic, one active") << automatic << QList<bool>{true, false, false} << true
                                           << QStringList{u"-2"_s, u"1234.568"_s, u"0.5"_s};
    // The same rule holds for a lone line series. Its points (0,7) and (1,9) give "7" and "9".
    QTest::newRow("automatic, one active line")
        << automatic << QList<bool>{false, true, false} << true << QStringList{u"7"_s, u"9"_s};
    // With no active series nothing is listed, and likewise for a hidden legend whatever its
    // content rule.
    QTest::newRow("automatic, none active")
        << automatic << QList<bool>{false, false, false} << true << QStringList{};
    QTest::newRow("hidden legend")
        << titles << QList<bool>{true, true, true} << false << QStringList{};
}

// Builds three series (one without points), applies the row's active flags, and compares the
// legend's texts with its drawn items and the layout rows.
void TestChart::legendListsByItsRule()
{
    QFETCH(Chart::LegendContent, content);
    QFETCH(QList<bool>, active);
    QFETCH(bool, legendVisible);
    QFETCH(QStringList, listed);

    Chart chart;
    chart.setLegendContent(content);
    chart.setLegendVisible(legendVisible);
    Series &data = chart.addPointSeries(u"Data   "_s);
    data.addXY(3, 0.5);
    data.addXY(1, -2);
    data.addXY(2, 1234.5678);
    Series &fit = chart.addLineSeries(u"Linear Fit   "_s);
    fit.addXY(0, 7);
    fit.addXY(1, 9);
    // "X-cut" has no points, yet it is still listed by title whenever the rule lists titles.
    chart.addLineSeries(u"X-cut"_s);
    // chart.series(i) addresses the series in the order they were added: data, fit, X-cut.
    for (int i = 0; i < 3; ++i)
        chart.series(i).setActive(active[i]);

    QCOMPARE(chart.legendTexts(), listed);
    // What is drawn agrees; an empty legend leaves the layout (title, plot and no legend row).
    chart.resize(500, 400);
    chart.replotNow();
    QCOMPARE(chart.plot()->legend->itemCount(), static_cast<int>(listed.size()));
    QCOMPARE(chart.plot()->plotLayout()->rowCount(), listed.isEmpty() ? 2 : 3);
}

// Checks that titles of the chart, its axes and its series come back character for character, runs
// of spaces and trailing spaces included.
void TestChart::titlesAreKeptExactly()
{
    Chart chart;
    // Five spaces in a row stay as they are, and the text stays a single line.
    chart.setTitleText(u"Specified r = 0.500     Actual r = 0.501"_s);
    QCOMPARE(chart.titleLines(), QStringList{u"Specified r = 0.500     Actual r = 0.501"_s});
    // Once there are two title lines, setTitleText replaces only the first, and titleText returns
    // that first line.
    chart.setTitleLines({u"first"_s, u"second "_s});
    chart.setTitleText(u"new first  "_s);
    QCOMPARE(chart.titleLines(), (QStringList{u"new first  "_s, u"second "_s}));
    QCOMPARE(chart.titleText(), u"new first  "_s);

    chart.setAxisTitle(Qt::Horizontal, u"Reals"_s);
    chart.setAxisTitle(Qt::Vertical, u"M = 1,  SD = 2 ...Integers"_s);
    QCOMPARE(chart.axisTitle(Qt::Horizontal), u"Reals"_s);
    QCOMPARE(chart.axisTitle(Qt::Vertical), u"M = 1,  SD = 2 ...Integers"_s);

    Series &series = chart.addLineSeries(u"95% Ellipse           "_s);
    QCOMPARE(series.title(), u"95% Ellipse           "_s);
    // Renaming a series changes what the legend lists, trailing spaces included.
    series.setTitle(u"> Y-cut Regression       "_s);
    QCOMPARE(chart.legendTexts(), QStringList{u"> Y-cut Regression       "_s});
}

// Columns: the range and increment requested, the range the axis shows, and the tick positions
// expected on it.
void TestChart::rangesAndIncrementsReachTheAxes_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("shownMin");
    QTest::addColumn<double>("shownMax");
    QTest::addColumn<QList<double>>("ticks");

    QTest::newRow("0 to 10 by 2.5")
        << 0.0 << 10.0 << 2.5 << 0.0 << 10.0 << QList<double>{0, 2.5, 5, 7.5, 10};
    QTest::newRow("-8 to 8 by 4") << -8.0 << 8.0 << 4.0 << -8.0 << 8.0
                                  << QList<double>{-8, -4, 0, 4, 8};
    // Labels fall on whole multiples of the increment.
    QTest::newRow("1 to 10 by 3") << 1.0 << 10.0 << 3.0 << 1.0 << 10.0 << QList<double>{3, 6, 9};
    // Multiples of 0.73 are not exact in binary, so the ticks from -5 × 0.73 to 5 × 0.73 are
    // compared with a tolerance.
    QTest::newRow("-3.65 to 3.65 by 0.73")
        << -3.65 << 3.65 << 0.73 << -3.65 << 3.65
        << QList<double>{-3.65, -2.92, -2.19, -1.46, -0.73, 0, 0.73, 1.46, 2.19, 2.92, 3.65};
    // Reversed bounds are put in order: 10 to 0 is shown as 0 to 10.
    QTest::newRow("bounds reversed")
        << 10.0 << 0.0 << 5.0 << 0.0 << 10.0 << QList<double>{0, 5, 10};
    // An empty range is widened. Here 5 to 5 with increment 1 is shown as 4 to 6.
    QTest::newRow("empty range") << 5.0 << 5.0 << 1.0 << 4.0 << 6.0 << QList<double>{4, 5, 6};
}

// The same settings go to both axes, and both are checked after a replot.
void TestChart::rangesAndIncrementsReachTheAxes()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, increment);
    QFETCH(double, shownMin);
    QFETCH(double, shownMax);
    QFETCH(QList<double>, ticks);

    Chart chart;
    chart.resize(795, 650);
    // An axis starts in automatic mode, and setting its range switches automatic off.
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        QVERIFY(chart.isAutomaticRange(axis));
        chart.setAxisRange(axis, min, max);
        chart.setAxisIncrement(axis, increment);
        QVERIFY(!chart.isAutomaticRange(axis));
        QCOMPARE(chart.axisIncrement(axis), increment);
    }
    chart.addPointSeries(u"far away"_s).addXY(1000, 1000); // a manual range ignores the data
    chart.replotNow();
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        QCOMPARE(chart.axisMinimum(axis), shownMin);
        QCOMPARE(chart.axisMaximum(axis), shownMax);
        const QVector<double> shown = chart.axisTicks(axis);
        QCOMPARE(shown.size(), ticks.size());
        for (int i = 0; i < ticks.size(); ++i)
            QVERIFY2(closeTo(shown[i], ticks[i]) || std::fabs(shown[i] - ticks[i]) < 1e-12,
                     qPrintable(QString::number(shown[i])));
    }
}

// Checks that a tiny increment does not produce an unbounded number of ticks, and that zero or a
// negative increment leaves the axis choosing its own.
void TestChart::incrementsStayBoundedAndZeroIsAutomatic()
{
    Chart chart;
    chart.resize(795, 650);
    chart.setAxisRange(Qt::Horizontal, 0, 1);
    chart.setAxisRange(Qt::Vertical, 0, 1);
    // A micro-increment is widened to a multiple of itself instead of flooding the axis.
    chart.setAxisIncrement(Qt::Horizontal, 1e-6);
    // 0 (and nonsense) lets the axis choose.
    chart.setAxisIncrement(Qt::Vertical, 0.0);
    chart.replotNow();
    const QVector<double> dense = chart.axisTicks(Qt::Horizontal);
    // The widened step still yields between 2 and 401 ticks across the range 0 to 1.
    QVERIFY(dense.size() >= 2);
    QVERIFY(dense.size() <= 401);
    // The step must be at least 1e-6 and a whole multiple of it. A step of 0.0025, for example, is
    // 2500 × 1e-6.
    const double step = dense[1] - dense[0];
    QVERIFY(step >= 1e-6);
    QVERIFY(closeTo(std::round(step / 1e-6), step / 1e-6));
    QVERIFY(chart.axisTicks(Qt::Vertical).size() >= 2);
    // Zero reads back as 0, and a negative increment is also stored as 0, meaning automatic.
    QCOMPARE(chart.axisIncrement(Qt::Vertical), 0.0);
    chart.setAxisIncrement(Qt::Vertical, -3.0);
    QCOMPARE(chart.axisIncrement(Qt::Vertical), 0.0);
}

// Checks that an automatic range spans exactly the active series' data, bubbles included, and that
// each axis can be fixed on its own.
void TestChart::automaticRangeSpansActiveSeries()
{
    Chart chart;
    chart.resize(400, 300);
    Series &points = chart.addPointSeries(u"p"_s);
    points.addXY(-2, 3);
    points.addXY(4, 7);
    Series &bubbles = chart.addBubbleSeries(u"b"_s);
    bubbles.addBubble(1, 8, 0.5); // reaches 8.5 on the vertical axis
    // At (-100, -100), the inactive series would stretch both ranges if it counted.
    Series &hidden = chart.addLineSeries(u"h"_s);
    hidden.addXY(-100, -100);
    hidden.setActive(false);
    chart.replotNow();
    // The ranges are exactly the data bounds with no padding: X from the point at -2 to the point
    // at 4.
    QCOMPARE(chart.axisMinimum(Qt::Horizontal), -2.0);
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 4.0);
    // The bubble at Y = 8 with radius 0.5 reaches 8.5. Its bottom edge, at 7.5, lies above the
    // lowest point at 3, so the minimum stays 3.
    QCOMPARE(chart.axisMinimum(Qt::Vertical), 3.0);
    QCOMPARE(chart.axisMaximum(Qt::Vertical), 8.5);

    // Only the vertical axis is fixed. The new point (10, 50) widens X to 10, while Y stays at
    // 8.5.
    chart.setAutomaticRange(Qt::Vertical, false);
    points.addXY(10, 50);
    chart.replotNow();
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 10.0);
    QCOMPARE(chart.axisMaximum(Qt::Vertical), 8.5);
}

// Each press moves both bounds of each axis toward the middle by (percent - 100)% of the current
// span. At 105, X 0 to 100 loses 5 per side (5 to 95) and Y -8 to 8 loses 0.8 per side (-7.2 to
// 7.2). A second 105 takes 4.5 and 0.72 from those spans, giving 9.5 to 90.5 and -6.48 to 6.48.
void TestChart::zoomByPercentage_data()
{
    QTest::addColumn<QList<double>>("presses");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");

    // Both axes start at 0 to 100 (X) and -8 to 8 (Y).
    QTest::newRow("Larger") << QList<double>{105} << 5.0 << 95.0 << -7.2 << 7.2;
    QTest::newRow("Larger twice") << QList<double>{105, 105} << 9.5 << 90.5 << -6.48 << 6.48;
    // At 95 the bounds move outward instead: X 0 to 100 becomes -5 to 105, and Y becomes -8.8 to
    // 8.8.
    QTest::newRow("Smaller") << QList<double>{95} << -5.0 << 105.0 << -8.8 << 8.8;
    // 105 gives a span of 90, and 95 then adds 4.5 per side: 0.5 to 99.5. Y goes from span 14.4
    // outward by 0.72 to ±7.92.
    QTest::newRow("Larger, then Smaller") << QList<double>{105, 95} << 0.5 << 99.5 << -7.92 << 7.92;
    // The second 95 acts on a span of 110, adding 5.5 per side (-10.5 to 110.5), and on Y's span
    // of 17.6, adding 0.88 (±9.68).
    QTest::newRow("Smaller twice") << QList<double>{95, 95} << -10.5 << 110.5 << -9.68 << 9.68;
}

void TestChart::zoomByPercentage()
{
    QFETCH(QList<double>, presses);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, yMin);
    QFETCH(double, yMax);

    Chart chart;
    chart.setAxisRange(Qt::Horizontal, 0, 100);
    chart.setAxisRange(Qt::Vertical, -8, 8);
    QVERIFY(!chart.isZoomed());
    for (const double percent : presses)
        chart.zoomPercent(percent);
    QVERIFY(chart.isZoomed());
    QVERIFY(closeTo(chart.axisMinimum(Qt::Horizontal), xMin));
    QVERIFY(closeTo(chart.axisMaximum(Qt::Horizontal), xMax));
    QVERIFY(closeTo(chart.axisMinimum(Qt::Vertical), yMin));
    QVERIFY(closeTo(chart.axisMaximum(Qt::Vertical), yMax));

    // A single undo returns to the ranges from before the first press, however many presses came
    // after.
    chart.undoZoom();
    QVERIFY(!chart.isZoomed());
    QCOMPARE(chart.axisMinimum(Qt::Horizontal), 0.0);
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 100.0);
    QCOMPARE(chart.axisMinimum(Qt::Vertical), -8.0);
    QCOMPARE(chart.axisMaximum(Qt::Vertical), 8.0);
    // With nothing left to undo, a further undo changes no range.
    chart.undoZoom(); // nothing left to undo
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 100.0);
}

// Drives the plot widget with simulated mouse events: a zoom by dragging, panning with the chosen
// button, a plain click, undo by a leftward drag, and a disabled pan button.
void TestChart::mouseZoomScrollAndUndo()
{
    ShownChart shown;
    Chart &chart = shown.chart;
    chart.setPanButton(Qt::MiddleButton);
    chart.setAxisRange(Qt::Horizontal, 0, 100);
    chart.setAxisRange(Qt::Vertical, 0, 10);
    chart.replotNow();
    // Mouse events go to the plot widget, whose pixel coordinates dataToPixel returns.
    QWidget *surface = chart.plot();

    // A left drag towards the lower right zooms into the rectangle.
    const QPoint from = chart.dataToPixel(20, 8).toPoint();
    const QPoint to = chart.dataToPixel(60, 2).toPoint();
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    QVERIFY(chart.isZoomed());
    // One pixel's size in data units. The corners are rounded to whole pixels, so the bounds may
    // miss by up to two pixels; with an axis rect 500 pixels wide, that would be 0.4 in X.
    const double pixelX = 100.0 / chart.plot()->axisRect()->width();
    const double pixelY = 10.0 / chart.plot()->axisRect()->height();
    QVERIFY(std::fabs(chart.axisMinimum(Qt::Horizontal) - 20) <= 2 * pixelX);
    QVERIFY(std::fabs(chart.axisMaximum(Qt::Horizontal) - 60) <= 2 * pixelX);
    QVERIFY(std::fabs(chart.axisMinimum(Qt::Vertical) - 2) <= 2 * pixelY);
    QVERIFY(std::fabs(chart.axisMaximum(Qt::Vertical) - 8) <= 2 * pixelY);
    // Replots so that dataToPixel and pixelToCoord use the zoomed ranges for the pan that follows.
    chart.replotNow();

    // Scrolling with the middle button moves the ranges with the mouse.
    const double spanX = chart.axisMaximum(Qt::Horizontal) - chart.axisMinimum(Qt::Horizontal);
    const double minX = chart.axisMinimum(Qt::Horizontal);
    const double minY = chart.axisMinimum(Qt::Vertical);
    // The drop point is 50 pixels left of the grab point and 40 below it.
    const QPoint grab = chart.dataToPixel(40, 5).toPoint();
    const QPoint drop = grab + QPoint(-50, 40);
    // Dragging left and down moves the ranges right and up, so both differences come out positive.
    const double dx =
        chart.plot()->xAxis->pixelToCoord(grab.x()) - chart.plot()->xAxis->pixelToCoord(drop.x());
    const double dy =
        chart.plot()->yAxis->pixelToCoord(grab.y()) - chart.plot()->yAxis->pixelToCoord(drop.y());
    QTest::mousePress(surface, Qt::MiddleButton, {}, grab);
    QTest::mouseMove(surface, drop);
    QTest::mouseRelease(surface, Qt::MiddleButton, {}, drop);
    QVERIFY(dx > 0 && dy > 0);
    // The pan moves each minimum by the dragged distance and keeps the span unchanged.
    QVERIFY(closeTo(chart.axisMinimum(Qt::Horizontal), minX + dx));
    QVERIFY(closeTo(chart.axisMaximum(Qt::Horizontal) - chart.axisMinimum(Qt::Horizontal), spanX));
    QVERIFY(closeTo(chart.axisMinimum(Qt::Vertical), minY + dy));

    // A click is no zoom, and a percentage zoom stacks on the mouse's.
    const double before = chart.axisMinimum(Qt::Horizontal);
    QTest::mouseClick(surface, Qt::LeftButton, {}, grab);
    QCOMPARE(chart.axisMinimum(Qt::Horizontal), before);
    chart.zoomPercent(105);

    // Undo returns to the ranges before the first zoom, however many came after.
    chart.undoZoom();
    QCOMPARE(chart.axisMinimum(Qt::Horizontal), 0.0);
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 100.0);
    QCOMPARE(chart.axisMinimum(Qt::Vertical), 0.0);
    QCOMPARE(chart.axisMaximum(Qt::Vertical), 10.0);

    // A drag towards the left undoes the zoom as well.
    chart.zoomPercent(105);
    chart.replotNow();
    QTest::mousePress(surface, Qt::LeftButton, {}, to);
    QTest::mouseMove(surface, from);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, from);
    QVERIFY(!chart.isZoomed());
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 100.0);

    // Without a scroll button the middle button does nothing.
    chart.setPanButton(Qt::NoButton);
    QTest::mousePress(surface, Qt::MiddleButton, {}, grab);
    QTest::mouseMove(surface, drop);
    QTest::mouseRelease(surface, Qt::MiddleButton, {}, drop);
    QVERIFY(!chart.isZoomed());
}

// Checks that a range set during a zoom stays on that axis after undo, while the other axis
// returns to its range from before the zoom.
void TestChart::rangeSetWhileZoomedIsKeptByUndo()
{
    Chart chart;
    chart.setAxisRange(Qt::Horizontal, 0, 100);
    chart.setAxisRange(Qt::Vertical, 0, 10);
    chart.zoomPercent(105);
    // The horizontal range is replaced while zoomed. Undo restores only the vertical axis, from
    // the zoomed 0.5 to 9.5 back to 0 to 10.
    chart.setAxisRange(Qt::Horizontal, -2, 6);
    QCOMPARE(chart.axisMinimum(Qt::Horizontal), -2.0);
    chart.undoZoom();
    QCOMPARE(chart.axisMinimum(Qt::Horizontal), -2.0);
    QCOMPARE(chart.axisMaximum(Qt::Horizontal), 6.0);
    QCOMPARE(chart.axisMinimum(Qt::Vertical), 0.0);
    QCOMPARE(chart.axisMaximum(Qt::Vertical), 10.0);
}

void TestChart::bubbleRadiusIsInVerticalAxisUnits_data()
{
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");

    // The X scales differ wildly from the Y scales: a radius in X units would be a dot or huge.
    QTest::newRow("X 0-100, Y 0-10") << 100.0 << 10.0 << QPointF(50, 5) << 2.0;
    QTest::newRow("X 0-1, Y 0-10") << 1.0 << 10.0 << QPointF(0.5, 4) << 1.5;
    QTest::newRow("X 0-1000, Y 0-4") << 1000.0 << 4.0 << QPointF(300, 2) << 0.4;
}

// Draws one bubble and checks that its edge lies at the radius, measured in vertical-axis pixels,
// in all four directions.
void TestChart::bubbleRadiusIsInVerticalAxisUnits()
{
    QFETCH(double, xMax);
    QFETCH(double, yMax);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);

    ShownChart shown;
    Chart &chart = shown.chart;
    // Hiding the legend leaves the plot area to the bubble alone.
    chart.setLegendVisible(false);
    chart.setAxisRange(Qt::Horizontal, 0, xMax);
    chart.setAxisRange(Qt::Vertical, 0, yMax);
    Series &bubbles = chart.addBubbleSeries(u"Frequency Bubbles          "_s);
    bubbles.setColor(Qt::red);
    // Outline and fill are both red, so the whole disc, edge included, counts as red.
    bubbles.setSymbolOutlineColor(Qt::red);
    bubbles.addBubble(centre.x(), centre.y(), radius);
    const QImage image = renderToImage(chart, chart.size());

    const QPointF c = chart.dataToPixel(centre.x(), centre.y());
    // Converts the radius from Y units to pixels. For example, if the axis rect were 300 pixels
    // high, the first row would give 2 × 300 / 10 = 60 pixels.
    const double pixels = radius * chart.plot()->axisRect()->height() / yMax;
    // The check needs a radius over 10 pixels, so that 3 pixels inside and 3 outside are clearly
    // apart.
    QVERIFY(pixels > 10);
    const auto colourAt = [&](double dx, double dy) {
        return image.pixelColor(QPointF(c.x() + dx, c.y() + dy).toPoint());
    };
    // Red 3 pixels inside the edge and not red 3 pixels outside, along X as well as Y. The disc is
    // round in pixels, not stretched by the X scale.
    for (const QPointF direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        const QPointF inside = direction * (pixels - 3);
        const QPointF outside = direction * (pixels + 3);
        QCOMPARE(colourAt(inside.x(), inside.y()), QColor(Qt::red));
        QVERIFY(colourAt(outside.x(), outside.y()) != QColor(Qt::red));
    }
    QCOMPARE(bubbles.count(), 1);
}

// Renders into a rectangle placed within a larger image and checks that nothing is painted outside
// it, that the panel and back wall fill it, and that the widget's own layout does not change.
void TestChart::renderDrawsIntoItsTargetOnly()
{
    ShownChart shown;
    Chart &chart = shown.chart;
    chart.setPanelColor(QColor(0xEF, 0xF2, 0xF5));
    chart.setBackWallColor(QColor(0xFF, 0xFF, 0xF0));
    chart.setTitleText(u"Main Title"_s);
    chart.setAxisRange(Qt::Horizontal, 0, 10);
    chart.setAxisRange(Qt::Vertical, 0, 10);
    Series &line = chart.addLineSeries(u"Linear Fit "_s);
    line.setColor(Qt::blue);
    line.setPenWidth(3);
    line.addXY(0, 0);
    line.addXY(10, 10);
    chart.replotNow();
    // The pixel position of (5, 5) on screen, recorded before the render to a 700 by 600 target.
    const QPointF middleBefore = chart.dataToPixel(5, 5);

    QImage image(1000, 800, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QRect target(100, 50, 700, 600);
    {
        QPainter painter(&image);
        chart.render(&painter, target);
    }
    // Any pixel that is not white counts as a mark. Marks outside the target fail the test, and
    // inside more than half the target must be covered.
    int outsideMarks = 0;
    int insideMarks = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool marked = image.pixelColor(x, y) != QColor(Qt::white);
            (target.contains(x, y) ? insideMarks : outsideMarks) += marked ? 1 : 0;
        }
    }
    QCOMPARE(outsideMarks, 0);
    QVERIFY(insideMarks > target.width() * target.height() / 2);
    // Two pixels in from the target's corner, the panel colour fills the chart's margin.
    QCOMPARE(image.pixelColor(target.topLeft() + QPoint(2, 2)), QColor(0xEF, 0xF2, 0xF5));
    QVERIFY(countPixels(image, Qt::blue) > 100);
    QVERIFY(countPixels(image, QColor(0xFF, 0xFF, 0xF0)) > 1000);

    // Rendering at another size leaves the widget's own layout as it was.
    QCOMPARE(chart.dataToPixel(5, 5), middleBefore);
}

// Columns: how many 95% zoom-outs to apply, the label font size in points (0 meaning 10), and the
// target size.
void TestChart::tickLabelsNeverRunIntoEachOther_data()
{
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<int>("labelPoints");
    QTest::addColumn<QSize>("target"); // empty: the chart's own size, as on screen
    QTest::newRow("zoomed out three times") << 3 << 0 << QSize();
    QTest::newRow("large label fonts") << 0 << 36 << QSize();
    QTest::newRow("drawn smaller than shown") << 1 << 0 << QSize(360, 240);
    QTest::newRow("drawn larger than shown") << 3 << 24 << QSize(1200, 800);
}

// Sets a run's ranges and increments, renders through a device that records each drawn text with
// its box, and checks the ticks and where the labels fall.
void TestChart::tickLabelsNeverRunIntoEachOther()
{
    QFETCH(int, zoomOuts);
    QFETCH(int, labelPoints);
    QFETCH(QSize, target);
    ShownChart shown;
    Chart &chart = shown.chart;
    // A run's ranges and increments: a tenth of the sum of the bounds' sizes.
    const Range x{-3.758423, 3.13202};
    const Range y{-3.0411, 3.5529};
    chart.setAxisRange(Qt::Horizontal, x.min, x.max);
    chart.setAxisRange(Qt::Vertical, y.min, y.max);
    // For X, (3.758423 + 3.13202) / 10 = 0.6890443. For Y, (3.0411 + 3.5529) / 10 = 0.6594.
    const double xIncrement = (std::fabs(x.min) + std::fabs(x.max)) / 10.0;
    const double yIncrement = (std::fabs(y.min) + std::fabs(y.max)) / 10.0;
    chart.setAxisIncrement(Qt::Horizontal, xIncrement);
    chart.setAxisIncrement(Qt::Vertical, yIncrement);
    // The two axes' labels in families of their own, to tell them apart where they are drawn.
    QFont xFont(u"Liberation Serif"_s), yFont(u"Liberation Mono"_s);
    for (QFont *font : {&xFont, &yFont})
        font->setPointSize(labelPoints > 0 ? labelPoints : 10);
    chart.setAxisLabelFont(Qt::Horizontal, xFont);
    chart.setAxisLabelFont(Qt::Vertical, yFont);
    // Each zoom-out at 95% widens both ranges, which adds ticks while the pixels stay the same.
    for (int i = 0; i < zoomOuts; ++i)
        chart.zoomPercent(95);
    chart.replotNow();

    // Every output draws through render().
    const QSize size = target.isEmpty() ? chart.size() : target;
    // Records the text that render() draws onto it, each with its font and box, so labels can be
    // compared for overlap.
    user::TextRecordingDevice device(size);
    {
        QPainter painter(&device);
        chart.render(&painter, QRectF(QPointF(0, 0), size));
    }
    // Labels are sorted by font family: X labels go in the first list, Y labels in the second.
    // Other text is ignored.
    QList<user::DrawnText> drawn[2];
    for (const user::DrawnText &text : device.texts()) {
        if (text.font.family() == xFont.family())
            drawn[0].append(text);
        else if (text.font.family() == yFont.family())
            drawn[1].append(text);
    }
    // Replots after the render, so axisTicks and axisTickLabels come from the widget's own layout.
    chart.replotNow();
    const Qt::Orientation axes[] = {Qt::Horizontal, Qt::Vertical};
    const double increments[] = {xIncrement, yIncrement};
    for (int a = 0; a < 2; ++a) {
        const Qt::Orientation axis = axes[a];
        // A tick stays at every multiple of the increment inside the shown range.
        const QVector<double> ticks = chart.axisTicks(axis);
        // The 1e-9 slack counts a bound lying exactly on a multiple. Without zoom, X runs from
        // -3.758423 / 0.6890443 ≈ -5.45 to 3.13202 / 0.6890443 ≈ 4.55, so first = -5, last = 4,
        // and there are 10 ticks.
        const double first = std::ceil(chart.axisMinimum(axis) / increments[a] - 1e-9);
        const double last = std::floor(chart.axisMaximum(axis) / increments[a] + 1e-9);
        QCOMPARE(ticks.size(), qsizetype(last - first + 1));
        for (qsizetype i = 0; i < ticks.size(); ++i)
            QVERIFY(closeTo(ticks[i], (first + double(i)) * increments[a]));

        // Some labels are drawn, and no two of them share a pixel.
        const QList<user::DrawnText> &labels = drawn[a];
        // At least two labels must be drawn, so the overlap check always has a pair to compare.
        QVERIFY2(labels.size() >= 2, qPrintable(QString::number(labels.size())));
        // Every pair of labels on the axis is checked, so any two boxes that touch fail.
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].box.intersects(labels[j].box),
                         qPrintable(labels[i].text + u" runs into "_s + labels[j].text));
        if (target.isEmpty()) {
            // At its own size the output draws the labels the screen keeps (less those that
            // the edge would cut, which neither draws).
            const QVector<QString> shownLabels = chart.axisTickLabels(axis);
            for (const user::DrawnText &label : labels)
                QVERIFY2(shownLabels.contains(label.text), qPrintable(label.text));
        }
    }
}

// Creates the application Qt Test needs and runs every private slot as a test.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
