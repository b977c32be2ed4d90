// The tick placement of one chart axis: a fixed label increment when one is set, Qt's automatic
// choice otherwise (increment 0). Ticks fall on whole multiples of the increment, so the first
// label is the first multiple at or above the axis minimum.
#pragma once

#include <qcustomplot.h>

class IncrementTicker : public QCPAxisTicker
{
public:
    // Above this many ticks the step is widened to a multiple of the increment: an increment that
    // is tiny against the shown range (after zooming out, say) must not flood the axis.
    static constexpr double kMaxTicks = 400.0;

    // 0 (or anything not positive) means automatic.
    void setIncrement(double increment);
    double increment() const { return m_increment; }

protected:
    double getTickStep(const QCPRange &range) override;

private:
    double m_increment = 0.0;
};
