/*
 * Writes a drawing as a placeable Windows Metafile. The shared metafile engine turns painter calls
 * into records, using the function numbers handed to its base. This class frames each record,
 * hands out object-table slots, and lays out pixels, text and boxes in the format's order.
 * startDrawing resets the buffers and writes the mapping and text-state records. finishDrawing
 * appends the end record and prefixes the placeable header and the standard header, whose fields
 * depend on the records written. paint runs this cycle for one drawing and returns the bytes.
 */
#include "ui/output/wmf_paint_engine.h"

#include "ui/output/metafile_device.h"

#include <QPainter>

namespace {

enum Function {
    META_EOF = 0x0000,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETTEXTALIGN = 0x012E,
    META_SELECTOBJECT = 0x012D,
    META_DELETEOBJECT = 0x01F0,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_SETPIXEL = 0x041F,
    META_EXTTEXTOUT = 0x0A32,
};

// Written as the placeable header's units per inch, so one drawing unit counts as 1/96 inch.
constexpr int unitsPerInch = 96;

} // namespace

WmfPaintEngine::WmfPaintEngine()
    : MetafilePaintEngine({.wideFields = false,
                           .createNamesObject = false,
                           .pointsAfterBounds = false,
                           .polyline = META_POLYLINE,
                           .polygon = META_POLYGON,
                           .ellipse = META_ELLIPSE,
                           .rectangle = META_RECTANGLE,
                           .createPen = META_CREATEPENINDIRECT,
                           .createBrush = META_CREATEBRUSHINDIRECT,
                           .createFont = META_CREATEFONTINDIRECT,
                           .selectObject = META_SELECTOBJECT,
                           .deleteObject = META_DELETEOBJECT,
                           .setTextColor = META_SETTEXTCOLOR})
{}

QByteArray WmfPaintEngine::paint(const QSize &size, const std::function<void(QPainter &)> &draw)
{
    WmfPaintEngine engine;
    MetafileDevice device(engine, size);
    QPainter painter(&device);
    draw(painter);
    // The bytes are read only after the painter has ended.
    painter.end();
    return engine.data();
}

void WmfPaintEngine::record(int function, const LittleEndianBuffer &parameters)
{
    // Sizes count 16-bit words: the 32-bit size and the 16-bit function make 3, plus the
    // parameters, so a record with one 16-bit parameter is 4 words long.
    const qint64 words = 3 + parameters.size() / 2;
    m_records.put32(words);
    m_records.put16(function);
    m_records.append(parameters.bytes());
    m_largestRecord = std::max(m_largestRecord, words);
}

void WmfPaintEngine::startDrawing()
{
    // Every buffer is cleared here, so nothing from an earlier drawing reaches the file.
    m_records.clear();
    m_largestRecord = 0;
    m_objectsInUse.clear();
    m_file.clear();
    const QSize size = drawingSize();
    LittleEndianBuffer p;
    p.put16(8); // MM_ANISOTROPIC: the reader scales the window to the placeable box
    record(META_SETMAPMODE, p);
    p.clear();
    // Parameters go in reverse order, so the origin is written y then x and the extent height then
    // width.
    p.put16(0); // y, x
    p.put16(0);
    record(META_SETWINDOWORG, p);
    p.clear();
    p.put16(size.height());
    p.put16(size.width());
    record(META_SETWINDOWEXT, p);
    p.clear();
    p.put16(1); // TRANSPARENT
    record(META_SETBKMODE, p);
    p.clear();
    p.put16(24); // TA_BASELINE | TA_LEFT
    record(META_SETTEXTALIGN, p);
}

void WmfPaintEngine::finishDrawing()
{
    record(META_EOF, LittleEndianBuffer());

    const QSize size = drawingSize();
    LittleEndianBuffer placeable;
    placeable.put32(0x9AC6CDD7);
    // A zero handle, then the bounding box: left 0, top 0, right width, bottom height.
    placeable.put16(0);
    placeable.put16(0);
    placeable.put16(0);
    placeable.put16(size.width());
    placeable.put16(size.height());
    placeable.put16(unitsPerInch);
    placeable.put32(0);
    // The checksum XORs the 20 bytes written so far as ten little-endian 16-bit words.
    int checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<quint8>(placeable.bytes().at(i)) |
                    (static_cast<quint8>(placeable.bytes().at(i + 1)) << 8);
    placeable.put16(checksum);

    LittleEndianBuffer header;
    header.put16(1);      // in memory (as opposed to on disk)
    header.put16(9);      // header size in words
    header.put16(0x0300); // version
    // Total size in words: the 9-word header plus every record, the end record included.
    header.put32(9 + m_records.size() / 2);
    // The table grows only when no slot is free, so its size is the most objects in use at one
    // time.
    header.put16(static_cast<int>(m_objectsInUse.size()));
    header.put32(m_largestRecord);
    header.put16(0);
    m_file = placeable.bytes() + header.bytes() + m_records.bytes();
}

// Objects take the lowest free index of the object table, as readers expect.
int WmfPaintEngine::takeHandle(ObjectKind /*kind*/, int /*previous*/)
{
    // Example: with slots 0 to 2 taken, releasing 1 makes the next take return 1 again.
    const qsizetype free = m_objectsInUse.indexOf(false);
    if (free >= 0) {
        m_objectsInUse[free] = true;
        return static_cast<int>(free);
    }
    m_objectsInUse.append(true);
    return static_cast<int>(m_objectsInUse.size() - 1);
}

void WmfPaintEngine::releaseHandle(int handle)
{
    // handle must come from takeHandle; its slot goes to the next object taken.
    m_objectsInUse[handle] = false;
}

// Rectangles go bottom, right, top, left.
void WmfPaintEngine::putBox(LittleEndianBuffer &out, const QRect &box) const
{
    // Bottom and right are one past the last pixel, since QRect's own bottom() and right() are
    // inclusive.
    out.put16(box.top() + box.height());
    out.put16(box.left() + box.width());
    out.put16(box.top());
    out.put16(box.left());
}

void WmfPaintEngine::pixel(const QPoint &at, const QColor &color)
{
    LittleEndianBuffer p;
    p.putColor(color);
    p.put16(at.y());
    p.put16(at.x());
    record(META_SETPIXEL, p);
}

void WmfPaintEngine::text(const TextRun &run)
{
    // Cut to 31 Latin-1 bytes and later padded to 32 with zeros, the face always ends in a zero
    // byte.
    const QByteArray face = run.family.left(31).toLatin1();
    selectObject(ObjectKind::Font, fontKey(face, run), [&](LittleEndianBuffer &p) {
        // The height is written negated, escapement and orientation both take the run's
        // escapement, and the weight is 700 for bold, 400 otherwise.
        p.put16(-run.pixelHeight);
        p.put16(0);
        p.put16(run.escapement);
        p.put16(run.escapement);
        p.put16(run.bold ? 700 : 400);
        p.append(QByteArray(1, run.italic ? '\1' : '\0'));
        p.append(QByteArray(3, '\0')); // underline, strike-out, ANSI_CHARSET
        p.append(QByteArray(4, '\0'));
        QByteArray name = face;
        name.resize(32, '\0');
        p.append(name);
    });
    selectTextColor(run.color);

    // One byte per character; the advance of a pair of surrogates goes to its "?".
    QByteArray bytes;
    QVector<int> advances;
    // Example: "a" followed by a surrogate pair gives the bytes "a?" and the advances {a, high +
    // low}.
    for (qsizetype i = 0; i < run.text.size(); ++i) {
        const QChar c = run.text.at(i);
        if (c.isLowSurrogate()) {
            if (!advances.isEmpty())
                advances.last() += run.advances.at(i);
            continue;
        }
        bytes.append(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?');
        advances.append(run.advances.at(i));
    }
    LittleEndianBuffer p;
    p.put16(run.baselineStart.y());
    p.put16(run.baselineStart.x());
    p.put16(static_cast<int>(bytes.size()));
    p.put16(0); // no options, so no rectangle
    p.append(bytes);
    // An odd count is padded so the record stays whole words and the advances start on a word.
    if (bytes.size() % 2 != 0)
        p.append(QByteArray(1, '\0'));
    for (int advance : advances)
        p.put16(advance);
    record(META_EXTTEXTOUT, p);
}
