// Grid columns as one text, "a|b|c", so a table row of a test can state a whole column.
#pragma once

#include "platform/string_grid.h"

#include <QStringList>

namespace testing {

// Writes the parts of "a|b|c" into [col,firstRow], [col,firstRow + 1], ... as the user would see
// them typed; an empty part leaves the cell empty.
inline void FillColumn(StringGrid &grid, int col, int firstRow, const QString &texts)
{
    const QStringList parts = texts.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); ++i)
        grid.setCell(col, firstRow + i, parts[i]);
}

inline QString ColumnText(const StringGrid &grid, int col, int firstRow, int lastRow)
{
    QStringList parts;
    for (int row = firstRow; row <= lastRow; ++row)
        parts << grid.cell(col, row);
    return parts.join(QLatin1Char('|'));
}

} // namespace testing
