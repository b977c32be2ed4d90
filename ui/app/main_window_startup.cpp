// Start-up of the main window: folders, caption, pages and the default settings.
#include "core/app/program_version.h"
#include "core/app/remembered_folder.h"
#include "ui/app/main_window.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/shared/page_tabs.h"
#include "ui/shared/save_and_print_entries.h"

#include "ui/generation/setup_page.h"
#include "ui_main_window.h"

#include <QDir>

void MainWindow::setStartState()
{
    m_run.paths.basedir = QDir::currentPath();
    m_run.paths.outpath = marlox::fixedOutputFolder();
    m_run.paths.lastdirpath = m_run.paths.outpath;
    m_run.paths.outpath = marlox::readRememberedFolder(m_run.paths.lastdirpath);

    m_run.paths.formtitle = QStringLiteral("MarLox v.") + marlox::programVersion();
    setWindowTitle(m_run.paths.formtitle);

    ui->pager->setCurrentIndex(0);
    m_tabs->setShown(PageTabs::Page::Scatterplot, false);
    m_tabs->setShown(PageTabs::Page::Consequences, false);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, false);

    m_setup->showStartValues();

    m_graphTools->applySymbolOutlineWidthAndSize();

    m_entries->disableAll();
    m_run.cuts.xcutchanged = false;
    m_run.cuts.ycutchanged = false;
}
