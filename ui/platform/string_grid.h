// The string grid behind every table of the program: the setup grids, the regression grid, the
// data table, the consequences and comparison grids and the calculator's two grids.
//
// Cells are addressed (column, row) from 0. The first fixedRows() rows and fixedColumns()
// columns are caption cells: drawn grey, never typed into and kept from the user's selection.
// Row 0 is frozen as the view's header while the body scrolls. Cells hold plain text; numbers are
// read and written through the grid's locale and float format (see platform/cell_text.h).
//
// Code writes never raise cellsChanged or checkBoxClicked; only the user's typing, clipboard
// commands and check-box clicks do.
#pragma once

#include "ui/platform/grid_print_settings.h"

#include <QTableView>
#include <functional>

class StringGridModel;
class StringGridDelegate;
class StringGridHeader;

class StringGrid : public QTableView
{
    Q_OBJECT

public:
    using CellProvider = std::function<QString(int col, int row)>;

    explicit StringGrid(QWidget *parent = nullptr);
    ~StringGrid() override;

    void setColumnCount(int columns);
    int columnCount() const;
    // The row count includes the fixed caption rows.
    void setRowCount(int rows);
    int rowCount() const;
    // For a table of millions of rows that is emptied and refilled while hidden: its row count
    // changes reach the view only when it is shown again (see StringGridModel), or when
    // catchUpRows() brings them there before.
    void setRowCountDeferredWhileHidden(bool deferred);
    // Brings the row count to the view now, in steps with `betweenSteps` run after each.
    void catchUpRows(const std::function<void()> &betweenSteps);
    void setFixedRows(int rows);
    void setFixedColumns(int columns);
    int fixedRows() const;
    int fixedColumns() const;

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Throw PlatformError with the grid's message when the text is not a number.
    double floats(int col, int row) const;
    int ints(int col, int row) const;
    void setFloats(int col, int row, double value);
    void setInts(int col, int row, int value);
    // A printf-style format with one real conversion, such as "%.3f"; throws PlatformError for
    // anything else.
    void setFloatFormat(const QString &printfFormat);
    QString floatFormat() const;
    // Empties every cell, captions included, and drops the cell provider; styles, check boxes
    // and size stay.
    void clearCells();
    // Empties the stored texts of those rows in every column (provided rows keep their text).
    void clearRows(int firstRow, int lastRow);

    void setAlignment(int col, int row, Qt::Alignment alignment);
    // The alignment of every cell of the column that has none of its own (provided rows too).
    void setColumnAlignment(int col, Qt::Alignment alignment);
    void setFontColor(int col, int row, const QColor &color);
    void setFontBold(int col, int row, bool bold);
    void setFontItalic(int col, int row, bool italic);
    void setBackground(int col, int row, const QColor &color);
    void setReadOnly(int col, int row, bool readOnly);
    QColor fontColor(int col, int row) const;
    bool fontBold(int col, int row) const;
    bool fontItalic(int col, int row) const;
    QColor background(int col, int row) const;
    Qt::Alignment alignment(int col, int row) const;
    bool isReadOnly(int col, int row) const;

    void addCheckBox(int col, int row, bool checked);
    bool hasCheckBox(int col, int row) const;
    bool checkBoxState(int col, int row) const;
    void setCheckBoxState(int col, int row, bool checked);

    void selectCell(int col, int row);
    void selectRange(int col1, int row1, int col2, int row2);
    // (column, row, width, height) of the selection; a null rect when nothing is selected.
    QRect selectedRange() const;
    void setShowSelection(bool show);
    // Selects the cell and opens the in-cell editor on it (an editable cell only).
    void editCell(int col, int row);

    void setColumnWidthPx(int col, int px);
    void setDefaultRowHeightPx(int px);
    void setRowHeightPx(int row, int px);
    int columnWidthPx(int col) const;
    // Row 0's height is the frozen header's while it shows there.
    int rowHeightPx(int row) const;

    void setEditable(bool editable);
    bool isEditable() const;
    // Tab and Shift+Tab (with or without Ctrl) visit only the cells the user can type into or
    // tick, row by row, and past the last or before the first of them move the focus on to the
    // next or previous control. Coming in with Tab, the focus lands on the first such cell; with
    // Shift+Tab, on the last; otherwise on the current cell if it is one, else on the first.
    // Without this, Tab wraps around the grid's cells.
    void setTabThroughUserCells(bool through);
    // Ctrl+C, Ctrl+X and Ctrl+V on the selection. Cut and paste reach read-only cells too, but
    // never the caption cells or provided rows.
    void setClipboardEnabled(bool enabled);

    // Rows from firstRow on take their text from the provider instead of the grid's storage;
    // nothing is stored per provided cell. An empty provider removes it.
    void setCellProvider(int firstRow, CellProvider provider);

    // The whole grid, captions and hidden columns included, as an HTML table.
    QString toHtml() const;
    // Puts toHtml() on the clipboard as HTML and as plain text.
    void copyHtmlToClipboard() const;
    GridPrintSettings &printSettings();
    const GridPrintSettings &printSettings() const;
    // Draws the title block and the visible columns as a bordered table into rect, whose units
    // are unitsPerMm to the millimetre (10: the printer's 0.1 mm mapping). Returns the table's
    // rectangle.
    QRectF render(QPainter *painter, const QRectF &rect, qreal unitsPerMm = 10.0) const;

signals:
    void checkBoxClicked(int col, int row, bool checked);
    // The user changed cells: typing, paste or cut.
    void cellsChanged();
    // Every change the user makes in the in-cell editor, before it is committed.
    void editTextChanged(int col, int row, const QString &text);
    void rightClickCell(int col, int row);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    void keyboardSearch(const QString &search) override;

private:
    void applyFixedRows();
    QModelIndex nextCell(int col, int row, int step) const;
    // A shown cell the user can type into or tick.
    bool isUserCell(const QModelIndex &index) const;
    // The next cell the user can type into or tick after position row x columns + col, in
    // reading order (step 1) or backwards (step -1); invalid past either end.
    QModelIndex nextUserCell(int position, int step) const;
    QModelIndex userCellBeside(const QModelIndex &current, bool next) const;
    int firstVisibleColumnFrom(int col, int step) const;
    void copySelection() const;
    void cutSelection();
    void pasteClipboard();

    StringGridModel *m_model;
    StringGridDelegate *m_delegate;
    StringGridHeader *m_header;
    GridPrintSettings m_printSettings;
    QString m_floatFormat;
    bool m_clipboardEnabled = false;
    bool m_tabThroughUserCells = false;
    QMetaObject::Connection m_focusFollower;
    bool m_rowCountDeferredWhileHidden = false;
    // A left press on a caption cell: its drag and release are kept from the view.
    bool m_pressOnCaption = false;
};
