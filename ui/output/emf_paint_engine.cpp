#include "ui/output/emf_paint_engine.h"

#include "ui/output/metafile_device.h"

#include <QPainter>

namespace {

enum RecordType {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};

constexpr int headerSize = 108;
constexpr quint32 handleCount = 7; // the metafile itself, then two pens, two brushes, two fonts

// A box as the drawing calls take it: the right and bottom edges lie outside the shape.
void putBox(LittleEndianBuffer &out, const QRect &box)
{
    out.put32(box.left());
    out.put32(box.top());
    out.put32(box.left() + box.width());
    out.put32(box.top() + box.height());
}

} // namespace

QByteArray EmfPaintEngine::paint(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    EmfPaintEngine engine;
    MetafileDevice device(engine, size);
    QPainter painter(&device);
    draw(painter);
    painter.end();
    return engine.data();
}

void EmfPaintEngine::record(int type, const LittleEndianBuffer &parameters)
{
    m_records.put32(type);
    m_records.put32(8 + parameters.size());
    m_records.append(parameters.bytes());
    ++m_recordCount;
}

void EmfPaintEngine::startDrawing()
{
    m_records.clear();
    m_recordCount = 0;
    m_file.clear();
    m_penSlot.current = m_brushSlot.current = m_fontSlot.current = 0;
    m_textColor = QColor();
    LittleEndianBuffer p;
    p.put32(1); // MM_TEXT: one logical unit is one pixel
    record(EMR_SETMAPMODE, p);
    p.clear();
    p.put32(1); // TRANSPARENT
    record(EMR_SETBKMODE, p);
    p.clear();
    p.put32(24); // TA_BASELINE | TA_LEFT: text runs are placed by their baseline start
    record(EMR_SETTEXTALIGN, p);
}

void EmfPaintEngine::finishDrawing()
{
    LittleEndianBuffer eof;
    eof.put32(0);  // no palette
    eof.put32(16); // where the palette would be
    eof.put32(20); // this record's size
    record(EMR_EOF, eof);

    const QSize size = drawingSize();
    const QRect bounds(0, 0, size.width(), size.height());
    // The frame is in hundredths of a millimetre, inclusive like the bounds.
    const auto hundredthsMm = [](int pixels) { return qRound(pixels * 2540.0 / 96.0); };
    LittleEndianBuffer h;
    h.put32(EMR_HEADER);
    h.put32(headerSize);
    h.putRect32(bounds);
    h.put32(0);
    h.put32(0);
    h.put32(hundredthsMm(size.width()) - 1);
    h.put32(hundredthsMm(size.height()) - 1);
    h.put32(0x464D4520); // " EMF"
    h.put32(0x00010000);
    h.put32(headerSize + m_records.size());
    h.put32(m_recordCount + 1);
    h.put16(handleCount);
    h.put16(0);
    h.put32(0); // no description
    h.put32(0);
    h.put32(0); // no palette
    // The reference device: a 96 dpi screen of 1920 x 1080 pixels.
    h.put32(1920);
    h.put32(1080);
    h.put32(508);
    h.put32(286);
    h.put32(0); // no pixel format
    h.put32(0);
    h.put32(0); // not OpenGL
    h.put32(508000);
    h.put32(285750);
    m_file = h.bytes() + m_records.bytes();
}

void EmfPaintEngine::select(ObjectSlot &slot, const QByteArray &key,
                            const std::function<void(LittleEndianBuffer &)> &create, int createType)
{
    if (slot.current != 0 && slot.key == key)
        return;
    const quint32 previous = slot.current;
    const quint32 handle = previous == slot.first ? slot.first + 1 : slot.first;
    LittleEndianBuffer p;
    p.put32(handle);
    create(p);
    record(createType, p);
    p.clear();
    p.put32(handle);
    record(EMR_SELECTOBJECT, p);
    if (previous != 0) {
        p.clear();
        p.put32(previous);
        record(EMR_DELETEOBJECT, p);
    }
    slot.current = handle;
    slot.key = key;
}

void EmfPaintEngine::selectPenAndBrush()
{
    const int style = penStyle();
    const int width = penWidth();
    const QColor penColor = pen().color();
    select(
        m_penSlot, penKey(),
        [&](LittleEndianBuffer &p) {
            p.put32(style);
            p.put32(width);
            p.put32(0);
            p.putColor(penColor);
        },
        EMR_CREATEPEN);
    const bool none = brush().style() == Qt::NoBrush;
    const QColor fill = brush().color();
    select(
        m_brushSlot, brushKey(),
        [&](LittleEndianBuffer &p) {
            p.put32(none ? 1 : 0); // BS_NULL or BS_SOLID
            p.putColor(fill);
            p.put32(0);
        },
        EMR_CREATEBRUSHINDIRECT);
}

void EmfPaintEngine::points(int type, const QPolygon &points)
{
    if (points.isEmpty())
        return;
    selectPenAndBrush();
    LittleEndianBuffer p;
    p.putRect32(points.boundingRect());
    p.put32(points.size());
    for (const QPoint &point : points) {
        p.put32(point.x());
        p.put32(point.y());
    }
    record(type, p);
}

void EmfPaintEngine::polyline(const QPolygon &points)
{
    if (pen().style() != Qt::NoPen)
        this->points(EMR_POLYLINE, points);
}

void EmfPaintEngine::polygon(const QPolygon &points)
{
    this->points(EMR_POLYGON, points);
}

void EmfPaintEngine::ellipse(const QRect &box)
{
    selectPenAndBrush();
    LittleEndianBuffer p;
    putBox(p, box);
    record(EMR_ELLIPSE, p);
}

void EmfPaintEngine::rectangle(const QRect &box)
{
    selectPenAndBrush();
    LittleEndianBuffer p;
    putBox(p, box);
    record(EMR_RECTANGLE, p);
}

void EmfPaintEngine::pixel(const QPoint &at, const QColor &color)
{
    LittleEndianBuffer p;
    p.put32(at.x());
    p.put32(at.y());
    p.putColor(color);
    record(EMR_SETPIXELV, p);
}

void EmfPaintEngine::text(const TextRun &run)
{
    const QString face = run.family.left(31);
    const QByteArray key = face.toUtf8() + ' ' + QByteArray::number(run.pixelHeight) + ' ' +
                           QByteArray::number(run.bold) + QByteArray::number(run.italic) + ' ' +
                           QByteArray::number(run.escapement);
    select(
        m_fontSlot, key,
        [&](LittleEndianBuffer &p) {
            p.put32(-run.pixelHeight); // negative: the em height, not the cell height
            p.put32(0);
            p.put32(run.escapement);
            p.put32(run.escapement);
            p.put32(run.bold ? 700 : 400);
            p.append(QByteArray(1, run.italic ? '\1' : '\0'));
            p.append(QByteArray(1, '\0')); // underline
            p.append(QByteArray(1, '\0')); // strike-out
            p.append(QByteArray(1, '\1')); // DEFAULT_CHARSET
            p.append(QByteArray(4, '\0')); // precisions, quality, pitch and family
            for (int i = 0; i < 32; ++i)
                p.put16(i < face.size() ? face.at(i).unicode() : 0);
        },
        EMR_EXTCREATEFONTINDIRECTW);
    if (run.color != m_textColor) {
        LittleEndianBuffer p;
        p.putColor(run.color);
        record(EMR_SETTEXTCOLOR, p);
        m_textColor = run.color;
    }

    int width = 0;
    for (int advance : run.advances)
        width += advance;
    const QPoint at = run.baselineStart;
    constexpr int textFields = 76; // where the string starts, counted from the record's start
    const int stringBytes = ((static_cast<int>(run.text.size()) * 2 + 3) / 4) * 4;
    LittleEndianBuffer p;
    p.putRect32(QRect(at.x(), at.y() - run.pixelHeight, width + 1, run.pixelHeight * 5 / 4 + 1));
    p.put32(1); // GM_COMPATIBLE
    p.putFloat(0.0F);
    p.putFloat(0.0F);
    p.put32(at.x());
    p.put32(at.y());
    p.put32(run.text.size());
    p.put32(textFields);
    p.put32(0); // no options
    p.put32(0); // no clipping rectangle
    p.put32(0);
    p.put32(-1);
    p.put32(-1);
    p.put32(textFields + stringBytes);
    for (QChar c : run.text)
        p.put16(c.unicode());
    p.padTo4();
    for (int advance : run.advances)
        p.put32(advance);
    record(EMR_EXTTEXTOUTW, p);
}
