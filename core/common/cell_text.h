// How grid cells turn into numbers and numbers into cell text. Pure QtCore, so the computational
// core formats its numbers exactly as the grids do.
//
// Reading: the text is trimmed; an empty text or "-" reads as 0. Reals follow the locale's
// decimal separator and hold no group separator (in English "0,500" is not 500, and in German
// "0.500" is not 500 either); NaN, infinities and overflowing values are not numbers. An integer
// text holding the locale's decimal or group separator is read as a real and rounded to nearest,
// ties to even; any other integer text must be a whole number within 32 bits.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace celltext {

std::optional<double> readFloat(const QString &text, const QLocale &locale);
// A real as readFloat reads it, without its reading of an empty text or "-" as 0.
std::optional<double> parseReal(const QString &text, const QLocale &locale);
std::optional<int> readInt(const QString &text, const QLocale &locale);

// Applies a printf-style format (one real conversion, such as "%.3f") in the C locale and then
// gives the result the locale's decimal separator; no group separators are added.
QString formatFloat(const QString &printfFormat, double value, const QLocale &locale);

// True when the format holds exactly one conversion of a double (f, F, e, E, g or G) and
// otherwise only text and "%%".
bool isFloatFormat(const QString &printfFormat);

} // namespace celltext
