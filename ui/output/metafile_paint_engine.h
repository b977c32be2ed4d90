// The common half of our two metafile writers (enhanced and Windows metafile): a paint engine
// that takes Qt's drawing calls, applies the painter's transform itself and hands on plain
// device-space shapes and text runs. It keeps the pen, brush and font objects and writes the
// shape records both formats share, so each format only lays out its own header, handles, boxes,
// pixels and text. Lines, polylines, polygons, ellipses, rectangles and text stay vectors and
// real text; images are left out, but for a one-pixel pixmap of one colour (the graphs' smallest
// symbol), which becomes a pixel. The painter's clip is applied here, to the shapes themselves,
// and dashed lines arrive as their dashes drawn with a solid pen: so every reader shows them as
// the screen does.
#pragma once

#include "ui/output/device_clip.h"
#include "ui/output/little_endian_buffer.h"

#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QTransform>
#include <QVector>
#include <array>
#include <functional>

class MetafilePaintEngine : public QPaintEngine
{
public:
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

    // What both formats write alike, told apart by their record numbers and field layout.
    struct Format
    {
        bool wideFields;        // 32-bit fields (enhanced) rather than 16-bit (Windows)
        bool createNamesObject; // an object's create record starts with its handle
        bool pointsAfterBounds; // a point list starts with its bounding rectangle
        int polyline;
        int polygon;
        int ellipse;
        int rectangle;
        int createPen;
        int createBrush;
        int createFont;
        int selectObject;
        int deleteObject;
        int setTextColor;
    };
    enum class ObjectKind { Pen, Brush, Font };

    explicit MetafilePaintEngine(const Format &format);

    // The drawing size in device pixels, as the device reports it.
    QSize drawingSize() const { return m_size; }
    // One field in the format's width.
    void putField(LittleEndianBuffer &out, int value) const;
    // Makes and selects an object of kind unless the selected one is already key; the one it
    // replaces is deleted after, so a record never draws without an object selected.
    void selectObject(ObjectKind kind, const QByteArray &key,
                      const std::function<void(LittleEndianBuffer &)> &create);
    // Tells whether a font differs from the one a record last made.
    static QByteArray fontKey(const QByteArray &face, const TextRun &run);
    void selectTextColor(const QColor &color);

    virtual void record(int type, const LittleEndianBuffer &parameters) = 0;
    // The handle for a new object of kind while previous (-1: none) is still selected.
    virtual int takeHandle(ObjectKind kind, int previous) = 0;
    virtual void releaseHandle(int handle) = 0;
    // A box as the drawing calls take it: the right and bottom edges lie outside the shape.
    virtual void putBox(LittleEndianBuffer &out, const QRect &box) const = 0;
    virtual void startDrawing() = 0;
    virtual void finishDrawing() = 0;
    virtual void pixel(const QPoint &at, const QColor &color) = 0;
    virtual void text(const TextRun &run) = 0;

private:
    struct ObjectSlot
    {
        int handle = -1; // -1: none made yet
        QByteArray key;
    };

    // Pen width in device units (at least 1).
    int penWidth() const;
    // The pen's style as both formats number it (PS_SOLID, PS_DASH, ..., PS_NULL).
    int penStyle() const;
    QByteArray penKey() const;
    QByteArray brushKey() const;
    void selectPenAndBrush();
    void points(int type, const QPolygon &points);
    void polyline(const QPolygon &points);
    void polygon(const QPolygon &points);
    void ellipse(const QRect &box);
    void rectangle(const QRect &box);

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
    Format m_format;
    std::array<ObjectSlot, 3> m_slots; // by ObjectKind
    QColor m_recordedTextColor;        // invalid: none set yet
};
