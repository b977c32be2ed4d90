// "Clear data and Reset all controls to Defaults": discards what the last run showed and returns
// the controls of every part of the main window, and the style dialogs, to fixed defaults. It
// asks nothing and cannot fail.
#include "ui/app/main_window.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/cutscore/cut_score_pages.h"
#include "ui/generation/run_results_view.h"
#include "ui/generation/setup_page.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/graphs/style_dialogs.h"
#include "ui/shared/page_tabs.h"
#include "ui/shared/run_activity.h"
#include "ui/shared/save_and_print_entries.h"

#include "ui_main_window.h"

void MainWindow::resetToDefaults()
{
    if (m_activity->isRunning())
        return;
    m_setup->resetToDefaults();
    m_results->resetToDefaults();
    m_comparison->clearTests();
    m_graphTools->resetZoom();
    m_styleDialogs->releaseAxes();
    m_cutScores->resetToDefaults();
    m_graphTools->resetToDefaults();
    m_styleDialogs->resetStyles();

    ui->pager->setCurrentIndex(0);
    m_entries->disableAll();
    m_tabs->setShown(PageTabs::Page::Scatterplot, false);
    m_tabs->setShown(PageTabs::Page::Consequences, false);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, false);

    m_setup->editRequiredCorrelation();
}
