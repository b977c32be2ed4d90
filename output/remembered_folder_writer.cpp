/*
 * Writes the saved file's folder, with a trailing slash, to lastdir.txt. outpath is updated only
 * after that write commits, and any failure throws PlatformError.
 */
#include "output/remembered_folder_writer.h"

#include "platform/platform_error.h"

#include <QFileInfo>
#include <QSaveFile>

void rememberFolderOf(const QString &savedFile, MainWindowPaths &paths)
{
    const QString folder = QFileInfo(savedFile).absolutePath() + QLatin1Char('/');
    QSaveFile file(paths.lastdirpath + QStringLiteral("/lastdir.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(folder.toUtf8() + "\r\n") < 0 ||
        !file.commit())
        throw PlatformError(QStringLiteral("I/O error: %1").arg(file.errorString()));
    paths.outpath = folder;
}
