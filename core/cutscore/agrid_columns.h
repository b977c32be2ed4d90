// The texts of the consequences grid agrid: column 1 for the whole sample and columns 2 to 4 for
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

inline constexpr int kAgridRows = 14; // the header row 0 and rows 1 to 13

// Rows 1 to 13 of column 1: N, "-", "100%", four "-", then the whole sample's means, standard
// deviations and correlation in "%.6f". Its header "Total Dataset" is the design's.
QList<GridCellText> agridTotalColumn(int N, const SampleStatistics &stats,
                                     const QLocale &locale = QLocale());

// 2 above X, 3 above Y, 4 above both.
inline int agridColumnOf(CutSubset subset)
{
    return 2 + static_cast<int>(subset);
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
    // (2, 4, 6, 8) then shows "-".
    std::optional<double> expectedShare;
    // Both cuts only: the observed and expected shares above the X cut, as the last X regression
    // left them.
    double aboveXt1 = 0.0, aboveXt2 = 0.0;
};

// Rows 0 to 13 of the subset's column, the expected values last. Too few cases give the header,
// the count and "too few cases" (with "-" in rows 5 to 8 of columns 2 and 3).
QList<GridCellText> agridSubsetColumn(const AgridColumnValues &values,
                                      const QLocale &locale = QLocale());

// Rows 0 to 13 of the subset's column emptied, the header included.
QList<GridCellText> agridClearedColumn(CutSubset subset);

} // namespace marlox
