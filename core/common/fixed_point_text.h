// Number texts shared by every window: the fixed-point text F(v; p, d) of titles, tables and
// file names, and the printf-style float format of the grids. Both write the digits as the C
// locale would and then put in the user's decimal separator; neither uses group separators.
#pragma once

#include <QLocale>
#include <QString>

namespace marlox {

// v rounded once to p significant digits (as "%.(p-1)e" would), written with exactly d decimals;
// decimal places beyond the p-th significant digit show as 0. When fewer than p significant
// digits fit into d decimals, v is rounded once, at the d-th decimal, instead. A value with more
// than p digits before the decimal point is written as "%.(p-1)E" would. A text whose digits are
// all 0 carries no minus sign. p below 1 counts as 1, d below 0 as 0; infinities and NaN are
// written as "%.(d)f" writes them.
QString fixedPointText(double v, int p, int d, const QLocale &locale = QLocale());

// v written by a grid float format, "%.<n>f", "%.<n>e" or "%.<n>E" (or without ".<n>" for 6
// decimals), as printf would in the C locale, with '.' then replaced by the locale's decimal
// separator. Any other format gives an empty text.
QString floatFormatText(const QString &printfFormat, double v, const QLocale &locale = QLocale());

} // namespace marlox
