// Keeps a long command of the main window (a "Compute" or a data save) from being re-entered
// while it lets the window process events: the commands that read or change the sample are off
// until it ends, however it ends. It holds the event pump of the command, which turns the
// progress indicator before every pass; the indicator is switched off at the end.
#pragma once

#include "platform/event_pump.h"

class TForm1;

class RunLock
{
public:
    explicit RunLock(TForm1 &window);
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    EventPump &pump() { return m_pump; }

private:
    TForm1 &m_window;
    EventPump m_pump;
};
