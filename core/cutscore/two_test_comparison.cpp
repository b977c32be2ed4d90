#include "core/cutscore/two_test_comparison.h"

#include "core/common/fixed_point_text.h"

#include <cmath>

namespace marlox {

namespace {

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

const CellReading &cellAt(const BgridInputs &inputs, int col, int row)
{
    return inputs[static_cast<std::size_t>(col - 1)][static_cast<std::size_t>(row - 1)];
}

int blankCount(const BgridInputs &inputs, int col, int lastRow)
{
    int blanks = 0;
    for (int row = 1; row <= lastRow; ++row)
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
        if (!(*value > 0.0)) {
            m_outcome.message = message;
            m_outcome.select = CellPos{col, row};
            return false;
        }
        return true;
    }

    bool validity(int col)
    {
        const std::optional<double> value = read(col, 5);
        if (!value)
            return false;
        if (!(std::fabs(*value) <= 1.0)) {
            m_outcome.message = validityMessage(col);
            m_outcome.select = CellPos{col, 5};
            return false;
        }
        return true;
    }

    bool testSd(int test) { return positive(test, 2, testSdMessage(test)); }
    bool criterionSd(int test) { return positive(test, 4, criterionSdMessage(test)); }

private:
    const BgridInputs &m_inputs;
    BgridOutcome &m_outcome;
};

// Both test columns of rows first to last emptied, row by row.
QList<GridCellText> emptiedRows(int first, int last)
{
    QList<GridCellText> cells;
    for (int row = first; row <= last; ++row)
        for (int col = 1; col <= 2; ++col)
            cells.append({col, row, QString()});
    return cells;
}

} // namespace

ExpectedShares comparisonShares(const ComparisonTest &test)
{
    const double zX = (test.xcut - test.meanx) / test.sdx;
    const double zY = (test.ycut - test.meany) / test.sdy;
    return sharesAbove(zX, zY, test.validity);
}

std::array<QString, 5> ComparisonResultTexts(const ExpectedShares &shares, const QLocale &locale)
{
    const auto percent = [&](double share) {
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
    if (blankCount(inputs, 1, 7) > 2 || blankCount(inputs, 2, 7) > 2) {
        outcome.message = needDataMessage();
        outcome.select = CellPos{1, 1};
        return outcome;
    }

    CellReader reader(inputs, outcome);
    if (!reader.testSd(1) || !reader.testSd(2) || !reader.criterionSd(1) ||
        !reader.criterionSd(2) || !reader.validity(1) || !reader.validity(2))
        return outcome;

    std::array<ComparisonTest, 2> tests;
    for (int row = 1; row <= 7; ++row) {
        for (int col = 1; col <= 2; ++col) {
            const std::optional<double> value = reader.read(col, row);
            if (!value)
                return outcome;
            ComparisonTest &test = tests[static_cast<std::size_t>(col - 1)];
            double *const working[] = {&test.meanx,    &test.sdx,  &test.meany, &test.sdy,
                                       &test.validity, &test.xcut, &test.ycut};
            *working[row - 1] = *value;
            outcome.cells.append({col, row, floatFormatText(kSixDecimals, *value, locale)});
        }
    }

    const std::array<QString, 5> first = ComparisonResultTexts(comparisonShares(tests[0]), locale);
    const std::array<QString, 5> second = ComparisonResultTexts(comparisonShares(tests[1]), locale);
    // The command's own order: test 2's rows 10 to 12 come last.
    outcome.cells.append({{1, 8, first[0]},
                          {2, 8, second[0]},
                          {1, 9, first[1]},
                          {2, 9, second[1]},
                          {1, 10, first[2]},
                          {1, 11, first[3]},
                          {1, 12, first[4]},
                          {2, 10, second[2]},
                          {2, 11, second[3]},
                          {2, 12, second[4]}});
    outcome.select = CellPos{0, 0};
    return outcome;
}

CreateCutOutcome createCutChecks(const BgridInputs &inputs)
{
    CreateCutOutcome outcome;
    const int k = blankCount(inputs, 1, 4);
    const int j = blankCount(inputs, 2, 4);
    CellReader reader(inputs, outcome);
    const auto testPasses = [&](int test) {
        return reader.testSd(test) && reader.criterionSd(test);
    };

    if (k == 4) {
        outcome.t1sig = false;
        if (!testPasses(2))
            return outcome;
    }
    if (j == 4) {
        outcome.t2sig = false;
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
    return emptiedRows(1, 12);
}

QList<GridCellText> bgridAutofillCells(const ComparisonAutofillSource &source,
                                       const QLocale &locale)
{
    QList<GridCellText> cells;
    for (int col = 1; col <= 2; ++col) {
        int row = 1;
        for (double v : {source.xmean, source.xsd, source.ymean, source.ysd, source.r})
            cells.append({col, row++, floatFormatText(kSixDecimals, v, locale)});
    }
    return cells;
}

QList<GridCellText> bgridResultClearCells()
{
    return emptiedRows(8, 12);
}

} // namespace marlox
