// The remembered-folder file "lastdir.txt": one line naming the folder of the last saved file.
// It lives in a fixed folder that the program never creates.
#pragma once

#include <QString>

namespace marlox {

// The fixed folder: "C:\Users\Public\Marlox Output Files" on Windows, elsewhere
// "<home>/Public/Marlox Output Files".
QString fixedOutputFolder();

// The path separator of this system, as used in the program's own paths.
QString pathSeparator();

// The folder offered by the save dialogs at start: the first line of
// fixedFolder/lastdir.txt when that file exists (an empty line gives an empty folder), else the
// fixed folder. A file that exists but cannot be read, that is not a regular file (a FIFO, a
// device, a folder) or whose first line is longer than a path can be leaves the fixed folder.
QString readRememberedFolder(const QString &fixedFolder);

} // namespace marlox
