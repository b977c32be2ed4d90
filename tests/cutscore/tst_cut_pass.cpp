// The pass that sums the subsets above the cuts, as the cut controls run it: once per user action,
// and for a large sample on a worker thread while the window goes on answering. The sample here
// has 1000 cases; the tests lower the size from which the worker sums to reach that path quickly,
// and a gate keeps a pass on the worker open while the test acts as a user in the middle of it.
#include "core/cutscore/agrid_columns.h"
#include "core/cutscore/cut_consequences.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/cutscore/cut_score_pages.h"
#include "ui/graphs/graph_design.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <mutex>

using namespace marlox;

namespace {

// Counts the passes and, while closed, keeps each from summing until it opens.
class PassGate
{
public:
    std::atomic<int> passes = 0;

    void close()
    {
        const std::lock_guard lock(m_mutex);
        m_open = false;
    }
    void open()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    // At the start of a pass, on the thread that sums it.
    void enter()
    {
        ++passes;
        std::unique_lock lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = true;
};

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every statistic of a subset the same to the last bit.
bool sameBits(const std::optional<SubsetStatistics> &a, const std::optional<SubsetStatistics> &b)
{
    if (!a || !b)
        return !a && !b;
    const bool lines = a->line && b->line ? sameBits(a->line->b0, b->line->b0) &&
                                                sameBits(a->line->b1, b->line->b1)
                                          : !a->line && !b->line;
    return lines && sameBits(a->meanX, b->meanX) && sameBits(a->sdX, b->sdX) &&
           sameBits(a->meanY, b->meanY) && sameBits(a->sdY, b->sdY) &&
           sameBits(a->correlationNumerator, b->correlationNumerator) &&
           sameBits(a->denominatorSquared, b->denominatorSquared) && sameBits(a->r, b->r);
}

} // namespace

class TestCutPass : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void onePassPerAction_data();
    void onePassPerAction();
    void typedCutSummedOnTheWorker();
    void changedDuringAPass_data();
    void changedDuringAPass();
    void closedDuringAPass();

private:
    MainWindow &w() { return *fixture.window; }
    QCheckBox *box(const char *name) { return w().control<QCheckBox>(name); }
    FloatSpinEdit *spin(const char *name) { return w().control<FloatSpinEdit>(name); }
    // Samples of this many cases and more are summed on the worker.
    void sumOnTheWorkerFrom(int cases) { w().cutScorePages().pass().setWorkerFromCases(cases); }
    bool showPageOf(QWidget *control) { return user::showPageOf(w().pager(), control); }
    bool clickBox(const char *name) { return showPageOf(box(name)) && user::click(box(name)); }
    bool typeCut(const char *name, const QString &text)
    {
        return showPageOf(spin(name)) && user::typeInto(spin(name), text);
    }
    int casesAbove(double xcut)
    {
        int count = 0;
        for (int i = 1; i <= w().run().settings.sampleSize; ++i)
            count += w().run().sample.xValues[i] > xcut;
        return count;
    }
    MainWindowFixture fixture;
    PassGate gate;
};

void TestCutPass::init()
{
    fixture.open();
    QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
    QVERIFY(fixture.typeSetup({"s1=0.5", "s2=1000", "s4=100000"}));
    QVERIFY(user::clickButton(&w(), "Compute"));
    QCOMPARE(w().run().settings.sampleSize, 1000);
    gate.passes = 0;
    w().cutScorePages().pass().setPassStarting([this] { gate.enter(); });
}

void TestCutPass::cleanup()
{
    // A failed test may leave a pass waiting: the window waits for it as it goes.
    gate.open();
    fixture.close();
}

void TestCutPass::onePassPerAction_data()
{
    QTest::addColumn<bool>("onWorker");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("passes");
    for (bool onWorker : {false, true}) {
        const char *where = onWorker ? "on the worker" : "at once";
        QTest::addRow("X on from the graph page, %s", where) << onWorker << "xcutbox" << 1;
        QTest::addRow("X on from the consequences page, %s", where) << onWorker << "xcutbox2" << 1;
        QTest::addRow("X cut stepped, %s", where) << onWorker << "step" << 1;
        QTest::addRow("X off, %s", where) << onWorker << "off" << 0;
    }
}

void TestCutPass::onePassPerAction()
{
    QFETCH(bool, onWorker);
    QFETCH(QString, action);
    QFETCH(int, passes);
    if (onWorker)
        sumOnTheWorkerFrom(1000);
    // The Y cut opens the consequences page, where the X switch waits.
    QVERIFY(clickBox("ycutbox"));
    if (action == "step" || action == "off")
        QVERIFY(clickBox("xcutbox"));
    QTRY_VERIFY(!w().isRunning());

    gate.passes = 0;
    if (action == "step") {
        QVERIFY(showPageOf(spin("xcut")));
        QVERIFY(user::clickSpinArrow(spin("xcut"), user::Arrow::Up));
    } else {
        QVERIFY(clickBox(action == "off" ? "xcutbox" : qPrintable(action)));
    }
    QTRY_VERIFY(!w().isRunning());
    QCOMPARE(gate.passes.load(), passes);

    // What the pass was for is shown.
    const int shown = w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount).toInt();
    if (action == "off")
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount), QString());
    else
        QCOMPARE(shown, casesAbove(spin("xcut")->value()));
}

void TestCutPass::typedCutSummedOnTheWorker()
{
    sumOnTheWorkerFrom(1000);
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(clickBox("ycutbox"));
    QVERIFY(typeCut("xcut2", "0.25"));
    QTRY_VERIFY(!w().isRunning());

    // The three regressions as the core runs them for the same sample and cuts, summing on this
    // thread: the window shows the same texts, and keeps the same statistics to the last bit.
    const RunState &run = w().run();
    const CutInputs inputs{
        run.sample.xValues,   run.sample.yValues, run.settings.sampleSize, run.statistics, 0.25,
        spin("ycut")->value()};
    const CutRegression x = xCutRegression(inputs);
    const CutRegression y = yCutRegression(inputs);
    const CutRegression xy =
        xYCutRegression(inputs, {x.count, y.count, x.observedShareAboveX.value_or(0.0),
                                 x.expectedShareAboveX.value_or(0.0)});
    QVERIFY(sameBits(run.cuts.aboveX, x.statistics));
    QVERIFY(sameBits(run.cuts.aboveXY, xy.statistics));
    QVERIFY(sameBits(run.cuts.observedShareAboveX, x.observedShareAboveX.value_or(0.0)));
    QCOMPARE(run.cuts.casesAboveXY, xy.count);
    QVERIFY(xy.dichot);

    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    const QStringList painted = user::paintedTexts(w().agrid());
    for (const QList<GridCellText> *cells : {&x.totalColumn, &x.column, &xy.column}) {
        for (const GridCellText &cell : *cells) {
            QCOMPARE(w().agrid()->cell(cell.col, cell.row), cell.text);
            if (!cell.text.isEmpty())
                QVERIFY2(painted.contains(cell.text), qPrintable(cell.text));
        }
    }
    QCOMPARE(x.column.first().text, QStringLiteral("Above X-cut of 0.2500"));
    const QString cells[] = {xy.dichot->A, xy.dichot->B, xy.dichot->C};
    for (int i = 0; i < 3; ++i) {
        auto *edit = w().control<QLineEdit>(qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
        QVERIFY(user::paintedTexts(edit).contains(cells[i]));
    }
}

void TestCutPass::changedDuringAPass_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("a second cut typed") << "typed";
    QTest::newRow("the cut switched off") << "off";
}

void TestCutPass::changedDuringAPass()
{
    QFETCH(QString, meanwhile);
    sumOnTheWorkerFrom(1000);
    QVERIFY(clickBox("xcutbox"));
    QTRY_VERIFY(!w().isRunning());
    const int passesBefore = gate.passes;

    // The first keystroke's pass waits at the gate.
    gate.close();
    QVERIFY(showPageOf(spin("xcut2")));
    QVERIFY(user::typeInto(spin("xcut2"), "1", false));
    QVERIFY(w().isRunning());
    // Meanwhile what changes the sample is off; the cut controls answer.
    QVERIFY(!w().computeButton()->isEnabled());
    QVERIFY(!w().control<QWidget>("PageMenu")->isEnabled());
    QVERIFY(spin("xcut2")->isEnabled() && spin("xcut2")->hasFocus());
    if (meanwhile == "typed")
        QVERIFY(user::typeInto(spin("xcut2"), "0.25"));
    else
        QVERIFY(user::click(box("xcutbox2")));
    gate.open();
    QTRY_VERIFY(!w().isRunning());
    QVERIFY(w().computeButton()->isEnabled());

    const Series &above = w().Chart2()->series(Chart2Series::AboveXCut);
    const QString count = w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount);
    if (meanwhile == "typed") {
        // The first pass's sums were for an older cut: one more pass for the last one.
        QCOMPARE(gate.passes - passesBefore, 2);
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::Header),
                 QStringLiteral("Above X-cut of 0.2500"));
        QCOMPARE(count.toInt(), casesAbove(0.25));
        QVERIFY(user::paintedTexts(w().agrid()).contains(QStringLiteral("Above X-cut of 0.2500")));
        QVERIFY(above.isActive());
        QCOMPARE(above.point(0).x(), 0.25);
    } else {
        // The sums that arrive after the switch stay unshown.
        QCOMPARE(gate.passes - passesBefore, 1);
        QCOMPARE(count, QString());
        QVERIFY(!above.isActive());
        QCOMPARE(above.count(), 0);
    }
}

void TestCutPass::closedDuringAPass()
{
    sumOnTheWorkerFrom(1000);
    gate.close();
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(w().isRunning());
    // The window waits for the pass, then closes.
    w().close();
    QVERIFY(w().isVisible());
    gate.open();
    QTRY_VERIFY(!w().isVisible());
    QVERIFY(!w().isRunning());
}

QTEST_MAIN(TestCutPass)
#include "tst_cut_pass.moc"
