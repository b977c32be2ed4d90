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
    EmfPaintEngine();
    Type type() const override { return QPaintEngine::User; }
    // The finished file, once painting has ended.
    QByteArray data() const { return m_file; }

    // Draws with draw on a painter over a drawing of size pixels; returns the file.
    static QByteArray paint(const QSize &size, const std::function<void(QPainter &)> &draw);

protected:
    void record(int type, const LittleEndianBuffer &parameters) override;
    int takeHandle(ObjectKind kind, int previous) override;
    void releaseHandle(int handle) override;
    void putBox(LittleEndianBuffer &out, const QRect &box) const override;
    void startDrawing() override;
    void finishDrawing() override;
    void pixel(const QPoint &at, const QColor &color) override;
    void text(const TextRun &run) override;

private:
    LittleEndianBuffer m_records;
    int m_recordCount = 0;
    QByteArray m_file;
};
