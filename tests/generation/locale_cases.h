// Text cases are checked in the C locale and again under a comma locale (German), where the
// expected text carries a decimal comma in place of every decimal point.
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace testing {

inline QList<QLocale> textLocales()
{
    return {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
}

// Turns a C-locale text into the locale's; only for texts whose every '.' is a decimal point.
inline QString inLocale(QString cText, const QLocale &locale)
{
    return cText.replace(QLatin1Char('.'), locale.decimalPoint());
}

// Makes a locale the user's default for one scope and pins the C locale again after it, so a
// failed check cannot leave its locale to the next case.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
    DefaultLocale(const DefaultLocale &) = delete;
    DefaultLocale &operator=(const DefaultLocale &) = delete;
};

} // namespace testing
