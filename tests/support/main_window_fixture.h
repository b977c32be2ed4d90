// Builds a fresh main window for each GUI test, with the scripted dialog service installed and
// the locale pinned, and checks afterwards that every expected dialog came and no other. The
// tests act on it as a user does, through the helpers of user_actions.h.
#pragma once

#include "app/Marlox_Unit1.h"
#include "app/program_windows.h"
#include "platform/string_grid.h"
#include "scripted_dialog_service.h"
#include "user_actions.h"

#include <QLocale>
#include <QStringList>
#include <QTest>
#include <memory>

class MainWindowFixture
{
public:
    ScriptedDialogService dialogs;
    std::unique_ptr<ProgramWindows> windows;
    TForm1 *window = nullptr;

    void open(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        QLocale::setDefault(locale);
        dialogs.reset();
        setDialogService(&dialogs);
        // After a failed test close() stopped early: the old windows go before the new come.
        windows.reset();
        windows = std::make_unique<ProgramWindows>();
        window = &windows->mainWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Types into the setup grids as a user does: "s2=200" into sgrid [1,2], "x3=-1" into xgrid
    // [1,3], "y4=2" into ygrid [1,4]. False, and a failed test, when a cell takes no typing.
    bool typeSetup(const QStringList &cells)
    {
        for (const QString &edit : cells) {
            StringGrid *grid = edit.startsWith(u's')   ? window->sgrid()
                               : edit.startsWith(u'x') ? window->xgrid()
                                                       : window->ygrid();
            if (!user::typeIntoCell(grid, 1, edit.mid(1, 1).toInt(), edit.mid(3)))
                return false;
        }
        return true;
    }

    void close()
    {
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join(u'|')));
        QVERIFY2(dialogs.allExpectationsMet(), "an expected dialog did not come");
        window = nullptr;
        windows.reset();
    }
};
