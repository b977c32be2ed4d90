// A dashed line as separate dashes: for outputs whose readers cannot be trusted to dash a line
// themselves (metafile readers draw a dashed pen wider than one unit solid), each dash is then
// written as a line of its own with a solid pen.
#pragma once

#include <QList>
#include <QPen>
#include <QPolygonF>

// True when the pen draws a pattern rather than a solid line.
bool isDashed(const QPen &pen);

// The dashes of line as pen lays them out on screen: its pattern and offset in units of the
// pen's width in device units (width, at least 1), started afresh at the line's first point.
// A solid pen gives the whole line.
QList<QPolygonF> penDashes(const QPolygonF &line, const QPen &pen, double width);
