// Checks the three distribution functions against published values, exact identities and an
// independent implementation (the C library's erfc).
#include "core/kernel/normal_distribution.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

using namespace marlox;

class TestNormalDistribution : public QObject
{
    Q_OBJECT

private slots:
    void cumnormReferenceValues_data();
    void cumnormReferenceValues();
    void cumnormExactValues();
    void cumnormAgreesWithErfc();
    void cumnormBranchThreshold();
    void bivariateReferenceValues_data();
    void bivariateReferenceValues();
    void bivariateIdentities();
    void bivariateAgreesWithQuadrature();
    void inverseReferenceValues_data();
    void inverseReferenceValues();
    void inverseRoundTripsAndSymmetry();
    void inverseOutsideTheOpenInterval();
};

void TestNormalDistribution::cumnormReferenceValues_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    // The tolerance column lets each row ask for as many digits as its reference value carries; at
    // -37 it is about 1.7e-5 relative, since 1e-304 over 5.7256e-300.
    QTest::addColumn<double>("tolerance");
    QTest::newRow("1.96") << 1.96 << 0.97500210485 << 1e-11;
    QTest::newRow("-1.96") << -1.96 << 0.02499789515 << 1e-11;
    QTest::newRow("1") << 1.0 << 0.841344746069 << 1e-12;
    QTest::newRow("-37") << -37.0 << 5.7256e-300 << 0.0001e-300;
}

void TestNormalDistribution::cumnormReferenceValues()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QVERIFY2(std::fabs(normalCdf(x) - expected) <= tolerance,
             qPrintable(QString::number(normalCdf(x), 'g', 17)));
}

void TestNormalDistribution::cumnormExactValues()
{
    QCOMPARE(normalCdf(0.0), 0.5);
    // The comparisons here are exact: 1 - 5.7e-300 already rounds to 1.0, and every argument below
    // -37 must give exactly 0, down to -DBL_MAX.
    QCOMPARE(normalCdf(kPlusInfinity), 1.0);
    QCOMPARE(normalCdf(37.0), 1.0);
    for (double x : {-37.000001, -38.0, -1e300, -std::numeric_limits<double>::max()})
        QCOMPARE(normalCdf(x), 0.0);
    for (double x : {37.000001, 38.0, 1e300})
        QCOMPARE(normalCdf(x), 1.0);
}

void TestNormalDistribution::cumnormAgreesWithErfc()
{
    // Hart's algorithm: absolute error at double precision, relative error below 1e-8 in the tails.
    for (double x = -36.0; x <= 8.0; x += 0.0625) {
        const double reference = 0.5 * std::erfc(-x / std::sqrt(2.0));
        const double value = normalCdf(x);
        // The bound is the larger of 2e-16 absolute and 1e-8 relative: at x = 0 the reference is
        // 0.5, so up to 5e-9 is allowed; once the reference falls below 2e-8, the 2e-16 absolute
        // floor is the larger.
        QVERIFY2(std::fabs(value - reference) <= std::max(2e-16, 1e-8 * reference),
                 qPrintable(QStringLiteral("x=%1 got %2 want %3")
                                .arg(x)
                                .arg(value, 0, 'g', 17)
                                .arg(reference, 0, 'g', 17)));
        // The symmetry check uses the same step over the whole range, so both sides of the branch
        // threshold are covered.
        QVERIFY(std::fabs(normalCdf(x) + normalCdf(-x) - 1.0) <= 2e-16);
    }
}

void TestNormalDistribution::cumnormBranchThreshold()
{
    // At the threshold the continued fraction is used, just below it the polynomial ratio; the
    // two agree to seven significant digits.
    const double threshold = 7.07106781186547;
    // The largest double below the threshold, so the two calls land on either side of the branch
    // change.
    const double below = std::nextafter(threshold, 0.0);
    const double continued = normalCdf(-threshold);
    const double polynomial = normalCdf(-below);
    QVERIFY(std::fabs(continued - 7.6872989e-13) <= 0.00000005e-13);
    QVERIFY(std::fabs(polynomial - 7.687299e-13) <= 0.0000005e-13);
    // Adjacent arguments giving different values shows the branch really switches at this point.
    QVERIFY(continued != polynomial);
    // The upper side is one minus the lower tail, bit for bit.
    QCOMPARE(normalCdf(threshold), 1.0 - continued);
}

void TestNormalDistribution::bivariateReferenceValues_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("independent at 0") << 0.0 << 0.0 << 0.0 << 0.25 << 0.0;
    // The exact value for a = b = 0 is 1/4 + asin(r) / (2 pi) = 1/3; the expected value pins the
    // method's own error of about 1.2e-9.
    QTest::newRow("r = 0.5") << 0.0 << 0.0 << 0.5 << 0.3333333321 << 1e-10;
    QTest::newRow("r = -0.5") << 0.0 << 0.0 << -0.5 << 0.1666666679 << 1e-10;
    // At r = 1 the exact answer would be 0.5; the expected value records what the formula gives,
    // not the true limit.
    QTest::newRow("r = 1 keeps its error") << 0.0 << 0.0 << 1.0 << 0.48219127 << 1e-8;
    QTest::newRow("r = -1 keeps its error") << 0.0 << 0.0 << -1.0 << 0.01780873 << 1e-8;
    QTest::newRow("10 for infinity") << 1.0 << kPlusInfinity << 0.5 << 0.841344746069 << 1e-12;
    // A correlation just past 1 must give the same value as 1 itself, and likewise past -1.
    QTest::newRow("r past 1 is clamped") << 0.0 << 0.0 << 1.0 + 1e-15 << 0.48219127 << 1e-8;
    QTest::newRow("r past -1 is clamped") << 0.0 << 0.0 << -1.0 - 1e-15 << 0.01780873 << 1e-8;
}

void TestNormalDistribution::bivariateReferenceValues()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, r);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QVERIFY2(std::fabs(bivariateNormalCdf(a, b, r) - expected) <= tolerance,
             qPrintable(QString::number(bivariateNormalCdf(a, b, r), 'g', 17)));
}

void TestNormalDistribution::bivariateIdentities()
{
    const double values[] = {-3.0, -1.2, -0.3, 0.0, 0.4, 1.5, 2.8, kPlusInfinity};
    for (double a : values) {
        for (double b : values) {
            // r = 0: exactly the product rule.
            QCOMPARE(bivariateNormalCdf(a, b, 0.0), normalCdf(a) * normalCdf(b));
            for (double r : {-0.9, -0.3, 0.2, 0.7})
                QCOMPARE(bivariateNormalCdf(a, b, r), bivariateNormalCdf(b, a, r));
        }
        // With the other argument at plus infinity it is the marginal distribution.
        QVERIFY(std::fabs(bivariateNormalCdf(a, kPlusInfinity, 0.6) - normalCdf(a)) < 1e-12);
        QVERIFY(std::fabs(bivariateNormalCdf(kPlusInfinity, a, -0.6) - normalCdf(a)) < 1e-12);
    }
}

// P(X < a, Y < b) as the integral of phi(x) * Phi((b - r x) / sqrt(1 - r^2)) up to a, by Simpson's
// rule: a second, independent way to the same probability.
static double bivariateBySimpson(double a, double b, double r)
{
    // Simpson's rule needs an even number of intervals; with a = -3 the step is 9 / 4000 =
    // 0.00225.
    const int intervals = 4000;
    // The density below -12 is under about 1e-31, so cutting the integral off there is negligible.
    const double low = -12.0;
    const double h = (a - low) / intervals;
    // Only finite |r| < 1 may be passed here, or the scale is 0 or NaN; every case below keeps |r|
    // at or under 0.9.
    const double scale = std::sqrt(1.0 - r * r);
    double sum = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double x = low + i * h;
        const double f = std::exp(-x * x / 2.0) / std::sqrt(2.0 * std::numbers::pi) * 0.5 *
                         std::erfc(-((b - r * x) / scale) / std::sqrt(2.0));
        // Weights 1, 4, 2, 4, ..., 2, 4, 1: odd points 4, even inner points 2.
        sum += f * (i == 0 || i == intervals ? 1.0 : (i % 2 ? 4.0 : 2.0));
    }
    return sum * h / 3.0;
}

void TestNormalDistribution::bivariateAgreesWithQuadrature()
{
    // The five-point formula loses accuracy as |r| grows: its known error bounds by |r|.
    const struct
    {
        double r;
        double tolerance;
    } cases[] = {{-0.9, 1e-4}, {-0.7, 5e-7}, {-0.5, 5e-9}, {-0.3, 5e-9},
                 {0.2, 5e-9},  {0.5, 5e-9},  {0.7, 5e-7},  {0.9, 1e-4}};
    // Plus infinity is left out, since it would make the step h infinite.
    const double values[] = {-3.0, -1.2, -0.3, 0.0, 0.4, 1.5, 2.8};
    for (const auto &c : cases)
        for (double a : values)
            for (double b : values)
                QVERIFY2(std::fabs(bivariateNormalCdf(a, b, c.r) - bivariateBySimpson(a, b, c.r)) <=
                             c.tolerance,
                         qPrintable(QStringLiteral("a=%1 b=%2 r=%3").arg(a).arg(b).arg(c.r)));
}

void TestNormalDistribution::inverseReferenceValues_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    // The median must come back exactly 0, with no tolerance.
    QTest::newRow("median") << 0.5 << 0.0 << 0.0;
    QTest::newRow("0.975") << 0.975 << 1.959963986 << 1e-9;
    QTest::newRow("0.025") << 0.025 << -1.959963986 << 1e-9;
    // Rows on 0.02425 and its mirror 0.97575 check the value at the branch boundary itself; the
    // round-trip loop below adds 0.024249999 and 0.97576, just outside it.
    QTest::newRow("lower bound is central") << 0.02425 << -1.9729610491 << 1e-10;
    QTest::newRow("upper bound is central") << 0.97575 << 1.9729610491 << 1e-10;
}

void TestNormalDistribution::inverseReferenceValues()
{
    QFETCH(double, p);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QVERIFY2(std::fabs(inverseNormalCdf(p) - expected) <= tolerance,
             qPrintable(QString::number(inverseNormalCdf(p), 'g', 17)));
}

void TestNormalDistribution::inverseRoundTripsAndSymmetry()
{
    // Acklam's approximation has a relative error below 1.15e-9 in z over the whole interval,
    // which moves Phi(z) by at most about 1.15e-9 * |z| * phi(z).
    for (double p : {1e-300, 1e-12, 1e-6, 0.001, 0.02, 0.024249999, 0.1, 0.3, 0.5, 0.7, 0.9,
                     0.97576, 0.999, 0.999999}) {
        const double z = inverseNormalCdf(p);
        const double density = std::exp(-z * z / 2.0) / std::sqrt(2.0 * std::numbers::pi);
        const double reference = 0.5 * std::erfc(-z / std::sqrt(2.0));
        // At p = 0.5, z is 0 and the scaled term vanishes, so only 1e-300 remains and the round
        // trip must be essentially exact; 1.5e-9 leaves a margin over 1.15e-9.
        QVERIFY2(std::fabs(reference - p) <= 1.5e-9 * std::fabs(z) * density + 1e-300,
                 qPrintable(QStringLiteral("p=%1 z=%2").arg(p).arg(z, 0, 'g', 17)));
        // For p below 1e-6, 1 - p loses too many digits in rounding for the mirrored value to
        // match within 1e-9.
        if (p >= 1e-6)
            QVERIFY(std::fabs(inverseNormalCdf(1.0 - p) + z) <= 1e-9);
    }
    QVERIFY(std::fabs(inverseNormalCdf(0.3) + inverseNormalCdf(0.7)) < 1e-15);
}

void TestNormalDistribution::inverseOutsideTheOpenInterval()
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Arguments at or below 0 give minus infinity, at or above 1 plus infinity, and NaN passes
    // through.
    QCOMPARE(inverseNormalCdf(0.0), -infinity);
    QCOMPARE(inverseNormalCdf(-0.5), -infinity);
    QCOMPARE(inverseNormalCdf(1.0), infinity);
    QCOMPARE(inverseNormalCdf(1.5), infinity);
    QVERIFY(std::isnan(inverseNormalCdf(std::numeric_limits<double>::quiet_NaN())));
}

QTEST_GUILESS_MAIN(TestNormalDistribution)
#include "tst_normal_distribution.moc"
