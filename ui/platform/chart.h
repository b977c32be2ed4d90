// A chart of the program: a two-dimensional plot with a title, a bottom (X) and a left (Y) axis,
// a legend below the plot and an indexed list of series (point, line or bubble). It wraps a
// QCustomPlot and gives the program the chart operations it was designed around: manual axis
// ranges with fixed label increments, series switched on and off, zoom by percentage or by
// dragging a rectangle, scrolling with a chosen mouse button, undoing both, and one render
// routine that every output (image files, printer, clipboard) draws through.
//
// Axes are named by orientation: Qt::Horizontal is the bottom (X) axis, Qt::Vertical the left
// (Y) axis. Changes are gathered into one repaint at the next turn of the event loop.
#pragma once

#include "ui/platform/series.h"

#include <QMarginsF>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class IncrementTicker;
class QCPAxis;
class QCPLayoutGrid;
class QCPTextElement;
class QCustomPlot;
class QRubberBand;

class Chart : public QWidget
{
    Q_OBJECT

public:
    // What the legend lists: one entry per active series, or (Automatic) the series titles while
    // more than one series is active and otherwise the points of the one active series.
    enum class LegendContent { SeriesTitles, Automatic };

    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    // Series, in the order made; series(i) addresses them by that index.
    Series &addPointSeries(const QString &title, Series::Order order = Series::Order::SortedByX);
    Series &addLineSeries(const QString &title, Series::Order order = Series::Order::SortedByX);
    Series &addBubbleSeries(const QString &title);
    Series &series(int index);
    const Series &series(int index) const;
    int seriesCount() const { return static_cast<int>(m_series.size()); }

    // The title is a list of lines; setTitleText replaces line 0 and keeps the others.
    void setTitleText(const QString &text);
    QString titleText() const;
    void setTitleLines(const QStringList &lines);
    QStringList titleLines() const { return m_titleLines; }
    void setTitleFont(const QFont &font);
    QFont titleFont() const;
    void setTitleColor(const QColor &color);
    QColor titleColor() const;

    // A fixed range; switches the axis' automatic range off. Bounds given the wrong way round are
    // swapped; an empty range (min = max) is shown one unit wider on each side.
    void setAxisRange(Qt::Orientation axis, double min, double max);
    double axisMinimum(Qt::Orientation axis) const;
    double axisMaximum(Qt::Orientation axis) const;
    // Automatic: the axis spans the points of the active series at every repaint.
    void setAutomaticRange(Qt::Orientation axis, bool automatic);
    bool isAutomaticRange(Qt::Orientation axis) const;
    // The distance between labels; 0 lets the axis choose.
    void setAxisIncrement(Qt::Orientation axis, double increment);
    double axisIncrement(Qt::Orientation axis) const;
    // The tick positions as the axis last placed them, and their labels: where labels would
    // have run into each other some are left empty, evenly, and every tick stays.
    QVector<double> axisTicks(Qt::Orientation axis) const;
    QVector<QString> axisTickLabels(Qt::Orientation axis) const;

    // Titles wider than their room (the axis' length, the chart's width) are drawn on more lines,
    // broken between their words; the texts given here are kept and returned as they were.
    void setAxisTitle(Qt::Orientation axis, const QString &title);
    QString axisTitle(Qt::Orientation axis) const;
    void setAxisTitleFont(Qt::Orientation axis, const QFont &font);
    QFont axisTitleFont(Qt::Orientation axis) const;
    void setAxisTitleColor(Qt::Orientation axis, const QColor &color);
    QColor axisTitleColor(Qt::Orientation axis) const;
    // The tick labels.
    void setAxisLabelFont(Qt::Orientation axis, const QFont &font);
    QFont axisLabelFont(Qt::Orientation axis) const;
    void setAxisLabelColor(Qt::Orientation axis, const QColor &color);
    QColor axisLabelColor(Qt::Orientation axis) const;
    // Axis line, grid lines and (inner) ticks of both axes.
    void setAxisColors(const QColor &line, const QColor &grid, const QColor &ticks);

    // The panel is the area around the plot, the back wall the plot area itself.
    void setPanelColor(const QColor &color);
    QColor panelColor() const { return m_panelColor; }
    void setBackWallColor(const QColor &color);
    QColor backWallColor() const;

    void setLegendVisible(bool visible);
    bool isLegendVisible() const { return m_legendVisible; }
    void setLegendContent(LegendContent content);
    LegendContent legendContent() const { return m_legendContent; }
    void setLegendFont(const QFont &font);
    QFont legendFont() const;
    void setLegendTextColor(const QColor &color);
    QColor legendTextColor() const;
    // The texts the legend lists now, in order.
    QStringList legendTexts() const;

    // Moves both ends of each axis towards its centre by (percent - 100) percent of its span:
    // 105 narrows the shown range by 10 percent, 95 widens it by 10 percent.
    void zoomPercent(double percent);
    // Returns both axes to the ranges they had before the first zoom or scroll.
    void undoZoom();
    bool isZoomed() const { return m_beforeZoom.has_value(); }
    // The mouse button that scrolls the plot by dragging; Qt::NoButton for none. A left drag
    // towards the right zooms into the dragged rectangle, one towards the left undoes the zoom.
    void setPanButton(Qt::MouseButton button);
    Qt::MouseButton panButton() const { return m_panButton; }

    // Settings kept for printing: margins in percent of the page (left, top, right, bottom) and
    // whether the chart keeps its proportions on the page.
    void setPrintMargins(const QMarginsF &percent);
    QMarginsF printMargins() const { return m_printMargins; }
    void setPrintProportional(bool proportional);
    bool printProportional() const { return m_printProportional; }

    // Draws the chart laid out at the size of target (in the painter's units), as vectors: lines,
    // shapes and real text, so the same routine serves images, documents and printers. Without
    // its panel the area around the plot is left undrawn (a page prints it as paper).
    enum class Panel { Drawn, Omitted };
    using QWidget::render;
    void render(QPainter *painter, const QRectF &target, Panel panel = Panel::Drawn);
    // Repaints once at the next turn of the event loop; repeated calls cost nothing more.
    void replotLater();
    // Repaints at once.
    void replotNow();

    // Where a data point lies in the widget, as the last repaint laid the chart out.
    QPointF dataToPixel(double x, double y) const;
    // The plot underneath, for the few outputs that need it directly.
    QCustomPlot *plot() const { return m_plot; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Ranges
    {
        double xMin, xMax, yMin, yMax;
    };
    struct LegendItem
    {
        const Series *series;
        QString text;
    };

    Series &addSeries(Series::Kind kind, Series::Order order, const QString &title);
    QCPAxis *axis(Qt::Orientation orientation) const;
    IncrementTicker &ticker(Qt::Orientation orientation) const;
    void applyRange(Qt::Orientation orientation, double min, double max);
    Ranges currentRanges() const;
    void rememberRangesBeforeZoom();
    // Brings the data, automatic ranges and legend up to date before drawing at this width.
    void prepare(const QSize &size);
    void applyAutomaticRanges();
    void fitTitlesToLayout();
    void thinTickLabels();
    std::vector<LegendItem> legendItems() const;
    void rebuildLegend(const QSize &size);
    void showTitle();
    bool inPlotArea(const QPoint &pos) const;
    void finishZoomDrag(const QPoint &end);
    void panBy(const QPoint &from, const QPoint &to);

    QCustomPlot *m_plot;
    QCPTextElement *m_title;
    QCPLayoutGrid *m_legendRow;
    QRubberBand *m_rubberBand = nullptr;
    std::vector<std::unique_ptr<Series>> m_series;
    QStringList m_titleLines;
    QString m_axisTitles[2]; // horizontal, vertical; as given, before any line breaks
    QColor m_panelColor = Qt::white;
    bool m_automaticX = true;
    bool m_automaticY = true;
    bool m_legendVisible = true;
    // A change made while the chart is hidden is drawn when it is shown.
    bool m_replotWhenShown = false;
    LegendContent m_legendContent = LegendContent::SeriesTitles;
    std::optional<Ranges> m_beforeZoom;
    Qt::MouseButton m_panButton = Qt::NoButton;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPoint m_dragStart;
    QPoint m_dragLast;
    QMarginsF m_printMargins;
    bool m_printProportional = true;
};
