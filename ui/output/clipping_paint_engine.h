// A stage in front of a painter whose device ignores clipping (Qt 6.4's SVG generator writes no
// clip paths): drawing is handed on to that painter unchanged where it lies inside the clip,
// left out where it lies outside, and cut to the clip where it crosses it.
#pragma once

#include "ui/output/device_clip.h"

#include <QPaintEngine>
#include <QPen>
#include <QTransform>
#include <functional>

class ClippingPaintEngine : public QPaintEngine
{
public:
    explicit ClippingPaintEngine(QPainter &target);

    // Draws with draw on a painter over a drawing of size pixels at 96 dpi, handing the result
    // on to target.
    static void paint(QPainter &target, const QSize &size,
                      const std::function<void(QPainter &)> &draw);

    bool begin(QPaintDevice *device) override;
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &changed) override;

    void drawLines(const QLineF *lines, int lineCount) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPoints(const QPointF *points, int pointCount) override;
    void drawPath(const QPainterPath &path) override;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;
    void drawImage(const QRectF &rect, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF &point, const QTextItem &textItem) override;

private:
    DeviceClip::Coverage coverage(const QRectF &logicalBox) const;
    // Hands a shape on: drawn whole by drawWhole when it lies inside the clip, cut to the clip
    // when it crosses it, left out when it lies outside.
    void handOn(const QPainterPath &shape, bool filled, const std::function<void()> &drawWhole);
    // Draws a path that crosses the clip, cut to it: the filled area, then the outline.
    void drawCut(const QPainterPath &path, bool filled);

    QPainter &m_target;
    QTransform m_base; // the target's own transform, under ours
    QTransform m_transform;
    QPen m_pen;
    DeviceClip m_clip;
};
