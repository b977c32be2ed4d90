/*
 * Runs the commands of the two-test comparison grid. compareTests and createCutChecks share a
 * CellReader that reads cells in each command's order and records in one outcome either the first
 * unreadable cell or the first failed check's message and cell to select. Callers stop as soon as
 * a reader call returns false or empty. compareTests then reads every input into ComparisonTest
 * values, standardises the cuts, gets the shares from sharesAbove and turns them into result
 * texts. The remaining functions only build the lists of cell texts for clearing and autofilling.
 */
#include "core/cutscore/two_test_comparison.h"

#include "core/common/fixed_point_text.h"

#include <cmath>
#include <iterator>

namespace marlox {

namespace {

// The format for every input value written back by Compute and for every value Autofill writes.
const QString kSixDecimals = QStringLiteral("%.6f");

QString needDataMessage()
{
    return QStringLiteral("You need to enter the relevant data for Test 1 and 2");
}

QString testSdMessage(int test)
{
    return QStringLiteral("The Standard Deviation for Test Score(X) #%1 is <= 0. It must be "
                          "greater than zero.")
        .arg(test);
}

QString criterionSdMessage(int test)
{
    // Test 1's text has two blanks before its number, test 2's one.
    return QStringLiteral("The Standard Deviation for the Criterion(Y)%1#%2 is <= 0. It must be "
                          "greater than zero.")
        .arg(test == 1 ? QStringLiteral("  ") : QStringLiteral(" "))
        .arg(test);
}

QString validityMessage(int test)
{
    return QStringLiteral("The Validity (correlation) Coefficient for Test #%1 is > |1.0|.  It "
                          "must be less than or equal to 1.0.")
        .arg(test);
}

// Maps grid coordinates to array indexes: column Test1 becomes 0 and row TestMean becomes 0. col
// must lie in Test1..Test2 and row in FirstInput..LastInput.
const CellReading &cellAt(const BgridInputs &inputs, int col, int row)
{
    return inputs[static_cast<std::size_t>(col - BgridColumn::Test1)]
                 [static_cast<std::size_t>(row - BgridRow::FirstInput)];
}

// Counts blank cells from FirstInput through lastRow inclusive. With LastInput that spans seven
// rows; with CriterionSd it spans the four mean and standard deviation rows.
int blankCount(const BgridInputs &inputs, int col, int lastRow)
{
    int blanks = 0;
    for (int row = BgridRow::FirstInput; row <= lastRow; ++row)
        blanks += cellAt(inputs, col, row).blank ? 1 : 0;
    return blanks;
}

// Reads cells in the command's order; the first unreadable one ends the command.
class CellReader
{
public:
    CellReader(const BgridInputs &inputs, BgridOutcome &outcome)
        : m_inputs(inputs), m_outcome(outcome)
    {}

    // Each absent value overwrites unreadable, so callers must stop at the first one for the
    // recorded cell to be the one the grid reports.
    std::optional<double> read(int col, int row)
    {
        const std::optional<double> value = cellAt(m_inputs, col, row).value;
        if (!value)
            m_outcome.unreadable = CellPos{col, row};
        return value;
    }

    // Reads [col,row] and fails the check when the value is not above 0. True when the command
    // goes on.
    bool positive(int col, int row, const QString &message)
    {
        const std::optional<double> value = read(col, row);
        if (!value)
            return false;
        // The test is negated so that a NaN fails along with zero and negative values.
        if (!(*value > 0.0)) {
            m_outcome.message = message;
            m_outcome.select = CellPos{col, row};
            return false;
        }
        return true;
    }

    bool validity(int col)
    {
        const std::optional<double> value = read(col, BgridRow::Validity);
        if (!value)
            return false;
        // Negated for the same reason: 1.0 and -1.0 pass, while 1.0000001 and NaN fail.
        if (!(std::fabs(*value) <= 1.0)) {
            m_outcome.message = validityMessage(col);
            m_outcome.select = CellPos{col, BgridRow::Validity};
            return false;
        }
        return true;
    }

    // The test number is passed as the column, since column Test1 is 1 and Test2 is 2.
    bool testSd(int test) { return positive(test, BgridRow::TestSd, testSdMessage(test)); }
    bool criterionSd(int test)
    {
        return positive(test, BgridRow::CriterionSd, criterionSdMessage(test));
    }

private:
    const BgridInputs &m_inputs;
    BgridOutcome &m_outcome;
};

// Both test columns of rows first to last emptied, row by row.
QList<GridCellText> emptiedRows(int first, int last)
{
    QList<GridCellText> cells;
    for (int row = first; row <= last; ++row)
        for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col)
            cells.append({col, row, QString()});
    return cells;
}

} // namespace

ExpectedShares comparisonShares(const ComparisonTest &test)
{
    // For example, xcut 60, meanX 50 and sdX 10 give zX = 1. compareTests has already required sdX
    // and sdY to be above zero.
    const double zX = (test.xcut - test.meanX) / test.sdX;
    const double zY = (test.ycut - test.meanY) / test.sdY;
    return sharesAbove(zX, zY, test.validity);
}

std::array<QString, kBgridResultRows> comparisonResultTexts(const ExpectedShares &shares,
                                                            const QLocale &locale)
{
    const auto percent = [&](double share) {
        // Scales the share to a percentage, so 0.1587 is formatted from 15.87 before the sign is
        // added.
        return fixedPointText(100.0 * share, 5, 2, locale) + QLatin1Char('%');
    };
    // A cut so far above the mean leaves nobody selected to succeed or fail.
    const QString successes = shares.pX == 0.0
                                  ? QStringLiteral("-")
                                  : fixedPointText(shares.pXY / shares.pX, 5, 3, locale);
    return {percent(shares.pX), percent(shares.pY), percent(shares.pXY),
            fixedPointText(shares.pX, 5, 3, locale), successes};
}

BgridOutcome compareTests(const BgridInputs &inputs, const QLocale &locale)
{
    BgridOutcome outcome;
    // Blank cells read as 0, so up to two blanks per column go on as zeros. The checks below then
    // reject a blank standard deviation.
    if (blankCount(inputs, BgridColumn::Test1, BgridRow::LastInput) > 2 ||
        blankCount(inputs, BgridColumn::Test2, BgridRow::LastInput) > 2) {
        outcome.message = needDataMessage();
        outcome.select = CellPos{BgridColumn::Test1, BgridRow::FirstInput};
        return outcome;
    }

    CellReader reader(inputs, outcome);
    // Short-circuiting keeps the command's order: test SDs 1 and 2, criterion SDs 1 and 2, then
    // validities 1 and 2. A failure returns before any cell is queued.
    if (!reader.testSd(1) || !reader.testSd(2) || !reader.criterionSd(1) ||
        !reader.criterionSd(2) || !reader.validity(1) || !reader.validity(2))
        return outcome;

    std::array<ComparisonTest, 2> tests;
    // Row by row, both columns per row. If a cell is unreadable, the cells queued so far stay in
    // the outcome and are still written.
    for (int row = BgridRow::FirstInput; row <= BgridRow::LastInput; ++row) {
        for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col) {
            const std::optional<double> value = reader.read(col, row);
            if (!value)
                return outcome;
            ComparisonTest &test = tests[static_cast<std::size_t>(col - BgridColumn::Test1)];
            // In the order of the input rows.
            double *const working[] = {&test.meanX,    &test.sdX,  &test.meanY, &test.sdY,
                                       &test.validity, &test.xcut, &test.ycut};
            static_assert(std::size(working) == kBgridInputRows);
            *working[row - BgridRow::FirstInput] = *value;
            outcome.cells.append({col, row, floatFormatText(kSixDecimals, *value, locale)});
        }
    }

    using Texts = std::array<QString, kBgridResultRows>;
    // Results are computed only after all fourteen inputs have been read and written back.
    const Texts first = comparisonResultTexts(comparisonShares(tests[0]), locale);
    const Texts second = comparisonResultTexts(comparisonShares(tests[1]), locale);
    const auto text = [](const Texts &texts, int row) {
        return texts[static_cast<std::size_t>(row - BgridRow::FirstResult)];
    };
    constexpr int t1 = BgridColumn::Test1;
    constexpr int t2 = BgridColumn::Test2;
    // The command's own order: test 2's last three rows come last.
    outcome.cells.append(
        {{t1, BgridRow::AboveTestCut, text(first, BgridRow::AboveTestCut)},
         {t2, BgridRow::AboveTestCut, text(second, BgridRow::AboveTestCut)},
         {t1, BgridRow::AboveCriterionCut, text(first, BgridRow::AboveCriterionCut)},
         {t2, BgridRow::AboveCriterionCut, text(second, BgridRow::AboveCriterionCut)},
         {t1, BgridRow::AboveBothCuts, text(first, BgridRow::AboveBothCuts)},
         {t1, BgridRow::SelectionRatio, text(first, BgridRow::SelectionRatio)},
         {t1, BgridRow::SuccessShare, text(first, BgridRow::SuccessShare)},
         {t2, BgridRow::AboveBothCuts, text(second, BgridRow::AboveBothCuts)},
         {t2, BgridRow::SelectionRatio, text(second, BgridRow::SelectionRatio)},
         {t2, BgridRow::SuccessShare, text(second, BgridRow::SuccessShare)}});
    // Moves the selection to the caption column of the header row, cell [0,0].
    outcome.select = CellPos{BgridColumn::Caption, BgridRow::Header};
    return outcome;
}

CreateCutOutcome createCutChecks(const BgridInputs &inputs)
{
    CreateCutOutcome outcome;
    // Counts blanks in the four rows TestMean through CriterionSd only; the validity and cut rows
    // play no part here.
    const int k = blankCount(inputs, BgridColumn::Test1, BgridRow::CriterionSd);
    const int j = blankCount(inputs, BgridColumn::Test2, BgridRow::CriterionSd);
    CellReader reader(inputs, outcome);
    const auto testPasses = [&](int test) {
        return reader.testSd(test) && reader.criterionSd(test);
    };

    // A fully blank test 1 drops out, and test 2 must pass. If both columns are fully blank, test
    // 2's blank standard deviation reads 0 and fails here, so the calculator does not open.
    if (k == 4) {
        outcome.usesTest1 = false;
        if (!testPasses(2))
            return outcome;
    }
    if (j == 4) {
        outcome.usesTest2 = false;
        if (!testPasses(1))
            return outcome;
    }
    // Two blanks among the four are checked too; one or three are not.
    if (k == 2 && !testPasses(1))
        return outcome;
    if (j == 2 && !testPasses(2))
        return outcome;
    outcome.openCalculator = true;
    return outcome;
}

QList<GridCellText> bgridClearCells()
{
    // Covers rows 1 through 12, so the results are emptied along with the inputs.
    return emptiedRows(BgridRow::Header + 1, BgridRow::Count - 1);
}

QList<GridCellText> bgridAutofillCells(const ComparisonAutofillSource &source,
                                       const QLocale &locale)
{
    QList<GridCellText> cells;
    for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col) {
        // Five consecutive rows starting at TestMean end at Validity, leaving the two cut rows
        // untouched.
        int row = BgridRow::TestMean;
        for (double v : {source.xMean, source.xSd, source.yMean, source.ySd, source.r})
            cells.append({col, row++, floatFormatText(kSixDecimals, v, locale)});
    }
    return cells;
}

QList<GridCellText> bgridResultClearCells()
{
    // Covers rows AboveTestCut through SuccessShare in both test columns, row by row.
    return emptiedRows(BgridRow::FirstResult, BgridRow::LastResult);
}

} // namespace marlox
