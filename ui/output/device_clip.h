// The painter's clip for paint engines whose output format keeps no clip that every reader
// honours (our metafiles, Qt's SVG generator): it follows the clip changes QPainter reports, as
// a rectangle in device coordinates, and cuts device-space shapes to it before they are written.
// The clips our graphs set are rectangles; any other clip shape counts as its bounding rectangle.
#pragma once

#include <QList>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRectF>

class DeviceClip
{
public:
    enum class Coverage { Inside, Outside, Crossing };

    // Takes the clip changes of a state update; the state's transform is the one the clip was
    // set under.
    void update(const QPaintEngineState &state);
    void reset();

    bool isActive() const { return m_enabled && m_hasClip; }
    QRectF rect() const { return m_rect; }
    // Where a device box lies against the clip (Inside when there is no clip).
    Coverage coverage(const QRectF &box) const;

    // The pieces of an open line that lie inside the clip.
    QList<QPolygonF> clipLine(const QPolygonF &line) const;
    // The part of a filled area that lies inside the clip (empty when none does).
    QPolygonF clipArea(const QPolygonF &area) const;

private:
    void apply(const QRectF &deviceRect, Qt::ClipOperation operation);

    bool m_enabled = false;
    bool m_hasClip = false;
    QRectF m_rect;
};
