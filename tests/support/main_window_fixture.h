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

    // Runs "Compute" on 300 cases with X and Y around 5 between 0 and 10, as integers or not (an
    // all-integer sample can be shown as frequency bubbles).
    void computeSmallSample(bool integers)
    {
        for (StringGrid *grid : {window->xgrid(), window->ygrid()}) {
            grid->setCheckBoxState(1, 6, integers);
            grid->setCell(1, 1, QStringLiteral("5"));
            grid->setCell(1, 3, QStringLiteral("0"));
            grid->setCell(1, 4, QStringLiteral("10"));
        }
        window->xgridCheckBoxClick();
        window->ygridCheckBoxClick();
        window->sgrid()->setCell(1, 1, QStringLiteral("0.5"));
        window->sgrid()->setCell(1, 2, QStringLiteral("300"));
        window->sgrid()->setCell(1, 4, QStringLiteral("100000"));
        window->ComputeClick();
        QVERIFY(window->stats.cnit > 0);
    }

    // A quick run: required correlation 0.5 and 200 cases, resampled as often as it takes.
    void computeSmallRun()
    {
        window->sgrid()->setCell(1, 1, QStringLiteral("0.5"));
        window->sgrid()->setCell(1, 2, QStringLiteral("200"));
        window->sgrid()->setCell(1, 4, QStringLiteral("100000"));
        window->ComputeClick();
        QVERIFY(window->stats.cnit > 0);
    }

    void close()
    {
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join(u'|')));
        QVERIFY2(dialogs.allExpectationsMet(), "an expected dialog did not come");
        window = nullptr;
        windows.reset();
    }
};
