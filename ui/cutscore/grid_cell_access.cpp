/*
 * Connects the string grids to the cut-score commands: readCell returns whether a cell is blank
 * together with its value read in the grid's locale, writeCells sets the texts in list order, and
 * reportEnd chooses how a command ends.
 */
#include "ui/cutscore/grid_cell_access.h"

#include "core/common/cell_text.h"
#include "ui/platform/dialog_service.h"
#include "ui/platform/string_grid.h"

namespace marlox {

CellReading readCell(const StringGrid &grid, int col, int row)
{
    const QString text = grid.cell(col, row);
    return {text.isEmpty() || text == QStringLiteral(" "),
            celltext::readFloat(text, grid.locale())};
}

void writeCells(StringGrid &grid, const QList<GridCellText> &cells)
{
    for (const GridCellText &cell : cells)
        grid.setCell(cell.col, cell.row, cell.text);
}

void reportEnd(DialogService &dialogs, const StringGrid &grid, const QString &message,
               const std::optional<CellPos> &unreadable)
{
    if (!message.isEmpty())
        dialogs.errorDialog(message);
    else if (unreadable)
        grid.floats(unreadable->col, unreadable->row);
}

} // namespace marlox
