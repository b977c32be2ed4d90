// The results of a run on the pages. The steps of show() follow one another in a fixed order:
// titles, axes, the thinned scatter, the Actual columns, the regression, the fit line, the data
// table and the ellipse.
#include "ui/generation/run_results_view.h"

#include "core/app/run_state.h"
#include "core/generation/axis_scaling.h"
#include "core/generation/confidence_ellipse.h"
#include "core/generation/data_table_view.h"
#include "core/generation/regression_line.h"
#include "core/generation/run_titles.h"
#include "core/generation/scatter_thinning.h"
#include "core/generation/settings_checks.h"
#include "core/generation/setup_grid_rows.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/style_dialogs.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/string_grid.h"

#include <QLabel>
#include <algorithm>
#include <vector>

using namespace marlox;

namespace {
const QColor kBlue = bgrColor(0xFF0000);
const QColor kRed = bgrColor(0x0000FF);
} // namespace

// The result grids are laid out once, here; runs only fill them and show or hide them.
RunResultsView::RunResultsView(const Widgets &widgets, const SetupGrids &setupGrids,
                               ShownResults &shown, const RunState &run, Chart &scatterplot,
                               Chart &cutScoreGraph, StyleDialogs &styleDialogs)
    : m_widgets(widgets), m_setupGrids(setupGrids), m_shown(shown), m_run(run),
      m_scatterplot(scatterplot), m_cutScoreGraph(cutScoreGraph), m_styleDialogs(&styleDialogs)
{
    designResultGrids();
}

void RunResultsView::designResultGrids()
{
    // The regression grid is 2 by 2 with no fixed rows. Column 0 holds the labels and column 1 the
    // values the run writes. It stays hidden until a run shows it.
    StringGrid *r = m_widgets.regressionGrid;
    r->setColumnCount(2);
    r->setRowCount(2);
    r->setFixedRows(0);
    r->setColumnWidthPx(0, 120);
    r->setColumnWidthPx(1, 120);
    r->setDefaultRowHeightPx(22);
    r->setCell(0, 0, QStringLiteral("Intercept"));
    r->setCell(0, 1, QStringLiteral("Slope"));
    r->setVisible(false);
    r->setFloatFormat(QStringLiteral("%.6f"));
    for (int row = 0; row <= 1; ++row) {
        r->setAlignment(0, row, Qt::AlignRight | Qt::AlignVCenter);
        r->setAlignment(1, row, Qt::AlignCenter);
    }

    // The data table has three columns: the case number, X and Y. Row 0 holds the headers that
    // emptyDataTable writes; two rows leave room for just that header and one row.
    StringGrid *c = m_widgets.dataTable;
    c->setColumnCount(3);
    c->setRowCount(2);
    c->setColumnWidthPx(0, 80);
    c->setColumnWidthPx(1, 140);
    c->setColumnWidthPx(2, 140);
    c->setDefaultRowHeightPx(22);
    QFont tableFont(QStringLiteral("Arial"));
    tableFont.setPixelSize(13);
    c->setFont(tableFont);
    c->setVisible(false);
    // Every run empties and resizes the hidden table before it shows the new sample.
    c->setRowCountDeferredWhileHidden(true);
    // Only header row 0 is bold.
    for (int col = 0; col <= 2; ++col)
        c->setFontBold(col, 0, true);
    c->setAlignment(0, 0, Qt::AlignCenter);
    c->setAlignment(0, 1, Qt::AlignCenter);
    c->setFloatFormat(QStringLiteral("%.10f"));
}

// Hides everything that showDataTable makes visible and clears rows 1 to 4 of the Actual column in
// all three setup grids, so no figures from the previous sample remain while the settings are
// checked.
void RunResultsView::clear()
{
    m_widgets.dataTableCaption->setVisible(false);
    m_widgets.regressionCaption->setVisible(false);
    m_widgets.regressionGrid->setVisible(false);
    m_widgets.dataTable->setVisible(false);
    for (int row = 1; row <= 4; ++row)
        for (StringGrid *grid : {&m_setupGrids.settings, &m_setupGrids.x, &m_setupGrids.y})
            grid->setCell(2, row, QString());

    // Sized by the N last read, which a check may have rejected: kept within the sizes a run
    // accepts, so a rejected N of two billion or a negative one costs nothing here.
    emptyDataTable(std::clamp(m_run.settings.sampleSize, m_widgets.dataTable->fixedRows(),
                              kLargestSampleSize + 2));
}

// Every series of both graphs is emptied, from index 0 up to each graph's Count.
void RunResultsView::clearAllSeries()
{
    for (int index = 0; index < Chart1Series::Count; ++index)
        m_scatterplot.series(index).clear();
    for (int index = 0; index < Chart2Series::Count; ++index)
        m_cutScoreGraph.series(index).clear();
}

// The view is reset before the cells are cleared, so that the table and m_shown stop referring to
// the previous sample together. Row 0 gets its headers again because clearCells removes them too.
void RunResultsView::emptyDataTable(int rowCount)
{
    // Emptying the cells also lets go of the view over the previous sample.
    m_shown.dataTableView.reset();
    StringGrid *table = m_widgets.dataTable;
    table->clearCells();
    table->setRowCount(rowCount);
    table->setCell(0, 0, QStringLiteral("Case #"));
    table->setCell(1, 0, QStringLiteral("X"));
    table->setCell(2, 0, QStringLiteral("Y"));
}

// Unlike clear(), this empties every graph series, and it does not touch the Actual columns.
void RunResultsView::resetToDefaults()
{
    // The reset hides less than a run does: the regression grid and its caption stay shown,
    // emptied.
    m_widgets.regressionGrid->setCell(1, 0, QString());
    m_widgets.regressionGrid->setCell(1, 1, QString());
    m_widgets.dataTableCaption->setVisible(false);
    m_widgets.dataTable->setVisible(false);
    clearAllSeries();
}

// The order matters: writeRunIncrements runs before writeAxisRanges, which reads the increments
// from the style dialogs. The tick passed by Compute can throw when the window is closing. A run
// stopped that way leaves only the steps before that tick done.
void RunResultsView::show(const std::function<void()> &progressTick)
{
    writeRunIncrements();
    showTitlesOnGraphs(runTitles());
    progressTick();
    writeAxisRanges();
    plotThinnedScatter(progressTick);
    progressTick();
    writeActualColumns();
    writeRegression();
    drawFitLine();
    progressTick();
    showDataTable(progressTick);
    drawEllipse();
}

// The graph title is built from the required correlation, the achieved correlation and the samples
// drawn. Each axis title adds that axis's mean, SD, minimum and maximum, formatted as whole
// numbers when the axis holds integers.
marlox::GraphTitles RunResultsView::runTitles() const
{
    const SampleStatistics &s = m_run.statistics;
    return {graphTitleText(m_run.settings.r, s.correlation, s.samplesInRun),
            axisTitleText(m_run.axisTitles.xWithStatistics, s.meanX, s.sdX, s.minX, s.maxX,
                          m_run.settings.xIntegers()),
            axisTitleText(m_run.axisTitles.yWithStatistics, s.meanY, s.sdY, s.minY, s.maxY,
                          m_run.settings.yIntegers())};
}

void RunResultsView::writeRunIncrements()
{
    const SampleStatistics &s = m_run.statistics;
    // An axis the style dialog holds keeps its increment. A free axis gets one derived from its
    // observed range and the dialog's increment count, and takeRunIncrement stores that value in
    // the dialog, where writeAxisRanges reads it.
    if (!m_styleDialogs->holdsAxis(Qt::Horizontal))
        m_styleDialogs->takeRunIncrement(
            Qt::Horizontal, axisIncrement(s.minX, s.maxX, m_run.settings.xIntegers(),
                                          m_styleDialogs->increments().incrementCount));
    if (!m_styleDialogs->holdsAxis(Qt::Vertical))
        m_styleDialogs->takeRunIncrement(
            Qt::Vertical, axisIncrement(s.minY, s.maxY, m_run.settings.yIntegers(),
                                        m_styleDialogs->increments().incrementCount));
}

void RunResultsView::showTitlesOnGraphs(const marlox::GraphTitles &titles)
{
    for (Chart *chart : {&m_scatterplot, &m_cutScoreGraph})
        chart->setTitleText(titles.graphTitle);
    for (Chart *chart : {&m_scatterplot, &m_cutScoreGraph})
        chart->setAxisTitle(Qt::Vertical, titles.yAxisTitle);
    for (Chart *chart : {&m_scatterplot, &m_cutScoreGraph})
        chart->setAxisTitle(Qt::Horizontal, titles.xAxisTitle);
    m_styleDialogs->showRunTitles(titles);
}

void RunResultsView::writeAxisRanges()
{
    // axisForRun decides each axis's range and increment from whether the dialog holds the axis,
    // the observed range and the dialog's edits. When editsTakeObserved is set, the edits receive
    // the observed minimum and maximum, together with the validity flag axisForRun returns.
    const auto applyAxis = [this](Qt::Orientation axis, double minval, double maxval, double inc) {
        const RunAxis run = axisForRun(m_styleDialogs->holdsAxis(axis), minval, maxval, inc,
                                       m_styleDialogs->axisEdits(axis));
        if (run.editsTakeObserved)
            m_styleDialogs->setAxisRangeEdits(axis, minval, maxval, run.editsShownValid);
        for (Chart *chart : {&m_scatterplot, &m_cutScoreGraph})
            chart->setAxisRange(axis, run.min, run.max);
        for (Chart *chart : {&m_scatterplot, &m_cutScoreGraph})
            chart->setAxisIncrement(axis, run.inc);
    };
    // The increments are read only here, after writeRunIncrements has updated them.
    const marlox::AxisIncrements &increments = m_styleDialogs->increments();
    applyAxis(Qt::Horizontal, m_run.statistics.minX, m_run.statistics.maxX, increments.xIncrement);
    applyAxis(Qt::Vertical, m_run.statistics.minY, m_run.statistics.maxY, increments.yIncrement);
}

void RunResultsView::plotThinnedScatter(const std::function<void()> &progressTick)
{
    // Sorted once, here, and shown by both graphs: ten million points would cost seconds if each
    // graph sorted them when it is next drawn.
    const std::vector<int> cases = thinnedCases(m_run.settings.sampleSize, m_run.settings.points);
    std::vector<QPointF> points;
    points.reserve(cases.size());
    for (int i : cases) {
        points.emplace_back(m_run.sample.xValues[i], m_run.sample.yValues[i]);
        // A tick is fired every 65536 points, for example after the 65536th and the 131072nd, so
        // that building a large scatter still lets events through.
        if (points.size() % 65536 == 0)
            progressTick();
    }
    Series &points1 = m_scatterplot.series(Chart1Series::Data);
    // The points are moved into the scatterplot's series. The cut-score graph then shows that same
    // series' points through showPointsOf rather than getting a second list.
    points1.setPoints(std::move(points), progressTick);
    m_cutScoreGraph.series(Chart2Series::Data).showPointsOf(points1);
}

void RunResultsView::writeActualColumns()
{
    StringGrid &s = m_setupGrids.settings;
    s.setFloatFormat(QStringLiteral("%.6f"));
    // col is constexpr, so the capture-less writeAxis lambda below can use it.
    constexpr int col = SetupColumn::Actual;
    s.setFloats(col, SettingsRow::RequiredCorrelation, m_run.statistics.correlation);
    s.setFloatFormat(QStringLiteral("%.3f"));
    s.setInts(col, SettingsRow::SampleSize, m_run.settings.sampleSize);
    s.setInts(col, SettingsRow::PlotPoints, m_run.settings.points);
    s.setInts(col, SettingsRow::Iterations, m_run.statistics.samplesInRun);
    // Only the correlation and the iteration count are coloured, as they are the figures the run
    // itself measured.
    s.setFontColor(col, SettingsRow::RequiredCorrelation, kBlue);
    s.setFontColor(col, SettingsRow::Iterations, kBlue);

    const auto writeAxis = [](StringGrid &grid, double mean, double sd, double min, double max) {
        grid.setFloatFormat(QStringLiteral("%.6f"));
        grid.setFloats(col, AxisRow::Mean, mean);
        grid.setFloats(col, AxisRow::Sd, sd);
        grid.setFloats(col, AxisRow::Minimum, min);
        grid.setFloats(col, AxisRow::Maximum, max);
        grid.setFontColor(col, AxisRow::Mean, kBlue);
        grid.setFontColor(col, AxisRow::Sd, kBlue);
        // A negative minimum takes the other colour: -2.5 is shown in kRed, while 0 or 3 is shown
        // in kBlue.
        grid.setFontColor(col, AxisRow::Minimum, min < 0 ? kRed : kBlue);
        grid.setFontColor(col, AxisRow::Maximum, kBlue);
    };
    writeAxis(m_setupGrids.x, m_run.statistics.meanX, m_run.statistics.sdX, m_run.statistics.minX,
              m_run.statistics.maxX);
    writeAxis(m_setupGrids.y, m_run.statistics.meanY, m_run.statistics.sdY, m_run.statistics.minY,
              m_run.statistics.maxY);
}

void RunResultsView::writeRegression()
{
    m_shown.regression =
        regressionOfYOnX(m_run.statistics.meanX, m_run.statistics.sdX, m_run.statistics.meanY,
                         m_run.statistics.sdY, m_run.statistics.correlation);
    if (m_run.regression) {
        m_shown.b0 = m_shown.regression->b0;
        m_shown.b1 = m_shown.regression->b1;
    }
    // Column 1 holds the intercept in row 0 and the slope in row 1, beside the labels from
    // designResultGrids.
    for (int row = 0; row <= 1; ++row) {
        m_widgets.regressionGrid->setCell(1, row, regressionCellText(m_run.regression, row));
        m_widgets.regressionGrid->setFontColor(1, row, kBlue);
    }
}

void RunResultsView::drawFitLine()
{
    // A sample whose X values are all equal has no regression line to draw.
    if (m_run.regression) {
        // The ends lie at the sample's minimum and maximum X. They are computed once for each
        // graph and added to that graph's fit-line series.
        for (const QPointF &end :
             fitLineEnds(*m_run.regression, m_run.statistics.minX, m_run.statistics.maxX))
            m_scatterplot.series(Chart1Series::LinearFit).addXY(end.x(), end.y());
        for (const QPointF &end :
             fitLineEnds(*m_run.regression, m_run.statistics.minX, m_run.statistics.maxX))
            m_cutScoreGraph.series(Chart2Series::LinearFit).addXY(end.x(), end.y());
    }
    // The fit-line box in the lines dialog is ticked whether or not a line was drawn.
    m_styleDialogs->tickLineBox(LinesDialog::Line::FitLine);
}

void RunResultsView::showDataTable(const std::function<void()> &progressTick)
{
    // The table is a view over the sample: its texts are made when a row is shown or read.
    const DataTableView view{m_run.sample.xValues, m_run.sample.yValues, m_run.settings.sampleSize,
                             m_run.settings.xIntegers(), m_run.settings.yIntegers()};
    StringGrid *table = m_widgets.dataTable;
    // The row count comes from the view, so the table is sized for this sample before any text is
    // asked for.
    table->setRowCount(view.rowCount());
    table->setCellProvider(
        1, [view, table](int col, int row) { return view.text(col, row, table->locale()); });
    // The same view is kept in m_shown and stays there until emptyDataTable resets it.
    m_shown.dataTableView = view;
    for (int col = 0; col <= 2; ++col) {
        table->setColumnAlignment(col, Qt::AlignCenter);
        table->setAlignment(col, 0, Qt::AlignCenter);
    }
    // A table of a new size: its view counts the rows before it is shown, pumping events.
    table->catchUpRows(progressTick);
    // The captions and grids become visible only after the rows have been counted.
    m_widgets.dataTableCaption->setVisible(true);
    m_widgets.regressionCaption->setVisible(true);
    m_widgets.regressionGrid->setVisible(true);
    table->setVisible(true);
}

void RunResultsView::drawEllipse()
{
    // The ellipse is computed from the achieved correlation and each axis's mean and SD. The same
    // points go to both graphs' ellipse series, and the ellipse box in the lines dialog is ticked
    // afterwards.
    const std::vector<QPointF> ellipse =
        ellipsePoints(m_run.statistics.correlation, m_run.statistics.meanX, m_run.statistics.sdX,
                      m_run.statistics.meanY, m_run.statistics.sdY);
    Series &line1 = m_scatterplot.series(Chart1Series::Ellipse);
    Series &line2 = m_cutScoreGraph.series(Chart2Series::Ellipse);
    for (const QPointF &point : ellipse) {
        line1.addXY(point.x(), point.y());
        line2.addXY(point.x(), point.y());
    }
    m_styleDialogs->tickLineBox(LinesDialog::Line::Ellipse);
}
