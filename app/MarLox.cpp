// The program body: the application object, every window in its creation order, then the
// message loop.
#include "app/Marlox_Unit1.h"
#include "platform/qt_dialog_service.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MarLox"));

    QtDialogService dialogs;
    setDialogService(&dialogs);

    TForm1 mainWindow;
    Form1 = &mainWindow;
    dialogs.setOwner(&mainWindow);

    mainWindow.show();
    const int exitCode = QApplication::exec();
    Form1 = nullptr;
    setDialogService(nullptr);
    return exitCode;
}
