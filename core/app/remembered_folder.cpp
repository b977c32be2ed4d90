#include "core/app/remembered_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace marlox {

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
    if (!QFileInfo::exists(path))
        return fixedFolder;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fixedFolder;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace marlox
