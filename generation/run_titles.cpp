/*
 * Builds label texts from run results. The graph title joins the specified r and the computed r,
 * each through FixedPointText with arguments 5 and 3, and then the iteration count. An axis title
 * names the number type, and in diagnostic mode it is led by the sample's mean, SD, minimum and
 * maximum.
 */
#include "generation/run_titles.h"

#include "generation/fixed_point_text.h"

namespace marlox {

QString NumtypeText(bool integers)
{
    return integers ? QStringLiteral("Integers") : QStringLiteral("Reals");
}

QString GraphTitleText(double r, double r_comp, int cnit, const QLocale &locale)
{
    return QStringLiteral("Specified r = ") + FixedPointText(r, 5, 3, locale) +
           QStringLiteral("     Actual r = ") + FixedPointText(r_comp, 5, 3, locale) +
           QStringLiteral("     Iterations = ") + QString::number(cnit);
}

QString AxisTitleText(bool diagnostic, double meanv, double sdv, double minval, double maxval,
                      bool integers, const QLocale &locale)
{
    if (!diagnostic)
        return NumtypeText(integers);
    const auto f = [&](double v) { return FixedPointText(v, 8, 4, locale); };
    return QStringLiteral("M = ") + f(meanv) + QStringLiteral(",  SD = ") + f(sdv) +
           QStringLiteral(", Min = ") + f(minval) + QStringLiteral(", Max = ") + f(maxval) +
           QStringLiteral(" ...") + NumtypeText(integers);
}

} // namespace marlox
