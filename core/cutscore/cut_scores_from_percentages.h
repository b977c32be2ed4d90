// The cut-score calculator: for each test in use, the cut on the test and on the criterion that
// leave a required percentage of a normal distribution above them, and the cuts that "Autofill"
// copies into the comparison grid. The window reads the cells and applies the outcome.
#pragma once

#include "core/cutscore/grid_cells.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace marlox {

// One column of testParams: bgrid rows 1 to 4 of its test, kept from one showing to the next.
struct TestParams
{
    double meanX = 0.0, sdX = 0.0, meanY = 0.0, sdY = 0.0;
};
using TestParamsTable = std::array<TestParams, 2>; // [t - 1]

// The percentage grid's cells as read: percentages[t - 1][0] is [t,1] (the test), [t - 1][1] is
// [t,2] (the criterion).
using PercentInputs = std::array<std::array<CellReading, 2>, 2>;

// mean + sd x inverseNormalCdf(1 - percentage / 100): the cut with that percentage above it.
double cutScoreFor(double mean, double sd, double percentage);

struct CalculatorOutcome
{
    QList<GridCellText> percentCells;  // the percentages written back in "%.2f"
    QList<GridCellText> cutCells;      // cgrid texts, F(cut; 8, 5)
    QString message;                   // an error dialog's text (each ends with a blank)
    std::optional<CellPos> unreadable; // a percentage cell that is not a number
    bool showResults = false;          // Label2, cgrid and "Autofill" are shown
};

// "Compute" for test 1 when usesTest1 and then test 2 when usesTest2: the range checks, the
// percentages written back, and the cuts from the percentages as their two-decimal texts read back.
// A percentage that reads back as 0 or 100 has no finite cut and gives its own message instead.
// The cells of a test that passed stay written when a later one fails.
CalculatorOutcome computeCutScores(bool usesTest1, bool usesTest2,
                                   const TestParamsTable &testParams,
                                   const PercentInputs &percentages,
                                   const QLocale &locale = QLocale());

// "Autofill": bgrid [t,6] and [t,7] from cgrid [t,1] and [t,2] read as reals, in "%.6f", for
// each test in use. cgridTexts[t - 1][0] is [t,1]. An unreadable text ends it at that cgrid cell.
struct CalculatorAutofill
{
    QList<GridCellText> bgridCells;
    std::optional<CellPos> unreadable;
};
CalculatorAutofill calculatorAutofillCells(bool usesTest1, bool usesTest2,
                                           const std::array<std::array<QString, 2>, 2> &cgridTexts,
                                           const QLocale &locale = QLocale());

} // namespace marlox
