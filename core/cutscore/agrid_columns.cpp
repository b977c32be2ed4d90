/*
 * Builds the cell texts of the consequences grid's columns, each text paired with its column and
 * row, so that a caller writes them without formatting anything. agridTotalColumn fills the
 * whole-sample column below its header. agridSubsetColumn fills a subset's column in a fixed
 * order: header and count, then either "too few cases" everywhere else or the observed percent,
 * the success rows, the statistics and finally the expected rows. agridClearedColumn blanks a
 * subset's column. The single-cut columns put "-" in every success row, whatever the case.
 */
#include "core/cutscore/agrid_columns.h"

#include "core/common/fixed_point_text.h"
#include "core/cutscore/expected_shares.h"

namespace marlox {

namespace {

const QString kDash = QStringLiteral("-");
const QString kTooFew = QStringLiteral("too few cases");

// Truncates toward zero, so it gives the plain integer only when the value is already whole, as a
// case count is.
QString integerText(double wholeNumber)
{
    return QString::number(static_cast<qlonglong>(wholeNumber));
}

QString gridReal(double v, const QLocale &locale)
{
    return floatFormatText(QStringLiteral("%.6f"), v, locale);
}

QString percentText(double percentage, const QLocale &locale)
{
    return fixedPointText(percentage, 5, 2, locale) + QLatin1Char('%');
}

// The means, standard deviations and correlation, in the order of their rows.
void appendStatistics(QList<GridCellText> &cells, int col, double meanX, double sdX, double meanY,
                      double sdY, double r, const QLocale &locale)
{
    // Relies on MeanX, SdX, MeanY, SdY and Correlation being consecutive rows in that order, so
    // the value list must keep the same order as the enum.
    int row = AgridRow::MeanX;
    for (double v : {meanX, sdX, meanY, sdY, r})
        cells.append({col, row++, gridReal(v, locale)});
}

// The selection-success rows, which only the column for both cuts fills.
bool isSuccessRow(int row)
{
    // Covers the four rows from ObservedSuccessRatio to ExpectedSuccessShare, two of which are
    // also expected rows.
    return row >= AgridRow::ObservedSuccessRatio && row <= AgridRow::ExpectedSuccessShare;
}

} // namespace

QList<GridCellText> agridTotalColumn(int N, const SampleStatistics &stats, const QLocale &locale)
{
    const int col = AgridColumn::Total;
    QList<GridCellText> cells{{col, AgridRow::ObservedCount, QString::number(N)},
                              {col, AgridRow::ExpectedCount, kDash},
                              {col, AgridRow::ObservedPercent, QStringLiteral("100%")}};
    // Every row from ExpectedPercent through ExpectedSuccessShare gets "-". No header cell is
    // produced for this column.
    for (int row = AgridRow::ExpectedPercent; row <= AgridRow::ExpectedSuccessShare; ++row)
        cells.append({col, row, kDash});
    appendStatistics(cells, col, stats.meanX, stats.sdX, stats.meanY, stats.sdY, stats.correlation,
                     locale);
    return cells;
}

QString agridHeaderText(CutSubset subset, double xcut, double ycut, const QLocale &locale)
{
    switch (subset) {
    case CutSubset::AboveX:
        return QStringLiteral("Above X-cut of ") + fixedPointText(xcut, 8, 4, locale);
    case CutSubset::AboveY:
        return QStringLiteral("Above Y-cut of ") + fixedPointText(ycut, 8, 4, locale);
    // Falls out of the switch to the shared both-cuts text, which needs neither cut.
    case CutSubset::AboveXY:
        break;
    }
    return QStringLiteral("Above X & Y-cuts");
}

QList<GridCellText> agridSubsetColumn(const AgridColumnValues &values, const QLocale &locale)
{
    const int col = agridColumnOf(values.subset);
    const bool bothCuts = values.subset == CutSubset::AboveXY;
    QList<GridCellText> cells{
        {col, AgridRow::Header, agridHeaderText(values.subset, values.xcut, values.ycut, locale)},
        {col, AgridRow::ObservedCount, integerText(values.n)}};

    if (!values.statistics) {
        // Both-cuts columns get "too few cases" in every row after the count. Single-cut columns
        // get "-" in their success rows instead.
        for (int row = AgridRow::ExpectedCount; row < AgridRow::Count; ++row)
            cells.append({col, row, !bothCuts && isSuccessRow(row) ? kDash : kTooFew});
        return cells;
    }

    const SubsetStatistics &s = *values.statistics;
    cells.append(
        {col, AgridRow::ObservedPercent, percentText(values.n / values.N * 100.0, locale)});
    if (bothCuts) {
        cells.append({col, AgridRow::ObservedSuccessRatio,
                      floatFormatText(QStringLiteral("%.3f"), values.observedShareAboveX, locale)});
        cells.append({col, AgridRow::ObservedSuccessShare,
                      floatFormatText(QStringLiteral("%.3f"),
                                      values.n / (values.N * values.observedShareAboveX), locale)});
    } else {
        // Every success row, expected ones included, is filled here. The no-share branch below
        // therefore skips them for single-cut columns, so no cell is written twice.
        for (int row = AgridRow::ObservedSuccessRatio; row <= AgridRow::ExpectedSuccessShare; ++row)
            cells.append({col, row, kDash});
    }
    appendStatistics(cells, col, s.meanX, s.sdX, s.meanY, s.sdY, s.r, locale);

    // The expected values come last.
    if (!values.expectedShare) {
        // Without a share, every expected row shows "-". Single-cut columns skip the success rows,
        // which already hold "-".
        for (int row : kAgridExpectedRows)
            if (bothCuts || !isSuccessRow(row))
                cells.append({col, row, kDash});
        return cells;
    }
    const double p = *values.expectedShare;
    // expectedCount rounds N x p half to even: N = 200 and p = 0.1575 give 31.5, written as 32.
    cells.append({col, AgridRow::ExpectedCount, QString::number(expectedCount(values.N, p))});
    cells.append({col, AgridRow::ExpectedPercent, percentText(p * 100.0, locale)});
    // Single-cut columns need nothing more here, since their expected success rows were filled
    // with "-" above.
    if (bothCuts) {
        cells.append({col, AgridRow::ExpectedSuccessRatio,
                      fixedPointText(values.expectedShareAboveX, 5, 3, locale)});
        // No share above the X cut in double precision leaves no proportion to give.
        cells.append({col, AgridRow::ExpectedSuccessShare,
                      values.expectedShareAboveX == 0.0
                          ? kDash
                          : fixedPointText(p / values.expectedShareAboveX, 5, 3, locale)});
    }
    return cells;
}

QList<GridCellText> agridClearedColumn(CutSubset subset)
{
    QList<GridCellText> cells;
    // Writes an empty text into every row from the header to the last statistic, so nothing of an
    // earlier result is left in the column.
    for (int row = 0; row < kAgridRows; ++row)
        cells.append({agridColumnOf(subset), row, QString()});
    return cells;
}

} // namespace marlox
