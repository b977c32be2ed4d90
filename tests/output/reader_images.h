// Saved graphs as real readers show them, set against the graph on screen: the colours a reader
// shows outside the plot's frame where the screen shows none, and the dashes along a line.
#pragma once

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QStringList>

// A picture of a graph and where the graph lies in it: readers put a graph on a page or scale
// it, so the graph is found by its panel colour, which fills everything around the plot.
struct GraphImage
{
    QImage image;
    QRectF graph; // empty when the panel colour was not found
};

// The graph on screen: the whole picture.
GraphImage screenImage(const QImage &grab);
// The graph in a reader's picture.
GraphImage findGraph(const QImage &picture, const QColor &panel);

// A family of colours by hue, in degrees from..to (through 0 when from > to): the 95% ellipse's
// crimson with the X-cut regression's red, and the orange the test gives the bubbles.
struct Hue
{
    int from;
    int to;
};
inline constexpr Hue ellipseRed{325, 5};
inline constexpr Hue bubbleOrange{20, 45};

// Pixels of a hue inside frame (a rectangle in screen pixels).
int pixelsInside(const GraphImage &shown, const QSize &screen, const QRect &frame, Hue hue);
// Pixels of a hue outside frame where the screen shows none of it within a few pixels; pale
// pixels (anti-aliased edges, JPEG's colour bleeding) do not count.
int strayPixels(const GraphImage &shown, const GraphImage &screen, const QRect &frame, Hue hue);
// The dashes of a dark line along a line given in screen pixels: a solid line is one.
int dashesAlong(const GraphImage &shown, const QSize &screen, const QLineF &line);

// Runs a reader and waits for it; the error it reports, or empty when it succeeded.
QString runReader(const QString &program, const QStringList &arguments);
