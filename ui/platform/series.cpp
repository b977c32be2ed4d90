#include "ui/platform/series.h"

#include "ui/platform/chart.h"

#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <qcustomplot.h>

namespace {

bool lessByX(const BubblePlottable::Bubble &a, const BubblePlottable::Bubble &b)
{
    return a.x < b.x;
}

} // namespace

Series::Series(Chart *chart, Kind kind, Order order, QCPAbstractPlottable *plottable,
               const QString &title)
    : m_chart(chart), m_kind(kind), m_order(order), m_plottable(plottable), m_title(title)
{
    m_plottable->setName(title);
    applyStyle();
}

Series::~Series() = default;

void Series::changed()
{
    m_chart->replotLater();
}

void Series::setTitle(const QString &title)
{
    m_title = title;
    m_plottable->setName(title);
    changed();
}

void Series::setActive(bool active)
{
    m_active = active;
    m_plottable->setVisible(active);
    changed();
}

void Series::setColor(const QColor &color)
{
    m_color = color;
    applyStyle();
}

void Series::clear()
{
    m_pending.clear();
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable))
        graph->data()->clear();
    else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable))
        curve->data()->clear();
    else if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable))
        bubbles->clearBubbles();
    changed();
}

void Series::addXY(double x, double y)
{
    addBubble(x, y, 0.0);
}

void Series::addBubble(double x, double y, double radius)
{
    m_pending.push_back({x, y, radius});
    if (m_pending.size() == 1)
        changed(); // one queued repaint covers every later point
}

int Series::count() const
{
    int stored = 0;
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable))
        stored = graph->data()->size();
    else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable))
        stored = curve->data()->size();
    else if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable))
        stored = bubbles->bubbleCount();
    return stored + static_cast<int>(m_pending.size());
}

QPointF Series::point(int index) const
{
    Q_ASSERT(index >= 0 && index < count());
    flush();
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable)) {
        const auto it = graph->data()->at(index);
        return {it->key, it->value};
    }
    if (auto *curve = qobject_cast<QCPCurve *>(m_plottable)) {
        const auto it = curve->data()->at(index);
        return {it->key, it->value};
    }
    const auto &b = static_cast<BubblePlottable *>(m_plottable)->bubble(index);
    return {b.x, b.y};
}

double Series::radius(int index) const
{
    flush();
    if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable))
        return bubbles->bubble(index).radius;
    return 0.0;
}

void Series::flush() const
{
    if (m_pending.empty())
        return;
    if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable)) {
        bubbles->addBubbles(std::move(m_pending));
    } else if (auto *graph = qobject_cast<QCPGraph *>(m_plottable)) {
        // A stable sort keeps points of equal X in the order added; the container then merges.
        std::stable_sort(m_pending.begin(), m_pending.end(), lessByX);
        QVector<QCPGraphData> data;
        data.reserve(static_cast<qsizetype>(m_pending.size()));
        for (const auto &p : m_pending)
            data.append(QCPGraphData(p.x, p.y));
        graph->data()->add(data, true);
    } else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable)) {
        // The curve keeps its points sorted by a parameter t: numbering them keeps them as added.
        const auto container = curve->data();
        double t = container->isEmpty() ? 0.0 : (container->constEnd() - 1)->t + 1.0;
        QVector<QCPCurveData> data;
        data.reserve(static_cast<qsizetype>(m_pending.size()));
        for (const auto &p : m_pending)
            data.append(QCPCurveData(t++, p.x, p.y));
        container->add(data, true);
    }
    m_pending.clear();
}

void Series::setPenColor(const QColor &color)
{
    m_penColor = color;
}

void Series::setPenWidth(int width)
{
    m_penWidth = std::max(0, width);
    applyStyle();
}

void Series::setPenStyle(Qt::PenStyle style)
{
    m_penStyle = style;
    applyStyle();
}

void Series::setSymbolStyle(SymbolStyle style)
{
    m_symbolStyle = style;
    applyStyle();
}

void Series::setSymbolSize(int width, int height)
{
    m_symbolWidth = std::max(1, width);
    m_symbolHeight = std::max(1, height);
    applyStyle();
}

QColor Series::symbolFillColor() const
{
    return m_hasOwnFill ? m_ownFill : m_color;
}

void Series::setSymbolFillColor(const QColor &color)
{
    m_ownFill = color;
    m_hasOwnFill = true;
    applyStyle();
}

void Series::setSymbolFillClear(bool clear)
{
    m_clearFill = clear;
    applyStyle();
}

void Series::setSymbolOutlineColor(const QColor &color)
{
    m_outlineColor = color;
    applyStyle();
}

void Series::setSymbolOutlineWidth(int width)
{
    m_outlineWidth = std::max(0, width);
    applyStyle();
}

QCPScatterStyle Series::scatterStyle() const
{
    if (m_symbolStyle == SymbolStyle::SmallDot) {
        // One whole pixel: the plot puts a pixmap at a rounded position, where a 1-pixel pen at
        // the point's fractional position would smear the dot faintly over up to four pixels.
        QPixmap dot(1, 1);
        dot.fill(m_outlineColor);
        QCPScatterStyle style(dot);
        style.setSize(1);
        return style;
    }
    const QPen outline(m_outlineColor, m_outlineWidth);
    const QBrush fill = m_clearFill ? QBrush(Qt::NoBrush) : QBrush(symbolFillColor());
    if (m_symbolWidth == m_symbolHeight)
        return QCPScatterStyle(QCPScatterStyle::ssCircle, outline, fill, m_symbolWidth);
    // A custom path is drawn in a box 6 units wide, scaled to the style's size.
    const double larger = std::max(m_symbolWidth, m_symbolHeight);
    const double w = 6.0 * m_symbolWidth / larger;
    const double h = 6.0 * m_symbolHeight / larger;
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(-w / 2, -h / 2, w, h));
    return QCPScatterStyle(ellipse, outline, fill, larger);
}

void Series::applyStyle()
{
    const QPen linePen(m_color, m_penWidth, m_penStyle);
    if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable)) {
        bubbles->setPen(QPen(m_outlineColor, m_outlineWidth));
        bubbles->setBrush(m_clearFill ? QBrush(Qt::NoBrush) : QBrush(symbolFillColor()));
    } else if (auto *graph = qobject_cast<QCPGraph *>(m_plottable)) {
        const bool line = m_kind == Kind::Line;
        graph->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
        graph->setPen(line ? linePen : QPen(m_outlineColor));
        graph->setScatterStyle(line ? QCPScatterStyle() : scatterStyle());
    } else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable)) {
        const bool line = m_kind == Kind::Line;
        curve->setLineStyle(line ? QCPCurve::lsLine : QCPCurve::lsNone);
        curve->setPen(line ? linePen : QPen(m_outlineColor));
        curve->setScatterStyle(line ? QCPScatterStyle() : scatterStyle());
    }
    changed();
}

void Series::drawLegendIcon(QCPPainter *painter, const QRectF &rect) const
{
    painter->save();
    painter->setAntialiasing(true);
    switch (m_kind) {
    case Kind::Line: {
        painter->setPen(QPen(m_color, m_penWidth, m_penStyle));
        const double y = rect.center().y();
        painter->drawLine(QLineF(rect.left(), y, rect.right(), y));
        break;
    }
    case Kind::Point: {
        const QCPScatterStyle style = scatterStyle();
        style.applyTo(painter, QPen(m_outlineColor));
        style.drawShape(painter, rect.center());
        break;
    }
    case Kind::Bubble: {
        painter->setPen(QPen(m_outlineColor, m_outlineWidth));
        painter->setBrush(m_clearFill ? QBrush(Qt::NoBrush) : QBrush(symbolFillColor()));
        const double r = std::max(1.0, rect.height() / 2.0 - m_outlineWidth / 2.0);
        painter->drawEllipse(rect.center(), r, r);
        break;
    }
    }
    painter->restore();
}
