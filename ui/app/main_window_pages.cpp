// The pages of the main window: what showing or leaving each one does to the graph tools and
// the comparison of two tests.
#include "ui/app/main_window.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/graphs/graph_tools_panel.h"

#include "ui_main_window.h"

void MainWindow::pagerCurrentChanged(int index)
{
    // The page left is hidden before the new one is shown, as the handlers expect.
    if (m_shownPage == ui->pager->indexOf(ui->corplot))
        scatterplotPageLeft();
    m_shownPage = index;
    QWidget *page = ui->pager->widget(index);
    if (page == ui->AdvSmoothTabPager12)
        setupPageShown();
    else if (page == ui->corplot)
        scatterplotPageShown();
    else if (page == ui->AdvSmoothTabPage2)
        consequencesPageShown();
    else if (page == ui->cutplot)
        cutScoreGraphPageShown();
}

void MainWindow::setupPageShown()
{
    m_graphTools->hide();
}

void MainWindow::scatterplotPageShown()
{
    m_graphTools->showForGraphPage();
}

void MainWindow::scatterplotPageLeft()
{
    m_graphTools->hide();
}

void MainWindow::consequencesPageShown()
{
    m_graphTools->hide();
    m_comparison->selectResultCell();
}

void MainWindow::cutScoreGraphPageShown()
{
    scatterplotPageShown();
}
