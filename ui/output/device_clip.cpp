/*
 * Keeps the painter's clip as one device-space rectangle and cuts geometry to it. update takes the
 * bounding rectangle of each reported clip region or path, mapped by the state's transform, and
 * merges it through apply. coverage classifies a box against that rectangle. clipLine and clipArea
 * use coverage to pass or drop whole shapes, and cut only those that cross: open lines segment by
 * segment, areas side by side. A rectangle of negative width or height is a clip that lets nothing
 * through.
 */
#include "ui/output/device_clip.h"

#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <array>

namespace {

// One side of the clip rectangle: a point is kept when its coordinate along the axis is on the
// inner side of the limit.
struct Edge
{
    bool vertical; // x = limit
    double limit;
    bool keepsBelow; // keeps coordinates up to the limit
};

double along(const Edge &edge, const QPointF &point)
{
    return edge.vertical ? point.x() : point.y();
}

bool keeps(const Edge &edge, const QPointF &point)
{
    const double value = along(edge, point);
    // The limit is inclusive, so a point lying on a side is kept.
    return edge.keepsBelow ? value <= edge.limit : value >= edge.limit;
}

QPointF crossing(const Edge &edge, const QPointF &from, const QPointF &to)
{
    // t is the fraction of the way from from to to where the side's line is met. With a limit of x
    // = 10, from at x = 0 and to at x = 20, t is 0.5. Callers use it only when one point is kept
    // and the other is not, so the denominator is never zero.
    const double t = (edge.limit - along(edge, from)) / (along(edge, to) - along(edge, from));
    return from + (to - from) * t;
}

std::array<Edge, 4> edgesOf(const QRectF &rect)
{
    // Left and top keep coordinates at or above their limits; right and bottom keep those at or
    // below theirs.
    return {{{true, rect.left(), false},
             {true, rect.right(), true},
             {false, rect.top(), false},
             {false, rect.bottom(), true}}};
}

// Cuts the segment from a to b to the rectangle (Liang and Barsky); false when nothing is left.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &rect)
{
    const QPointF d = b - a;
    // For each side, p is how fast the segment moves outward and q is how far a lies inside; q / p
    // is the parameter where the segment crosses that side. Negative p means entering, positive
    // means leaving.
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                         rect.bottom() - a.y()};
    double enter = 0.0;
    double leave = 1.0;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            // A segment parallel to a side lies wholly outside it when q is negative.
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        // Leaving before entering means the segment misses the rectangle.
        if (enter > leave)
            return false;
    }
    // a is overwritten first, so its start is kept for b. With a = (-5, 5), b = (15, 5) and a clip
    // of 0 to 10, enter is 0.25 and leave is 0.75, giving (0, 5) to (10, 5).
    const QPointF start = a;
    a = start + d * enter;
    b = start + d * leave;
    return true;
}

} // namespace

void DeviceClip::update(const QPaintEngineState &state)
{
    const QPaintEngine::DirtyFlags flags = state.state();
    if (flags & QPaintEngine::DirtyClipEnabled)
        m_enabled = state.isClipEnabled();
    // An empty clip lets nothing through: a rectangle of negative size.
    const QRectF nothing(0, 0, -1, -1);
    if (flags & QPaintEngine::DirtyClipRegion) {
        const QRegion region = state.clipRegion();
        // A region and a path may both arrive in one update; each is merged in turn.
        apply(region.isEmpty() ? nothing : state.transform().mapRect(QRectF(region.boundingRect())),
              state.clipOperation());
    }
    if (flags & QPaintEngine::DirtyClipPath) {
        const QPainterPath path = state.clipPath();
        apply(path.isEmpty() ? nothing : state.transform().mapRect(path.boundingRect()),
              state.clipOperation());
    }
}

void DeviceClip::reset()
{
    *this = DeviceClip();
}

void DeviceClip::apply(const QRectF &deviceRect, Qt::ClipOperation operation)
{
    switch (operation) {
    case Qt::NoClip:
        m_hasClip = false;
        return;
    case Qt::ReplaceClip:
        m_rect = deviceRect;
        break;
    // With no clip yet, the new rectangle is taken as it is. Intersecting (0, 0)-(10, 10) with (5,
    // 5)-(20, 20) gives (5, 5)-(10, 10).
    case Qt::IntersectClip:
        // Not normalised: rectangles without a common point leave a negative size, which lets
        // nothing through.
        m_rect = m_hasClip ? QRectF(QPointF(std::max(m_rect.left(), deviceRect.left()),
                                            std::max(m_rect.top(), deviceRect.top())),
                                    QPointF(std::min(m_rect.right(), deviceRect.right()),
                                            std::min(m_rect.bottom(), deviceRect.bottom())))
                           : deviceRect;
        break;
    }
    m_hasClip = true;
}

DeviceClip::Coverage DeviceClip::coverage(const QRectF &box) const
{
    // Without an enabled clip, everything counts as inside.
    if (!isActive())
        return Coverage::Inside;
    const QRectF &r = m_rect;
    // The comparisons are strict, so a box that only touches the clip's edge counts as Crossing
    // rather than Outside.
    if (r.width() < 0 || r.height() < 0 || box.right() < r.left() || box.left() > r.right() ||
        box.bottom() < r.top() || box.top() > r.bottom())
        return Coverage::Outside;
    if (box.left() >= r.left() && box.right() <= r.right() && box.top() >= r.top() &&
        box.bottom() <= r.bottom())
        return Coverage::Inside;
    return Coverage::Crossing;
}

QList<QPolygonF> DeviceClip::clipLine(const QPolygonF &line) const
{
    switch (coverage(line.boundingRect())) {
    case Coverage::Inside:
        return {line};
    case Coverage::Outside:
        return {};
    case Coverage::Crossing:
        break;
    }
    QList<QPolygonF> pieces;
    QPolygonF piece;
    const auto finishPiece = [&] {
        if (piece.size() >= 2)
            pieces.append(piece);
        piece.clear();
    };
    for (qsizetype i = 1; i < line.size(); ++i) {
        QPointF a = line.at(i - 1);
        QPointF b = line.at(i);
        // A segment that only touches the clip leaves a point, which draws nothing.
        if (!clipSegment(a, b, m_rect) || (a == b && line.at(i - 1) != line.at(i))) {
            finishPiece();
            continue;
        }
        // A kept segment that does not start where the piece ends means the line left the clip and
        // came back, so a new piece begins.
        if (!piece.isEmpty() && piece.last() != a)
            finishPiece();
        if (piece.isEmpty())
            piece.append(a);
        piece.append(b);
        // b was moved onto the clip, so the line leaves here and the piece ends.
        if (b != line.at(i))
            finishPiece();
    }
    // Pieces of fewer than two points are dropped.
    finishPiece();
    return pieces;
}

QPolygonF DeviceClip::clipArea(const QPolygonF &area) const
{
    switch (coverage(area.boundingRect())) {
    case Coverage::Inside:
        return area;
    case Coverage::Outside:
        return {};
    case Coverage::Crossing:
        break;
    }
    // Sutherland and Hodgman: the area is cut by each side of the rectangle in turn.
    QPolygonF kept = area;
    for (const Edge &edge : edgesOf(m_rect)) {
        QPolygonF cut;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            // previous wraps round to the last point, so the closing side of the area is cut too.
            const QPointF &previous = kept.at(i == 0 ? kept.size() - 1 : i - 1);
            const QPointF &current = kept.at(i);
            if (keeps(edge, current)) {
                if (!keeps(edge, previous))
                    cut.append(crossing(edge, previous, current));
                cut.append(current);
            } else if (keeps(edge, previous)) {
                cut.append(crossing(edge, previous, current));
            }
        }
        // Each side's pass works on what the passes before it kept.
        kept = cut;
    }
    // Fewer than three points enclose no area.
    return kept.size() >= 3 ? kept : QPolygonF();
}
