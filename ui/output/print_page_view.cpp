/*
 * Shows the print preview's paper scaled to fit the widget, paints the page on it, and lets the
 * mouse move or resize the margin box. A press picks a grip from the edges near the pointer. While
 * the button is held, each move redraws an outline computed from the box as it was at the press
 * plus the total travel. The release turns the final box into whole-percent margins and emits them
 * if the box changed. With no button held, moves only set the cursor; the mouse tracking turned on
 * in the constructor makes these moves arrive.
 */
#include "ui/output/print_page_view.h"

#include "ui/output/graph_print_page.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kPadding = 12.0;   // view pixels around the paper
// Within this distance of an edge, a press takes the edge instead of moving the whole box.
constexpr double kGripReach = 5.0;  // view pixels either side of an edge that take hold of it
constexpr double kHandleSize = 7.0; // view pixels
// A resize never makes the box narrower or shorter than this share of the paper.
constexpr double kMinBoxPercent = 5.0;

double pointsToUnits(double points)
{
    return points * GraphPrintPage::kUnitsPerInch / 72.0;
}

} // namespace

PrintPageView::PrintPageView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(200, 200);
}

void PrintPageView::showPage(GraphPrintPage *page, const QPrinter *printer)
{
    m_page = page;
    m_printer = printer;
    update();
}

double PrintPageView::unitsToView() const
{
    if (!m_printer)
        return 1.0;
    const QSizeF paper = m_printer->pageLayout().fullRect(QPageLayout::Point).size();
    const double w = pointsToUnits(paper.width());
    const double h = pointsToUnits(paper.height());
    // A printer that reports no paper size falls back to one view pixel per unit.
    if (w <= 0 || h <= 0)
        return 1.0;
    // The smaller of the two ratios fits the whole paper inside the padding and keeps its aspect;
    // the 0.01 floor keeps the scale positive when the widget is smaller than its padding.
    return std::max(0.01, std::min((width() - 2 * kPadding) / w, (height() - 2 * kPadding) / h));
}

QRectF PrintPageView::paperRect() const
{
    if (!m_printer)
        return {};
    const QSizeF paper = m_printer->pageLayout().fullRect(QPageLayout::Point).size();
    const QSizeF shown =
        QSizeF(pointsToUnits(paper.width()), pointsToUnits(paper.height())) * unitsToView();
    // The paper is centred, so the padding is exact only on the tighter axis.
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QRectF PrintPageView::marginBoxRect() const
{
    if (!m_page || !m_printer)
        return {};
    const double scale = unitsToView();
    const QRectF box = m_page->marginBox(GraphPrintPage::paperSize(*m_printer));
    // The page gives the box in page units from the paper's corner; scaling it and offsetting it
    // by the paper's position puts it in view pixels.
    return QRectF(paperRect().topLeft() + box.topLeft() * scale, box.size() * scale);
}

void PrintPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!m_page || !m_printer)
        return;
    const QRectF paper = paperRect();
    // A dark copy drawn first, 4 pixels down and right, shows as the paper's shadow.
    painter.fillRect(paper.translated(4, 4), QColor(0x40, 0x40, 0x40));
    painter.fillRect(paper, Qt::white);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(paper.topLeft());
    const double scale = unitsToView();
    // The page paints in its own units; save and restore keep this transform off the frame and
    // handles drawn after it.
    painter.scale(scale, scale);
    m_page->paint(painter, GraphPrintPage::paperSize(*m_printer));
    painter.restore();

    const QRectF box = marginBoxRect();
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    // Eight handles, at the corners and the side midpoints; the centre is skipped.
    for (const double x : {box.left(), box.center().x(), box.right()}) {
        for (const double y : {box.top(), box.center().y(), box.bottom()}) {
            if (x == box.center().x() && y == box.center().y())
                continue;
            painter.fillRect(
                QRectF(x - kHandleSize / 2, y - kHandleSize / 2, kHandleSize, kHandleSize),
                Qt::black);
        }
    }
    // The dashed outline appears only while a grip is held.
    if (m_grip) {
        painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        painter.drawRect(m_outline);
    }
}

std::optional<PrintPageView::Grip> PrintPageView::gripAt(const QPointF &pos) const
{
    const QRectF box = marginBoxRect();
    if (box.isEmpty() ||
        !box.adjusted(-kGripReach, -kGripReach, kGripReach, kGripReach).contains(pos))
        return std::nullopt;
    Grip grip;
    // When the box is narrower or shorter than twice kGripReach, both opposite edges are in reach,
    // and left and top win.
    grip.left = std::abs(pos.x() - box.left()) <= kGripReach;
    grip.right = !grip.left && std::abs(pos.x() - box.right()) <= kGripReach;
    grip.top = std::abs(pos.y() - box.top()) <= kGripReach;
    grip.bottom = !grip.top && std::abs(pos.y() - box.bottom()) <= kGripReach;
    if (!grip.left && !grip.right && !grip.top && !grip.bottom)
        grip = {true, true, true, true}; // inside: the whole box moves
    return grip;
}

QRectF PrintPageView::draggedBox(const QPointF &pos) const
{
    const QRectF area = paperRect();
    // delta is the total travel since the press, applied to the box as it stood then, so
    // successive moves do not add up.
    const QPointF delta = pos - m_dragStart;
    QRectF box = marginBoxRect();
    const Grip &g = *m_grip;
    // Moving keeps the box's size and clamps its position so the box stays on the paper.
    if (g.left && g.top && g.right && g.bottom) {
        box.translate(delta);
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
        box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height()));
        return box;
    }
    const double minWidth = area.width() * kMinBoxPercent / 100.0;
    const double minHeight = area.height() * kMinBoxPercent / 100.0;
    // Each dragged edge stops at the paper's edge and at the minimum size from the opposite edge;
    // on paper 400 pixels wide, the box cannot get narrower than 20.
    if (g.left)
        box.setLeft(std::clamp(box.left() + delta.x(), area.left(), box.right() - minWidth));
    if (g.right)
        box.setRight(std::clamp(box.right() + delta.x(), box.left() + minWidth, area.right()));
    if (g.top)
        box.setTop(std::clamp(box.top() + delta.y(), area.top(), box.bottom() - minHeight));
    if (g.bottom)
        box.setBottom(std::clamp(box.bottom() + delta.y(), box.top() + minHeight, area.bottom()));
    return box;
}

QMargins PrintPageView::marginsOf(const QRectF &box) const
{
    const QRectF area = paperRect();
    const auto percent = [](double part, double whole) {
        // Negative distances count as 0. Example: a left edge 40 pixels in from the edge of paper
        // 400 pixels wide gives 10.
        return static_cast<int>(std::lround(std::max(0.0, part) / whole * 100.0));
    };
    return QMargins(percent(box.left() - area.left(), area.width()),
                    percent(box.top() - area.top(), area.height()),
                    percent(area.right() - box.right(), area.width()),
                    percent(area.bottom() - box.bottom(), area.height()));
}

void PrintPageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press outside the box leaves m_grip empty, so the following moves only hover and the
    // release does nothing.
    m_grip = gripAt(event->position());
    m_dragStart = event->position();
    m_outline = marginBoxRect();
    update();
}

void PrintPageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_grip) {
        const std::optional<Grip> hover = gripAt(event->position());
        // Only a move grip has both left and right set, because gripAt sets right only without
        // left. On a corner, left equal to top means the top-left or the bottom-right corner.
        if (!hover)
            unsetCursor();
        else if (hover->left && hover->right)
            setCursor(Qt::SizeAllCursor);
        else if ((hover->left || hover->right) && (hover->top || hover->bottom))
            setCursor(hover->left == hover->top ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        else
            setCursor(hover->left || hover->right ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        return;
    }
    m_outline = draggedBox(event->position());
    update();
}

void PrintPageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_grip)
        return;
    const QRectF box = draggedBox(event->position());
    // Clearing the grip before the update drops the outline from the next paint.
    m_grip.reset();
    update();
    // A box that ends where it started, as after a click without travel, emits nothing.
    if (box != marginBoxRect())
        emit marginsDragged(marginsOf(box));
}
