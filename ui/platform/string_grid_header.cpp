/*
 * Draws the grid's horizontal header as caption row 0 by having the delegate paint each section as
 * cell (column, 0) and then adding the body's grid lines. Its height comes from setRowHeight
 * rather than from the header's own text, and every mouse event is swallowed except a right click
 * on a section, which emits rightClicked.
 */
#include "ui/platform/string_grid_header.h"

#include "ui/platform/string_grid_delegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

StringGridHeader::StringGridHeader(const StringGridDelegate *delegate, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_delegate(delegate)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    // A 1 px minimum lets a section shrink to match a body column of any width.
    setMinimumSectionSize(1);
}

void StringGridHeader::setRowHeight(int px)
{
    m_rowHeight = px;
    // Makes layouts ask sizeHint again, so the new height takes effect.
    updateGeometry();
}

QSize StringGridHeader::sizeHint() const
{
    // The width stays the header's own; only the height is replaced.
    return QSize(QHeaderView::sizeHint().width(), m_rowHeight);
}

void StringGridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QWidget *grid = parentWidget();
    // The parent grid is passed so the delegate paints with the grid's style.
    m_delegate->paintCell(painter, rect, logicalIndex, 0, false, grid);
    // The body's grid lines run on the right and bottom edge of every cell; so do these.
    QStyleOptionViewItem option;
    option.initFrom(this);
    const QColor line =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)));
    painter->save();
    painter->setPen(line);
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
}

// The caption row is neither sortable nor resizable; only a right click means something.
void StringGridHeader::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        const int col = logicalIndexAt(event->position().toPoint());
        // Returns -1 for a point past the last section, where nothing is emitted.
        if (col >= 0)
            emit rightClicked(col);
    }
    // The base class is not called, so nothing starts a selection or a section drag.
    event->accept();
}

void StringGridHeader::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void StringGridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void StringGridHeader::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
