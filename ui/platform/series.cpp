#include "ui/platform/series.h"

#include "ui/platform/chart.h"

#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <qcustomplot.h>

namespace {

bool lessByX(const BubblePlottable::Bubble &a, const BubblePlottable::Bubble &b)
{
    return a.x < b.x;
}

// Sorting by X is a radix sort on the bits of X, least significant digit first: each pass is
// stable, so points of equal X keep their order, and ten million points take a few passes of a
// few tens of milliseconds each instead of a second of comparisons.
constexpr int kDigitBits = 11;
constexpr int kDigitCount = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
// Points handled between two calls of the progress function.
constexpr std::size_t kPointsPerProgress = std::size_t{1} << 16;

// The bits of x as an unsigned number in the order of x; -0 counts as +0, as the comparison does.
std::uint64_t orderedBits(double x)
{
    constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    const auto bits = std::bit_cast<std::uint64_t>(x + 0.0);
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

// The two buffers of the sort hold the same pairs of doubles; each is written member by member,
// since a point of the plot's data is built by a call into the plot's library.
double xOf(const QPointF &p)
{
    return p.x();
}
double yOf(const QPointF &p)
{
    return p.y();
}
void write(QPointF &to, double x, double y)
{
    to.rx() = x;
    to.ry() = y;
}
double xOf(const QCPGraphData &p)
{
    return p.key;
}
double yOf(const QCPGraphData &p)
{
    return p.value;
}
void write(QCPGraphData &to, double x, double y)
{
    to.key = x;
    to.value = y;
}

using Offsets = std::array<std::size_t, std::size_t{1} << kDigitBits>;

// One stable pass (or, without a digit, a copy): each point goes to the next place of its digit.
template <typename From, typename To>
void scatterByDigit(const From *from, To *to, std::size_t count, std::optional<int> digit,
                    Offsets offsets, const std::function<void()> &progress)
{
    for (std::size_t start = 0; start < count; start += kPointsPerProgress) {
        const std::size_t end = std::min(count, start + kPointsPerProgress);
        if (digit) {
            const int shift = *digit * kDigitBits;
            for (std::size_t i = start; i < end; ++i) {
                const double x = xOf(from[i]);
                write(to[offsets[(orderedBits(x) >> shift) & kDigitMask]++], x, yOf(from[i]));
            }
        } else {
            for (std::size_t i = start; i < end; ++i)
                write(to[i], xOf(from[i]), yOf(from[i]));
        }
        if (progress)
            progress();
    }
}

// The points sorted by X, stably. The passes go back and forth between the plot's list and the
// given points, so the sort needs no memory beyond the list it returns.
QVector<QCPGraphData> sortedByX(std::vector<QPointF> points, const std::function<void()> &progress)
{
    const std::size_t count = points.size();
    // One read counts every digit and finds out whether the points are in order already.
    std::vector<Offsets> counts(kDigitCount, Offsets{});
    bool inOrder = true;
    for (std::size_t start = 0; start < count; start += kPointsPerProgress) {
        const std::size_t end = std::min(count, start + kPointsPerProgress);
        for (std::size_t i = start; i < end; ++i) {
            const std::uint64_t bits = orderedBits(points[i].x());
            for (int digit = 0; digit < kDigitCount; ++digit)
                ++counts[digit][(bits >> (digit * kDigitBits)) & kDigitMask];
            inOrder = inOrder && (i == 0 || !(points[i].x() < points[i - 1].x()));
        }
        if (progress)
            progress();
    }
    // A digit that every point shares moves nothing: its pass is left out.
    std::vector<int> digits;
    if (!inOrder) {
        for (int digit = 0; digit < kDigitCount; ++digit) {
            if (std::find(counts[digit].begin(), counts[digit].end(), count) == counts[digit].end())
                digits.push_back(digit);
        }
    }
    const auto offsetsOf = [&counts](int digit) {
        Offsets offsets{};
        std::size_t next = 0;
        for (std::size_t value = 0; value < offsets.size(); ++value) {
            offsets[value] = next;
            next += counts[digit][value];
        }
        return offsets;
    };
    // Filled with copies of one point: the list's own resize would call the library per point.
    QVector<QCPGraphData> sorted(static_cast<qsizetype>(count), QCPGraphData());
    // An even number of passes starts with a copy, so that the last pass ends in the list.
    std::size_t pass = 0;
    if (digits.size() % 2 == 0) {
        scatterByDigit(points.data(), sorted.data(), count, std::nullopt, Offsets{}, progress);
    } else {
        scatterByDigit(points.data(), sorted.data(), count, digits[0], offsetsOf(digits[0]),
                       progress);
        pass = 1;
    }
    for (; pass < digits.size(); pass += 2) {
        scatterByDigit(std::as_const(sorted).data(), points.data(), count, digits[pass],
                       offsetsOf(digits[pass]), progress);
        scatterByDigit(std::as_const(points).data(), sorted.data(), count, digits[pass + 1],
                       offsetsOf(digits[pass + 1]), progress);
    }
    return sorted;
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
    // A new empty list leaves a list shared with another series to that series.
    m_sharesPoints = false;
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable))
        graph->setData(QSharedPointer<QCPGraphDataContainer>::create());
    else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable))
        curve->setData(QSharedPointer<QCPCurveDataContainer>::create());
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

void Series::setPoints(std::vector<QPointF> points, const std::function<void()> &progress)
{
    m_pending.clear();
    m_sharesPoints = false;
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable)) {
        // The container takes the sorted list as it is (an implicitly shared vector).
        auto container = QSharedPointer<QCPGraphDataContainer>::create();
        container->set(sortedByX(std::move(points), progress), true);
        graph->setData(container);
    } else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable)) {
        QVector<QCPCurveData> data;
        data.reserve(static_cast<qsizetype>(points.size()));
        for (const QPointF &p : points)
            data.append(QCPCurveData(static_cast<double>(data.size()), p.x(), p.y()));
        auto container = QSharedPointer<QCPCurveDataContainer>::create();
        container->set(data, true);
        curve->setData(container);
    } else if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable)) {
        std::vector<BubblePlottable::Bubble> added;
        added.reserve(points.size());
        for (const QPointF &p : points)
            added.push_back({p.x(), p.y(), 0.0});
        bubbles->clearBubbles();
        bubbles->addBubbles(std::move(added));
    }
    changed();
}

void Series::showPointsOf(const Series &source)
{
    Q_ASSERT(source.m_kind == m_kind && source.m_order == m_order);
    source.flush();
    m_pending.clear();
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable)) {
        graph->setData(static_cast<QCPGraph *>(source.m_plottable)->data());
    } else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable)) {
        curve->setData(static_cast<QCPCurve *>(source.m_plottable)->data());
    } else if (auto *bubbles = qobject_cast<BubblePlottable *>(m_plottable)) {
        const auto *from = static_cast<BubblePlottable *>(source.m_plottable);
        std::vector<BubblePlottable::Bubble> copied;
        for (int i = 0; i < from->bubbleCount(); ++i)
            copied.push_back(from->bubble(i));
        bubbles->clearBubbles();
        bubbles->addBubbles(std::move(copied));
        changed();
        return;
    }
    m_sharesPoints = true;
    source.m_sharesPoints = true;
    changed();
}

void Series::ownPoints() const
{
    if (!m_sharesPoints)
        return;
    m_sharesPoints = false;
    if (auto *graph = qobject_cast<QCPGraph *>(m_plottable))
        graph->setData(QSharedPointer<QCPGraphDataContainer>::create(*graph->data()));
    else if (auto *curve = qobject_cast<QCPCurve *>(m_plottable))
        curve->setData(QSharedPointer<QCPCurveDataContainer>::create(*curve->data()));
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
    ownPoints();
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
