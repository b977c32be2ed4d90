// Grid columns as one text, "a|b|c", so a table row of a test can state a whole column.
#pragma once

#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QStringList>

namespace testing {

// Writes the parts of "a|b|c" into [col,firstRow], [col,firstRow + 1], ... as the user would see
// them typed; an empty part leaves the cell empty.
inline void fillColumn(StringGrid &grid, int col, int firstRow, const QString &texts)
{
    const QStringList parts = texts.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); ++i)
        grid.setCell(col, firstRow + i, parts[i]);
}

// Types the parts of "a|b|c" into [col,firstRow], [col,firstRow + 1], ... as a user does, cell by
// cell; an empty part empties its cell, and a cell that already shows its part is left alone.
// False, with the test failed, when a cell takes no typing.
inline bool typeIntoColumn(StringGrid &grid, int col, int firstRow, const QString &texts,
                           user::Where where = user::Where::current())
{
    const QStringList parts = texts.split(QLatin1Char('|'));
    for (int i = 0; i < parts.size(); ++i) {
        if (grid.cell(col, firstRow + i) == parts[i])
            continue;
        if (!user::typeIntoCell(&grid, col, firstRow + i, parts[i], where))
            return false;
    }
    return true;
}

inline QString columnText(const StringGrid &grid, int col, int firstRow, int lastRow)
{
    QStringList parts;
    for (int row = firstRow; row <= lastRow; ++row)
        parts << grid.cell(col, row);
    return parts.join(QLatin1Char('|'));
}

} // namespace testing
