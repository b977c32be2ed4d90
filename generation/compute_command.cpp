// The "Compute" command of the main window: reset, read and check the settings, prepare,
// generate the correlated sample, then show what the run found.
#include "app/Marlox_Unit1.h"
#include "generation/correlated_sample_generator.h"
#include "graphs/graph_design.h"
#include "kernel/random_deviates.h"

#include "platform/chart.h"
#include "platform/dialog_service.h"
#include "platform/event_pump.h"
#include "platform/progress_indicator.h"
#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "ui_Marlox_Unit1.h"

using namespace marlox;

// Keeps a run from being re-entered while it pumps events: the commands that read or change the
// sample are off until the run ends, however it ends, and the progress indicator is switched off.
class RunLock
{
public:
    // Built first in ComputeClick, so the busy flag is set and Compute and the page menu are off
    // before any event is pumped.
    explicit RunLock(TForm1 &window) : m_window(window)
    {
        m_window.m_running = true;
        m_window.ui->Compute->setEnabled(false);
        m_window.ui->PageMenu->setEnabled(false);
    }
    // Runs on every return from ComputeClick (rejected settings, unreachable bounds or success)
    // and gives back the controls the constructor took away.
    ~RunLock()
    {
        m_window.ui->prog->setEnabled(false);
        m_window.ui->prog->setVisible(false);
        m_window.ui->PageMenu->setEnabled(true);
        m_window.ui->Compute->setEnabled(true);
        if (m_window.m_pump)
            m_window.m_lastRunLongestEventGap = m_window.m_pump->longestGap();
        m_window.m_pump = nullptr;
        m_window.m_running = false;
    }
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

private:
    TForm1 &m_window;
};

void TForm1::clear_all_series()
{
    // Series indexes run from 0 to Count - 1 on each chart.
    for (int index = 0; index < Chart1Series::Count; ++index)
        ui->Chart1->series(index).clear();
    for (int index = 0; index < Chart2Series::Count; ++index)
        ui->Chart2->series(index).clear();
}

void TForm1::Clear_Results()
{
    ui->Label1->setVisible(false);
    ui->Label2->setVisible(false);
    ui->rgrid->setVisible(false);
    ui->cordat->setVisible(false);
    // Column 2, beside the four settings read from column 1, is emptied on each of the three
    // settings grids.
    for (int row = 1; row <= 4; ++row)
        for (StringGrid *grid : {ui->sgrid, ui->xgrid, ui->ygrid})
            grid->setCell(2, row, QString());

    emptyDataTable(spec.Samplesize);
    bubbles.bubble_sig = 0;

    // Back to the standard plot on both graphs.
    ui->graphtype->setItemIndex(0);
    ui->Chart2->series(Chart2Series::Bubbles).setActive(false);
    ui->Chart1->series(Chart1Series::Bubbles).setActive(false);
    ui->Chart1->series(Chart1Series::Data).setActive(true);
    ui->Chart2->series(Chart2Series::Data).setActive(true);
    ui->pager->setTabVisible(ui->pager->indexOf(ui->AdvSmoothTabPage2), false);
    ui->pager->setTabVisible(ui->pager->indexOf(ui->cutplot), false);
}

void TForm1::emptyDataTable(int rowCount)
{
    // Emptying the cells also lets go of the view over the previous sample.
    StringGrid *table = ui->cordat;
    // Cells are emptied before the row count and header are set, so the header written below
    // survives.
    table->clearCells();
    table->setRowCount(rowCount);
    table->setCell(0, 0, QStringLiteral("Case #"));
    table->setCell(1, 0, QStringLiteral("X"));
    table->setCell(2, 0, QStringLiteral("Y"));
}

void TForm1::ComputeClick()
{
    // Pumped events can deliver a second click while a run is under way; it is ignored.
    if (m_running)
        return;
    RunLock lock(*this);
    EventPump pump;
    pump.setBeforeProcessing([this] { ui->prog->repaintNow(); });
    // progressHook and prepareRun reach the pump through m_pump, which is valid only while this
    // call is on the stack.
    m_pump = &pump;

    resetForRun();
    readRunSettings();
    // A rejected setting stops after the reset: the previous sample and stats stay, but its
    // results are already cleared from view.
    if (!settingsAccepted())
        return;
    prepareRun();

    Sample fresh;
    // The generator works on copies, so an unreachable run leaves sample, stats and the counted
    // pairs as they were.
    SampleStatistics freshStats = stats;
    // The question goes to a yes/no dialog whose answer decides whether resampling goes on; the
    // progress callbacks tick the pump so the window stays responsive.
    const GenerationHooks hooks{
        [this] { progressHook(); },
        [](const QString &question) { return dialogService().confirmDialog(question); },
        [this](bool shown) { setProgressShown(shown); }, [this](int) { progressHook(); }};
    std::optional<PairCounts> freshPairs;
    // Only the Unreachable outcome stops here; any other outcome moves the new sample in.
    if (generateCorrelatedSample(spec, fresh, freshStats, hooks, &freshPairs) ==
        GenerationOutcome::Unreachable) {
        dialogService().errorDialog(QStringLiteral(
            "No case could be drawn inside the X and Y bounds after 10,000,000 attempts; please "
            "widen the minimum and maximum values"));
        return;
    }
    sample = std::move(fresh);
    stats = freshStats;
    m_countedPairs = std::move(freshPairs);
    showRunResults();
}

void TForm1::resetForRun()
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

void TForm1::readRunSettings()
{
    StringGrid *s = ui->sgrid;
    spec.r = s->floats(1, 1);
    // Written straight back so the cell shows r as it was read.
    s->setFloats(1, 1, spec.r);
    spec.Samplesize = s->ints(1, 2);
    spec.points = s->ints(1, 3);
    spec.iterations = s->ints(1, 4);
    spec.xmean = ui->xgrid->floats(1, 1);
    spec.xsd = ui->xgrid->floats(1, 2);
    spec.xmin = ui->xgrid->floats(1, 3);
    spec.xmax = ui->xgrid->floats(1, 4);
    spec.ymean = ui->ygrid->floats(1, 1);
    spec.ysd = ui->ygrid->floats(1, 2);
    spec.ymin = ui->ygrid->floats(1, 3);
    spec.ymax = ui->ygrid->floats(1, 4);
}

bool TForm1::settingsAccepted()
{
    // Checks are taken in order; the first that is not declined stops the run with focus on its
    // grid.
    for (const FailedCheck &check : failedChecks(spec)) {
        switch (check.dialog) {
        case CheckDialog::Error:
            dialogService().errorDialog(check.text);
            break;
        case CheckDialog::RangeWarning:
            dialogService().systemMessageBox(check.caption, check.text, MessageIcon::Error, false);
            break;
        case CheckDialog::RangeQuestion:
            // On a range question, Yes stops the run for re-entry, any other answer lets it go on.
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

void TForm1::focusGrid(SetupGrid grid)
{
    switch (grid) {
    case SetupGrid::sgrid:
        ui->sgrid->setFocus();
        break;
    case SetupGrid::xgrid:
        ui->xgrid->setFocus();
        break;
    case SetupGrid::ygrid:
        ui->ygrid->setFocus();
        break;
    }
}

void TForm1::prepareRun()
{
    ui->prog->setEnabled(true);
    ui->prog->setVisible(true);
    // Pumping here lets the progress indicator paint before the table is emptied and the generator
    // seeded.
    m_pump->processNow();
    // The new sample is allocated by the generator, beside the previous one, which stays
    // whole until the new one is accepted.
    emptyDataTable(2);
    m_pump->processNow();
    Seed_Random();
    // Holds the generator state right after seeding, before any case is drawn.
    m_lastRunSeed = random_state;
    m_pump->processNow();
}

void TForm1::progressHook()
{
    m_pump->tick();
}

void TForm1::setProgressShown(bool shown)
{
    // Hidden by the generator while the resample question is open, then shown again.
    ui->prog->setVisible(shown);
}
