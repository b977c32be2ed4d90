// Writes what is painted as a Windows metafile in the placeable form: the placeable header with
// the bounding box at 96 units per inch, the metafile header, then pens, brushes, fonts,
// polylines, polygons, ellipses, rectangles, pixels and text with glyph advances. The format has
// 16-bit coordinates and 8-bit text: characters outside Latin-1 are written as "?".
#pragma once

#include "ui/output/little_endian_buffer.h"
#include "ui/output/metafile_paint_engine.h"

#include <QVector>
#include <functional>

class WmfPaintEngine : public MetafilePaintEngine
{
public:
    WmfPaintEngine();
    Type type() const override { return QPaintEngine::User; }
    QByteArray data() const { return m_file; }

    static QByteArray paint(const QSize &size, const std::function<void(QPainter &)> &draw);

protected:
    void record(int function, const LittleEndianBuffer &parameters) override;
    int takeHandle(ObjectKind kind, int previous) override;
    void releaseHandle(int handle) override;
    void putBox(LittleEndianBuffer &out, const QRect &box) const override;
    void startDrawing() override;
    void finishDrawing() override;
    void pixel(const QPoint &at, const QColor &color) override;
    void text(const TextRun &run) override;

private:
    LittleEndianBuffer m_records;
    qint64 m_largestRecord = 0;
    QVector<bool> m_objectsInUse;
    QByteArray m_file;
};
