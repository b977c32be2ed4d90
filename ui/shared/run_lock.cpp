/*
 * Locks the window's controls for the length of a run. The constructor registers itself with the
 * activity and has the pump disable the controls and repaint the progress indicator before each
 * pass. holdControls disables the controls once and records each one's own disabled flag. The
 * destructor restores them, settles the focus, stores the pump's longest gap and replays any close
 * that was held back.
 */
#include "ui/shared/run_lock.h"

#include "ui/platform/progress_indicator.h"
#include "ui/shared/run_activity.h"

#include <algorithm>
#include <utility>

RunLock::RunLock(RunActivity &activity) : m_activity(activity), m_pump(activity.m_eventInterval)
{
    // Cleared so that the destructor uses only a focus target named during this run.
    m_activity.m_focusAfterRun = nullptr;
    ProgressIndicator &progress = m_activity.m_progress;
    m_pump.setBeforeProcessing([this, &progress] {
        holdControls();
        progress.repaintNow();
    });
    m_activity.m_lock = this;
}

RunLock::RunLock(RunActivity &activity, QList<QWidget *> keptOn) : RunLock(activity)
{
    m_besideWindow = true;
    m_keptOn = std::move(keptOn);
    holdControls();
}

void RunLock::holdControls()
{
    // Every pump pass calls this, so std::exchange turns each call after the first into a no-op.
    if (std::exchange(m_holding, true))
        return;
    m_focusBefore = m_activity.m_window.focusWidget();
    for (QWidget *control : m_activity.m_lockedControls) {
        // A control stays on if it is or contains a kept widget, because disabling a parent also
        // disables its children.
        const bool keep = std::ranges::any_of(m_keptOn, [control](QWidget *kept) {
            return control == kept || control->isAncestorOf(kept);
        });
        if (keep)
            continue;
        // WA_ForceDisabled tells whether the control was explicitly disabled, not merely through a
        // parent, so the destructor leaves it disabled.
        m_held.push_back({control, control->testAttribute(Qt::WA_ForceDisabled)});
        control->setEnabled(false);
    }
    // Disabling the focused control can move the focus, and the destructor compares against this.
    m_focusMoved = m_activity.m_window.focusWidget();
}

RunLock::~RunLock()
{
    m_activity.m_progress.setEnabled(false);
    m_activity.m_progress.setVisible(false);
    for (auto held = m_held.rbegin(); held != m_held.rend(); ++held)
        held->control->setEnabled(!held->wasDisabled);
    if (m_activity.m_focusAfterRun) {
        m_activity.m_focusAfterRun->setFocus();
    } else if (m_focusBefore && m_focusBefore != m_focusMoved &&
               m_activity.m_window.focusWidget() == m_focusMoved) {
        // Turning a control off moved the focus on; nothing else has moved it since.
        m_focusBefore->setFocus();
    }
    m_activity.m_focusAfterRun = nullptr;
    if (!m_besideWindow)
        m_activity.m_lastLongestEventGap = m_pump.longestGap();
    m_activity.m_lock = nullptr;
    // A close asked for meanwhile completes once the command has let go of the window.
    if (std::exchange(m_activity.m_closeHeld, false))
        QMetaObject::invokeMethod(&m_activity.m_window, &QWidget::close, Qt::QueuedConnection);
}
