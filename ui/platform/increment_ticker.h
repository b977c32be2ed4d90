// The tick placement of one chart axis: a fixed label increment when one is set, Qt's automatic
// choice otherwise (increment 0). Ticks fall on whole multiples of the increment, so the first
// label is the first multiple at or above the axis minimum.
//
// Every tick keeps its mark, but when neighbouring labels would run into each other (large label
// fonts, a zoomed-out range) only every second, third... multiple of the step is labelled, the
// fewest skipped that keep the labels apart. Where a label lands is known only once the chart is
// laid out, so the chart asks for the labels again after its layout with thinning switched on.
#pragma once

#include <qcustomplot.h>

class IncrementTicker : public QCPAxisTicker
{
public:
    // Above this many ticks the step is widened to a multiple of the increment: an increment that
    // is tiny against the shown range (after zooming out, say) must not flood the axis.
    static constexpr double kMaxTicks = 400.0;

    // The axis whose labels these are: their font and where their ticks land.
    explicit IncrementTicker(const QCPAxis *axis = nullptr) : m_axis(axis) {}

    // 0 (or anything not positive) means automatic.
    void setIncrement(double increment);
    double increment() const { return m_increment; }

    // While on, labels are left empty where they would run into their neighbours.
    void setLabelsThinned(bool thinned) { m_thinned = thinned; }

protected:
    double getTickStep(const QCPRange &range) override;
    QVector<QString> createLabelVector(const QVector<double> &ticks, const QLocale &locale,
                                       QChar formatChar, int precision) override;

private:
    void thinLabels(const QVector<double> &ticks, QVector<QString> &labels) const;

    const QCPAxis *m_axis;
    double m_increment = 0.0;
    bool m_thinned = false;
};
