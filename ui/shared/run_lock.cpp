#include "ui/shared/run_lock.h"

#include "ui/platform/progress_indicator.h"
#include "ui/shared/run_activity.h"

#include <utility>

RunLock::RunLock(RunActivity &activity) : m_activity(activity)
{
    m_activity.m_focusAfterRun = nullptr;
    for (QWidget *control : m_activity.m_lockedControls) {
        m_held.push_back({control, control->testAttribute(Qt::WA_ForceDisabled)});
        control->setEnabled(false);
    }
    ProgressIndicator &progress = m_activity.m_progress;
    m_pump.setBeforeProcessing([&progress] { progress.repaintNow(); });
    m_activity.m_pump = &m_pump;
}

RunLock::~RunLock()
{
    m_activity.m_progress.setEnabled(false);
    m_activity.m_progress.setVisible(false);
    for (auto held = m_held.rbegin(); held != m_held.rend(); ++held)
        held->control->setEnabled(!held->wasDisabled);
    if (m_activity.m_focusAfterRun)
        m_activity.m_focusAfterRun->setFocus();
    m_activity.m_focusAfterRun = nullptr;
    m_activity.m_lastLongestEventGap = m_pump.longestGap();
    m_activity.m_pump = nullptr;
    // A close asked for meanwhile completes once the command has let go of the window.
    if (std::exchange(m_activity.m_closeHeld, false))
        QMetaObject::invokeMethod(&m_activity.m_window, &QWidget::close, Qt::QueuedConnection);
}
