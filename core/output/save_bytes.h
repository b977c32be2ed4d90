// Saving a file whose contents are ready in memory, through the program's one checked write path
// (output/checked_file_writer.h): a failed save leaves the old file whole.
#pragma once

#include "core/output/save_progress.h"

#include <QByteArray>
#include <QString>

namespace marlox {

// Throws PlatformError naming the file and the system's reason when it cannot be written.
void saveBytes(const QString &fileName, const QByteArray &bytes, const SaveProgress &progress = {});

} // namespace marlox
