// The state of a run that the main window's pages and the other windows share: what the last
// "Compute" read and made (settings, sample, statistics, regression, bubbles), the cuts and the
// program's start folder and captions. Each part is written by one class only: the main window
// hands that class a reference to its part, and every other class reads the whole through a
// const RunState. The graph titles and axis increments live with the dialogs that edit them, the
// save folders with the commands that save.
#pragma once

#include "core/cutscore/cut_subset.h"
#include "core/generation/bubble_table.h"
#include "core/generation/data_table_view.h"
#include "core/generation/pair_grid.h"
#include "core/generation/regression_line.h"
#include "core/generation/run_settings.h"
#include "core/generation/sample.h"
#include "core/generation/sample_statistics.h"

#include <QString>
#include <cstdint>
#include <optional>

// How each axis title is written: with the sample's descriptive statistics or without.
struct AxisTitleMode
{
    bool xWithStatistics = false; // Xdiagnostic
    bool yWithStatistics = false; // Ydiagnostic
};

// Written by the setup page: what the setup grids hold, as the last "Compute" or the start read
// them.
struct SetupChoices
{
    marlox::RunSettings settings;
    AxisTitleMode axisTitles;
};

// Written by "Compute": the accepted sample and what was counted and computed while drawing it.
struct DrawnSample
{
    marlox::Sample sample;
    marlox::SampleStatistics statistics;
    // The distinct (X, Y) pairs counted while the last sample was drawn, when it could be.
    std::optional<marlox::PairCounts> countedPairs;
    std::uint32_t seed = 0; // the generator's state the last run started from
    marlox::BubbleTable bubbles;
};

// Written by the run's results view: what it shows of the sample.
struct ShownResults
{
    double b0 = 0.0; // intercept and slope of Y on X, as the regression grid shows them
    double b1 = 0.0;
    std::optional<marlox::Regression> regression; // none when every X value is the same
    // The sample as the data table shows it, while it does; the data save reads it from here.
    std::optional<marlox::DataTableView> dataTableView;
};

// Written by the cut-score pages: the cuts, whether each is set, and what the last cut
// regressions found.
struct CutState
{
    // The cuts on X and Y that the regressions use; their value boxes show them. They keep their
    // values while switched off.
    double xcut = 0.0;
    double ycut = 0.0;
    // Statistics of the subsets above the X cut, the Y cut and both (absent: too few cases).
    std::optional<marlox::SubsetStatistics> aboveX, aboveY, aboveXY;
    bool xCutSet = false;             // xcutchanged
    bool yCutSet = false;             // ycutchanged
    double casesAboveX = 0.0;         // n_aboveX
    double casesAboveY = 0.0;         // n_aboveY
    double casesAboveXY = 0.0;        // n_aboveXY
    double observedShareAboveX = 0.0; // observed share above the X cut (aboveXt1)
    double expectedShareAboveX = 0.0; // expected share above the X cut (aboveXt2)
};

// Written by the main window: its folder at start and its captions.
struct ProgramPaths
{
    QString startFolder;   // working folder at start; the help page lies below it (basedir)
    QString windowCaption; // the main window caption (formtitle)
    QString helpPage;      // help_file
};

struct RunState : SetupChoices, DrawnSample, ShownResults
{
    CutState cuts;
    ProgramPaths paths;
};
