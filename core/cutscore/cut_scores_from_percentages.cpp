/*
 * Turns required percentages into cut scores under a normal distribution, and copies calculated
 * cuts into the comparison grid. computeCutScores handles the tests in use in order, collecting
 * cells in one outcome. For each test, computeTest checks both percentages, writes them back with
 * two decimals, and then derives each cut from that rounded text. The first failure ends the
 * command with either an unreadable cell or a message, and showResults stays false.
 * calculatorAutofillCells reads the calculated cut texts back as reals and maps them onto bgrid
 * rows 6 and 7.
 */
#include "core/cutscore/cut_scores_from_percentages.h"

#include "core/common/cell_text.h"
#include "core/common/fixed_point_text.h"
#include "core/kernel/normal_distribution.h"

namespace marlox {

namespace {

QString attributeName(int row)
{
    return row == 1 ? QStringLiteral("Test") : QStringLiteral("Criterion");
}

QString outOfRangeMessage(int test, int row)
{
    // The test number fills %2 and the attribute name fills %1, since each arg replaces the
    // lowest-numbered marker still open.
    return QStringLiteral("The percentage for the required cut on the %1 #%2 score attribute is "
                          "either < 0 or > 100. Please respecify. ")
        .arg(attributeName(row))
        .arg(test);
}

QString noFiniteCutMessage(int test, int row)
{
    return QStringLiteral("The percentage for the required cut on the %1 #%2 score attribute "
                          "must lie above 0 and below 100 for a finite cut-score. Please "
                          "respecify. ")
        .arg(attributeName(row))
        .arg(test);
}

// One test's column; false when the command ends here.
bool computeTest(int t, const TestParams &params, const std::array<CellReading, 2> &cells,
                 const QLocale &locale, CalculatorOutcome &outcome)
{
    double percent[2] = {0.0, 0.0};
    // Both rows are checked before any cell is written, so a bad criterion percentage leaves this
    // test's percentages unwritten. The negated range test also rejects NaN.
    for (int row = 1; row <= 2; ++row) {
        const std::optional<double> value = cells[static_cast<std::size_t>(row - 1)].value;
        if (!value) {
            outcome.unreadable = CellPos{t, row};
            return false;
        }
        if (!(0.0 <= *value && *value <= 100.0)) {
            outcome.message = outOfRangeMessage(t, row);
            return false;
        }
        percent[row - 1] = *value;
    }

    QString written[2];
    for (int row = 1; row <= 2; ++row) {
        // These written texts, not the raw inputs, are what the cuts are computed from below.
        written[row - 1] = floatFormatText(QStringLiteral("%.2f"), percent[row - 1], locale);
        outcome.percentCells.append({t, row, written[row - 1]});
    }

    const double mean[2] = {params.meanX, params.meanY};
    const double sd[2] = {params.sdX, params.sdY};
    for (int row = 1; row <= 2; ++row) {
        // The cut follows the percentage as shown, rounded to two decimals.
        const double shown = celltext::parseReal(written[row - 1], locale).value_or(0.0);
        if (!(shown > 0.0 && shown < 100.0)) {
            outcome.message = noFiniteCutMessage(t, row);
            return false;
        }
        const double cut = cutScoreFor(mean[row - 1], sd[row - 1], shown);
        outcome.cutCells.append({t, row, fixedPointText(cut, 8, 5, locale)});
    }
    return true;
}

} // namespace

double cutScoreFor(double mean, double sd, double percentage)
{
    // The quantile of 1 - p / 100 leaves p percent above the cut. Percentage 50 gives the mean,
    // and with mean 50, sd 10 and 15.87 percent the quantile is about 1, so the cut is about 60.
    return mean + sd * inverseNormalCdf(1.0 - percentage / 100.0);
}

CalculatorOutcome computeCutScores(bool usesTest1, bool usesTest2,
                                   const TestParamsTable &testParams,
                                   const PercentInputs &percentages, const QLocale &locale)
{
    CalculatorOutcome outcome;
    const bool inUse[2] = {usesTest1, usesTest2};
    // Test 1 runs before test 2, and cells written for test 1 stay in the outcome when test 2
    // fails.
    for (std::size_t i = 0; i < 2; ++i) {
        if (inUse[i] &&
            !computeTest(static_cast<int>(i) + 1, testParams[i], percentages[i], locale, outcome))
            return outcome;
    }
    // Reached only when every test in use passed. With neither test in use, results are shown with
    // no cells.
    outcome.showResults = true;
    return outcome;
}

CalculatorAutofill calculatorAutofillCells(bool usesTest1, bool usesTest2,
                                           const std::array<std::array<QString, 2>, 2> &cgridTexts,
                                           const QLocale &locale)
{
    CalculatorAutofill autofill;
    const bool inUse[2] = {usesTest1, usesTest2};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!inUse[i])
            continue;
        const int t = static_cast<int>(i) + 1;
        for (int row = 1; row <= 2; ++row) {
            const std::optional<double> cut =
                celltext::parseReal(cgridTexts[i][static_cast<std::size_t>(row - 1)], locale);
            // Cells already appended for earlier rows or tests stay in bgridCells alongside the
            // unreadable position.
            if (!cut) {
                autofill.unreadable = CellPos{t, row};
                return autofill;
            }
            // Row 1 of cgrid (the test) goes to row 6 of bgrid, row 2 (the criterion) to row 7.
            autofill.bgridCells.append(
                {t, row + 5, floatFormatText(QStringLiteral("%.6f"), *cut, locale)});
        }
    }
    return autofill;
}

} // namespace marlox
