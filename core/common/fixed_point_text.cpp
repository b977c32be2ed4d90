#include "core/common/fixed_point_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace marlox {

namespace {

// printf's conversions without printf: QCoreApplication takes LC_NUMERIC from the environment,
// which would change the decimal point printf writes. std::to_chars rounds the exact binary value
// the same way (ties to even), in the C locale always.
std::string CFormat(double v, std::chars_format format, int precision)
{
    // The widest fixed text of a double has 309 digits before the point.
    std::string text(static_cast<std::size_t>(precision) + 330, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), v, format, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

QString localised(const std::string &text, const QLocale &locale)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QLatin1Char('.'), locale.decimalPoint());
}

// "-0.000" reads as a negative number that is not there.
void dropSignOfZero(std::string &text)
{
    const std::string mantissa = text.substr(0, text.find('E'));
    if (text.starts_with('-') && mantissa.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
}

} // namespace

QString fixedPointText(double v, int p, int d, const QLocale &locale)
{
    p = std::max(p, 1);
    d = std::max(d, 0);
    if (!std::isfinite(v))
        return localised(CFormat(v, std::chars_format::fixed, d), locale);

    // "-d.ddde+XX": the p significant digits and the exponent of the rounded value.
    std::string scientific = CFormat(v, std::chars_format::scientific, p - 1);
    const std::size_t ePos = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);

    std::string text;
    if (exponent + 1 > p) { // more than p digits before the point
        scientific[ePos] = 'E';
        text = scientific;
    } else if (p - 1 - exponent > d) {
        // Rounding at p digits first and again at d decimals could carry twice.
        text = CFormat(v, std::chars_format::fixed, d);
    } else {
        // Every one of the p digits has its place among the d decimals; the rest are zeros.
        std::string digits;
        std::copy_if(scientific.begin(), scientific.begin() + static_cast<std::ptrdiff_t>(ePos),
                     std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        const auto digitAt = [&](int index) {
            return index >= 0 && index < p ? digits[static_cast<std::size_t>(index)] : '0';
        };
        if (scientific.starts_with('-'))
            text += '-';
        if (exponent < 0)
            text += '0';
        for (int index = 0; index <= exponent; ++index)
            text += digitAt(index);
        if (d > 0)
            text += '.';
        for (int decimal = 1; decimal <= d; ++decimal)
            text += digitAt(exponent + decimal);
    }
    dropSignOfZero(text);
    return localised(text, locale);
}

QString floatFormatText(const QString &printfFormat, double v, const QLocale &locale)
{
    if (printfFormat.size() < 2 || !printfFormat.startsWith(QLatin1Char('%')))
        return {};
    const QChar conversion = printfFormat.back();
    std::chars_format format = std::chars_format::fixed;
    if (conversion == QLatin1Char('e') || conversion == QLatin1Char('E'))
        format = std::chars_format::scientific;
    else if (conversion != QLatin1Char('f'))
        return {};

    int precision = 6;
    const QStringView precisionPart = QStringView(printfFormat).sliced(1, printfFormat.size() - 2);
    if (!precisionPart.isEmpty()) {
        // Only a precision: toInt alone would also take a sign or blanks.
        const QStringView digits = precisionPart.sliced(1);
        const bool plainDigits =
            !digits.isEmpty() &&
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        bool ok = false;
        if (precisionPart.startsWith(QLatin1Char('.')) && plainDigits)
            precision = digits.toInt(&ok);
        if (!ok)
            return {};
    }

    std::string text = CFormat(v, format, precision);
    if (conversion == QLatin1Char('E'))
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return localised(text, locale);
}

} // namespace marlox
