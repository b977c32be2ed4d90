#include "ui/platform/string_grid_model.h"

#include <cstdlib>

#include <QtDebug>
#include <algorithm>

namespace {

// Cells that name no vertical alignment are centred vertically, as a one-line grid cell is.
Qt::Alignment withVerticalCentre(Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

} // namespace

StringGridModel::StringGridModel(QObject *parent) : QAbstractTableModel(parent) {}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_viewRows;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int col = index.column();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(col, row);
    case Qt::TextAlignmentRole:
        return int(alignment(col, row));
    case Qt::ForegroundRole:
        return fontColor(col, row);
    case Qt::BackgroundRole:
        return background(col, row);
    case Qt::CheckStateRole: {
        const Cell &c = cell(col, row);
        if (!c.hasCheckBox)
            return {};
        return c.checked ? Qt::Checked : Qt::Unchecked;
    }
    default:
        return {};
    }
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid())
        return false;
    const int col = index.column();
    const int row = index.row();
    if (role == Qt::EditRole) {
        if (!isUserEditable(col, row))
            return false;
        const QString typed = value.toString();
        if (typed == text(col, row))
            return true;
        setText(col, row, typed);
        emit userEdited();
        return true;
    }
    if (role == Qt::CheckStateRole) {
        if (!(flags(index) & Qt::ItemIsUserCheckable))
            return false;
        const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
        changeCell(col, row, [checked](Cell &c) { c.checked = checked; });
        emit checkBoxToggled(col, row, checked);
        return true;
    }
    return false;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells stay selectable so that code can park the selection on a caption; the view
    // keeps the user's mouse and keys away from them.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column();
    const int row = index.row();
    if (isUserEditable(col, row))
        result |= Qt::ItemIsEditable;
    // Read-only keeps the user from typing into a cell, not from ticking its box.
    if (cell(col, row).hasCheckBox && !isFixed(col, row))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

void StringGridModel::resize(int columns, int rows)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    constexpr int kResetAbove = 10000;
    if (m_viewRowsDeferred && rows != m_rows) {
        // The views catch up in showDeferredRows.
        m_rowsRemovedUnseen = m_rowsRemovedUnseen || rows < m_rows;
        m_rows = rows;
        m_cells.removeIf([rows](const auto &it) { return rowOf(it.key()) >= rows; });
        m_rowsChangedUnseen = true;
    } else if (std::abs(rows - m_rows) > kResetAbove && columns == m_columns) {
        // A big change of a large table is cheaper for the view as a reset than as inserted or
        // removed rows, which it would account for one by one.
        beginResetModel();
        m_rows = rows;
        m_viewRows = rows;
        m_cells.removeIf([rows](const auto &it) { return rowOf(it.key()) >= rows; });
        endResetModel();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        m_viewRows = rows;
        m_cells.removeIf([rows](const auto &it) { return rowOf(it.key()) >= rows; });
        endRemoveRows();
    } else if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        m_viewRows = rows;
        endInsertRows();
    }
    if (columns < m_columns) {
        beginRemoveColumns({}, columns, m_columns - 1);
        m_columns = columns;
        m_cells.removeIf([columns](const auto &it) { return columnOf(it.key()) >= columns; });
        endRemoveColumns();
    } else if (columns > m_columns) {
        beginInsertColumns({}, m_columns, columns - 1);
        m_columns = columns;
        endInsertColumns();
    }
}

bool StringGridModel::showDeferredRows(const std::function<void()> &betweenSteps)
{
    m_viewRowsDeferred = false;
    if (!m_rowsChangedUnseen)
        return false;
    const bool removed = m_rowsRemovedUnseen;
    m_rowsChangedUnseen = false;
    m_rowsRemovedUnseen = false;
    // Resets, as the changes would have ended in one. The first keeps the row count the view
    // has, which costs it nothing per row, or goes to none when there are fewer rows now: the
    // view drops a large table at once, where taking rows off its end would cost it a pass over
    // the rows that stay.
    beginResetModel();
    if (m_rows < m_viewRows)
        m_viewRows = 0;
    endResetModel();
    // A reset to more rows costs the view only the new rows' bookkeeping; in steps, a long
    // table lets the window process events meanwhile.
    constexpr int kRowsPerStep = 1 << 20;
    while (m_viewRows < m_rows) {
        beginResetModel();
        m_viewRows = m_rows - m_viewRows > kRowsPerStep ? m_viewRows + kRowsPerStep : m_rows;
        endResetModel();
        if (betweenSteps)
            betweenSteps();
    }
    return removed;
}

void StringGridModel::setFixedRows(int rows)
{
    m_fixedRows = std::max(rows, 0);
    notifyRows(0, m_rows - 1);
}

void StringGridModel::setFixedColumns(int columns)
{
    m_fixedColumns = std::max(columns, 0);
    notifyRows(0, m_rows - 1);
}

bool StringGridModel::contains(int col, int row) const
{
    return col >= 0 && row >= 0 && col < m_columns && row < m_rows;
}

QRect StringGridModel::userArea() const
{
    return QRect(QPoint(m_fixedColumns, m_fixedRows), QPoint(m_columns - 1, m_rows - 1));
}

bool StringGridModel::isUserEditable(int col, int row) const
{
    if (!m_editable || !contains(col, row) || isFixed(col, row) || isProvided(row))
        return false;
    const Cell &c = cell(col, row);
    return !c.readOnly && !c.hasCheckBox;
}

QString StringGridModel::text(int col, int row) const
{
    if (!contains(col, row))
        return {};
    if (isProvided(row))
        return m_provider(col, row);
    return cell(col, row).text;
}

void StringGridModel::setText(int col, int row, const QString &text)
{
    changeCell(col, row, [&text](Cell &c) { c.text = text; });
}

void StringGridModel::clearTexts()
{
    for (Cell &c : m_cells)
        c.text.clear();
    m_provider = nullptr;
    notifyRows(0, m_rows - 1);
}

void StringGridModel::clearRows(int firstRow, int lastRow)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_rows - 1);
    if (firstRow > lastRow)
        return;
    // Visit whichever is fewer: the addresses of the rows, or the stored cells.
    const qint64 addresses = qint64(lastRow - firstRow + 1) * m_columns;
    if (addresses <= m_cells.size()) {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int col = 0; col < m_columns; ++col) {
                auto it = m_cells.find(key(col, row));
                if (it != m_cells.end())
                    it->text.clear();
            }
        }
    } else {
        for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
            const int row = rowOf(it.key());
            if (row >= firstRow && row <= lastRow)
                it->text.clear();
        }
    }
    notifyRows(firstRow, lastRow);
}

void StringGridModel::setProvider(int firstRow, CellProvider provider)
{
    m_provider = std::move(provider);
    m_providerFirstRow = std::max(firstRow, 0);
    notifyRows(m_providerFirstRow, m_rows - 1);
}

const StringGridModel::Cell &StringGridModel::cell(int col, int row) const
{
    static const Cell empty;
    const auto it = m_cells.constFind(key(col, row));
    return it == m_cells.constEnd() ? empty : *it;
}

void StringGridModel::setColumnAlignment(int col, Qt::Alignment alignment)
{
    const auto known = m_columnAlignment.constFind(col);
    if (known != m_columnAlignment.constEnd() && *known == alignment)
        return;
    m_columnAlignment.insert(col, alignment);
    if (m_columns > 0)
        notifyRows(0, m_rows - 1);
}

Qt::Alignment StringGridModel::alignment(int col, int row) const
{
    Qt::Alignment result = cell(col, row).alignment;
    if (!result)
        result = m_columnAlignment.value(col, Qt::AlignLeft);
    return withVerticalCentre(result);
}

QColor StringGridModel::fontColor(int col, int row) const
{
    return cell(col, row).fontColor.value_or(QColor(Qt::black));
}

QColor StringGridModel::background(int col, int row) const
{
    const Cell &c = cell(col, row);
    if (c.background)
        return *c.background;
    return isFixed(col, row) ? fixedBackground() : QColor(Qt::white);
}

QColor StringGridModel::fixedBackground()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

void StringGridModel::warnOutside(int col, int row) const
{
    qWarning("StringGrid: cell (%d, %d) lies outside the %d x %d grid; write ignored", col, row,
             m_columns, m_rows);
}

void StringGridModel::notifyRows(int firstRow, int lastRow)
{
    lastRow = std::min(lastRow, m_viewRows - 1);
    if (m_columns > 0 && firstRow <= lastRow)
        notifyCells(firstRow, lastRow, 0, m_columns - 1);
}

void StringGridModel::notifyCells(int firstRow, int lastRow, int firstCol, int lastCol)
{
    emit dataChanged(index(firstRow, firstCol), index(lastRow, lastCol));
    // A frozen caption row is drawn by the grid's header, which repaints on header changes only.
    if (firstRow == 0 && m_fixedRows > 0)
        emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
}
