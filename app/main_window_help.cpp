// The Help menu: the local help page and the About window.
#include "app/Marlox_Unit1.h"
#include "app/Marlox_Unit5_About.h"
#include "app/remembered_folder.h"

#include "platform/dialog_service.h"

void TForm1::Option31Click()
{
    paths.help_file = paths.basedir + marlox::pathSeparator() + QStringLiteral("HTML") +
                      marlox::pathSeparator() + QStringLiteral("index.html");
    dialogService().openWithShell(paths.help_file);
}

void TForm1::Option41Click()
{
    dialogService().showModal(*Form5);
}
