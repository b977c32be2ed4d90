/*
 * Gives the case table its text on demand from the sample vectors rather than from stored cells:
 * row 0 is the header, each later row a case number with its X and Y, in ten-decimal or
 * whole-number form per axis.
 */
#include "generation/cordat_view.h"

#include "generation/fixed_point_text.h"
#include "generation/round_half_even.h"

namespace marlox {

namespace {

QString ValueText(double v, bool integers, const QLocale &locale)
{
    if (!integers)
        return FloatFormatText(QStringLiteral("%.10f"), v, locale);
    double whole = RoundHalfEven(v);
    // Rounding -0.4 gives -0, which would print as "-0"; comparing equal to zero and assigning 0.0
    // clears the sign.
    if (whole == 0.0)
        whole = 0.0; // a whole number has no negative zero
    return FloatFormatText(QStringLiteral("%.0f"), whole, locale);
}

} // namespace

QString CordatView::text(int col, int row, const QLocale &locale) const
{
    // Rows run 0 to N inclusive because row 0 is the header and cases are numbered from 1.
    if (col < 0 || col >= columnCount || row < 0 || row > N)
        return {};
    if (row == 0) {
        static const QString header[columnCount] = {QStringLiteral("Case #"), QStringLiteral("X"),
                                                    QStringLiteral("Y")};
        return header[col];
    }
    const auto index = static_cast<std::size_t>(row);
    switch (col) {
    case 0:
        return QString::number(row);
    case 1:
        return index < v1.size() ? ValueText(v1[index], xIntegers, locale) : QString();
    default:
        return index < cv2.size() ? ValueText(cv2[index], yIntegers, locale) : QString();
    }
}

} // namespace marlox
