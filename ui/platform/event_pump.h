// Lets the window repaint and react while a long computation runs on the user-interface thread.
// tick() looks at the clock and processes pending events at most every interval; call it after
// every block of work of a few microseconds or more.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

class EventPump
{
public:
    explicit EventPump(int intervalMilliseconds = 15);

    // Called before pending events are processed (the progress indicator repaints there).
    void setBeforeProcessing(std::function<void()> callback) { m_before = std::move(callback); }

    // Processes pending events when the interval has passed since the last time.
    void tick()
    {
        if (m_sinceProcessing.elapsed() >= m_interval)
            processNow();
    }
    // Processes pending events at once.
    void processNow();

    // The longest time between two processing passes so far, in milliseconds, counting the time
    // since the last pass too.
    qint64 longestGap() const { return std::max(m_longestGap, m_sinceProcessing.elapsed()); }

private:
    int m_interval;
    qint64 m_longestGap = 0;
    QElapsedTimer m_sinceProcessing;
    std::function<void()> m_before;
};
