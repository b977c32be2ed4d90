// The consequences of the cuts for the current sample, as the three cut regressions compute
// them: the subset above the X cut, the Y cut or both, its line on the cut-score graph, the texts
// of agrid's column 1 and of the subset's column, the shares above the X cut that the both-cuts
// regression reads later, and the cells A to C. The window applies the result: it writes the
// texts, changes the series, keeps the counts and shares, and ticks the lines dialog's boxes.
#pragma once

#include "core/cutscore/cut_subset.h"
#include "core/cutscore/dichot_cells.h"
#include "core/cutscore/grid_cells.h"
#include "core/generation/sample_statistics.h"

#include <QList>
#include <QLocale>
#include <optional>
#include <span>

namespace marlox {

// What the regressions read of the main window.
struct CutInputs
{
    std::span<const double> xValues; // X values, cases 1 to N (index 0 unused)
    std::span<const double> yValues; // Y values, likewise
    int N = 0;                       // Samplesize
    SampleStatistics stats;          // the whole sample's means, sds, correlation, minX and maxX
    double xcut = 0.0;               // the value of xcut
    double ycut = 0.0;               // the value of ycut
};

// What the X and Y regressions last left for the both-cuts regression.
struct AboveCutsSoFar
{
    double casesAboveX = 0.0;
    double casesAboveY = 0.0;
    double observedShareAboveX = 0.0;
    double expectedShareAboveX = 0.0;
};

struct CutRegression
{
    CutSubset subset = CutSubset::AboveX;
    double count = 0.0;                         // the new casesAboveX, casesAboveY or casesAboveXY
    std::optional<SubsetStatistics> statistics; // absent: too few cases
    SubsetLine line;
    QList<GridCellText> totalColumn; // agrid column 1, written first
    QList<GridCellText> column;      // agrid column 2, 3 or 4
    // X cut, more than five cases only: the new observedShareAboveX = casesAboveX / N and
    // expectedShareAboveX = pX; expectedShareAboveX is absent, and its rows show "-", when the
    // sample gives no standardised cut.
    std::optional<double> observedShareAboveX;
    std::optional<double> expectedShareAboveX;
    // Both cuts, more than five cases only: the texts of A, B and C. D follows from the text of B
    // as its edit box holds it (dichotDText).
    std::optional<DichotCells> dichot;
};

// The sums of all three subsets for the inputs' cuts, in one pass over the sample. A change of a
// cut sums once and hands the sums to each regression it runs; the regressions without them sum
// for themselves.
SumsOfSubsets sumsOfSubsets(const CutInputs &inputs);

// Cases with xValues > X cut; the line runs from the X cut to maxX.
CutRegression xCutRegression(const CutInputs &inputs, const QLocale &locale = QLocale());

// Cases with yValues > Y cut; the line runs from minX to maxX.
CutRegression yCutRegression(const CutInputs &inputs, const QLocale &locale = QLocale());

// Cases above both cuts; the X and Y regressions must have run for the same sample and cuts.
CutRegression xYCutRegression(const CutInputs &inputs, const AboveCutsSoFar &soFar,
                              const QLocale &locale = QLocale());

// The same from sums of the same sample and cuts.
CutRegression xCutRegression(const CutInputs &inputs, const SumsOfSubsets &sums,
                             const QLocale &locale = QLocale());
CutRegression yCutRegression(const CutInputs &inputs, const SumsOfSubsets &sums,
                             const QLocale &locale = QLocale());
CutRegression xYCutRegression(const CutInputs &inputs, const AboveCutsSoFar &soFar,
                              const SumsOfSubsets &sums, const QLocale &locale = QLocale());

} // namespace marlox
