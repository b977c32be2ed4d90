#include "core/generation/regression_line.h"

#include "core/common/fixed_point_text.h"

namespace marlox {

std::optional<Regression> regressionOfYOnX(double meanv1, double sdv1, double meanv2, double sdv2,
                                           double r_comp)
{
    if (!(sdv1 > 0.0))
        return std::nullopt;
    const double b1 = sdv2 / sdv1 * r_comp;
    return Regression{meanv2 - b1 * meanv1, b1};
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

std::array<QPointF, 2> FitLineEnds(const Regression &line, double minvalx, double maxvalx)
{
    return {QPointF(minvalx, line.b1 * minvalx + line.b0),
            QPointF(maxvalx, line.b1 * maxvalx + line.b0)};
}

} // namespace marlox
