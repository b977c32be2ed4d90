// A zip archive made in memory, its entries deflated: the container of an .xlsx workbook. An
// entry can be given whole or streamed in pieces, so a large worksheet is compressed as it is
// made and never held uncompressed.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <memory>

struct z_stream_s;

namespace marlox {

class ZipWriter
{
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    void addFile(const QByteArray &name, QByteArrayView data);
    // One entry in pieces: begin, any number of appends, end.
    void beginFile(const QByteArray &name);
    void append(QByteArrayView data);
    void endFile();
    // The archive with its central directory; the writer is spent afterwards.
    QByteArray finish();

private:
    struct Entry
    {
        QByteArray name;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 offset = 0;
    };
    void deflateInto(QByteArrayView data, int flush);

    QByteArray m_archive;
    QList<Entry> m_entries;
    std::unique_ptr<z_stream_s> m_stream;
    qint64 m_entrySize = 0;
};

} // namespace marlox
