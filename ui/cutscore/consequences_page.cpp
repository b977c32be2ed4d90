// The consequences grid of the main window and the cells A to D: the three cut regressions as
// the window applies them (cut-score graph lines, grid texts, kept counts and shares), and the
// routines that empty them.
#include "core/cutscore/agrid_columns.h"
#include "core/cutscore/cut_consequences.h"
#include "core/cutscore/dichot_cells.h"
#include "ui/app/main_window.h"
#include "ui/app/style_dialog_link.h"
#include "ui/graphs/graph_design.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"
#include "ui_main_window.h"

using namespace marlox;

namespace {

const QColor kCrimson = bgrColor(0x4B15F7);
const QColor kBlue = bgrColor(0xFF0000);
const QColor kCream = bgrColor(0xCEFFFF);
const QColor kBlack = bgrColor(0x000000);
const QColor kDarkGreen = bgrColor(0x326400);

// Writes in list order, so a later entry for the same cell overwrites an earlier one.
void writeCells(StringGrid *grid, const QList<GridCellText> &cells)
{
    for (const GridCellText &cell : cells)
        grid->setCell(cell.col, cell.row, cell.text);
}

} // namespace

void MainWindow::designConsequencesGrid()
{
    StringGrid *a = ui->agrid;
    // Five columns and 14 rows: the header row 0 and 13 captioned rows, with row r taking
    // captions[r - 1].
    a->setColumnCount(5);
    a->setRowCount(14);
    const int widths[] = {182, 129, 180, 180, 144};
    for (int col = 0; col < 5; ++col)
        a->setColumnWidthPx(col, widths[col]);
    a->setDefaultRowHeightPx(22);
    const char *captions[] = {"Obs. No. of Cases",
                              "Expected No. of Cases",
                              "Obs. % of Total Cases",
                              "Expected % of Cases",
                              "Obs. Taylor-Russell SR",
                              "Expected Taylor-Russell SR",
                              "Obs.propn. successes (PPP)",
                              "Expected propn. successes",
                              "Mean of Var X",
                              "SD of Var X",
                              "Mean of Var Y",
                              "SD of Var Y",
                              "Correlation"};
    for (int row = 1; row <= 13; ++row)
        a->setCell(0, row, QString::fromLatin1(captions[row - 1]));
    // Only the Total column gets a header here; the subset columns' headers are left to the cells
    // the cut regressions write.
    a->setCell(1, 0, QStringLiteral("Total Dataset"));
}

void MainWindow::styleConsequencesGrid()
{
    StringGrid *a = ui->agrid;
    for (int row = 0; row <= 13; ++row) {
        for (int col = 1; col <= 4; ++col)
            a->setAlignment(col, row, Qt::AlignCenter);
        a->setAlignment(0, row, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Rows 2 and 4 are the expected count and percent rows, and rows 6 and 8 the expected
    // selection ratio and success share rows, by the captions above.
    for (int row : {2, 4})
        a->setFontColor(0, row, kCrimson);
    for (int row : {6, 8}) {
        a->setFontColor(0, row, kBlue);
        a->setFontItalic(0, row, true);
    }
    for (int col = 1; col <= 4; ++col) {
        for (int row : {2, 4, 6, 8})
            a->setBackground(col, row, kCream);
        for (int row : {2, 4})
            a->setFontColor(col, row, kCrimson);
        for (int row : {6, 8})
            a->setFontColor(col, row, kBlack);
        a->setFontColor(col, 13, kDarkGreen);
    }
    // Must follow the column loop, which painted column 4's rows 6 and 8 black; these blue italics
    // replace that.
    for (int row : {6, 8}) {
        a->setFontColor(4, row, kBlue);
        a->setFontItalic(4, row, true);
    }
    a->setFloatFormat(QStringLiteral("%.6f"));
}

CutInputs MainWindow::cutInputs() const
{
    // The cuts come from the graph-side boxes xcut and ycut only; cutValueChanged copies every
    // user edit into the other box, so both hold the same value.
    return {m_run.sample.v1,  m_run.sample.cv2,  m_run.settings.Samplesize,
            m_run.statistics, ui->xcut->value(), ui->ycut->value()};
}

void MainWindow::applyCutRegression(const CutRegression &result, StyleDialogLink::LineBox box)
{
    Series &line = ui->Chart2->series(result.line.series);
    switch (result.line.change) {
    // Keep leaves the series exactly as the previous run drew it.
    case SeriesChange::Keep:
        break;
    case SeriesChange::Clear:
        // Every X value of the subset is the same: it has no regression line to draw.
        line.clear();
        line.setActive(false);
        break;
    case SeriesChange::Draw:
        line.clear();
        for (const QPointF &end : result.line.ends)
            line.addXY(end.x(), end.y());
        line.setActive(true);
        // The style dialog's box for this subset's line is ticked only when a line was actually
        // drawn.
        styleLink->tickLineBox(box);
        break;
    }
    // A both-cuts result that has statistics also ticks the two cut line boxes, since that subset
    // exists only with both cuts set.
    if (result.statistics && result.subset == CutSubset::AboveXY) {
        styleLink->tickLineBox(StyleDialogLink::LineBox::YCut);
        styleLink->tickLineBox(StyleDialogLink::LineBox::XCut);
    }
    // The total column goes first; if both lists name the same cell, the subset column's text
    // wins.
    agridtotal(result.totalColumn);
    writeCells(ui->agrid, result.column);
}

void MainWindow::agridtotal(const QList<GridCellText> &totalColumn)
{
    writeCells(ui->agrid, totalColumn);
}

void MainWindow::xcutregression()
{
    const CutRegression result = xCutRegression(cutInputs());
    // The count is always replaced, but statistics and the per-test values are replaced only when
    // present, so otherwise the previous run's values stay.
    m_run.cuts.n_aboveX = result.count;
    if (result.statistics)
        m_run.cuts.aboveX = result.statistics;
    if (result.aboveXt1)
        m_run.cuts.aboveXt1 = *result.aboveXt1;
    if (result.aboveXt2)
        m_run.cuts.aboveXt2 = *result.aboveXt2;
    applyCutRegression(result, StyleDialogLink::LineBox::AboveX);
}

void MainWindow::ycutregression()
{
    const CutRegression result = yCutRegression(cutInputs());
    m_run.cuts.n_aboveY = result.count;
    if (result.statistics)
        m_run.cuts.aboveY = result.statistics;
    applyCutRegression(result, StyleDialogLink::LineBox::AboveY);
}

void MainWindow::xycutregression()
{
    // Built from the counts the X and Y regressions stored, so those two must have run first for
    // the current cuts; every caller keeps that order.
    const AboveCutsSoFar soFar{m_run.cuts.n_aboveX, m_run.cuts.n_aboveY, m_run.cuts.aboveXt1,
                               m_run.cuts.aboveXt2};
    const CutRegression result = xYCutRegression(cutInputs(), soFar);
    m_run.cuts.n_aboveXY = result.count;
    if (result.statistics)
        m_run.cuts.aboveXY = result.statistics;
    applyCutRegression(result, StyleDialogLink::LineBox::AboveXY);
    // Without dichot cells, A to D keep whatever they showed before and stay as visible as they
    // were.
    if (!result.dichot)
        return;
    // A to C are set before D is derived, because D is computed from the text now in Edit2.
    ui->Edit1->setText(result.dichot->A);
    ui->Edit2->setText(result.dichot->B);
    ui->Edit3->setText(result.dichot->C);
    // D follows from B as its box holds it, so that the four cells add up to N.
    if (const std::optional<QString> d =
            dichotDText(m_run.settings.Samplesize, m_run.cuts.n_aboveY, ui->Edit2->text()))
        ui->Edit4->setText(*d);
    for (QWidget *cell : dichotCells())
        cell->setVisible(true);
}

std::array<QWidget *, 9> MainWindow::dichotCells() const
{
    // Labels first, then the four boxes; Clear_dichot only hides these, so their texts survive
    // until the next both-cuts result.
    return {ui->Label26, ui->Label27, ui->Label28, ui->Label29, ui->Label30,
            ui->Edit1,   ui->Edit2,   ui->Edit3,   ui->Edit4};
}

// Each routine writes the empty column the core builds for one subset, its caption included.
void MainWindow::agridX_clear()
{
    writeCells(ui->agrid, agridClearedColumn(CutSubset::AboveX));
}

void MainWindow::agridY_clear()
{
    writeCells(ui->agrid, agridClearedColumn(CutSubset::AboveY));
}

void MainWindow::agridXY_clear()
{
    writeCells(ui->agrid, agridClearedColumn(CutSubset::AboveXY));
}

void MainWindow::Clear_dichot()
{
    for (QWidget *cell : dichotCells())
        cell->setVisible(false);
}
