/*
 * Builds SaveFolders from the fixed output folder and the folder remembered there.
 * rememberFolderOf assigns the offered folder only after writeRememberedFolder returns, so a throw
 * leaves it unchanged.
 */
#include "core/output/save_folders.h"

#include "core/app/remembered_folder.h"
#include "core/output/remembered_folder_writer.h"

#include <utility>

namespace marlox {

SaveFolders::SaveFolders(QString fixedFolder, QString saveFolder)
    : m_fixedFolder(std::move(fixedFolder)), m_saveFolder(std::move(saveFolder))
{}

SaveFolders SaveFolders::atStart()
{
    const QString fixedFolder = fixedOutputFolder();
    return SaveFolders(fixedFolder, readRememberedFolder(fixedFolder));
}

void SaveFolders::rememberFolderOf(const QString &savedFile)
{
    m_saveFolder = writeRememberedFolder(m_fixedFolder, savedFile);
}

} // namespace marlox
