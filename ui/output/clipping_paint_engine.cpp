/*
 * Stands between QPainter and a target painter. paint builds a MetafileDevice on this engine, so
 * every state change and drawing call of draw arrives here first. updateState copies each changed
 * state onto the target, composing the drawing's transform over the target's own transform saved
 * in begin, and passes the clip changes on to a DeviceClip. Each drawing call then asks the clip
 * how a device-space bounding box lies against it, and forwards the call unchanged, drops it, or
 * redraws the shape through drawCut as a cut fill and a cut outline.
 */
#include "ui/output/clipping_paint_engine.h"

#include "ui/output/metafile_device.h"
#include "ui/output/pen_dashes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// Every feature is claimed, so QPainter hands over shapes and text as they are, for the target
// painter to draw or emulate as its own device needs.
ClippingPaintEngine::ClippingPaintEngine(QPainter &target)
    : QPaintEngine(QPaintEngine::AllFeatures), m_target(target)
{}

void ClippingPaintEngine::paint(QPainter &target, const QSize &size,
                                const std::function<void(QPainter &)> &draw)
{
    // The save and restore keep the pen, brush, transform, hints and other states that updateState
    // sets on target from outliving the drawing.
    target.save();
    {
        // The inner scope destroys the painter before the device and engine it uses, and before
        // target is restored.
        ClippingPaintEngine engine(target);
        MetafileDevice device(engine, size);
        QPainter painter(&device);
        draw(painter);
    }
    target.restore();
}

bool ClippingPaintEngine::begin(QPaintDevice *)
{
    // The target's transform here becomes the base that every later drawing transform is composed
    // over. Pen, transform and clip are cleared so a reused engine starts fresh.
    m_base = m_target.transform();
    m_transform = QTransform();
    m_pen = QPen();
    m_clip.reset();
    return true;
}

void ClippingPaintEngine::updateState(const QPaintEngineState &changed)
{
    const DirtyFlags flags = changed.state();
    if (flags & DirtyPen) {
        m_pen = changed.pen();
        m_target.setPen(m_pen);
    }
    if (flags & DirtyBrush)
        m_target.setBrush(changed.brush());
    if (flags & DirtyBrushOrigin)
        m_target.setBrushOrigin(changed.brushOrigin());
    if (flags & DirtyFont)
        m_target.setFont(changed.font());
    if (flags & DirtyBackground)
        m_target.setBackground(changed.backgroundBrush());
    if (flags & DirtyBackgroundMode)
        m_target.setBackgroundMode(changed.backgroundMode());
    if (flags & DirtyTransform) {
        m_transform = changed.transform();
        // The drawing's transform applies first, then the base: a drawing scale of 2 under a base
        // translation of (10, 0) takes (1, 1) to (12, 2).
        m_target.setTransform(m_transform * m_base);
    }
    if (flags & DirtyHints) {
        // All the target's current hints are switched off before the reported ones are switched
        // on, so a hint the drawing turns off also goes off on target.
        m_target.setRenderHints(m_target.renderHints(), false);
        m_target.setRenderHints(changed.renderHints(), true);
    }
    if (flags & DirtyCompositionMode)
        m_target.setCompositionMode(changed.compositionMode());
    if (flags & DirtyOpacity)
        m_target.setOpacity(changed.opacity());
    // Runs on every update; DeviceClip reads the dirty flags itself.
    m_clip.update(changed);
}

DeviceClip::Coverage ClippingPaintEngine::coverage(const QRectF &logicalBox) const
{
    // Only the drawing's transform is applied, because the clip is kept in the drawing's device
    // coordinates. A rotated box is judged by the bounding rectangle of its mapped corners.
    return m_clip.coverage(m_transform.mapRect(logicalBox));
}

void ClippingPaintEngine::drawCut(const QPainterPath &path, bool filled)
{
    // The path is mapped here and drawn under the base alone, so it is not transformed twice.
    const QPainterPath device = m_transform.map(path);
    m_target.save();
    m_target.setTransform(m_base);
    // The fill is intersected with the clip rectangle and drawn without a pen, so the cut edge
    // gets no stroke. There is no fill when there is no brush.
    if (filled && m_target.brush().style() != Qt::NoBrush) {
        QPainterPath clip;
        clip.addRect(m_clip.rect());
        m_target.setPen(Qt::NoPen);
        m_target.drawPath(device.intersected(clip));
    }
    if (m_pen.style() != Qt::NoPen) {
        // The outline alone, so no line runs along the edge the clip cuts; dashes are laid out
        // before the cut, so they keep their places along the line.
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        const double width = m_pen.isCosmetic() ? m_pen.widthF() : m_pen.widthF() * scale;
        QPen pen = m_pen;
        if (!pen.isCosmetic())
            pen.setWidthF(width);
        // A dashed pen is drawn as a solid line over each polygon penDashes returns for that
        // subpath.
        const bool dashed = isDashed(m_pen);
        if (dashed)
            pen.setStyle(Qt::SolidLine);
        m_target.setPen(pen);
        m_target.setBrush(Qt::NoBrush);
        for (const QPolygonF &part : device.toSubpathPolygons()) {
            const QList<QPolygonF> strokes =
                dashed ? penDashes(part, m_pen, width) : QList<QPolygonF>{part};
            for (const QPolygonF &stroke : strokes)
                for (const QPolygonF &piece : m_clip.clipLine(stroke))
                    m_target.drawPolyline(piece);
        }
    }
    m_target.restore();
}

void ClippingPaintEngine::handOn(const QPainterPath &shape, bool filled,
                                 const std::function<void()> &drawWhole)
{
    // The control-point rectangle contains every control point, so it is a cheap bound that is
    // never smaller than the shape.
    switch (coverage(shape.controlPointRect())) {
    case DeviceClip::Coverage::Inside:
        drawWhole();
        break;
    case DeviceClip::Coverage::Crossing:
        drawCut(shape, filled);
        break;
    case DeviceClip::Coverage::Outside:
        break;
    }
}

void ClippingPaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    QPainterPath path;
    for (int i = 0; i < lineCount; ++i) {
        path.moveTo(lines[i].p1());
        path.lineTo(lines[i].p2());
    }
    // All lines share one path, so a single coverage test decides the whole batch. They are not
    // filled, even with a brush set.
    handOn(path, false, [&] { m_target.drawLines(lines, lineCount); });
}

void ClippingPaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    // Each rectangle is tested on its own: some may be drawn whole while others are cut or
    // dropped.
    for (int i = 0; i < rectCount; ++i) {
        QPainterPath path;
        path.addRect(rects[i]);
        handOn(path, true, [&] { m_target.drawRect(rects[i]); });
    }
}

void ClippingPaintEngine::drawEllipse(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    handOn(path, true, [&] { m_target.drawEllipse(rect); });
}

void ClippingPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    const QPolygonF polygon(QList<QPointF>(points, points + pointCount));
    const Qt::FillRule rule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
    QPainterPath path;
    path.addPolygon(polygon);
    // Polyline mode stays open and is neither filled nor closed, matching drawPolyline.
    if (mode != PolylineMode)
        path.closeSubpath();
    path.setFillRule(rule);
    handOn(path, mode != PolylineMode, [&] {
        if (mode == PolylineMode)
            m_target.drawPolyline(polygon);
        else
            m_target.drawPolygon(polygon, rule);
    });
}

void ClippingPaintEngine::drawPoints(const QPointF *points, int pointCount)
{
    QPolygonF shown;
    // Each point is tested as a box of size zero. A point lying exactly on the clip's edge is not
    // Outside, so it is drawn.
    for (int i = 0; i < pointCount; ++i)
        if (coverage(QRectF(points[i], QSizeF(0, 0))) != DeviceClip::Coverage::Outside)
            shown.append(points[i]);
    if (!shown.isEmpty())
        m_target.drawPoints(shown);
}

void ClippingPaintEngine::drawPath(const QPainterPath &path)
{
    handOn(path, true, [&] { m_target.drawPath(path); });
}

// Pictures and texts are not cut: they are left out only when the clip hides all of them (the
// graphs draw no pictures, and their texts lie inside their clips).
void ClippingPaintEngine::drawPixmap(const QRectF &rect, const QPixmap &pixmap,
                                     const QRectF &source)
{
    if (coverage(rect) != DeviceClip::Coverage::Outside)
        m_target.drawPixmap(rect, pixmap, source);
}

void ClippingPaintEngine::drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                                    Qt::ImageConversionFlags flags)
{
    if (coverage(rect) != DeviceClip::Coverage::Outside)
        m_target.drawImage(rect, image, source, flags);
}

void ClippingPaintEngine::drawTextItem(const QPointF &point, const QTextItem &textItem)
{
    // The box is estimated from the metrics: its top lies ascent above the baseline, its width is
    // the text's advance, and its height is the font's height. Measuring against paintDevice()
    // uses that device's resolution.
    const QFontMetricsF metrics(textItem.font(), paintDevice());
    const QRectF box(point.x(), point.y() - metrics.ascent(),
                     metrics.horizontalAdvance(textItem.text()), metrics.height());
    if (coverage(box) != DeviceClip::Coverage::Outside)
        m_target.drawTextItem(point, textItem);
}
