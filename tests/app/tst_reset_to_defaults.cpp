// "Clear data and Reset all controls to Defaults" after a run with cuts, all set up as a user
// does: what it empties, what it switches off, and what it leaves for the next run.
#include "core/cutscore/agrid_columns.h"
#include "core/cutscore/two_test_comparison.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/int_spin_edit.h"
#include "ui/platform/preview_edit.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/string_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

using marlox::AgridColumn;
using marlox::AgridRow;
using marlox::AxisRow;
using marlox::BgridColumn;
using marlox::BgridRow;
using marlox::kAgridRows;
using marlox::SettingsRow;
using marlox::SetupColumn;

namespace {
// The caption of the reset button; clickButton finds the button by this text.
const char *const kReset = "Clear data and Reset all controls to Defaults";
}

class TestResetToDefaults : public QObject
{
    Q_OBJECT

private slots:
    // init does the setup, the run and the reset, so each test below inspects the state after one
    // reset, and some of them go on from there.
    void init();
    void cleanup() { fixture.close(); }
    void setupAndResultGrids();
    void cutsAreSwitchedOff();
    void pagesMenusAndSeries();
    void graphToolsAndRepeat();
    void styleDialogsTakeTheirDefaults();

private:
    // box finds a check box of the main window by its object name.
    MainWindow &w() { return *fixture.window; }
    QCheckBox *box(const char *name) { return w().control<QCheckBox>(name); }
    MainWindowFixture fixture;
};

void TestResetToDefaults::init()
{
    fixture.open();
    // A run on whole-number axes with both cuts and "Sticky", then changed setup values.
    for (StringGrid *grid : {w().xgrid(), w().ygrid()}) {
        QVERIFY(user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::IntegersOnly));
        QVERIFY(user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::DiagnosticTitle));
        QVERIFY(user::typeIntoCell(grid, SetupColumn::Specified, AxisRow::Mean, "50"));
        QVERIFY(user::typeIntoCell(grid, SetupColumn::Specified, AxisRow::Sd, "10"));
        QVERIFY(user::typeIntoCell(grid, SetupColumn::Specified, AxisRow::Minimum, "0"));
        QVERIFY(user::typeIntoCell(grid, SetupColumn::Specified, AxisRow::Maximum, "100"));
    }
    QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified,
                               SettingsRow::RequiredCorrelation, "0.5"));
    QVERIFY(
        user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::Iterations, "100000"));
    fixture.compute();
    // The run must have produced samples, or there would be no results and cuts to clear.
    QVERIFY(w().run().statistics.samplesInRun > 0);
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    // Both cuts and Sticky are switched on with clicks, the way a user does it, on the Cut-Score
    // Graphics page.
    for (const char *name : {"xcutbox", "ycutbox", "sticky"})
        QVERIFY(user::click(box(name)));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    // Autofill fills the comparison grid so that its emptying can be checked later.
    QVERIFY(user::clickButton(w().comparison(), "Autofill"));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::typeInto(w().control<QSpinBox>("symbsize"), "6"));
    // The data symbol is one pixel narrower than the spin box value: 6 gives 5, and the defaults 3
    // and 2 checked in graphToolsAndRepeat follow the same rule.
    QCOMPARE(w().Chart1()->series(Chart1Series::Data).symbolWidth(), 5);

    QVERIFY(user::clickButton(&w(), kReset));
}

void TestResetToDefaults::setupAndResultGrids()
{
    // Default texts for Mean to Maximum; row - AxisRow::Mean indexes this list, so those must be
    // four consecutive rows.
    const QStringList axis{"0.000", "1.000", "-8.000", "8.000"};
    for (StringGrid *grid : {w().xgrid(), w().ygrid()}) {
        QCOMPARE(grid->floatFormat(), QStringLiteral("%.3f"));
        for (int row = AxisRow::Mean; row <= AxisRow::Maximum; ++row) {
            QCOMPARE(grid->cell(SetupColumn::Specified, row), axis[row - AxisRow::Mean]);
            // The Actual column, which shows the last run's values, is emptied.
            QCOMPARE(grid->cell(SetupColumn::Actual, row), QString());
        }
        QVERIFY(!grid->checkBoxState(SetupColumn::Specified, AxisRow::DiagnosticTitle));
        QVERIFY(!grid->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    }
    QCOMPARE(w().sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QString()); // emptied again at the end, for typing
    QCOMPARE(w().sgrid()->cell(SetupColumn::Specified, SettingsRow::SampleSize),
             QStringLiteral("1000"));
    QCOMPARE(w().sgrid()->cell(SetupColumn::Specified, SettingsRow::Iterations),
             QStringLiteral("200"));
    QCOMPARE(w().sgrid()->cell(SetupColumn::Actual, SettingsRow::RequiredCorrelation), QString());
    // The number kinds and the title flags are reset in the run state, but the numeric settings of
    // the last run are not, as xMean shows below.
    QCOMPARE(w().run().settings.xNumberKind, marlox::NumberKind::Reals);
    QVERIFY(!w().run().axisTitles.xWithStatistics && !w().run().axisTitles.yWithStatistics);
    // The last run's settings stay until the next run reads new ones.
    QCOMPARE(w().run().settings.xMean, 50.0);

    // rgrid is emptied yet stays visible, while cordat is hidden and keeps its contents.
    QCOMPARE(w().rgrid()->cell(1, 0), QString());
    QVERIFY(!w().rgrid()->isHidden());
    QVERIFY(w().cordat()->isHidden());
    QVERIFY(!w().cordat()->cell(1, 1).isEmpty()); // its contents stay
    // Every column from Total on is emptied; the other columns lose their headers as well, while
    // Total keeps its header text, which is checked next.
    for (int col = AgridColumn::Total; col < AgridColumn::Count; ++col)
        for (int row = col == AgridColumn::Total ? AgridRow::Header + 1 : 0; row < kAgridRows;
             ++row)
            QCOMPARE(w().agrid()->cell(col, row), QString());
    QCOMPARE(w().agrid()->cell(AgridColumn::Total, AgridRow::Header),
             QStringLiteral("Total Dataset"));
    // Only the rows below the header in both test columns of the comparison grid are emptied.
    for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col)
        for (int row = BgridRow::Header + 1; row < BgridRow::Count; ++row)
            QCOMPARE(w().comparison()->grid()->cell(col, row), QString());
}

void TestResetToDefaults::cutsAreSwitchedOff()
{
    // The second cut and Sticky boxes, which init never touched, must be unchecked too.
    for (const char *name : {"xcutbox", "xcutbox2", "ycutbox", "ycutbox2", "sticky", "sticky2"})
        QVERIFY2(!box(name)->isChecked(), name);
    QVERIFY(!w().run().cuts.xCutSet && !w().run().cuts.yCutSet);
    // The check relies on XCut through AboveBothCuts being consecutive series indices.
    for (int index = Chart2Series::XCut; index <= Chart2Series::AboveBothCuts; ++index)
        QVERIFY(!w().Chart2()->series(index).isActive());
    QVERIFY(w().label("Label26")->isHidden());
    // The next run keeps no cut (enough iterations that no resampling question comes).
    fixture.computeSmallRun();
    QVERIFY(!box("xcutbox")->isChecked());
    // A run after the reset does not bring back the page at index 2.
    QVERIFY(!w().pager()->isTabVisible(2));
}

void TestResetToDefaults::pagesMenusAndSeries()
{
    // The first page shows, pages 1 to 3 and the graph tools are hidden, and the plot and table
    // entries are disabled, as in frameAfterStart.
    QCOMPARE(w().pager()->currentIndex(), 0);
    for (int page = 1; page <= 3; ++page)
        QVERIFY(!w().pager()->isTabVisible(page));
    QVERIFY(w().control<QWidget>("graphtools")->isHidden());
    for (const char *entry :
         {"s_splot", "s_cplot", "s_cordat", "p_splot", "p_cplot", "p_table1", "p_table2"})
        QVERIFY2(!w().menuEntry(entry)->isEnabled(), entry);
    // No series of either chart keeps any points.
    for (Chart *chart : {w().Chart1(), w().Chart2()})
        for (int index = 0; index < chart->seriesCount(); ++index)
            QCOMPARE(chart->series(index).count(), 0);
}

void TestResetToDefaults::graphToolsAndRepeat()
{
    QCOMPARE(w().control<QSpinBox>("symbsize")->value(), 3);
    QCOMPARE(w().Chart1()->series(Chart1Series::Data).symbolWidth(), 2);
    QCOMPARE(w().control<RadioGroup>("graphtype")->itemIndex(), 0);
    QCOMPARE(w().control<RadioGroup>("symbol")->itemIndex(), 1);
    // If the settings grid has the focus, only the correlation cell may be selected, ready for
    // typing; without the focus the selection is not checked.
    QVERIFY(!w().sgrid()->hasFocus() ||
            w().sgrid()->selectedRange() ==
                QRect(SetupColumn::Specified, SettingsRow::RequiredCorrelation, 1, 1));

    // A second reset leaves the same state.
    QVERIFY(user::clickButton(&w(), kReset));
    // A second reset on a window that is already reset leaves the defaults in place, with the
    // minimum at -8.000 again.
    QCOMPARE(w().xgrid()->cell(SetupColumn::Specified, AxisRow::Minimum), QStringLiteral("-8.000"));
    QCOMPARE(w().pager()->currentIndex(), 0);
    QVERIFY(!box("sticky")->isChecked());
}

void TestResetToDefaults::styleDialogsTakeTheirDefaults()
{
    // The ellipse made dotted and 5 pixels wide, the X axis held, then a reset.
    fixture.computeSmallRun();
    // openStyleDialog opens the dialog whose button has this caption and runs the callback while
    // it shows.
    fixture.openStyleDialog("line colors, type, widths", [this](QDialog &) {
        QVERIFY(user::click(fixture.windows->linesDialog().dashBox(LinesDialog::Line::Ellipse)));
        // Four clicks on the up arrow take the width from its default of 1 to 5, which is checked
        // on the first ellipse series below.
        QVERIFY(user::clickSpinArrow(
            fixture.windows->linesDialog().widthEdit(LinesDialog::Line::Ellipse), user::Arrow::Up,
            4));
    });
    QVERIFY(fixture.windows->linesDialog().dashBox(LinesDialog::Line::Ellipse)->isChecked());
    QCOMPARE(
        fixture.windows->linesDialog().seriesOf(LinesDialog::Line::Ellipse).first()->penWidth(), 5);
    fixture.openStyleDialog("axis labels, increments, and min-max values", [this](QDialog &) {
        // Typing an increment makes the dialog hold the X axis, and the reset must release it.
        QVERIFY(user::typeInto(fixture.windows->axesDialog().incrementSpin(Qt::Horizontal), "2"));
    });
    QVERIFY(fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
    QVERIFY(user::clickButton(&w(), kReset));

    // The reset releases both axes, refills the three title edits and makes every ellipse series
    // solid and 1 pixel wide again.
    QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Horizontal) &&
            !fixture.windows->axesDialog().holdsAxis(Qt::Vertical));
    QCOMPARE(fixture.windows->titlesDialog().edit(TitlesDialog::Row::Title)->text(),
             QStringLiteral("Main Title"));
    QCOMPARE(fixture.windows->titlesDialog().edit(TitlesDialog::Row::XAxis)->text(),
             QStringLiteral("X-AxisTitle"));
    QCOMPARE(fixture.windows->titlesDialog().edit(TitlesDialog::Row::YAxis)->text(),
             QStringLiteral("Y-Axis Title"));
    QVERIFY(!fixture.windows->linesDialog().dashBox(LinesDialog::Line::Ellipse)->isChecked());
    QCOMPARE(fixture.windows->linesDialog().widthEdit(LinesDialog::Line::Ellipse)->value(), 1);
    for (Series *series : fixture.windows->linesDialog().seriesOf(LinesDialog::Line::Ellipse)) {
        QCOMPARE(series->penStyle(), Qt::SolidLine);
        QCOMPARE(series->penWidth(), 1);
    }
    // Title, axis and legend styles of both charts are back to their defaults.
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->titleColor(), bgrColor(0x800000)); // navy
        QCOMPARE(chart->axisTitleColor(Qt::Horizontal), bgrColor(0xFF0000));
        QVERIFY(chart->axisLabelFont(Qt::Horizontal).bold());
        QVERIFY(!chart->axisLabelFont(Qt::Horizontal).italic());
        QVERIFY(chart->legendFont().bold());
    }
    // The colour of the X cut series in the second chart is back to its default.
    QCOMPARE(w().Chart2()->series(Chart2Series::XCut).color(), bgrColor(0x0D6C1C));
}

// QTEST_MAIN creates the application and runs the private slots; the .moc include builds the
// meta-object of this Q_OBJECT class.
QTEST_MAIN(TestResetToDefaults)
#include "tst_reset_to_defaults.moc"
