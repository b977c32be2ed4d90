// Reads the texts that a command hands to its window as the grid would show them afterwards.
#pragma once

#include "core/cutscore/grid_cells.h"

#include <QList>
#include <QString>

namespace testing {

// The text last written into [col,row], or "<unwritten>".
inline QString textAt(const QList<marlox::GridCellText> &cells, int col, int row)
{
    QString text = QStringLiteral("<unwritten>");
    for (const marlox::GridCellText &cell : cells)
        if (cell.col == col && cell.row == row)
            text = cell.text;
    return text;
}

// How often [col,row] is written.
inline int writesAt(const QList<marlox::GridCellText> &cells, int col, int row)
{
    int writes = 0;
    for (const marlox::GridCellText &cell : cells)
        writes += cell.col == col && cell.row == row ? 1 : 0;
    return writes;
}

} // namespace testing
