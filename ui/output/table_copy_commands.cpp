// A right click on any cell of a setup, result or comparison grid copies that whole grid to the
// clipboard as HTML (and the same text as plain text), confirmed by a notice.
#include "ui/app/main_window.h"

#include "ui/cutscore/comparison_panel.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/string_grid.h"

#include <QMimeData>

void MainWindow::copyGrid(StringGrid *grid, const QString &notice)
{
    const QString html = grid->toHtml();
    auto *data = new QMimeData;
    data->setHtml(html);
    data->setText(html);
    dialogService().setClipboard(data);
    showNotice(notice, NoticeVariant::Standard);
}

void MainWindow::sgridRightClickCell(int, int)
{
    copyGrid(sgrid(), QStringLiteral(" Correlation grid copied to clipboard   "));
}

void MainWindow::xgridRightClickCell(int, int)
{
    copyGrid(xgrid(), QStringLiteral(" X-grid copied to clipboard   "));
}

void MainWindow::ygridRightClickCell(int, int)
{
    copyGrid(ygrid(), QStringLiteral(" Y-grid Copied to clipboard   "));
}

void MainWindow::rgridRightClickCell(int, int)
{
    copyGrid(rgrid(), QStringLiteral("  Regression grid copied to clipboard   "));
}

void MainWindow::agridRightClickCell(int, int)
{
    copyGrid(agrid(), QStringLiteral("   Copied to clipboard   "));
}

void MainWindow::bgridRightClickCell(int, int)
{
    copyGrid(comparison()->grid(), QStringLiteral("   Copied to clipboard   "));
}
