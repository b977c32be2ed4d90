#include "core/app/remembered_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marlox {

namespace {

// The longest line taken for a folder, in bytes: a path's limit on Linux (PATH_MAX). A longer
// line names no folder the save dialog could open.
constexpr qint64 kLongestFolderLine = 4096;

// Opens path for reading only when it is a regular file. A FIFO, a device or a folder is never
// opened for reading: a FIFO would block until something writes into it, and a device may never
// end its first line.
bool openRegularFile(QFile &file, const QString &path)
{
#ifdef Q_OS_UNIX
    // Opened without blocking and then examined, so that what is read is what was examined.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

} // namespace

QString pathSeparator()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\");
#else
    return QStringLiteral("/");
#endif
}

QString fixedOutputFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Users\\Public\\Marlox Output Files");
#else
    return QDir::homePath() + QStringLiteral("/Public/Marlox Output Files");
#endif
}

QString readRememberedFolder(const QString &fixedFolder)
{
    const QString path = fixedFolder + pathSeparator() + QStringLiteral("lastdir.txt");
    QFile file;
    if (!QFileInfo::exists(path) || !openRegularFile(file, path))
        return fixedFolder;
    // Only as much as the longest line and its line end: a huge file costs nothing.
    QByteArray start = file.read(kLongestFolderLine + 2);
    const qsizetype lineEnd = start.indexOf('\n');
    if (lineEnd >= 0)
        start.truncate(lineEnd);
    else if (!file.atEnd() || file.error() != QFileDevice::NoError)
        return fixedFolder;
    while (start.endsWith('\r'))
        start.chop(1);
    if (start.size() > kLongestFolderLine)
        return fixedFolder;
    return QString::fromUtf8(start);
}

} // namespace marlox
