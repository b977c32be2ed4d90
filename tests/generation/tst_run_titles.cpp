// Checks the graph title and the axis titles a run writes, in the C locale and a comma locale.
#include "core/generation/run_titles.h"

#include "locale_cases.h"

#include <QTest>

using namespace marlox;
using namespace Qt::StringLiterals;

// Calls graphTitleText and axisTitleText directly, with each data row under its own default
// locale.
class TestRunTitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void graphTitle_data();
    void graphTitle();
    void axisTitle_data();
    void axisTitle();
};

namespace {
const QLocale german(QLocale::German, QLocale::Germany);
}

void TestRunTitles::initTestCase()
{
    // The C locale is made the default once, so nothing but a row's own locale reaches the texts.
    QLocale::setDefault(QLocale::c());
}

void TestRunTitles::graphTitle_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("correlation");
    QTest::addColumn<int>("samplesInRun");
    QTest::addColumn<QString>("expected");

    // Both r values get three decimals: 0.50123 gives 0.501. The German row changes only the
    // separator.
    QTest::newRow("example") << QLocale::c() << 0.5 << 0.50123 << 3
                             << u"Specified r = 0.500     Actual r = 0.501     Iterations = 3"_s;
    QTest::newRow("example, comma")
        << german << 0.5 << 0.50123 << 3
        << u"Specified r = 0,500     Actual r = 0,501     Iterations = 3"_s;
    // -0.29951 rounds up to -0.300, carrying into the tenths.
    QTest::newRow("negative, rounding up to the next digit")
        << QLocale::c() << -0.3 << -0.29951 << 1
        << u"Specified r = -0.300     Actual r = -0.300     Iterations = 1"_s;
    // -0.0004 rounds to 0,000 without a minus sign, and 12345 prints without a group separator
    // even under German.
    QTest::newRow("actual near zero, no group separator in the count")
        << german << 0.0 << -0.0004 << 12345
        << u"Specified r = 0,000     Actual r = 0,000     Iterations = 12345"_s;
    // The double just above 1 still prints 1.000.
    QTest::newRow("perfect correlation") << QLocale::c() << 1.0 << 1.0000000000000002 << 1
                                         << u"Specified r = 1.000     Actual r = 1.000     "
                                            u"Iterations = 1"_s;
}

void TestRunTitles::graphTitle()
{
    QFETCH(QLocale, locale);
    QFETCH(double, r);
    QFETCH(double, correlation);
    QFETCH(int, samplesInRun);
    QFETCH(QString, expected);
    // Makes the row's locale the default for the call below; neither builder takes a locale, so
    // the separator comes from the default.
    const testing::DefaultLocale userLocale(locale);
    QCOMPARE(graphTitleText(r, correlation, samplesInRun), expected);
}

void TestRunTitles::axisTitle_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("diagnostic");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("minval");
    QTest::addColumn<double>("maxval");
    QTest::addColumn<bool>("integers");
    QTest::addColumn<QString>("expected");

    // Without the diagnostic flag, the title is the axis type alone, whatever the statistics.
    QTest::newRow("plain reals") << QLocale::c() << false << 1.5 << 2.0 << -1.0 << 3.0 << false
                                 << u"Reals"_s;
    QTest::newRow("plain integers")
        << german << false << 1.5 << 2.0 << -1.0 << 3.0 << true << u"Integers"_s;
    // Four decimals each: 0.01234567 gives 0.0123, 0.99876543 gives 0.9988 and -3.1 gives -3.1000.
    QTest::newRow("diagnostic reals")
        << QLocale::c() << true << 0.01234567 << 0.99876543 << -3.1 << 3.2 << false
        << u"M = 0.0123,  SD = 0.9988, Min = -3.1000, Max = 3.2000 ...Reals"_s;
    QTest::newRow("diagnostic reals, comma")
        << german << true << 0.01234567 << 0.99876543 << -3.1 << 3.2 << false
        << u"M = 0,0123,  SD = 0,9988, Min = -3,1000, Max = 3,2000 ...Reals"_s;
    // Nine integer digits switch M and both bounds to seven decimals with an exponent (123456789.5
    // gives 1.2345679E+08), while SD 1234.56789 stays fixed at 1234.5679.
    QTest::newRow("diagnostic integers, a mean with nine digits")
        << QLocale::c() << true << 123456789.5 << 1234.56789 << 123450000.0 << 123460000.0 << true
        << u"M = 1.2345679E+08,  SD = 1234.5679, Min = 1.2345000E+08, Max = 1.2346000E+08 "
           u"...Integers"_s;
    // Eight digits stay fixed: 12345678 gives 12345678,0000, and the mean 12345.678901 gives
    // 12345,6790.
    QTest::newRow("diagnostic integers, comma")
        << german << true << 12345.678901 << 0.0 << -5.0 << 12345678.0 << true
        << u"M = 12345,6790,  SD = 0,0000, Min = -5,0000, Max = 12345678,0000 ...Integers"_s;
}

void TestRunTitles::axisTitle()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, diagnostic);
    QFETCH(double, mean);
    QFETCH(double, sd);
    QFETCH(double, minval);
    QFETCH(double, maxval);
    QFETCH(bool, integers);
    QFETCH(QString, expected);
    const testing::DefaultLocale userLocale(locale);
    QCOMPARE(axisTitleText(diagnostic, mean, sd, minval, maxval, integers), expected);
}

QTEST_GUILESS_MAIN(TestRunTitles)
#include "tst_run_titles.moc"
