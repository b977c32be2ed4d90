/*
 * Runs the three cut regressions, one for each of the subsets above the X cut, the Y cut and both.
 * Each starts from regress, which sets the subset's count, statistics, graph line and total
 * column, and fills the column values. regress computes the sample's expected shares only when the
 * subset has statistics. Each regression then picks its own share through a member pointer and
 * builds its column. The X regression returns the shares above X that a later both-cuts call must
 * get back through AboveCutsSoFar, and the both-cuts regression alone adds the A to C cells. The
 * overloads without sums make their own pass over the sample.
 */
#include "core/cutscore/cut_consequences.h"

#include "core/cutscore/agrid_columns.h"
#include "core/cutscore/expected_shares.h"

namespace marlox {

namespace {

// The part that the three regressions share: the subset, its statistics and line, column 1 and
// the column's values but for the share, which each regression takes from its own cut(s).
struct Common
{
    // The result handed back to the caller, filled partly here and partly by each regression.
    CutRegression result;
    // The inputs to agridSubsetColumn, still without the share, which each regression sets after
    // regress returns.
    AgridColumnValues values;
    // The sample's expected shares, left absent for a subset with too few cases.
    std::optional<ExpectedShares> shares;
};

Common regress(CutSubset subset, const CutInputs &inputs, const SubsetSums &sums,
               const QLocale &locale)
{
    Common c;
    c.result.subset = subset;
    c.result.count = sums.n;
    c.result.statistics = statisticsOf(sums);
    c.result.line = subsetLineOf(subset, c.result.statistics, inputs.xcut, inputs.stats.minX,
                                 inputs.stats.maxX);
    // Built afresh by every regression from the whole sample alone, so each result carries the
    // same total column.
    c.result.totalColumn = agridTotalColumn(inputs.N, inputs.stats, locale);

    c.values.subset = subset;
    c.values.xcut = inputs.xcut;
    c.values.ycut = inputs.ycut;
    c.values.N = inputs.N;
    c.values.n = sums.n;
    c.values.statistics = c.result.statistics;
    // With too few cases, the shares stay absent and expectedShare below stays absent too.
    // agridSubsetColumn returns before reading it in that case.
    if (c.result.statistics)
        c.shares = sampleSharesAbove(inputs.xcut, inputs.ycut, inputs.stats);
    return c;
}

// Reads one member of the shares through a member pointer, so each regression names pX, pY or pXY
// without its own branch on absence.
std::optional<double> shareOf(const std::optional<ExpectedShares> &shares,
                              double ExpectedShares::*share)
{
    if (!shares)
        return std::nullopt;
    return (*shares).*share;
}

} // namespace

SumsOfSubsets sumsOfSubsets(const CutInputs &inputs)
{
    return sumsAboveEach(inputs.xValues, inputs.yValues, inputs.N, inputs.xcut, inputs.ycut);
}

CutRegression xCutRegression(const CutInputs &inputs, const QLocale &locale)
{
    return xCutRegression(inputs, sumsOfSubsets(inputs), locale);
}

CutRegression yCutRegression(const CutInputs &inputs, const QLocale &locale)
{
    return yCutRegression(inputs, sumsOfSubsets(inputs), locale);
}

CutRegression xYCutRegression(const CutInputs &inputs, const AboveCutsSoFar &soFar,
                              const QLocale &locale)
{
    return xYCutRegression(inputs, soFar, sumsOfSubsets(inputs), locale);
}

CutRegression xCutRegression(const CutInputs &inputs, const SumsOfSubsets &sums,
                             const QLocale &locale)
{
    Common c = regress(CutSubset::AboveX, inputs, sums.aboveX, locale);
    c.values.expectedShare = shareOf(c.shares, &ExpectedShares::pX);
    c.result.column = agridSubsetColumn(c.values, locale);
    if (c.result.statistics) {
        // count is a double, so this is a true share: 50 cases above X with N = 200 give 0.25.
        c.result.observedShareAboveX = c.result.count / inputs.N;
        // Copies the optional itself, so the expected share above X stays absent when the sample
        // gave no standardised cut.
        c.result.expectedShareAboveX = c.values.expectedShare;
    }
    return c.result;
}

CutRegression yCutRegression(const CutInputs &inputs, const SumsOfSubsets &sums,
                             const QLocale &locale)
{
    Common c = regress(CutSubset::AboveY, inputs, sums.aboveY, locale);
    c.values.expectedShare = shareOf(c.shares, &ExpectedShares::pY);
    c.result.column = agridSubsetColumn(c.values, locale);
    return c.result;
}

CutRegression xYCutRegression(const CutInputs &inputs, const AboveCutsSoFar &soFar,
                              const SumsOfSubsets &sums, const QLocale &locale)
{
    Common c = regress(CutSubset::AboveXY, inputs, sums.aboveXY, locale);
    c.values.expectedShare = shareOf(c.shares, &ExpectedShares::pXY);
    // Copied whatever the statistics; agridSubsetColumn reads these only when the subset has
    // statistics.
    c.values.observedShareAboveX = soFar.observedShareAboveX;
    c.values.expectedShareAboveX = soFar.expectedShareAboveX;
    c.result.column = agridSubsetColumn(c.values, locale);
    if (c.result.statistics)
        c.result.dichot = dichotABC(soFar.casesAboveX, soFar.casesAboveY, c.result.count);
    return c.result;
}

} // namespace marlox
