// Rewrites the remembered-folder file after a saved file.
#pragma once

#include "app/main_window_state.h"

#include <QString>

// Writes the folder of savedFile, with a trailing "/", as the one line of
// paths.lastdirpath + "/lastdir.txt", then makes it paths.outpath. Throws PlatformError when the
// file cannot be written; paths.outpath is then left as it was.
void rememberFolderOf(const QString &savedFile, MainWindowPaths &paths);
