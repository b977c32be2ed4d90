/*
 * Splits a polyline into the pieces a dashed pen would draw by walking the pen's pattern along
 * each segment from the pen's offset, so that every drawn element becomes a polyline of its own. A
 * solid pen or a pattern that cannot repeat gives back the whole line.
 */
#include "ui/output/pen_dashes.h"

#include <QLineF>
#include <cmath>

bool isDashed(const QPen &pen)
{
    return pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen;
}

QList<QPolygonF> penDashes(const QPolygonF &line, const QPen &pen, double width)
{
    const QList<qreal> pattern = isDashed(pen) ? pen.dashPattern() : QList<qreal>();
    const double unit = std::max(width, 1.0);
    // Pattern lengths count in pen widths, so each is multiplied by unit, and negative lengths
    // count as zero.
    double period = 0.0;
    for (qreal length : pattern)
        period += std::max(length, qreal(0)) * unit;
    // With fewer than two elements, a zero period or no segment, there is nothing to split.
    if (pattern.size() < 2 || period <= 0.0 || line.size() < 2)
        return {line};

    // Where the pattern stands at the line's start: the element and what is left of it.
    qsizetype element = 0;
    const auto elementLength = [&] { return std::max(pattern.at(element), qreal(0)) * unit; };
    double left = elementLength();
    // Example: pattern {4, 2}, width 2 and dash offset 5 give a period of 12 and an offset of 10.
    // The loop passes the 8-unit dash and stops 2 units into the gap, with left 2.
    double offset = std::fmod(pen.dashOffset() * unit, period);
    if (offset < 0.0)
        offset += period;
    while (offset > 0.0) {
        if (offset < left) {
            left -= offset;
            break;
        }
        offset -= left;
        element = (element + 1) % pattern.size();
        left = elementLength();
    }

    QList<QPolygonF> dashes;
    QPolygonF dash;
    // Even elements are dashes and odd ones are gaps.
    const auto drawing = [&] { return element % 2 == 0; };
    if (drawing())
        dash.append(line.first());
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF from = line.at(i - 1);
        const QPointF to = line.at(i);
        const double length = QLineF(from, to).length();
        double done = 0.0;
        // Every element that ends inside this segment.
        while (length - done > left) {
            done += left;
            const QPointF at = from + (to - from) * (done / length);
            if (drawing()) {
                dash.append(at);
                dashes.append(dash);
            }
            dash.clear();
            element = (element + 1) % pattern.size();
            left = elementLength();
            if (drawing())
                dash.append(at);
        }
        left -= length - done;
        if (drawing())
            dash.append(to);
    }
    // A dash still open at the last point is kept only if it has a segment.
    if (drawing() && dash.size() >= 2)
        dashes.append(dash);
    return dashes;
}
