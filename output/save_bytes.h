// Every file the program saves goes through here: written to a temporary file beside the target
// and renamed over it only when complete, so a failed save leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace marlox {

// Throws PlatformError naming the file and the system's reason when it cannot be written.
void saveBytes(const QString &fileName, const QByteArray &bytes);

} // namespace marlox
