// Checks the block generator of normal deviates against randomNormal, the sequential reference:
// the same deviates, bit for bit, and the same final state, on every vector path this processor
// runs. Starting states are chosen so that a uniform of 0 and pairs between Leva's two bounds
// (accepted and rejected by the logarithm test) fall in every lane of a block.
#include "core/kernel/lcg_jump.h"
#include "core/kernel/normal_deviate_blocks.h"
#include "core/kernel/random_deviates.h"
#include "core/kernel/simd_path.h"

#include <QTest>
#include <cstring>
#include <vector>

using namespace marlox;

class TestNormalDeviateBlocks : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void jumpAheadIsRepeatedSteps();
    void constructedStatesGiveTheSequentialDeviates_data();
    void constructedStatesGiveTheSequentialDeviates();
    void longRunsGiveTheSequentialDeviates_data();
    void longRunsGiveTheSequentialDeviates();
    void pathChoice_data();
    void pathChoice();
};

namespace {

// Sanitised builds run a tenth of the long runs' deviates, to keep their time reasonable.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kLongRunDeviates = 1000000;
#else
constexpr long kLongRunDeviates = 10000000;
#endif

constexpr std::uint32_t kInverseMultiplier = 3645876429u; // 134775813^-1 modulo 2^32

// The state that `steps` generator steps take to `target`.
std::uint32_t stateBefore(std::uint32_t target, unsigned steps)
{
    for (unsigned i = 0; i < steps; ++i)
        target = (target - lcg::kIncrement) * kInverseMultiplier;
    return target;
}

// Pairs from the first one a block tests: both vector widths and the scalar tail.
constexpr unsigned kPairPositions = 18;

// One step of the generator, as randomUniform takes it.
double uniformFrom(std::uint32_t &state)
{
    state = state * lcg::kMultiplier + lcg::kIncrement;
    return static_cast<double>(state) * 0x1p-32;
}

// The state before the first pair after `from` whose q lies between the two bounds and whose
// logarithm test gives `accepted`.
std::uint32_t stateBeforeBandPair(std::uint32_t from, bool accepted)
{
    for (std::uint32_t state = from;;) {
        const std::uint32_t before = state;
        const double u = uniformFrom(state);
        const double v = leva::kVScale * (uniformFrom(state) - 0.5);
        const double q = leva::q(u, v);
        if (q >= leva::kInner && q <= leva::kOuter && leva::logTestAccepts(u, v) == accepted)
            return before;
    }
}

// Fills `count` deviates through blocks of changing sizes, small ones included so that the
// scalar tail and every partial vector step run.
void fillInChunks(std::uint32_t &state, double *out, long count)
{
    static const long sizes[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 1000, 1024, 4099, 65536};
    long done = 0;
    for (int k = 0; done < count; k = (k + 1) % int(std::size(sizes))) {
        const long chunk = std::min(sizes[k], count - done);
        fillNormalDeviates(state, out + done, static_cast<std::size_t>(chunk));
        done += chunk;
    }
}

// Compares the block generator with randomNormal over `count` deviates from `state`.
void compareWithSequential(std::uint32_t state, long count)
{
    std::vector<double> expected(static_cast<std::size_t>(count));
    std::uint32_t sequentialState = state;
    for (double &z : expected)
        z = randomNormal(sequentialState);
    std::vector<double> blocks(static_cast<std::size_t>(count));
    std::uint32_t blockState = state;
    fillInChunks(blockState, blocks.data(), count);
    for (long i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (std::memcmp(&expected[at], &blocks[at], sizeof(double)) != 0)
            QFAIL(qPrintable(QStringLiteral("deviate %1 from state %2: %3 instead of %4")
                                 .arg(i)
                                 .arg(state)
                                 .arg(blocks[at], 0, 'g', 17)
                                 .arg(expected[at], 0, 'g', 17)));
    }
    QCOMPARE(blockState, sequentialState);
}

} // namespace

void TestNormalDeviateBlocks::cleanup()
{
    setActiveSimdPath(supportedSimdPaths().back());
}

void TestNormalDeviateBlocks::jumpAheadIsRepeatedSteps()
{
    for (std::uint32_t state : {0u, 1u, 0xFFFFFFFFu, 2654435769u}) {
        std::uint32_t stepped = state;
        for (unsigned steps = 0; steps <= 40; ++steps) {
            QCOMPARE(lcgJump(steps).apply(state), stepped);
            stepped = stepped * lcg::kMultiplier + lcg::kIncrement;
        }
    }
    QCOMPARE(stateBefore(0u, 1), 649090867u); // the state whose successor is 0
}

void TestNormalDeviateBlocks::constructedStatesGiveTheSequentialDeviates_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<quint32>("state");
    for (SimdPath path : supportedSimdPaths()) {
        const QString name = QLatin1String(simdPathName(path));
        for (unsigned pair = 0; pair < kPairPositions; ++pair) {
            // u of pair `pair` is 0: the pair is drawn again and no deviate divides by 0.
            QTest::addRow("%s: u = 0 in pair %u", qPrintable(name), pair)
                << int(path) << quint32(stateBefore(0u, 2 * pair + 1));
            // v of pair `pair` is exactly 0, a deviate of 0.
            QTest::addRow("%s: v = 0 in pair %u", qPrintable(name), pair)
                << int(path) << quint32(stateBefore(0x80000000u, 2 * pair + 2));
            for (bool accepted : {true, false}) {
                const std::uint32_t band = stateBeforeBandPair(12345u + pair, accepted);
                QTest::addRow("%s: between the bounds, log test %s, pair %u", qPrintable(name),
                              accepted ? "passes" : "fails", pair)
                    << int(path) << quint32(stateBefore(band, 2 * pair));
            }
        }
    }
}

void TestNormalDeviateBlocks::constructedStatesGiveTheSequentialDeviates()
{
    QFETCH(int, path);
    QFETCH(quint32, state);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    for (long count : {1L, 7L, 8L, 9L, 40L, 1000L}) {
        compareWithSequential(state, count);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestNormalDeviateBlocks::longRunsGiveTheSequentialDeviates_data()
{
    QTest::addColumn<int>("path");
    for (SimdPath path : supportedSimdPaths())
        QTest::newRow(simdPathName(path)) << int(path);
}

void TestNormalDeviateBlocks::longRunsGiveTheSequentialDeviates()
{
    QFETCH(int, path);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    // Twenty starting states spread over the state space.
    const int states = 20;
    for (int k = 0; k < states && !QTest::currentTestFailed(); ++k)
        compareWithSequential(2654435769u * std::uint32_t(k + 1), kLongRunDeviates / states);
}

void TestNormalDeviateBlocks::pathChoice_data()
{
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<int>("widestSupported");
    QTest::addColumn<int>("chosen");
    const int baseline = int(SimdPath::Baseline);
    const int avx2 = int(SimdPath::Avx2);
    const int avx512 = int(SimdPath::Avx512);
    QTest::newRow("nothing forced: the fastest") << QByteArray() << avx512 << avx512;
    QTest::newRow("nothing forced, no AVX-512: AVX2") << QByteArray() << avx2 << avx2;
    QTest::newRow("baseline forced") << QByteArray("baseline") << avx512 << baseline;
    QTest::newRow("avx2 forced where AVX-512 is there too") << QByteArray("avx2") << avx512 << avx2;
    QTest::newRow("avx2 forced where not supported") << QByteArray("avx2") << baseline << baseline;
    QTest::newRow("avx512 forced where only AVX2 is") << QByteArray("avx512") << avx2 << avx2;
    QTest::newRow("an unknown name: the fastest") << QByteArray("avx9") << avx512 << avx512;
}

void TestNormalDeviateBlocks::pathChoice()
{
    QFETCH(QByteArray, forced);
    QFETCH(int, widestSupported);
    QFETCH(int, chosen);
    std::vector<SimdPath> supported;
    for (int path = int(SimdPath::Baseline); path <= widestSupported; ++path)
        supported.push_back(SimdPath(path));
    QCOMPARE(int(chooseSimdPath(forced.isNull() ? nullptr : forced.constData(), supported)),
             chosen);
    // The machine's own choice is one it supports, and the baseline always is.
    QCOMPARE(supportedSimdPaths().front(), SimdPath::Baseline);
    QVERIFY(!setActiveSimdPath(SimdPath::Avx2) || __builtin_cpu_supports("avx2"));
    QVERIFY(!setActiveSimdPath(SimdPath::Avx512) || __builtin_cpu_supports("avx512bw"));
    setActiveSimdPath(supportedSimdPaths().back());
}

QTEST_GUILESS_MAIN(TestNormalDeviateBlocks)
#include "tst_normal_deviate_blocks.moc"
