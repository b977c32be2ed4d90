// What a run of "Compute" shows on the pages, once its sample is accepted: the titles and axes of
// both graphs, the thinned scatter, the Actual columns of the setup grids, the regression, the
// data table, the fit line and the ellipse; and the emptying of all of it before the next run.
// The texts and numbers come from the core's generation folder; here they are written and drawn.
//
// Controls: rgrid, cordat, Label1, Label2.
#pragma once

#include "ui/generation/setup_grids.h"

#include <functional>

class Chart;
class QLabel;
class StringGrid;
class StyleDialogs;
struct RunState;
struct ShownResults;
namespace marlox {
struct GraphTitles;
}

class RunResultsView
{
public:
    struct Widgets
    {
        StringGrid *regressionGrid; // rgrid
        StringGrid *dataTable;      // cordat
        QLabel *dataTableCaption;   // Label1
        QLabel *regressionCaption;  // Label2
    };

    // Writes only the shown results; reads the rest of the run.
    RunResultsView(const Widgets &widgets, const SetupGrids &setupGrids, ShownResults &shown,
                   const RunState &run, Chart &scatterplot, Chart &cutScoreGraph,
                   StyleDialogs &styleDialogs);

    // Hides the results and empties the Actual cells and the data table, which keeps as many
    // rows as the sample size last read.
    void clear();
    // Removes every point of every series of both graphs; styles and activity stay.
    void clearAllSeries();
    // Empties the data table down to its header, with rowCount rows in all.
    void emptyDataTable(int rowCount);
    // Shows the accepted sample of the run; progressTick runs between the longer steps.
    void show(const std::function<void()> &progressTick);
    // What "Clear data and Reset all controls to Defaults" does to the results.
    void resetToDefaults();

private:
    void designResultGrids();
    marlox::GraphTitles runTitles() const;
    void writeRunIncrements();
    void showTitlesOnGraphs(const marlox::GraphTitles &titles);
    void writeAxisRanges();
    void plotThinnedScatter(const std::function<void()> &progressTick);
    void writeActualColumns();
    void writeRegression();
    void drawFitLine();
    void showDataTable(const std::function<void()> &progressTick);
    void drawEllipse();

    Widgets m_widgets;
    SetupGrids m_setupGrids;
    ShownResults &m_shown;
    const RunState &m_run;
    Chart &m_scatterplot;
    Chart &m_cutScoreGraph;
    StyleDialogs *m_styleDialogs;
};
