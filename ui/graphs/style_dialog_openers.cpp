// The graph tools' three buttons that open the style dialogs.
#include "ui/app/main_window.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/platform/dialog_service.h"

void MainWindow::editgraphtextClick()
{
    dialogService().showModal(*Form2);
}

void MainWindow::EditgraphlabelsClick()
{
    dialogService().showModal(*Form3);
}

void MainWindow::editgraphlinesClick()
{
    dialogService().showModal(*Form4);
}
