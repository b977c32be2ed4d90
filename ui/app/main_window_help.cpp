// The Help menu: the local help page and the About window.
#include "ui/app/main_window.h"
#include "ui/app/about_window.h"
#include "core/app/remembered_folder.h"

#include "ui/platform/dialog_service.h"

void MainWindow::Option31Click()
{
    paths.help_file = paths.basedir + marlox::pathSeparator() + QStringLiteral("HTML") +
                      marlox::pathSeparator() + QStringLiteral("index.html");
    dialogService().openWithShell(paths.help_file);
}

void MainWindow::Option41Click()
{
    dialogService().showModal(*Form5);
}
