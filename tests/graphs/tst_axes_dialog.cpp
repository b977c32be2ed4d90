// The axes dialog as a user drives it, opened from the graph tools: range edits that are valid or
// not, the increment worked out from the bounds, the flags a run honours, the colours of the range
// boxes as painted, "Reset to defaults", and tick-label and legend styles on both graphs.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/font_size_box.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/style_toggle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

using marlox::AxisRow;

using marlox::SettingsRow;
using marlox::SetupColumn;

// Registers the enum with Qt's meta-type system so a QTest data column can carry it, as
// sizeListOpensOnTheShownSize_data does.
Q_DECLARE_METATYPE(AxesDialog::Row)

namespace {
// Read once, so the check on the colours a box holds and the check on its painted pixels compare
// against the same value.
const QColor kCrimson = outOfRangeCrimson();

// The colours a range box holds, and those it shows where it is painted.
bool isCrimson(const FloatSpinEdit *box)
{
    // Checks only the colours the box holds, not what reached the screen. An invalid bound is a
    // crimson background with white text.
    return box->backgroundColor() == kCrimson && box->textColor() == QColor(Qt::white);
}
// A valid bound holds a white background with black text. This is the state every box should
// return to once its pair is valid again.
bool isWhite(const FloatSpinEdit *box)
{
    return box->backgroundColor() == QColor(Qt::white) && box->textColor() == QColor(Qt::black);
}
// The field's background where no text or selection covers it: its top rows.
QColor paintedBackground(const QImage &field)
{
    // Takes the most common colour over a full-width strip two pixels high. A few border or cursor
    // pixels in that strip are outvoted instead of deciding the answer.
    return user::mostCommonColor(field.copy(0, 0, field.width(), 2));
}
// The painted fill must be crimson, and white must show somewhere in the field. That white is the
// text drawn over the crimson.
bool paintedCrimson(FloatSpinEdit *box)
{
    const QImage field = user::paintedField(box);
    // Both conditions are required, so a crimson fill with no white text painted on it counts as
    // not painted crimson.
    return paintedBackground(field) == kCrimson && user::showsColor(field, Qt::white, 40);
}
// Text selected after Return is painted in the selection's colours instead of black.
bool paintedWhite(FloatSpinEdit *box)
{
    // Paints the box off-screen, then asks whether its line edit has a selection.
    const QImage field = user::paintedField(box);
    const bool selected = box->findChild<QLineEdit *>()->hasSelectedText();
    // The black-text requirement is dropped only when text is selected.
    return paintedBackground(field) == QColor(Qt::white) &&
           (selected || user::showsColor(field, Qt::black, 60));
}
QString typed(double value)
{
    // Formats with up to 10 significant digits and no padding. For example, 2000 types as "2000",
    // -2 as "-2" and 0.8 as "0.8", which is exactly what a user would key in.
    return QString::number(value, 'g', 10);
}

} // namespace

// Each test starts from a fresh main window that init opens and cleanup closes, with one completed
// run behind it. Range values and their expected increments therefore come from that run's
// statistics.
class TestAxesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Enters a correlation, sample size and iteration count in the Specified column of the setup
    // grid, then computes. Every test therefore begins with run statistics that have already
    // filled the axes and the dialog's boxes.
    void init()
    {
        fixture.open();
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified,
                                   SettingsRow::RequiredCorrelation, "0.5"));
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::SampleSize,
                                   "500"));
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::Iterations,
                                   "100000"));
        // If any of the three entries fails, the QVERIFY above returns from init before a run is
        // made.
        compute();
    }
    void cleanup()
    {
        // The dialog is reached through fixture.windows, so it is closed while that object is
        // still open. No test leaves the dialog showing into the next one.
        fixture.windows->axesDialog().close();
        fixture.close();
    }
    void captionAndOpener();
    void validRangeEdit_data();
    void validRangeEdit();
    void equalBoundsAreInvalid();
    void everyKeystrokeRunsTheHandler();
    void otherBoxStaysCrimsonUntilAPress();
    void pressInABox_data();
    void pressInABox();
    void incrementSpinHoldsTheAxisThroughARun();
    void steppedIncrement_data();
    void steppedIncrement();
    void runRepairsAnInvalidHeldRange();
    void resetToDefaultsAfterZoom();
    void legendStyleOnBothGraphs();
    void mainWindowResetClearsFlagsAndStyles();
    void invalidBoxIsPaintedCrimson();
    void sizeListOpensOnTheShownSize_data();
    void sizeListOpensOnTheShownSize();

private:
    // Shorthand for the fixture's main window; it assumes fixture.window is set, which init's
    // fixture.open() precedes.
    MainWindow &w() { return *fixture.window; }
    // The three box accessors ask the dialog each time instead of caching widget pointers.
    FloatSpinEdit *xMinimumBox()
    {
        return fixture.windows->axesDialog().minimumBox(Qt::Horizontal);
    }
    FloatSpinEdit *xMaximumBox()
    {
        return fixture.windows->axesDialog().maximumBox(Qt::Horizontal);
    }
    FloatSpinEdit *xIncrementSpin()
    {
        return fixture.windows->axesDialog().incrementSpin(Qt::Horizontal);
    }
    // The QVERIFY inside this helper fails the test but returns only from compute, so the caller's
    // following lines still run.
    void compute()
    {
        fixture.compute();
        // A run with no samples would leave nothing for the later comparisons with minX, maxX,
        // minY and maxY to check.
        QVERIFY(w().run().statistics.samplesInRun > 0);
    }
    // Opens the dialog through the graph-tools button carrying this caption and runs meanwhile
    // while it is shown. Lines after a call to open run once openStyleDialog has returned.
    void open(const std::function<void()> &meanwhile)
    {
        fixture.openStyleDialog("axis labels, increments, and min-max values",
                                [meanwhile](QDialog &) { meanwhile(); });
    }
    // The same range and increment must reach both graphs. QCOMPARE on doubles is fuzzy, so an
    // increment such as 0.3 from (1 + 2) / 10 matches.
    void verifyXAxis(double min, double max, double inc)
    {
        for (Chart *chart : {w().Chart1(), w().Chart2()}) {
            QCOMPARE(chart->axisMinimum(Qt::Horizontal), min);
            QCOMPARE(chart->axisMaximum(Qt::Horizontal), max);
            QCOMPARE(chart->axisIncrement(Qt::Horizontal), inc);
        }
    }
    // Checks the state the box holds and what it painted. A failure returns from this helper only.
    void verifyCrimson(FloatSpinEdit *box)
    {
        QVERIFY(isCrimson(box));
        QVERIFY(paintedCrimson(box));
    }
    void verifyWhite(FloatSpinEdit *box)
    {
        QVERIFY(isWhite(box));
        QVERIFY(paintedWhite(box));
    }
    MainWindowFixture fixture;
};

// The empty callback just opens and closes the dialog. The last entry the dialog recorder saw
// shows which dialog the button reached.
void TestAxesDialog::captionAndOpener()
{
    QCOMPARE(fixture.windows->axesDialog().windowTitle(),
             "MarLox v.1.2: Edit Axis Labels, Increments, and Legend Text");
    open([this] {});
    QCOMPARE(fixture.dialogs.shown.last().text, "AxesDialog");
}

void TestAxesDialog::validRangeEdit_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("spinShows");
    QTest::newRow("range across 0") << -2.0 << 6.0 << 0.8 << 0.8;
    QTest::newRow("sum of sizes, not the span") << 2.0 << 10.0 << 1.2 << 1.2;
    QTest::newRow("increment above the spin's range") << 0.0 << 2000.0 << 200.0 << 100.0;
}

// Typing both bounds applies them at once: the charts and the dialog's increments take the
// computed value, and only the X axis becomes held.
void TestAxesDialog::validRangeEdit()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, increment);
    QFETCH(double, spinShows);
    open([&] {
        QVERIFY(user::typeInto(xMinimumBox(), typed(min)));
        QVERIFY(user::typeInto(xMaximumBox(), typed(max)));
        verifyWhite(xMaximumBox());
    });
    verifyXAxis(min, max, increment);
    QCOMPARE(fixture.windows->axesDialog().increments().xIncrement, increment);
    QCOMPARE(xIncrementSpin()->value(), spinShows);
    QVERIFY(fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
    QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Vertical));

    // The next run keeps the held range, with the increment the spin shows.
    compute();
    // The run keeps the held bounds but takes the increment from the spin. In the last row that
    // turns 200 into 100.
    verifyXAxis(min, max, spinShows);
    QCOMPARE(xMinimumBox()->value(), min);
}

// With integer-only axes, typed() of the minimum reproduces it exactly, so the maximum can be made
// exactly equal to it.
void TestAxesDialog::equalBoundsAreInvalid()
{
    // On whole-number axes the minimum is a number the user can type exactly.
    for (StringGrid *grid : {w().xgrid(), w().ygrid()})
        QVERIFY(user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::IntegersOnly));
    compute();
    const double before = w().Chart1()->axisMaximum(Qt::Horizontal);
    const double incBefore = w().Chart2()->axisIncrement(Qt::Horizontal);
    open([&] {
        // Equal bounds are invalid: the maximum turns crimson while the minimum, untouched, stays
        // white.
        QVERIFY(user::typeInto(xMaximumBox(), typed(xMinimumBox()->value())));
        QCOMPARE(xMaximumBox()->value(), xMinimumBox()->value());
        verifyCrimson(xMaximumBox());
        verifyWhite(xMinimumBox());
    });
    // Nothing was applied, so the axis is not held and both charts keep the maximum and increment
    // read before opening.
    QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), before);
        QCOMPARE(chart->axisIncrement(Qt::Horizontal), incBefore);
    }
}

// Typing "5" into the minimum puts it above the run's data maximum, leaving an invalid pair.
// Typing "2" then "5" into the maximum makes it 2 and then 25.
void TestAxesDialog::everyKeystrokeRunsTheHandler()
{
    open([&] {
        QVERIFY(user::typeInto(xMinimumBox(), "5")); // above the data's maximum: nothing applied
        QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
        QVERIFY(user::typeInto(xMaximumBox(), "2", false));
        verifyCrimson(xMaximumBox());
        QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
        // The second keystroke alone turns 2 into 25. That makes the pair valid and applies
        // increment (5 + 25) / 10 = 3 without any Return.
        QVERIFY(user::pressKey(Qt::Key_5));
        QCOMPARE(xMaximumBox()->value(), 25.0);
        verifyWhite(xMaximumBox());
        verifyXAxis(5, 25, 3);
        QVERIFY(fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
    });
}

// The minimum is 5 and the maximum 2, so the maximum is crimson. Four clicks down the minimum's
// arrow step it 5 → 1, one per click.
void TestAxesDialog::otherBoxStaysCrimsonUntilAPress()
{
    open([&] {
        QVERIFY(user::typeInto(xMinimumBox(), "5"));
        QVERIFY(user::typeInto(xMaximumBox(), "2"));
        verifyCrimson(xMaximumBox());
        QVERIFY(
            // stepping the minimum down to 1
            user::clickSpinArrow(xMinimumBox(), user::Arrow::Down, 4));
        QCOMPARE(xMinimumBox()->value(), 1.0);
        // At 1 against 2 the pair is valid: the axis is applied with (1 + 2) / 10 = 0.3 and the
        // minimum is white. The maximum keeps its crimson from before.
        verifyWhite(xMinimumBox());
        verifyCrimson(xMaximumBox());
        verifyXAxis(1, 2, 0.3);
        // A press in any of the four boxes repaints valid pairs.
        QVERIFY(user::click(
            fixture.windows->axesDialog().minimumBox(Qt::Vertical)->findChild<QLineEdit *>()));
        verifyWhite(xMaximumBox());
    });
}

// Four rows cover the two ways of entering a box, by mouse or by key, against a valid or an
// invalid pair.
void TestAxesDialog::pressInABox_data()
{
    QTest::addColumn<bool>("pairValid");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse, valid pair") << true << false;
    QTest::newRow("mouse, invalid pair") << false << false;
    QTest::newRow("key, valid pair") << true << true;
    QTest::newRow("key, invalid pair") << false << true;
}

// The minimum 1 is white either way. A maximum of 5 makes the pair valid; 0.5 makes it invalid.
void TestAxesDialog::pressInABox()
{
    QFETCH(bool, pairValid);
    QFETCH(bool, byKey);
    open([&] {
        // The minimum stays white while the maximum makes the pair valid or not.
        QVERIFY(user::typeInto(xMinimumBox(), "1"));
        QVERIFY(user::typeInto(xMaximumBox(), pairValid ? "5" : "0.5"));
        QVERIFY(isWhite(xMinimumBox()));
        if (byKey) {
            // Backtab moves focus from the maximum back to the minimum, and Home counts as a key
            // press inside it.
            QVERIFY(user::pressKey(Qt::Key_Backtab)); // back to the minimum
            QVERIFY(user::pressKey(Qt::Key_Home));
        } else {
            QVERIFY(user::click(xMinimumBox()->findChild<QLineEdit *>()));
        }
        // The press repaints the minimum by the pair's validity: crimson for 1 against 0.5, white
        // for 1 against 5.
        QCOMPARE(isCrimson(xMinimumBox()), !pairValid);
        QCOMPARE(isWhite(xMinimumBox()), pairValid);
        // isWhite was already compared above, so only the painted side is checked for a valid
        // pair.
        if (pairValid)
            QVERIFY(paintedWhite(xMinimumBox()));
        else
            verifyCrimson(xMinimumBox());
    });
}

// The bounds are read from the boxes before opening, so they are the values the initial run wrote
// there.
void TestAxesDialog::incrementSpinHoldsTheAxisThroughARun()
{
    const double min = xMinimumBox()->value();
    const double max = xMaximumBox()->value();
    open([this] {
        QVERIFY(user::typeInto(fixture.windows->axesDialog().incrementSpin(Qt::Horizontal), "2"));
    });
    // Changing only the increment holds the X axis with its current bounds. The next run then
    // keeps both the bounds and the increment 2.
    verifyXAxis(min, max, 2);
    QVERIFY(fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
    compute();
    verifyXAxis(min, max, 2);
    // The Y axis was not held: the run wrote its own range into the boxes.
    QCOMPARE(fixture.windows->axesDialog().minimumBox(Qt::Vertical)->value(),
             w().run().statistics.minY);
}

// Lets a QTest data column carry user::Arrow.
Q_DECLARE_METATYPE(user::Arrow)

void TestAxesDialog::steppedIncrement_data()
{
    // Each increment spin, at 12.5, stepped by a click at one of its arrows or by a key in its
    // field: the arrows and Up and Down step by 1, PgUp and PgDn by 10.
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("key"); // 0: a click at the arrow
    QTest::addColumn<user::Arrow>("arrow");
    QTest::addColumn<double>("expected");
    // One row set per axis, with %s naming the axis. Each step starts from 12.5, so arrows and
    // Up/Down give 13.5 or 11.5, PgUp gives 22.5 and PgDn gives 2.5.
    for (const auto &[axis, name] : {std::pair{Qt::Horizontal, "X"}, {Qt::Vertical, "Y"}}) {
        QTest::addRow("%s, up arrow", name) << int(axis) << 0 << user::Arrow::Up << 13.5;
        QTest::addRow("%s, down arrow", name) << int(axis) << 0 << user::Arrow::Down << 11.5;
        // In key rows the arrow column is not read, because steppedIncrement uses it only when key
        // is 0.
        QTest::addRow("%s, Up", name) << int(axis) << int(Qt::Key_Up) << user::Arrow::Up << 13.5;
        QTest::addRow("%s, Down", name)
            << int(axis) << int(Qt::Key_Down) << user::Arrow::Up << 11.5;
        QTest::addRow("%s, PgUp", name)
            << int(axis) << int(Qt::Key_PageUp) << user::Arrow::Up << 22.5;
        QTest::addRow("%s, PgDn", name)
            << int(axis) << int(Qt::Key_PageDown) << user::Arrow::Up << 2.5;
    }
}

// The spin is taken before opening the dialog, and the lambda captures it by reference.
void TestAxesDialog::steppedIncrement()
{
    QFETCH(int, axis);
    QFETCH(int, key);
    QFETCH(user::Arrow, arrow);
    QFETCH(double, expected);
    const auto orientation = Qt::Orientation(axis);
    FloatSpinEdit *spin = fixture.windows->axesDialog().incrementSpin(orientation);
    open([&] {
        // Typed through QLocale so the decimal separator matches what the spin parses.
        QVERIFY(user::typeInto(spin, QLocale().toString(12.5)));
        if (key == 0) {
            QVERIFY(user::clickSpinArrow(spin, arrow));
        } else {
            // Clicking the field gives it focus, so the key goes to this spin.
            QVERIFY(user::click(spin->findChild<QLineEdit *>()));
            QVERIFY(user::pressKey(Qt::Key(key)));
        }
        QCOMPARE(spin->value(), expected);
        // The spin must paint the value with three decimals, such as "13.500" for 13.5. On failure
        // the painted strings are listed, joined by '|'.
        const QStringList shown = user::paintedTexts(spin);
        QVERIFY2(shown.contains(QLocale().toString(expected, 'f', 3)),
                 qPrintable(shown.join(u'|')));
    });
    // The step reached both graphs' axis and holds it.
    for (Chart *chart : {w().Chart1(), w().Chart2()})
        QCOMPARE(chart->axisIncrement(orientation), expected);
    QVERIFY(fixture.windows->axesDialog().holdsAxis(orientation));
}

// An increment edit holds the X axis; the bounds are then made invalid at 5 and 5.
void TestAxesDialog::runRepairsAnInvalidHeldRange()
{
    // The axis held through its increment, then left with equal bounds.
    open([&] {
        QVERIFY(user::typeInto(xIncrementSpin(), "1"));
        QVERIFY(user::typeInto(xMinimumBox(), "5"));
        QVERIFY(user::typeInto(xMaximumBox(), "5"));
        verifyCrimson(xMaximumBox());
    });
    // Invalid bounds do not release the hold.
    QVERIFY(fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
    // The run replaces the invalid bounds with its own minX and maxX, turns both boxes white and
    // keeps the axis held.
    compute();
    QCOMPARE(xMinimumBox()->value(), w().run().statistics.minX);
    QCOMPARE(xMaximumBox()->value(), w().run().statistics.maxX);
    verifyWhite(xMinimumBox());
    verifyWhite(xMaximumBox());
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisMinimum(Qt::Horizontal), w().run().statistics.minX);
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), w().run().statistics.maxX);
    }
    QVERIFY(fixture.windows->axesDialog().holdsAxis(Qt::Horizontal));
}

// The X maximum is raised by 50 and the Y increment set to 3, then each graph is zoomed before
// Reset.
void TestAxesDialog::resetToDefaultsAfterZoom()
{
    open([&] {
        QVERIFY(user::typeInto(xMaximumBox(), typed(xMaximumBox()->value() + 50)));
        QVERIFY(user::typeInto(fixture.windows->axesDialog().incrementSpin(Qt::Vertical), "3"));
    });
    // "Larger" on the scatterplot, "Smaller" on the cut-score graph.
    QVERIFY(user::clickButton(&w(), "Larger"));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::clickButton(&w(), "Smaller"));
    open([this] { QVERIFY(user::click(fixture.windows->axesDialog().resetButton())); });
    const marlox::SampleStatistics &s = w().run().statistics;
    // Reset brings back the defaults derived from the run. For example, minX -1 and maxX 4 would
    // give (1 + 4) / 10 = 0.5.
    const double xIncrement = (std::abs(s.maxX) + std::abs(s.minX)) / 10;
    const double yIncrement = (std::abs(s.maxY) + std::abs(s.minY)) / 10;
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisMinimum(Qt::Horizontal), s.minX);
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), s.maxX);
        QCOMPARE(chart->axisMinimum(Qt::Vertical), s.minY);
        QCOMPARE(chart->axisMaximum(Qt::Vertical), s.maxY);
        QCOMPARE(chart->axisIncrement(Qt::Horizontal), xIncrement);
        QCOMPARE(chart->axisIncrement(Qt::Vertical), yIncrement);
    }
    // Reset also releases both holds and repaints all four boxes white, with the maximum back at
    // maxX.
    QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Horizontal) &&
            !fixture.windows->axesDialog().holdsAxis(Qt::Vertical));
    QCOMPARE(xMaximumBox()->value(), s.maxX);
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        verifyWhite(fixture.windows->axesDialog().minimumBox(axis));
        verifyWhite(fixture.windows->axesDialog().maximumBox(axis));
    }
}

// The legend row's size, bold and italic reach the legend font of both graphs.
void TestAxesDialog::legendStyleOnBothGraphs()
{
    const FontRow &legend = fixture.windows->axesDialog().styleControls(AxesDialog::Row::Legend);
    open([&] {
        QVERIFY(user::chooseInComboBox(legend.size, "14"));
        QVERIFY(user::click(legend.bold));
        QVERIFY(user::click(legend.italic));
    });
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->legendFont().pointSize(), 14);
        QVERIFY(chart->legendFont().bold() && chart->legendFont().italic());
        // The X tick-label font must not have become 14, so the legend row affects only the
        // legend.
        QCOMPARE(chart->axisLabelFont(Qt::Horizontal).pointSize() == 14, false);
    }
}

// The main window's reset clears both holds and restores every axis-label and legend font. The
// value typed into the dialog's spin survives it.
void TestAxesDialog::mainWindowResetClearsFlagsAndStyles()
{
    open([this] {
        QVERIFY(user::typeInto(fixture.windows->axesDialog().incrementSpin(Qt::Horizontal), "2"));
        QVERIFY(user::typeInto(fixture.windows->axesDialog().incrementSpin(Qt::Vertical), "2"));
        QVERIFY(user::click(
            fixture.windows->axesDialog().styleControls(AxesDialog::Row::XTickLabels).italic));
    });
    QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));
    QVERIFY(!fixture.windows->axesDialog().holdsAxis(Qt::Horizontal) &&
            !fixture.windows->axesDialog().holdsAxis(Qt::Vertical));
    QCOMPARE(xIncrementSpin()->value(), 2.0); // the boxes and spins stay
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        for (const QFont &font : {chart->axisLabelFont(Qt::Horizontal),
                                  chart->axisLabelFont(Qt::Vertical), chart->legendFont()}) {
            // Each of the three fonts on each graph must be bold, not italic and size 10, whatever
            // was clicked before.
            QVERIFY(font.bold() && !font.italic());
            QCOMPARE(font.pointSize(), 10);
        }
        QCOMPARE(chart->axisLabelFont(Qt::Vertical).family(), "Segoe UI");
        QCOMPARE(chart->legendFont().family(), "Arial Unicode MS");
    }
}

// Opens the dialog directly through the dialog recorder from the Correlation Plot tab, rather than
// through open().
void TestAxesDialog::invalidBoxIsPaintedCrimson()
{
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    // The recorder is told to expect a window, and onWindow runs while it is shown.
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.onWindow = [&](QDialog &) {
        // A maximum below the minimum: the whole field crimson, its text white.
        QVERIFY(user::typeInto(xMaximumBox(), "-9", false));
        // -9 lies below the current minimum, so the pair is invalid.
        QCOMPARE(xMaximumBox()->value(), -9.0);
        QVERIFY(user::fieldPainted(xMaximumBox(), kCrimson, Qt::white, Qt::black));
        // A valid pair again: white with black text.
        QVERIFY(user::typeInto(xMaximumBox(), "9", false));
        QVERIFY(user::fieldPainted(xMaximumBox(), Qt::white, Qt::black, kCrimson));
    };
    QVERIFY(user::clickButton(&w(), "axis labels, increments, and min-max values"));
    // Cleared so the callback, which refers to this test's locals, cannot run for a later dialog.
    fixture.dialogs.onWindow = nullptr;
    // The pair ends valid at 9, giving increment (|min| + 9) / 10. For a minimum of -1 that is 1.
    verifyXAxis(xMinimumBox()->value(), 9, (std::fabs(xMinimumBox()->value()) + 9) / 10);
}

void TestAxesDialog::sizeListOpensOnTheShownSize_data()
{
    QTest::addColumn<AxesDialog::Row>("row");
    QTest::newRow("X tick labels") << AxesDialog::Row::XTickLabels;
    QTest::newRow("Y tick labels") << AxesDialog::Row::YTickLabels;
    QTest::newRow("legend") << AxesDialog::Row::Legend;
}

// Each size list starts on 10. After 16 is typed into its field, the list opens with 16
// highlighted.
void TestAxesDialog::sizeListOpensOnTheShownSize()
{
    QFETCH(AxesDialog::Row, row);
    open([this, row] {
        const FontRow &style = fixture.windows->axesDialog().styleControls(row);
        QCOMPARE(style.size->currentText(), "10");
        QCOMPARE(user::highlightedOnOpening(style.size), "10");
        QVERIFY(user::typeInto(style.size->lineEdit(), "16"));
        QCOMPARE(user::highlightedOnOpening(style.size), "16");
    });
}

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestAxesDialog)
#include "tst_axes_dialog.moc"
