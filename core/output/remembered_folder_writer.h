// Writing the remembered-folder file "lastdir.txt" after every saved file (data or graph). The
// reading side, at start, is app/remembered_folder.h.
#pragma once

#include <QString>

namespace marlox {

// The folder of savedFile up to and including its last path separator (native separators);
// empty when the name holds none.
QString folderOfSavedFile(const QString &savedFile);

// Creates fixedFolder/lastdir.txt anew holding one line, folderOfSavedFile(savedFile) ended by
// CR LF, and returns that folder. The folder fixedFolder is never created: when it is missing
// or the file cannot be written, throws PlatformError.
QString writeRememberedFolder(const QString &fixedFolder, const QString &savedFile);

} // namespace marlox
