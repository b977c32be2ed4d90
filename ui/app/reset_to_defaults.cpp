// "Clear data and Reset all controls to Defaults": discards what the last run showed and returns
// the controls of every part of the main window, and the style dialogs, to fixed defaults. It
// asks nothing and cannot fail.
#include "ui/app/main_window.h"
#include "ui/app/page_tabs.h"
#include "ui/app/run_activity.h"
#include "ui/app/save_and_print_entries.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/cut_score_pages.h"
#include "ui/generation/run_results_view.h"
#include "ui/graphs/graph_tools_panel.h"

#include "ui/platform/chart.h"
#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

// While a run or a data save is active, this returns at once and changes nothing.
void MainWindow::ClearAllResettoDefaults1Click()
{
    if (m_activity->isRunning())
        return;
    // The three setup grids go back to three decimals.
    for (StringGrid *grid : {ui->sgrid, ui->xgrid, ui->ygrid})
        grid->setFloatFormat(QStringLiteral("%.3f"));

    StringGrid *s = ui->sgrid;
    // Cells (2, 1) to (2, 4) are emptied, and column 1 gets the defaults of a freshly built
    // RunSettings; the 0.0 written to (1, 1) is blanked again near the end.
    for (int row = 1; row <= 4; ++row)
        s->setCell(2, row, QString());
    s->setFloats(1, 1, 0.0);
    const marlox::RunSettings defaults;
    s->setInts(1, 2, defaults.Samplesize);
    s->setInts(1, 3, defaults.points);
    s->setInts(1, 4, defaults.iterations);

    // Each axis grid gets the same emptying and its default values. Check boxes (1, 5) and (1, 6)
    // are re-added unchecked, while both number types return to reals and both diagnostic flags to
    // false.
    const auto resetAxisGrid = [this](StringGrid *grid) {
        for (int row = 1; row <= 4; ++row)
            grid->setCell(2, row, QString());
        writeDefaultAxisValues(grid);
    };
    resetAxisGrid(ui->xgrid);
    m_run.settings.Xnumtype = marlox::kReals;
    m_run.settings.Ynumtype = marlox::kReals;
    m_run.axisTitles.Xdiagnostic = false;
    ui->xgrid->addCheckBox(1, 5, false);
    ui->xgrid->addCheckBox(1, 6, false);
    resetAxisGrid(ui->ygrid);
    m_run.axisTitles.Ydiagnostic = false;
    ui->ygrid->addCheckBox(1, 5, false);
    ui->ygrid->addCheckBox(1, 6, false);

    m_results->resetToDefaults();

    m_comparison->clearTests();

    m_graphTools->resetZoom();

    styleLink->releaseAxes();
    m_cutScores->resetToDefaults();

    m_graphTools->resetToDefaults();

    styleLink->resetStyles();

    // Back to the first page, with the other tabs hidden and the save and print entries off, as
    // setStartState leaves them.
    ui->pager->setCurrentIndex(0);
    m_entries->disableAll();
    m_tabs->setShown(PageTabs::Page::Scatterplot, false);
    m_tabs->setShown(PageTabs::Page::Consequences, false);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, false);

    // The empty cell (1, 1) of the setup grid gets the selection, focus and an open editor, so
    // typing goes straight into it; the axis grids' selection moves to (0, 0).
    s->setCell(1, 1, QString());
    s->setShowSelection(false);
    s->selectCell(1, 1);
    ui->xgrid->selectCell(0, 0);
    ui->ygrid->selectCell(0, 0);
    s->setFocus();
    s->editCell(1, 1);
}
