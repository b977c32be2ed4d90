// The "Compute" command: reset, read and check the settings, prepare, generate the correlated
// sample, then show what the run found and end the run.
#include "ui/generation/compute_command.h"

#include "core/app/run_state.h"
#include "core/generation/bubble_table.h"
#include "core/generation/correlated_sample_generator.h"
#include "core/generation/setup_grid_rows.h"
#include "core/kernel/random_deviates.h"
#include "ui/generation/run_results_view.h"
#include "ui/generation/setup_page.h"
#include "ui/graphs/graph_design.h"
#include "ui/shared/page_tabs.h"
#include "ui/shared/run_activity.h"
#include "ui/shared/run_lock.h"
#include "ui/shared/save_and_print_entries.h"

#include "ui/platform/chart.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/event_pump.h"
#include "ui/platform/guarded_action.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/string_grid.h"

#include <QPushButton>
#include <optional>
#include <utility>

using namespace marlox;

namespace {

// Thrown at a progress tick once the window has been closed: the run unwinds from wherever it is.
struct RunCancelled
{};

} // namespace

ComputeCommand::ComputeCommand(const Widgets &widgets, const SetupGrids &setupGrids,
                               SetupPage &setup, DrawnSample &drawn, const RunState &run,
                               RunResultsView &results, Chart &scatterplot, Chart &cutScoreGraph,
                               DialogService &dialogs, PageTabs &tabs, SaveAndPrintEntries &entries,
                               RunActivity &activity, Neighbours neighbours, SeedSource seeds)
    : m_widgets(widgets), m_setupGrids(setupGrids), m_setup(setup), m_drawn(drawn), m_run(run),
      m_results(results), m_scatterplot(scatterplot), m_cutScoreGraph(cutScoreGraph),
      m_dialogs(dialogs), m_tabs(tabs), m_entries(entries), m_activity(activity),
      m_neighbours(std::move(neighbours)), m_seeds(std::move(seeds))
{
    connect(m_widgets.computeButton, &QPushButton::clicked, this,
            guarded(m_dialogs, [this] { compute(); }));
}

void ComputeCommand::compute()
{
    if (m_activity.isRunning())
        return;
    try {
        run();
    } catch (const RunCancelled &) {
        // Stopped at a progress tick because the window is closing: nothing more is shown.
    }
}

void ComputeCommand::run()
{
    RunLock lock(m_activity);

    resetForRun();
    m_setup.readRunSettings();
    if (!settingsAccepted())
        return;
    prepareRun();

    // The arrays of the sample before the last are drawn into again when the size is the same:
    // fresh memory costs the kernel a page clearing per 4 KB, about a seventh of the time of a
    // sample. The shown sample stays whole until the new one is accepted.
    Sample fresh = std::move(m_spareSample);
    if (fresh.size() != m_run.settings.sampleSize)
        fresh = Sample();
    SampleStatistics freshStats = m_run.statistics;
    const GenerationHooks hooks{
        [this] { progressTick(); },
        [this](const QString &question) { return runDialogs().confirmDialog(question); },
        [this](bool shown) { m_widgets.progress->setVisible(shown); },
        [this](int) { progressTick(); }};
    std::optional<PairCounts> freshPairs;
    switch (generateCorrelatedSample(m_run.settings, fresh, freshStats, hooks, &freshPairs)) {
    case GenerationOutcome::Accepted:
        break;
    case GenerationOutcome::Unreachable:
        runDialogs().errorDialog(unreachableBoundsMessage());
        return;
    case GenerationOutcome::NotFinite:
        // The previous sample and its statistics stay.
        runDialogs().errorDialog(nonFiniteStatisticMessage(nonFiniteStatistic(freshStats)));
        return;
    }
    m_spareSample = std::move(m_drawn.sample);
    m_drawn.sample = std::move(fresh);
    m_drawn.statistics = freshStats;
    m_drawn.countedPairs = std::move(freshPairs);
    showRunResults();
}

void ComputeCommand::resetForRun()
{
    m_scatterplot.undoZoom();
    m_cutScoreGraph.undoZoom();
    clearResults();
    m_results.clearAllSeries();
    m_setupGrids.settings.setShowSelection(true);
    m_setupGrids.x.selectCell(SetupColumn::Caption, AxisRow::Header);
    m_setupGrids.y.selectCell(SetupColumn::Caption, AxisRow::Header);
    m_neighbours.dropCutsNotKept();
}

void ComputeCommand::clearResults()
{
    m_results.clear();
    m_neighbours.forgetPlottedBubbles();
    m_neighbours.showStandardPlot();
    m_tabs.setShown(PageTabs::Page::Consequences, false);
    m_tabs.setShown(PageTabs::Page::CutScoreGraph, false);
}

bool ComputeCommand::settingsAccepted()
{
    for (const FailedCheck &check : failedChecks(m_run.settings)) {
        // The window may have been closed while an ownerless question was open.
        stopIfClosing();
        switch (check.dialog) {
        case CheckDialog::Error:
            runDialogs().errorDialog(check.text);
            break;
        case CheckDialog::RangeWarning:
            runDialogs().systemMessageBox(check.caption, check.text, MessageIcon::Error, false);
            break;
        case CheckDialog::RangeQuestion:
            if (runDialogs().systemMessageBox(check.caption, check.text, MessageIcon::Question,
                                              true) != DialogAnswer::Yes)
                continue; // No: the check counts as passed
            break;
        }
        focusGridAfterRun(check.focus);
        return false;
    }
    return true;
}

void ComputeCommand::focusGridAfterRun(SetupGrid grid)
{
    // The grids are locked until the run ends; the lock gives the focus then.
    switch (grid) {
    case SetupGrid::sgrid:
        m_activity.focusAfterRun(&m_setupGrids.settings);
        break;
    case SetupGrid::xgrid:
        m_activity.focusAfterRun(&m_setupGrids.x);
        break;
    case SetupGrid::ygrid:
        m_activity.focusAfterRun(&m_setupGrids.y);
        break;
    }
}

void ComputeCommand::prepareRun()
{
    stopIfClosing();
    m_widgets.progress->setEnabled(true);
    m_widgets.progress->setVisible(true);
    // Passes at the pump's pace, as everywhere in a run: a run that ends within one interval
    // spends nothing on painting a window that it is about to change again.
    progressTick();
    // The new sample is allocated by the generator, beside the previous one, which stays
    // whole until the new one is accepted.
    m_results.emptyDataTable(2);
    progressTick();
    randomState = m_seeds();
    m_drawn.seed = randomState;
    progressTick();
}

void ComputeCommand::progressTick()
{
    m_activity.pump()->tick();
    stopIfClosing();
}

DialogService &ComputeCommand::runDialogs()
{
    // A dialog lets the window process events.
    m_activity.holdControls();
    return m_dialogs;
}

void ComputeCommand::stopIfClosing() const
{
    if (m_activity.closeHeld())
        throw RunCancelled();
}

void ComputeCommand::showRunResults()
{
    const auto tick = [this] { progressTick(); };
    m_results.show(tick);
    if (m_run.settings.xIntegers() && m_run.settings.yIntegers()) {
        // Counted while the sample was drawn, unless its bounds span too many pairs.
        m_drawn.bubbles = m_drawn.countedPairs
                              ? bubbleTableOfPairs(*m_drawn.countedPairs)
                              : buildBubbleTable(m_drawn.sample.xValues, m_drawn.sample.yValues,
                                                 m_run.settings.sampleSize, tick);
    }
    m_drawn.countedPairs.reset();
    endRun();
}

void ComputeCommand::endRun()
{
    m_entries.enableAll();
    m_entries.setCutScoreEntriesEnabled(false);
    for (int index = Chart2Series::Bubbles; index <= Chart2Series::AboveBothCuts; ++index)
        m_cutScoreGraph.series(index).setActive(false);
    m_neighbours.redrawKeptCuts();
    m_tabs.setShown(PageTabs::Page::Scatterplot, true);
    m_tabs.setShown(PageTabs::Page::CutScoreGraph, true);
}
