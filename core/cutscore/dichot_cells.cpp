#include "core/cutscore/dichot_cells.h"

#include "core/generation/round_half_even.h"

namespace marlox {

namespace {

QString roundedText(double v)
{
    return QString::number(static_cast<qlonglong>(roundHalfEven(v)));
}

} // namespace

DichotCells dichotABC(double n_aboveX, double n_aboveY, double n_aboveXY)
{
    return {roundedText(n_aboveXY), roundedText(n_aboveX - n_aboveXY),
            roundedText(n_aboveY - n_aboveXY)};
}

std::optional<QString> dichotDText(int N, double n_aboveY, const QString &bText)
{
    bool ok = false;
    const qlonglong B = bText.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return roundedText(N - n_aboveY - static_cast<double>(B));
}

} // namespace marlox
