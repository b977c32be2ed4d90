// The pages of the main window: what showing or leaving each one does to the graph tools, and
// the grid check boxes that set the axis types.
#include "ui/app/main_window.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/graphs/graph_tools_panel.h"

#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

void MainWindow::pagerCurrentChanged(int index)
{
    // The page left is hidden before the new one is shown, as the handlers expect.
    if (m_shownPage == ui->pager->indexOf(ui->corplot))
        corplotHide();
    m_shownPage = index;
    QWidget *page = ui->pager->widget(index);
    if (page == ui->AdvSmoothTabPager12)
        AdvSmoothTabPager12Show();
    else if (page == ui->corplot)
        corplotShow();
    else if (page == ui->AdvSmoothTabPage2)
        AdvSmoothTabPage2Show();
    else if (page == ui->cutplot)
        cutplotShow();
}

void MainWindow::AdvSmoothTabPager12Show()
{
    m_graphTools->hide();
}

void MainWindow::corplotShow()
{
    m_graphTools->showForGraphPage();
}

void MainWindow::corplotHide()
{
    m_graphTools->hide();
}

void MainWindow::AdvSmoothTabPage2Show()
{
    m_graphTools->hide();
    selectComparisonResultCell();
}

void MainWindow::cutplotShow()
{
    corplotShow();
}

void MainWindow::selectComparisonResultCell()
{
    m_comparison->selectResultCell();
}
