// "Compute" driven through the main window: the checks with their dialogs and answers, the state
// a rejected settings leaves, unreadable cells, unreachable bounds, a run that goes through, and
// the samples of repeated runs.
#include "core/generation/correlated_sample_generator.h"
#include "core/generation/setup_grid_rows.h"
#include "core/kernel/random_deviates.h"
#include "main_window_fixture.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

namespace {
const QString kX = QStringLiteral("Range Check Warning - X variable ...");
const QString kY = QStringLiteral("Range Check Warning - Y variable ...");

// "s1=0.5" types 0.5 into sgrid's Specified column in SettingsRow 1 (the required correlation);
// "x3=-1" into xgrid's AxisRow 3 (the minimum); "y4=2" into ygrid's maximum.
void typeCells(MainWindow &w, const QStringList &cells)
{
    for (const QString &edit : cells) {
        // The first character picks the grid (any letter other than 's' or 'x' goes to ygrid), the
        // second is a single-digit row, and everything from index 3 is typed, so "y2=" types an
        // empty cell and rows above 9 cannot be reached.
        StringGrid *grid = edit[0] == u's' ? w.sgrid() : edit[0] == u'x' ? w.xgrid() : w.ygrid();
        const int row = edit.mid(1, 1).toInt();
        // A failing QVERIFY here returns from this helper only, so the calling test goes on with
        // the remaining cells untyped.
        QVERIFY(user::typeIntoCell(grid, SetupColumn::Specified, row, edit.mid(3)));
    }
}

void pressCompute(MainWindow &w)
{
    // Finds the button by its caption "Compute", as a user would.
    QVERIFY(user::clickButton(&w, "Compute"));
}
} // namespace

// One dialog a run is expected to show, in order: kind and answer are queued on the fixture before
// the click, while caption and text are compared with what was actually shown.
struct ExpectedDialog
{
    DialogKind kind;
    QString caption;
    QString text;
    DialogAnswer answer;
};
// Needed so QTest::addColumn can hold a list of these as one data column.
Q_DECLARE_METATYPE(QList<ExpectedDialog>)

class TestComputeCommand : public QObject
{
    Q_OBJECT

private slots:
    // Each test function gets a freshly opened window, so a run's sample, settings and dialog
    // record never carry over.
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void checks_data();
    void checks();
    void rejectedRunSettingsState();
    void unreadableCellEndsTheCommand_data();
    void unreadableCellEndsTheCommand();
    void unreachableBoundsKeepThePreviousSample();
    void completedRun();
    void everyRunDrawsTheGeneratorsSample();
    void runIsNotReentered();

private:
    // Supplies the window, the dialog recorder with its queued answers and hook, and the seed
    // handed to the next run.
    MainWindowFixture fixture;
};

void TestComputeCommand::checks_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<ExpectedDialog>>("dialogs");
    QTest::addColumn<QString>("focus"); // grid that takes the focus when the run stops
    QTest::addColumn<bool>("goesOn");

    // Error dialogs always carry the caption "Error" and are answered Ok.
    const auto error = [](const char *text) {
        return ExpectedDialog{DialogKind::Error, QStringLiteral("Error"), QString::fromUtf8(text),
                              DialogAnswer::Ok};
    };
    // Left at Ok, a box is a must-change notice; a Yes or No answer marks it as a question.
    const auto box = [](const QString &caption, const char *text,
                        DialogAnswer answer = DialogAnswer::Ok) {
        return ExpectedDialog{DialogKind::SystemBox, caption, QString::fromUtf8(text), answer};
    };
    const char *nearXMax = "The X-axis variable mean is quite near to the maximum value bound, do "
                           "you want to change it?";
    const char *nearYMax = "The Y-axis variable mean is quite near to the maximum value bound, do "
                           "you want to change it?";
    const char *nearXMin = "The X-axis variable mean is quite near to the minimum value bound, do "
                           "you want to change it?";
    const char *nearYMin = "The Y-axis variable mean is quite near to the minimum value bound, do "
                           "you want to change it?";
    using A = DialogAnswer;

    // Only the correlation is typed; every other setting keeps its default and the run completes
    // without a dialog.
    QTest::newRow("defaults") << QStringList{"s1=1"} << QList<ExpectedDialog>{} << "" << true;
    QTest::newRow("r 1.01")
        << QStringList{"s1=1.01"}
        << QList{error("The correlation must be between -1.0 and +1.0;  please re-specify")}
        << "sgrid" << false;
    // Together with "N 11" this pins the lower bound: 10 is rejected and 11 is accepted.
    QTest::newRow("N 10") << QStringList{"s1=1", "s2=10"}
                          << QList{error("The sample size must be > 10; please re-specify")}
                          << "sgrid" << false;
    QTest::newRow("N 11") << QStringList{"s1=1", "s2=11"} << QList<ExpectedDialog>{} << "" << true;
    QTest::newRow("N too large")
        << QStringList{"s1=1", "s2=10000001"}
        << QList{error("The sample size must not exceed 10,000,000; please re-specify")} << "sgrid"
        << false;
    QTest::newRow("iterations 0")
        << QStringList{"s1=1", "s4=0"}
        << QList{error("The number of iterations must be at least 1; please re-specify")} << "sgrid"
        << false;
    QTest::newRow("X sd 0")
        << QStringList{"s1=1", "x2=0"}
        << QList{error("The X variable standard deviation is set to 0.0; please re-specify")}
        << "xgrid" << false;
    // An empty cell counts as 0.0 and gets the same message as a typed zero.
    QTest::newRow("Y sd empty")
        << QStringList{"s1=1", "y2="}
        << QList{error("The Y variable standard deviation is set to 0.0; please re-specify")}
        << "ygrid" << false;
    QTest::newRow("X mean at maximum")
        << QStringList{"s1=1", "x1=8"}
        << QList{box(kX, "The X-axis variable mean exceeds or is equal to the maximum value "
                         "bound, you must change it")}
        << "xgrid" << false;
    QTest::newRow("Y mean at minimum")
        << QStringList{"s1=1", "y1=-8"}
        << QList{box(kY, "The Y-axis variable mean is lower than or is equal to the minimum "
                         "value bound, you must change it")}
        << "ygrid" << false;
    // A maximum of 1 and minimum of -1 leave the default mean near the maximum only; Yes means the
    // user wants to change it, so the run stops with focus on xgrid.
    QTest::newRow("near X max, Yes") << QStringList{"s1=1", "x4=1", "x3=-1"}
                                     << QList{box(kX, nearXMax, A::Yes)} << "xgrid" << false;
    QTest::newRow("near X max, No")
        << QStringList{"s1=1", "x4=1", "x3=-1"} << QList{box(kX, nearXMax, A::No)} << "" << true;
    // The four questions come in this fixed order, X max, Y max, X min, Y min, and checks()
    // compares them index by index; answering No to each lets the run go on.
    QTest::newRow("every question No") << QStringList{"s1=1", "x4=1", "y4=1", "x3=-0.5", "y3=-0.5"}
                                       << QList{box(kX, nearXMax, A::No), box(kY, nearYMax, A::No),
                                                box(kX, nearXMin, A::No), box(kY, nearYMin, A::No)}
                                       << "" << true;
    QTest::newRow("near Y min, Yes")
        << QStringList{"s1=1", "y3=-0.5"} << QList{box(kY, nearYMin, A::Yes)} << "ygrid" << false;
    // Only a zero standard deviation is rejected by the checks; a negative one reaches generation.
    QTest::newRow("negative sd passes")
        << QStringList{"s1=1", "x2=-1", "y2=-1"} << QList<ExpectedDialog>{} << "" << true;
}

void TestComputeCommand::checks()
{
    QFETCH(QStringList, cells);
    QFETCH(QList<ExpectedDialog>, dialogs);
    QFETCH(QString, focus);
    QFETCH(bool, goesOn);
    MainWindow &w = *fixture.window;
    typeCells(w, cells);
    // Answers are queued before the click because the dialogs appear inside it.
    for (const ExpectedDialog &dialog : dialogs)
        fixture.dialogs.expect(dialog.kind, dialog.answer);
    pressCompute(w);

    // The counts must match first so the indexed comparisons below stay in range.
    QCOMPARE(fixture.dialogs.shown.size(), dialogs.size());
    for (int i = 0; i < dialogs.size(); ++i) {
        const RecordedDialog &shown = fixture.dialogs.shown[i];
        QCOMPARE(shown.caption, dialogs[i].caption);
        QCOMPARE(shown.text, dialogs[i].text);
        if (shown.kind == DialogKind::SystemBox) {
            // A box answered Ok must be a one-button box with the Error icon; a Yes or No answer
            // requires a yes/no box with the Question icon.
            QCOMPARE(shown.yesNo, dialogs[i].answer != DialogAnswer::Ok);
            QCOMPARE(shown.icon, shown.yesNo ? MessageIcon::Question : MessageIcon::Error);
        }
    }
    QCOMPARE(w.run().statistics.samplesInRun > 0, goesOn);
    // A rejected run leaves the fresh window's empty sample; an accepted one holds exactly the
    // stored sample size.
    QCOMPARE(w.run().sample.size(), goesOn ? w.run().settings.sampleSize : 0);
    // An empty focus column means the run went on, and focus is not checked.
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // However the run ended, the progress indicator is hidden and Compute is enabled again.
    QVERIFY(!w.prog()->isVisible());
    QVERIFY(w.computeButton()->isEnabled());
}

void TestComputeCommand::rejectedRunSettingsState()
{
    MainWindow &w = *fixture.window;
    // A rejected N of 5 is kept, and sizes the data table while the next run clears it.
    typeCells(w, {"s1=1.5", "s2=5"});
    fixture.dialogs.expect(DialogKind::Error);
    pressCompute(w);
    // The correlation cell is rewritten to three decimals even though the run is rejected: 1.5
    // becomes "1.500".
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("1.500"));
    QVERIFY(user::paintedTexts(w.sgrid()).contains(QStringLiteral("1.500")));
    // The rejected N is still stored in the settings.
    QCOMPARE(w.run().settings.sampleSize, 5);
    QCOMPARE(w.cordat()->rowCount(), 1000); // cleared with the N read before: the default

    // This attempt fails later, at the X standard deviation, after the correlation and N have been
    // read.
    typeCells(w, {"s1=0.12345", "s2=20", "x2=0"});
    fixture.dialogs.expect(DialogKind::Error);
    pressCompute(w);
    QCOMPARE(w.cordat()->rowCount(), 5); // cleared with the N of the previous attempt
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("0.123"));
    QVERIFY(user::paintedTexts(w.sgrid()).contains(QStringLiteral("0.123")));
    // The full 0.12345 is stored, not the rounded "0.123" shown in the cell.
    QCOMPARE(w.run().settings.r, 0.12345);
    // The data table keeps its header row after being cleared.
    QCOMPARE(w.cordat()->cell(0, 0), QStringLiteral("Case #"));
    QVERIFY(!w.cordat()->isVisible());
    QVERIFY(!w.pager()->isTabVisible(2));
    QVERIFY(!w.pager()->isTabVisible(3));
    // The Actual column is blanked for every settings row from the correlation through the
    // iterations.
    for (int row = SettingsRow::RequiredCorrelation; row <= SettingsRow::Iterations; ++row)
        QCOMPARE(w.sgrid()->cell(SetupColumn::Actual, row), QString());
}

void TestComputeCommand::unreadableCellEndsTheCommand_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    // What the correlation cell holds afterwards: formatted as "0.300" when another cell is
    // unreadable, left as typed when it is itself unreadable.
    QTest::addColumn<QString>("rWritten");
    QTest::newRow("real") << "x1=abc"
                          << "Cell does not contain a float value"
                          << "0.300";
    // Integer cells report a different message from real-valued cells.
    QTest::newRow("integer") << "s2=many"
                             << "Cell does not contain integer value"
                             << "0.300";
    QTest::newRow("r itself") << "s1=x"
                              << "Cell does not contain a float value"
                              << "x";
}

void TestComputeCommand::unreadableCellEndsTheCommand()
{
    QFETCH(QString, edit);
    QFETCH(QString, message);
    QFETCH(QString, rWritten);
    MainWindow &w = *fixture.window;
    typeCells(w, {"s1=0.3", edit});
    fixture.dialogs.expect(DialogKind::Error);
    // The guard shows the grid's message.
    pressCompute(w);
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QCOMPARE(fixture.dialogs.shown[0].text, message);
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation), rWritten);
    // The unreadable cell ends the command before any sample is accepted, and nothing stays
    // locked.
    QCOMPARE(w.run().statistics.samplesInRun, 0);
    QVERIFY(w.computeButton()->isEnabled());
    QVERIFY(!w.isRunning());
}

void TestComputeCommand::unreachableBoundsKeepThePreviousSample()
{
    MainWindow &w = *fixture.window;
    typeCells(w, {"s1=1", "s2=50"});
    // Two runs: the failing one draws into the arrays of the first, and must leave the second's.
    pressCompute(w);
    pressCompute(w);
    QCOMPARE(w.run().sample.size(), 50);
    // A copy of the second run's sample to compare against after the failing run.
    const marlox::Sample shown = w.run().sample;

    // No whole number lies between 0.2 and 0.8; the "quite near" question is answered No.
    QVERIFY(user::clickGridCheckBox(w.xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(w.xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    // With whole numbers only and bounds 0.2 and 0.8, no case can be drawn; the mean 0.5 triggers
    // the max and min questions for X, both answered No, and then the error.
    typeCells(w, {"x1=0.5", "x2=1", "x3=0.2", "x4=0.8"});
    fixture.dialogs.expect(DialogKind::SystemBox, DialogAnswer::No);
    fixture.dialogs.expect(DialogKind::SystemBox, DialogAnswer::No);
    fixture.dialogs.expect(DialogKind::Error);
    pressCompute(w);
    QCOMPARE(fixture.dialogs.shown.last().text,
             QStringLiteral("No case could be drawn inside the X and Y bounds after 10,000,000 "
                            "attempts; please widen the minimum and maximum values"));
    // The failed run leaves the previous sample's x and y values as they were.
    QVERIFY(w.run().sample.xValues == shown.xValues && w.run().sample.yValues == shown.yValues);
    QVERIFY(!w.prog()->isVisible());
}

void TestComputeCommand::completedRun()
{
    MainWindow &w = *fixture.window;
    // A correlation of -1 with N 300 is met by the first sample.
    typeCells(w, {"s1=-1", "s2=300"});
    pressCompute(w);
    QCOMPARE(w.run().sample.size(), 300);
    QCOMPARE(w.run().statistics.samplesInRun, 1);
    // The achieved correlation must be -1 to within 1e-9.
    QVERIFY(std::fabs(w.run().statistics.correlation + 1.0) < 1e-9);
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("-1.000"));
    QVERIFY(user::paintedTexts(w.sgrid()).contains(QStringLiteral("-1.000")));
    QVERIFY(!w.prog()->isVisible());
    // After a completed run the progress indicator is both hidden and disabled.
    QVERIFY(!w.prog()->isEnabled());
}

void TestComputeCommand::everyRunDrawsTheGeneratorsSample()
{
    // Runs of one size draw into the arrays of the sample before the last; a new size into new
    // ones. Each sample is the one the generator draws from the run's seed into fresh arrays.
    // The generator starts each run where the seed source says.
    MainWindow &w = *fixture.window;
    // A large iteration limit so each run reaches an accepted sample.
    typeCells(w, {"s1=0.5", "s4=100000"});
    // Seeds 4000000000, 4000000007, and so on up to 4000000028 stay below the 32-bit limit, so
    // none wraps.
    std::uint32_t seed = 4000000000u;
    // Three runs of 300 reuse arrays, 200 needs new ones, and the final 300 follows a different
    // size.
    for (const char *cases : {"s2=300", "s2=300", "s2=300", "s2=200", "s2=300"}) {
        typeCells(w, {QString::fromLatin1(cases)});
        // The fixture hands this seed to the next run, and the check below confirms the run took
        // it.
        fixture.nextSeed = seed;
        pressCompute(w);
        QCOMPARE(w.run().seed, seed);
        seed += 7u;
        // Restarting the generator from the run's seed lets it reproduce the run's draw into a
        // fresh Sample.
        marlox::randomState = w.run().seed;
        marlox::Sample expected;
        marlox::SampleStatistics stats;
        // Hooks that do nothing; the one taking text answers true.
        const marlox::GenerationHooks quiet{[] {}, [](const QString &) { return true; },
                                            [](bool) {}};
        QCOMPARE(marlox::generateCorrelatedSample(w.run().settings, expected, stats, quiet),
                 marlox::GenerationOutcome::Accepted);
        QCOMPARE(w.run().sample.size(), expected.size());
        // The case string names the failing run in the message.
        QVERIFY2(w.run().sample.xValues == expected.xValues &&
                     w.run().sample.yValues == expected.yValues,
                 cases);
        QCOMPARE(w.run().statistics.correlation, stats.correlation);
    }
}

void TestComputeCommand::runIsNotReentered()
{
    // While the resampling question is open the run is still going: Compute is off and a second
    // click on it does nothing.
    MainWindow &w = *fixture.window;
    // One iteration with a negative X standard deviation ends the run at the resampling question
    // after one sample.
    typeCells(w, {"s1=0.5", "s2=100", "s4=1", "x2=-1"});
    bool lockedDuringRun = false;
    // Runs while the question is open: it records whether the run is locked, then clicks Compute
    // again.
    fixture.dialogs.onDialog = [&](const RecordedDialog &) {
        lockedDuringRun =
            !w.computeButton()->isEnabled() && w.isRunning() && !w.prog()->isVisible();
        QTest::mouseClick(w.computeButton(), Qt::LeftButton); // ignored
    };
    fixture.dialogs.expect(DialogKind::Confirm, DialogAnswer::No);
    pressCompute(w);
    // The hook captures locals by reference, so it is removed before they go out of scope.
    fixture.dialogs.onDialog = nullptr;
    QVERIFY(lockedDuringRun);
    // Still one dialog and one sample: the extra click started no second run.
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QCOMPARE(w.run().statistics.samplesInRun, 1);
    QVERIFY(w.computeButton()->isEnabled());
}

// Provides main(), creating the QApplication the window and dialogs need.
QTEST_MAIN(TestComputeCommand)
#include "tst_compute_command.moc"
