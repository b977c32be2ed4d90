/*
 * Bridges between cut-score code and a string grid: one cell read as a blank flag plus a parsed
 * number, a batch of texts written, and the end of an edit reported.
 */
#include "cutscore/grid_cell_access.h"

#include "platform/cell_text.h"
#include "platform/dialog_service.h"
#include "platform/string_grid.h"

namespace marlox {

CellReading ReadCell(const StringGrid &grid, int col, int row)
{
    const QString text = grid.cell(col, row);
    // A cell holding a single space counts as blank, as an empty one does.
    return {text.isEmpty() || text == QStringLiteral(" "),
            celltext::readFloat(text, grid.locale())};
}

void WriteCells(StringGrid &grid, const QList<GridCellText> &cells)
{
    for (const GridCellText &cell : cells)
        grid.setCell(cell.col, cell.row, cell.text);
}

void ReportEnd(const StringGrid &grid, const QString &message,
               const std::optional<CellPos> &unreadable)
{
    if (!message.isEmpty())
        dialogService().errorDialog(message);
    else if (unreadable)
        grid.floats(unreadable->col, unreadable->row);
}

} // namespace marlox
