#include "core/output/remembered_folder_writer.h"

#include "core/app/remembered_folder.h"
#include "core/output/save_bytes.h"

#include <QDir>

namespace marlox {

QString folderOfSavedFile(const QString &savedFile)
{
    const QString native = QDir::toNativeSeparators(savedFile);
    const qsizetype last = native.lastIndexOf(pathSeparator());
    return last < 0 ? QString() : native.left(last + 1);
}

QString writeRememberedFolder(const QString &fixedFolder, const QString &savedFile)
{
    const QString spath = folderOfSavedFile(savedFile);
    // UTF-8, as the start-up reader expects; the line ends as on Windows, which the reader
    // accepts everywhere.
    saveBytes(fixedFolder + pathSeparator() + QStringLiteral("lastdir.txt"),
              spath.toUtf8() + "\r\n");
    return spath;
}

} // namespace marlox
