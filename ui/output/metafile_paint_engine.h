// The common half of our two metafile writers (enhanced and Windows metafile): a paint engine
// that takes Qt's drawing calls, applies the painter's transform itself and hands on plain
// device-space shapes and text runs, so each format only encodes records. Lines, polylines,
// polygons, ellipses, rectangles and text stay vectors and real text; images are left out, but
// for a one-pixel pixmap of one colour (the graphs' smallest symbol), which becomes a pixel.
// The painter's clip is applied here, to the shapes themselves, and dashed lines arrive as
// their dashes drawn with a solid pen: so every reader shows them as the screen does.
#pragma once

#include "ui/output/device_clip.h"

#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QTransform>
#include <QVector>
#include <functional>

class MetafilePaintEngine : public QPaintEngine
{
public:
    MetafilePaintEngine();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &changed) override;

    void drawLines(const QLineF *lines, int lineCount) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawPoints(const QPointF *points, int pointCount) override;
    void drawPath(const QPainterPath &path) override;
    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override;
    void drawTextItem(const QPointF &point, const QTextItem &textItem) override;

protected:
    // A run of text on its baseline, in device units.
    struct TextRun
    {
        QPoint baselineStart;
        QString text;
        QString family;
        int pixelHeight; // height of the em square
        bool bold;
        bool italic;
        int escapement;        // baseline angle in tenths of a degree, counter-clockwise
        QVector<int> advances; // one per UTF-16 unit
        QColor color;
    };

    // The drawing size in device pixels, as the device reports it.
    QSize drawingSize() const { return m_size; }
    // The pen and brush to draw the next shape with: no pen (Qt::NoPen) or a solid colour.
    const QPen &pen() const { return m_pen; }
    // Qt::NoBrush or a solid colour; gradients give their first colour.
    const QBrush &brush() const { return m_brush; }
    // Pen width in device units (at least 1).
    int penWidth() const;
    // The pen's style as both metafile formats number it (PS_SOLID, PS_DASH, ..., PS_NULL).
    int penStyle() const;
    // Texts that tell whether the pen or brush differs from the one a record last made.
    QByteArray penKey() const;
    QByteArray brushKey() const;

    virtual void startDrawing() = 0;
    virtual void finishDrawing() = 0;
    virtual void polyline(const QPolygon &points) = 0;
    virtual void polygon(const QPolygon &points) = 0;
    virtual void ellipse(const QRect &box) = 0;
    virtual void rectangle(const QRect &box) = 0;
    virtual void pixel(const QPoint &at, const QColor &color) = 0;
    virtual void text(const TextRun &run) = 0;

private:
    bool axisAligned() const { return m_transform.type() <= QTransform::TxScale; }
    QPolygonF map(const QPolygonF &polygon) const { return m_transform.map(polygon); }
    double scale() const;
    double devicePenWidth() const;
    // A device-space line stroked with the pen, dash by dash when the pen is dashed, and cut to
    // the clip; a line within a unit of the vertical or horizontal is drawn straight.
    void strokeLine(const QPolygonF &line);
    // A closed device-space outline filled and stroked, cut to the clip.
    void drawShape(const QPolygonF &outline);
    // Runs draw with another pen and brush in place of the painter's.
    void drawWith(const QPen &pen, const QBrush &brush, const std::function<void()> &draw);

    QSize m_size;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    QColor m_textColor = Qt::black;
    DeviceClip m_clip;
};
