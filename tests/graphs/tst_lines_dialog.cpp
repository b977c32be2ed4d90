// The lines dialog as a user drives it, opened from the graph tools: each row reaches the fit line
// and the ellipse on both graphs and the cut-score lines on the cut-score graph alone; boxes run
// their handlers when set from code, widths do not; a run and the cut regressions tick the boxes
// of their lines.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/int_spin_edit.h"
#include "ui/platform/string_grid.h"

#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>

using marlox::SettingsRow;
using marlox::SetupColumn;

using Line = LinesDialog::Line;
// Registering the enum lets QTest::addColumn<Line> and QFETCH(Line, ...) carry a dialog row
// through the data-driven tests below; without it those columns do not compile.
Q_DECLARE_METATYPE(LinesDialog::Line)

namespace {
// Every line series of both graphs, as (chart, index), to see what a row leaves alone.
QList<Series *> allLineSeries(MainWindow &w)
{
    // From Chart1 only the fit line and the ellipse are taken; from Chart2 every index from
    // LinearFit up to but not including Count, with the bubble series skipped.
    QList<Series *> all;
    for (int i : {Chart1Series::LinearFit, Chart1Series::Ellipse})
        all << &w.Chart1()->series(i);
    // This range walk relies on the Chart2Series line indices lying between LinearFit and Count.
    for (int i = Chart2Series::LinearFit; i < Chart2Series::Count; ++i)
        if (i != Chart2Series::Bubbles)
            all << &w.Chart2()->series(i);
    return all;
}

// A snapshot of what a lines-dialog row can change on a series; the defaulted operator== compares
// all five fields, so a before-and-after check catches a change to any of them.
struct SeriesState
{
    bool active;
    // color is the series' fill colour and pen its pen colour, kept apart because only the cut
    // lines' pens follow a picked colour.
    QColor color, pen;
    int width;
    Qt::PenStyle style;
    bool operator==(const SeriesState &) const = default;
};

// The braces fill the fields in declaration order: active, color, pen, width, style.
SeriesState stateOf(const Series *s)
{
    return {s->isActive(), s->color(), s->penColor(), s->penWidth(), s->penStyle()};
}
} // namespace

class TestLinesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a freshly opened window with a required correlation of 0.5, 1000
    // samples and 100000 iterations typed into the settings grid, then a run, so every line series
    // has data before the dialog is touched.
    void init()
    {
        fixture.open();
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified,
                                   SettingsRow::RequiredCorrelation, "0.5"));
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::SampleSize,
                                   "1000"));
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::Iterations,
                                   "100000"));
        compute();
    }
    void cleanup() { fixture.close(); }
    void openerShowsTheDialogWithItsCaption();
    void eachRowReachesItsSeriesOnly_data();
    void eachRowReachesItsSeriesOnly();
    void widthFromCodeChangesNothing();
    void runTicksTheFitLineAndEllipseBoxes();
    void cutRegressionsTickTheirBoxes();
    void resetToDefaults();
    void typedWidthReachesItsLines_data();
    void typedWidthReachesItsLines();
    void cutLinesShowThePickersColour_data();
    void cutLinesShowThePickersColour();

private:
    MainWindow &w() { return *fixture.window; }
    // Runs through the fixture, then checks that the run produced samples.
    void compute()
    {
        fixture.compute();
        QVERIFY(w().run().statistics.samplesInRun > 0);
    }
    // The dialog is opened by the button with this caption, and meanwhile is called with the
    // dialog while it is shown; the tests act on the dialog's controls only inside it.
    void open(const std::function<void(QDialog &)> &meanwhile)
    {
        fixture.openStyleDialog("line colors, type, widths", meanwhile);
    }
    // Both cuts switched on as a user does, on the cut-score graph's page.
    void setBothCuts()
    {
        // The cut boxes are clicked on the Cut-Score Graphics page, so that page is shown first.
        QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
        QVERIFY(user::click(w().control<QCheckBox>("xcutbox")));
        QVERIFY(user::click(w().control<QCheckBox>("ycutbox")));
    }
    MainWindowFixture fixture;
};

void TestLinesDialog::openerShowsTheDialogWithItsCaption()
{
    QString caption;
    open([&caption](QDialog &d) { caption = d.windowTitle(); });
    QCOMPARE(caption, "MarLox v.1.2: Edit Line Colors and Widths");
    // The fixture records each dialog it sees; the last entry names the dialog class that was
    // shown.
    QCOMPARE(fixture.dialogs.shown.last().text, "LinesDialog");
}

// Each row gives the series indices a dialog row should reach on each chart, the pen style its
// dash box switches to from solid, and whether the picked colour also sets the pen; for example,
// "Y cut" reaches only Chart2 series 5, and its pen turns to the picked colour as well.
void TestLinesDialog::eachRowReachesItsSeriesOnly_data()
{
    QTest::addColumn<Line>("line");
    QTest::addColumn<QList<int>>("chart1");
    QTest::addColumn<QList<int>>("chart2");
    QTest::addColumn<int>("brokenStyle");
    QTest::addColumn<bool>("penTakesColor");
    QTest::newRow("fit line") << Line::FitLine << QList<int>{1} << QList<int>{1}
                              << int(Qt::DashLine) << false;
    QTest::newRow("ellipse") << Line::Ellipse << QList<int>{2} << QList<int>{2} << int(Qt::DotLine)
                             << false;
    QTest::newRow("above X") << Line::AboveX << QList<int>{} << QList<int>{6} << int(Qt::DashLine)
                             << false;
    QTest::newRow("above Y") << Line::AboveY << QList<int>{} << QList<int>{7} << int(Qt::DashLine)
                             << false;
    QTest::newRow("above both") << Line::AboveXY << QList<int>{} << QList<int>{8}
                                << int(Qt::DashLine) << false;
    QTest::newRow("Y cut") << Line::YCut << QList<int>{} << QList<int>{5} << int(Qt::DashLine)
                           << true;
    QTest::newRow("X cut") << Line::XCut << QList<int>{} << QList<int>{4} << int(Qt::DashLine)
                           << true;
}

void TestLinesDialog::eachRowReachesItsSeriesOnly()
{
    QFETCH(Line, line);
    QFETCH(QList<int>, chart1);
    QFETCH(QList<int>, chart2);
    QFETCH(int, brokenStyle);
    QFETCH(bool, penTakesColor);
    // With both cuts set every line is drawn.
    setBothCuts();
    QList<Series *> mine;
    for (int i : chart1)
        mine << &w().Chart1()->series(i);
    for (int i : chart2)
        mine << &w().Chart2()->series(i);
    for (Series *s : mine)
        QVERIFY(s->isActive());
    // others is every line series minus this row's, so the test can prove the row changed nothing
    // else.
    QList<Series *> others = allLineSeries(w());
    for (Series *s : mine)
        others.removeAll(s);
    QList<SeriesState> othersBefore;
    for (Series *s : others)
        othersBefore << stateOf(s);
    // Every series of the row is later compared against this one pen colour.
    const QColor penBefore = mine.first()->penColor();

    const QColor picked(0x70, 0x30, 0xA0); // a colour of the palette
    bool dashWasTicked = false;
    open([&](QDialog &) {
        QVERIFY(user::pickPaletteColor(fixture.windows->linesDialog().colorSelector(line), picked));
        IntSpinEdit *width = fixture.windows->linesDialog().widthEdit(line);
        QVERIFY(user::typeInto(width, "7"));
        QCOMPARE(width->value(), 7);
        // The visible box is ticked at this point, since the series are active, so the click
        // unticks it and hides the row's lines.
        QVERIFY(user::click(fixture.windows->linesDialog().visibleBox(line)));
        // The dash state is read before the click because the click toggles it; the expected style
        // below depends on which way it went.
        dashWasTicked = fixture.windows->linesDialog().dashBox(line)->isChecked();
        QVERIFY(user::click(fixture.windows->linesDialog().dashBox(line)));
    });

    for (Series *s : mine) {
        QCOMPARE(s->color(), picked);
        QCOMPARE(s->penColor(), penTakesColor ? picked : penBefore);
        QCOMPARE(s->penWidth(), 7);
        QVERIFY(!s->isActive());
        // Example: for the ellipse row with its dash box unticked beforehand, the click gives
        // Qt::DotLine; had it been ticked, the style would become Qt::SolidLine.
        QCOMPARE(int(s->penStyle()), dashWasTicked ? int(Qt::SolidLine) : brokenStyle);
    }
    // othersBefore was built in the same order as others, so the two lists are compared index by
    // index.
    for (int i = 0; i < others.size(); ++i)
        QVERIFY2(stateOf(others[i]) == othersBefore[i], "another line changed");

    // Ticking again from code (as a run or a cut does) runs the handler too.
    fixture.windows->linesDialog().visibleBox(line)->setChecked(true);
    for (Series *s : mine)
        QVERIFY(s->isActive());
}

void TestLinesDialog::widthFromCodeChangesNothing()
{
    // Setting 12 from code leaves the edit at 10, its upper bound, and neither fit line's pen
    // width moves from 1.
    fixture.windows->linesDialog().widthEdit(Line::FitLine)->setValueFromCode(12);
    QCOMPARE(fixture.windows->linesDialog().widthEdit(Line::FitLine)->value(), 10);
    QCOMPARE(w().Chart1()->series(Chart1Series::LinearFit).penWidth(), 1);
    QCOMPARE(w().Chart2()->series(Chart2Series::LinearFit).penWidth(), 1);
}

void TestLinesDialog::runTicksTheFitLineAndEllipseBoxes()
{
    // Both boxes are unticked by clicks first, so the run below must be what ticks them again.
    open([this](QDialog &) {
        QVERIFY(user::click(fixture.windows->linesDialog().visibleBox(Line::FitLine)));
        QVERIFY(user::click(fixture.windows->linesDialog().visibleBox(Line::Ellipse)));
    });
    QVERIFY(!w().Chart1()->series(Chart1Series::LinearFit).isActive());
    QVERIFY(!w().Chart2()->series(Chart2Series::Ellipse).isActive());
    compute();
    QVERIFY(fixture.windows->linesDialog().visibleBox(Line::FitLine)->isChecked());
    QVERIFY(fixture.windows->linesDialog().visibleBox(Line::Ellipse)->isChecked());
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        // The Chart1Series indices are used on both charts; the fit line and ellipse sit at the
        // same indices (1 and 2) on each, as the data rows above also show.
        QVERIFY(chart->series(Chart1Series::LinearFit).isActive());
        QVERIFY(chart->series(Chart1Series::Ellipse).isActive());
    }
}

void TestLinesDialog::cutRegressionsTickTheirBoxes()
{
    // All five cut boxes are unticked first, so each tick seen afterwards comes from setting a
    // cut.
    open([this](QDialog &) {
        for (Line line : {Line::AboveX, Line::AboveY, Line::AboveXY, Line::XCut, Line::YCut})
            QVERIFY(user::click(fixture.windows->linesDialog().visibleBox(line)));
    });
    for (Line line : {Line::AboveX, Line::AboveY, Line::AboveXY, Line::XCut, Line::YCut})
        QVERIFY(!fixture.windows->linesDialog().visibleBox(line)->isChecked());
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::click(w().control<QCheckBox>("xcutbox")));
    // The X cut alone ticks the above-X box but not the X cut line's own box; only with the Y cut
    // also set are the two cut-line boxes and the other two ticked.
    QVERIFY(fixture.windows->linesDialog().visibleBox(Line::AboveX)->isChecked());
    QVERIFY(!fixture.windows->linesDialog().visibleBox(Line::XCut)->isChecked());
    QVERIFY(w().Chart2()->series(Chart2Series::AboveXCut).isActive());
    QVERIFY(user::click(w().control<QCheckBox>("ycutbox")));
    for (Line line : {Line::AboveY, Line::AboveXY, Line::XCut, Line::YCut})
        QVERIFY(fixture.windows->linesDialog().visibleBox(line)->isChecked());
    for (int i : {Chart2Series::XCut, Chart2Series::YCut, Chart2Series::AboveBothCuts})
        QVERIFY(w().Chart2()->series(i).isActive());
}

void TestLinesDialog::resetToDefaults()
{
    const QColor chosen = bgrColor(0x00ABCDEF);
    fixture.dialogs.colorToPick = chosen;
    open([&](QDialog &) {
        // Four up-arrow presses from the default width of 1 give 5, as checked after the dialog
        // closes.
        QVERIFY(user::clickSpinArrow(fixture.windows->linesDialog().widthEdit(Line::Ellipse),
                                     user::Arrow::Up, 4));
        QVERIFY(user::click(fixture.windows->linesDialog().dashBox(Line::Ellipse)));
        QVERIFY(user::click(fixture.windows->linesDialog().visibleBox(Line::FitLine)));
        fixture.dialogs.expect(DialogKind::Color);
        QVERIFY(user::chooseMenuEntry(fixture.windows->linesDialog().colorSelector(Line::XCut),
                                      "More Colors..."));
    });
    QCOMPARE(w().Chart1()->series(Chart1Series::Ellipse).penWidth(), 5);
    QCOMPARE(w().Chart2()->series(Chart2Series::XCut).penColor(), chosen);

    // The reset restores the ellipse's width, style and colour and the fit line's visibility on
    // both charts, but the X cut's pen keeps the chosen colour while its fill returns to the
    // design value.
    QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));

    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        const Series &ellipse = chart->series(Chart1Series::Ellipse);
        QCOMPARE(ellipse.penWidth(), 1);
        QCOMPARE(ellipse.penStyle(), Qt::SolidLine);
        QCOMPARE(ellipse.color(), bgrColor(0x004B15F7));
        QVERIFY(chart->series(Chart1Series::LinearFit).isActive());
    }
    QCOMPARE(fixture.windows->linesDialog().widthEdit(Line::Ellipse)->value(), 1);
    QVERIFY(!fixture.windows->linesDialog().dashBox(Line::Ellipse)->isChecked());
    const Series &xcut = w().Chart2()->series(Chart2Series::XCut);
    QCOMPARE(xcut.color(), bgrColor(0x000D6C1C));
    QCOMPARE(xcut.penColor(), chosen);
    QCOMPARE(xcut.penStyle(), Qt::DashLine);
    QCOMPARE(xcut.penWidth(), 2);
}

void TestLinesDialog::typedWidthReachesItsLines_data()
{
    QTest::addColumn<Line>("line");
    QTest::newRow("fit line") << Line::FitLine;
    QTest::newRow("ellipse") << Line::Ellipse;
    QTest::newRow("above the X cut") << Line::AboveX;
    QTest::newRow("above the Y cut") << Line::AboveY;
    QTest::newRow("above both cuts") << Line::AboveXY;
    QTest::newRow("Y cut") << Line::YCut;
    QTest::newRow("X cut") << Line::XCut;
}

void TestLinesDialog::typedWidthReachesItsLines()
{
    QFETCH(Line, line);
    IntSpinEdit *width = fixture.windows->linesDialog().widthEdit(line);
    // Every width takes a click and typing; only the first is reached with Tab.
    QCOMPARE(bool(width->focusPolicy() & Qt::TabFocus), line == Line::FitLine);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    // The callback runs while the window is shown; it is cleared afterwards so that later windows
    // do not run it with its captured reference to width.
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.onWindow = [&](QDialog &) {
        QVERIFY(user::typeInto(width, "7"));
        QCOMPARE(width->value(), 7);
    };
    QVERIFY(user::clickButton(&w(), "line colors, type, widths"));
    fixture.dialogs.onWindow = nullptr;
    // seriesOf gives the series the dialog ties to this row, so each row is checked on exactly
    // those.
    for (const Series *s : fixture.windows->linesDialog().seriesOf(line))
        QCOMPARE(s->penWidth(), 7);
}

void TestLinesDialog::cutLinesShowThePickersColour_data()
{
    // The same check runs on a fresh window and after the main reset followed by a new run.
    QTest::addColumn<bool>("afterReset");
    QTest::newRow("from the start") << false;
    QTest::newRow("after the main reset") << true;
}

void TestLinesDialog::cutLinesShowThePickersColour()
{
    QFETCH(bool, afterReset);
    if (afterReset) {
        QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));
        compute();
    }
    setBothCuts();
    QColor shown[2];
    open([&](QDialog &) {
        for (int i = 0; i < 2; ++i) {
            ColorPicker *picker =
                fixture.windows->linesDialog().colorSelector(i == 0 ? Line::XCut : Line::YCut);
            shown[i] = picker->color();
            // A tolerance of 0 requires the picker to paint its exact colour.
            QVERIFY(user::showsColor(user::painted(picker), shown[i], 0));
        }
    });
    // The X cut picker shows the same design colour in both rows.
    QCOMPARE(shown[0], bgrColor(0x0D6C1C));

    // The painted cut lines: strips along each line hold its picker's colour, and no other green.
    Chart &chart = *w().Chart2();
    chart.replotNow();
    // frame is the plot's axis rectangle and cut the pixel of the cut point; each strip is 5
    // pixels wide, centred on the floored cut coordinate, vertical for the X cut and horizontal
    // for the Y cut.
    const QRect frame = chart.plot()->axisRect()->rect();
    const QPointF cut = chart.dataToPixel(w().run().cuts.xcut, w().run().cuts.ycut);
    const QRect strips[2] = {QRect(qFloor(cut.x()) - 2, frame.top(), 5, frame.height()),
                             QRect(frame.left(), qFloor(cut.y()) - 2, frame.width(), 5)};
    for (int i = 0; i < 2; ++i) {
        // At least a twentieth of the strip must be in the picker's colour within a tolerance of
        // 6; a 5 by 300 strip, for example, needs 75 pixels.
        const int inColour = user::paintedPixels(&chart, shown[i], strips[i], 6);
        QVERIFY2(inColour >= strips[i].height() * strips[i].width() / 20,
                 qPrintable(QString::number(inColour)));
        // With the wider tolerance of 24, not one pixel in either strip may match the colour given
        // here.
        QCOMPARE(user::paintedPixels(&chart, bgrColor(0x008000), strips[i], 24), 0);
    }
}

QTEST_MAIN(TestLinesDialog)
#include "tst_lines_dialog.moc"
