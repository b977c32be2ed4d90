// The Excel 97-2003 workbook: BIFF8 records built here, in a "Workbook" stream of a compound
// file that libgsf lays out. The globals hold fonts, the cell formats, the three sheets and the
// shared strings; the first sheet holds the data, the other two are empty.
//
// libgsf's headers clash with Qt's "signals" keyword, so they come before any Qt header.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include "core/output/workbook_writer.h"

#include "core/common/platform_error.h"

#include <QStringList>
#include <QtEndian>
#include <cstring>

namespace marlox {

namespace {

// Cell formats: 0 to 14 the style formats every workbook carries, 15 the default cell format,
// 16 the centred format of column A.
constexpr quint16 kDefaultXf = 15;
constexpr quint16 kCentredXf = 16;

[[noreturn]] void fail(const QString &what)
{
    throw PlatformError(QStringLiteral("Cannot write the workbook: %1").arg(what));
}

class RecordWriter
{
public:
    QByteArray bytes;

    void u8(quint8 v) { bytes.append(static_cast<char>(v)); }
    void u16(quint16 v)
    {
        u8(static_cast<quint8>(v & 0xFF));
        u8(static_cast<quint8>(v >> 8));
    }
    void u32(quint32 v)
    {
        u16(static_cast<quint16>(v & 0xFFFF));
        u16(static_cast<quint16>(v >> 16));
    }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(static_cast<quint32>(bits & 0xFFFFFFFFu));
        u32(static_cast<quint32>(bits >> 32));
    }
    // A string with a 1-byte (short) or 2-byte length, stored as UTF-16.
    void unicodeString(const QString &text, bool shortLength)
    {
        if (shortLength)
            u8(static_cast<quint8>(text.size()));
        else
            u16(static_cast<quint16>(text.size()));
        u8(0x01); // UTF-16 characters
        for (QChar c : text)
            u16(c.unicode());
    }

    // Writes one record: the body filled by fill, then its length patched in.
    template <typename Fill> void record(quint16 id, Fill fill)
    {
        u16(id);
        const qsizetype lengthAt = bytes.size();
        u16(0);
        fill();
        const auto length = static_cast<quint16>(bytes.size() - lengthAt - 2);
        bytes[lengthAt] = static_cast<char>(length & 0xFF);
        bytes[lengthAt + 1] = static_cast<char>(length >> 8);
    }
};

void bof(RecordWriter &w, quint16 type)
{
    w.record(0x0809, [&] {
        w.u16(0x0600); // BIFF8
        w.u16(type);
        w.u16(0x0DBB); // build
        w.u16(0x07CC); // year
        w.u32(0);
        w.u32(0x00000006); // lowest version that can read the file
    });
}

void eof(RecordWriter &w)
{
    w.record(0x000A, [] {});
}

void font(RecordWriter &w)
{
    w.record(0x0031, [&] {
        w.u16(200);    // 10 points, in twips
        w.u16(0);      // no attributes
        w.u16(0x7FFF); // automatic colour
        w.u16(400);    // normal weight
        w.u16(0);      // no super- or subscript
        w.u8(0);       // no underline
        w.u8(0);       // family
        w.u8(0);       // character set
        w.u8(0);
        w.unicodeString(QStringLiteral("Arial"), true);
    });
}

void xf(RecordWriter &w, bool style, quint8 horizontalAlignment)
{
    w.record(0x00E0, [&] {
        w.u16(0); // font
        w.u16(0); // number format: General
        w.u16(style ? 0xFFF5 : 0x0001);
        w.u8(static_cast<quint8>(horizontalAlignment | 0x20)); // vertical: bottom
        w.u8(0);                                               // rotation
        // A cell format states which attribute groups it sets itself (alignment here).
        w.u16(style || horizontalAlignment == 0 ? 0 : 0x1000);
        w.u32(0); // no borders
        w.u32(0);
        w.u16(0x20C0); // pattern colours: system foreground and background
    });
}

void boundSheet(RecordWriter &w, quint32 offset, const QString &name)
{
    w.record(0x0085, [&] {
        w.u32(offset);
        w.u8(0); // visible
        w.u8(0); // worksheet
        w.unicodeString(name, true);
    });
}

QByteArray globals(const QStringList &strings, const QList<quint32> &sheetOffsets)
{
    RecordWriter w;
    bof(w, 0x0005);
    w.record(0x0042, [&] { w.u16(1200); }); // code page: UTF-16
    w.record(0x003D, [&] {                  // workbook window, first sheet active
        w.u16(0);
        w.u16(0);
        w.u16(0x4000);
        w.u16(0x2000);
        w.u16(0x0038);
        w.u16(0);
        w.u16(0);
        w.u16(1);
        w.u16(0x0258);
    });
    // Font index 4 does not exist in BIFF: four fonts make the usual minimum.
    for (int i = 0; i < 4; ++i)
        font(w);
    for (int i = 0; i < 15; ++i)
        xf(w, true, 0);
    xf(w, false, 0);
    xf(w, false, 2);       // centred
    w.record(0x0293, [&] { // the built-in "Normal" style
        w.u16(0x8000);
        w.u8(0);
        w.u8(0xFF);
    });
    for (int i = 0; i < sheetOffsets.size(); ++i)
        boundSheet(w, sheetOffsets[i], QStringLiteral("Sheet%1").arg(i + 1));
    w.record(0x00FC, [&] {
        w.u32(static_cast<quint32>(strings.size()));
        w.u32(static_cast<quint32>(strings.size()));
        for (const QString &s : strings)
            w.unicodeString(s, false);
    });
    eof(w);
    return w.bytes;
}

QByteArray sheet(const DataRows &rows, bool active, const SaveProgress &progress)
{
    RecordWriter w;
    bof(w, 0x0010);
    const bool filled = active;
    w.record(0x0200, [&] { // dimensions
        w.u32(0);
        w.u32(filled ? static_cast<quint32>(rows.size() + 1) : 0);
        w.u16(0);
        w.u16(filled ? 3 : 0);
        w.u16(0);
    });
    if (filled) {
        w.record(0x007D, [&] { // column A: default width, centred format
            w.u16(0);
            w.u16(0);
            w.u16(0x0924);
            w.u16(kCentredXf);
            w.u16(0);
            w.u16(0);
        });
        const auto label = [&](quint16 col, quint16 xfIndex, quint32 stringIndex) {
            w.record(0x00FD, [&] {
                w.u16(0);
                w.u16(col);
                w.u16(xfIndex);
                w.u32(stringIndex);
            });
        };
        label(0, kCentredXf, 0);
        label(1, kDefaultXf, 1);
        label(2, kDefaultXf, 2);
        const auto number = [&](quint16 row, quint16 col, quint16 xfIndex, double v) {
            w.record(0x0203, [&] {
                w.u16(row);
                w.u16(col);
                w.u16(xfIndex);
                w.f64(v);
            });
        };
        quint16 row = 1;
        for (const DataRow &data : rows) {
            // A cell of column A takes the column's format.
            number(row, 0, kCentredXf, data.caseNumber);
            number(row, 1, kDefaultXf, data.x);
            number(row, 2, kDefaultXf, data.y);
            ++row;
            reportProgress(progress);
        }
    }
    w.record(0x023E, [&] { // sheet window
        w.u16(active ? 0x06B6 : 0x04B6);
        w.u16(0);
        w.u16(0);
        w.u32(0x40);
        w.u16(0);
        w.u16(0);
        w.u32(0);
    });
    eof(w);
    return w.bytes;
}

QByteArray workbookStream(const DataRows &rows, const SaveProgress &progress)
{
    const QStringList strings{QStringLiteral("Case"), QStringLiteral("X"), QStringLiteral("Y")};
    const QList<QByteArray> sheets{sheet(rows, true, progress), sheet(rows, false, progress),
                                   sheet(rows, false, progress)};
    // The sheet offsets do not change the globals' length, so a first pass measures it.
    QList<quint32> offsets(sheets.size(), 0);
    const auto globalsLength = static_cast<quint32>(globals(strings, offsets).size());
    quint32 offset = globalsLength;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        offsets[i] = offset;
        offset += static_cast<quint32>(sheets[i].size());
    }
    QByteArray stream = globals(strings, offsets);
    for (const QByteArray &s : sheets)
        stream += s;
    return stream;
}

// Releases a GObject at the end of its scope.
template <typename T> struct GObjectRef
{
    T *object;
    ~GObjectRef()
    {
        if (object)
            g_object_unref(object);
    }
};

} // namespace

QByteArray xlsWorkbookBytes(const DataRows &rows, const SaveProgress &progress)
{
    checkWorkbookFits(WorkbookFormat::Xls, rows.size());
    const QByteArray stream = workbookStream(rows, progress);

    GObjectRef<GsfOutput> memory{gsf_output_memory_new()};
    GObjectRef<GsfOutfile> container{gsf_outfile_msole_new(memory.object)};
    if (!container.object)
        fail(QStringLiteral("the compound file could not be started"));
    GObjectRef<GsfOutput> workbook{gsf_outfile_new_child(container.object, "Workbook", FALSE)};
    if (!workbook.object)
        fail(QStringLiteral("the workbook stream could not be created"));
    const bool written = gsf_output_write(workbook.object, static_cast<size_t>(stream.size()),
                                          reinterpret_cast<const guint8 *>(stream.constData()));
    const bool closed =
        gsf_output_close(workbook.object) && gsf_output_close(GSF_OUTPUT(container.object));
    if (!written || !closed)
        fail(QStringLiteral("the compound file could not be written"));
    if (!gsf_output_is_closed(memory.object))
        gsf_output_close(memory.object);
    const auto *data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.object));
    const gsf_off_t size = gsf_output_size(memory.object);
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

} // namespace marlox
