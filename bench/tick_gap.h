// How long the window went without processing events, seen from inside the event loop: a timer
// asks for a tick every millisecond while the work runs, and the longest interval between two of
// its ticks (or between the start and the first, or the last and the end) is the gap. Unlike a
// count kept by whoever processes the events, it includes the time spent inside processEvents.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace bench {

class TickGap
{
public:
    TickGap()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longestNs = 0;
        m_ticks = 0;
        m_clock.start();
        m_lastNs = 0;
        m_timer.start();
    }

    // The longest gap so far in milliseconds; the timer stops.
    double stop()
    {
        tick();
        m_timer.stop();
        return static_cast<double>(m_longestNs) / 1e6;
    }

    int ticks() const { return m_ticks; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestNs = std::max(m_longestNs, now - m_lastNs);
        m_lastNs = now;
        ++m_ticks;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
    int m_ticks = 0;
};

// Runs the event loop for `milliseconds`, as an idle window does between a user's actions.
inline void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
