// A right click on any cell of a setup, result or comparison grid copies that whole grid to the
// clipboard as HTML (and the same text as plain text), confirmed by a notice.
#include "app/Marlox_Unit1.h"

#include "cutscore/comparison_panel.h"
#include "platform/dialog_service.h"
#include "platform/string_grid.h"

#include <QMimeData>

void TForm1::copyGrid(StringGrid *grid, const QString &notice)
{
    const QString html = grid->toHtml();
    auto *data = new QMimeData;
    data->setHtml(html);
    data->setText(html);
    dialogService().setClipboard(data);
    showNotice(notice, NoticeVariant::Standard);
}

void TForm1::sgridRightClickCell(int, int)
{
    copyGrid(sgrid(), QStringLiteral(" Correlation grid copied to clipboard   "));
}

void TForm1::xgridRightClickCell(int, int)
{
    copyGrid(xgrid(), QStringLiteral(" X-grid copied to clipboard   "));
}

void TForm1::ygridRightClickCell(int, int)
{
    copyGrid(ygrid(), QStringLiteral(" Y-grid Copied to clipboard   "));
}

void TForm1::rgridRightClickCell(int, int)
{
    copyGrid(rgrid(), QStringLiteral("  Regression grid copied to clipboard   "));
}

void TForm1::agridRightClickCell(int, int)
{
    copyGrid(agrid(), QStringLiteral("   Copied to clipboard   "));
}

void TForm1::bgridRightClickCell(int, int)
{
    copyGrid(comparison()->grid(), QStringLiteral("   Copied to clipboard   "));
}
