/*
 * A close is held only while a RunLock is active; m_closeHeld stays set for the run's end to act
 * on.
 */
#include "ui/shared/run_activity.h"

#include <utility>

RunActivity::RunActivity(QWidget &window, ProgressIndicator &progress,
                         QList<QWidget *> lockedControls)
    : m_window(window), m_progress(progress), m_lockedControls(std::move(lockedControls))
{}

bool RunActivity::holdClose()
{
    if (!isRunning())
        return false;
    m_closeHeld = true;
    return true;
}
