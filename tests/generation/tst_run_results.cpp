// What a completed run shows: the Actual columns and their colours, the regression grid, the
// data table, both graphs, the bubble table and the end state of menus and pages.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <algorithm>
#include <span>
#include <tuple>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

namespace {
// Reference colours for the Actual cells and the regression grid; both values go through bgrColor
// rather than straight into QColor, and kRed is only ever checked on a minimum.
const QColor kBlue = bgrColor(0xFF0000);
const QColor kRed = bgrColor(0x0000FF);

// Types the values into the Specified column from the first row below the header on (the rows of
// SettingsRow or AxisRow in their order); a null value leaves that cell alone.
void typeCells(StringGrid *grid, const QStringList &values)
{
    // Starts at row 1 because row 0 holds the column headers, so values[0] goes into row 1. A null
    // QString skips its row and keeps what is there; an empty string is not null.
    for (int row = 1; row <= values.size(); ++row)
        if (!values[row - 1].isNull())
            QVERIFY(user::typeIntoCell(grid, SetupColumn::Specified, row, values[row - 1]));
}

// Whether the cell's text is painted in that colour.
bool textShownIn(StringGrid *grid, int col, int row, const QColor &color)
{
    // Judges the cell by its painted image, as a user sees it, not by the stored text;
    // user::showsColor decides whether the colour is present.
    return user::showsColor(user::paintedCell(grid, col, row), color);
}
} // namespace

// Drives the real main window through user actions. Each test opens the fixture itself, some with
// a locale, types its settings with run() and reads back grids, tables and charts.
class TestRunResults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and after each data row, so every test and
    // every row starts from a closed window.
    void cleanup() { fixture.close(); }
    void smallestSample();
    void actualColumnsUnderTwoLocales_data();
    void actualColumnsUnderTwoLocales();
    void minimumOfZeroIsBlue();
    void mixedAxisTypesInTheDataTable();
    void graphsAfterARun();
    void rangesBeyondTenBillion();
    void sameXValuesLeaveTheSlopeUndefined();
    void bubbleTableOnlyForTwoWholeNumberAxes();
    void dataTableKeepsItsRowsForTheSameN();

private:
    // sgridValues follow SettingsRow from row 1: required correlation, sample size, then plot
    // points. x and y values follow AxisRow: mean, sd, minimum, maximum. Iterations are typed
    // before the list, so a fourth settings value would overwrite them.
    void run(const QStringList &sgridValues, const QStringList &xValues = {},
             const QStringList &yValues = {})
    {
        MainWindow &w = *fixture.window;
        QVERIFY(user::clickTab(w.pager(), "Correlation Setup && Data"));
        // Plenty of resamples, so that no run stops to ask whether to go on.
        QVERIFY(user::typeIntoCell(w.sgrid(), SetupColumn::Specified, SettingsRow::Iterations,
                                   "100000"));
        typeCells(w.sgrid(), sgridValues);
        typeCells(w.xgrid(), xValues);
        typeCells(w.ygrid(), yValues);
        QVERIFY(user::clickButton(&w, "Compute"));
        // Fails here if Compute drew no sample, so later checks never read an empty run.
        QVERIFY(w.run().statistics.samplesInRun >= 1);
    }
    // Ticks or clears "Integer Values Only" of each axis with a click where it differs.
    void setIntegers(bool x, bool y)
    {
        MainWindow &w = *fixture.window;
        QVERIFY(user::clickTab(w.pager(), "Correlation Setup && Data"));
        for (auto [grid, integers] : {std::pair{w.xgrid(), x}, std::pair{w.ygrid(), y}}) {
            // A click toggles the box, so it is clicked only when the state differs; the compare
            // afterwards catches a click that did not change it.
            if (grid->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly) != integers)
                QVERIFY(
                    user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::IntegersOnly));
            QCOMPARE(grid->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly), integers);
        }
    }

    // Opened by each test and closed by cleanup; w is taken from fixture.window only after open().
    MainWindowFixture fixture;
};

void TestRunResults::smallestSample()
{
    fixture.open();
    // r = 1 with N = 11, the smallest sample size the settings checks accept, since N must exceed
    // 10.
    run({"1", "11"});
    MainWindow &w = *fixture.window;
    // N + 2 = 13 rows: the header row with "Case #", rows 1 to 11 numbered by case in column 0,
    // and a last row left empty, as cell(1, 12) shows.
    QCOMPARE(w.cordat()->rowCount(), 13);
    QCOMPARE(w.cordat()->cell(0, 11), QStringLiteral("11"));
    QCOMPARE(w.cordat()->cell(1, 12), QString());
    QCOMPARE(w.cordat()->cell(0, 0), QStringLiteral("Case #"));
    // The header must also be painted, not only held in the model.
    QVERIFY(user::paintedTexts(w.cordat()).contains(QStringLiteral("Case #")));
    QCOMPARE(w.sgrid()->cell(SetupColumn::Actual, SettingsRow::SampleSize), QStringLiteral("11"));
    // Actual iterations read 1 although run() typed 100000 into Specified: this column reports the
    // run, not the typed setting.
    QCOMPARE(w.sgrid()->cell(SetupColumn::Actual, SettingsRow::Iterations), QStringLiteral("1"));
    QVERIFY(w.cordat()->isVisibleTo(&w));
    QVERIFY(w.rgrid()->isVisibleTo(&w));
    QVERIFY(w.label("Label1")->isVisibleTo(&w));
    QCOMPARE(w.sgrid()->floatFormat(), QStringLiteral("%.3f"));
    QCOMPARE(w.xgrid()->floatFormat(), QStringLiteral("%.6f"));
}

void TestRunResults::actualColumnsUnderTwoLocales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("separator");
    // One row per decimal separator; the same character is typed into r and expected in every
    // numeric cell that is checked.
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.');
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << QChar(u',');
}

void TestRunResults::actualColumnsUnderTwoLocales()
{
    QFETCH(QLocale, locale);
    QFETCH(QChar, separator);
    fixture.open(locale);
    MainWindow &w = *fixture.window;
    // Required correlation 0.15 typed with the locale's separator ("0,15" under German), and N =
    // 2000.
    run({QStringLiteral("0") + separator + QStringLiteral("15"), "2000"});
    // r written back with three decimals, the sample's r with six.
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("0") + separator + QStringLiteral("150"));
    // The reformatted value must also be what is painted, not only the model text.
    QVERIFY(user::paintedTexts(w.sgrid()).contains(QStringLiteral("0") + separator +
                                                   QStringLiteral("150")));
    QVERIFY(
        w.sgrid()->cell(SetupColumn::Actual, SettingsRow::RequiredCorrelation).contains(separator));
    // Exactly six digits follow the separator: an Actual r such as 0.151234 passes, while 0.15123
    // would not.
    QCOMPARE(w.sgrid()
                 ->cell(SetupColumn::Actual, SettingsRow::RequiredCorrelation)
                 .section(separator, 1)
                 .size(),
             6);
    QVERIFY(textShownIn(w.sgrid(), SetupColumn::Actual, SettingsRow::RequiredCorrelation, kBlue));
    QVERIFY(textShownIn(w.sgrid(), SetupColumn::Actual, SettingsRow::Iterations, kBlue));
    for (StringGrid *grid : {w.xgrid(), w.ygrid()}) {
        QVERIFY(textShownIn(grid, SetupColumn::Actual, AxisRow::Mean, kBlue));
        QVERIFY(textShownIn(grid, SetupColumn::Actual, AxisRow::Sd, kBlue));
        // With the default mean 0 and sd 1, 2000 cases give a negative minimum, which is painted
        // red and not blue; minimumOfZeroIsBlue covers zero.
        QVERIFY(
            textShownIn(grid, SetupColumn::Actual, AxisRow::Minimum, kRed)); // a negative minimum
        QVERIFY(!textShownIn(grid, SetupColumn::Actual, AxisRow::Minimum, kBlue));
        QVERIFY(textShownIn(grid, SetupColumn::Actual, AxisRow::Maximum, kBlue));
        // The Actual sd must equal sdX rounded to six decimals: 1.0123456 gives round(1012345.6) /
        // 1e6 = 1.012346.
        QCOMPARE(grid->floats(SetupColumn::Actual, AxisRow::Sd),
                 grid == w.xgrid() ? std::round(w.run().statistics.sdX * 1e6) / 1e6
                                   : std::round(w.run().statistics.sdY * 1e6) / 1e6);
    }
    // Data table numbers carry ten decimals with the locale's separator; cell(1, 1) is the first
    // case's X.
    QVERIFY(w.cordat()->cell(1, 1).contains(separator));
    QCOMPARE(w.cordat()->cell(1, 1).section(separator, 1).size(), 10);
    QVERIFY(w.rgrid()->cell(1, 1).contains(separator));
    // The regression grid's cell at column 1, row 0 is painted blue as well.
    QVERIFY(textShownIn(w.rgrid(), 1, 0, kBlue));
}

void TestRunResults::minimumOfZeroIsBlue()
{
    fixture.open();
    setIntegers(true, false);
    // X: mean 2, sd 1, bounds 0 and 4, whole numbers only; the first check pins the drawn minimum
    // at exactly 0.
    run({"0.3", "1000"}, {"2", "1", "0", "4"});
    MainWindow &w = *fixture.window;
    QCOMPARE(w.run().statistics.minX, 0.0);
    // Zero prints with six decimals and counts as not negative, so it stays blue.
    QCOMPARE(w.xgrid()->cell(SetupColumn::Actual, AxisRow::Minimum), QStringLiteral("0.000000"));
    QVERIFY(textShownIn(w.xgrid(), SetupColumn::Actual, AxisRow::Minimum, kBlue));
    QVERIFY(!textShownIn(w.xgrid(), SetupColumn::Actual, AxisRow::Minimum, kRed));
}

void TestRunResults::mixedAxisTypesInTheDataTable()
{
    fixture.open();
    setIntegers(true, false);
    // X whole numbers, Y real, N = 500.
    run({"0.5", "500"});
    MainWindow &w = *fixture.window;
    // Checks every 37th case (rows 1, 38, ..., 482) rather than all 500.
    for (int row = 1; row <= 500; row += 37) {
        bool whole = false;
        const QString x = w.cordat()->cell(1, row);
        // toInt succeeds only on text without a decimal part, so X must be printed as a plain
        // integer.
        x.toInt(&whole);
        QVERIFY2(whole, qPrintable(x));
        // xValues is indexed by case number, matching the table row; index 0 is not a case.
        QCOMPARE(x.toDouble(), w.run().sample.xValues[row]);
        // The real Y column keeps ten decimals after a point, the separator of the locale
        // fixture.open() gives here.
        QCOMPARE(w.cordat()->cell(2, row).section(u'.', 1).size(), 10);
    }
}

void TestRunResults::graphsAfterARun()
{
    fixture.open();
    // r = 1, N = 1000, 300 plot points.
    run({"1", "1000", "300"});
    MainWindow &w = *fixture.window;
    for (Chart *chart : {w.Chart1(), w.Chart2()}) {
        // Series 0 has 299 points because thinning 1000 cases to 300 points gives 299, the last
        // falling past N, as tst_scatter_thinning lists. Series 1, the fit line, has its two ends.
        QCOMPARE(chart->series(0).count(), 299);
        QCOMPARE(chart->series(1).count(), 2);
        QCOMPARE(chart->series(2).count(), 361);
        // Both r values are shown with three decimals, and Iterations = 1 comes from the run's
        // sample count.
        QCOMPARE(chart->titleText(),
                 QStringLiteral("Specified r = 1.000     Actual r = 1.000     Iterations = 1"));
        // "Reals" alone, since the X axis is neither integer-only nor set to show statistics here.
        QCOMPARE(chart->axisTitle(Qt::Horizontal), QStringLiteral("Reals"));
        QCOMPARE(chart->axisMinimum(Qt::Horizontal), w.run().statistics.minX);
        QCOMPARE(chart->axisMaximum(Qt::Vertical), w.run().statistics.maxY);
        // Ten steps across the X range: for example, minX -3 and maxX 3.2 give an increment of
        // 0.62.
        QCOMPARE(chart->axisIncrement(Qt::Horizontal),
                 (w.run().statistics.maxX - w.run().statistics.minX) / 10);
    }
    // These series stay inactive after a run with both axes real.
    for (int index = Chart2Series::Bubbles; index <= Chart2Series::AboveBothCuts; ++index)
        QVERIFY(!w.Chart2()->series(index).isActive());
    QVERIFY(w.pager()->isTabVisible(1));
    QVERIFY(w.pager()->isTabVisible(3));
    QVERIFY(!w.pager()->isTabVisible(2));
    // The entry's name is the QVERIFY2 message, so a failure names the entry.
    for (const char *entry : {"s_splot", "s_cordat", "p_splot", "p_table1"})
        QVERIFY2(w.menuEntry(entry)->isEnabled(), entry);
    for (const char *entry : {"s_cplot", "p_cplot", "p_table2"})
        QVERIFY2(!w.menuEntry(entry)->isEnabled(), entry);

    // The next run starts from empty graphs.
    run({"-1", "50", "1000"});
    // Fifty cases with 1000 points plot all 50, so none of the first run's 299 points remain; the
    // fit line again has two.
    QCOMPARE(w.Chart1()->series(0).count(), 50);
    QCOMPARE(w.Chart2()->series(1).count(), 2);
}

void TestRunResults::rangesBeyondTenBillion()
{
    // Every X above 10^10 and every Y below -10^10.
    fixture.open();
    // X: mean 2e10, sd 1e9, bounds 1.1e10 and 2.9e10. Y mirrors it below zero, so every value lies
    // beyond 1e10 in size.
    run({"0.5", "1000"}, {"20000000000", "1000000000", "11000000000", "29000000000"},
        {"-20000000000", "1000000000", "-29000000000", "-11000000000"});
    MainWindow &w = *fixture.window;
    const auto cases = [&](const marlox::SampleValues &values) {
        // Cases sit at indices 1 to sampleSize, so the span skips index 0 and anything past N.
        return std::span(values).subspan(1, w.run().settings.sampleSize);
    };
    const auto [minX, maxX] = std::ranges::minmax(cases(w.run().sample.xValues));
    const auto [minY, maxY] = std::ranges::minmax(cases(w.run().sample.yValues));
    // Holds the premise: every X is above 1e10 and every Y is below -1e10.
    QVERIFY(minX > 1e10 && maxY < -1e10);
    // The Actual column shows the cases' own smallest and largest values.
    for (auto [grid, min, max] :
         {std::tuple{w.xgrid(), minX, maxX}, std::tuple{w.ygrid(), minY, maxY}}) {
        const QStringList painted = user::paintedTexts(grid);
        // %.6f prints all integer digits of such values plus six decimals, so the Actual cells
        // must show plain fixed notation of that length.
        for (const QString &shown :
             {QString::asprintf("%.6f", min), QString::asprintf("%.6f", max)})
            QVERIFY2(painted.contains(shown), qPrintable(shown));
    }
    // Both graphs' axes and the fit line span them.
    for (Chart *chart : {w.Chart1(), w.Chart2()}) {
        // Both axes end exactly at the cases' extremes, and the fit line runs from minX to maxX.
        QCOMPARE(chart->axisMinimum(Qt::Horizontal), minX);
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), maxX);
        QCOMPARE(chart->axisMinimum(Qt::Vertical), minY);
        QCOMPARE(chart->axisMaximum(Qt::Vertical), maxY);
        QCOMPARE(chart->series(1).point(0).x(), minX);
        QCOMPARE(chart->series(1).point(1).x(), maxX);
    }
}

void TestRunResults::sameXValuesLeaveTheSlopeUndefined()
{
    fixture.open();
    setIntegers(true, false);
    // Every X rounds to 0.
    run({"0", "100"}, {"0", "0.01", "-0.5", "0.5"});
    MainWindow &w = *fixture.window;
    QCOMPARE(w.run().statistics.sdX, 0.0);
    // Both regression cells read "undefined" instead of a number, because a slope over X values
    // with no spread has no value.
    QCOMPARE(w.rgrid()->cell(1, 0), QStringLiteral("undefined"));
    QCOMPARE(w.rgrid()->cell(1, 1), QStringLiteral("undefined"));
    // No fit line is drawn, while series 2 keeps its 361 points.
    QCOMPARE(w.Chart1()->series(1).count(), 0);
    QCOMPARE(w.Chart1()->series(2).count(), 361);
}

void TestRunResults::bubbleTableOnlyForTwoWholeNumberAxes()
{
    fixture.open();
    setIntegers(true, true);
    // Both axes: mean 5, sd 2, bounds 0 and 10, whole numbers only.
    run({"0.5", "400"}, {"5", "2", "0", "10"}, {"5", "2", "0", "10"});
    MainWindow &w = *fixture.window;
    int total = 0;
    // Indices start at 1. Summing pairCount over every X index j and each of its distinctYCount[j]
    // Y indices must give N = 400, so every case is counted once.
    for (int j = 1; j <= w.run().bubbles.distinctXCount; ++j)
        for (int k = 1; k <= w.run().bubbles.distinctYCount[j]; ++k)
            total += w.run().bubbles.pairCount[j][k];
    QCOMPARE(total, 400);
    const int distinctXCount = w.run().bubbles.distinctXCount;

    // A real axis keeps the previous table.
    setIntegers(true, false);
    // X whole, Y real: the table keeps the first run's distinctXCount, and graphTools reports no
    // bubbles plotted.
    run({"0.5", "300"});
    QCOMPARE(w.run().bubbles.distinctXCount, distinctXCount);
    QVERIFY(!w.graphTools().bubblesPlotted());
}

void TestRunResults::dataTableKeepsItsRowsForTheSameN()
{
    // A second run of the same size refills the table without the view counting its rows again,
    // and shows the new sample from the top.
    fixture.open();
    MainWindow &w = *fixture.window;
    run({"0.5", "30000"});
    StringGrid *table = w.cordat();
    QVERIFY(table->isVisible());
    // The view's header counts N + 2 = 30002 rows, matching the model size smaller runs show.
    QCOMPARE(table->verticalHeader()->count(), 30002);
    // The view is scrolled to the end, so the second run must bring it back to the top.
    table->scrollToBottom();
    // The spy starts after the first run, so it sees only the second run's changes.
    QSignalSpy viewCounts(table->verticalHeader(), &QHeaderView::sectionCountChanged);
    run({"0.5", "30000"});
    // There is no sectionCountChanged at all: for the same N the row count was neither dropped nor
    // rebuilt.
    QCOMPARE(viewCounts.count(), 0);
    QCOMPARE(table->verticalHeader()->count(), 30002);
    // Row 0 stays hidden, and the view's top shows row 1, the first case.
    QVERIFY(table->isRowHidden(0));
    QCOMPARE(table->rowAt(0), 1);
    // The last row holds the second run's value of case 30000, with ten decimals.
    QCOMPARE(table->cell(1, 30000), QString::asprintf("%.10f", w.run().sample.xValues[30000]));

    // Another size: the view follows.
    run({"0.5", "20"});
    // N = 20 changes the size, so view and model both go to 22 rows.
    QCOMPARE(table->verticalHeader()->count(), 22);
    QCOMPARE(table->rowCount(), 22);
    QCOMPARE(table->cell(0, 20), QStringLiteral("20"));
}

QTEST_MAIN(TestRunResults)
#include "tst_run_results.moc"
