// Keeps a long command of the main window (a "Compute" or a data save) from being re-entered
// while it lets the window process events, and keeps every control that reads or changes the
// sample, the settings or the results from acting inside it. The controls go off only when
// the command first lets the window process events or shows a dialog, as no user can reach them
// before: a short run never touches them. However the command ends, each control gets back the
// state it had, the progress indicator is switched off, the control named for the focus takes it
// (or else the focus goes back to where it was before the controls went off) and a close asked
// for meanwhile completes. It holds the command's event pump, which turns the controls off and
// the progress indicator before every pass.
//
// Work that runs beside the window's thread holds one too, made with the controls it keeps on:
// the window goes on processing events meanwhile, so the controls go off at once.
#pragma once

#include "ui/platform/event_pump.h"

#include <QList>
#include <QPointer>
#include <vector>

class QWidget;
class RunActivity;

class RunLock
{
public:
    explicit RunLock(RunActivity &activity);
    // For work on another thread: every control goes off at once but those that are or hold one
    // of keptOn, which the work's owner follows itself; the last command's longest event gap
    // stays as it was, as the window is not kept from processing events.
    RunLock(RunActivity &activity, QList<QWidget *> keptOn);
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    EventPump &pump() { return m_pump; }
    // Turns the controls off, the first time; call it before anything other than the pump that
    // lets the window process events, such as a dialog.
    void holdControls();

private:
    struct Held
    {
        QWidget *control;
        bool wasDisabled;
    };
    RunActivity &m_activity;
    EventPump m_pump;
    bool m_holding = false;
    bool m_besideWindow = false;
    QList<QWidget *> m_keptOn;
    std::vector<Held> m_held;
    // Where the focus was before the controls went off, and where that moved it.
    QPointer<QWidget> m_focusBefore;
    QPointer<QWidget> m_focusMoved;
};
