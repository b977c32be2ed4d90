// The consequences table of the page "Cut-Score Consequences": the grid whose column 1 describes
// the whole sample and columns 2 to 4 the cases above the X cut, the Y cut and both cuts, and
// beside it the 2 x 2 cell frequencies A to D, shown only while both cuts are set. The texts come
// from the cut regressions (core/cutscore/cut_consequences.h); here they are written and emptied.
//
// Controls: agrid, Edit1 to Edit4 (cells A to D), Label26 to Label30.
#pragma once

#include "core/cutscore/cut_consequences.h"

#include <array>

class StringGrid;
class QLabel;
class QLineEdit;
class QWidget;

class ConsequencesTable
{
public:
    struct Widgets
    {
        StringGrid *agrid;
        std::array<QLineEdit *, 4> cells; // Edit1 to Edit4: A to D
        QLabel *cellsHeading;             // Label26
        std::array<QLabel *, 4> captions; // Label27 to Label30
    };

    // Designs and styles the grid as the program starts.
    explicit ConsequencesTable(const Widgets &widgets);

    // What a cut regression wrote: the whole sample's column first, then the subset's.
    void showColumns(const marlox::CutRegression &result);
    // The subset's column emptied, its caption included.
    void emptyColumn(marlox::CutSubset subset);
    // The cells A to D of a both-cuts regression; casesAboveY as the Y regression left it.
    void showCells(const marlox::DichotCells &abc, int N, double casesAboveY);
    void hideCells();
    // The cells A to D of a both-cuts result that gave none: no number of an earlier result
    // stays beside the new one.
    void emptyCells();
    // Every value and the subsets' captions emptied.
    void emptyAll();

private:
    void designGrid();
    void styleGrid();
    std::array<QWidget *, 9> cellWidgets() const;

    Widgets m_widgets;
};
