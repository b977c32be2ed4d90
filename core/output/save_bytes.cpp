/*
 * Writes the whole buffer through one CheckedFileWriter and commits it; a throw from either step
 * leaves the old file.
 */
#include "core/output/save_bytes.h"

#include "core/output/checked_file_writer.h"

namespace marlox {

void saveBytes(const QString &fileName, const QByteArray &bytes, const SaveProgress &progress)
{
    CheckedFileWriter file(fileName, progress);
    file.write(bytes);
    file.commit();
}

} // namespace marlox
