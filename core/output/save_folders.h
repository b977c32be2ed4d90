// The folders the save dialogs work with: the fixed folder that holds the remembered-folder file,
// and the folder they offer, which is the folder of the last saved file. Only this class changes
// them, so the file and the offered folder stay in step.
#pragma once

#include <QString>

namespace marlox {

class SaveFolders
{
public:
    SaveFolders() = default;
    SaveFolders(QString fixedFolder, QString saveFolder);

    // The fixed folder and the folder remembered there, as the program finds them at start.
    static SaveFolders atStart();

    const QString &fixedFolder() const { return m_fixedFolder; } // lastdirpath
    const QString &saveFolder() const { return m_saveFolder; }   // outpath

    // Call after a file was saved completely: writes the remembered-folder file in the fixed
    // folder and then offers the saved file's folder. When the file cannot be written, throws
    // PlatformError and the offered folder stays as it was.
    void rememberFolderOf(const QString &savedFile);

private:
    QString m_fixedFolder;
    QString m_saveFolder;
};

} // namespace marlox
