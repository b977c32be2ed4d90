// Writes what is painted as an enhanced metafile: a header with the drawing's bounds and frame,
// then pens, brushes, fonts, polylines, polygons, ellipses, rectangles, pixels and wide-character
// text runs with their glyph advances, then the end-of-file record. Device units are pixels at 96
// dpi.
#pragma once

#include "ui/output/little_endian_buffer.h"
#include "ui/output/metafile_paint_engine.h"

#include <QFont>
#include <functional>

class EmfPaintEngine : public MetafilePaintEngine
{
public:
    Type type() const override { return QPaintEngine::User; }
    // The finished file, once painting has ended.
    QByteArray data() const { return m_file; }

    // Draws with draw on a painter over a drawing of size pixels; returns the file.
    static QByteArray paint(const QSize &size, const std::function<void(QPainter &)> &draw);

protected:
    void startDrawing() override;
    void finishDrawing() override;
    void polyline(const QPolygon &points) override;
    void polygon(const QPolygon &points) override;
    void ellipse(const QRect &box) override;
    void rectangle(const QRect &box) override;
    void pixel(const QPoint &at, const QColor &color) override;
    void text(const TextRun &run) override;

private:
    struct ObjectSlot
    {
        quint32 first;       // two handles per kind: a new object is made before the old goes
        quint32 current = 0; // 0: none made yet
        QByteArray key;      // what the current object is
    };

    void record(int type, const LittleEndianBuffer &parameters);
    void points(int type, const QPolygon &points);
    void selectPenAndBrush();
    void select(ObjectSlot &slot, const QByteArray &key,
                const std::function<void(LittleEndianBuffer &)> &create, int createType);

    LittleEndianBuffer m_records;
    int m_recordCount = 0;
    QByteArray m_file;
    ObjectSlot m_penSlot{1, 0, {}};
    ObjectSlot m_brushSlot{3, 0, {}};
    ObjectSlot m_fontSlot{5, 0, {}};
    QColor m_textColor;
};
