// One series of a Chart: its title (shown in the legend, kept exactly, trailing blanks too), its
// kind, an active switch (an inactive series is neither drawn nor listed in the legend), a series
// colour and its points. Point series draw a symbol at each point, line series a polyline, bubble
// series a circle whose radius is in units of the vertical axis.
//
// Points are kept sorted by ascending X or in the order added, fixed when the series is made.
// Adding a point only appends it to a pending list; the pending points are merged into the plot's
// data in one pass before the next drawing or read, so a handful of points cost one sort, not one
// insertion each. A large set of points is handed over whole with setPoints, which sorts it there
// and then: drawing never sorts or copies it, and a second series can show it without a copy.
// Every change asks the chart for one repaint at the next event loop turn.
#pragma once

#include "ui/platform/bubble_plottable.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class Chart;
class QCPAbstractPlottable;
class QCPPainter;
class QCPScatterStyle;
class QRectF;

class Series
{
public:
    enum class Kind { Point, Line, Bubble };
    enum class Order { SortedByX, AsAdded };
    enum class SymbolStyle { Circle, SmallDot };

    Series(const Series &) = delete;
    Series &operator=(const Series &) = delete;
    ~Series();

    Kind kind() const { return m_kind; }
    Order order() const { return m_order; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // Line series are drawn in it; symbols are filled with it until a fill colour of their own is
    // set.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Removes every point; the title, switch and styles stay.
    void clear();
    void addXY(double x, double y);
    // Bubble series only; elsewhere the radius is ignored.
    void addBubble(double x, double y, double radius);
    // Replaces every point at once. A series sorted by X sorts them here, stably (points of equal
    // X keep their order), and calls `progress` every few milliseconds of that work so that a
    // window can process events; points already in order cost no sorting.
    void setPoints(std::vector<QPointF> points, const std::function<void()> &progress = {});
    // Shows the points of `source`, a series of the same kind and order, without a copy: both
    // hold one list of points until either of them changes.
    void showPointsOf(const Series &source);
    int count() const;
    // The index-th point (0 to count() - 1) in the series' own order (ascending X, or as added).
    QPointF point(int index) const;
    // The index-th bubble's radius; 0 for the points of other kinds.
    double radius(int index) const;

    // The line pen. A line is drawn in the series colour with the pen's width and style; the pen's
    // own colour is kept for whoever sets it but does not show.
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);
    Qt::PenStyle penStyle() const { return m_penStyle; }
    void setPenStyle(Qt::PenStyle style);

    // Symbols of point and bubble series. Width and height are in pixels (circles); a small dot is
    // one pixel in the outline colour whatever the size.
    SymbolStyle symbolStyle() const { return m_symbolStyle; }
    void setSymbolStyle(SymbolStyle style);
    int symbolWidth() const { return m_symbolWidth; }
    int symbolHeight() const { return m_symbolHeight; }
    void setSymbolSize(int width, int height);
    // The fill in use: the symbol's own fill colour once one has been set, else the series colour.
    QColor symbolFillColor() const;
    bool hasOwnSymbolFill() const { return m_hasOwnFill; }
    void setSymbolFillColor(const QColor &color);
    // A clear fill draws the outline only, whatever the fill colour.
    bool isSymbolFillClear() const { return m_clearFill; }
    void setSymbolFillClear(bool clear);
    QColor symbolOutlineColor() const { return m_outlineColor; }
    void setSymbolOutlineColor(const QColor &color);
    int symbolOutlineWidth() const { return m_outlineWidth; }
    void setSymbolOutlineWidth(int width);

    // The series' mark in a legend, drawn into rect.
    void drawLegendIcon(QCPPainter *painter, const QRectF &rect) const;

private:
    friend class Chart;
    Series(Chart *chart, Kind kind, Order order, QCPAbstractPlottable *plottable,
           const QString &title);

    // Moves the pending points into the plot's data.
    void flush() const;
    // Gives this series a list of points of its own when it shares one, before it changes it.
    void ownPoints() const;
    void applyStyle();
    QCPScatterStyle scatterStyle() const;
    void changed();

    Chart *m_chart;
    Kind m_kind;
    Order m_order;
    QCPAbstractPlottable *m_plottable; // owned by the chart's plot
    mutable std::vector<BubblePlottable::Bubble> m_pending;
    mutable bool m_sharesPoints = false; // with another series, through showPointsOf

    QString m_title;
    bool m_active = true;
    QColor m_color = Qt::black;

    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
    Qt::PenStyle m_penStyle = Qt::SolidLine;

    SymbolStyle m_symbolStyle = SymbolStyle::Circle;
    int m_symbolWidth = 4;
    int m_symbolHeight = 4;
    bool m_hasOwnFill = false;
    QColor m_ownFill = Qt::black;
    bool m_clearFill = false;
    QColor m_outlineColor = Qt::black;
    int m_outlineWidth = 1;
};
