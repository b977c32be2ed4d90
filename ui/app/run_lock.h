// Keeps a long command of the main window (a "Compute" or a data save) from being re-entered
// while it lets the window process events, and keeps every control that reads or changes the
// sample, the specification or the results from acting inside it: "Compute", the command bar
// (menus, graph tools and their style dialogs, reset), the setup grids' cells and check boxes,
// both cut control panels and the comparison's "Autofill". However the command ends, each control
// gets back the state it had, the progress indicator is switched off and a failed check's grid
// takes the focus. It holds the command's event pump, which turns the progress indicator before
// every pass.
#pragma once

#include "ui/platform/event_pump.h"

#include <vector>

class QWidget;
class MainWindow;

class RunLock
{
public:
    explicit RunLock(MainWindow &window);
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
    MainWindow &m_window;
    EventPump m_pump;
    std::vector<Held> m_held;
};
