/*
 * Builds the graph and axis title texts a run writes, formatting numbers with fixedPointText in
 * the given locale; axisTitleText puts the mean, standard deviation and observed range first only
 * when asked, and both of its paths end with the Reals or Integers word.
 */
#include "core/generation/run_titles.h"

#include "core/common/fixed_point_text.h"

namespace marlox {

QString numberKindText(bool integers)
{
    return integers ? QStringLiteral("Integers") : QStringLiteral("Reals");
}

QString graphTitleText(double r, double correlation, int samplesInRun, const QLocale &locale)
{
    return QStringLiteral("Specified r = ") + fixedPointText(r, 5, 3, locale) +
           QStringLiteral("     Actual r = ") + fixedPointText(correlation, 5, 3, locale) +
           QStringLiteral("     Iterations = ") + QString::number(samplesInRun);
}

QString axisTitleText(bool diagnostic, double meanv, double sdv, double minval, double maxval,
                      bool integers, const QLocale &locale)
{
    if (!diagnostic)
        return numberKindText(integers);
    // Every diagnostic number gets the same width and four decimals, as in the header's example
    // "0.0123".
    const auto f = [&](double v) { return fixedPointText(v, 8, 4, locale); };
    return QStringLiteral("M = ") + f(meanv) + QStringLiteral(",  SD = ") + f(sdv) +
           QStringLiteral(", Min = ") + f(minval) + QStringLiteral(", Max = ") + f(maxval) +
           QStringLiteral(" ...") + numberKindText(integers);
}

} // namespace marlox
