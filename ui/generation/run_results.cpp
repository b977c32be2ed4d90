// The second half of "Compute", once the sample is accepted: titles, axes, the thinned scatter,
// the Actual columns, the regression, the data table, the fit line, the ellipse, the bubble table
// and the end of the run, in that order.
#include "core/generation/axis_scaling.h"
#include "core/generation/bubble_table.h"
#include "core/generation/confidence_ellipse.h"
#include "core/generation/data_table_view.h"
#include "core/generation/regression_line.h"
#include "core/generation/run_titles.h"
#include "core/generation/scatter_thinning.h"
#include "ui/app/main_window.h"
#include "ui/app/page_tabs.h"
#include "ui/app/save_and_print_entries.h"
#include "ui/app/style_dialog_link.h"
#include "ui/graphs/graph_design.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

using namespace marlox;

namespace {
const QColor kBlue = bgrColor(0xFF0000);
const QColor kRed = bgrColor(0x0000FF);
} // namespace

// The steps run in a fixed order because later ones read what earlier ones write.
// writeRunIncrements sets the increments that writeAxisRanges applies, and the titles are written
// before both graphs show them. Between steps, progressHook lets pending events through. The
// bubble table is built only when both axes hold integers. The run ends last, once everything is
// on the pages.
void MainWindow::showRunResults()
{
    writeRunTitles();
    writeRunIncrements();
    showTitlesOnGraphs();
    progressHook();
    writeAxisRanges();
    plotThinnedScatter();
    progressHook();
    writeActualColumns();
    writeRegression();
    drawFitLine();
    progressHook();
    showDataTable();
    drawEllipse();
    if (m_run.settings.xIntegers() && m_run.settings.yIntegers()) {
        // Counted while the sample was drawn, unless its bounds span too many pairs.
        m_run.bubbles = m_run.countedPairs ? bubbleTableOfPairs(*m_run.countedPairs)
                                           : buildBubbleTable(m_run.sample.v1, m_run.sample.cv2,
                                                              m_run.settings.Samplesize,
                                                              [this] { progressHook(); });
    }
    // The pair counts are dropped whether or not they were used, so no later run can build its
    // bubble table from this sample's counts.
    m_run.countedPairs.reset();
    endRun();
}

// The graph title combines the required correlation, the correlation the sample reached and the
// number of samples drawn in the run. Each axis title adds the mean, SD, minimum and maximum of
// that axis, formatted for whole numbers when that axis holds integers.
void MainWindow::writeRunTitles()
{
    m_run.titles.GraphTitle =
        graphTitleText(m_run.settings.r, m_run.statistics.r_comp, m_run.statistics.cnit);
    m_run.titles.XaxisTitle = axisTitleText(m_run.axisTitles.Xdiagnostic, m_run.statistics.meanv1,
                                            m_run.statistics.sdv1, m_run.statistics.minvalx,
                                            m_run.statistics.maxvalx, m_run.settings.xIntegers());
    m_run.titles.Yaxistitle = axisTitleText(m_run.axisTitles.Ydiagnostic, m_run.statistics.meanv2,
                                            m_run.statistics.sdv2, m_run.statistics.minvaly,
                                            m_run.statistics.maxvaly, m_run.settings.yIntegers());
}

void MainWindow::writeRunIncrements()
{
    // The increment count is set again on every run, before either axis increment is derived from
    // it.
    m_run.increments.nincs = kRunNincs;
    // An axis the style dialog holds keeps its own increment. Only a free axis gets one derived
    // from the new sample's range, and that value is also put in the dialog's increment edit so
    // both show the same number.
    if (!styleLink->holdsAxis(Qt::Horizontal)) {
        m_run.increments.xinc = axisIncrement(m_run.statistics.minvalx, m_run.statistics.maxvalx,
                                              m_run.settings.xIntegers(), m_run.increments.nincs);
        styleLink->setAxisIncrementEdit(Qt::Horizontal, m_run.increments.xinc);
    }
    if (!styleLink->holdsAxis(Qt::Vertical)) {
        m_run.increments.yinc = axisIncrement(m_run.statistics.minvaly, m_run.statistics.maxvaly,
                                              m_run.settings.yIntegers(), m_run.increments.nincs);
        styleLink->setAxisIncrementEdit(Qt::Vertical, m_run.increments.yinc);
    }
}

void MainWindow::showTitlesOnGraphs()
{
    // Both graphs get the same three titles, and the style dialog is then given them too so its
    // fields match what is drawn.
    for (Chart *chart : {ui->Chart1, ui->Chart2})
        chart->setTitleText(m_run.titles.GraphTitle);
    for (Chart *chart : {ui->Chart1, ui->Chart2})
        chart->setAxisTitle(Qt::Vertical, m_run.titles.Yaxistitle);
    for (Chart *chart : {ui->Chart1, ui->Chart2})
        chart->setAxisTitle(Qt::Horizontal, m_run.titles.XaxisTitle);
    styleLink->showRunTitles(m_run.titles.GraphTitle, m_run.titles.XaxisTitle,
                             m_run.titles.Yaxistitle);
}

void MainWindow::writeAxisRanges()
{
    // For each axis, axisForRun chooses the range and increment, taking into account whether the
    // dialog holds the axis and what its edits contain. When editsTakeObserved is set, the edits
    // are given the observed minimum and maximum, marked valid or not. Both graphs then get the
    // same range and increment.
    const auto applyAxis = [this](Qt::Orientation axis, double minval, double maxval, double inc) {
        const RunAxis run =
            axisForRun(styleLink->holdsAxis(axis), minval, maxval, inc, styleLink->axisEdits(axis));
        if (run.editsTakeObserved)
            styleLink->setAxisRangeEdits(axis, minval, maxval, run.editsShownValid);
        for (Chart *chart : {ui->Chart1, ui->Chart2})
            chart->setAxisRange(axis, run.min, run.max);
        for (Chart *chart : {ui->Chart1, ui->Chart2})
            chart->setAxisIncrement(axis, run.inc);
    };
    applyAxis(Qt::Horizontal, m_run.statistics.minvalx, m_run.statistics.maxvalx,
              m_run.increments.xinc);
    applyAxis(Qt::Vertical, m_run.statistics.minvaly, m_run.statistics.maxvaly,
              m_run.increments.yinc);
}

void MainWindow::plotThinnedScatter()
{
    Series &points1 = ui->Chart1->series(Chart1Series::Data);
    Series &points2 = ui->Chart2->series(Chart2Series::Data);
    // thinnedCases picks the indices of the cases to plot from the sample size and the number of
    // points asked for. Each chosen case goes to both graphs, one addXY per point per graph.
    for (int i : thinnedCases(m_run.settings.Samplesize, m_run.settings.points)) {
        points1.addXY(m_run.sample.v1[i], m_run.sample.cv2[i]);
        points2.addXY(m_run.sample.v1[i], m_run.sample.cv2[i]);
    }
}

void MainWindow::writeActualColumns()
{
    // Column 2 is the Actual column. Row 1 holds the achieved correlation with six decimals. Rows
    // 2 to 4 hold the sample size, the plotted points and the number of samples drawn. Only rows 1
    // and 4 are coloured, because they are the ones the run measured rather than copied from the
    // settings.
    StringGrid *s = ui->sgrid;
    s->setFloatFormat(QStringLiteral("%.6f"));
    s->setFloats(2, 1, m_run.statistics.r_comp);
    s->setFloatFormat(QStringLiteral("%.3f"));
    s->setInts(2, 2, m_run.settings.Samplesize);
    s->setInts(2, 3, m_run.settings.points);
    s->setInts(2, 4, m_run.statistics.cnit);
    s->setFontColor(2, 1, kBlue);
    s->setFontColor(2, 4, kBlue);

    // Rows 1 to 4 of an axis grid get the mean, SD, minimum and maximum with six decimals. The
    // minimum takes the other colour when it is negative: a minimum of -0.5 is shown in kRed, a
    // minimum of 0 in kBlue.
    const auto writeAxis = [](StringGrid *grid, double mean, double sd, double min, double max) {
        grid->setFloatFormat(QStringLiteral("%.6f"));
        grid->setFloats(2, 1, mean);
        grid->setFloats(2, 2, sd);
        grid->setFloats(2, 3, min);
        grid->setFloats(2, 4, max);
        grid->setFontColor(2, 1, kBlue);
        grid->setFontColor(2, 2, kBlue);
        grid->setFontColor(2, 3, min < 0 ? kRed : kBlue);
        grid->setFontColor(2, 4, kBlue);
    };
    writeAxis(ui->xgrid, m_run.statistics.meanv1, m_run.statistics.sdv1, m_run.statistics.minvalx,
              m_run.statistics.maxvalx);
    writeAxis(ui->ygrid, m_run.statistics.meanv2, m_run.statistics.sdv2, m_run.statistics.minvaly,
              m_run.statistics.maxvaly);
}

void MainWindow::writeRegression()
{
    // The regression is optional. When it is empty, b0 and b1 keep their earlier values, and the
    // grid's text comes from regressionCellText, which is given the empty optional.
    m_run.regression =
        regressionOfYOnX(m_run.statistics.meanv1, m_run.statistics.sdv1, m_run.statistics.meanv2,
                         m_run.statistics.sdv2, m_run.statistics.r_comp);
    if (m_run.regression) {
        m_run.b0 = m_run.regression->b0;
        m_run.b1 = m_run.regression->b1;
    }
    // Row 0 is the intercept and row 1 the slope, in column 1 beside their labels.
    for (int row = 0; row <= 1; ++row) {
        ui->rgrid->setCell(1, row, regressionCellText(m_run.regression, row));
        ui->rgrid->setFontColor(1, row, kBlue);
    }
}

void MainWindow::drawFitLine()
{
    // A sample whose X values are all equal has no regression line to draw.
    if (m_run.regression) {
        // The line's two ends are placed at the sample's minimum and maximum X. They are computed
        // once for each graph and added to that graph's fit-line series.
        for (const QPointF &end :
             FitLineEnds(*m_run.regression, m_run.statistics.minvalx, m_run.statistics.maxvalx))
            ui->Chart1->series(Chart1Series::LinearFit).addXY(end.x(), end.y());
        for (const QPointF &end :
             FitLineEnds(*m_run.regression, m_run.statistics.minvalx, m_run.statistics.maxvalx))
            ui->Chart2->series(Chart2Series::LinearFit).addXY(end.x(), end.y());
    }
    // The fit-line box is ticked even when no line was drawn.
    styleLink->tickLineBox(StyleDialogLink::LineBox::FitLine);
}

void MainWindow::showDataTable()
{
    // The table is a view over the sample: its texts are made when a row is shown or read.
    const DataTableView view{m_run.sample.v1, m_run.sample.cv2, m_run.settings.Samplesize,
                             m_run.settings.xIntegers(), m_run.settings.yIntegers()};
    StringGrid *table = ui->cordat;
    table->setRowCount(view.rowCount());
    table->setCellProvider(
        1, [view, table](int col, int row) { return view.text(col, row, table->locale()); });
    m_run.dataTableView = view;
    // Columns 0 to 2 are centred, and so is each cell of header row 0.
    for (int col = 0; col <= 2; ++col) {
        table->setColumnAlignment(col, Qt::AlignCenter);
        table->setAlignment(col, 0, Qt::AlignCenter);
    }
    // A table of a new size: its view counts the rows before it is shown, pumping events.
    table->catchUpRows([this] { progressHook(); });
    // The captions and grids are made visible only after the rows have been counted.
    ui->Label1->setVisible(true);
    ui->Label2->setVisible(true);
    ui->rgrid->setVisible(true);
    table->setVisible(true);
}

void MainWindow::drawEllipse()
{
    // The ellipse is computed from the achieved correlation and each axis's mean and SD, and the
    // same points are added to both graphs' ellipse series.
    const std::vector<QPointF> ellipse =
        ellipsePoints(m_run.statistics.r_comp, m_run.statistics.meanv1, m_run.statistics.sdv1,
                      m_run.statistics.meanv2, m_run.statistics.sdv2);
    Series &line1 = ui->Chart1->series(Chart1Series::Ellipse);
    Series &line2 = ui->Chart2->series(Chart2Series::Ellipse);
    for (const QPointF &point : ellipse) {
        line1.addXY(point.x(), point.y());
        line2.addXY(point.x(), point.y());
    }
    styleLink->tickLineBox(StyleDialogLink::LineBox::Ellipse);
}

void MainWindow::endRun()
{
    m_entries->enableAll();
    // Every entry is enabled first; the cut-score entries are then disabled again, so they end
    // this step disabled even though enableAll turned them on.
    m_entries->setCutScoreEntriesEnabled(false);
    // The series from Bubbles through AboveBothCuts on the cut-score graph are made inactive
    // before redrawKeptCuts draws the kept cuts for the new sample.
    for (int index = Chart2Series::Bubbles; index <= Chart2Series::AboveBothCuts; ++index)
        ui->Chart2->series(index).setActive(false);
    redrawKeptCuts();
    // The two graph tabs are shown only at the very end, once their contents are complete.
    m_tabs->setShown(PageTabs::Page::Scatterplot, true);
    m_tabs->setShown(PageTabs::Page::CutScoreGraph, true);
}
