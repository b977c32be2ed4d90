// The pages of the main window: what showing or leaving each one does to the graph tools, and
// the grid check boxes that set the axis types.
#include "app/Marlox_Unit1.h"
#include "cutscore/comparison_panel.h"

#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "ui_Marlox_Unit1.h"

void TForm1::pagerCurrentChanged(int index)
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

void TForm1::AdvSmoothTabPager12Show()
{
    ui->graphtools->setVisible(false);
}

void TForm1::corplotShow()
{
    ui->graphtools->setVisible(true);
    const bool integerPlot =
        spec.Xnumtype == marlox::kIntegers && spec.Ynumtype == marlox::kIntegers;
    ui->graphtype->setVisible(integerPlot);
    ui->Label3->setVisible(!integerPlot);
}

void TForm1::corplotHide()
{
    ui->graphtools->setVisible(false);
}

void TForm1::AdvSmoothTabPage2Show()
{
    ui->graphtools->setVisible(false);
    selectComparisonResultCell();
}

void TForm1::cutplotShow()
{
    corplotShow();
}

void TForm1::selectComparisonResultCell()
{
    m_comparison->selectResultCell();
}
