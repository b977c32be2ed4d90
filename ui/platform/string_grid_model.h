// The cells behind a StringGrid: texts and per-cell styles, addressed (column, row) exactly as the
// grid addresses them, so model row r is grid row r. Only cells that carry something are stored,
// and rows from the provider's first row on take their text from the provider, so a table of
// millions of rows costs no memory per row here.
//
// Code writes (setText and the style setters) never raise a user signal; the view's own writes
// through setData (typing, a check-box click) raise userEdited or checkBoxToggled.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class StringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using CellProvider = std::function<QString(int col, int row)>;

    struct Cell
    {
        QString text;
        std::optional<QColor> fontColor;
        std::optional<QColor> background;
        Qt::Alignment alignment; // empty: the column's alignment
        bool bold = false;
        bool italic = false;
        bool readOnly = false;
        bool hasCheckBox = false;
        bool checked = false;

        bool operator==(const Cell &) const = default;
    };

    explicit StringGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void resize(int columns, int rows);
    // The row count of the grid. rowCount() is the one the views see, which lags behind while
    // row changes are deferred.
    int rows() const { return m_rows; }
    // Until showDeferredRows(), row count changes reach the cells at once and the views not at
    // all: a hidden table of a million rows is emptied and refilled without the view's per-row
    // bookkeeping, which it then does at most once, and not at all when the table comes back
    // with the row count it had.
    void deferViewRows() { m_viewRowsDeferred = true; }
    // Ends deferring; the views catch up through a model reset and, for more rows than they
    // had, rows added at the end a step at a time, with `betweenSteps` run after each step. True
    // when rows were taken away meanwhile.
    bool showDeferredRows(const std::function<void()> &betweenSteps = {});
    void setFixedRows(int rows);
    void setFixedColumns(int columns);
    int fixedRows() const { return m_fixedRows; }
    int fixedColumns() const { return m_fixedColumns; }
    bool isFixed(int col, int row) const { return col < m_fixedColumns || row < m_fixedRows; }
    bool contains(int col, int row) const;
    bool isProvided(int row) const { return m_provider && row >= m_providerFirstRow; }
    // Cut and paste reach every cell inside the grid but the captions and provided rows.
    bool takesClipboard(int col, int row) const
    {
        return contains(col, row) && !isFixed(col, row) && !isProvided(row);
    }
    // The cells outside the caption rows and columns.
    QRect userArea() const;

    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    // Whether the user may type into the cell: an editable grid, a stored, non-fixed,
    // non-read-only cell without a check box.
    bool isUserEditable(int col, int row) const;

    QString text(int col, int row) const;
    void setText(int col, int row, const QString &text);
    void clearTexts();
    void clearRows(int firstRow, int lastRow);
    void setProvider(int firstRow, CellProvider provider);

    // Changes the stored cell (creating it) and repaints it. Writes outside the grid are ignored.
    template <typename Change> void changeCell(int col, int row, Change change)
    {
        if (!contains(col, row)) {
            warnOutside(col, row);
            return;
        }
        Cell &stored = m_cells[key(col, row)];
        const Cell before = stored;
        change(stored);
        // Every notice costs the views a repaint, and a caption row's the header a new layout:
        // a run writes the same colours and alignments each time.
        if (row < m_viewRows && !(stored == before))
            notifyCells(row, row, col, col);
    }

    // The cell as it is drawn, defaults filled in; nullptr-free for every address.
    const Cell &cell(int col, int row) const;
    void setColumnAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment alignment(int col, int row) const;
    QColor fontColor(int col, int row) const;
    QColor background(int col, int row) const;

    static QColor fixedBackground();

signals:
    void userEdited();
    void checkBoxToggled(int col, int row, bool checked);

private:
    static quint64 key(int col, int row) { return (quint64(quint32(row)) << 32) | quint32(col); }
    static int rowOf(quint64 key) { return int(key >> 32); }
    static int columnOf(quint64 key) { return int(key & 0xFFFFFFFFu); }
    void warnOutside(int col, int row) const;
    void notifyRows(int firstRow, int lastRow);
    void notifyCells(int firstRow, int lastRow, int firstCol, int lastCol);

    QHash<quint64, Cell> m_cells;
    QHash<int, Qt::Alignment> m_columnAlignment;
    CellProvider m_provider;
    int m_providerFirstRow = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_viewRows = 0;
    bool m_viewRowsDeferred = false;
    bool m_rowsChangedUnseen = false;
    bool m_rowsRemovedUnseen = false;
    int m_fixedRows = 1;
    int m_fixedColumns = 1;
    bool m_editable = false;
};
