// Builds a fresh main window for each GUI test, with the scripted dialog service installed and
// the locale pinned, and checks afterwards that every expected dialog came and no other. The
// tests act on it as a user does, through the helpers of user_actions.h.
#pragma once

#include "core/generation/setup_grid_rows.h"
#include "scripted_dialog_service.h"
#include "ui/app/main_window.h"
#include "ui/app/program_windows.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QCheckBox>
#include <QDialog>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

class MainWindowFixture
{
public:
    ScriptedDialogService dialogs;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *window = nullptr;
    // The generator's state at the next Compute; each Compute takes the next number, so a test's
    // samples are the same at every run. A test that needs a particular sample sets it.
    std::uint32_t nextSeed = 1;

    // The windows are built on the scripted dialog service, unless a test gives another.
    void open(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates),
              DialogService *service = nullptr)
    {
        QLocale::setDefault(locale);
        dialogs.reset();
        // After a failed test close() stopped early: the old windows go before the new come.
        windows.reset();
        nextSeed = 1;
        windows = std::make_unique<ProgramWindows>(service ? *service : dialogs,
                                                   [this] { return nextSeed++; });
        window = &windows->mainWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Presses "Compute" on the setup page, going there first.
    void compute()
    {
        if (window->pager()->currentIndex() != 0)
            QVERIFY(user::clickTab(window->pager(), QStringLiteral("Correlation Setup && Data")));
        QVERIFY(user::click(window->computeButton()));
    }

    // Opens a style dialog with its button in the graph tools, from "Correlation Plot" unless a
    // graph page is shown, and runs meanwhile while it is open.
    void openStyleDialog(const QString &button, const std::function<void(QDialog &)> &meanwhile)
    {
        const int page = window->pager()->currentIndex();
        if (page != 1 && page != 3)
            QVERIFY(user::clickTab(window->pager(), QStringLiteral("Correlation Plot")));
        dialogs.expect(DialogKind::Window);
        dialogs.onWindow = meanwhile;
        const bool clicked = user::clickButton(window, button);
        dialogs.onWindow = nullptr;
        QVERIFY(clicked);
    }

    // Types the settings of 300 cases with X and Y around 5 between 0 and 10, ticks or clears
    // "Integer Values Only" on both axes by clicking (an all-integer sample can be shown as
    // frequency bubbles), and presses "Compute". Numbers are typed as the locale writes them.
    void computeSmallSample(bool integers)
    {
        QVERIFY(user::clickTab(window->pager(), "Correlation Setup && Data"));
        for (StringGrid *grid : {window->xgrid(), window->ygrid()}) {
            using marlox::AxisRow;
            constexpr int col = marlox::SetupColumn::Specified;
            if (grid->checkBoxState(col, AxisRow::IntegersOnly) != integers)
                QVERIFY(user::clickGridCheckBox(grid, col, AxisRow::IntegersOnly));
            QVERIFY(user::typeIntoCell(grid, col, AxisRow::Mean, QStringLiteral("5")));
            QVERIFY(user::typeIntoCell(grid, col, AxisRow::Minimum, QStringLiteral("0")));
            QVERIFY(user::typeIntoCell(grid, col, AxisRow::Maximum, QStringLiteral("10")));
        }
        QVERIFY(user::typeIntoCell(window->sgrid(), marlox::SetupColumn::Specified,
                                   marlox::SettingsRow::RequiredCorrelation,
                                   QLocale().toString(0.5)));
        QVERIFY(user::typeIntoCell(window->sgrid(), marlox::SetupColumn::Specified,
                                   marlox::SettingsRow::SampleSize, QStringLiteral("300")));
        QVERIFY(user::typeIntoCell(window->sgrid(), marlox::SetupColumn::Specified,
                                   marlox::SettingsRow::Iterations, QStringLiteral("100000")));
        compute();
        QVERIFY(window->run().statistics.samplesInRun > 0);
    }

    // A quick run: required correlation 0.5 unless told (typed as the locale writes it) and 200
    // cases, resampled as often as it takes.
    void computeSmallRun(double requiredCorrelation = 0.5)
    {
        QVERIFY(user::clickTab(window->pager(), "Correlation Setup && Data"));
        QVERIFY(user::typeIntoCell(window->sgrid(), marlox::SetupColumn::Specified,
                                   marlox::SettingsRow::RequiredCorrelation,
                                   QLocale().toString(requiredCorrelation)));
        QVERIFY(user::typeIntoCell(window->sgrid(), marlox::SetupColumn::Specified,
                                   marlox::SettingsRow::SampleSize, QStringLiteral("200")));
        QVERIFY(user::typeIntoCell(window->sgrid(), marlox::SetupColumn::Specified,
                                   marlox::SettingsRow::Iterations, QStringLiteral("100000")));
        compute();
        QVERIFY(window->run().statistics.samplesInRun > 0);
    }

    // Switches a cut on with its box beside the cut-score graph ("xcutbox" or "ycutbox"), as a
    // user does: the consequences page shows and the cut-score entries of the menus are enabled.
    void switchCutOn(const char *box)
    {
        QVERIFY(user::clickTab(window->pager(), QStringLiteral("Cut-Score Graphics")));
        auto *check = window->control<QCheckBox>(box);
        QVERIFY(check && !check->isChecked());
        QVERIFY(user::click(check));
        QVERIFY(check->isChecked());
    }

    // Chooses an entry by its caption from the Save or the Print menu, each opened with its tool
    // button as a user does.
    bool chooseFromSaveMenu(const QString &entry, user::Where where = user::Where::current())
    {
        return user::chooseMenuEntry(window->control<QToolButton>("AdvGlowMenuButton2"), entry,
                                     where);
    }
    bool chooseFromPrintMenu(const QString &entry, user::Where where = user::Where::current())
    {
        return user::chooseMenuEntry(window->control<QToolButton>("Printbutton"), entry, where);
    }

    // Types into the Specified column of the setup grids as a user does: "s2=200" into sgrid's
    // SettingsRow 2 (the sample size), "x3=-1" into xgrid's AxisRow 3 (the minimum), "y4=2" into
    // ygrid's maximum; the digit is the row's value in its enum, which keeps the tests' tables
    // short. False, and a failed test, when a cell takes no typing.
    bool typeSetup(const QStringList &cells)
    {
        for (const QString &edit : cells) {
            StringGrid *grid = edit.startsWith(u's')   ? window->sgrid()
                               : edit.startsWith(u'x') ? window->xgrid()
                                                       : window->ygrid();
            if (!user::typeIntoCell(grid, marlox::SetupColumn::Specified, edit.mid(1, 1).toInt(),
                                    edit.mid(3)))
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
