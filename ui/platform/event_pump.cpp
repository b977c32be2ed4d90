/*
 * Processes pending events at once and records the longest gap between passes.
 */
#include "ui/platform/event_pump.h"

#include <QCoreApplication>

EventPump::EventPump(int intervalMilliseconds) : m_interval(intervalMilliseconds)
{
    m_sinceProcessing.start();
}

void EventPump::processNow()
{
    m_longestGap = std::max(m_longestGap, m_sinceProcessing.elapsed());
    if (m_before)
        m_before();
    QCoreApplication::processEvents();
    // Restarted only after processing, so a gap never counts the pass's own time.
    m_sinceProcessing.restart();
}
