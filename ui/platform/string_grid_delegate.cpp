/*
 * Paints each cell from the model's stored text and styles, rings the current cell while the grid
 * or its editor holds the focus, and supplies the in-cell editor and the check-box handling. paint
 * decides whether the cell shows as selected and whether it gets the ring, and leaves the fill,
 * box and text to paintCell, which can also be called on its own with any rect and widget.
 * editorEvent toggles a check box through the model's setData, reading its present state from the
 * model. createEditor copies the cell's font and alignment onto a frameless line editor and
 * forwards every user edit as editTextChanged.
 */
#include "ui/platform/string_grid_delegate.h"

#include "ui/platform/fitted_text.h"
#include "ui/platform/string_grid_model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Horizontal inset, in pixels, of both the text and the check box from the cell's edges.
constexpr int kTextMargin = 3;
// Pen width of the focus ring; the editor is shrunk by the same amount so that the ring stays
// visible around it.
constexpr int kFocusRingWidth = 2;

// Falls back to the application style when no widget is given, since paintCell accepts a null
// widget.
const QStyle *styleOf(const QWidget *widget)
{
    return widget ? widget->style() : QApplication::style();
}

// Whether the cell is the view's current one while the view or its in-cell editor has the focus.
bool hasKeyboard(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // There is no ring when the option's widget is not an item view or the cell is not its current
    // one.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view || index != view->currentIndex())
        return false;
    const QWidget *focus = QApplication::focusWidget();
    // The in-cell editor is a child of the view, so the ring stays while the user types.
    return focus && (focus == view || view->isAncestorOf(focus));
}

} // namespace

StringGridDelegate::StringGridDelegate(const StringGridModel *model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{}

// Only bold and italic come from the cell; family and size stay those of base.
QFont StringGridDelegate::cellFont(int col, int row, const QFont &base) const
{
    const StringGridModel::Cell &c = m_model->cell(col, row);
    QFont font = base;
    font.setBold(c.bold);
    font.setItalic(c.italic);
    return font;
}

void StringGridDelegate::paintCell(QPainter *painter, const QRect &rect, int col, int row,
                                   bool selected, const QWidget *widget) const
{
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    painter->save();
    // The clip keeps the fill, the box and the text inside this cell's rect.
    painter->setClipRect(rect);
    // The highlight colour replaces the cell's own background entirely.
    painter->fillRect(rect, selected ? palette.color(QPalette::Highlight)
                                     : m_model->background(col, row));
    const StringGridModel::Cell &c = m_model->cell(col, row);
    if (c.hasCheckBox) {
        QStyleOptionButton box;
        box.rect = checkBoxRect(rect, col, row, widget);
        box.state = QStyle::State_Enabled | (c.checked ? QStyle::State_On : QStyle::State_Off);
        styleOf(widget)->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    } else {
        // Only a horizontal margin is taken; the vertical placement comes from the cell's
        // alignment.
        const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        const QString text = m_model->text(col, row);
        // A text wider than its cell (a caption with an extreme number) is drawn smaller, whole.
        const QFont font = cellFont(col, row, widget ? widget->font() : QApplication::font());
        painter->setFont(fontFittingWidth(font, text, textRect.width()));
        painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                                 : m_model->fontColor(col, row));
        painter->drawText(textRect, int(m_model->alignment(col, row)) | Qt::TextSingleLine, text);
    }
    painter->restore();
}

void StringGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const int col = index.column();
    const int row = index.row();
    // Caption cells never show as selected, and setShowSelection(false) hides the selection on
    // every cell; the focus ring below still marks the current one.
    const bool selected =
        m_showSelection && (option.state & QStyle::State_Selected) && !m_model->isFixed(col, row);
    paintCell(painter, option.rect, col, row, selected, option.widget);
    if (hasKeyboard(option, index)) {
        const QPalette palette = option.widget->palette();
        painter->save();
        painter->setPen(QPen(palette.color(QPalette::Highlight), kFocusRingWidth));
        painter->setBrush(Qt::NoBrush);
        // Insetting by half the pen width keeps the whole stroke inside the cell: a 2 px pen is
        // drawn 1 px in from each edge.
        const qreal inset = kFocusRingWidth / 2.0;
        painter->drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
        painter->restore();
    }
}

void StringGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    // The editor is 2 px smaller on each side: an 80 by 24 cell gives a 76 by 20 editor.
    editor->setGeometry(
        option.rect.adjusted(kFocusRingWidth, kFocusRingWidth, -kFocusRingWidth, -kFocusRingWidth));
}

QWidget *StringGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const int col = index.column();
    const int row = index.row();
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(cellFont(col, row, option.font));
    editor->setAlignment(m_model->alignment(col, row));
    // createEditor is const by Qt's signature; the signal changes nothing of the delegate.
    auto *self = const_cast<StringGridDelegate *>(this);
    connect(editor, &QLineEdit::textEdited, self,
            [self, col, row](const QString &text) { emit self->editTextChanged(col, row, text); });
    return editor;
}

bool StringGridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int col = index.column();
    const int row = index.row();
    // Returning false leaves the event to the view's normal handling.
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    bool toggle = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Clicks with other buttons or beside the box go on to the view, so they still select the
        // cell.
        if (mouse->button() != Qt::LeftButton || !checkBoxRect(option.rect, col, row, option.widget)
                                                      .contains(mouse->position().toPoint()))
            return false;
        // The box toggles on release; the press and double click are only kept from the view.
        toggle = event->type() == QEvent::MouseButtonRelease;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        toggle = true;
        break;
    }
    default:
        return false;
    }
    if (toggle) {
        // The new state is the opposite of the one stored in the model.
        const bool checked = m_model->cell(col, row).checked;
        model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    // A handled event is consumed, so the view neither selects nor starts editing on it.
    return true;
}

QRect StringGridDelegate::checkBoxRect(const QRect &cellRect, int col, int row,
                                       const QWidget *widget) const
{
    const QStyle *style = styleOf(widget);
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, widget));
    const QRect inner = cellRect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    // The box follows the cell's alignment within the text margins; editorEvent hit-tests this
    // same rect, so clicks match what is drawn.
    return QStyle::alignedRect(Qt::LeftToRight, m_model->alignment(col, row), size, inner);
}
