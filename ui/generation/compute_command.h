// The "Compute" command, the program's central command: it clears the previous results, drops
// the cuts that "Sticky" does not keep, has the setup page read the settings and checks them,
// draws the correlated sample and resamples it, then has the run's results shown and ends the
// run. It holds a RunLock while it runs; a close of the window meanwhile stops it at its next
// progress tick.
//
// Controls: Compute, prog.
#pragma once

#include "core/generation/sample.h"
#include "core/generation/settings_checks.h"
#include "core/kernel/seed_source.h"
#include "ui/generation/setup_grids.h"

#include <QObject>
#include <functional>

class Chart;
class DialogService;
class PageTabs;
class ProgressIndicator;
class QPushButton;
class RunActivity;
class RunResultsView;
class SaveAndPrintEntries;
class SetupPage;
struct DrawnSample;
struct RunState;

class ComputeCommand : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        QPushButton *computeButton;  // Compute
        ProgressIndicator *progress; // prog
    };
    // What a run needs of the cut-score and graph-tools parts.
    struct Neighbours
    {
        // Switches off every cut that "Sticky" does not keep.
        std::function<void()> dropCutsNotKept;
        // Draws the kept cuts again and recomputes their consequences.
        std::function<void()> redrawKeptCuts;
        // Returns both graphs to the standard plot, without the graph type's handler.
        std::function<void()> showStandardPlot;
        // The graphs lost their bubbles: the bubble plot adds them again when chosen.
        std::function<void()> forgetPlottedBubbles;
    };

    // Writes only the drawn sample; the setup page reads the settings, the results view shows
    // the rest.
    ComputeCommand(const Widgets &widgets, const SetupGrids &setupGrids, SetupPage &setup,
                   DrawnSample &drawn, const RunState &run, RunResultsView &results,
                   Chart &scatterplot, Chart &cutScoreGraph, DialogService &dialogs, PageTabs &tabs,
                   SaveAndPrintEntries &entries, RunActivity &activity, Neighbours neighbours,
                   marlox::SeedSource seeds);

    // The button's command: one run, unless one is running already.
    void compute();

private:
    void run();
    void resetForRun();
    void clearResults();
    bool settingsAccepted();
    void focusGridAfterRun(marlox::SetupGrid grid);
    void prepareRun();
    void progressTick();
    // The dialogs of a run: each first turns the locked controls off.
    DialogService &runDialogs();
    void stopIfClosing() const;
    void showRunResults();
    void endRun();

    Widgets m_widgets;
    SetupGrids m_setupGrids;
    SetupPage &m_setup;
    DrawnSample &m_drawn;
    const RunState &m_run;
    RunResultsView &m_results;
    Chart &m_scatterplot;
    Chart &m_cutScoreGraph;
    DialogService &m_dialogs;
    PageTabs &m_tabs;
    SaveAndPrintEntries &m_entries;
    RunActivity &m_activity;
    Neighbours m_neighbours;
    marlox::SeedSource m_seeds;
    // The arrays of the sample that the last run replaced, for the next run of the same size.
    marlox::Sample m_spareSample;
};
