/*
 * Records QPainter calls as device-space drawing primitives. updateState keeps the current
 * transform, pen, brush and text colour. Each draw call maps its geometry through the transform
 * and hands integer polylines, polygons, rectangles, ellipses or text runs to polyline, polygon,
 * rectangle, ellipse and text. begin resets that state and calls startDrawing, and end calls
 * finishDrawing. Brushes are reduced to one solid colour, and pens to a style code, width and
 * colour, which penKey and brushKey turn into strings.
 */
#include "output/metafile_paint_engine.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QtMath>

namespace {

QColor brushColor(const QBrush &brush)
{
    // A gradient is reduced to its first stop's colour; other brushes keep their own colour.
    if (const QGradient *gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().constFirst().second;
    return brush.color();
}

} // namespace

// Every feature is claimed, so QPainter hands over shapes and text as they are (no emulation
// into paths or images); the transform is applied here.
MetafilePaintEngine::MetafilePaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

bool MetafilePaintEngine::begin(QPaintDevice *device)
{
    m_size = QSize(device->width(), device->height());
    // Each begin starts from an identity transform, a black pen and no brush, so nothing carries
    // over from an earlier drawing.
    m_transform = QTransform();
    m_pen = QPen(Qt::black);
    m_brush = QBrush();
    startDrawing();
    return true;
}

bool MetafilePaintEngine::end()
{
    finishDrawing();
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform)
        m_transform = state.transform();
    if (flags & DirtyPen) {
        m_pen = state.pen();
        // Text takes the pen's colour, saved before an invisible pen is turned into NoPen.
        m_textColor = m_pen.color();
        if (m_pen.color().alpha() == 0 || m_pen.brush().style() == Qt::NoBrush)
            m_pen.setStyle(Qt::NoPen);
    }
    if (flags & DirtyBrush) {
        const QBrush brush = state.brush();
        const QColor color = brushColor(brush);
        // Any other style, patterns included, becomes a solid brush of the one colour; a fully
        // transparent colour becomes no brush.
        m_brush = brush.style() == Qt::NoBrush || color.alpha() == 0 ? QBrush() : QBrush(color);
    }
}

double MetafilePaintEngine::scale() const
{
    // The square root of the area factor: a scale of 2 on both axes gives determinant 4 and scale
    // 2, and a pure rotation gives 1.
    return std::sqrt(std::abs(m_transform.determinant()));
}

int MetafilePaintEngine::penWidth() const
{
    // Cosmetic pens keep their width and others are scaled, with a minimum of 1: a width of 0.3
    // rounds to 0 and is written as 1.
    const double width = m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale();
    return std::max(1, qRound(width));
}

int MetafilePaintEngine::penStyle() const
{
    switch (m_pen.style()) {
    case Qt::NoPen:
        return 5;
    case Qt::DashLine:
        return 1;
    case Qt::DotLine:
        return 2;
    case Qt::DashDotLine:
        return 3;
    case Qt::DashDotDotLine:
        return 4;
    // Solid lines and custom dash patterns both give 0.
    default:
        return 0;
    }
}

QByteArray MetafilePaintEngine::penKey() const
{
    return QByteArray::number(penStyle()) + ' ' + QByteArray::number(penWidth()) + ' ' +
           QByteArray::number(m_pen.color().rgb());
}

QByteArray MetafilePaintEngine::brushKey() const
{
    return m_brush.style() == Qt::NoBrush ? QByteArray("none")
                                          : QByteArray::number(m_brush.color().rgb());
}

QPoint MetafilePaintEngine::map(const QPointF &point) const
{
    return m_transform.map(point).toPoint();
}

QPolygon MetafilePaintEngine::map(const QPolygonF &polygon) const
{
    return m_transform.map(polygon).toPolygon();
}

void MetafilePaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i)
        polyline(QPolygon({map(lines[i].p1()), map(lines[i].p2())}));
}

void MetafilePaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        // Otherwise a rotated or sheared rectangle is drawn as the polygon of its corners.
        if (axisAligned())
            rectangle(m_transform.mapRect(rects[i]).toRect());
        else
            polygon(map(QPolygonF(rects[i])));
    }
}

void MetafilePaintEngine::drawEllipse(const QRectF &rect)
{
    if (axisAligned()) {
        ellipse(m_transform.mapRect(rect).toRect());
        return;
    }
    // A rotated or sheared ellipse is flattened through drawPath into polygons.
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path);
}

void MetafilePaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    const QPolygon mapped = map(QPolygonF(QList<QPointF>(points, points + pointCount)));
    if (mode == PolylineMode)
        polyline(mapped);
    else
        polygon(mapped);
}

void MetafilePaintEngine::drawPoints(const QPointF *points, int pointCount)
{
    // A point is a dot one pen wide: a line that ends where it starts would draw nothing.
    for (int i = 0; i < pointCount; ++i) {
        const QPoint at = map(points[i]);
        polyline(QPolygon({at, at + QPoint(1, 0)}));
    }
}

void MetafilePaintEngine::drawPath(const QPainterPath &path)
{
    const bool filled = m_brush.style() != Qt::NoBrush;
    // With a brush set, every subpath is drawn as a polygon; without one, only closed subpaths are
    // polygons and open ones become polylines.
    for (const QPolygonF &part : path.toSubpathPolygons(m_transform)) {
        const QPolygon mapped = part.toPolygon();
        if (filled || part.isClosed())
            polygon(mapped);
        else
            polyline(mapped);
    }
}

// Pixmaps are not drawn.
void MetafilePaintEngine::drawPixmap(const QRectF &, const QPixmap &, const QRectF &) {}

void MetafilePaintEngine::drawTextItem(const QPointF &point, const QTextItem &textItem)
{
    const QString string = textItem.text();
    if (string.isEmpty())
        return;
    const QFont font = textItem.font();
    const QFontMetricsF metrics(font, paintDevice());
    const double factor = scale();

    TextRun run;
    run.baselineStart = map(point);
    run.text = string;
    run.family = font.family();
    // Pixel size is used when set, otherwise points at the device's dpi: 9 points at 96 dpi is 12
    // pixels. The result is then multiplied by the scale, with a minimum of 1.
    const double pixels = font.pixelSize() > 0
                              ? font.pixelSize()
                              : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
    run.pixelHeight = std::max(1, qRound(pixels * factor));
    // DemiBold and heavier weights count as bold.
    run.bold = font.weight() >= QFont::DemiBold;
    run.italic = font.italic();
    // In tenths of a degree, negated from the transform's rotation: rotate(-90) gives m11 = 0 and
    // m12 = -1, so atan2 is -90 degrees and the escapement is 900.
    run.escapement =
        qRound(-qRadiansToDegrees(std::atan2(m_transform.m12(), m_transform.m11())) * 10.0);
    // Advances are rounded from the running total, so the run keeps its measured width.
    double total = 0.0;
    int placed = 0;
    for (qsizetype i = 0; i < string.size(); ++i) {
        // A low surrogate gets advance 0; its pair is measured as one character at the high
        // surrogate.
        if (string.at(i).isLowSurrogate()) {
            run.advances.append(0);
            continue;
        }
        const qsizetype length = string.at(i).isHighSurrogate() ? 2 : 1;
        total += metrics.horizontalAdvance(string.mid(i, length)) * factor;
        // For three advances of 3.4, the totals 3.4, 6.8 and 10.2 round to 3, 7 and 10. The
        // advances are then 3, 4 and 3, which sum to 10.
        run.advances.append(qRound(total) - placed);
        placed = qRound(total);
    }
    run.color = m_textColor;
    text(run);
}
