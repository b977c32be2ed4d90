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

} // namespace

EmfPaintEngine::EmfPaintEngine()
    : MetafilePaintEngine({.wideFields = true,
                           .createNamesObject = true,
                           .pointsAfterBounds = true,
                           .polyline = EMR_POLYLINE,
                           .polygon = EMR_POLYGON,
                           .ellipse = EMR_ELLIPSE,
                           .rectangle = EMR_RECTANGLE,
                           .createPen = EMR_CREATEPEN,
                           .createBrush = EMR_CREATEBRUSHINDIRECT,
                           .createFont = EMR_EXTCREATEFONTINDIRECTW,
                           .selectObject = EMR_SELECTOBJECT,
                           .deleteObject = EMR_DELETEOBJECT,
                           .setTextColor = EMR_SETTEXTCOLOR})
{}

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

// Two handles per kind (the metafile itself is 0): a new object is made before the old goes.
int EmfPaintEngine::takeHandle(ObjectKind kind, int previous)
{
    const int first = 1 + 2 * static_cast<int>(kind);
    return previous == first ? first + 1 : first;
}

void EmfPaintEngine::releaseHandle(int /*handle*/) {}

void EmfPaintEngine::putBox(LittleEndianBuffer &out, const QRect &box) const
{
    out.put32(box.left());
    out.put32(box.top());
    out.put32(box.left() + box.width());
    out.put32(box.top() + box.height());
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
    selectObject(ObjectKind::Font, fontKey(face.toUtf8(), run), [&](LittleEndianBuffer &p) {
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
    });
    selectTextColor(run.color);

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
