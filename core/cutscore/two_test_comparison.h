// The comparison of two hypothetical selection tests in bgrid: per test column, the inputs (the
// test's and the criterion's mean and standard deviation, the validity and the two cuts) and below
// them the expected shares under the bivariate normal model. Here are the commands'
// checks, messages and texts; the window reads the cells, applies the outcome and opens the
// calculator.
#pragma once

#include "core/cutscore/expected_shares.h"
#include "core/cutscore/grid_cells.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace marlox {

// The rows of bgrid in their order on screen. Plain enumerators in a struct, as for agrid: every
// use hands them to the grid's int API or steps through a range of them.
struct BgridRow
{
    enum : int {
        Header, // the fixed header row
        TestMean,
        TestSd,
        CriterionMean,
        CriterionSd,
        Validity,
        TestCut,
        CriterionCut,
        AboveTestCut, // the first result row
        AboveCriterionCut,
        AboveBothCuts,
        SelectionRatio,
        SuccessShare,
        Count // the number of rows, the header included
    };
    static constexpr int FirstInput = TestMean;
    static constexpr int LastInput = CriterionCut;
    static constexpr int FirstResult = AboveTestCut;
    static constexpr int LastResult = SuccessShare;
};

// The test columns are numbered like their tests, so a column is also the test's number.
struct BgridColumn
{
    enum : int { Caption, Test1, Test2, Count };
};

inline constexpr int kBgridInputRows = BgridRow::LastInput - BgridRow::FirstInput + 1;
inline constexpr int kBgridResultRows = BgridRow::LastResult - BgridRow::FirstResult + 1;

// The input rows of the two test columns as read: inputs[col - Test1][row - FirstInput].
using BgridInputs = std::array<std::array<CellReading, kBgridInputRows>, 2>;

// The working values of one test (meant1x, sdt1x, meant1y, sdt1y, rt1, xt1cut, yt1cut for test 1).
struct ComparisonTest
{
    double meanX = 0.0, sdX = 0.0, meanY = 0.0, sdY = 0.0;
    double validity = 0.0;
    double xcut = 0.0, ycut = 0.0;
};

// The shares above the test cut, the criterion cut and both, with the cuts standardised by the
// test's own means and standard deviations and r = validity.
ExpectedShares comparisonShares(const ComparisonTest &test);

// The result rows of one test: three percentages, the selection ratio and the proportion of
// successes pXY / pX, which is "-" when pX is 0 in double precision.
std::array<QString, kBgridResultRows> comparisonResultTexts(const ExpectedShares &shares,
                                                            const QLocale &locale = QLocale());

// How a command of the comparison grid ended. The cells are written in this order whatever the
// end; then an error dialog shows the message (when there is one), or the grid's own message
// ends the command at the unreadable cell; last the selection moves to select.
struct BgridOutcome
{
    QList<GridCellText> cells;
    QString message;
    std::optional<CellPos> unreadable;
    std::optional<CellPos> select;
};

// "Compute": the blank count, the six checks in order, every input written back in "%.6f", and
// the results of both tests; on success the selection moves to [0,0].
BgridOutcome compareTests(const BgridInputs &inputs, const QLocale &locale = QLocale());

// "Create Cut-Scores": which tests the calculator uses and the checks on their standard
// deviations (the means and standard deviations only). The calculator opens when no check failed.
struct CreateCutOutcome : BgridOutcome
{
    bool usesTest1 = true;
    bool usesTest2 = true;
    bool openCalculator = false;
};
CreateCutOutcome createCutChecks(const BgridInputs &inputs);

// The settings that "Autofill" copies, each read as a real from its setup grid cell.
struct ComparisonAutofillSource
{
    double xMean = 0.0; // xgrid
    double xSd = 0.0;   // xgrid
    double yMean = 0.0; // ygrid
    double ySd = 0.0;   // ygrid
    double r = 0.0;     // sgrid, the required correlation
};

// Emptying both test columns ("Autofill" does it first): every row below the header, row by row.
QList<GridCellText> bgridClearCells();
// The five values in "%.6f" into the rows from TestMean to Validity of test 1, then of test 2
// (after the clear).
QList<GridCellText> bgridAutofillCells(const ComparisonAutofillSource &source,
                                       const QLocale &locale = QLocale());
// What any change made through the grid's commands empties: the result rows of both columns.
QList<GridCellText> bgridResultClearCells();

} // namespace marlox
