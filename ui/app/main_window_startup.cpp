// Start-up of the main window: folders, caption, pages and the default settings.
#include "ui/app/main_window.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/shared/page_tabs.h"
#include "ui/shared/save_and_print_entries.h"

#include "ui/generation/setup_page.h"
#include "ui_main_window.h"

#include <QDir>

// Records the working directory as the start folder, from which openHelp builds HTML/index.html.
// It shows only the first page, hiding the other three tabs, and leaves the save and print entries
// off until there is something to save.
void MainWindow::setStartState()
{
    m_run.paths.startFolder = QDir::currentPath();
    m_saveFolders = marlox::SaveFolders::atStart();

    ui->pager->setCurrentIndex(0);
    m_tabs->setShown(PageTabs::Page::Scatterplot, false);
    m_tabs->setShown(PageTabs::Page::Consequences, false);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, false);

    m_setup->showStartValues();

    m_graphTools->applySymbolOutlineWidthAndSize();

    m_entries->disableAll();
}
