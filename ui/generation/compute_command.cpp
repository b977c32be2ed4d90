// The "Compute" command of the main window: reset, read and check the settings, prepare,
// generate the correlated sample, then show what the run found.
#include "core/generation/correlated_sample_generator.h"
#include "core/kernel/random_deviates.h"
#include "ui/app/main_window.h"
#include "ui/app/page_tabs.h"
#include "ui/app/run_activity.h"
#include "ui/app/run_lock.h"
#include "ui/app/save_and_print_entries.h"
#include "ui/graphs/graph_design.h"

#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/event_pump.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace marlox;

namespace {

// Thrown at a progress tick once the window has been closed: the run unwinds from wherever it is.
struct RunCancelled
{};

} // namespace

void MainWindow::clear_all_series()
{
    for (int index = 0; index < Chart1Series::Count; ++index)
        ui->Chart1->series(index).clear();
    for (int index = 0; index < Chart2Series::Count; ++index)
        ui->Chart2->series(index).clear();
}

void MainWindow::Clear_Results()
{
    ui->Label1->setVisible(false);
    ui->Label2->setVisible(false);
    ui->rgrid->setVisible(false);
    ui->cordat->setVisible(false);
    for (int row = 1; row <= 4; ++row)
        for (StringGrid *grid : {ui->sgrid, ui->xgrid, ui->ygrid})
            grid->setCell(2, row, QString());

    // Sized by the N last read, which a check may have rejected: kept within the sizes a run
    // accepts, so a rejected N of two billion or a negative one costs nothing here.
    emptyDataTable(
        std::clamp(m_run.settings.Samplesize, ui->cordat->fixedRows(), kLargestSampleSize + 2));
    m_run.bubbles.bubble_sig = 0;

    // Back to the standard plot on both graphs.
    ui->graphtype->setItemIndex(0);
    ui->Chart2->series(Chart2Series::Bubbles).setActive(false);
    ui->Chart1->series(Chart1Series::Bubbles).setActive(false);
    ui->Chart1->series(Chart1Series::Data).setActive(true);
    ui->Chart2->series(Chart2Series::Data).setActive(true);
    m_tabs->setShown(PageTabs::Page::Consequences, false);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, false);
}

void MainWindow::emptyDataTable(int rowCount)
{
    // Emptying the cells also lets go of the view over the previous sample.
    m_run.dataTableView.reset();
    StringGrid *table = ui->cordat;
    table->clearCells();
    table->setRowCount(rowCount);
    table->setCell(0, 0, QStringLiteral("Case #"));
    table->setCell(1, 0, QStringLiteral("X"));
    table->setCell(2, 0, QStringLiteral("Y"));
}

void MainWindow::ComputeClick()
{
    if (m_activity->isRunning())
        return;
    try {
        runCompute();
    } catch (const RunCancelled &) {
        // Stopped at a progress tick because the window is closing: nothing more is shown.
    }
}

void MainWindow::runCompute()
{
    RunLock lock(*m_activity);

    resetForRun();
    readRunSettings();
    if (!settingsAccepted())
        return;
    prepareRun();

    Sample fresh;
    SampleStatistics freshStats = m_run.statistics;
    const GenerationHooks hooks{
        [this] { progressHook(); },
        [](const QString &question) { return dialogService().confirmDialog(question); },
        [this](bool shown) { setProgressShown(shown); }, [this](int) { progressHook(); }};
    std::optional<PairCounts> freshPairs;
    switch (generateCorrelatedSample(m_run.settings, fresh, freshStats, hooks, &freshPairs)) {
    case GenerationOutcome::Accepted:
        break;
    case GenerationOutcome::Unreachable:
        dialogService().errorDialog(unreachableBoundsMessage());
        return;
    case GenerationOutcome::NotFinite:
        // The previous sample and its statistics stay.
        dialogService().errorDialog(nonFiniteStatisticMessage(nonFiniteStatistic(freshStats)));
        return;
    }
    m_run.sample = std::move(fresh);
    m_run.statistics = freshStats;
    m_run.countedPairs = std::move(freshPairs);
    showRunResults();
}

void MainWindow::resetForRun()
{
    ui->Chart1->undoZoom();
    ui->Chart2->undoZoom();
    Clear_Results();
    clear_all_series();
    ui->sgrid->setShowSelection(true);
    ui->xgrid->selectCell(0, 0);
    ui->ygrid->selectCell(0, 0);
    dropCutsNotKept();
}

void MainWindow::readRunSettings()
{
    StringGrid *s = ui->sgrid;
    m_run.settings.r = s->floats(1, 1);
    s->setFloats(1, 1, m_run.settings.r);
    m_run.settings.Samplesize = s->ints(1, 2);
    m_run.settings.points = s->ints(1, 3);
    m_run.settings.iterations = s->ints(1, 4);
    m_run.settings.xmean = ui->xgrid->floats(1, 1);
    m_run.settings.xsd = ui->xgrid->floats(1, 2);
    m_run.settings.xmin = ui->xgrid->floats(1, 3);
    m_run.settings.xmax = ui->xgrid->floats(1, 4);
    m_run.settings.ymean = ui->ygrid->floats(1, 1);
    m_run.settings.ysd = ui->ygrid->floats(1, 2);
    m_run.settings.ymin = ui->ygrid->floats(1, 3);
    m_run.settings.ymax = ui->ygrid->floats(1, 4);
}

bool MainWindow::settingsAccepted()
{
    for (const FailedCheck &check : failedChecks(m_run.settings)) {
        // The window may have been closed while an ownerless question was open.
        stopIfClosing();
        switch (check.dialog) {
        case CheckDialog::Error:
            dialogService().errorDialog(check.text);
            break;
        case CheckDialog::RangeWarning:
            dialogService().systemMessageBox(check.caption, check.text, MessageIcon::Error, false);
            break;
        case CheckDialog::RangeQuestion:
            if (dialogService().systemMessageBox(check.caption, check.text, MessageIcon::Question,
                                                 true) != DialogAnswer::Yes)
                continue; // No: the check counts as passed
            break;
        }
        focusGrid(check.focus);
        return false;
    }
    return true;
}

void MainWindow::focusGrid(SetupGrid grid)
{
    switch (grid) {
    // The grids are locked until the run ends; the lock gives the focus then.
    case SetupGrid::sgrid:
        m_activity->focusAfterRun(ui->sgrid);
        break;
    case SetupGrid::xgrid:
        m_activity->focusAfterRun(ui->xgrid);
        break;
    case SetupGrid::ygrid:
        m_activity->focusAfterRun(ui->ygrid);
        break;
    }
}

void MainWindow::prepareRun()
{
    stopIfClosing();
    ui->prog->setEnabled(true);
    ui->prog->setVisible(true);
    processEventsNow();
    // The new sample is allocated by the generator, beside the previous one, which stays
    // whole until the new one is accepted.
    emptyDataTable(2);
    processEventsNow();
    seedRandom();
    m_run.seed = randomState;
    processEventsNow();
}

void MainWindow::progressHook()
{
    m_activity->pump()->tick();
    stopIfClosing();
}

void MainWindow::processEventsNow()
{
    m_activity->pump()->processNow();
    stopIfClosing();
}

void MainWindow::stopIfClosing() const
{
    if (m_activity->closeHeld())
        throw RunCancelled();
}

void MainWindow::setProgressShown(bool shown)
{
    ui->prog->setVisible(shown);
}
