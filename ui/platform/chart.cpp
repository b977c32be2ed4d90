#include "ui/platform/chart.h"

#include "ui/platform/bubble_plottable.h"
#include "ui/platform/fitted_text.h"
#include "ui/platform/increment_ticker.h"
#include "ui/platform/legend_entry.h"

#include <QMouseEvent>
#include <QPicture>
#include <QRubberBand>
#include <QVBoxLayout>
#include <cmath>
#include <qcustomplot.h>

namespace {

// A drag shorter than this in either direction is a click, not a zoom.
constexpr int kMinZoomDrag = 5;
// A legend listing the points of one series shows at most this many of them.
constexpr int kMaxPointEntries = 10;
constexpr int kLegendRow = 2;
// The legend takes at most this part of the chart's height (one part in so many) ...
constexpr int kLegendHeightShare = 4;
// ... unless its font would have to become smaller than this.
constexpr double kSmallestLegendPoints = 5.0;

// A point's value in the legend: up to three decimals, no trailing zeros.
QString legendValueText(double value, const QLocale &locale)
{
    QString text = locale.toString(value, 'f', 3);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

// Shaping joins letter pairs such as "fi" into one ligature glyph, which a PDF keeps as one
// character (U+FB01): a search for the word in a saved or printed graph would miss it.
QFont withoutLigatures(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// Below this many points a point series is drawn on screen as the plot's library draws it.
constexpr qsizetype kManyPoints = 100000;

// The plottable of point series kept sorted by X. Its one-pixel dots (a pixmap at a whole-pixel
// place) stay on the plot and off its axis lines: the smallest X maps onto the left axis line,
// the smallest Y onto the bottom one, the largest X just past the plot's last column and the
// largest Y just above its first row, where a line or the clip would hide that case's dot.
//
// On screen, a series of many circles is drawn as the pixels its cases land on: one pass over
// the points marks each pixel that holds a case, and each marked pixel gets the symbol once,
// centred on it. The picture is kept until the points, the ranges, the plot's place or the style
// change, so a redraw of ten million points is one image. Files and paper draw every point.
class PointGraph : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;

protected:
    void draw(QCPPainter *painter) override
    {
        if (!drawFromPixels(painter))
            QCPGraph::draw(painter);
    }

    // Every case gets its dot: the plot's sampling, which keeps a few of the points that share a
    // pixel column, would drop cases where the graph is drawn narrow (on paper) and the cases on
    // the axes' ends.
    void getOptimizedScatterData(QVector<QCPGraphData> *scatterData,
                                 QCPGraphDataContainer::const_iterator begin,
                                 QCPGraphDataContainer::const_iterator end) const override
    {
        if (!drawsDots(mScatterStyle)) {
            QCPGraph::getOptimizedScatterData(scatterData, begin, end);
            return;
        }
        scatterData->reserve(static_cast<int>(end - begin));
        for (auto it = begin; it != end; ++it)
            scatterData->append(*it);
    }

    void drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                         const QCPScatterStyle &style) const override
    {
        if (!drawsDots(style)) {
            QCPGraph::drawScatterPlot(painter, scatters, style);
            return;
        }
        const QPixmap dot = style.pixmap();
        // Without smoothing the painter drops its half-pixel shift: places are whole pixels.
        painter->setAntialiasing(false);
        const QRectF plot = painter->clipBoundingRect();
        const int left = qCeil(plot.left()) + 1;
        const int right = std::max(left, qCeil(plot.right()) - 1);
        // The clip starts a row above the plot's first row and ends on the bottom axis line,
        // which, drawn as vectors, covers half the row above it too.
        const int top = qCeil(plot.top()) + 1;
        const int bottom = std::max(top, qCeil(plot.bottom()) - 2);
        // A case on an edge may land a rounding error outside it.
        const QRectF reach = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const QPointF &at : scatters) {
            if (reach.contains(at))
                painter->drawPixmap(std::clamp(qFloor(at.x()), left, right),
                                    std::clamp(qFloor(at.y()), top, bottom), dot);
        }
    }

private:
    // What the kept picture was drawn from.
    struct PictureKey
    {
        const QCPGraphDataContainer *data = nullptr;
        int count = 0;
        QCPGraphData first, last;
        QCPRange keyRange, valueRange;
        QRect axisRect;
        QRectF clip;
        QPointF offset;
        QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
        double size = 0;
        QPen pen;
        QBrush brush;
        qint64 pixmapKey = 0;

        bool operator==(const PictureKey &o) const
        {
            const auto same = [](const QCPGraphData &a, const QCPGraphData &b) {
                return a.key == b.key && a.value == b.value;
            };
            return data == o.data && count == o.count && same(first, o.first) &&
                   same(last, o.last) && keyRange == o.keyRange && valueRange == o.valueRange &&
                   axisRect == o.axisRect && clip == o.clip && offset == o.offset &&
                   shape == o.shape && size == o.size && pen == o.pen && brush == o.brush &&
                   pixmapKey == o.pixmapKey;
        }
    };

    static bool drawsDots(const QCPScatterStyle &style)
    {
        return style.shape() == QCPScatterStyle::ssPixmap && style.pixmap().size() == QSize(1, 1);
    }

    static bool isOpaque(const QPen &pen)
    {
        return pen.style() == Qt::NoPen || pen.color().alpha() == 255;
    }

    // Draws the series from the pixels its cases land on, where that shows what drawing every
    // point would show: on screen (not into a file), with opaque symbols (a translucent symbol
    // drawn once per pixel would come out lighter), at whole device pixels.
    bool drawFromPixels(QCPPainter *painter)
    {
        QCPAxis *keyAxis = mKeyAxis.data();
        QCPAxis *valueAxis = mValueAxis.data();
        if (!keyAxis || !valueAxis || mDataContainer->size() < kManyPoints ||
            painter->modes() != QCPPainter::pmDefault || mLineStyle != lsNone ||
            mScatterSkip != 0 || !selection().isEmpty() || mChannelFillGraph ||
            keyAxis->orientation() != Qt::Horizontal || keyAxis->scaleType() != QCPAxis::stLinear ||
            valueAxis->scaleType() != QCPAxis::stLinear || keyAxis->rangeReversed() ||
            valueAxis->rangeReversed() || mScatterStyle.isNone() || !isOpaque(mPen) ||
            (mScatterStyle.isPenDefined() && !isOpaque(mScatterStyle.pen())) ||
            (mScatterStyle.brush().style() != Qt::NoBrush &&
             mScatterStyle.brush().color().alpha() != 255) ||
            mScatterStyle.shape() == QCPScatterStyle::ssPixmap ||
            painter->device()->devicePixelRatioF() != 1.0)
            return false;

        painter->save();
        // Without smoothing the painter drops its half-pixel shift: places are whole pixels.
        painter->setAntialiasing(false);
        const QTransform toDevice = painter->deviceTransform();
        if (toDevice.type() > QTransform::TxTranslate ||
            toDevice.dx() != std::round(toDevice.dx()) ||
            toDevice.dy() != std::round(toDevice.dy())) {
            painter->restore();
            return false;
        }
        PictureKey key;
        key.data = mDataContainer.data();
        key.count = mDataContainer->size();
        key.first = *mDataContainer->constBegin();
        key.last = *(mDataContainer->constEnd() - 1);
        key.keyRange = keyAxis->range();
        key.valueRange = valueAxis->range();
        key.axisRect = keyAxis->axisRect()->rect();
        key.clip = painter->clipBoundingRect();
        key.offset = {toDevice.dx(), toDevice.dy()};
        key.shape = mScatterStyle.shape();
        key.size = mScatterStyle.size();
        key.pen = mScatterStyle.isPenDefined() ? mScatterStyle.pen() : mPen;
        key.brush = mScatterStyle.brush();
        key.pixmapKey = mScatterStyle.pixmap().cacheKey();
        if (!(key == m_pictureKey) || m_pictureData.toStrongRef().data() != key.data) {
            m_picture = pictureOf(key);
            m_pictureKey = key;
            m_pictureData = mDataContainer.toWeakRef();
        }
        painter->drawImage(m_pictureAt, m_picture);
        painter->restore();
        return true;
    }

    // The series drawn into an image over the clip and the symbol's reach beyond it.
    QImage pictureOf(const PictureKey &key)
    {
        // The symbol, drawn as the plot draws it (smoothed, shifted by half a pixel) around the
        // middle of the pixel at (reach, reach).
        const int reach = qCeil(key.size / 2.0 + key.pen.widthF()) + 2;
        QImage symbol(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32_Premultiplied);
        symbol.fill(Qt::transparent);
        {
            QCPPainter symbolPainter(&symbol);
            symbolPainter.setAntialiasing(true);
            mScatterStyle.applyTo(&symbolPainter, mPen);
            mScatterStyle.drawShape(&symbolPainter, reach + 0.5, reach + 0.5);
        }

        const QRect clip = key.clip.toAlignedRect();
        const QRect area = clip.adjusted(-reach, -reach, reach, reach);
        m_pictureAt = area.topLeft();
        QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        if (area.isEmpty())
            return picture;

        // Pixel places as the axes compute them, written out for one pass over many points.
        const double keyLower = key.keyRange.lower;
        const double keySize = key.keyRange.size();
        const double valueLower = key.valueRange.lower;
        const double valueSize = key.valueRange.size();
        const double width = key.axisRect.width();
        const double height = key.axisRect.height();
        const double left = key.axisRect.left();
        const double bottom = key.axisRect.bottom();

        const int columns = area.width();
        const int rows = area.height();
        std::vector<unsigned char> marked(static_cast<std::size_t>(columns) * rows, 0);
        // Points sorted by X: only those whose symbol reaches the area are looked at.
        const double keyReach = (reach + 1) / width * keySize;
        const auto begin = mDataContainer->constBegin();
        const QCPGraphData *first = &*begin;
        const QCPGraphData *from =
            first + (mDataContainer->findBegin(keyLower - keyReach, false) - begin);
        const QCPGraphData *to =
            first + (mDataContainer->findEnd(key.keyRange.upper + keyReach, false) - begin);
        // A circle is drawn around the middle of the pixel its case lands on: a rounding
        // difference in the last bit moves nothing that shows.
        const double columnScale = width / keySize;
        const double columnStart = left - area.left() - keyLower * columnScale;
        const double rowScale = height / valueSize;
        const double rowStart = bottom - area.top() + valueLower * rowScale;
        const double lastColumn = columns;
        const double lastRow = rows;
        unsigned char *marks = marked.data();
        const auto stride = static_cast<std::size_t>(rows);
        for (const QCPGraphData *point = from; point != to; ++point) {
            const double column = point->key * columnScale + columnStart;
            const double row = rowStart - point->value * rowScale;
            if (column >= 0 && column < lastColumn && row >= 0 && row < lastRow)
                marks[static_cast<std::size_t>(column) * stride + static_cast<std::size_t>(row)] =
                    1;
        }

        // Column by column, as the points come in order of X.
        QPainter picturePainter(&picture);
        for (int column = 0; column < columns; ++column) {
            const unsigned char *rowMarks = marked.data() + static_cast<std::size_t>(column) * rows;
            for (int row = 0; row < rows; ++row) {
                if (rowMarks[row])
                    picturePainter.drawImage(column - reach, row - reach, symbol);
            }
        }
        return picture;
    }

    PictureKey m_pictureKey;
    QWeakPointer<QCPGraphDataContainer> m_pictureData;
    QImage m_picture;
    QPoint m_pictureAt;
};

} // namespace

Chart::Chart(QWidget *parent) : QWidget(parent), m_plot(new QCustomPlot(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);

    m_plot->setLocale(QLocale());
    m_plot->setAntialiasedElements(QCP::aePlottables | QCP::aeScatters | QCP::aeItems |
                                   QCP::aeLegend | QCP::aeLegendItems | QCP::aeOther);
    m_plot->installEventFilter(this);
    connect(m_plot, &QCustomPlot::beforeReplot, this,
            [this] { prepare(m_plot->viewport().size()); });
    connect(m_plot, &QCustomPlot::afterLayout, this, [this] {
        fitTitlesToLayout();
        thinTickLabels();
    });

    for (QCPAxis *a : {m_plot->xAxis, m_plot->yAxis}) {
        a->setTicker(QSharedPointer<IncrementTicker>::create(a));
        a->setSubTicks(false);
        a->setTickLength(5, 0);
        a->grid()->setZeroLinePen(Qt::NoPen);
        a->setRange(0, 10);
    }

    m_plot->plotLayout()->insertRow(0);
    m_title = new QCPTextElement(m_plot);
    // Lines are broken by fitTitlesToLayout, where the title's height is measured too.
    m_title->setTextFlags(Qt::AlignCenter);
    m_plot->plotLayout()->addElement(0, 0, m_title);

    // The legend sits centred below the plot: a row of spacer, legend, spacer.
    QCPLegend *legend = m_plot->legend;
    m_plot->axisRect()->insetLayout()->take(legend);
    m_legendRow = new QCPLayoutGrid;
    m_plot->plotLayout()->addElement(kLegendRow, 0, m_legendRow);
    m_plot->plotLayout()->setRowStretchFactor(kLegendRow, 0.001);
    m_legendRow->setMargins(QMargins(5, 0, 5, 5));
    m_legendRow->addElement(0, 0, new QCPLayoutElement(m_plot));
    m_legendRow->addElement(0, 1, legend);
    m_legendRow->addElement(0, 2, new QCPLayoutElement(m_plot));
    m_legendRow->setColumnStretchFactors({1.0, 0.001, 1.0});
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, false);
    legend->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
    legend->setIconSize(24, 12);
    legend->setVisible(true);
}

Chart::~Chart()
{
    // The plot's legend entries refer to the series: the plot goes first.
    delete m_plot;
}

Series &Chart::addSeries(Series::Kind kind, Series::Order order, const QString &title)
{
    QCPAbstractPlottable *plottable = nullptr;
    if (kind == Series::Kind::Bubble) {
        order = Series::Order::SortedByX;
        plottable = new BubblePlottable(m_plot->xAxis, m_plot->yAxis);
    } else if (order == Series::Order::SortedByX) {
        // Made as addGraph makes them: the graph registers itself with the plot.
        plottable = kind == Series::Kind::Point ? new PointGraph(m_plot->xAxis, m_plot->yAxis)
                                                : m_plot->addGraph(m_plot->xAxis, m_plot->yAxis);
    } else {
        plottable = new QCPCurve(m_plot->xAxis, m_plot->yAxis);
    }
    // Legend entries are made by the chart itself, by its own rules.
    plottable->removeFromLegend();
    m_series.push_back(std::unique_ptr<Series>(new Series(this, kind, order, plottable, title)));
    return *m_series.back();
}

Series &Chart::addPointSeries(const QString &title, Series::Order order)
{
    return addSeries(Series::Kind::Point, order, title);
}

Series &Chart::addLineSeries(const QString &title, Series::Order order)
{
    return addSeries(Series::Kind::Line, order, title);
}

Series &Chart::addBubbleSeries(const QString &title)
{
    return addSeries(Series::Kind::Bubble, Series::Order::SortedByX, title);
}

Series &Chart::series(int index)
{
    return *m_series.at(static_cast<std::size_t>(index));
}

const Series &Chart::series(int index) const
{
    return *m_series.at(static_cast<std::size_t>(index));
}

void Chart::setTitleText(const QString &text)
{
    if (m_titleLines.isEmpty())
        m_titleLines.append(text);
    else
        m_titleLines[0] = text;
    showTitle();
}

QString Chart::titleText() const
{
    return m_titleLines.value(0);
}

void Chart::setTitleLines(const QStringList &lines)
{
    m_titleLines = lines;
    showTitle();
}

void Chart::showTitle()
{
    m_title->setText(m_titleLines.join(u'\n'));
    replotLater();
}

void Chart::setTitleFont(const QFont &font)
{
    m_title->setFont(withoutLigatures(font));
    replotLater();
}

QFont Chart::titleFont() const
{
    return m_title->font();
}

void Chart::setTitleColor(const QColor &color)
{
    m_title->setTextColor(color);
    replotLater();
}

QColor Chart::titleColor() const
{
    return m_title->textColor();
}

QCPAxis *Chart::axis(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_plot->xAxis : m_plot->yAxis;
}

IncrementTicker &Chart::ticker(Qt::Orientation orientation) const
{
    return static_cast<IncrementTicker &>(*axis(orientation)->ticker());
}

void Chart::applyRange(Qt::Orientation orientation, double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    if (min > max)
        std::swap(min, max);
    if (!(max - min > 0.0) || !QCPRange::validRange(min, max)) {
        // At least one unit each side, more where a unit is lost in the value's precision.
        const double pad = std::max(1.0, std::fabs(min) * 1e-9);
        min -= pad;
        max += pad;
    }
    axis(orientation)->setRange(min, max);
}

void Chart::setAxisRange(Qt::Orientation orientation, double min, double max)
{
    setAutomaticRange(orientation, false);
    applyRange(orientation, min, max);
    // A range set while zoomed is where "undo zoom" returns that axis to.
    if (m_beforeZoom) {
        const QCPRange shown = axis(orientation)->range();
        if (orientation == Qt::Horizontal) {
            m_beforeZoom->xMin = shown.lower;
            m_beforeZoom->xMax = shown.upper;
        } else {
            m_beforeZoom->yMin = shown.lower;
            m_beforeZoom->yMax = shown.upper;
        }
    }
    replotLater();
}

double Chart::axisMinimum(Qt::Orientation orientation) const
{
    return axis(orientation)->range().lower;
}

double Chart::axisMaximum(Qt::Orientation orientation) const
{
    return axis(orientation)->range().upper;
}

void Chart::setAutomaticRange(Qt::Orientation orientation, bool automatic)
{
    (orientation == Qt::Horizontal ? m_automaticX : m_automaticY) = automatic;
    replotLater();
}

bool Chart::isAutomaticRange(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_automaticX : m_automaticY;
}

void Chart::setAxisIncrement(Qt::Orientation orientation, double increment)
{
    ticker(orientation).setIncrement(increment);
    replotLater();
}

double Chart::axisIncrement(Qt::Orientation orientation) const
{
    return ticker(orientation).increment();
}

QVector<double> Chart::axisTicks(Qt::Orientation orientation) const
{
    return axis(orientation)->tickVector();
}

QVector<QString> Chart::axisTickLabels(Qt::Orientation orientation) const
{
    return axis(orientation)->tickVectorLabels();
}

void Chart::setAxisTitle(Qt::Orientation orientation, const QString &title)
{
    m_axisTitles[orientation == Qt::Horizontal ? 0 : 1] = title;
    axis(orientation)->setLabel(title);
    replotLater();
}

QString Chart::axisTitle(Qt::Orientation orientation) const
{
    return m_axisTitles[orientation == Qt::Horizontal ? 0 : 1];
}

void Chart::setAxisTitleFont(Qt::Orientation orientation, const QFont &font)
{
    axis(orientation)->setLabelFont(withoutLigatures(font));
    replotLater();
}

QFont Chart::axisTitleFont(Qt::Orientation orientation) const
{
    return axis(orientation)->labelFont();
}

void Chart::setAxisTitleColor(Qt::Orientation orientation, const QColor &color)
{
    axis(orientation)->setLabelColor(color);
    replotLater();
}

QColor Chart::axisTitleColor(Qt::Orientation orientation) const
{
    return axis(orientation)->labelColor();
}

void Chart::setAxisLabelFont(Qt::Orientation orientation, const QFont &font)
{
    axis(orientation)->setTickLabelFont(withoutLigatures(font));
    replotLater();
}

QFont Chart::axisLabelFont(Qt::Orientation orientation) const
{
    return axis(orientation)->tickLabelFont();
}

void Chart::setAxisLabelColor(Qt::Orientation orientation, const QColor &color)
{
    axis(orientation)->setTickLabelColor(color);
    replotLater();
}

QColor Chart::axisLabelColor(Qt::Orientation orientation) const
{
    return axis(orientation)->tickLabelColor();
}

void Chart::setAxisColors(const QColor &line, const QColor &grid, const QColor &ticks)
{
    for (QCPAxis *a : {m_plot->xAxis, m_plot->yAxis}) {
        a->setBasePen(QPen(line));
        a->grid()->setPen(QPen(grid));
        a->setTickPen(QPen(ticks));
    }
    replotLater();
}

void Chart::setPanelColor(const QColor &color)
{
    m_panelColor = color;
    m_plot->setBackground(QBrush(color));
    replotLater();
}

void Chart::setBackWallColor(const QColor &color)
{
    m_plot->axisRect()->setBackground(QBrush(color));
    replotLater();
}

QColor Chart::backWallColor() const
{
    return m_plot->axisRect()->backgroundBrush().color();
}

void Chart::setLegendVisible(bool visible)
{
    m_legendVisible = visible;
    replotLater();
}

void Chart::setLegendContent(LegendContent content)
{
    m_legendContent = content;
    replotLater();
}

void Chart::setLegendFont(const QFont &font)
{
    m_plot->legend->setFont(withoutLigatures(font));
    replotLater();
}

QFont Chart::legendFont() const
{
    return m_plot->legend->font();
}

void Chart::setLegendTextColor(const QColor &color)
{
    m_plot->legend->setTextColor(color);
    replotLater();
}

QColor Chart::legendTextColor() const
{
    return m_plot->legend->textColor();
}

std::vector<Chart::LegendItem> Chart::legendItems() const
{
    std::vector<const Series *> listed;
    for (const auto &s : m_series) {
        if (s->isActive())
            listed.push_back(s.get());
    }
    std::vector<LegendItem> items;
    if (m_legendContent == LegendContent::Automatic && listed.size() == 1) {
        const Series *only = listed.front();
        const int n = std::min(only->count(), kMaxPointEntries);
        for (int i = 0; i < n; ++i)
            items.push_back({only, legendValueText(only->point(i).y(), m_plot->locale())});
        return items;
    }
    for (const Series *s : listed)
        items.push_back({s, s->title()});
    return items;
}

QStringList Chart::legendTexts() const
{
    QStringList texts;
    if (!m_legendVisible)
        return texts;
    for (const LegendItem &item : legendItems())
        texts.append(item.text);
    return texts;
}

void Chart::rebuildLegend(const QSize &size)
{
    QCPLegend *legend = m_plot->legend;
    legend->clearItems();
    const std::vector<LegendItem> items =
        m_legendVisible ? legendItems() : std::vector<LegendItem>{};

    // The legend row leaves the layout while it has nothing to show, so the plot takes its room.
    QCPLayoutGrid *layout = m_plot->plotLayout();
    const bool shown = layout->elementCount() > kLegendRow && layout->elementAt(kLegendRow);
    if (items.empty()) {
        if (shown) {
            layout->take(m_legendRow);
            layout->simplify();
        }
        return;
    }
    if (!shown)
        layout->addElement(kLegendRow, 0, m_legendRow);
    layout->setRowStretchFactor(kLegendRow, 0.001);

    std::vector<LegendEntry *> entries;
    for (const LegendItem &item : items)
        entries.push_back(new LegendEntry(legend, *item.series, item.text));
    // As many columns as fit in the width; further entries wrap to the next row. A legend that
    // would take more than its share of the chart's height, or whose widest entry is wider than
    // the chart, is drawn in a smaller font until it fits, so the plot keeps its room.
    const int spacing = legend->columnSpacing();
    const int room = size.width() - 40;
    const int heightRoom = size.height() / kLegendHeightShare;
    const int count = static_cast<int>(entries.size());
    QFont font = legend->font();
    double points = QFontInfo(font).pointSizeF();
    int columns = 1;
    for (;;) {
        QSize largest;
        for (LegendEntry *entry : entries) {
            entry->setFont(font);
            largest = largest.expandedTo(entry->minimumOuterSizeHint());
        }
        columns = std::clamp((room + spacing) / std::max(1, largest.width() + spacing), 1, count);
        const int rows = (count + columns - 1) / columns;
        const QMargins margins = legend->margins();
        const int height = rows * largest.height() + (rows - 1) * legend->rowSpacing() +
                           margins.top() + margins.bottom();
        const bool fits = size.height() <= 0 || (height <= heightRoom && largest.width() <= room);
        if (fits || points <= kSmallestLegendPoints)
            break;
        points = std::max(kSmallestLegendPoints, points * 0.9);
        font.setPointSizeF(points);
    }
    legend->setWrap(columns);
    for (LegendEntry *entry : entries)
        legend->addItem(entry);
    legend->setMaximumSize(legend->minimumOuterSizeHint());
}

void Chart::zoomPercent(double percent)
{
    rememberRangesBeforeZoom();
    const double share = (percent - 100.0) / 100.0;
    for (QCPAxis *a : {m_plot->xAxis, m_plot->yAxis}) {
        const QCPRange r = a->range();
        const double span = r.upper - r.lower;
        a->setRange(r.lower + span * share, r.upper - span * share);
    }
    replotLater();
}

Chart::Ranges Chart::currentRanges() const
{
    const QCPRange x = m_plot->xAxis->range();
    const QCPRange y = m_plot->yAxis->range();
    return {x.lower, x.upper, y.lower, y.upper};
}

void Chart::rememberRangesBeforeZoom()
{
    if (!m_beforeZoom)
        m_beforeZoom = currentRanges();
}

void Chart::undoZoom()
{
    if (!m_beforeZoom)
        return;
    const Ranges r = *m_beforeZoom;
    m_beforeZoom.reset();
    m_plot->xAxis->setRange(r.xMin, r.xMax);
    m_plot->yAxis->setRange(r.yMin, r.yMax);
    replotLater();
}

void Chart::setPanButton(Qt::MouseButton button)
{
    m_panButton = button;
}

void Chart::setPrintMargins(const QMarginsF &percent)
{
    m_printMargins = percent;
}

void Chart::setPrintProportional(bool proportional)
{
    m_printProportional = proportional;
}

void Chart::applyAutomaticRanges()
{
    if (m_beforeZoom)
        return; // a zoomed or scrolled chart keeps what the user chose
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        if (!isAutomaticRange(o))
            continue;
        bool any = false;
        QCPRange bounds;
        for (const auto &s : m_series) {
            if (!s->isActive())
                continue;
            bool found = false;
            const QCPRange r = o == Qt::Horizontal ? s->m_plottable->getKeyRange(found)
                                                   : s->m_plottable->getValueRange(found);
            if (!found)
                continue;
            bounds =
                any ? QCPRange(std::min(bounds.lower, r.lower), std::max(bounds.upper, r.upper))
                    : r;
            any = true;
        }
        if (any)
            applyRange(o, bounds.lower, bounds.upper);
    }
}

void Chart::prepare(const QSize &size)
{
    for (const auto &s : m_series)
        s->flush();
    applyAutomaticRanges();
    rebuildLegend(size);
}

void Chart::fitTitlesToLayout()
{
    // The room of each title is known only once the chart is laid out, and breaking a title onto
    // more lines takes height from the plot (and a left title's width from the X axis): lay out
    // again until every title keeps to its room. Each pass can only narrow the room a little more.
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool changed = false;
        const auto fit = [&changed](const QString &given, const QFont &font, double room,
                                    const QString &shown, const auto &show) {
            const QString fitted = wrappedToWidth(given, font, room);
            if (fitted != shown) {
                show(fitted);
                changed = true;
            }
        };
        // A title wider than the chart widens its layout column at the first pass.
        const int titleRoom = std::min(m_title->rect().width(), m_plot->viewport().width());
        fit(m_titleLines.join(u'\n'), m_title->font(), titleRoom, m_title->text(),
            [this](const QString &text) { m_title->setText(text); });
        const QRect plotArea = m_plot->axisRect()->rect();
        fit(m_axisTitles[0], m_plot->xAxis->labelFont(), plotArea.width(), m_plot->xAxis->label(),
            [this](const QString &text) { m_plot->xAxis->setLabel(text); });
        fit(m_axisTitles[1], m_plot->yAxis->labelFont(), plotArea.height(), m_plot->yAxis->label(),
            [this](const QString &text) { m_plot->yAxis->setLabel(text); });
        if (!changed)
            return;
        QCPLayoutGrid *layout = m_plot->plotLayout();
        layout->update(QCPLayoutElement::upPreparation);
        layout->update(QCPLayoutElement::upMargins);
        layout->update(QCPLayoutElement::upLayout);
    }
}

void Chart::thinTickLabels()
{
    // The margins were measured with every label; now that the ticks have their places, the
    // labels are made again without those that would run into their neighbours.
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        ticker(o).setLabelsThinned(true);
    m_plot->axisRect()->update(QCPLayoutElement::upPreparation);
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        ticker(o).setLabelsThinned(false);
}

void Chart::render(QPainter *painter, const QRectF &target, Panel panel)
{
    const QSize size = target.size().toSize();
    if (!painter || !painter->isActive() || size.isEmpty())
        return;
    prepare(size);
    // The plot draws only through its own painter class; a picture records that drawing as
    // vector commands and replays them on whatever painter the output brings.
    QPicture picture;
    {
        if (panel == Panel::Omitted)
            m_plot->setBackground(Qt::NoBrush);
        QCPPainter recorder(&picture);
        recorder.setMode(QCPPainter::pmVectorized);
        recorder.setMode(QCPPainter::pmNoCaching);
        m_plot->toPainter(&recorder, size.width(), size.height());
        m_plot->setBackground(QBrush(m_panelColor));
    }
    painter->save();
    painter->setClipRect(target, Qt::IntersectClip);
    painter->drawPicture(target.topLeft(), picture);
    painter->restore();
    // Drawing at the target's size moved the layout; lay it out for the widget again.
    m_plot->replot(QCustomPlot::rpQueuedRefresh);
}

void Chart::replotLater()
{
    // A hidden chart (on a page not shown) does not draw: ten million points take a tenth of a
    // second to draw, and a run changes both charts several times.
    if (!m_plot->isVisible()) {
        m_replotWhenShown = true;
        return;
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void Chart::replotNow()
{
    m_replotWhenShown = false;
    m_plot->replot(QCustomPlot::rpImmediateRefresh);
}

QPointF Chart::dataToPixel(double x, double y) const
{
    return {m_plot->xAxis->coordToPixel(x), m_plot->yAxis->coordToPixel(y)};
}

bool Chart::inPlotArea(const QPoint &pos) const
{
    return m_plot->axisRect()->rect().contains(pos);
}

void Chart::finishZoomDrag(const QPoint &end)
{
    const QPoint delta = end - m_dragStart;
    if (std::abs(delta.x()) < kMinZoomDrag || std::abs(delta.y()) < kMinZoomDrag)
        return;
    if (delta.x() < 0) {
        undoZoom();
        return;
    }
    rememberRangesBeforeZoom();
    const QRect r = QRect(m_dragStart, end).normalized();
    m_plot->xAxis->setRange(m_plot->xAxis->pixelToCoord(r.left()),
                            m_plot->xAxis->pixelToCoord(r.right()));
    m_plot->yAxis->setRange(m_plot->yAxis->pixelToCoord(r.bottom()),
                            m_plot->yAxis->pixelToCoord(r.top()));
    replotLater();
}

void Chart::panBy(const QPoint &from, const QPoint &to)
{
    if (from == to)
        return;
    rememberRangesBeforeZoom();
    m_plot->xAxis->moveRange(m_plot->xAxis->pixelToCoord(from.x()) -
                             m_plot->xAxis->pixelToCoord(to.x()));
    m_plot->yAxis->moveRange(m_plot->yAxis->pixelToCoord(from.y()) -
                             m_plot->yAxis->pixelToCoord(to.y()));
    replotLater();
}

bool Chart::eventFilter(QObject *watched, QEvent *event)
{
    // The plot still sees every mouse event afterwards, so its own signals (a press that copies
    // the chart, say) keep working alongside zooming and scrolling.
    if (watched != m_plot)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        if (m_replotWhenShown) {
            m_replotWhenShown = false;
            replotLater();
        }
        break;
    case QEvent::Resize:
        // The plot would draw itself at once at every resize; a page that appears and lays out
        // its neighbours resizes it again right away. One drawing at the next turn of the event
        // loop covers both: ten million points take a tenth of a second or more.
        m_plot->setViewport(m_plot->rect());
        replotLater();
        return true;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        if (m_dragButton != Qt::NoButton || !inPlotArea(pos))
            break;
        if (m_panButton != Qt::NoButton && mouse->button() == m_panButton) {
            m_dragButton = m_panButton;
        } else if (mouse->button() == Qt::LeftButton) {
            m_dragButton = Qt::LeftButton;
            if (!m_rubberBand)
                m_rubberBand = new QRubberBand(QRubberBand::Rectangle, m_plot);
            m_rubberBand->setGeometry(QRect(pos, QSize()));
            m_rubberBand->show();
        }
        m_dragStart = m_dragLast = pos;
        break;
    }
    case QEvent::MouseMove: {
        if (m_dragButton == Qt::NoButton)
            break;
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (m_dragButton == m_panButton)
            panBy(m_dragLast, pos);
        else
            m_rubberBand->setGeometry(QRect(m_dragStart, pos).normalized());
        m_dragLast = pos;
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != m_dragButton)
            break;
        const QPoint pos = mouse->position().toPoint();
        if (m_dragButton == m_panButton) {
            panBy(m_dragLast, pos);
        } else {
            m_rubberBand->hide();
            finishZoomDrag(pos);
        }
        m_dragButton = Qt::NoButton;
        break;
    }
    default:
        break;
    }
    return false;
}
