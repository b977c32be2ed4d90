// The one way the program writes a file. The new contents go to a temporary file beside the
// target, which replaces the target only when every byte has been written, flushed and checked;
// on any failure the temporary file is dropped, the old file stays whole and the system's reason
// ("No space left on device", "File too large") is reported.
//
// QSaveFile alone is not enough: Qt 6.4's commit() returns true when the final flush of its
// buffer failed, replacing the old file by an empty or truncated one. The file is therefore
// written unbuffered, in chunks collected here, so every write reaches the system and is checked.
#pragma once

#include "core/output/save_progress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace marlox {

class CheckedFileWriter
{
public:
    // Opens the temporary file; throws PlatformError when it cannot be created. progress is
    // called after every chunk written.
    explicit CheckedFileWriter(const QString &fileName, SaveProgress progress = {});
    CheckedFileWriter(const CheckedFileWriter &) = delete;
    CheckedFileWriter &operator=(const CheckedFileWriter &) = delete;

    // Appends bytes; throws PlatformError when the system refuses them.
    void write(QByteArrayView bytes);
    // Writes what is left, checks it, and puts the new file in place of the old one; throws
    // PlatformError on any failure. Without a commit the target is never touched.
    void commit();

private:
    void writeOut(QByteArrayView bytes);
    [[noreturn]] void fail(const QString &reason);

    static constexpr qsizetype kChunk = 64 * 1024;

    QString m_fileName;
    QSaveFile m_file;
    QByteArray m_pending;
    SaveProgress m_progress;
};

} // namespace marlox
