#include "core/cutscore/agrid_columns.h"

#include "core/common/fixed_point_text.h"
#include "core/cutscore/expected_shares.h"

namespace marlox {

namespace {

const QString kDash = QStringLiteral("-");
const QString kTooFew = QStringLiteral("too few cases");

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

// Rows 9 to 13: the means, standard deviations and correlation.
void appendStatistics(QList<GridCellText> &cells, int col, double meanx, double sdx, double meany,
                      double sdy, double r, const QLocale &locale)
{
    int row = 9;
    for (double v : {meanx, sdx, meany, sdy, r})
        cells.append({col, row++, gridReal(v, locale)});
}

} // namespace

QList<GridCellText> agridTotalColumn(int N, const SampleStatistics &stats, const QLocale &locale)
{
    QList<GridCellText> cells{
        {1, 1, QString::number(N)}, {1, 2, kDash}, {1, 3, QStringLiteral("100%")}};
    for (int row = 4; row <= 8; ++row)
        cells.append({1, row, kDash});
    appendStatistics(cells, 1, stats.meanv1, stats.sdv1, stats.meanv2, stats.sdv2, stats.r_comp,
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
        {col, 0, agridHeaderText(values.subset, values.xcut, values.ycut, locale)},
        {col, 1, integerText(values.n)}};

    if (!values.statistics) {
        for (int row = 2; row <= 13; ++row)
            cells.append({col, row, !bothCuts && row >= 5 && row <= 8 ? kDash : kTooFew});
        return cells;
    }

    const SubsetStatistics &s = *values.statistics;
    cells.append({col, 3, percentText(values.n / values.N * 100.0, locale)});
    if (bothCuts) {
        cells.append({col, 5, floatFormatText(QStringLiteral("%.3f"), values.aboveXt1, locale)});
        cells.append({col, 7,
                      floatFormatText(QStringLiteral("%.3f"),
                                      values.n / (values.N * values.aboveXt1), locale)});
    } else {
        for (int row = 5; row <= 8; ++row)
            cells.append({col, row, kDash});
    }
    appendStatistics(cells, col, s.meanx, s.sdx, s.meany, s.sdy, s.r, locale);

    // The expected values come last.
    if (!values.expectedShare) {
        for (int row : {2, 4, 6, 8})
            if (bothCuts || row < 5)
                cells.append({col, row, kDash});
        return cells;
    }
    const double p = *values.expectedShare;
    cells.append({col, 2, QString::number(expectedCount(values.N, p))});
    cells.append({col, 4, percentText(p * 100.0, locale)});
    if (bothCuts) {
        cells.append({col, 6, fixedPointText(values.aboveXt2, 5, 3, locale)});
        // No share above the X cut in double precision leaves no proportion to give.
        cells.append(
            {col, 8,
             values.aboveXt2 == 0.0 ? kDash : fixedPointText(p / values.aboveXt2, 5, 3, locale)});
    }
    return cells;
}

QList<GridCellText> agridClearedColumn(CutSubset subset)
{
    QList<GridCellText> cells;
    for (int row = 0; row < kAgridRows; ++row)
        cells.append({agridColumnOf(subset), row, QString()});
    return cells;
}

} // namespace marlox
