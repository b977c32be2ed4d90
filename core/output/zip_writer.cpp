#include "core/output/zip_writer.h"

#include "core/common/platform_error.h"

#include <QtEndian>
#include <limits>
#include <zlib.h>

namespace marlox {

namespace {

// Every entry is dated 1 January 1980, the first date a zip archive can hold, so the same
// workbook always gives the same bytes.
constexpr quint16 kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr quint16 kVersion = 20; // deflate
constexpr quint16 kDeflated = 8;
constexpr qsizetype kLocalHeaderSize = 30;

void put16(QByteArray &out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

[[noreturn]] void fail(const char *what)
{
    throw PlatformError(QStringLiteral("Cannot make the workbook: %1").arg(QLatin1String(what)));
}

// The archive holds no entry or offset beyond 4 GB (no ZIP64 records).
quint32 checked32(qint64 v)
{
    if (v < 0 || v > std::numeric_limits<quint32>::max())
        fail("the workbook is larger than 4 GB");
    return static_cast<quint32>(v);
}

} // namespace

ZipWriter::ZipWriter() = default;

ZipWriter::~ZipWriter()
{
    if (m_stream)
        deflateEnd(m_stream.get());
}

void ZipWriter::addFile(const QByteArray &name, QByteArrayView data)
{
    beginFile(name);
    append(data);
    endFile();
}

void ZipWriter::beginFile(const QByteArray &name)
{
    Entry entry;
    entry.name = name;
    entry.offset = checked32(m_archive.size());
    entry.crc = static_cast<quint32>(crc32(0, nullptr, 0));
    m_entries.append(entry);
    m_entrySize = 0;

    put32(m_archive, 0x04034B50);
    put16(m_archive, kVersion);
    put16(m_archive, 0); // flags
    put16(m_archive, kDeflated);
    put16(m_archive, 0); // time
    put16(m_archive, kDosDate);
    put32(m_archive, 0); // CRC and sizes, filled in by endFile
    put32(m_archive, 0);
    put32(m_archive, 0);
    put16(m_archive, static_cast<quint16>(name.size()));
    put16(m_archive, 0); // no extra field
    m_archive.append(name);

    m_stream = std::make_unique<z_stream_s>();
    // Raw deflate data: the zip headers carry the checksum. The fastest level: at a million
    // rows it compresses in a third of the time of the default level, for a file 18% larger.
    if (deflateInit2(m_stream.get(), Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        m_stream.reset();
        fail("the compressor could not start");
    }
}

void ZipWriter::append(QByteArrayView data)
{
    Entry &entry = m_entries.last();
    entry.crc =
        static_cast<quint32>(crc32_z(entry.crc, reinterpret_cast<const Bytef *>(data.data()),
                                     static_cast<z_size_t>(data.size())));
    m_entrySize += data.size();
    deflateInto(data, Z_NO_FLUSH);
}

void ZipWriter::deflateInto(QByteArrayView data, int flush)
{
    z_stream_s &stream = *m_stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    for (;;) {
        const qsizetype before = m_archive.size();
        const qsizetype room = 64 * 1024;
        m_archive.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef *>(m_archive.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        const int result = deflate(&stream, flush);
        m_archive.resize(before + room - stream.avail_out);
        if (result == Z_STREAM_END)
            return;
        if (result != Z_OK && result != Z_BUF_ERROR)
            fail("the compressor failed");
        // Without Z_FINISH, deflate is done once it has taken all input and had room to spare.
        if (flush != Z_FINISH && stream.avail_in == 0 && stream.avail_out != 0)
            return;
    }
}

void ZipWriter::endFile()
{
    deflateInto({}, Z_FINISH);
    deflateEnd(m_stream.get());
    m_stream.reset();

    Entry &entry = m_entries.last();
    const qint64 dataStart = entry.offset + kLocalHeaderSize + entry.name.size();
    entry.size = checked32(m_entrySize);
    entry.compressedSize = checked32(m_archive.size() - dataStart);
    char *header = m_archive.data() + entry.offset;
    qToLittleEndian(entry.crc, header + 14);
    qToLittleEndian(entry.compressedSize, header + 18);
    qToLittleEndian(entry.size, header + 22);
}

QByteArray ZipWriter::finish()
{
    const quint32 directoryOffset = checked32(m_archive.size());
    for (const Entry &entry : std::as_const(m_entries)) {
        put32(m_archive, 0x02014B50);
        put16(m_archive, kVersion); // made by
        put16(m_archive, kVersion); // needed to extract
        put16(m_archive, 0);
        put16(m_archive, kDeflated);
        put16(m_archive, 0);
        put16(m_archive, kDosDate);
        put32(m_archive, entry.crc);
        put32(m_archive, entry.compressedSize);
        put32(m_archive, entry.size);
        put16(m_archive, static_cast<quint16>(entry.name.size()));
        put16(m_archive, 0); // extra field
        put16(m_archive, 0); // comment
        put16(m_archive, 0); // disk
        put16(m_archive, 0); // internal attributes
        put32(m_archive, 0); // external attributes
        put32(m_archive, entry.offset);
        m_archive.append(entry.name);
    }
    const quint32 directorySize = checked32(m_archive.size() - directoryOffset);
    put32(m_archive, 0x06054B50);
    put16(m_archive, 0);
    put16(m_archive, 0);
    put16(m_archive, static_cast<quint16>(m_entries.size()));
    put16(m_archive, static_cast<quint16>(m_entries.size()));
    put32(m_archive, directorySize);
    put32(m_archive, directoryOffset);
    put16(m_archive, 0); // comment
    m_entries.clear();
    return std::move(m_archive);
}

} // namespace marlox
