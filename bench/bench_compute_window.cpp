// A whole "Compute" in the offscreen main window (r = 0.5), with real axes (mean 0, sd 1, bounds
// -8 and 8) or with both axes whole numbers (mean 50, sd 10, bounds 0 and 100), beside the bare
// generation of the same sample: the same starting state, so the same number of samples.
//
// Each axis type and size runs in a process of its own, so that the peak memory of one run does
// not hide the next one's. Without arguments the program starts itself for real and whole-number
// axes at N = 10^6 and at N = 10^7; with arguments "real|whole N" it measures that one case, and
// with "real|whole N K" it runs K more Computes of that case (bench/profile_compute profiles them).
// Each case runs Compute three times: the first run sizes the data table's view for N, the second
// finds it sized, as a user's next run of the same size does, and the third also draws into the
// arrays of the sample before the last, as every later run of that size does. At N = 10^6 it then
// runs 30 more (or K), which fall into two kinds: a run shorter than the pump's interval never
// lets the window process events, a longer one (a second sample) lets it do so once or more; the
// whole/bare ratios of the two kinds, and the time each spent handling events, are printed apart.
// Prints the times, the whole/bare ratios, the peak memory growth per case during the first run and
// the longest time the window went without processing events, as the longest interval between the
// ticks of a 1 ms timer (tick_gap.h), which counts the time spent inside processEvents too; the
// last line of each case is "figures:" with those values (a list of values is separated by commas).
// The real-axes case at N = 10^6 then saves its data as .csv and .xlsx, and as .xls, which refuses
// 10^6 cases, with the time of each save and its longest gap.
//
// "plot N K" runs K Computes of N cases with every case a plot point, and "cut N K" K changes of
// the X cut at N cases; both measure the longest gap by the same timer.
#include "bare_generation.h"
#include "core/generation/setup_grid_rows.h"
#include "core/kernel/random_deviates.h"
#include "tick_gap.h"
#include "ui/app/main_window.h"
#include "ui/app/program_windows.h"
#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <qcustomplot.h>
#include <utility>
#include <vector>

namespace {

// Answers every question with Yes and shows nothing.
class SilentDialogs : public DialogService
{
public:
    void errorDialog(const QString &text) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    bool confirmDialog(const QString &) override { return true; }
    DialogAnswer systemMessageBox(const QString &, const QString &, MessageIcon, bool) override
    {
        return DialogAnswer::No;
    }
    void showModal(QDialog &) override {}
    QColor pickColor(const QColor &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QStringList &,
                         SaveDialogOptions &) override
    {
        return pathToSave;
    }
    QString pathToSave;
    bool printerSetup(QPrinter &) override { return false; }
    void setClipboard(QMimeData *data) override { delete data; }
    void openWithShell(const QString &) override {}
};

void setUp(MainWindow &window, bool integers, int n)
{
    using marlox::AxisRow;
    using marlox::SettingsRow;
    using marlox::SetupColumn;
    // Whole numbers need a spread wide enough for rounding to keep the correlation reachable.
    const QStringList axis = integers ? QStringList{QStringLiteral("50"), QStringLiteral("10"),
                                                    QStringLiteral("0"), QStringLiteral("100")}
                                      : QStringList{QStringLiteral("0"), QStringLiteral("1"),
                                                    QStringLiteral("-8"), QStringLiteral("8")};
    for (StringGrid *grid : {window.xgrid(), window.ygrid()}) {
        // As a click on "Integer Values Only" would.
        grid->setCheckBoxState(SetupColumn::Specified, AxisRow::IntegersOnly, integers);
        emit grid->checkBoxClicked(SetupColumn::Specified, AxisRow::IntegersOnly, integers);
        for (int row = AxisRow::Mean; row <= AxisRow::Maximum; ++row)
            grid->setCell(SetupColumn::Specified, row, axis[row - AxisRow::Mean]);
    }
    window.sgrid()->setCell(SetupColumn::Specified, SettingsRow::RequiredCorrelation,
                            QStringLiteral("0.5"));
    window.sgrid()->setCell(SetupColumn::Specified, SettingsRow::SampleSize, QString::number(n));
    window.sgrid()->setCell(SetupColumn::Specified, SettingsRow::Iterations,
                            QStringLiteral("100000"));
}

// The application, timing how long the window spends handling events: every event delivered
// while no other is being handled, whether posted and processed in an event pass or sent at once
// (a repaint, a control turned off).
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        m_eventNs += clock.nsecsElapsed();
        --m_depth;
        return handled;
    }
    // Milliseconds spent handling events since the last call.
    double takeEventMilliseconds()
    {
        return static_cast<double>(std::exchange(m_eventNs, 0)) / 1e6;
    }

private:
    int m_depth = 0;
    qint64 m_eventNs = 0;
};

TimedApplication *timedApplication = nullptr;

// Seconds of processor time this thread has used: unlike the clock on the wall, it leaves out
// the time other processes on a busy machine take.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct RunTimes
{
    double whole = 0.0;    // seconds
    double bare = 0.0;     // seconds for the same samples, drawn without the window
    double wholeCpu = 0.0; // the same in processor time
    double bareCpu = 0.0;
    int samples = 0;
    double eventMs = 0.0;      // spent handling events during the Compute
    int eventPasses = 0;       // times the window processed events during the Compute
    double longestGap = 0.0;   // ms, by the ticks of a 1 ms timer, the window's repaint after the
                               // run included
    double bytesPerCase = 0.0; // growth of the process's peak memory during the run
    bool sameSample = false;
    double ratio() const { return whole / bare; }
    double cpuRatio() const { return wholeCpu / bareCpu; }
};

// The bare side's arrays, used in turn as the window uses its sample and its spare: from the
// third run of a size on, both sides draw into memory that earlier runs wrote.
std::array<marlox::Sample, 2> bareArrays;
int bareRuns = 0;

RunTimes computeOnce(MainWindow &window)
{
    // The window is painted and idle before the command starts, as when a user clicks.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    RunTimes times;
    // The event dispatcher wakes once for each time the window processes events.
    const QMetaObject::Connection passes =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         [&times] { ++times.eventPasses; });
    bench::TickGap gap;
    const long before = bench::peakResidentKilobytes();
    QElapsedTimer timer;
    gap.start();
    timedApplication->takeEventMilliseconds();
    const double cpuBefore = threadSeconds();
    timer.start();
    window.computeButton()->click();
    times.eventMs = timedApplication->takeEventMilliseconds();
    times.whole = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    times.wholeCpu = threadSeconds() - cpuBefore;
    QObject::disconnect(passes);
    times.bytesPerCase = static_cast<double>(bench::peakResidentKilobytes() - before) * 1024.0 /
                         window.run().settings.sampleSize;
    // Until the window has shown the results.
    bench::runEventLoopFor(50);
    times.longestGap = gap.stop();
    times.samples = window.run().statistics.samplesInRun;

    marlox::randomState = window.run().seed;
    const double bareCpuBefore = threadSeconds();
    marlox::Sample &arrays = bareArrays[bareRuns++ % 2];
    if (arrays.size() != window.run().settings.sampleSize)
        arrays = marlox::Sample();
    bench::BareGeneration bare =
        bench::generateBareFromState(window.run().settings, std::move(arrays));
    times.bareCpu = threadSeconds() - bareCpuBefore;
    times.bare = bare.seconds;
    times.sameSample = bare.stats.samplesInRun == times.samples &&
                       bare.sample.xValues == window.run().sample.xValues &&
                       bare.sample.yValues == window.run().sample.yValues;
    arrays = std::move(bare.sample);
    return times;
}

void measureSaves(MainWindow &window, SilentDialogs &dialogs)
{
    const QTemporaryDir folder;
    window.useSaveFolders(marlox::SaveFolders(folder.path(), window.saveFolders().saveFolder()));
    for (const char *extension : {"csv", "xlsx", "xls"}) {
        dialogs.pathToSave = folder.filePath(QStringLiteral("data.") + QLatin1String(extension));
        bench::TickGap gap;
        QElapsedTimer timer;
        gap.start();
        timer.start();
        window.menuEntry("s_cordat")->trigger();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        bench::runEventLoopFor(50);
        const double longestGap = gap.stop();
        if (!QFileInfo::exists(dialogs.pathToSave)) {
            std::printf("save as .%s of %d cases refused after %.3f s\n", extension,
                        window.run().settings.sampleSize, seconds);
            continue;
        }
        // The last gap holds the file's commit, which waits for the disk.
        std::printf("save as .%s of %d cases: %.3f s, %.1f MB; longest event gap %.1f ms (goal "
                    "<= 50)\n",
                    extension, window.run().settings.sampleSize, seconds,
                    static_cast<double>(QFileInfo(dialogs.pathToSave).size()) / 1e6, longestGap);
    }
    std::fflush(stdout);
}

// Runs the same Compute `runs` times and prints the whole/bare ratios (on the clock and in
// processor time) and the time spent handling events apart for the runs without and with an
// event pass, with the number of samples each kind drew; "figures:" lists every run's values.
void measureFurtherRuns(MainWindow &window, int runs)
{
    struct Kind
    {
        const char *name;
        const char *key;
        std::vector<double> ratios, cpuRatios, eventMs;
        std::vector<int> samples;
    };
    std::array<Kind, 2> kinds{Kind{"without an event pass", "quiet", {}, {}, {}, {}},
                              Kind{"with an event pass", "passing", {}, {}, {}, {}}};
    for (int run = 0; run < runs; ++run) {
        const RunTimes times = computeOnce(window);
        Kind &kind = kinds[times.eventPasses > 0 ? 1 : 0];
        kind.ratios.push_back(times.ratio());
        kind.cpuRatios.push_back(times.cpuRatio());
        kind.samples.push_back(times.samples);
        kind.eventMs.push_back(times.eventMs);
    }
    const auto list = [](const std::vector<double> &values) {
        QStringList texts;
        for (double value : values)
            texts.append(QString::number(value, 'f', 4));
        return texts.isEmpty() ? QStringLiteral("none") : texts.join(QLatin1Char(','));
    };
    std::printf("figures:");
    for (const Kind &kind : kinds)
        std::printf(" %s_ratios %s %s_cpu_ratios %s %s_event_ms %s", kind.key,
                    qPrintable(list(kind.ratios)), kind.key, qPrintable(list(kind.cpuRatios)),
                    kind.key, qPrintable(list(kind.eventMs)));
    std::printf("\n");
    for (Kind kind : kinds) {
        if (kind.ratios.empty()) {
            std::printf("%d further runs: none %s\n", runs, kind.name);
            continue;
        }
        std::sort(kind.ratios.begin(), kind.ratios.end());
        std::sort(kind.cpuRatios.begin(), kind.cpuRatios.end());
        std::sort(kind.samples.begin(), kind.samples.end());
        std::sort(kind.eventMs.begin(), kind.eventMs.end());
        std::printf("%d further runs, %zu %s (samples %d to %d): whole/bare min %.2f median %.2f "
                    "max %.2f, in processor time median %.2f; handling events min %.1f median "
                    "%.1f max %.1f ms\n",
                    runs, kind.ratios.size(), kind.name, kind.samples.front(), kind.samples.back(),
                    kind.ratios.front(), kind.ratios[kind.ratios.size() / 2], kind.ratios.back(),
                    kind.cpuRatios[kind.cpuRatios.size() / 2], kind.eventMs.front(),
                    kind.eventMs[kind.eventMs.size() / 2], kind.eventMs.back());
    }
    std::fflush(stdout);
}

int measure(bool integers, int n, int repeats)
{
    SilentDialogs dialogs;
    {
        ProgramWindows windows(dialogs);
        MainWindow &window = windows.mainWindow();
        window.show();
        setUp(window, integers, n);
        const double residentBefore = bench::residentBytes();
        const RunTimes first = computeOnce(window);
        const double bytesPerCase = first.bytesPerCase;
        const RunTimes again = computeOnce(window);
        // From the third run of a size on, a run draws into the arrays of the sample before the
        // last, which costs no page clearing.
        const RunTimes steady = computeOnce(window);
        // What stays: the sample, the spare sample, the window's views, less the bare side's
        // two samples of 16 bytes per case each.
        const double steadyBytesPerCase = (bench::residentBytes() - residentBefore) / n - 2 * 16.0;
        const char *axes = integers ? "whole-number" : "real";
        for (const auto &[name, times] : {std::pair{"first run", first},
                                          {"same N again", again},
                                          {"same N a third time", steady}})
            std::printf("%s axes, N = %d, %s: whole %.4f s, bare %.4f s for %d sample(s)%s; "
                        "ratio %.2f (processor time %.4f / %.4f s: %.2f); event passes %d, "
                        "longest event gap %.1f ms\n",
                        axes, n, name, times.whole, times.bare, times.samples,
                        times.sameSample ? "" : " (NOT the same sample)", times.ratio(),
                        times.wholeCpu, times.bareCpu, times.cpuRatio(), times.eventPasses,
                        times.longestGap);
        std::printf("  peak memory growth during the first run: %.1f bytes per case; resident "
                    "after the third run, the bare side's arrays left out: %.1f bytes per case\n",
                    bytesPerCase, steadyBytesPerCase);
        std::printf("figures: %s %d ratio_first %.4f ratio_again %.4f ratio_steady %.4f "
                    "cpu_ratio_first %.4f cpu_ratio_again %.4f cpu_ratio_steady %.4f gap_first "
                    "%.2f gap_again %.2f bytes_per_case %.2f steady_bytes_per_case %.2f\n",
                    integers ? "whole" : "real", n, first.ratio(), again.ratio(), steady.ratio(),
                    first.cpuRatio(), again.cpuRatio(), steady.cpuRatio(), first.longestGap,
                    again.longestGap, bytesPerCase, steadyBytesPerCase);
        std::fflush(stdout);
        // Further runs of the same N: where a Compute spends its time beyond the generation (for
        // a profile), and its ratios apart for runs that let the window process events and runs
        // that ended before the pump's interval.
        if (repeats > 0 || n <= 1000000)
            measureFurtherRuns(window, repeats > 0 ? repeats : 30);
        if (repeats == 0 && !integers && n == 1000000)
            measureSaves(window, dialogs);
    }
    return 0;
}

// The largest plot: N cases, every one of them a plot point. Each round clicks Compute and lets
// the window run for a while after it, then leaves the scatterplot for the setup page and comes
// back; the timer's longest gap covers the run and what follows it, and the return.
int measurePlot(int n, int rounds)
{
    SilentDialogs dialogs;
    {
        ProgramWindows windows(dialogs);
        MainWindow &window = windows.mainWindow();
        window.show();
        setUp(window, false, n);
        window.sgrid()->setCell(marlox::SetupColumn::Specified, marlox::SettingsRow::PlotPoints,
                                QString::number(n));
        QTabWidget *pager = window.pager();
        bench::TickGap gap;
        // How long each graph's drawing takes, the longest since the last look.
        std::vector<double> longestReplot(2, 0.0);
        QElapsedTimer replotClock;
        for (int graph = 0; graph < 2; ++graph) {
            auto *plot =
                (graph == 0 ? window.Chart1() : window.Chart2())->findChild<QCustomPlot *>();
            QObject::connect(plot, &QCustomPlot::beforeReplot,
                             [&replotClock] { replotClock.start(); });
            QObject::connect(plot, &QCustomPlot::afterReplot, [&, graph] {
                longestReplot[graph] = std::max(
                    longestReplot[graph], static_cast<double>(replotClock.nsecsElapsed()) / 1e6);
            });
        }
        std::vector<double> computeGaps;
        std::vector<double> firstViewGaps;
        std::vector<double> returnGaps;
        std::vector<double> zoomGaps;
        for (int round = 0; round < rounds; ++round) {
            pager->setCurrentIndex(0);
            bench::runEventLoopFor(300);
            gap.start();
            window.computeButton()->click();
            bench::runEventLoopFor(1500);
            computeGaps.push_back(gap.stop());
            std::printf(
                "  longest drawing of the scatterplot %.1f ms, of the cut-score graph %.1f ms\n",
                longestReplot[0], longestReplot[1]);
            longestReplot.assign(2, 0.0);
            // The first look at the scatterplot after the run draws it; a return to it later
            // finds it drawn; a zoom draws it again.
            const int scatterplot = pager->indexOf(window.Chart1()->parentWidget());
            gap.start();
            pager->setCurrentIndex(scatterplot);
            bench::runEventLoopFor(500);
            firstViewGaps.push_back(gap.stop());
            pager->setCurrentIndex(0);
            bench::runEventLoopFor(300);
            gap.start();
            pager->setCurrentIndex(scatterplot);
            bench::runEventLoopFor(500);
            returnGaps.push_back(gap.stop());
            gap.start();
            window.Chart1()->zoomPercent(150);
            bench::runEventLoopFor(500);
            window.Chart1()->undoZoom();
            bench::runEventLoopFor(500);
            zoomGaps.push_back(gap.stop());
            std::printf("plot of %d points, round %d: longest gap during and after Compute %.1f "
                        "ms, at the first look at the scatterplot %.1f ms, on a return to it "
                        "%.1f ms, at a zoom and its undo %.1f ms\n",
                        window.Chart1()->series(0).count(), round + 1, computeGaps.back(),
                        firstViewGaps.back(), returnGaps.back(), zoomGaps.back());
            std::fflush(stdout);
        }
        const auto longest = [](const std::vector<double> &gaps) {
            return *std::max_element(gaps.begin(), gaps.end());
        };
        std::printf("figures: plot %d compute_gap %.2f first_view_gap %.2f return_gap %.2f "
                    "zoom_gap %.2f\n",
                    n, longest(computeGaps), longest(firstViewGaps), longest(returnGaps),
                    longest(zoomGaps));
    }
    return 0;
}

// Cut changes at N cases (the default number of plot points): both cuts on, on the cut-score
// graph's page, the X cut moved up and down by its arrows; the timer's longest gap covers each
// change and what the window does after it, until its consequences are shown (a large sample's
// pass runs beside the window, which counts as running meanwhile). A change whose count above
// the X cut stays as it was was not shown, and ends the measurement with an error.
int measureCutChanges(int n, int rounds)
{
    SilentDialogs dialogs;
    {
        ProgramWindows windows(dialogs);
        MainWindow &window = windows.mainWindow();
        window.show();
        setUp(window, false, n);
        window.computeButton()->click();
        bench::runEventLoopFor(300);
        window.pager()->setCurrentIndex(window.pager()->indexOf(window.Chart2()->parentWidget()));
        for (const char *name : {"xcutbox", "ycutbox"})
            window.findChild<QCheckBox *>(QLatin1String(name))->setChecked(true);
        auto *xcut = window.findChild<FloatSpinEdit *>(QStringLiteral("xcut"));
        bench::runEventLoopFor(300);
        bench::TickGap gap;
        std::vector<double> gaps;
        for (int round = 0; round < rounds; ++round) {
            const double casesBefore = window.run().cuts.casesAboveX;
            gap.start();
            xcut->stepBy(round % 2 == 0 ? 1 : -1);
            bench::runEventLoopFor(100);
            while (window.isRunning())
                bench::runEventLoopFor(10);
            gaps.push_back(gap.stop());
            if (window.run().cuts.casesAboveX == casesBefore) {
                std::fprintf(stderr, "the cut change of round %d was not shown\n", round);
                return 1;
            }
        }
        std::sort(gaps.begin(), gaps.end());
        std::printf("%d cut changes at N = %d: longest gap min %.1f median %.1f max %.1f ms\n",
                    rounds, n, gaps.front(), gaps[gaps.size() / 2], gaps.back());
        std::printf("figures: cut %d cut_gap_median %.2f cut_gap_max %.2f\n", n,
                    gaps[gaps.size() / 2], gaps.back());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication application(argc, argv);
    timedApplication = &application;
    if (argc >= 3 && std::strcmp(argv[1], "cut") == 0)
        return measureCutChanges(std::atoi(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 20);
    if (argc >= 3 && std::strcmp(argv[1], "plot") == 0)
        return measurePlot(std::atoi(argv[2]), argc >= 4 ? std::atoi(argv[3]) : 1);
    if (argc == 3 || argc == 4)
        return measure(std::strcmp(argv[1], "whole") == 0, std::atoi(argv[2]),
                       argc == 4 ? std::atoi(argv[3]) : 0);
    for (const char *size : {"1000000", "10000000"}) {
        for (const char *axes : {"real", "whole"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QLatin1String(axes), QLatin1String(size)});
            child.waitForFinished(-1);
            if (child.exitCode() != 0)
                return 1;
        }
    }
    return 0;
}
