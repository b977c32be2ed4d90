#include "core/common/cell_text.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace celltext {

namespace {

// Empty and "-" stand for 0 in every numeric cell.
bool readsAsZero(const QString &trimmed)
{
    return trimmed.isEmpty() || trimmed == u"-"_s;
}

std::optional<double> parseFinite(const QString &trimmed, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseReal(const QString &text, const QLocale &locale)
{
    // QLocale takes a group separator anywhere among the digits, so a decimal separator of the
    // other convention would silently multiply the value by a thousand.
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return parseFinite(text.trimmed(), strict);
}

std::optional<double> readFloat(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (readsAsZero(trimmed))
        return 0.0;
    return parseReal(trimmed, locale);
}

std::optional<int> readInt(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (readsAsZero(trimmed))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    const QString group = locale.groupSeparator();
    if (trimmed.contains(locale.decimalPoint()) || (!group.isEmpty() && trimmed.contains(group))) {
        const std::optional<double> real = parseFinite(trimmed, locale);
        if (!real)
            return std::nullopt;
        // Default rounding mode: to nearest, ties to even.
        const double rounded = std::nearbyint(*real);
        if (rounded < lowest || rounded > highest)
            return std::nullopt;
        return int(rounded);
    }
    bool ok = false;
    const qlonglong whole = locale.toLongLong(trimmed, &ok);
    if (!ok || whole < qlonglong(lowest) || whole > qlonglong(highest))
        return std::nullopt;
    return int(whole);
}

QString formatFloat(const QString &printfFormat, double value, const QLocale &locale)
{
    // QString::asprintf formats in the C locale whatever the default locale is.
    QString text = QString::asprintf(printfFormat.toUtf8().constData(), value);
    return text.replace(u'.', locale.decimalPoint());
}

bool isFloatFormat(const QString &printfFormat)
{
    static const QRegularExpression pattern(
        uR"(^(?:[^%]|%%)*%[-+ #0]*[0-9]*(?:\.[0-9]*)?[fFeEgG](?:[^%]|%%)*$)"_s);
    return pattern.match(printfFormat).hasMatch();
}

} // namespace celltext
