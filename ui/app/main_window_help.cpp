// The Help menu: the local help page and the About window.
#include "core/app/remembered_folder.h"
#include "ui/app/main_window.h"

#include "ui/platform/dialog_service.h"

void MainWindow::openHelp()
{
    m_run.paths.helpPage = m_run.paths.startFolder + marlox::pathSeparator() +
                           QStringLiteral("HTML") + marlox::pathSeparator() +
                           QStringLiteral("index.html");
    m_dialogs.openWithShell(m_run.paths.helpPage);
}

void MainWindow::showAbout()
{
    if (m_about)
        m_dialogs.showModal(*m_about);
}
