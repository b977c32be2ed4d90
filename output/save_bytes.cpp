/*
 * Saves bytes through QSaveFile, so the target changes only at commit; open, write and commit each
 * throw the same PlatformError on failure.
 */
#include "output/save_bytes.h"

#include "platform/platform_error.h"

#include <QDir>
#include <QSaveFile>

namespace marlox {

void saveBytes(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    const auto fail = [&] {
        throw PlatformError(QStringLiteral("Cannot write the file %1: %2")
                                .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail();
    // A short write counts as a failure too; a file never committed is discarded.
    if (file.write(bytes) != bytes.size())
        fail();
    if (!file.commit())
        fail();
}

} // namespace marlox
