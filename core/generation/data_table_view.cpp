#include "core/generation/data_table_view.h"

#include "core/common/fixed_point_text.h"
#include "core/generation/round_half_even.h"

#include <charconv>

namespace marlox {

namespace {

QString valueText(double v, bool integers, const QLocale &locale)
{
    if (!integers)
        return floatFormatText(QStringLiteral("%.10f"), v, locale);
    double whole = roundHalfEven(v);
    if (whole == 0.0)
        whole = 0.0; // a whole number has no negative zero
    return floatFormatText(QStringLiteral("%.0f"), whole, locale);
}

// The value "%.10f" writes, read back: the decimal text of the rounding is exact, and reading it
// gives its nearest double, as reading the table's text does.
double shownValue(double v, bool integers)
{
    if (integers) {
        const double whole = roundHalfEven(v);
        return whole == 0.0 ? 0.0 : whole;
    }
    char text[400]; // the widest "%.10f" of a double
    const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 10);
    double shown = 0.0;
    std::from_chars(text, written.ptr, shown);
    return shown;
}

} // namespace

QString DataTableView::text(int col, int row, const QLocale &locale) const
{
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
        return index < xValues.size() ? valueText(xValues[index], xIntegers, locale) : QString();
    default:
        return index < yValues.size() ? valueText(yValues[index], yIntegers, locale) : QString();
    }
}

double DataTableView::value(int col, int row) const
{
    if (col < 0 || col >= columnCount || row < 1 || row > N)
        return 0.0;
    const auto index = static_cast<std::size_t>(row);
    switch (col) {
    case 0:
        return row;
    case 1:
        return index < xValues.size() ? shownValue(xValues[index], xIntegers) : 0.0;
    default:
        return index < yValues.size() ? shownValue(yValues[index], yIntegers) : 0.0;
    }
}

} // namespace marlox
