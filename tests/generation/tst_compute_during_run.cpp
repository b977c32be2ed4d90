// "Compute" while it runs. A run lets the window process events, so a user can click anywhere in
// the middle of it. Every control that reads or changes the sample, the settings or the
// results ignores the user until the run ends, however it ends, and then works as before; closing
// the window stops the run and ends the program without another question.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/graphs/graph_design.h"
#include "ui/platform/chart.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/string_grid.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <limits>

using marlox::AxisRow;
using marlox::SetupColumn;

namespace {

// Calls action once, the passes-th time the window processes events inside a run (the first
// passes belong to the run's preparation, the later ones to the drawing of samples).
class DuringTheRun
{
public:
    DuringTheRun(MainWindow &window, std::function<void()> action, int passes = 1)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &window, action, passes] {
            if (!window.isRunning() || ++m_passes < passes)
                return;
            m_timer.stop();
            m_happened = true;
            action();
        });
        m_timer.start();
    }
    bool happened() const { return m_happened; }

private:
    QTimer m_timer;
    int m_passes = 0;
    bool m_happened = false;
};

// The controls through which a user could read or change the sample, the settings or the
// results: the commands, the setup grids, the graph tools, both cut panels and "Autofill".
QList<QWidget *> sampleControls(MainWindow &w)
{
    QList<QWidget *> controls{w.computeButton(), w.sgrid(), w.xgrid(), w.ygrid(),
                              w.comparison()->autofillButton()};
    for (const char *name : {"AdvGlowMenuButton2",
                             "Printbutton",
                             "Tools_button",
                             "graphtype",
                             "symbol",
                             "symbsize",
                             "symborderwidth",
                             "symbcolor",
                             "outside",
                             "editgraphtext",
                             "Editgraphlabels",
                             "editgraphlines",
                             "AdvGlowButton1",
                             "AdvGlowButton2",
                             "AdvGlowButton4",
                             "xcutbox",
                             "ycutbox",
                             "sticky",
                             "xcut",
                             "ycut",
                             "xcutbox2",
                             "ycutbox2",
                             "sticky2",
                             "xcut2"})
        controls << w.control<QWidget>(name);
    return controls;
}

QList<bool> enabledStates(const QList<QWidget *> &controls)
{
    QList<bool> states;
    for (const QWidget *control : controls)
        states << control->isEnabled();
    return states;
}

bool noneEnabled(const QList<QWidget *> &controls)
{
    return !enabledStates(controls).contains(true);
}

int bubbleCount(const marlox::BubbleTable &table)
{
    int pairs = 0;
    for (int j = 1; j <= table.distinctXCount; ++j)
        pairs += table.distinctYCount[j];
    return pairs;
}

} // namespace

Q_DECLARE_METATYPE(DialogKind)
Q_DECLARE_METATYPE(DialogAnswer)

class TestComputeDuringRun : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup()
    {
        fixture.dialogs.onDialog = nullptr;
        fixture.close();
    }
    void controlsRestAtEveryEndOfARun_data();
    void controlsRestAtEveryEndOfARun();
    void focusStaysOnComputeAfterARun_data();
    void focusStaysOnComputeAfterARun();
    void integerBoxesTickedDuringARunChangeNothing();
    void graphToolsAndCommandsDuringARunChangeNothing();
    void closingTheWindowStopsTheRunAndEndsTheProgram_data();
    void closingTheWindowStopsTheRunAndEndsTheProgram();
    void closingTheWindowDuringADataSaveEndsTheProgramAfterIt();

private:
    MainWindow &w() { return *fixture.window; }
    MainWindowFixture fixture;
};

void TestComputeDuringRun::controlsRestAtEveryEndOfARun_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<DialogKind>>("dialogs");
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<bool>("pumps"); // the run lets events through before it ends
    QTest::newRow("completed") << QStringList{"s1=1", "s2=300"} << QList<DialogKind>{}
                               << DialogAnswer::Ok << true;
    QTest::newRow("failed check") << QStringList{"x2=0"} << QList{DialogKind::Error}
                                  << DialogAnswer::Ok << false;
    QTest::newRow("question answered Yes")
        << QStringList{"x3=-1", "x4=1"} << QList{DialogKind::SystemBox} << DialogAnswer::Yes
        << false;
    QTest::newRow("unreadable cell")
        << QStringList{"y1=abc"} << QList{DialogKind::Error} << DialogAnswer::Ok << false;
    QTest::newRow("statistics overflow") << QStringList{"x2=1e200", "x3=-1e250", "x4=1e250"}
                                         << QList{DialogKind::Error} << DialogAnswer::Ok << true;
    QTest::newRow("resampling answered No")
        << QStringList{"s1=0.5", "s2=100", "s4=1", "x2=-1"} << QList{DialogKind::Confirm}
        << DialogAnswer::No << true;
}

void TestComputeDuringRun::controlsRestAtEveryEndOfARun()
{
    QFETCH(QStringList, cells);
    QFETCH(QList<DialogKind>, dialogs);
    QFETCH(DialogAnswer, answer);
    QFETCH(bool, pumps);
    w().setRunEventInterval(0);
    QVERIFY(fixture.typeSetup(cells));
    const QList<QWidget *> controls = sampleControls(w());
    const QList<bool> before = enabledStates(controls);
    for (DialogKind kind : dialogs)
        fixture.dialogs.expect(kind, answer);

    // Looked at from the run's event processing, and from its dialogs.
    int lockedLooks = 0;
    int looks = 0;
    const auto look = [&] {
        if (!w().isRunning())
            return;
        ++looks;
        lockedLooks += noneEnabled(controls) ? 1 : 0;
    };
    fixture.dialogs.onDialog = [&](const RecordedDialog &) { look(); };
    const DuringTheRun during(w(), look);
    QVERIFY(user::click(w().computeButton()));

    QCOMPARE(during.happened(), pumps);
    QCOMPARE(fixture.dialogs.shown.size(), dialogs.size());
    QCOMPARE(lockedLooks, looks);
    QVERIFY(!w().isRunning());
    QVERIFY(!w().prog()->isVisible());
    QCOMPARE(enabledStates(controls), before);
}

void TestComputeDuringRun::focusStaysOnComputeAfterARun_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("a run that lets no events through") << std::numeric_limits<int>::max();
    QTest::newRow("a run that lets events through at every step") << 0;
}

void TestComputeDuringRun::focusStaysOnComputeAfterARun()
{
    // The controls go off only once the run lets events through, which moves the focus away
    // from "Compute"; either way the user finds it where the click put it.
    QFETCH(int, interval);
    w().setRunEventInterval(interval);
    QVERIFY(fixture.typeSetup({"s1=1", "s2=300"})); // met by the first sample
    bool lockedDuringRun = false;
    const DuringTheRun during(w(), [&] { lockedDuringRun = noneEnabled(sampleControls(w())); });
    QVERIFY(user::click(w().computeButton()));
    QCOMPARE(during.happened(), interval == 0);
    QCOMPARE(lockedDuringRun, interval == 0);
    QCOMPARE(QApplication::focusWidget(), w().computeButton());
    QVERIFY(w().computeButton()->isEnabled());
}

void TestComputeDuringRun::integerBoxesTickedDuringARunChangeNothing()
{
    // A user ticks "Integer Values Only" on both axes while a real-valued sample is drawn.
    w().setRunEventInterval(0);
    QVERIFY(fixture.typeSetup({"s1=0.5", "s2=2000", "s4=100000"}));
    const DuringTheRun during(w(), [this] {
        const user::TryingDisabledControls trying;
        user::clickGridCheckBox(w().xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly);
        user::clickGridCheckBox(w().ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly);
    });
    QVERIFY(user::click(w().computeButton()));
    QVERIFY(during.happened());

    // The boxes, the table and the axis titles all show the reals that the run drew.
    QVERIFY(!w().xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(!w().ygrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    const QRegularExpression real(QStringLiteral("^-?\\d+\\.\\d{10}$"));
    const QStringList table = user::paintedTexts(w().cordat());
    QVERIFY(table.size() > 10);
    QVERIFY2(table.filter(real).size() > 10, qPrintable(table.join(u'|')));
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Correlation Plot")));
    const QStringList graph = user::paintedTexts(w().Chart1());
    QCOMPARE(graph.count(QStringLiteral("Reals")), 2);
    QVERIFY(!graph.contains(QStringLiteral("Integers")));

    // Once the run has ended the boxes take clicks again.
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Correlation Setup && Data")));
    QVERIFY(user::clickGridCheckBox(w().xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(w().xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
}

void TestComputeDuringRun::graphToolsAndCommandsDuringARunChangeNothing()
{
    // A first whole-number run, shown as bubbles.
    QVERIFY(fixture.typeSetup({"s1=0.5", "s2=300", "s4=100000", "x1=5", "x2=2", "x3=0", "x4=10",
                               "y1=5", "y2=2", "y3=0", "y4=10"}));
    QVERIFY(user::clickGridCheckBox(w().xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickGridCheckBox(w().ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::click(w().computeButton()));
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Correlation Plot")));
    QVERIFY(user::clickButton(&w(), QStringLiteral("Bubble")));
    Series &bubbles = w().Chart1()->series(Chart1Series::Bubbles);
    QCOMPARE(bubbles.count(), bubbleCount(w().run().bubbles));

    // The next run, with the user clicking at the graph tools and commands meanwhile.
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Correlation Setup && Data")));
    QVERIFY(fixture.typeSetup({"s2=5000"}));
    w().setRunEventInterval(0);
    const DuringTheRun during(w(), [this] {
        const user::TryingDisabledControls trying;
        user::clickTab(w().pager(), QStringLiteral("Correlation Plot"));
        user::clickButton(&w(), QStringLiteral("Bubble"));
        user::clickButton(&w(), QStringLiteral("Titles and legend text"));
        user::clickButton(&w(), QStringLiteral("Larger"));
        user::clickButton(&w(), QStringLiteral("Clear data and Reset all controls to Defaults"));
    });
    user::clickButton(&w(), QStringLiteral("Compute"));
    QVERIFY(during.happened());

    // The run shows its own sample in the standard plot, with no bubbles of the previous one.
    QCOMPARE(w().run().sample.size(), 5000);
    QCOMPARE(w().cordat()->rowCount(), 5002);
    QCOMPARE(w().control<RadioGroup>("graphtype")->itemIndex(), 0);
    QVERIFY(w().Chart1()->series(Chart1Series::Data).isActive());
    QVERIFY(!bubbles.isActive());
    QCOMPARE(bubbles.count(), 0);
    QVERIFY(w().xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));

    // After the run, "Bubble" shows the new sample's bubbles, once.
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Correlation Plot")));
    QVERIFY(user::clickButton(&w(), QStringLiteral("Bubble")));
    QVERIFY(bubbles.isActive());
    QCOMPARE(bubbles.count(), bubbleCount(w().run().bubbles));
}

void TestComputeDuringRun::closingTheWindowStopsTheRunAndEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("atQuestion");
    // No sample meets the tolerance (one standard deviation is negative): without the close, the
    // resampling question would come after 200 samples.
    QTest::newRow("while samples are drawn")
        << QStringList{"s1=0.5", "s2=100000", "x2=-1"} << false;
    // The range questions have no owner, so the window can be closed while one is open.
    QTest::newRow("while a range question is open")
        << QStringList{"x3=-1", "x4=1", "y3=-1", "y4=1"} << true;
}

void TestComputeDuringRun::closingTheWindowStopsTheRunAndEndsTheProgram()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, atQuestion);
    QVERIFY(fixture.typeSetup(cells));
    const QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool closeWaited = false;
    const auto closeWindow = [&] {
        w().close();
        closeWaited = w().isVisible();
    };
    // Only the first question comes: the close is answered before any other.
    if (atQuestion) {
        fixture.dialogs.expect(DialogKind::SystemBox, DialogAnswer::No);
        fixture.dialogs.onDialog = [&](const RecordedDialog &) { closeWindow(); };
    }
    const DuringTheRun during(w(), closeWindow, atQuestion ? 1000000 : 6);
    // As in the program, the click comes from the application's event loop, which the close
    // must end.
    QTimer::singleShot(0, &w(), [this] { QVERIFY(user::click(w().computeButton())); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    giveUp.start(120000);
    QApplication::exec();
    QVERIFY2(giveUp.isActive(), "the program did not end");

    QVERIFY(closeWaited);
    QCOMPARE(during.happened(), !atQuestion);
    QCOMPARE(fixture.dialogs.shown.size(), atQuestion ? 1 : 0);
    QVERIFY(!w().isRunning());
    QVERIFY(!w().isVisible());
    QCOMPARE(lastWindowClosed.count(), 1);
    QCOMPARE(w().run().statistics.samplesInRun, 0); // no sample was accepted
}

void TestComputeDuringRun::closingTheWindowDuringADataSaveEndsTheProgramAfterIt()
{
    QVERIFY(fixture.typeSetup({"s1=0.5", "s2=200000", "s4=100000"}));
    fixture.compute();
    QVERIFY(w().run().statistics.samplesInRun > 0);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.csv"));
    w().useSaveFolders(marlox::SaveFolders(dir.path(), w().saveFolders().saveFolder()));
    fixture.dialogs.expect(DialogKind::Save);
    fixture.dialogs.pathsToSave = {path};
    const QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool closeWaited = false;
    const DuringTheRun during(w(), [&] {
        w().close();
        closeWaited = w().isVisible();
    });
    QTimer::singleShot(0, &w(), [this] {
        QVERIFY(user::chooseMenuEntry(w().control<QToolButton>("AdvGlowMenuButton2"),
                                      "The Correlated Data"));
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    giveUp.start(120000);
    QApplication::exec();
    QVERIFY2(giveUp.isActive(), "the program did not end");

    // The save was finished, not cut short: every case is in the file.
    QVERIFY(during.happened());
    QVERIFY(closeWaited);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 200002);
    QVERIFY(!w().isVisible());
    QCOMPARE(lastWindowClosed.count(), 1);
}

QTEST_MAIN(TestComputeDuringRun)
#include "tst_compute_during_run.moc"
