/*
 * Collects small writes in m_pending and hands them to the unbuffered QSaveFile in chunks of
 * kChunk bytes, repeating short writes until every byte is accepted. commit sends what is still
 * pending, checks both flush and the device's error state, and only then lets QSaveFile replace
 * the target. fail cancels the temporary file before throwing, so any error leaves the target as
 * it was.
 */
#include "core/output/checked_file_writer.h"

#include "core/common/platform_error.h"

#include <QDir>

namespace marlox {

CheckedFileWriter::CheckedFileWriter(const QString &fileName, SaveProgress progress)
    : m_fileName(fileName), m_file(fileName), m_progress(std::move(progress))
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(m_file.errorString());
    m_pending.reserve(kChunk);
}

void CheckedFileWriter::write(QByteArrayView bytes)
{
    // Example with kChunk 65536: 60000 pending plus 10000 new reaches the chunk size, so the 60000
    // go out first and the 10000, shorter than a chunk, become the new pending bytes.
    if (m_pending.size() + bytes.size() < kChunk) {
        m_pending.append(bytes);
        return;
    }
    writeOut(m_pending);
    m_pending.clear();
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
        const QByteArrayView chunk = bytes.sliced(at, std::min(kChunk, bytes.size() - at));
        if (chunk.size() < kChunk)
            m_pending.append(chunk);
        else
            writeOut(chunk);
    }
}

void CheckedFileWriter::writeOut(QByteArrayView bytes)
{
    // A write beyond the space left may be short; the next one then fails with the reason.
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = m_file.write(bytes.data() + at, bytes.size() - at);
        if (written <= 0)
            fail(m_file.errorString());
        at += written;
    }
    reportProgress(m_progress);
}

void CheckedFileWriter::commit()
{
    writeOut(m_pending);
    m_pending.clear();
    // flush can succeed while an earlier error is still recorded on the device, so both are
    // checked before the commit.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        fail(m_file.errorString());
    if (!m_file.commit())
        fail(m_file.errorString());
}

void CheckedFileWriter::fail(const QString &reason)
{
    m_file.cancelWriting();
    throw PlatformError(QStringLiteral("Cannot write the file %1: %2")
                            .arg(QDir::toNativeSeparators(m_fileName), reason));
}

} // namespace marlox
