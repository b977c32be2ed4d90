// Checks the normal-theory shares above the cuts against an independent evaluation (python's
// NormalDist and a 20,000-step Simpson rule over the bivariate normal's correlation integral),
// the undefined standardised cut and the rounding of the expected count.
#include "core/cutscore/expected_shares.h"

#include <QTest>

using namespace marlox;

// QtTest runs each private slot as a test, and each slot ending in _data supplies the rows that
// the slot of the same name without the suffix fetches with QFETCH.
class TestExpectedShares : public QObject
{
    Q_OBJECT

private slots:
    void sharesAbove_data();
    void sharesAbove();
    void independenceAtTheMeansIsExact();
    void sampleStandardisesTheCuts();
    void noStandardisedCut_data();
    void noStandardisedCut();
    void expectedCountRoundsHalfToEven_data();
    void expectedCountRoundsHalfToEven();
};

// h and k are the standardised cuts on X and Y, and r is their correlation; pX is the normal share
// above h, so h = 1 gives 0.158655 and k = 0 gives pY = 0.5.
void TestExpectedShares::sharesAbove_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("pX");
    QTest::addColumn<double>("pY");
    QTest::addColumn<double>("pXY");
    // The joint share carries the five-point quadrature's error, which grows with |r|.
    QTest::addColumn<double>("tolerance");
    QTest::newRow("one sd above, r 0.5")
        << 1.0 << 0.0 << 0.5 << 0.158655253931 << 0.5 << 0.127398206577 << 1e-8;
    QTest::newRow("negative r") << -0.5 << 1.2 << -0.3 << 0.691462461274 << 0.115069670222
                                << 0.057259415993 << 1e-8;
    QTest::newRow("strong r") << 0.3 << -0.8 << 0.8 << 0.382088577811 << 0.788144601417
                              << 0.377874251389 << 1e-6;
    // At h = k = 0 the joint share is 1/4 + asin(r)/(2π); asin(0.5) = π/6 gives 1/4 + 1/12 = 1/3,
    // a value that can be checked without quadrature.
    QTest::newRow("r 0.5 at the means: one third")
        << 0.0 << 0.0 << 0.5 << 0.5 << 0.5 << 1.0 / 3.0 << 1e-8;
}

void TestExpectedShares::sharesAbove()
{
    QFETCH(double, h);
    QFETCH(double, k);
    QFETCH(double, r);
    QFETCH(double, pX);
    QFETCH(double, pY);
    QFETCH(double, pXY);
    QFETCH(double, tolerance);
    // The marginal shares are Hart's Phi, good to about 1e-15.
    const ExpectedShares shares = marlox::sharesAbove(h, k, r);
    // The marginals are held to 1e-12 in every row, whatever that row's tolerance for the joint
    // share.
    QVERIFY(qAbs(shares.pX - pX) < 1e-12);
    QVERIFY(qAbs(shares.pY - pY) < 1e-12);
    // On failure the joint share is printed with 17 significant digits, so the size of the miss
    // shows in the log.
    QVERIFY2(qAbs(shares.pXY - pXY) < tolerance, qPrintable(QString::number(shares.pXY, 'g', 17)));
}

void TestExpectedShares::independenceAtTheMeansIsExact()
{
    // With r = 0 the joint share is the product of the marginals, 0.5 × 0.5 = 0.25, so the
    // expected values are compared with QCOMPARE rather than against a tolerance.
    const ExpectedShares shares = marlox::sharesAbove(0.0, 0.0, 0.0);
    QCOMPARE(shares.pX, 0.5);
    QCOMPARE(shares.pY, 0.5);
    QCOMPARE(shares.pXY, 0.25);
}

void TestExpectedShares::sampleStandardisesTheCuts()
{
    SampleStatistics stats;
    stats.meanX = 50.0;
    stats.sdX = 10.0;
    stats.meanY = 100.0;
    stats.sdY = 15.0;
    stats.correlation = 0.5;
    // h = (60 - 50) / 10 = 1, k = (100 - 100) / 15 = 0: the first row above.
    const auto shares = sampleSharesAbove(60.0, 100.0, stats);
    QVERIFY(shares.has_value());
    QVERIFY(qAbs(shares->pX - 0.158655253931) < 1e-12);
    // k is exactly 0 here, so pY must be exactly one half.
    QCOMPARE(shares->pY, 0.5);
    QVERIFY(qAbs(shares->pXY - 0.127398206577) < 1e-8);
}

void TestExpectedShares::noStandardisedCut_data()
{
    QTest::addColumn<double>("sdX");
    QTest::addColumn<double>("sdY");
    QTest::newRow("every X equal") << 0.0 << 1.0;
    QTest::newRow("every Y equal") << 1.0 << 0.0;
    // With the means left at their defaults, a cut of 1e9 over an sd of 1e-310 is about 1e319,
    // past the largest double, so the standardised cut is not finite even though the sd is above
    // zero.
    QTest::newRow("so small the cut overflows") << 1e-310 << 1.0;
}

void TestExpectedShares::noStandardisedCut()
{
    QFETCH(double, sdX);
    QFETCH(double, sdY);
    SampleStatistics stats;
    stats.sdX = sdX;
    stats.sdY = sdY;
    // The result is an empty optional rather than shares computed from an infinite or undefined
    // cut.
    QVERIFY(!sampleSharesAbove(1e9, 0.5, stats).has_value());
}

void TestExpectedShares::expectedCountRoundsHalfToEven_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("share");
    QTest::addColumn<long long>("count");
    // 1001 × 0.5 = 500.5 is a tie that goes to the even 500; the next row's 1003 × 0.5 = 501.5
    // goes up to the even 502.
    QTest::newRow("500.5 gives 500") << 1001 << 0.5 << 500LL;
    QTest::newRow("501.5 gives 502") << 1003 << 0.5 << 502LL;
    // 250.25 and 750.75 are not ties, so they round to the nearer whole number, down and up
    // respectively.
    QTest::newRow("250.25 gives 250") << 1001 << 0.25 << 250LL;
    QTest::newRow("750.75 gives 751") << 1001 << 0.75 << 751LL;
    QTest::newRow("nobody") << 1000 << 0.0 << 0LL;
}

void TestExpectedShares::expectedCountRoundsHalfToEven()
{
    QFETCH(int, N);
    QFETCH(double, share);
    QFETCH(long long, count);
    // expectedCount returns a long long, so the expected column is declared as long long to match
    // the type QCOMPARE compares.
    QCOMPARE(expectedCount(N, share), count);
}

QTEST_GUILESS_MAIN(TestExpectedShares)
#include "tst_expected_shares.moc"
