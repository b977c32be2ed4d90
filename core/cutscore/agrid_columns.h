// The texts of the consequences grid agrid: one column for the whole sample and one each for
// the cases above the X cut, the Y cut and both cuts. Numbers arrive here already computed; the
// texts carry every format switch (integers, "%.3f", "%.6f", fixed-point texts), so the window
// only copies them into the cells.
#pragma once

#include "core/cutscore/cut_subset.h"
#include "core/cutscore/grid_cells.h"
#include "core/generation/sample_statistics.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

namespace marlox {

// The rows of agrid in their order on screen. Plain enumerators in a struct rather than an enum
// class: every use hands them to the grid's int API or steps through a range of them.
struct AgridRow
{
    enum : int {
        Header, // the fixed header row
        ObservedCount,
        ExpectedCount,
        ObservedPercent,
        ExpectedPercent,
        ObservedSuccessRatio,
        ExpectedSuccessRatio,
        ObservedSuccessShare,
        ExpectedSuccessShare,
        MeanX,
        SdX,
        MeanY,
        SdY,
        Correlation,
        Count // the number of rows, the header included
    };
};

struct AgridColumn
{
    enum : int {
        Caption, // the fixed label column
        Total,
        AboveX,
        AboveY,
        AboveBoth,
        Count
    };
};

inline constexpr int kAgridRows = AgridRow::Count;

// The rows of expected values, set apart on screen.
inline constexpr int kAgridExpectedRows[] = {AgridRow::ExpectedCount, AgridRow::ExpectedPercent,
                                             AgridRow::ExpectedSuccessRatio,
                                             AgridRow::ExpectedSuccessShare};

// The Total column below its header: N, "-", "100%", four "-", then the whole sample's means,
// standard deviations and correlation in "%.6f". Its header "Total Dataset" is the design's.
QList<GridCellText> agridTotalColumn(int N, const SampleStatistics &stats,
                                     const QLocale &locale = QLocale());

inline int agridColumnOf(CutSubset subset)
{
    return AgridColumn::AboveX + static_cast<int>(subset);
}

// "Above X-cut of " or "Above Y-cut of " with the cut as F(cut; 8, 4), or "Above X & Y-cuts".
QString agridHeaderText(CutSubset subset, double xcut, double ycut,
                        const QLocale &locale = QLocale());

struct AgridColumnValues
{
    CutSubset subset = CutSubset::AboveX;
    double xcut = 0.0, ycut = 0.0;              // the cuts, for the header
    int N = 0;                                  // Samplesize
    double n = 0.0;                             // cases above
    std::optional<SubsetStatistics> statistics; // absent: too few cases
    // pX, pY or pXY; absent when the sample gives no standardised cut, and every expected row
    // then shows "-".
    std::optional<double> expectedShare;
    // Both cuts only: the observed and expected shares above the X cut, as the last X regression
    // left them.
    double observedShareAboveX = 0.0, expectedShareAboveX = 0.0;
};

// Every row of the subset's column, the expected values last. Too few cases give the header, the
// count and "too few cases" (with "-" in the success rows of the single-cut columns).
QList<GridCellText> agridSubsetColumn(const AgridColumnValues &values,
                                      const QLocale &locale = QLocale());

// Every row of the subset's column emptied, the header included.
QList<GridCellText> agridClearedColumn(CutSubset subset);

} // namespace marlox
