// The setup page with the keyboard alone: Tab and Shift+Tab walk the cells a user fills in (the
// Specified column and the two check boxes of each axis), from grid to grid and on to "Compute";
// the cell that has the keyboard is ringed where a user sees it, also after the reset.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QApplication>
#include <QPushButton>

using marlox::AxisRow;
using marlox::SetupColumn;

class TestSetupKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void settingsTypedAndRunStartedFromTheReset();
    void tabKeysAtTheGridsEnds_data();
    void tabKeysAtTheGridsEnds();
    void rejectedSettingHandsTheKeyboardBack();

private:
    MainWindow &w() { return *fixture.window; }
    StringGrid *grid(char name)
    {
        return name == 's' ? w().sgrid() : name == 'x' ? w().xgrid() : w().ygrid();
    }
    // The keyboard is in the cell, and a user sees which: it alone of the grid's cells shows the
    // highlight colour (as a ring, or as the selection). Fails the test at the caller's line.
    bool keyboardShownAt(char name, int row, user::Where where = user::Where::current())
    {
        StringGrid *g = grid(name);
        const QString cell = QStringLiteral("%1grid [1,%2]").arg(QLatin1Char(name)).arg(row);
        const auto fail = [&](const QString &what) {
            return QTest::qVerify(false, "keyboardShownAt", qPrintable(what), where.file_name(),
                                  int(where.line()));
        };
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !(focus == g || g->isAncestorOf(focus)))
            return fail(cell + QStringLiteral(": its grid has no focus"));
        if (g->currentIndex() != g->model()->index(row, 1))
            return fail(cell + QStringLiteral(": not the current cell"));
        const QColor highlight = g->palette().color(QPalette::Highlight);
        for (int r = 1; r < g->rowCount(); ++r) {
            for (int col = 1; col <= 2; ++col) {
                const bool focused = col == 1 && r == row;
                if (user::showsColor(user::paintedCell(g, col, r), highlight, 12) != focused)
                    return fail(QStringLiteral("%1 has the keyboard, but [%2,%3] %4 the highlight")
                                    .arg(cell)
                                    .arg(col)
                                    .arg(r)
                                    .arg(focused ? "lacks" : "shows"));
            }
        }
        return true;
    }

    MainWindowFixture fixture;
};

void TestSetupKeyboard::settingsTypedAndRunStartedFromTheReset()
{
    // A run first, so that the reset has results to clear and the Actual column is filled.
    fixture.computeSmallRun();
    QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));
    // The reset leaves the required correlation open for typing, and ringed: its selection
    // highlight is off.
    QVERIFY(keyboardShownAt('s', 1));

    // Each setting typed where Tab leads; the Actual column is passed by. Plot points keep 1000.
    const struct
    {
        const char *typed; // empty: only Tab; " ": Space ticks the check box
        char grid;
        int row;
    } steps[] = {{"0.5", 's', 2}, {"300", 's', 3}, {"", 's', 4},   {"100000", 'x', 1},
                 {"5", 'x', 2},   {"2", 'x', 3},   {"0", 'x', 4},  {"10", 'x', 5},
                 {" ", 'x', 6},   {"", 'y', 1},    {"-5", 'y', 2}, {"3", 'y', 3},
                 {"-15", 'y', 4}, {"5", 'y', 5},   {"", 'y', 6}};
    for (const auto &step : steps) {
        if (*step.typed == ' ')
            QVERIFY(user::pressKey(Qt::Key_Space));
        else
            QVERIFY(user::typeOnKeyboard(QString::fromLatin1(step.typed)));
        QVERIFY(user::pressKey(Qt::Key_Tab));
        QVERIFY(keyboardShownAt(step.grid, step.row));
    }
    QVERIFY(user::pressKey(Qt::Key_Space)); // "Integer Values Only" of Y
    QVERIFY(user::pressKey(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), w().computeButton());

    QVERIFY(user::pressKey(Qt::Key_Return));
    const marlox::RunSettings &typed = w().run().settings;
    QVERIFY(w().run().statistics.samplesInRun > 0);
    QCOMPARE(typed.r, 0.5);
    QCOMPARE(typed.sampleSize, 300);
    QCOMPARE(typed.points, 1000);
    QCOMPARE(typed.iterations, 100000);
    QCOMPARE(typed.xMean, 5.0);
    QCOMPARE(typed.xSd, 2.0);
    QCOMPARE(typed.xMin, 0.0);
    QCOMPARE(typed.xMax, 10.0);
    QCOMPARE(typed.yMean, -5.0);
    QCOMPARE(typed.yMin, -15.0);
    QCOMPARE(typed.yMax, 5.0);
    QVERIFY(w().run().axisTitles.xWithStatistics && !w().run().axisTitles.yWithStatistics);
    QVERIFY(!typed.xIntegers() && typed.yIntegers());
}

void TestSetupKeyboard::tabKeysAtTheGridsEnds_data()
{
    QTest::addColumn<QString>("from"); // "Compute", or a cell as "y2" (ygrid [1,2]), typed into
    QTest::addColumn<int>("modifiers");
    // Where each key press leads: a cell, "Compute", or "out": off the grids. With Shift the key
    // is Backtab, as the keyboard sends it.
    QTest::addColumn<QStringList>("then");
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Shift+Tab from Compute into the last check box")
        << "Compute" << shift << QStringList{"y6", "y5", "y4"};
    QTest::newRow("Shift+Tab from a typed cell to the grid above")
        << "y2" << shift << QStringList{"y1", "x6"};
    QTest::newRow("Shift+Tab from the first cell off the grids")
        << "s1" << shift << QStringList{"out"};
    QTest::newRow("Ctrl+Tab from a typed cell on to Compute")
        << "y4" << int(Qt::ControlModifier) << QStringList{"y5", "y6", "Compute"};
}

void TestSetupKeyboard::tabKeysAtTheGridsEnds()
{
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(QStringList, then);
    if (from == "Compute") {
        QVERIFY(user::clickGridCell(w().ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
        QVERIFY(user::pressKey(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), w().computeButton());
    } else {
        QVERIFY(user::clickGridCell(grid(from.at(0).toLatin1()), 1, from.mid(1).toInt()));
        QVERIFY(user::typeOnKeyboard("7"));
    }
    const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    for (const QString &to : then) {
        QVERIFY(user::pressKey(key, Qt::KeyboardModifiers(modifiers)));
        QWidget *focus = QApplication::focusWidget();
        if (to == "Compute") {
            QCOMPARE(focus, w().computeButton());
        } else if (to == "out") {
            for (char name : {'s', 'x', 'y'})
                QVERIFY(focus && focus != grid(name) && !grid(name)->isAncestorOf(focus));
        } else {
            QVERIFY(keyboardShownAt(to.at(0).toLatin1(), to.mid(1).toInt()));
        }
    }
    // What was typed before the key is in its cell.
    if (from != "Compute")
        QCOMPARE(grid(from.at(0).toLatin1())->cell(1, from.mid(1).toInt()), "7");
}

void TestSetupKeyboard::rejectedSettingHandsTheKeyboardBack()
{
    // The run before parked the selection of the axis grids on a caption cell.
    fixture.computeSmallRun();
    QVERIFY(fixture.typeSetup({"x2=0"}));
    fixture.dialogs.expect(DialogKind::Error);
    fixture.compute();
    QVERIFY(keyboardShownAt('x', 1));
    QVERIFY(user::pressKey(Qt::Key_Tab));
    QVERIFY(keyboardShownAt('x', 2));
    QVERIFY(user::typeOnKeyboard("2"));
    QVERIFY(user::pressKey(Qt::Key_Return));
    // Return commits through a queued call.
    QTRY_COMPARE(w().xgrid()->cell(SetupColumn::Specified, AxisRow::Sd), "2");
}

QTEST_MAIN(TestSetupKeyboard)
#include "tst_setup_keyboard.moc"
