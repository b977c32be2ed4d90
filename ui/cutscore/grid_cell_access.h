// Between the string grids and the cut-score computations: a cell read the way the commands read
// it, the texts they hand back written in their order, and the grid's own message for a cell that
// is not a number.
#pragma once

#include "core/cutscore/grid_cells.h"

#include <QList>
#include <optional>

class DialogService;
class StringGrid;

namespace marlox {

// Blank when the text is empty or a single blank; the value follows the grid's locale.
CellReading readCell(const StringGrid &grid, int col, int row);

void writeCells(StringGrid &grid, const QList<GridCellText> &cells);

// How a command ends: its error dialog when it has a message, else the grid's own message at the
// unreadable cell (thrown, as the grid's read throws it); nothing when it has neither.
void reportEnd(DialogService &dialogs, const StringGrid &grid, const QString &message,
               const std::optional<CellPos> &unreadable);

} // namespace marlox
