#include "core/generation/run_titles.h"

#include "core/common/fixed_point_text.h"

namespace marlox {

QString numtypeText(bool integers)
{
    return integers ? QStringLiteral("Integers") : QStringLiteral("Reals");
}

QString graphTitleText(double r, double r_comp, int cnit, const QLocale &locale)
{
    return QStringLiteral("Specified r = ") + fixedPointText(r, 5, 3, locale) +
           QStringLiteral("     Actual r = ") + fixedPointText(r_comp, 5, 3, locale) +
           QStringLiteral("     Iterations = ") + QString::number(cnit);
}

QString axisTitleText(bool diagnostic, double meanv, double sdv, double minval, double maxval,
                      bool integers, const QLocale &locale)
{
    if (!diagnostic)
        return numtypeText(integers);
    const auto f = [&](double v) { return fixedPointText(v, 8, 4, locale); };
    return QStringLiteral("M = ") + f(meanv) + QStringLiteral(",  SD = ") + f(sdv) +
           QStringLiteral(", Min = ") + f(minval) + QStringLiteral(", Max = ") + f(maxval) +
           QStringLiteral(" ...") + numtypeText(integers);
}

} // namespace marlox
