// A grid's clipboard commands as text operations on its cells. A range copies as rows of
// tab-separated cells; cut and paste write every cell the user may change that way, read-only
// ones included, but never a caption cell or a provided row.
#pragma once

#include <QRect>
#include <QString>

class StringGridModel;

class GridClipboard
{
public:
    static QString copy(const StringGridModel &model, const QRect &range);
    // Cut and paste return whether they wrote any cell.
    static bool cut(StringGridModel &model, const QRect &range);
    // The block lands at the selection's top left (moved off the captions); a single value
    // pasted onto a larger selection fills all of it.
    static bool paste(StringGridModel &model, const QRect &selection, const QString &text);
};
