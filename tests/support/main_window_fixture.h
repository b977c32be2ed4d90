// Builds a fresh main window for each GUI test, with the scripted dialog service installed and
// the locale pinned, and checks afterwards that every expected dialog came and no other.
#pragma once

#include "app/Marlox_Unit1.h"
#include "scripted_dialog_service.h"

#include <QLocale>
#include <QTest>
#include <memory>

class MainWindowFixture
{
public:
    ScriptedDialogService dialogs;
    std::unique_ptr<TForm1> window;

    void open(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        QLocale::setDefault(locale);
        dialogs.reset();
        setDialogService(&dialogs);
        window = std::make_unique<TForm1>();
        Form1 = window.get();
        window->show();
    }

    void close()
    {
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join(u'|')));
        QVERIFY2(dialogs.allExpectationsMet(), "an expected dialog did not come");
        Form1 = nullptr;
        window.reset();
    }
};
