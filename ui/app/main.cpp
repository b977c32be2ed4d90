// The program body: the application object, every window in its creation order, then the
// message loop.
#include "ui/app/main_window.h"
#include "ui/app/program_pictures.h"
#include "ui/app/program_windows.h"
#include "ui/platform/qt_dialog_service.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MarLox"));
    QApplication::setWindowIcon(QIcon(marlox::programIcon(64)));

    QtDialogService dialogs;
    int exitCode = 0;
    {
        ProgramWindows windows(dialogs);
        dialogs.setOwner(&windows.mainWindow());
        windows.mainWindow().show();
        exitCode = QApplication::exec();
        dialogs.setOwner(nullptr);
    }
    return exitCode;
}
