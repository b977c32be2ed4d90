/*
 * Builds the 2 x 2 frequency texts by rounding half to even, so a count of 2.5 gives "2". B, C and
 * D subtract the shared count or B from the wider counts.
 */
#include "core/cutscore/dichot_cells.h"

#include "core/generation/round_half_even.h"

namespace marlox {

namespace {

QString roundedText(double v)
{
    return QString::number(static_cast<qlonglong>(roundHalfEven(v)));
}

} // namespace

DichotCells dichotABC(double casesAboveX, double casesAboveY, double casesAboveXY)
{
    return {roundedText(casesAboveXY), roundedText(casesAboveX - casesAboveXY),
            roundedText(casesAboveY - casesAboveXY)};
}

std::optional<QString> dichotDText(int N, double casesAboveY, const QString &bText)
{
    bool ok = false;
    // D reads B back from its edit box text, so D follows that text as it stands. N 200, Y count
    // 40 and B "20" give D "140".
    const qlonglong B = bText.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return roundedText(N - casesAboveY - static_cast<double>(B));
}

} // namespace marlox
