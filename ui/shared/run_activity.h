// The long commands of the main window ("Compute" and the data save) and what they share while
// one runs: whether one runs, its event pump and how often it lets events through, the controls
// that are off meanwhile, a close the user asked for meanwhile and the control that takes the
// focus afterwards. A command holds a RunLock for as long as it runs, and so does the cut pass
// that sums a large sample on a worker thread.
#pragma once

#include "ui/shared/run_lock.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class ProgressIndicator;

class RunActivity
{
public:
    // window closes once a run that held a close ends; progress turns while a run lasts; the
    // locked controls are every control through which a user could read or change the sample,
    // the settings or the results.
    RunActivity(QWidget &window, ProgressIndicator &progress, QList<QWidget *> lockedControls);

    bool isRunning() const { return m_lock != nullptr; }
    // The pump of the running command; null when none runs.
    EventPump *pump() const { return m_lock ? &m_lock->pump() : nullptr; }
    // Before the running command shows a dialog, which lets the window process events: turns
    // the locked controls off unless they are off already.
    void holdControls()
    {
        if (m_lock)
            m_lock->holdControls();
    }
    // How long a command goes on before it lets the window process events again, in ms; at 0
    // every step of it does (tests use that to act in the middle of a short run).
    void setEventInterval(int milliseconds) { m_eventInterval = milliseconds; }
    ProgressIndicator &progress() const { return m_progress; }
    // The longest time the last command went without letting the window process events, in ms.
    qint64 lastLongestEventGap() const { return m_lastLongestEventGap; }

    // A close of the window: during a run it waits for the run's end (true); otherwise false.
    bool holdClose();
    bool closeHeld() const { return m_closeHeld; }
    // The control that takes the focus once the run has ended and its controls are on again.
    void focusAfterRun(QWidget *control) { m_focusAfterRun = control; }

private:
    friend class RunLock;

    QWidget &m_window;
    ProgressIndicator &m_progress;
    QList<QWidget *> m_lockedControls;
    RunLock *m_lock = nullptr;
    int m_eventInterval = 15;
    bool m_closeHeld = false;
    QPointer<QWidget> m_focusAfterRun;
    qint64 m_lastLongestEventGap = 0;
};
