// Checks the fixed-point text F(v; p, d) and the grid float format against texts computed
// outside the code (Python's decimal module and printf), in the C locale and a comma locale.
#include "core/common/fixed_point_text.h"
#include "locale_cases.h"

#include <QTest>
#include <limits>

using namespace marlox;
using namespace Qt::StringLiterals;

// Each private slot is one test, and each _data slot supplies the rows of its partner slot.
class TestFixedPointText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedPoint_data();
    void fixedPoint();
    void nonFiniteValues();
    void floatFormat_data();
    void floatFormat();
    void unsupportedFloatFormats_data();
    void unsupportedFloatFormats();
};

void TestFixedPointText::initTestCase()
{
    // Puts the default locale in a known state. nonFiniteValues and unsupportedFloatFormats rely
    // on it, because they pass no locale.
    QLocale::setDefault(QLocale::c());
}

// The cases expect v to be rounded once, to p significant digits or d decimals, whichever keeps
// fewer. For example, 1.2349 with p = 4 and d = 2 gives 1.23, while rounding first to 1.235 would
// tie up to 1.24. When the rounded integer part needs more than p digits, the text switches to
// d-independent E notation with p - 1 mantissa decimals. For example, 99999.7 with p = 5 rounds to
// 100000, which becomes 1.0000E+05.
void TestFixedPointText::fixedPoint_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("expected");

    struct Case
    {
        const char *name;
        double v;
        int p;
        int d;
        const char16_t *text;
    };
    // Expected texts from an exact decimal reference (Python decimal, ties to even).
    static const Case cases[] = {
        {"padded with zeros", 0.5, 5, 3, u"0.500"},
        {"d below the digits", 0.50123456, 5, 3, u"0.501"},
        {"carry at the d-th decimal", -0.49951, 5, 3, u"-0.500"},
        {"eight digits, four decimals", 123.456789, 8, 4, u"123.4568"},
        {"beyond p digits shows 0", 1.23456789, 3, 4, u"1.2300"},
        {"all p digits fit exactly", 1234.56789, 8, 4, u"1234.5679"},
        {"integer part longer than the decimals", 1234567.89, 8, 4, u"1234567.9000"},
        {"p digits before the point", 12345.6, 5, 3, u"12346.000"},
        {"negative, p digits before the point", -12345.6, 5, 1, u"-12346.0"},
        {"small value padded", 0.000123456, 5, 10, u"0.0001234600"},
        {"rounded once, not twice", 1.2349, 4, 2, u"1.23"},
        {"three digits of five decimals", 0.12345, 3, 5, u"0.12300"},
        {"rounding carries into a new digit", 9.99996, 5, 3, u"10.000"},
        {"tie at d decimals goes to even", 0.125, 5, 2, u"0.12"},
        {"p = 1 tie to even down", 2.5, 1, 0, u"2"},
        {"p = 1 tie to even up", 3.5, 1, 0, u"4"},
        {"p = 1 zero-padded", 0.0625, 1, 3, u"0.060"},
        {"eight digits before the point", 12345678.9, 8, 4, u"12345679.0000"},
        {"carry to p + 1 digits", 99999.7, 5, 3, u"1.0000E+05"},
        {"more than p digits", 123456.789, 5, 3, u"1.2346E+05"},
        {"negative, more than p digits", -123456.0, 5, 3, u"-1.2346E+05"},
        {"nine digits, p = 8", 123456789.0, 8, 4, u"1.2345679E+08"},
        {"large", 1e20, 5, 3, u"1.0000E+20"},
        {"zero", 0.0, 5, 3, u"0.000"},
        {"negative zero", -0.0, 5, 3, u"0.000"},
        {"small negative", -0.0001, 5, 3, u"0.000"},
        {"tiny", 1e-300, 5, 3, u"0.000"},
        {"-0.0005 lies just beyond the tie", -0.0005, 5, 3, u"-0.001"},
        {"0.0005 lies just beyond the tie", 0.0005, 5, 3, u"0.001"},
        {"negative", -2.71828, 5, 3, u"-2.718"},
    };
    // Builds one row for each pair of locale and case.
    for (const QLocale &locale : testing::textLocales()) {
        for (const Case &c : cases) {
            const QString text = QString::fromUtf16(c.text);
            QTest::addRow("%s / %s", qPrintable(locale.name()), c.name)
                << locale << c.v << c.p << c.d << testing::inLocale(text, locale);
        }
    }
}

void TestFixedPointText::fixedPoint()
{
    QFETCH(QLocale, locale);
    QFETCH(double, v);
    QFETCH(int, p);
    QFETCH(int, d);
    QFETCH(QString, expected);
    // The explicit-locale overload and the default-locale overload must give the same text. The
    // second one is called while the row's locale is the default.
    QCOMPARE(fixedPointText(v, p, d, locale), expected);
    // The user's locale is the default.
    const testing::DefaultLocale userLocale(locale);
    QCOMPARE(fixedPointText(v, p, d), expected);
}

void TestFixedPointText::nonFiniteValues()
{
    // Non-finite values are expected as lowercase inf, -inf and nan, whatever p and d are.
    QCOMPARE(fixedPointText(std::numeric_limits<double>::infinity(), 5, 3), u"inf"_s);
    QCOMPARE(fixedPointText(-std::numeric_limits<double>::infinity(), 5, 3), u"-inf"_s);
    QCOMPARE(fixedPointText(std::numeric_limits<double>::quiet_NaN(), 5, 3), u"nan"_s);
}

// The format argument is a printf-like conversion: %.Nf, a bare %f, or %.Ne / %.NE. Unlike
// fixedPointText, it keeps the sign of negative zero, as in "-0.000000".
void TestFixedPointText::floatFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("v");
    QTest::addColumn<QString>("expected");

    struct Case
    {
        const char16_t *format;
        double v;
        const char16_t *text;
    };
    // Expected texts from printf in the C locale.
    static const Case cases[] = {
        {u"%.6f", 0.501234499, u"0.501234"},
        {u"%.10f", 0.1, u"0.1000000000"},
        {u"%.2f", 2.675, u"2.67"}, // 2.675 is stored just below the tie
        {u"%.3f", 1234567.0, u"1234567.000"},
        {u"%.6f", -0.0, u"-0.000000"},
        {u"%.0f", -3.0, u"-3"},
        {u"%f", 1.5, u"1.500000"},
        {u"%.3e", 12345.678, u"1.235e+04"},
        {u"%.3E", 12345.678, u"1.235E+04"},
        {u"%.2E", 1e-300, u"1.00E-300"},
    };
    for (const QLocale &locale : testing::textLocales()) {
        for (const Case &c : cases) {
            const QString format = QString::fromUtf16(c.format);
            // The name shows v with 17 significant digits, so two rows that differ only in v get
            // different names.
            QTest::addRow("%s / %s of %.17g", qPrintable(locale.name()), qPrintable(format), c.v)
                << locale << format << c.v << testing::inLocale(QString::fromUtf16(c.text), locale);
        }
    }
}

void TestFixedPointText::floatFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(double, v);
    QFETCH(QString, expected);
    QCOMPARE(floatFormatText(format, v, locale), expected);
}

// Each string breaks the accepted form in one way: empty, a bare %, a wrong conversion, a missing
// or bad precision, a width, a leading character, or %g. "%.f" is rejected even though the bare
// "%f" is accepted.
void TestFixedPointText::unsupportedFloatFormats_data()
{
    QTest::addColumn<QString>("format");
    for (const QString &format : {u""_s, u"%"_s, u"%d"_s, u"%.2"_s, u"%5.2f"_s, u"%.-1f"_s,
                                  u"%. 2f"_s, u"%.f"_s, u"x%.2f"_s, u"%.2g"_s})
        QTest::addRow("\"%s\"", qPrintable(format)) << format;
}

void TestFixedPointText::unsupportedFloatFormats()
{
    QFETCH(QString, format);
    // Every rejected format is expected to give a null QString, not a partial text.
    QCOMPARE(floatFormatText(format, 1.5), QString());
}

QTEST_GUILESS_MAIN(TestFixedPointText)
#include "tst_fixed_point_text.moc"
