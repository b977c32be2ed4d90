// Checks the regression of Y on X, its grid texts and the fit line's ends; values by hand.
#include "core/generation/regression_line.h"
#include "locale_cases.h"

#include <QTest>

using namespace marlox;
using namespace Qt::StringLiterals;

// Each private slot is one test; the _data slots supply rows to their partners through QFETCH.
class TestRegressionLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void coefficients_data();
    void coefficients();
    void undefinedSlope_data();
    void undefinedSlope();
    void cellTexts_data();
    void cellTexts();
    void fitLineSpansTheObservedRange();
};

void TestRegressionLine::initTestCase()
{
    // Gives the slots that set no locale of their own, such as undefinedSlope's coefficient check,
    // a known default.
    QLocale::setDefault(QLocale::c());
}

void TestRegressionLine::coefficients_data()
{
    // The first five columns are the sample statistics passed in, and the last two are the
    // expected intercept and slope. Every expected value is exact in binary, so it can be matched
    // by plain comparison.
    QTest::addColumn<double>("meanX");
    QTest::addColumn<double>("sdX");
    QTest::addColumn<double>("meanY");
    QTest::addColumn<double>("sdY");
    QTest::addColumn<double>("correlation");
    QTest::addColumn<double>("b0");
    QTest::addColumn<double>("b1");

    // b1 = 3 / 2 x 0.5 = 0.75; b0 = 20 - 0.75 x 10 = 12.5.
    QTest::newRow("positive") << 10.0 << 2.0 << 20.0 << 3.0 << 0.5 << 12.5 << 0.75;
    // b1 = 4 / 0.5 x -0.25 = -2; b0 = 1 - (-2) x (-3) = -5.
    QTest::newRow("negative") << -3.0 << 0.5 << 1.0 << 4.0 << -0.25 << -5.0 << -2.0;
    // Every Y equal: sdY = 0 and correlation = 0, so a flat line at the mean of Y.
    QTest::newRow("every Y equal") << 10.0 << 2.0 << 7.0 << 0.0 << 0.0 << 7.0 << 0.0;
}

void TestRegressionLine::coefficients()
{
    QFETCH(double, meanX);
    QFETCH(double, sdX);
    QFETCH(double, meanY);
    QFETCH(double, sdY);
    QFETCH(double, correlation);
    QFETCH(double, b0);
    QFETCH(double, b1);
    const auto line = regressionOfYOnX(meanX, sdX, meanY, sdY, correlation);
    // A usable sdX must give a line; the slope is sdY / sdX × correlation.
    QVERIFY(line.has_value());
    QCOMPARE(line->b0, b0);
    QCOMPARE(line->b1, b1);
}

void TestRegressionLine::undefinedSlope_data()
{
    QTest::addColumn<double>("sdX");
    // Zero, negative zero and NaN are each expected to leave the slope undefined. NaN is included
    // because it fails any ordinary comparison against zero.
    QTest::newRow("every X equal") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("not a number") << std::nan("");
}

void TestRegressionLine::undefinedSlope()
{
    QFETCH(double, sdX);
    const auto line = regressionOfYOnX(4.0, sdX, 2.0, 1.5, 0.0);
    QVERIFY(!line.has_value());
    for (const QLocale &locale : testing::textLocales()) {
        // Cell 0 is the intercept and cell 1 the slope. With no line, both cells are expected to
        // read "undefined" in every locale, untranslated.
        QCOMPARE(regressionCellText(line, 0, locale), u"undefined"_s);
        QCOMPARE(regressionCellText(line, 1, locale), u"undefined"_s);
    }
}

void TestRegressionLine::cellTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("b0");
    QTest::addColumn<double>("b1");
    QTest::addColumn<QString>("intercept");
    QTest::addColumn<QString>("slope");
    for (const QLocale &locale : testing::textLocales()) {
        const auto in = [&](const QString &text) { return testing::inLocale(text, locale); };
        // Six decimals: 0.501234499 rounds down to 0.501234.
        QTest::addRow("%s / six decimals", qPrintable(locale.name()))
            << locale << 12.5 << 0.501234499 << in(u"12.500000"_s) << in(u"0.501234"_s);
        // The intercept is shown without group separators. -0.0000005 rounds to zero but keeps its
        // minus sign, as "-0.000000".
        QTest::addRow("%s / negative, no group separator", qPrintable(locale.name()))
            << locale << -1234567.0000004 << -0.0000005 << in(u"-1234567.000000"_s)
            << in(u"-0.000000"_s);
    }
}

void TestRegressionLine::cellTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(double, b0);
    QFETCH(double, b1);
    QFETCH(QString, intercept);
    QFETCH(QString, slope);
    const testing::DefaultLocale userLocale(locale);
    // Builds the line straight from the coefficients, so only the text formatting is under test
    // here.
    const std::optional<Regression> line = Regression{b0, b1};
    QCOMPARE(regressionCellText(line, 0), intercept);
    QCOMPARE(regressionCellText(line, 1), slope);
}

void TestRegressionLine::fitLineSpansTheObservedRange()
{
    // The ends sit at the smallest and largest observed X: 12.5 + 0.75 × 4 = 15.5 and 12.5 + 0.75
    // × 16 = 24.5.
    const auto ends = fitLineEnds({12.5, 0.75}, 4.0, 16.0);
    QCOMPARE(ends[0], QPointF(4.0, 15.5));
    QCOMPARE(ends[1], QPointF(16.0, 24.5));
}

QTEST_GUILESS_MAIN(TestRegressionLine)
#include "tst_regression_line.moc"
