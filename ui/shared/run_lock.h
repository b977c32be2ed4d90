// Keeps a long command of the main window (a "Compute" or a data save) from being re-entered
// while it lets the window process events, and keeps every control that reads or changes the
// sample, the specification or the results from acting inside it. However the command ends, each
// control gets back the state it had, the progress indicator is switched off, the control named
// for the focus takes it and a close asked for meanwhile completes. It holds the command's event
// pump, which turns the progress indicator before every pass.
#pragma once

#include "ui/platform/event_pump.h"

#include <vector>

class QWidget;
class RunActivity;

class RunLock
{
public:
    explicit RunLock(RunActivity &activity);
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    EventPump &pump() { return m_pump; }

private:
    struct Held
    {
        QWidget *control;
        bool wasDisabled;
    };
    RunActivity &m_activity;
    EventPump m_pump;
    std::vector<Held> m_held;
};
