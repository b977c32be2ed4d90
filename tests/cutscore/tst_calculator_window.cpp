// The cut-score calculator driven through its window: the working-dialog frame, the cuts from
// typed percentages, the range and finite-cut messages, the columns of a test not in use, each
// showing starting empty, typing hiding the results, and "Autofill" into the comparison grid.
#include "core/cutscore/two_test_comparison.h"
#include "generation/locale_cases.h"
#include "grid_column_text.h"
#include "main_window_fixture.h"
#include "standalone_comparison.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/gradient_panel.h"
#include "ui/platform/string_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

using marlox::BgridColumn;
using marlox::BgridRow;
using testing::columnText;
using testing::fillColumn;
using testing::inLocale;
using testing::typeIntoColumn;

namespace {
// Default locale for open(). Rows that loop over testing::textLocales() pass their own locale, and
// inLocale rewrites the expected texts into that locale's number form.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// One test's rows 1 to 4 as typed into the comparison grid, in caption order: mean X 50, SD X 10,
// mean Y 100, SD Y 15. testNotInUse reads the 15 back as test 2's sdY.
const QString kParams = "50|10|100|15";
// The same four rows with mean 0 and SD 1 on both scores, so each cut equals the bare normal
// deviate, e.g. 1.28155 for 10 percent.
const QString kUnit = "0|1|0|1";

// Builds the expected range message. attribute is "Test" for the P row (sgrid row 1) or
// "Criterion" for the Q row (row 2), and test is 1 or 2. The trailing space belongs to the text
// because the comparison with the dialog is exact.
QString rangeMessage(const char *attribute, int test)
{
    return QString("The percentage for the required cut on the %1 #%2 score attribute is either "
                   "< 0 or > 100. Please respecify. ")
        .arg(attribute)
        .arg(test);
}

// Same shape as rangeMessage. It is expected for a percentage that passes the range check but is
// 0, is 100, or rounds to 0.00, so that no finite cut follows.
QString finiteMessage(const char *attribute, int test)
{
    return QString("The percentage for the required cut on the %1 #%2 score attribute must lie "
                   "above 0 and below 100 for a finite cut-score. Please respecify. ")
        .arg(attribute)
        .arg(test);
}
} // namespace

// Each slot builds its own fixture and comparison through open(), and cleanup() removes both, so
// no grid text or testParams carry over between slots. The calculator is only reached through the
// panel's "Create Cut-Scores", inside showFor.
class TestCalculatorWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every slot, including one that failed part way.
    void cleanup()
    {
        // standalone is null when a slot failed before open() built it.
        if (standalone)
            standalone->calculator.close();
        // The comparison is destroyed before the fixture is closed, because it was built on the
        // fixture's window and dialog recorder and must not outlive them.
        standalone.reset();
        fixture.close();
    }
    void frame();
    void cuts_data();
    void cuts();
    void typedPercentageIsRoundedFirst_data();
    void typedPercentageIsRoundedFirst();
    void messages_data();
    void messages();
    void testNotInUse();
    void eachShowingStartsEmpty();
    void unreadableMeanEndsTheActivation();
    void typingHidesTheResults();
    void autofill_data();
    void autofill();

private:
    // Every slot calls this first, because the helpers below dereference standalone and panel.
    void open(const QLocale &locale = kUs)
    {
        fixture.open(locale);
        standalone =
            std::make_unique<testing::StandaloneComparison>(*fixture.window, fixture.dialogs);
        panel = &standalone->panel;
        panel->show();
        // A failing QVERIFY here returns only from open(). QtTest has still recorded the failure
        // for the slot.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    // Types the tests' rows 1 to 4 into the comparison grid ("" leaves a test blank, out of use)
    // and presses "Create Cut-Scores", which shows the calculator; act runs while it is open.
    void showFor(const QString &test1, const QString &test2, const std::function<void()> &act)
    {
        // The comparison grid belongs to the panel, not the calculator; its column numbers are the
        // test numbers 1 and 2.
        StringGrid &bgrid = *panel->grid();
        // An empty argument becomes "|||", four empty cells for rows 1 to 4, which marks that test
        // as not in use.
        QVERIFY(typeIntoColumn(bgrid, BgridColumn::Test1, BgridRow::TestMean,
                               test1.isEmpty() ? "|||" : test1));
        QVERIFY(typeIntoColumn(bgrid, BgridColumn::Test2, BgridRow::TestMean,
                               test2.isEmpty() ? "|||" : test2));
        bool shown = false;
        // One window is expected from the press. The hook is installed before the click because
        // the calculator is on screen only while the press is being handled, so act has to run
        // from inside it.
        fixture.dialogs.expect(DialogKind::Window);
        fixture.dialogs.onWindow = [&](QDialog &window) {
            // Checks that the window that opened is this comparison's own calculator and not some
            // other dialog.
            shown = &window == calculator();
            act();
        };
        QVERIFY(user::clickButton(panel, "Create Cut-Scores"));
        // Cleared so that later windows in the slot do not run act, whose captures belong to this
        // call.
        fixture.dialogs.onWindow = nullptr;
        // A failing QVERIFY inside act leaves only the lambda, so this flag is the outer proof
        // that the hook ran at all.
        QVERIFY(shown);
    }
    // Valid only between open() and cleanup(), since standalone owns the calculator.
    CutScoreCalculator *calculator() const { return &standalone->calculator; }
    // Both helpers look the grid up by object name on each call. They require the calculator to
    // hold a StringGrid of that name.
    StringGrid &sgrid() const { return *calculator()->findChild<StringGrid *>("sgrid"); }
    StringGrid &cgrid() const { return *calculator()->findChild<StringGrid *>("cgrid"); }
    // Presses the calculator button whose caption matches and reports whether the press happened.
    bool click(const char *caption) { return user::clickButton(calculator(), caption); }
    // Label2, cgrid and "Autofill", each shown or not.
    QList<bool> results() const
    {
        // The order is fixed as Label2, cgrid, Autofill. Slots compare the result with
        // three-element lists in that order, all true after a successful Compute and all false
        // after an error or an edit.
        return {calculator()->findChild<QLabel *>("Label2")->isVisible(), cgrid().isVisible(),
                calculator()->findChild<QPushButton *>("autofill")->isVisible()};
    }

    // Reopened by each open() and closed by cleanup().
    MainWindowFixture fixture;
    // Owns the panel and the calculator for one slot.
    std::unique_ptr<testing::StandaloneComparison> standalone;
    // Not owning: it points into standalone.
    ComparisonPanel *panel = nullptr;
};

// Every check runs inside showFor's callback, while the calculator is open.
void TestCalculatorWindow::frame()
{
    open();
    // Set inside the lambda and checked after showFor returns, since a failure inside the lambda
    // leaves only the lambda.
    bool closedByGlyph = false;
    showFor(kParams, "", [&] {
        QDialog &window = *calculator();
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        // Fixed 550 by 260 size; the expected colour is given in the grid's BGR form through
        // bgrColor.
        QCOMPARE(window.size(), QSize(550, 260));
        QCOMPARE(window.palette().color(QPalette::Window), bgrColor(0x00F0CAA6));
        QCOMPARE(window.font().pointSize(), 11);
        QCOMPARE(window.font().family(), "Calibri");
        // The calculator is centred on the main window, not on the panel.
        QCOMPARE(window.geometry().center(), fixture.window->geometry().center());

        auto *panel1 = window.findChild<GradientPanel *>("panel1");
        QVERIFY(panel1);
        // panel1 covers the whole client area, so a press anywhere lands on it.
        QCOMPARE(panel1->geometry(), window.rect());
        auto *heading = panel1->findChild<QLabel *>("pname");
        QVERIFY(heading);
        QCOMPARE(heading->text(), "Compute Cut-Scores");
        QCOMPARE(heading->font().pointSize(), 16);
        // The heading sits in the top-left corner, within 20 px of both edges.
        QVERIFY(heading->geometry().left() < 20 && heading->geometry().top() < 20);
        QVERIFY(user::paintedTexts(&window).contains("Compute Cut-Scores"));
        auto *glyph = panel1->findChild<QToolButton *>("SpeedButton1");
        QVERIFY(glyph);
        QCOMPARE(glyph->size(), QSize(28, 16));
        // The close glyph sits in the top-right corner: with a width of 550, its right edge lies
        // beyond 530 and its top above 20.
        QVERIFY(glyph->geometry().right() > window.width() - 20 && glyph->geometry().top() < 20);

        // A press on the panel drags the window; it does not close it.
        QTest::mousePress(panel1, Qt::RightButton, {}, QPoint(300, 250));
        // The point (300, 250) lies inside the 550 by 260 panel, near its bottom edge and away
        // from the glyph.
        QTest::mouseRelease(panel1, Qt::RightButton, {}, QPoint(300, 250));
        QVERIFY(window.isVisible());
        QVERIFY(user::click(glyph));
        // Only the glyph closes the window, which is also what lets showFor's press return.
        closedByGlyph = !window.isVisible();
    });
    QVERIFY(closedByGlyph);
}

// One row per locale and case. Each expected text lists rows 1 and 2 of one test column, joined by
// "|".
void TestCalculatorWindow::cuts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("test1"); // test 1's means and standard deviations; empty: not in use
    QTest::addColumn<QString>("test2");
    QTest::addColumn<QString>("percent1"); // sgrid [t,1] and [t,2] as typed
    QTest::addColumn<QString>("percent2");
    QTest::addColumn<QString>("shown1"); // sgrid column t afterwards
    QTest::addColumn<QString>("shown2");
    QTest::addColumn<QString>("cuts1"); // cgrid column t afterwards
    QTest::addColumn<QString>("cuts2");
    // Every case is repeated in each text locale, so decimal separators are checked as typed and
    // as shown.
    for (const QLocale &locale : testing::textLocales()) {
        const auto in = [&locale](const QString &text) { return inLocale(text, locale); };
        const QString name = locale.name();
        // P 50 puts the test cut at the mean: 50 + 10 × 0 = 50. Q 2.5 gives the criterion cut 100
        // + 15 × 1.95996 = 129.39946. Test 2 is blank, so its columns read "|".
        QTest::addRow("half at the means, %s", qPrintable(name))
            << locale << kParams << "" << in("50|2.5") << "" << in("50.00|2.50") << "|"
            << in("50.00000|129.39946") << "|";
        // With kUnit the cuts are the deviates themselves: 10 percent gives 1.28155 and 1 percent
        // gives 2.32635. Test 1's column stays "|".
        QTest::addRow("mean 0, SD 1, test 2 alone, %s", qPrintable(name))
            << locale << "" << kUnit << "|"
            << "10|1"
            << "|" << in("10.00|1.00") << "|" << in("1.28155|2.32635");
        // Test 1 (unit): P 99 gives −2.32635 and Q 50 gives 0. Test 2: 15.866 is shown rounded to
        // 15.87, giving 50 + 10 × 0.99982 ≈ 59.99815, and Q 97.5 gives 100 − 15 × 1.95996 =
        // 70.60054.
        QTest::addRow("both tests, %s", qPrintable(name))
            << locale << kUnit << kParams << "99|50" << in("15.866|97.5") << in("99.00|50.00")
            << in("15.87|97.50") << in("-2.32635|0.00000") << in("59.99815|70.60054");
    }
}

// Types P and Q for both columns, computes, and checks what is written back and what is painted.
void TestCalculatorWindow::cuts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, test1);
    QFETCH(QString, test2);
    QFETCH(QString, percent1);
    QFETCH(QString, percent2);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    QFETCH(QString, cuts1);
    QFETCH(QString, cuts2);
    // Opening in the row's locale makes the grids parse and format with that locale's separators.
    open(locale);
    showFor(test1, test2, [&] {
        // Column t, rows 1 and 2: P then Q. An empty column is typed as "|", leaving both cells
        // blank.
        QVERIFY(typeIntoColumn(sgrid(), 1, 1, percent1));
        QVERIFY(typeIntoColumn(sgrid(), 2, 1, percent2));
        QVERIFY(click("Compute"));
        // Percentages are written back with two decimals and cuts with five, as the expected texts
        // show.
        QCOMPARE(columnText(sgrid(), 1, 1, 2), shown1);
        QCOMPARE(columnText(sgrid(), 2, 1, 2), shown2);
        QCOMPARE(columnText(cgrid(), 1, 1, 2), cuts1);
        QCOMPARE(columnText(cgrid(), 2, 1, 2), cuts2);
        // After a successful Compute, all three result widgets are visible.
        QCOMPARE(results(), QList<bool>({true, true, true}));
        // The cuts on screen.
        const QStringList painted = user::paintedTexts(&cgrid());
        // SkipEmptyParts drops the empty column's entries. For the first row, "50.00000|129.39946"
        // + "|" + "|" leaves two cuts to look for.
        for (const QString &cut : (cuts1 + "|" + cuts2).split('|', Qt::SkipEmptyParts))
            QVERIFY2(painted.contains(cut), qPrintable(cut));
    });
}

// One row per text locale; the typed value and the expected texts are built in the slot itself.
void TestCalculatorWindow::typedPercentageIsRoundedFirst_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale &locale : testing::textLocales())
        QTest::newRow(qPrintable(locale.name())) << locale;
}

// Goes through real keystrokes instead of typeIntoColumn, so the editor's own commit is what gets
// rounded.
void TestCalculatorWindow::typedPercentageIsRoundedFirst()
{
    QFETCH(QLocale, locale);
    open(locale);
    showFor(kParams, "", [&] {
        // Typed, with Tab moving on to the criterion's cell.
        QVERIFY(user::clickGridCell(&sgrid(), 1, 1));
        // inLocale gives the typed decimal the separator of the grid's locale.
        QVERIFY(user::typeOnKeyboard(inLocale("15.866", locale)));
        QVERIFY(user::pressKey(Qt::Key_Tab));
        // index(2, 1) is row 2, column 1. Tab moves down to Q within the same test, not across to
        // test 2.
        QCOMPARE(sgrid().currentIndex(), sgrid().model()->index(2, 1));
        QVERIFY(user::typeOnKeyboard("50"));
        // The second Tab commits "50" before Compute reads the grid.
        QVERIFY(user::pressKey(Qt::Key_Tab));
        QVERIFY(click("Compute"));
        // The cut follows 15.87, not 15.866 (which would give 59.99939).
        QCOMPARE(columnText(sgrid(), 1, 1, 2), inLocale("15.87|50.00", locale));
        QCOMPARE(columnText(cgrid(), 1, 1, 2), inLocale("59.99815|100.00000", locale));
    });
}

// All rows run in kUs with test 1 as kParams. test2 decides whether column 2 takes part.
void TestCalculatorWindow::messages_data()
{
    QTest::addColumn<QString>("test2"); // the same of test 2; empty: not in use
    QTest::addColumn<QString>("percent1");
    QTest::addColumn<QString>("percent2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown1"); // sgrid column 1 afterwards
    QTest::addColumn<QString>("cuts1");  // cgrid column 1 afterwards
    QTest::addColumn<QString>("cuts2");
    // 100.5 fails the range check before anything is written, so both cells keep their typed text
    // and no cut appears.
    QTest::newRow("P above 100") << ""
                                 << "100.5|50"
                                 << "|" << rangeMessage("Test", 1) << "100.5|50"
                                 << "|"
                                 << "|";
    // Q fails before P is written back.
    QTest::newRow("Q below 0") << ""
                               << "50|-1"
                               << "|" << rangeMessage("Criterion", 1) << "50|-1"
                               << "|"
                               << "|";
    // Test 1's cuts stay written, in the hidden cgrid.
    QTest::newRow("test 2's P above 100") << kUnit << "50|50"
                                          << "101|50" << rangeMessage("Test", 2) << "50.00|50.00"
                                          << "50.00000|100.00000"
                                          << "|";
    // Test 2's Q of 100.01 fails the range check just as its P of 101 does in the row above.
    QTest::newRow("test 2's Q above 100")
        << kUnit << "50|50"
        << "50|100.01" << rangeMessage("Criterion", 2) << "50.00|50.00"
        << "50.00000|100.00000"
        << "|";
    // 0 passes the range check. P and Q are written back as 0.00 and 50.00 before the finite check
    // stops the command.
    QTest::newRow("P of 0") << ""
                            << "0|50"
                            << "|" << finiteMessage("Test", 1) << "0.00|50.00"
                            << "|"
                            << "|";
    // The test cut 50 is computed and written before Q's finite check fails, so cgrid column 1
    // holds only the test cut.
    QTest::newRow("Q of 100") << ""
                              << "50|100"
                              << "|" << finiteMessage("Criterion", 1) << "50.00|100.00"
                              << "50.00000|"
                              << "|";
    // An empty P is read as 0 and then fails the finite check like a typed 0.
    QTest::newRow("empty P reads 0") << ""
                                     << "|50"
                                     << "|" << finiteMessage("Test", 1) << "0.00|50.00"
                                     << "|"
                                     << "|";
    // 0.004 is rounded to 0.00 before the check, so it fails like 0.
    QTest::newRow("P that shows as 0.00") << ""
                                          << "0.004|50"
                                          << "|" << finiteMessage("Test", 1) << "0.00|50.00"
                                          << "|"
                                          << "|";
    // The letter O makes "5O" unreadable. The parse error comes before any write-back, so both
    // cells keep their typed text.
    QTest::newRow("unreadable Q") << ""
                                  << "50|5O"
                                  << "|"
                                  << "Cell does not contain a float value"
                                  << "50|5O"
                                  << "|"
                                  << "|";
}

// The error dialog is expected before the press, and the grids are read after it has been shown.
void TestCalculatorWindow::messages()
{
    QFETCH(QString, test2);
    QFETCH(QString, percent1);
    QFETCH(QString, percent2);
    QFETCH(QString, message);
    QFETCH(QString, shown1);
    QFETCH(QString, cuts1);
    QFETCH(QString, cuts2);
    open();
    showFor(kParams, test2, [&] {
        QVERIFY(typeIntoColumn(sgrid(), 1, 1, percent1));
        QVERIFY(typeIntoColumn(sgrid(), 2, 1, percent2));
        // Registered inside the showing because Compute raises the error while the calculator is
        // open.
        fixture.dialogs.expect(DialogKind::Error);
        QVERIFY(click("Compute"));
        // shown keeps the dialogs in order, so last() is the one this Compute raised.
        QCOMPARE(fixture.dialogs.shown.last().text, message);
        QCOMPARE(columnText(sgrid(), 1, 1, 2), shown1);
        QCOMPARE(columnText(cgrid(), 1, 1, 2), cuts1);
        QCOMPARE(columnText(cgrid(), 2, 1, 2), cuts2);
        // In each row the error leaves all three result widgets hidden, even where cuts were
        // written.
        QCOMPARE(results(), QList<bool>({false, false, false}));
    });
}

// Test 1 is blank, so only test 2's columns take part.
void TestCalculatorWindow::testNotInUse()
{
    open();
    showFor("", kParams, [&] {
        // Both calculator grids hide column 1 and show column 2.
        for (StringGrid *grid : {&sgrid(), &cgrid()}) {
            QVERIFY(grid->isColumnHidden(1));
            QVERIFY(!grid->isColumnHidden(2));
        }
        // The hidden, empty column is not read: read, its empty P would stop the command with
        // a message.
        QVERIFY(typeIntoColumn(sgrid(), 2, 1, "50|50"));
        QVERIFY(click("Compute"));
        QCOMPARE(columnText(sgrid(), 1, 1, 2), "|");
        QCOMPARE(columnText(cgrid(), 1, 1, 2), "|");
        // "50|50" with kParams gives cuts 50 + 10 × 0 = 50 and 100 + 15 × 0 = 100.
        QCOMPARE(columnText(cgrid(), 2, 1, 2), "50.00000|100.00000");
        // testParams index 1 holds test 2; sdY 15 is row 4 of kParams.
        QCOMPARE(calculator()->testParams[1].sdY, 15.0);

        // Typing with Tab stays in the columns shown.
        QVERIFY(user::clickGridCell(&sgrid(), 2, 1));
        QVERIFY(user::typeOnKeyboard("1"));
        QVERIFY(user::pressKey(Qt::Key_Tab));
        // index(2, 2) is row 2 of column 2, so Tab moved down within the shown test.
        QCOMPARE(sgrid().currentIndex(), sgrid().model()->index(2, 2));
    });
}

// Two showings in one slot: the second must not show the first one's percentages, cuts or results.
void TestCalculatorWindow::eachShowingStartsEmpty()
{
    open();
    showFor(kParams, kUnit, [&] {
        QVERIFY(typeIntoColumn(sgrid(), 1, 1, "50|50"));
        QVERIFY(typeIntoColumn(sgrid(), 2, 1, "50|50"));
        QVERIFY(click("Compute"));
        QCOMPARE(results(), QList<bool>({true, true, true}));
        // Closing through the glyph ends the first press, so showFor can return and the next
        // showing can start.
        QVERIFY(user::click(calculator()->closeGlyph()));
    });

    // Test 1 left out this time: its testParams stay from the last showing that used it.
    showFor("", "10|2|20|4", [&] {
        // Both columns are joined with "/" so one comparison covers them; "|/|" means all four
        // cells are empty.
        QCOMPARE(columnText(sgrid(), 1, 1, 2) + "/" + columnText(sgrid(), 2, 1, 2), "|/|");
        QCOMPARE(columnText(cgrid(), 1, 1, 2) + "/" + columnText(cgrid(), 2, 1, 2), "|/|");
        QCOMPARE(results(), QList<bool>({false, false, false}));
        // testParams[0] still holds kParams from the first showing: meanX 50 and sdY 15.
        QCOMPARE(calculator()->testParams[0].meanX, 50.0);
        QCOMPARE(calculator()->testParams[0].sdY, 15.0);
        // Test 2 was reread from "10|2|20|4": meanX 10 and sdY 4.
        QCOMPARE(calculator()->testParams[1].meanX, 10.0);
        QCOMPARE(calculator()->testParams[1].sdY, 4.0);
        // Column 2 is shown because test 2 is in use this time.
        QVERIFY(!sgrid().isColumnHidden(2));
    });
}

// Opens the calculator with an unreadable mean and checks how far reading got before it stopped.
void TestCalculatorWindow::unreadableMeanEndsTheActivation()
{
    open();
    // "Create Cut-Scores" checks only the standard deviations; the showing reads the means.
    fixture.dialogs.expect(DialogKind::Window);
    // Both dialogs are queued in the order the single press raises them: the calculator window,
    // then the parse error.
    fixture.dialogs.expect(DialogKind::Error);
    bool shownAfterTheMessage = false;
    // The hook only records whether the calculator was visible when the fixture reported it; it
    // runs no checks.
    fixture.dialogs.onWindow = [&](QDialog &window) { shownAfterTheMessage = window.isVisible(); };
    // "1OO" uses the letter O in test 1's mean Y (row 3).
    QVERIFY(typeIntoColumn(*panel->grid(), BgridColumn::Test1, BgridRow::TestMean, "50|10|1OO|15"));
    QVERIFY(typeIntoColumn(*panel->grid(), BgridColumn::Test2, BgridRow::TestMean, kUnit));
    QVERIFY(user::clickButton(panel, "Create Cut-Scores"));
    fixture.dialogs.onWindow = nullptr;
    QCOMPARE(fixture.dialogs.shown.last().text, "Cell does not contain a float value");
    QVERIFY(shownAfterTheMessage);
    // Test 1's SD X (row 2) was read before row 3 failed.
    QCOMPARE(calculator()->testParams[0].sdX, 10.0);
    // Test 2 was not reached.
    QCOMPARE(calculator()->testParams[1].sdX, 0.0);
}

// Checks that starting an edit hides the results at once, before the edit is committed.
void TestCalculatorWindow::typingHidesTheResults()
{
    open();
    showFor(kParams, "", [&] {
        QVERIFY(typeIntoColumn(sgrid(), 1, 1, "50|50"));
        QVERIFY(click("Compute"));
        QCOMPARE(results(), QList<bool>({true, true, true}));
        // Column 1, row 2 is test 1's Q.
        QVERIFY(user::clickGridCell(&sgrid(), 1, 2));
        QVERIFY(user::typeOnKeyboard("7"));
        // At once, before the typed text is committed; the cuts stay in the hidden cgrid.
        QCOMPARE(results(), QList<bool>({false, false, false}));
        // The cell still holds the written-back "50.00", because the typed "7" has not been
        // committed.
        QCOMPARE(sgrid().cell(1, 2), "50.00");
        QCOMPARE(columnText(cgrid(), 1, 1, 2), "50.00000|100.00000");
    });
}

// test1 chooses which test holds kParams; cuts1 and cuts2 are rows TestCut and CriterionCut of
// each comparison column.
void TestCalculatorWindow::autofill_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("test1");
    QTest::addColumn<QString>("cuts1"); // test 1's cuts in bgrid afterwards
    QTest::addColumn<QString>("cuts2");
    for (const QLocale &locale : testing::textLocales()) {
        const auto in = [&locale](const QString &text) { return inLocale(text, locale); };
        // Six decimals: P 15.866 (shown as 15.87) and Q 2.5 with kParams give 59.998150 and
        // 129.399460. The unused test keeps "k6|k7".
        QTest::addRow("test 1, %s", qPrintable(locale.name()))
            << locale << true << in("59.998150|129.399460") << "k6|k7";
        QTest::addRow("test 2, %s", qPrintable(locale.name()))
            << locale << false << "k6|k7" << in("59.998150|129.399460");
    }
}

// Checks that Autofill writes cuts only into the column of the test in use.
void TestCalculatorWindow::autofill()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, test1);
    QFETCH(QString, cuts1);
    QFETCH(QString, cuts2);
    open(locale);
    StringGrid &bgrid = *panel->grid();
    // Both columns start with "k6|k7" in their cut rows, so the check shows which column Autofill
    // overwrote.
    for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col)
        QVERIFY(typeIntoColumn(bgrid, col, BgridRow::TestCut, "k6|k7"));
    // The test's number, its column in bgrid and in the calculator's grids alike.
    const int t = test1 ? BgridColumn::Test1 : BgridColumn::Test2;
    // kParams goes only into test t's rows 1 to 4; the other test stays blank and out of use.
    QVERIFY(typeIntoColumn(bgrid, t, BgridRow::TestMean, kParams));
    // Results that no user can have beside a blank test: written by code, to show that the
    // calculator's "Autofill" leaves them alone. Showing the calculator types nothing more.
    for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col)
        fillColumn(bgrid, col, BgridRow::AboveTestCut, "r8|r9|r10|r11|r12");
    // showFor types the texts the grid already holds: kParams in column t and blanks in the other.
    showFor(test1 ? kParams : "", test1 ? "" : kParams, [&] {
        // Rows 1 and 2 of column t: P 15.866 and Q 2.5 in the row's locale.
        QVERIFY(typeIntoColumn(sgrid(), t, 1, inLocale("15.866|2.5", locale)));
        QVERIFY(click("Compute"));
        QVERIFY(click("Autofill"));
        QCOMPARE(columnText(bgrid, BgridColumn::Test1, BgridRow::TestCut, BgridRow::CriterionCut),
                 cuts1);
        QCOMPARE(columnText(bgrid, BgridColumn::Test2, BgridRow::TestCut, BgridRow::CriterionCut),
                 cuts2);
        // Written by code: the comparison's results stay, and the calculator stays open.
        QCOMPARE(
            columnText(bgrid, BgridColumn::Test1, BgridRow::AboveTestCut, BgridRow::SuccessShare),
            "r8|r9|r10|r11|r12");
        QCOMPARE(
            columnText(bgrid, BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare),
            "r8|r9|r10|r11|r12");
        // Autofill leaves the calculator open, so the press has not returned yet.
        QVERIFY(calculator()->isVisible());
    });
}

// Generates main(), creating the application object the widgets need.
QTEST_MAIN(TestCalculatorWindow)
#include "tst_calculator_window.moc"
