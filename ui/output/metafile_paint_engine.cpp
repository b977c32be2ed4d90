/*
 * Turns QPainter calls into device-space metafile records. Each draw call maps its coordinates
 * through the painter's transform, applies the clip itself, and ends in one of a few record
 * writers (points, ellipse, rectangle), each of which first makes sure a matching pen and brush
 * are selected. Pens and brushes are keyed by what the records can express, so repeated shapes
 * reuse the selected objects. begin resets all per-drawing state and end lets the format finish,
 * so one engine can serve several drawings in turn.
 */
#include "ui/output/metafile_paint_engine.h"

#include "ui/output/pen_dashes.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

QColor brushColor(const QBrush &brush)
{
    // The records carry one solid colour, so a gradient brush becomes the colour of its first
    // stop.
    if (const QGradient *gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().constFirst().second;
    return brush.color();
}

// Device units are whole pixels. A run of points that stays within one unit across (a line less
// than a pixel off the vertical or the horizontal) is put on one whole column or row, so both
// ends of such a line, and the dashes between them, round alike instead of stepping one unit
// sideways halfway along.
QPolygonF straightened(QPolygonF line)
{
    // Two passes: the first straightens x (near-vertical runs), the second y.
    for (const bool across : {true, false}) {
        const auto coordinate = [&](qsizetype i) -> qreal & {
            return across ? line[i].rx() : line[i].ry();
        };
        qsizetype start = 0;
        while (start < line.size()) {
            qreal low = coordinate(start);
            qreal high = low;
            qsizetype end = start + 1;
            while (end < line.size() &&
                   std::max(high, coordinate(end)) - std::min(low, coordinate(end)) < 1.0) {
                low = std::min(low, coordinate(end));
                high = std::max(high, coordinate(end));
                ++end;
            }
            // Only runs of two or more points that actually differ are moved; the run 10.2, 10.6
            // above becomes 10, 10 (the midpoint 10.4 rounded).
            if (end - start >= 2 && high > low) {
                const qreal common = qRound((low + high) / 2.0);
                for (qsizetype i = start; i < end; ++i)
                    coordinate(i) = common;
            }
            start = end;
        }
    }
    return line;
}

} // namespace

// Every feature is claimed, so QPainter hands over shapes and text as they are (no emulation
// into paths or images); the transform is applied here.
MetafilePaintEngine::MetafilePaintEngine(const Format &format)
    : QPaintEngine(QPaintEngine::AllFeatures), m_format(format)
{}

bool MetafilePaintEngine::begin(QPaintDevice *device)
{
    // All state is reset so the first shape of each drawing creates its pen and brush and the
    // first text sets its colour.
    m_size = QSize(device->width(), device->height());
    m_transform = QTransform();
    m_pen = QPen(Qt::black);
    m_brush = QBrush();
    m_clip.reset();
    m_slots = {};
    m_recordedTextColor = QColor();
    startDrawing();
    return true;
}

bool MetafilePaintEngine::end()
{
    finishDrawing();
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState &changed)
{
    const DirtyFlags flags = changed.state();
    if (flags & DirtyTransform)
        m_transform = changed.transform();
    if (flags & DirtyPen) {
        m_pen = changed.pen();
        // The text colour is taken before a transparent pen is turned into no pen, so text still
        // gets the pen's colour.
        m_textColor = m_pen.color();
        // The records have no alpha, so a fully transparent pen, or one without a brush, counts as
        // no pen.
        if (m_pen.color().alpha() == 0 || m_pen.brush().style() == Qt::NoBrush)
            m_pen.setStyle(Qt::NoPen);
    }
    if (flags & DirtyBrush) {
        const QBrush brush = changed.brush();
        const QColor color = brushColor(brush);
        m_brush = brush.style() == Qt::NoBrush || color.alpha() == 0 ? QBrush() : QBrush(color);
    }
    // The clip sees the same state changes.
    m_clip.update(changed);
}

double MetafilePaintEngine::scale() const
{
    // The square root of the determinant's magnitude is the mean axis scale: scale(2, 8) has
    // determinant 16, giving 4; a rotation gives 1.
    return std::sqrt(std::abs(m_transform.determinant()));
}

double MetafilePaintEngine::devicePenWidth() const
{
    // A cosmetic pen's width is already in device units.
    return m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale();
}

int MetafilePaintEngine::penWidth() const
{
    // Rounded and at least 1, so a zero-width hairline still draws one unit wide.
    return std::max(1, qRound(devicePenWidth()));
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
    default:
        return 0;
    }
}

QByteArray MetafilePaintEngine::penKey() const
{
    // Style, rounded width and colour without alpha are all the record holds, so pens equal in
    // these three reuse one object.
    return QByteArray::number(penStyle()) + ' ' + QByteArray::number(penWidth()) + ' ' +
           QByteArray::number(m_pen.color().rgb());
}

QByteArray MetafilePaintEngine::brushKey() const
{
    return m_brush.style() == Qt::NoBrush ? QByteArray("none")
                                          : QByteArray::number(m_brush.color().rgb());
}

void MetafilePaintEngine::putField(LittleEndianBuffer &out, int value) const
{
    if (m_format.wideFields)
        out.put32(value);
    else
        out.put16(value);
}

void MetafilePaintEngine::selectObject(ObjectKind kind, const QByteArray &key,
                                       const std::function<void(LittleEndianBuffer &)> &create)
{
    // One slot per object kind holds the selected handle and the key it was made from.
    ObjectSlot &slot = m_slots.at(static_cast<std::size_t>(kind));
    if (slot.handle >= 0 && slot.key == key)
        return;
    // The new handle is taken while the old object is still selected, so the two never share a
    // handle.
    const int handle = takeHandle(kind, slot.handle);
    LittleEndianBuffer p;
    if (m_format.createNamesObject)
        putField(p, handle);
    create(p);
    const int createType = kind == ObjectKind::Pen     ? m_format.createPen
                           : kind == ObjectKind::Brush ? m_format.createBrush
                                                       : m_format.createFont;
    record(createType, p);
    p.clear();
    putField(p, handle);
    record(m_format.selectObject, p);
    // The old object is deleted only after its replacement is selected, and its handle is then
    // given back to the format.
    if (slot.handle >= 0) {
        p.clear();
        putField(p, slot.handle);
        record(m_format.deleteObject, p);
        releaseHandle(slot.handle);
    }
    slot.handle = handle;
    slot.key = key;
}

QByteArray MetafilePaintEngine::fontKey(const QByteArray &face, const TextRun &run)
{
    // Bold and italic are written as adjacent digits: a 16-pixel bold upright horizontal face
    // "Sans" gives "Sans 16 10 0".
    return face + ' ' + QByteArray::number(run.pixelHeight) + ' ' + QByteArray::number(run.bold) +
           QByteArray::number(run.italic) + ' ' + QByteArray::number(run.escapement);
}

void MetafilePaintEngine::selectTextColor(const QColor &color)
{
    // A colour is recorded only when it differs from the last one written.
    if (color == m_recordedTextColor)
        return;
    LittleEndianBuffer p;
    p.putColor(color);
    record(m_format.setTextColor, p);
    m_recordedTextColor = color;
}

void MetafilePaintEngine::selectPenAndBrush()
{
    selectObject(ObjectKind::Pen, penKey(), [&](LittleEndianBuffer &p) {
        putField(p, penStyle());
        putField(p, penWidth());
        putField(p, 0);
        p.putColor(m_pen.color());
    });
    selectObject(ObjectKind::Brush, brushKey(), [&](LittleEndianBuffer &p) {
        putField(p, m_brush.style() == Qt::NoBrush ? 1 : 0); // BS_NULL or BS_SOLID
        p.putColor(m_brush.color());
        putField(p, 0);
    });
}

void MetafilePaintEngine::points(int type, const QPolygon &points)
{
    // An empty list writes nothing, not even a pen or brush selection.
    if (points.isEmpty())
        return;
    selectPenAndBrush();
    LittleEndianBuffer p;
    // In formats that put the bounding rectangle first, it comes before the point count.
    if (m_format.pointsAfterBounds)
        p.putRect32(points.boundingRect());
    putField(p, static_cast<int>(points.size()));
    for (const QPoint &point : points) {
        putField(p, point.x());
        putField(p, point.y());
    }
    record(type, p);
}

void MetafilePaintEngine::polyline(const QPolygon &points)
{
    // Without a pen a polyline would draw nothing, so no record is written.
    if (m_pen.style() != Qt::NoPen)
        this->points(m_format.polyline, points);
}

void MetafilePaintEngine::polygon(const QPolygon &points)
{
    // A polygon is written even without a pen, since its fill may show.
    this->points(m_format.polygon, points);
}

void MetafilePaintEngine::ellipse(const QRect &box)
{
    selectPenAndBrush();
    LittleEndianBuffer p;
    putBox(p, box);
    record(m_format.ellipse, p);
}

void MetafilePaintEngine::rectangle(const QRect &box)
{
    selectPenAndBrush();
    LittleEndianBuffer p;
    putBox(p, box);
    record(m_format.rectangle, p);
}

void MetafilePaintEngine::drawWith(const QPen &pen, const QBrush &brush,
                                   const std::function<void()> &draw)
{
    // The painter's pen and brush are restored afterwards; the next shape's key comparison then
    // selects them again.
    const QPen painterPen = m_pen;
    const QBrush painterBrush = m_brush;
    m_pen = pen;
    m_brush = brush;
    draw();
    m_pen = painterPen;
    m_brush = painterBrush;
}

void MetafilePaintEngine::strokeLine(const QPolygonF &drawn)
{
    // A line needs at least two points.
    if (m_pen.style() == Qt::NoPen || drawn.size() < 2)
        return;
    // Straightening comes before dashing, so the dashes are laid along the straightened line.
    const QPolygonF line = straightened(drawn);
    if (!isDashed(m_pen)) {
        // Clipping may split one line into several pieces, each its own polyline.
        for (const QPolygonF &piece : m_clip.clipLine(line))
            polyline(piece.toPolygon());
        return;
    }
    // The dashes are cut after they are laid out, so they keep their places along the line.
    const QList<QPolygonF> dashes = penDashes(line, m_pen, devicePenWidth());
    // Each dash is drawn solid so that no reader applies its own dash pattern on top.
    QPen solid = m_pen;
    solid.setStyle(Qt::SolidLine);
    drawWith(solid, QBrush(), [&] {
        for (const QPolygonF &dash : dashes)
            for (const QPolygonF &piece : m_clip.clipLine(dash))
                polyline(piece.toPolygon());
    });
}

void MetafilePaintEngine::drawShape(const QPolygonF &outline)
{
    if (outline.size() < 2)
        return;
    // A solid-outlined shape wholly inside the clip is written as one polygon that the reader
    // fills and strokes itself.
    if (!isDashed(m_pen) &&
        m_clip.coverage(outline.boundingRect()) == DeviceClip::Coverage::Inside) {
        polygon(outline.toPolygon());
        return;
    }
    if (m_brush.style() != Qt::NoBrush) {
        // Otherwise the clipped area is filled with no pen first, and the outline is stroked after
        // it.
        const QPolygonF area = m_clip.clipArea(outline);
        if (!area.isEmpty())
            drawWith(QPen(Qt::NoPen), m_brush, [&] { polygon(area.toPolygon()); });
    }
    // The outline alone, so no line runs along the edge the clip cuts.
    QPolygonF ring = outline;
    // The ring is closed so that the last edge is stroked too.
    if (ring.first() != ring.last())
        ring.append(ring.first());
    strokeLine(ring);
}

void MetafilePaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    // Each line is mapped to device space and stroked on its own.
    for (int i = 0; i < lineCount; ++i)
        strokeLine(map(QPolygonF({lines[i].p1(), lines[i].p2()})));
}

void MetafilePaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        // A rotated or sheared rectangle is drawn as its four mapped corners.
        if (!axisAligned()) {
            drawShape(map(QPolygonF(rects[i])));
            continue;
        }
        const QRectF box = m_transform.mapRect(rects[i]);
        // An axis-aligned, solid-outlined box fully inside the clip becomes one rectangle record.
        if (!isDashed(m_pen) && m_clip.coverage(box) == DeviceClip::Coverage::Inside)
            rectangle(box.toRect());
        else
            drawShape(QPolygonF(box));
    }
}

void MetafilePaintEngine::drawEllipse(const QRectF &rect)
{
    if (axisAligned()) {
        const QRectF box = m_transform.mapRect(rect);
        if (!isDashed(m_pen) && m_clip.coverage(box) == DeviceClip::Coverage::Inside) {
            ellipse(box.toRect());
            return;
        }
    }
    // Any other ellipse is drawn as a path, which drawPath flattens into polygons.
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path);
}

void MetafilePaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    const QPolygonF mapped = map(QPolygonF(QList<QPointF>(points, points + pointCount)));
    // Fill modes other than PolylineMode all go to drawShape; the fill rule is not passed on.
    if (mode == PolylineMode)
        strokeLine(mapped);
    else
        drawShape(mapped);
}

void MetafilePaintEngine::drawPoints(const QPointF *points, int pointCount)
{
    if (m_pen.style() == Qt::NoPen)
        return;
    QPen solid = m_pen;
    solid.setStyle(Qt::SolidLine);
    drawWith(solid, m_brush, [&] {
        for (int i = 0; i < pointCount; ++i) {
            const QPointF at = m_transform.map(points[i]);
            // A point is tested as a zero-size rectangle; one outside the clip is skipped.
            if (m_clip.coverage(QRectF(at, QSizeF(0, 0))) == DeviceClip::Coverage::Outside)
                continue;
            // A point is a dot one pen wide: a line that ends where it starts would draw nothing.
            const QPoint dot = at.toPoint();
            polyline(QPolygon({dot, dot + QPoint(1, 0)}));
        }
    });
}

void MetafilePaintEngine::drawPath(const QPainterPath &path)
{
    const bool filled = m_brush.style() != Qt::NoBrush;
    // toSubpathPolygons applies the transform and flattens curves into device-space polygons.
    for (const QPolygonF &part : path.toSubpathPolygons(m_transform)) {
        // With a brush set, even an open subpath is filled as a shape; without one, only closed
        // subpaths are.
        if (filled || part.isClosed())
            drawShape(part);
        else
            strokeLine(part);
    }
}

void MetafilePaintEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap,
                                     const QRectF &source)
{
    const QRectF box = m_transform.mapRect(rect);
    // Only a pixmap taken from at most one source pixel and drawn at most 1.5 device units across
    // becomes a pixel; larger images are left out.
    if (source.width() > 1.0 || source.height() > 1.0 || box.width() > 1.5 || box.height() > 1.5)
        return;
    if (m_clip.coverage(box) == DeviceClip::Coverage::Outside)
        return;
    const QImage image = pixmap.toImage();
    const QPoint from = source.topLeft().toPoint();
    // A source point outside the image, or a fully transparent pixel, draws nothing.
    if (!image.valid(from) || qAlpha(image.pixel(from)) == 0)
        return;
    // The pixel lands at the floor of the box's centre: centre (10.5, 20.5) gives (10, 20).
    pixel(QPoint(qFloor(box.center().x()), qFloor(box.center().y())),
          QColor(image.pixel(from)).toRgb());
}

void MetafilePaintEngine::drawTextItem(const QPointF &point, const QTextItem &textItem)
{
    const QString string = textItem.text();
    if (string.isEmpty())
        return;
    const QFont font = textItem.font();
    const QFontMetricsF metrics(font, paintDevice());
    // The clip is tested against the text's box, from ascent above the baseline down through the
    // font's height.
    const QRectF box(point.x(), point.y() - metrics.ascent(), metrics.horizontalAdvance(string),
                     metrics.height());
    // A text is not cut: it is left out only when the clip hides all of it.
    if (m_clip.coverage(m_transform.mapRect(box)) == DeviceClip::Coverage::Outside)
        return;
    const double factor = scale();

    TextRun run;
    run.baselineStart = m_transform.map(point).toPoint();
    run.text = string;
    run.family = font.family();
    // A point size is converted through the device's dpi: 12 pt at 96 dpi gives 16 pixels, then
    // this is scaled by the transform.
    const double pixels = font.pixelSize() > 0
                              ? font.pixelSize()
                              : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
    run.pixelHeight = std::max(1, qRound(pixels * factor));
    run.bold = font.weight() >= QFont::DemiBold;
    run.italic = font.italic();
    // A painter rotated 30 degrees (clockwise on screen, since y runs down) gives an escapement of
    // -300.
    run.escapement =
        qRound(-qRadiansToDegrees(std::atan2(m_transform.m12(), m_transform.m11())) * 10.0);
    // Advances are rounded from the running total, so the run keeps its measured width.
    double total = 0.0;
    int placed = 0;
    for (qsizetype i = 0; i < string.size(); ++i) {
        // A low surrogate gets a zero advance, keeping one advance per UTF-16 unit; its high
        // surrogate is measured together with it.
        if (string.at(i).isLowSurrogate()) {
            run.advances.append(0);
            continue;
        }
        const qsizetype length = string.at(i).isHighSurrogate() ? 2 : 1;
        total += metrics.horizontalAdvance(string.mid(i, length)) * factor;
        run.advances.append(qRound(total) - placed);
        placed = qRound(total);
    }
    // The text colour comes from the pen even when the pen itself was turned into no pen.
    run.color = m_textColor;
    text(run);
}
