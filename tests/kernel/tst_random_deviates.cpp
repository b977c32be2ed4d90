// Checks the uniform generator, its seeding and Leva's deviates: exact states and values from a
// known state, the thresholds of the method, and the distribution of many deviates.
#include "core/kernel/normal_distribution.h"
#include "core/kernel/random_deviates.h"

#include <QTest>
#include <cmath>

using namespace marlox;

class TestRandomDeviates : public QObject
{
    Q_OBJECT

private slots:
    void uniformSequenceFromStateZero();
    void uniformReachesZeroButNeverOne();
    void seedingMixesClockAndState_data();
    void seedingMixesClockAndState();
    void seedingFromTheClock();
    void firstDeviatesFromStateZero();
    void levaThresholds_data();
    void levaThresholds();
    void pairWithZeroUIsNeverADeviate();
    void quickAcceptanceBound();
    void deviatesAreStandardNormal();
};

void TestRandomDeviates::uniformSequenceFromStateZero()
{
    randomState = 0;
    const std::uint32_t states[] = {1u, 134775814u, 3698175007u, 870078620u};
    const double uniforms[] = {2.3283064365386963e-10, 0.031379939522594213, 0.8610484672244638,
                               0.20258096512407064};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(randomUniform(), uniforms[i]);
        QCOMPARE(randomState, states[i]);
    }
}

void TestRandomDeviates::uniformReachesZeroButNeverOne()
{
    randomState = 649090867u; // the state whose successor is 0
    QCOMPARE(randomUniform(), 0.0);
    const std::uint32_t inverseMultiplier = 3645876429u;  // 134775813^-1 modulo 2^32
    randomState = (0xFFFFFFFFu - 1u) * inverseMultiplier; // predecessor of the largest state
    const double largest = randomUniform();
    QCOMPARE(randomState, 0xFFFFFFFFu);
    QCOMPARE(largest, 1.0 - 0x1p-32);
    QVERIFY(largest < 1.0);
}

void TestRandomDeviates::seedingMixesClockAndState_data()
{
    QTest::addColumn<quint32>("stateBefore");
    QTest::addColumn<quint64>("counter");
    QTest::addColumn<quint32>("seed");
    // From state 0 the draw is 0, so the seed is the counter's two words XORed.
    QTest::newRow("state 0") << 0u << Q_UINT64_C(0x0000000100000002) << 3u;
    // From state 5 the next state is 673879066 and its draw 336939532.
    QTest::newRow("state 5") << 5u << Q_UINT64_C(0x123456789ABCDEF0) << 0x9c9dc284u;
    QTest::newRow("state 5, no clock") << 5u << Q_UINT64_C(0) << 336939532u;
}

void TestRandomDeviates::seedingMixesClockAndState()
{
    QFETCH(quint32, stateBefore);
    QFETCH(quint64, counter);
    QFETCH(quint32, seed);
    randomState = stateBefore;
    seedRandom(counter);
    QCOMPARE(randomState, seed);
}

void TestRandomDeviates::seedingFromTheClock()
{
    // The same state seeded again once the clock has moved gives another seed.
    const auto seedFrom77 = [] {
        randomState = 77;
        seedRandom();
        return randomState;
    };
    const std::uint32_t first = seedFrom77();
    QTRY_VERIFY_WITH_TIMEOUT(seedFrom77() != first, 30000);
}

void TestRandomDeviates::firstDeviatesFromStateZero()
{
    randomState = 0;
    const double expected[] = {-0.5925939313, 1.0790303135, -1.8206450956, -0.3425603019,
                               -0.5272791613};
    for (double value : expected)
        QVERIFY(std::fabs(randomNormal() - value) < 5e-11);
    // The first call rejected one pair, the other four accepted their first: 12 uniforms.
    std::uint32_t state = 0;
    for (int i = 0; i < 12; ++i)
        state = state * 134775813u + 1u;
    QCOMPARE(randomState, state);
}

void TestRandomDeviates::levaThresholds_data()
{
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("v");
    QTest::addColumn<bool>("accepted");
    // v = 0.85 at u = 0.5 fails the logarithm test, v = 0 passes it.
    const double inner = 0.27597;
    const double outer = 0.27846;
    QTest::newRow("below inner bound: accepted at once")
        << std::nextafter(inner, 0.0) << 0.5 << 0.85 << true;
    QTest::newRow("on inner bound: goes to the log test, fails") << inner << 0.5 << 0.85 << false;
    QTest::newRow("on inner bound: goes to the log test, passes") << inner << 0.5 << 0.0 << true;
    QTest::newRow("on outer bound: not rejected, log test passes") << outer << 0.5 << 0.0 << true;
    QTest::newRow("above outer bound: rejected at once")
        << std::nextafter(outer, 1.0) << 0.5 << 0.0 << false;
    // v^2 equal to -4 u^2 ln(u): equality rejects.
    const double u = 0.5;
    const double vOnEdge = std::sqrt(-4.0 * u * u * std::log(u));
    const bool edgeIsExact = vOnEdge * vOnEdge == -4.0 * u * u * std::log(u);
    QTest::newRow("on the log curve: rejected") << inner << u << vOnEdge << !edgeIsExact;
}

void TestRandomDeviates::levaThresholds()
{
    QFETCH(double, q);
    QFETCH(double, u);
    QFETCH(double, v);
    QFETCH(bool, accepted);
    QCOMPARE(levaClassify(q, u, v) == LevaVerdict::Accept, accepted);
}

void TestRandomDeviates::pairWithZeroUIsNeverADeviate()
{
    for (double v : {-0.8578, -0.2, 0.0, 0.1, 0.5, 0.8577})
        QVERIFY(levaTest(0.0, v) == LevaVerdict::Reject);
    // From the state whose successor is 0, the first pair has u = 0: it is drawn again at once
    // and the deviate is finite.
    randomState = 649090867u;
    const double z = randomNormal();
    QVERIFY(std::isfinite(z));
}

void TestRandomDeviates::quickAcceptanceBound()
{
    // Pairs accepted by the inner bound alone give deviates just below 3.72 in magnitude. For
    // each u, the largest v inside the inner ellipse solves the quadratic q(u, v) = 0.27597.
    double largest = 0.0;
    const int steps = 1000000;
    for (int i = 1; i < steps; ++i) {
        const double u = double(i) / steps;
        const double x = u - 0.449871;
        const double discriminant = 0.25472 * x * 0.25472 * x - 4 * 0.196 * (x * x - 0.27597);
        if (discriminant < 0)
            continue;
        const double y = (0.25472 * x + std::sqrt(discriminant)) / (2 * 0.196);
        const double v = std::min(y - 0.386595, 0.8578);
        if (v > 0)
            largest = std::max(largest, v / u);
    }
    QVERIFY2(largest > 3.716 && largest < 3.7164, qPrintable(QString::number(largest, 'g', 8)));
}

void TestRandomDeviates::deviatesAreStandardNormal()
{
    randomState = 12345;
    const int n = 1000000;
    double sum = 0.0;
    double sumSquares = 0.0;
    const double cuts[] = {-2.0, -1.0, -0.3, 0.0, 0.5, 1.5, 2.5};
    int below[7] = {};
    double largest = 0.0;
    for (int i = 0; i < n; ++i) {
        const double z = randomNormal();
        sum += z;
        sumSquares += z * z;
        largest = std::max(largest, std::fabs(z));
        for (int k = 0; k < 7; ++k)
            below[k] += z < cuts[k];
    }
    const double mean = sum / n;
    const double variance = sumSquares / n - mean * mean;
    QVERIFY(std::fabs(mean) < 0.005);
    QVERIFY(std::fabs(variance - 1.0) < 0.01);
    QVERIFY(largest < 2.0 * std::sqrt(32.0 * std::log(2.0)));
    for (int k = 0; k < 7; ++k)
        QVERIFY2(std::fabs(double(below[k]) / n - normalCdf(cuts[k])) < 0.0025,
                 qPrintable(QStringLiteral("cut %1").arg(cuts[k])));
}

QTEST_GUILESS_MAIN(TestRandomDeviates)
#include "tst_random_deviates.moc"
