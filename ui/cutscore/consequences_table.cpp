/*
 * Styles and fills the consequences grid and the four cell boxes beside it, working through widget
 * pointers handed in. The constructor designs and styles the grid once. Afterwards callers pass in
 * core results: showColumns and emptyColumn write cell lists built in the core, and showCells,
 * hideCells and emptyCells drive the A to D boxes with their five labels. Rows and columns are
 * named by the AgridRow and AgridColumn constants, and static_asserts tie the width and caption
 * tables to them at compile time.
 */
#include "ui/cutscore/consequences_table.h"

#include "core/cutscore/agrid_columns.h"
#include "ui/cutscore/grid_cell_access.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/string_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <iterator>

using namespace marlox;

namespace {
const QColor kCrimson = outOfRangeCrimson();
const QColor kBlue = bgrColor(0xFF0000);
const QColor kCream = bgrColor(0xCEFFFF);
const QColor kBlack = bgrColor(0x000000);
const QColor kDarkGreen = bgrColor(0x326400);
} // namespace

ConsequencesTable::ConsequencesTable(const Widgets &widgets) : m_widgets(widgets)
{
    designGrid();
    styleGrid();
}

void ConsequencesTable::designGrid()
{
    StringGrid *a = m_widgets.agrid;
    a->setColumnCount(AgridColumn::Count);
    a->setRowCount(kAgridRows);
    const int widths[] = {182, 129, 180, 180, 144};
    // Adding or removing a column without a matching width fails the build rather than reading
    // past the array.
    static_assert(std::size(widths) == AgridColumn::Count);
    for (int col = 0; col < AgridColumn::Count; ++col)
        a->setColumnWidthPx(col, widths[col]);
    a->setDefaultRowHeightPx(22);
    // In the order of AgridRow, below the header.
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
    // The loop takes captions[row - 1], which relies on the header being row 0 and the captions
    // following AgridRow's order.
    static_assert(std::size(captions) == kAgridRows - 1);
    for (int row = AgridRow::Header + 1; row < kAgridRows; ++row)
        a->setCell(AgridColumn::Caption, row, QString::fromLatin1(captions[row - 1]));
    a->setCell(AgridColumn::Total, AgridRow::Header, QStringLiteral("Total Dataset"));
}

void ConsequencesTable::styleGrid()
{
    StringGrid *a = m_widgets.agrid;
    // Counts and percents are coloured crimson, selection ratio and success share blue italic in
    // the caption column.
    const int expectedCounts[] = {AgridRow::ExpectedCount, AgridRow::ExpectedPercent};
    const int expectedSuccess[] = {AgridRow::ExpectedSuccessRatio, AgridRow::ExpectedSuccessShare};
    for (int row = 0; row < kAgridRows; ++row) {
        for (int col = AgridColumn::Total; col < AgridColumn::Count; ++col)
            a->setAlignment(col, row, Qt::AlignCenter);
        a->setAlignment(AgridColumn::Caption, row, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int row : expectedCounts)
        a->setFontColor(AgridColumn::Caption, row, kCrimson);
    for (int row : expectedSuccess) {
        a->setFontColor(AgridColumn::Caption, row, kBlue);
        a->setFontItalic(AgridColumn::Caption, row, true);
    }
    for (int col = AgridColumn::Total; col < AgridColumn::Count; ++col) {
        for (int row : kAgridExpectedRows)
            a->setBackground(col, row, kCream);
        for (int row : expectedCounts)
            a->setFontColor(col, row, kCrimson);
        for (int row : expectedSuccess)
            a->setFontColor(col, row, kBlack);
        a->setFontColor(col, AgridRow::Correlation, kDarkGreen);
    }
    // Comes after the column loop, which painted the both-cuts column's success rows black; these
    // blue italics replace that.
    for (int row : expectedSuccess) {
        a->setFontColor(AgridColumn::AboveBoth, row, kBlue);
        a->setFontItalic(AgridColumn::AboveBoth, row, true);
    }
    a->setFloatFormat(QStringLiteral("%.6f"));
}

void ConsequencesTable::showColumns(const CutRegression &result)
{
    // Total first, subset second, so a cell named in both lists ends with the subset's text.
    writeCells(*m_widgets.agrid, result.totalColumn);
    writeCells(*m_widgets.agrid, result.column);
}

void ConsequencesTable::emptyColumn(CutSubset subset)
{
    writeCells(*m_widgets.agrid, agridClearedColumn(subset));
}

void ConsequencesTable::showCells(const DichotCells &abc, int N, double casesAboveY)
{
    m_widgets.cells[0]->setText(abc.A);
    m_widgets.cells[1]->setText(abc.B);
    m_widgets.cells[2]->setText(abc.C);
    // D follows from B as its cell shows it, so that the four cells add up to N.
    if (const std::optional<QString> d = dichotDText(N, casesAboveY, abc.B))
        m_widgets.cells[3]->setText(*d);
    // All nine widgets are shown, even when D was left unchanged.
    for (QWidget *cell : cellWidgets())
        cell->setVisible(true);
}

void ConsequencesTable::hideCells()
{
    for (QWidget *cell : cellWidgets())
        cell->setVisible(false);
}

void ConsequencesTable::emptyCells()
{
    // Only the texts are cleared; visibility is left to showCells and hideCells.
    for (QLineEdit *cell : m_widgets.cells)
        cell->clear();
}

void ConsequencesTable::emptyAll()
{
    // Blanks every value cell below the header in all value columns. The second loop then blanks
    // the headers from AboveX to the last column, which relies on AboveX following Total.
    for (int col = AgridColumn::Total; col < AgridColumn::Count; ++col)
        for (int row = AgridRow::Header + 1; row < kAgridRows; ++row)
            m_widgets.agrid->setCell(col, row, QString());
    // The Total column keeps its header.
    for (int col = AgridColumn::AboveX; col < AgridColumn::Count; ++col)
        m_widgets.agrid->setCell(col, AgridRow::Header, QString());
}

std::array<QWidget *, 9> ConsequencesTable::cellWidgets() const
{
    const Widgets &w = m_widgets;
    // The heading, then the four captions, then the four boxes, in the order A to D.
    return {w.cellsHeading, w.captions[0], w.captions[1], w.captions[2], w.captions[3],
            w.cells[0],     w.cells[1],    w.cells[2],    w.cells[3]};
}
