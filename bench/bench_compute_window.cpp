// A whole "Compute" in the offscreen main window at N = 10^6 (default settings, r = 0.5),
// once with real axes and once with both axes whole numbers, beside the bare generation of the
// same kind of sample (whole-number axes: mean 50, sd 10, bounds 0 and 100). Prints the time of
// each, their ratio per sample drawn, the peak memory growth per case and the longest time the
// window went without processing events. Then saves the real sample's data as .csv and .xlsx,
// and as .xls, which refuses 10^6 cases, with the time of each save and its longest gap.
#include "app/Marlox_Unit1.h"
#include "app/program_windows.h"
#include "bare_generation.h"
#include "platform/dialog_service.h"
#include "platform/string_grid.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <cstdio>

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

void measure(TForm1 &window, bool integers)
{
    const int n = 1000000;
    // Whole numbers need a spread wide enough for rounding to keep the correlation reachable.
    const QStringList axis = integers ? QStringList{QStringLiteral("50"), QStringLiteral("10"),
                                                    QStringLiteral("0"), QStringLiteral("100")}
                                      : QStringList{QStringLiteral("0"), QStringLiteral("1"),
                                                    QStringLiteral("-8"), QStringLiteral("8")};
    for (StringGrid *grid : {window.xgrid(), window.ygrid()}) {
        grid->setCheckBoxState(1, 6, integers);
        for (int row = 1; row <= 4; ++row)
            grid->setCell(1, row, axis[row - 1]);
    }
    window.xgridCheckBoxClick();
    window.ygridCheckBoxClick();
    window.sgrid()->setCell(1, 1, QStringLiteral("0.5"));
    window.sgrid()->setCell(1, 2, QString::number(n));
    window.sgrid()->setCell(1, 4, QStringLiteral("100000"));

    // The window is painted and idle before the command starts, as when a user clicks.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    const long before = bench::peakResidentKilobytes();
    QElapsedTimer timer;
    timer.start();
    window.ComputeClick();
    const double runSeconds = timer.nsecsElapsed() / 1e9;
    const double bytesPerCase = (bench::peakResidentKilobytes() - before) * 1024.0 / n;
    const double bare = bench::generateBare(window.spec).secondsPerSample();
    const int samples = window.stats.cnit;
    std::printf("%s axes: whole run %.3f s for %d sample(s); bare generation %.3f s per sample; "
                "ratio %.2f (goal <= 1.5)\n",
                integers ? "whole-number" : "real", runSeconds, samples, bare,
                runSeconds / (bare * samples));
    std::printf("  longest gap between event passes %lld ms (goal <= 50); peak memory growth "
                "%.1f bytes per case (goal <= 40)\n",
                static_cast<long long>(window.lastRunLongestEventGap()), bytesPerCase);
    std::fflush(stdout);
}

void measureSaves(TForm1 &window, SilentDialogs &dialogs)
{
    const QTemporaryDir folder;
    window.paths.lastdirpath = folder.path();
    for (const char *extension : {"csv", "xlsx", "xls"}) {
        dialogs.pathToSave = folder.filePath(QStringLiteral("data.") + QLatin1String(extension));
        QElapsedTimer timer;
        timer.start();
        window.menuEntry("s_cordat")->trigger();
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!QFileInfo::exists(dialogs.pathToSave)) {
            std::printf("save as .%s of %d cases refused after %.3f s\n", extension,
                        window.spec.Samplesize, seconds);
            continue;
        }
        // The last gap holds the file's commit, which waits for the disk.
        std::printf("save as .%s of %d cases: %.3f s, %.1f MB; longest gap between event passes "
                    "%lld ms (goal <= 50)\n",
                    extension, window.spec.Samplesize, seconds,
                    QFileInfo(dialogs.pathToSave).size() / 1e6,
                    static_cast<long long>(window.lastRunLongestEventGap()));
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentDialogs dialogs;
    setDialogService(&dialogs);
    {
        ProgramWindows windows;
        windows.mainWindow().show();
        measure(windows.mainWindow(), false);
        measureSaves(windows.mainWindow(), dialogs);
        measure(windows.mainWindow(), true);
    }
    setDialogService(nullptr);
    return 0;
}
