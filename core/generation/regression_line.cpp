/*
 * Derives the least-squares line of Y on X from summary statistics and formats it for the
 * regression grid and the fit line; the empty result of regressionOfYOnX, when sdX is not
 * positive, becomes "undefined" cells.
 */
#include "core/generation/regression_line.h"

#include "core/common/fixed_point_text.h"

namespace marlox {

std::optional<Regression> regressionOfYOnX(double meanX, double sdX, double meanY, double sdY,
                                           double correlation)
{
    // Written negated so that a NaN sdX also gives no line.
    if (!(sdX > 0.0))
        return std::nullopt;
    const double b1 = sdY / sdX * correlation;
    return Regression{meanY - b1 * meanX, b1};
}

QString undefinedRegressionText()
{
    return QStringLiteral("undefined");
}

QString regressionCellText(const std::optional<Regression> &line, int row, const QLocale &locale)
{
    if (!line)
        return undefinedRegressionText();
    return floatFormatText(QStringLiteral("%.6f"), row == 0 ? line->b0 : line->b1, locale);
}

std::array<QPointF, 2> fitLineEnds(const Regression &line, double minX, double maxX)
{
    return {QPointF(minX, line.b1 * minX + line.b0), QPointF(maxX, line.b1 * maxX + line.b0)};
}

} // namespace marlox
