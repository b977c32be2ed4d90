/*
 * Copy joins cells with tabs and rows with line ends. Cut and paste send every write through one
 * helper that asks the model whether the cell takes clipboard text. Cells that refuse are skipped,
 * and each command reports whether it wrote anything.
 */
#include "ui/platform/grid_clipboard.h"

#include "ui/platform/string_grid_model.h"

#include <QStringList>
#include <algorithm>

namespace {

// Clipboard text as rows of tab-separated cells; a final line end ends the last row.
QList<QStringList> splitRows(QString text)
{
    // Carriage returns are removed, so CR LF line ends split like plain ones.
    text.remove(u'\r');
    // Only one trailing line end is dropped. Without this, "a\tb\nc\td\n" would paste a third row
    // holding one empty cell.
    if (text.endsWith(u'\n'))
        text.chop(1);
    QList<QStringList> rows;
    for (const QString &line : text.split(u'\n'))
        rows.append(line.split(u'\t'));
    return rows;
}

bool put(StringGridModel &model, int col, int row, const QString &value)
{
    if (!model.takesClipboard(col, row))
        return false;
    model.setText(col, row, value);
    return true;
}

} // namespace

QString GridClipboard::copy(const StringGridModel &model, const QRect &range)
{
    QStringList lines;
    for (int row = range.top(); row <= range.bottom(); ++row) {
        QStringList cells;
        for (int col = range.left(); col <= range.right(); ++col)
            cells.append(model.text(col, row));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

bool GridClipboard::cut(StringGridModel &model, const QRect &range)
{
    bool changed = false;
    for (int row = range.top(); row <= range.bottom(); ++row) {
        for (int col = range.left(); col <= range.right(); ++col)
            changed = put(model, col, row, QString()) || changed;
    }
    return changed;
}

bool GridClipboard::paste(StringGridModel &model, const QRect &selection, const QString &text)
{
    if (text.isEmpty() || selection.isEmpty())
        return false;
    const QList<QStringList> rows = splitRows(text);
    bool changed = false;
    // For example, a value of 7 pasted onto a 3 × 2 selection writes 7 into all six cells.
    if (rows.size() == 1 && rows.first().size() == 1 && selection.size() != QSize(1, 1)) {
        for (int row = selection.top(); row <= selection.bottom(); ++row) {
            for (int col = selection.left(); col <= selection.right(); ++col)
                changed = put(model, col, row, rows.first().first()) || changed;
        }
        return changed;
    }
    // Clamped past the fixed rows and columns, so a block never starts on a caption.
    const int left = std::max(selection.left(), model.fixedColumns());
    const int top = std::max(selection.top(), model.fixedRows());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            changed = put(model, left + c, top + r, rows.at(r).at(c)) || changed;
    }
    return changed;
}
