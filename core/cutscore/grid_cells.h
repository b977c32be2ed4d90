// Grid cells as they pass between the cut-score windows and the computations behind them: what
// the window read from a cell, and the texts the computations hand back for the window to write.
// Cells are addressed [column, row] like the grids themselves, with the fixed header row and
// label column at index 0.
#pragma once

#include <QString>
#include <optional>

namespace marlox {

struct CellPos
{
    int col = 0;
    int row = 0;
    bool operator==(const CellPos &) const = default;
};

// One input cell as the window read it. A blank cell (empty or a single blank) and one holding
// "-" both read 0; only the blank one counts as blank. value is absent when the text is not a
// number: the command ends with the grid's own message at the first read of that cell.
struct CellReading
{
    bool blank = true;
    std::optional<double> value = 0.0;
};

// A text for the window to write into a cell, in the order the command writes it.
struct GridCellText
{
    int col = 0;
    int row = 0;
    QString text;
    bool operator==(const GridCellText &) const = default;
};

} // namespace marlox
