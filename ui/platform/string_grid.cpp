/*
 * Presents a StringGridModel in a table view, with per-cell text, formatting and check boxes, plus
 * fixed caption rows and columns whose first row is drawn frozen in a custom header. Every cell
 * read or write goes through the model. The view adds keyboard and mouse rules on top: keys never
 * land on caption cells, drags select only the model's user area, and when tab-through is on, Tab
 * walks only visible, editable or checkable cells. While the grid is hidden, row-count changes can
 * be deferred in the model and are caught up on show. Clipboard work goes to GridClipboard, and
 * HTML and painted output go to GridRenderer.
 */
#include "ui/platform/string_grid.h"

#include "core/common/cell_text.h"
#include "core/common/platform_error.h"
#include "ui/platform/grid_clipboard.h"
#include "ui/platform/grid_renderer.h"
#include "ui/platform/string_grid_delegate.h"
#include "ui/platform/string_grid_header.h"
#include "ui/platform/string_grid_model.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Pixel sizes a new grid starts with.
constexpr int kDefaultColumnWidth = 64;
constexpr int kDefaultRowHeight = 22;

} // namespace

// The delegate is built on the model and the header on the delegate, so each must exist before the
// next one is made.
StringGrid::StringGrid(QWidget *parent)
    : QTableView(parent), m_model(new StringGridModel(this)),
      m_delegate(new StringGridDelegate(m_model, this)),
      m_header(new StringGridHeader(m_delegate, this)), m_floatFormat(u"%.2f"_s)
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);

    QHeaderView *rows = verticalHeader();
    rows->hide();
    // Uniform rows: the view then finds any row of a long table by arithmetic.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 lets setRowHeightPx shrink rows almost to nothing.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(kDefaultRowHeight);
    m_header->setDefaultSectionSize(kDefaultColumnWidth);
    // The header draws row 0, so its row height has to match the body's rows.
    m_header->setRowHeight(kDefaultRowHeight);

    // Selections are a single block, which matches the one rectangle that copy, cut and paste
    // take.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells stay read-only until setEditable turns editing on.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QFont gridFont = font();
    // Calibri where it is installed, else its metric twin.
    gridFont.setFamilies({u"Calibri"_s, u"Carlito"_s});
    gridFont.setPixelSize(15);
    setFont(gridFont);
    // Printed headers use the same font as the grid on screen.
    m_printSettings.headerFont = gridFont;

    connect(m_model, &StringGridModel::userEdited, this, &StringGrid::cellsChanged);
    connect(m_model, &StringGridModel::checkBoxToggled, this, &StringGrid::checkBoxClicked);
    connect(m_delegate, &StringGridDelegate::editTextChanged, this, &StringGrid::editTextChanged);
    // The header shows row 0, so a right click on it is reported as that row.
    connect(m_header, &StringGridHeader::rightClicked, this,
            [this](int col) { emit rightClickCell(col, 0); });
    // The focus ring of the current cell follows the focus between the grid, its in-cell editor
    // and other controls; the view itself repaints only when it gains or loses the focus.
    m_focusFollower =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            // The in-cell editor is a child of the grid, so focus moving into or out of it counts
            // too.
            const auto inGrid = [this](QWidget *widget) {
                return widget && (widget == this || isAncestorOf(widget));
            };
            if (inGrid(old) || inGrid(now))
                viewport()->update();
        });

    // A new grid has 5 columns and 5 rows, and applyFixedRows then sets up the header and row 0
    // for that size.
    m_model->resize(5, 5);
    applyFixedRows();
}

StringGrid::~StringGrid()
{
    // The focus leaves a widget while it is destroyed, when the grid is one no longer.
    disconnect(m_focusFollower);
}

void StringGrid::setColumnCount(int columns)
{
    // Keeps the current row count.
    m_model->resize(columns, rowCount());
}

int StringGrid::columnCount() const
{
    return m_model->columnCount();
}

void StringGrid::setRowCount(int rows)
{
    // While hidden with deferral on, the model is told to hold back the view's rows before
    // resizing; showEvent or turning deferral off catches them up.
    if (m_rowCountDeferredWhileHidden && !isVisible())
        m_model->deferViewRows();
    m_model->resize(columnCount(), rows);
    // Row 0 may exist only now, so its frozen state is applied again.
    applyFixedRows();
}

int StringGrid::rowCount() const
{
    return m_model->rows();
}

void StringGrid::setRowCountDeferredWhileHidden(bool deferred)
{
    m_rowCountDeferredWhileHidden = deferred;
    // Turning deferral off shows any held-back rows at once.
    if (!deferred)
        catchUpRows({});
}

// `betweenSteps` goes to the model, which calls it between steps of its catch-up. Afterwards
// applyFixedRows hides row 0 again if it was just added.
void StringGrid::catchUpRows(const std::function<void()> &betweenSteps)
{
    // Rows taken away meanwhile would have brought the view back to the top.
    if (m_model->showDeferredRows(betweenSteps))
        scrollToTop();
    applyFixedRows();
}

void StringGrid::showEvent(QShowEvent *event)
{
    // Catching up before the base show means the first paint already has the rows.
    catchUpRows({});
    QTableView::showEvent(event);
}

void StringGrid::setFixedRows(int rows)
{
    m_model->setFixedRows(rows);
    applyFixedRows();
}

void StringGrid::setFixedColumns(int columns)
{
    // Only fixed rows affect the header, so no applyFixedRows here.
    m_model->setFixedColumns(columns);
}

int StringGrid::fixedRows() const
{
    return m_model->fixedRows();
}

int StringGrid::fixedColumns() const
{
    return m_model->fixedColumns();
}

QString StringGrid::cell(int col, int row) const
{
    return m_model->text(col, row);
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    m_model->setText(col, row, text);
}

double StringGrid::floats(int col, int row) const
{
    // The text is parsed with the grid's locale; a cell that does not parse raises PlatformError
    // instead of giving a default.
    const std::optional<double> value = celltext::readFloat(cell(col, row), locale());
    if (!value)
        throw PlatformError(u"Cell does not contain a float value"_s);
    return *value;
}

int StringGrid::ints(int col, int row) const
{
    const std::optional<int> value = celltext::readInt(cell(col, row), locale());
    if (!value)
        throw PlatformError(u"Cell does not contain integer value"_s);
    return *value;
}

void StringGrid::setFloats(int col, int row, double value)
{
    // Formatted with the current float format and the grid's locale.
    setCell(col, row, celltext::formatFloat(m_floatFormat, value, locale()));
}

void StringGrid::setInts(int col, int row, int value)
{
    setCell(col, row, QString::number(value));
}

void StringGrid::setFloatFormat(const QString &printfFormat)
{
    // The format is checked before it is stored, so a rejected format leaves the previous one in
    // force.
    if (!celltext::isFloatFormat(printfFormat))
        throw PlatformError(u"Invalid float format: %1"_s.arg(printfFormat));
    m_floatFormat = printfFormat;
}

QString StringGrid::floatFormat() const
{
    return m_floatFormat;
}

void StringGrid::clearCells()
{
    m_model->clearTexts();
}

void StringGrid::clearRows(int firstRow, int lastRow)
{
    m_model->clearRows(firstRow, lastRow);
}

void StringGrid::setAlignment(int col, int row, Qt::Alignment alignment)
{
    // changeCell lets each setter change one attribute of one cell and leave the others as they
    // are.
    m_model->changeCell(col, row, [alignment](auto &c) { c.alignment = alignment; });
}

void StringGrid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    m_model->setColumnAlignment(col, alignment);
}

void StringGrid::setFontColor(int col, int row, const QColor &color)
{
    m_model->changeCell(col, row, [&color](auto &c) { c.fontColor = color; });
}

void StringGrid::setFontBold(int col, int row, bool bold)
{
    m_model->changeCell(col, row, [bold](auto &c) { c.bold = bold; });
}

void StringGrid::setFontItalic(int col, int row, bool italic)
{
    m_model->changeCell(col, row, [italic](auto &c) { c.italic = italic; });
}

void StringGrid::setBackground(int col, int row, const QColor &color)
{
    m_model->changeCell(col, row, [&color](auto &c) { c.background = color; });
}

void StringGrid::setReadOnly(int col, int row, bool readOnly)
{
    m_model->changeCell(col, row, [readOnly](auto &c) { c.readOnly = readOnly; });
}

QColor StringGrid::fontColor(int col, int row) const
{
    return m_model->fontColor(col, row);
}

bool StringGrid::fontBold(int col, int row) const
{
    return m_model->cell(col, row).bold;
}

bool StringGrid::fontItalic(int col, int row) const
{
    return m_model->cell(col, row).italic;
}

QColor StringGrid::background(int col, int row) const
{
    return m_model->background(col, row);
}

Qt::Alignment StringGrid::alignment(int col, int row) const
{
    return m_model->alignment(col, row);
}

bool StringGrid::isReadOnly(int col, int row) const
{
    return m_model->cell(col, row).readOnly;
}

void StringGrid::addCheckBox(int col, int row, bool checked)
{
    m_model->changeCell(col, row, [checked](auto &c) {
        c.hasCheckBox = true;
        c.checked = checked;
    });
}

bool StringGrid::hasCheckBox(int col, int row) const
{
    return m_model->cell(col, row).hasCheckBox;
}

bool StringGrid::checkBoxState(int col, int row) const
{
    return m_model->cell(col, row).checked;
}

void StringGrid::setCheckBoxState(int col, int row, bool checked)
{
    m_model->changeCell(col, row, [checked](auto &c) { c.checked = checked; });
}

void StringGrid::selectCell(int col, int row)
{
    selectRange(col, row, col, row);
}

void StringGrid::selectRange(int col1, int row1, int col2, int row2)
{
    // The corners may come in any order and are clamped into the grid. With 5 columns, col1 = 7
    // and col2 = 2 give left 2 and right 4.
    const int left = std::clamp(std::min(col1, col2), 0, columnCount() - 1);
    const int right = std::clamp(std::max(col1, col2), 0, columnCount() - 1);
    const int top = std::clamp(std::min(row1, row2), 0, rowCount() - 1);
    const int bottom = std::clamp(std::max(row1, row2), 0, rowCount() - 1);
    if (left > right || top > bottom)
        return;
    const QModelIndex first = m_model->index(top, left);
    // NoUpdate moves the current cell to the top-left corner without touching the selection, which
    // the next call then replaces.
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, m_model->index(bottom, right)),
                             QItemSelectionModel::ClearAndSelect);
}

QRect StringGrid::selectedRange() const
{
    // In the rectangle, x is a column and y a row. With nothing selected it stays a null QRect,
    // because uniting with a null rectangle gives the other one.
    QRect range;
    for (const QItemSelectionRange &part : selectionModel()->selection())
        range |= QRect(QPoint(part.left(), part.top()), QPoint(part.right(), part.bottom()));
    return range;
}

void StringGrid::setShowSelection(bool show)
{
    m_delegate->setShowSelection(show);
    // Repaints at once, because the delegate's flag alone does not trigger a paint.
    viewport()->update();
}

void StringGrid::editCell(int col, int row)
{
    // Selecting first makes the edited cell the current one.
    selectCell(col, row);
    edit(m_model->index(row, col));
}

void StringGrid::setColumnWidthPx(int col, int px)
{
    m_header->resizeSection(col, px);
}

void StringGrid::setDefaultRowHeightPx(int px)
{
    verticalHeader()->setDefaultSectionSize(px);
    m_header->setRowHeight(px);
    // updateGeometries lays out the header again at its new height.
    updateGeometries();
}

void StringGrid::setRowHeightPx(int row, int px)
{
    verticalHeader()->resizeSection(row, px);
    // Row 0 is drawn in the header, so its height is mirrored there.
    if (row == 0) {
        m_header->setRowHeight(px);
        updateGeometries();
    }
}

int StringGrid::columnWidthPx(int col) const
{
    return m_header->sectionSize(col);
}

int StringGrid::rowHeightPx(int row) const
{
    // With a caption row, row 0 is hidden in the body, so the header holds its real height.
    if (row == 0 && fixedRows() > 0)
        return m_header->rowHeight();
    return verticalHeader()->sectionSize(row);
}

void StringGrid::setEditable(bool editable)
{
    m_model->setEditable(editable);
    // AnyKeyPressed starts editing as soon as the user types into a cell.
    setEditTriggers(editable
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    // In a grid the user types into, Tab moves from cell to cell.
    setTabKeyNavigation(editable);
}

bool StringGrid::isEditable() const
{
    return m_model->isEditable();
}

void StringGrid::setTabThroughUserCells(bool through)
{
    m_tabThroughUserCells = through;
}

void StringGrid::setClipboardEnabled(bool enabled)
{
    m_clipboardEnabled = enabled;
}

void StringGrid::setCellProvider(int firstRow, CellProvider provider)
{
    m_model->setProvider(firstRow, std::move(provider));
}

QString StringGrid::toHtml() const
{
    return GridRenderer::toHtml(*this);
}

void StringGrid::copyHtmlToClipboard() const
{
    const QString html = toHtml();
    // The clipboard takes ownership of the mime data. Plain-text targets get the HTML markup
    // itself.
    auto *mime = new QMimeData;
    mime->setHtml(html);
    mime->setText(html);
    QApplication::clipboard()->setMimeData(mime);
}

GridPrintSettings &StringGrid::printSettings()
{
    return m_printSettings;
}

const GridPrintSettings &StringGrid::printSettings() const
{
    return m_printSettings;
}

QRectF StringGrid::render(QPainter *painter, const QRectF &rect, qreal unitsPerMm) const
{
    return GridRenderer::render(*this, painter, rect, unitsPerMm);
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    // When the clipboard is enabled, its shortcuts are handled here and never reach the view.
    if (m_clipboardEnabled) {
        if (event->matches(QKeySequence::Copy)) {
            copySelection();
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            cutSelection();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            pasteClipboard();
            return;
        }
    }
    // Ctrl+Tab moves on as Tab does: the in-cell editor takes it so too.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Alt+Tab is left alone. Tab without Shift moves forward, and Backtab or Shift+Tab moves back.
    if (m_tabThroughUserCells && tab && !(event->modifiers() & Qt::AltModifier)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab &&
                           !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::focusInEvent(QFocusEvent *event)
{
    // The keyboard comes in at a cell the user fills in, where it shows: with Tab at the first,
    // with Shift+Tab at the last, otherwise at the current cell when it is one, else the first.
    // A click chooses its own cell.
    const Qt::FocusReason reason = event->reason();
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (m_tabThroughUserCells && reason != Qt::MouseFocusReason &&
        (tab || !isUserCell(currentIndex()))) {
        // The empty index starts the walk at the first user cell, or with Shift+Tab at the last.
        const QModelIndex target = userCellBeside({}, reason != Qt::BacktabFocusReason);
        if (target.isValid())
            selectCell(target.column(), target.row());
    }
    QTableView::focusInEvent(event);
}

bool StringGrid::focusNextPrevChild(bool next)
{
    if (!m_tabThroughUserCells)
        return QTableView::focusNextPrevChild(next);
    // Inside the grid, Tab moves between user cells; only past the last or before the first does
    // the focus leave.
    if (const QModelIndex target = userCellBeside(currentIndex(), next); target.isValid()) {
        selectCell(target.column(), target.row());
        return true;
    }
    // Not the view's own, which would only send itself the Tab again.
    return QWidget::focusNextPrevChild(next);
}

void StringGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    // Only a Tab out of the editor in the outermost user cell takes this path.
    if (m_tabThroughUserCells && (next || hint == QAbstractItemDelegate::EditPreviousItem) &&
        !userCellBeside(currentIndex(), next).isValid()) {
        // Tab in the last cell: its text is in, and the focus moves on.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(next);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A right click reports the cell under the pointer and never changes the selection or current
    // cell.
    if (event->button() == Qt::RightButton) {
        if (index.isValid())
            emit rightClickCell(index.column(), index.row());
        event->accept();
        return;
    }
    // A press on a caption cell is remembered so that the move and release events belonging to it
    // are swallowed too.
    m_pressOnCaption = index.isValid() && m_model->isFixed(index.column(), index.row());
    if (m_pressOnCaption) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent *event)
{
    // The view would otherwise drag-select from wherever the previous press was.
    if (m_pressOnCaption) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The flag is reset here, so the next press starts fresh.
    if (std::exchange(m_pressOnCaption, false)) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    // With tab-through on, an invalid index means there is no further user cell in that direction.
    if (m_tabThroughUserCells && (cursorAction == MoveNext || cursorAction == MovePrevious))
        return userCellBeside(current, cursorAction == MoveNext);
    // Without tab-through, Tab wraps from row to row over the visible non-caption cells.
    if (current.isValid() && (cursorAction == MoveNext || cursorAction == MovePrevious))
        return nextCell(current.column(), current.row(), cursorAction == MoveNext ? 1 : -1);
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    if (!target.isValid())
        return target;
    // Keys never land on a caption cell.
    const int col = target.column() < fixedColumns() ? firstVisibleColumnFrom(fixedColumns(), 1)
                                                     : target.column();
    const int row = std::max(target.row(), fixedRows());
    // When no visible column lies past the captions, or the row is out of range, the cursor stays
    // put.
    if (col < 0 || row >= rowCount())
        return current;
    return m_model->index(row, col);
}

void StringGrid::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // The rectangle is in viewport pixels. Both corners must lie on cells, and the cells found are
    // clamped into the model's user area, so a drag never selects captions.
    const QRect r = rect.normalized();
    const QModelIndex from = indexAt(r.topLeft());
    const QModelIndex to = indexAt(r.bottomRight());
    const QRect area = m_model->userArea();
    if (!from.isValid() || !to.isValid() || area.isEmpty())
        return;
    const QPoint topLeft(std::clamp(from.column(), area.left(), area.right()),
                         std::clamp(from.row(), area.top(), area.bottom()));
    const QPoint bottomRight(std::clamp(to.column(), area.left(), area.right()),
                             std::clamp(to.row(), area.top(), area.bottom()));
    selectionModel()->select(QItemSelection(m_model->index(topLeft.y(), topLeft.x()),
                                            m_model->index(bottomRight.y(), bottomRight.x())),
                             command);
}

// Type-ahead search would ask every row of a provided table for its text.
void StringGrid::keyboardSearch(const QString &) {}

void StringGrid::applyFixedRows()
{
    // Row 0 of a grid with a caption row is shown frozen in the header, not in the body.
    const bool frozen = fixedRows() > 0;
    m_header->setVisible(frozen);
    // An empty grid has no row 0 to hide.
    if (rowCount() > 0)
        setRowHidden(0, frozen);
}

QModelIndex StringGrid::nextCell(int col, int row, int step) const
{
    // `first` and `last` are the outermost visible columns past the caption columns.
    const int first = firstVisibleColumnFrom(fixedColumns(), 1);
    const int last = firstVisibleColumnFrom(columnCount() - 1, -1);
    // With no visible data column or no data row, the current cell stays.
    if (first < 0 || last < first || rowCount() <= fixedRows())
        return currentIndex();
    // Example: 5 columns, 1 caption column, 1 caption row and 4 rows, step 1 from column 4 of row
    // 3. No visible column is found, so next becomes column 1 and row 4 wraps to row 1.
    int next = firstVisibleColumnFrom(col + step, step);
    if (next < first || next > last) {
        // Past either end of the row: on to the next (or previous) row, wrapping around.
        next = step > 0 ? first : last;
        row += step;
        if (row >= rowCount())
            row = fixedRows();
        else if (row < fixedRows())
            row = rowCount() - 1;
    }
    return m_model->index(row, next);
}

bool StringGrid::isUserCell(const QModelIndex &index) const
{
    // Hidden cells are skipped. The model's flags decide whether a cell can be edited or checked.
    return index.isValid() && !isColumnHidden(index.column()) && !isRowHidden(index.row()) &&
           (index.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
}

QModelIndex StringGrid::nextUserCell(int position, int step) const
{
    // Positions number the cells row by row: with 3 columns, position 5 is row 1, column 2. The
    // walk stops at either end without wrapping, and with no cells `end` is 0, so the loop never
    // runs.
    const int columns = columnCount();
    const int end = rowCount() * columns;
    for (position += step; position >= 0 && position < end; position += step) {
        const QModelIndex index = m_model->index(position / columns, position % columns);
        if (isUserCell(index))
            return index;
    }
    return {};
}

QModelIndex StringGrid::userCellBeside(const QModelIndex &current, bool next) const
{
    // Without a current cell the walk starts before the first cell or after the last.
    const int position = current.isValid() ? current.row() * columnCount() + current.column()
                         : next            ? -1
                                           : rowCount() * columnCount();
    return nextUserCell(position, next ? 1 : -1);
}

int StringGrid::firstVisibleColumnFrom(int col, int step) const
{
    // Gives -1 when no visible column is found, including when `col` starts out of range.
    for (; col >= 0 && col < columnCount(); col += step) {
        if (!isColumnHidden(col))
            return col;
    }
    return -1;
}

void StringGrid::copySelection() const
{
    const QRect range = selectedRange();
    // With nothing selected, the clipboard is left untouched.
    if (!range.isNull())
        QApplication::clipboard()->setText(GridClipboard::copy(*m_model, range));
}

void StringGrid::cutSelection()
{
    // Copies first, so the cleared text stays on the clipboard. cellsChanged is emitted only when
    // the cut actually changed cells.
    copySelection();
    if (GridClipboard::cut(*m_model, selectedRange()))
        emit cellsChanged();
}

void StringGrid::pasteClipboard()
{
    // The pasted text goes into the selected range, and cellsChanged is emitted only if the model
    // changed.
    if (GridClipboard::paste(*m_model, selectedRange(), QApplication::clipboard()->text()))
        emit cellsChanged();
}
