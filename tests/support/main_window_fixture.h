// Builds a fresh main window for each GUI test, with the scripted dialog service installed and
// the locale pinned, and checks afterwards that every expected dialog came and no other. The
// tests act on it as a user does, through the helpers of user_actions.h.
#pragma once

#include "app/Marlox_Unit1.h"
#include "app/program_windows.h"
#include "scripted_dialog_service.h"
#include "user_actions.h"

#include <QLocale>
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

    void close()
    {
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join(u'|')));
        QVERIFY2(dialogs.allExpectationsMet(), "an expected dialog did not come");
        window = nullptr;
        windows.reset();
    }
};
