// The correlated sample: cases from a known generator state (reference values computed
// separately), rounding and bounds, the resampling question and its counters, the statistics,
// and the block loop against drawing case by case on every vector path this processor runs.
#include "core/generation/bubble_table.h"
#include "core/generation/correlated_sample_generator.h"
#include "core/kernel/random_deviates.h"
#include "core/kernel/simd_path.h"

#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <span>
#include <utility>

using namespace marlox;

class TestCorrelatedSampleGenerator : public QObject
{
    Q_OBJECT

private slots:
    void casesFromAKnownState();
    void roundingOnIntegerAxes_data();
    void roundingOnIntegerAxes();
    void integerBoundsAreInclusive();
    void perfectCorrelationIsAcceptedAtOnce_data();
    void perfectCorrelationIsAcceptedAtOnce();
    void negativeSdMirrorsAndAsksEveryIterations();
    void questionText();
    void toleranceIsStrict();
    void equalValuesGiveZeroCorrelation();
    void unreachableBoundsStop();
    void statisticsOfKnownSums();
    void varianceNeverBelowZero();
    void progressRunsAfterEveryCaseAndSample();
    void progressCasesCountEveryCase();
    void blocksEqualCaseByCaseDrawing_data();
    void blocksEqualCaseByCaseDrawing();
    void wholeNumbersEqualCaseByCaseFromManyStates_data();
    void wholeNumbersEqualCaseByCaseFromManyStates();
    void blockCasesEqualSingleCases_data();
    void blockCasesEqualSingleCases();
    void pairsCountedWhileDrawing_data();
    void pairsCountedWhileDrawing();
    void unreachableBoundsLeaveTheCaseByCaseState_data();
    void unreachableBoundsLeaveTheCaseByCaseState();
    void observedRangesAreTheCasesOwn_data();
    void observedRangesAreTheCasesOwn();
    void cleanup();
};

namespace {
struct Recorder
{
    int progressCalls = 0;
    QStringList questions;
    QList<bool> answers; // consumed in order
    QList<bool> shownStates;
    GenerationHooks hooks()
    {
        return {[this] { ++progressCalls; },
                [this](const QString &question) {
                    questions << question;
                    return answers.isEmpty() ? false : answers.takeFirst();
                },
                [this](bool shown) { shownStates << shown; }};
    }
};
// One generation from a known generator state, with the questions answered from a script.
struct Run
{
    Sample sample;
    SampleStatistics stats;
    Recorder recorder;
    GenerationOutcome outcome = GenerationOutcome::Accepted;

    Run(const RunSettings &spec, std::uint32_t state, QList<bool> answers = {})
    {
        randomState = state;
        recorder.answers = answers;
        outcome = generateCorrelatedSample(spec, sample, stats, recorder.hooks());
    }
};
// Stores case i and adds it to the running sums, in the program's order.
void addCaseTo(Sample &sample, SampleStatistics &stats, int i, double x, double y)
{
    sample.xValues[i] = x;
    sample.yValues[i] = y;
    stats.sumX += x;
    stats.sumXSquared += x * x;
    stats.sumY += y;
    stats.sumYSquared += y * y;
    stats.sumXY += x * y;
}

// The ranges of cases 1 to N, compared case by case as the program did before it kept them
// while drawing blocks.
void rangesCaseByCase(const Sample &sample, SampleStatistics &s)
{
    s.minX = s.minY = std::numeric_limits<double>::infinity();
    s.maxX = s.maxY = -std::numeric_limits<double>::infinity();
    for (int i = 1; i <= sample.size(); ++i) {
        const double x = sample.xValues[i];
        const double y = sample.yValues[i];
        if (x > s.maxX)
            s.maxX = x;
        if (y > s.maxY)
            s.maxY = y;
        if (x < s.minX)
            s.minX = x;
        if (y < s.minY)
            s.minY = y;
    }
}

// The sample as drawing case by case with randomNormal makes it, the way the program drew it
// before cases were made in blocks; every question is answered No.
struct CaseByCase
{
    Sample sample;
    SampleStatistics stats;
    bool reached = true;

    CaseByCase(const RunSettings &spec, std::uint32_t state)
    {
        randomState = state;
        const int n = spec.sampleSize;
        sample.resize(n);
        const double rootFactor = std::sqrt(1.0 - spec.r * spec.r);
        for (;;) {
            stats.sumX = stats.sumXSquared = stats.sumY = stats.sumYSquared = stats.sumXY = 0.0;
            for (int i = 1; i <= n; ++i) {
                double x = 0.0;
                double y = 0.0;
                long attempt = 0;
                for (; attempt < kMaximumRedraws; ++attempt) {
                    const double z1 = randomNormal();
                    const double z2 = randomNormal();
                    const double standardY = rootFactor * z2 + spec.r * z1;
                    x = z1 * spec.xSd + spec.xMean;
                    y = standardY * spec.ySd + spec.yMean;
                    if (spec.xIntegers())
                        x = std::nearbyint(x);
                    if (spec.yIntegers())
                        y = std::nearbyint(y);
                    if (spec.xMin <= x && x <= spec.xMax && spec.yMin <= y && y <= spec.yMax)
                        break;
                }
                if (attempt == kMaximumRedraws) {
                    reached = false;
                    return;
                }
                addCaseTo(sample, stats, i, x, y);
            }
            computeStatistics(n, stats);
            ++stats.samplesSinceQuestion;
            ++stats.samplesInRun;
            if (withinTolerance(spec.r, stats.correlation) ||
                stats.samplesSinceQuestion == spec.iterations)
                break;
        }
        rangesCaseByCase(sample, stats);
    }
};

// N cases whose correlation is about -0.5 for an r of 0.5, asking after every two samples.
RunSettings neverWithinTolerance(int n)
{
    RunSettings spec;
    spec.r = 0.5;
    spec.xSd = -1;
    spec.sampleSize = n;
    spec.iterations = 2;
    return spec;
}

// Bit for bit, so that -0 and 0 differ.
bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Whole numbers on both axes: mean 50, SD 10, bounds 0 and 100.
RunSettings wholeNumbers()
{
    RunSettings wholes;
    wholes.r = 0.5;
    wholes.sampleSize = 1000;
    wholes.iterations = 3;
    wholes.xNumberKind = wholes.yNumberKind = NumberKind::Integers;
    wholes.xMean = wholes.yMean = 50;
    wholes.xSd = wholes.ySd = 10;
    wholes.xMin = wholes.yMin = 0;
    wholes.xMax = wholes.yMax = 100;
    return wholes;
}

// Whole numbers on both axes whose extremes are 0, drawn as 0 and as -0: X at most 0, Y at
// least 0.
RunSettings wholeNumbersAroundZero()
{
    RunSettings zeros = wholeNumbers();
    zeros.sampleSize = 700;
    zeros.xMean = -0.3, zeros.xSd = 0.7, zeros.xMin = -2, zeros.xMax = 0;
    zeros.yMean = 0.3, zeros.ySd = 0.7, zeros.yMin = 0, zeros.yMax = 2;
    return zeros;
}

void addPathRows(const char *what, const RunSettings &spec)
{
    for (SimdPath path : supportedSimdPaths())
        QTest::addRow("%s: %s", simdPathName(path), what) << int(path) << spec;
}

} // namespace

Q_DECLARE_METATYPE(marlox::RunSettings)

void TestCorrelatedSampleGenerator::cleanup()
{
    setActiveSimdPath(supportedSimdPaths().back());
}

void TestCorrelatedSampleGenerator::casesFromAKnownState()
{
    // Reference values: the same generator and arithmetic written out in Python from state
    // 12345; the first draw falls below the X minimum of 42 and is redrawn.
    RunSettings spec;
    spec.r = 0.5;
    spec.sampleSize = 11;
    spec.iterations = 1;
    spec.xMean = 50, spec.xSd = 10, spec.xMin = 42, spec.xMax = 80;
    spec.yMean = 100, spec.ySd = 15, spec.yMin = 70, spec.yMax = 140;
    const Run run(spec, 12345u);
    QCOMPARE(run.outcome, GenerationOutcome::Accepted);
    QCOMPARE(run.sample.xValues.size(), std::size_t(12));
    const double xs[] = {45.711484076549254, 46.839397276811894, 47.54025699470581,
                         58.49227965912071, 70.7852886159269};
    const double ys[] = {75.47408568545308, 124.40205045628082, 106.10134862974067,
                         104.34622751531967, 102.93777691107768};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(run.sample.xValues[i + 1], xs[i]);
        QCOMPARE(run.sample.yValues[i + 1], ys[i]);
    }
}

void TestCorrelatedSampleGenerator::roundingOnIntegerAxes_data()
{
    QTest::addColumn<double>("raw");
    QTest::addColumn<double>("rounded");
    QTest::newRow("3.4") << 3.4 << 3.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
}

void TestCorrelatedSampleGenerator::roundingOnIntegerAxes()
{
    QFETCH(double, raw);
    QFETCH(double, rounded);
    QCOMPARE(axisValue(raw, 1.0, 0.0, true), rounded);
    QCOMPARE(axisValue(raw, 1.0, 0.0, false), raw);
}

void TestCorrelatedSampleGenerator::integerBoundsAreInclusive()
{
    // Whole-number axes between 0 and 3 with a mean of 2: values 0 and 3 occur and are kept.
    RunSettings spec;
    spec.sampleSize = 2000;
    spec.r = 0.0;
    spec.iterations = 1;
    spec.xNumberKind = NumberKind::Integers;
    spec.yNumberKind = NumberKind::Integers;
    spec.xMean = 2, spec.xSd = 1, spec.xMin = 0, spec.xMax = 3;
    spec.yMean = 2, spec.ySd = 1, spec.yMin = 0, spec.yMax = 3;
    const Run run(spec, 99u);
    QCOMPARE(run.stats.minX, 0.0);
    QCOMPARE(run.stats.maxX, 3.0);
    QCOMPARE(run.stats.maxY, 3.0);
    for (int i = 1; i <= spec.sampleSize; ++i)
        QCOMPARE(run.sample.xValues[i], std::nearbyint(run.sample.xValues[i]));
}

void TestCorrelatedSampleGenerator::perfectCorrelationIsAcceptedAtOnce_data()
{
    QTest::addColumn<double>("r");
    QTest::newRow("+1") << 1.0;
    QTest::newRow("-1") << -1.0;
}

void TestCorrelatedSampleGenerator::perfectCorrelationIsAcceptedAtOnce()
{
    QFETCH(double, r);
    RunSettings spec;
    spec.r = r;
    const Run run(spec, 7u);
    QCOMPARE(run.stats.samplesInRun, 1);
    QVERIFY(std::fabs(run.stats.correlation - r) < 1e-12);
    QVERIFY(run.recorder.questions.isEmpty());
}

void TestCorrelatedSampleGenerator::negativeSdMirrorsAndAsksEveryIterations()
{
    // A negative X sd turns the correlation around, so the tolerance is never met: the question
    // comes after 3 and after 6 samples; Yes goes on, No accepts the sample as it is.
    RunSettings spec;
    spec.r = 0.5;
    spec.xSd = -1;
    spec.iterations = 3;
    const Run run(spec, 3u, {true, false});
    QCOMPARE(run.outcome, GenerationOutcome::Accepted);
    QCOMPARE(run.recorder.questions.size(), 2);
    QVERIFY(run.recorder.questions[0].startsWith(QStringLiteral("3 resample")));
    QVERIFY(run.recorder.questions[1].startsWith(QStringLiteral("6 resample")));
    QCOMPARE(run.stats.samplesInRun, 6);
    QCOMPARE(run.stats.samplesSinceQuestion, 3);
    QVERIFY(std::fabs(run.stats.correlation + 0.5) < 0.1);
    // Hidden for each question, shown again only after Yes.
    QCOMPARE(run.recorder.shownStates, QList<bool>({false, true, false}));
}

void TestCorrelatedSampleGenerator::questionText()
{
    QCOMPARE(resampleQuestion(200, 200),
             QStringLiteral("200 resample iterations have already taken place.\rDo you want to "
                            "continue for up to another <200> resamples?\rIf you press No, the "
                            "current sample will be accepted as the final solution."));
    QVERIFY(resampleQuestion(1, 1).startsWith(
        QStringLiteral("1 resample iterations have already taken place.\r")));
}

void TestCorrelatedSampleGenerator::toleranceIsStrict()
{
    const double nearestToAThousandth = 0.001;
    QVERIFY(!withinTolerance(0.0, nearestToAThousandth));
    QVERIFY(withinTolerance(0.0, std::nextafter(nearestToAThousandth, 0.0)));
    QVERIFY(withinTolerance(0.5, 0.5));
    QVERIFY(!withinTolerance(0.5, 0.5 - 0.0011));
}

void TestCorrelatedSampleGenerator::equalValuesGiveZeroCorrelation()
{
    // Every X rounds to 0: the variance of X and the correlation's denominator are 0.
    RunSettings spec;
    spec.r = 0.0;
    spec.xNumberKind = NumberKind::Integers;
    spec.xMean = 0, spec.xSd = 0.01, spec.xMin = -0.5, spec.xMax = 0.5;
    const Run run(spec, 5u);
    QCOMPARE(run.stats.denominatorSquared, 0.0);
    QCOMPARE(run.stats.correlation, 0.0);
    QCOMPARE(run.stats.sdX, 0.0);
    QCOMPARE(run.stats.samplesInRun, 1);
}

void TestCorrelatedSampleGenerator::unreachableBoundsStop()
{
    // No whole number lies between 0.2 and 0.8.
    RunSettings spec;
    spec.sampleSize = 11;
    spec.xNumberKind = NumberKind::Integers;
    spec.xMean = 0.5, spec.xSd = 1, spec.xMin = 0.2, spec.xMax = 0.8;
    const Run run(spec, 1u);
    QCOMPARE(run.outcome, GenerationOutcome::Unreachable);
    QCOMPARE(run.recorder.progressCalls, 0);
}

void TestCorrelatedSampleGenerator::statisticsOfKnownSums()
{
    // X = 1..11 and Y = 3 - 2X: means 6 and -9, sds sqrt(11) and 2 sqrt(11), r = -1.
    Sample sample;
    sample.resize(11);
    SampleStatistics stats;
    for (int i = 1; i <= 11; ++i)
        addCaseTo(sample, stats, i, i, 3 - 2.0 * i);
    computeStatistics(11, stats);
    QCOMPARE(stats.meanX, 6.0);
    QCOMPARE(stats.meanY, -9.0);
    QVERIFY(std::fabs(stats.sdX - std::sqrt(11.0)) < 1e-12);
    QVERIFY(std::fabs(stats.sdY - 2 * std::sqrt(11.0)) < 1e-12);
    QVERIFY(std::fabs(stats.correlation + 1.0) < 1e-12);
}

void TestCorrelatedSampleGenerator::varianceNeverBelowZero()
{
    // Constant values with rounding noise in the sums would give a tiny negative variance.
    for (double value : {0.1, 0.3, 1e8 + 0.1, 123456.789}) {
        SampleStatistics stats;
        for (int i = 0; i < 1000; ++i) {
            stats.sumX += value;
            stats.sumXSquared += value * value;
            stats.sumY += 1.0;
            stats.sumYSquared += 1.0;
            stats.sumXY += value;
        }
        computeStatistics(1000, stats);
        QVERIFY(stats.sdX >= 0.0 && !std::isnan(stats.sdX));
        QVERIFY(stats.denominatorSquared >= 0.0);
        QVERIFY(!std::isnan(stats.correlation));
    }
}

void TestCorrelatedSampleGenerator::progressRunsAfterEveryCaseAndSample()
{
    const Run run(neverWithinTolerance(20), 11u, {true, false});
    // Four samples of 20 cases, one call after each sample, one after the Yes.
    QCOMPARE(run.stats.samplesInRun, 4);
    QCOMPARE(run.recorder.progressCalls, 4 * 20 + 4 + 1);
}

void TestCorrelatedSampleGenerator::progressCasesCountEveryCase()
{
    // With the per-block hook, the counts of each sample add up to N and `progress` runs only
    // after each sample and after the Yes.
    const RunSettings spec = neverWithinTolerance(1500);
    randomState = 11u;
    Recorder recorder;
    recorder.answers = {true, false};
    GenerationHooks hooks = recorder.hooks();
    long cases = 0;
    int blocks = 0;
    hooks.progressCases = [&](int kept) {
        QVERIFY(kept > 0);
        cases += kept;
        ++blocks;
    };
    Sample sample;
    SampleStatistics stats;
    QCOMPARE(generateCorrelatedSample(spec, sample, stats, hooks), GenerationOutcome::Accepted);
    QCOMPARE(stats.samplesInRun, 4);
    QCOMPARE(cases, 4L * 1500);
    QVERIFY(blocks >= 4 * 3); // blocks of at most 512 cases
    QCOMPARE(recorder.progressCalls, 4 + 1);
}

void TestCorrelatedSampleGenerator::blocksEqualCaseByCaseDrawing_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<RunSettings>("spec");
    RunSettings reals;
    reals.r = 0.5;
    reals.sampleSize = 1000;
    reals.iterations = 3;
    addPathRows("reals, wide bounds", reals);
    RunSettings wholes = wholeNumbers();
    addPathRows("whole numbers, wide bounds", wholes);
    addPathRows("whole numbers, 0 and -0 at the extremes", wholeNumbersAroundZero());
    // Every sum of whole numbers is exact up to 2^53, whatever the order of the additions; past
    // that the order of the cases decides the last bits.
    RunSettings largeWholes = wholes;
    largeWholes.xMean = 2e6, largeWholes.xSd = 2e4, largeWholes.xMin = 1.9e6;
    largeWholes.xMax = 2.1e6;
    addPathRows("whole numbers, squares summing to just below 2^52", largeWholes);
    RunSettings hugeWholes = wholes;
    hugeWholes.xMean = 3e9, hugeWholes.xSd = 1e8, hugeWholes.xMin = 2.5e9, hugeWholes.xMax = 3.5e9;
    hugeWholes.yMean = -3e9, hugeWholes.ySd = 1e8, hugeWholes.yMin = -3.5e9;
    hugeWholes.yMax = -2.5e9;
    addPathRows("whole numbers, sums past 2^53", hugeWholes);
    // About one draw in twenty-five is kept: long runs of redraws inside and across blocks.
    RunSettings tight = reals;
    tight.sampleSize = 700;
    tight.xMin = -0.2, tight.xMax = 0.3, tight.yMin = -0.4, tight.yMax = 0.1;
    addPathRows("reals, tight bounds", tight);
    // Whole numbers that round onto the bounds, -0 among them.
    RunSettings tightWholes = tight;
    tightWholes.xNumberKind = NumberKind::Integers;
    tightWholes.xMean = 0.3, tightWholes.xSd = 0.8, tightWholes.xMin = -0.5, tightWholes.xMax = 1;
    addPathRows("whole-number X, real Y, tight bounds", tightWholes);
    RunSettings mixed = wholes;
    mixed.xNumberKind = NumberKind::Reals;
    mixed.r = -0.8;
    mixed.ySd = 3;
    mixed.yMin = 45, mixed.yMax = 55;
    addPathRows("real X, whole-number Y", mixed);
    for (int n : {11, 511, 512, 513, 4099}) {
        RunSettings sized = reals;
        sized.sampleSize = n;
        addPathRows(qPrintable(QStringLiteral("N = %1").arg(n)), sized);
    }
    RunSettings perfect = reals;
    perfect.r = -1;
    perfect.ySd = -2;
    addPathRows("r = -1, negative Y sd", perfect);
}

namespace {

// The run from `state` against drawing case by case: the sample, the counters, the generator's
// state afterwards and every statistic, bit for bit.
void expectCaseByCase(const RunSettings &spec, std::uint32_t state)
{
    const CaseByCase expected(spec, state);
    const std::uint32_t expectedState = randomState;
    const Run run(spec, state);
    QCOMPARE(run.outcome, GenerationOutcome::Accepted);
    QCOMPARE(randomState, expectedState);
    QCOMPARE(run.stats.samplesInRun, expected.stats.samplesInRun);
    QCOMPARE(run.stats.samplesSinceQuestion, expected.stats.samplesSinceQuestion);
    for (int i = 1; i <= spec.sampleSize; ++i) {
        QVERIFY2(sameBits(run.sample.xValues[i], expected.sample.xValues[i]),
                 qPrintable(QString::number(i)));
        QVERIFY2(sameBits(run.sample.yValues[i], expected.sample.yValues[i]),
                 qPrintable(QString::number(i)));
    }
    const std::pair<const char *, double SampleStatistics::*> fields[] = {
        {"sumX", &SampleStatistics::sumX},
        {"sumXSquared", &SampleStatistics::sumXSquared},
        {"sumY", &SampleStatistics::sumY},
        {"sumYSquared", &SampleStatistics::sumYSquared},
        {"sumXY", &SampleStatistics::sumXY},
        {"caseCount", &SampleStatistics::caseCount},
        {"meanX", &SampleStatistics::meanX},
        {"meanY", &SampleStatistics::meanY},
        {"sdX", &SampleStatistics::sdX},
        {"sdY", &SampleStatistics::sdY},
        {"correlationNumerator", &SampleStatistics::correlationNumerator},
        {"denominatorSquared", &SampleStatistics::denominatorSquared},
        {"correlation", &SampleStatistics::correlation},
        {"minX", &SampleStatistics::minX},
        {"maxX", &SampleStatistics::maxX},
        {"minY", &SampleStatistics::minY},
        {"maxY", &SampleStatistics::maxY}};
    for (const auto &[name, field] : fields)
        QVERIFY2(sameBits(run.stats.*field, expected.stats.*field), name);
}

} // namespace

void TestCorrelatedSampleGenerator::blocksEqualCaseByCaseDrawing()
{
    QFETCH(int, path);
    QFETCH(RunSettings, spec);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    for (std::uint32_t state : {1u, 649090867u, 3000000019u}) {
        expectCaseByCase(spec, state);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCorrelatedSampleGenerator::wholeNumbersEqualCaseByCaseFromManyStates_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<RunSettings>("spec");
    RunSettings wholes = wholeNumbers();
    wholes.sampleSize = 300;
    addPathRows("wide bounds", wholes);
    addPathRows("0 and -0 at the extremes", wholeNumbersAroundZero());
}

void TestCorrelatedSampleGenerator::wholeNumbersEqualCaseByCaseFromManyStates()
{
    QFETCH(int, path);
    QFETCH(RunSettings, spec);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    for (std::uint32_t state = 1; state <= 200; ++state) {
        expectCaseByCase(spec, state * 2654435761u);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("from state %1").arg(state * 2654435761u)));
    }
}

void TestCorrelatedSampleGenerator::blockCasesEqualSingleCases_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("xIntegers");
    QTest::addColumn<bool>("yIntegers");
    for (SimdPath path : supportedSimdPaths())
        for (bool x : {false, true})
            for (bool y : {false, true})
                QTest::addRow("%s, X %s, Y %s", simdPathName(path), x ? "whole" : "real",
                              y ? "whole" : "real")
                    << int(path) << x << y;
}

void TestCorrelatedSampleGenerator::blockCasesEqualSingleCases()
{
    // Deviates that give ties, -0, values on the bounds and far beyond 2^52, in every lane.
    QFETCH(int, path);
    QFETCH(bool, xIntegers);
    QFETCH(bool, yIntegers);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    const double edges[] = {0.5,
                            -0.5,
                            1.5,
                            -1.5,
                            2.5,
                            -2.5,
                            -0.3,
                            0.0,
                            -0.0,
                            3.0,
                            -3.0,
                            3.5,
                            -3.49,
                            1e17,
                            -4e17,
                            0x1p52 - 0.5,
                            2.4999999999999996};
    std::vector<double> deviates;
    for (double a : edges)
        for (double b : edges)
            deviates.insert(deviates.end(), {a, b});
    CaseScaling scaling;
    scaling.r = 0.0;
    scaling.rootFactor = 1.0;
    scaling.xMin = scaling.yMin = -3.0;
    scaling.xMax = scaling.yMax = 3.0;
    scaling.xIntegers = xIntegers;
    scaling.yIntegers = yIntegers;
    const std::size_t cases = deviates.size() / 2;
    std::vector<double> xs(cases + kCaseBlockSlack), ys(cases + kCaseBlockSlack);
    for (double yMax : {3.0, 1e300}) {
        scaling.yMax = yMax; // every Y kept: the X bounds alone decide
        const KeptCases kept = keepCases(scaling, deviates.data(), cases, xs.data(), ys.data());
        std::size_t expected = 0;
        long lastKept = -1;
        for (std::size_t k = 0; k < cases; ++k) {
            double x = 0.0;
            double y = 0.0;
            if (!scaling.caseOf(deviates[2 * k], deviates[2 * k + 1], x, y))
                continue;
            QVERIFY(expected < kept.count);
            QVERIFY2(sameBits(xs[expected], x) && sameBits(ys[expected], y),
                     qPrintable(QStringLiteral("case %1").arg(k)));
            // Rounding as nearbyint does it.
            if (xIntegers)
                QVERIFY(sameBits(x, std::nearbyint(deviates[2 * k] * scaling.xSd + scaling.xMean)));
            ++expected;
            lastKept = long(k);
        }
        QCOMPARE(kept.count, expected);
        QCOMPARE(kept.lastKept, lastKept);
    }
}

void TestCorrelatedSampleGenerator::pairsCountedWhileDrawing_data()
{
    QTest::addColumn<RunSettings>("spec");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("samples"); // 0: any number
    RunSettings wholes = wholeNumbers();
    wholes.sampleSize = 3000;
    wholes.iterations = 4;
    QTest::newRow("whole numbers") << wholes << true << 0;
    // Bounds between whole numbers, values of -0 among the cases, a sample that misses the
    // tolerance and is drawn again: the counts are those of the accepted sample.
    RunSettings narrow = wholes;
    narrow.xMean = 0.2, narrow.xSd = 0.7, narrow.xMin = -0.5, narrow.xMax = 1.5;
    narrow.yMean = -1, narrow.ySd = 3, narrow.yMin = -7.2, narrow.yMax = 4.9;
    narrow.r = 0.9;
    QTest::newRow("narrow bounds, redrawn samples") << narrow << true << 4;
    RunSettings wide = wholes;
    wide.xMin = -1e9, wide.xMax = 1e9;
    QTest::newRow("bounds too wide for a grid") << wide << false << 0;
    RunSettings reals = wholes;
    reals.yNumberKind = NumberKind::Reals;
    QTest::newRow("a real axis") << reals << false << 0;
}

void TestCorrelatedSampleGenerator::pairsCountedWhileDrawing()
{
    QFETCH(RunSettings, spec);
    QFETCH(bool, counted);
    QFETCH(int, samples);
    randomState = 2024u;
    Recorder recorder;
    Sample sample;
    SampleStatistics stats;
    std::optional<PairCounts> pairs = PairCounts{{1, 2, 3}};
    QCOMPARE(generateCorrelatedSample(spec, sample, stats, recorder.hooks(), &pairs),
             GenerationOutcome::Accepted);
    QCOMPARE(pairs.has_value(), counted);
    if (!counted)
        return;
    if (samples > 0)
        QCOMPARE(stats.samplesInRun, samples);
    // The same table as counting the sample afterwards.
    const BubbleTable fromCounts = bubbleTableOfPairs(*pairs);
    const BubbleTable fromSample =
        buildBubbleTable(sample.xValues, sample.yValues, spec.sampleSize);
    QCOMPARE(fromCounts.distinctXCount, fromSample.distinctXCount);
    QCOMPARE(fromCounts.distinctX, fromSample.distinctX);
    QCOMPARE(fromCounts.distinctY, fromSample.distinctY);
    QCOMPARE(fromCounts.pairCount, fromSample.pairCount);
    QCOMPARE(fromCounts.bubbleRadius, fromSample.bubbleRadius);
    for (const PairCount &pair : *pairs)
        QVERIFY(!std::signbit(pair.x) || pair.x != 0.0);
}

void TestCorrelatedSampleGenerator::unreachableBoundsLeaveTheCaseByCaseState_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<quint32>("state");
    // About one draw in ten million reaches X above 5.2: from state 1 no case is drawn before
    // 10,000,000 draws fail, from state 4 one case is.
    for (SimdPath path : supportedSimdPaths())
        for (quint32 state : {1u, 4u})
            QTest::addRow("%s, state %u", simdPathName(path), state) << int(path) << state;
}

void TestCorrelatedSampleGenerator::unreachableBoundsLeaveTheCaseByCaseState()
{
    // The state is the one that the failed draws leave, and the next run seeds from it.
    QFETCH(int, path);
    QFETCH(quint32, state);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    RunSettings spec;
    spec.sampleSize = 11;
    spec.xMin = 5.2;
    spec.xMax = 1e9;
    const Run run(spec, state);
    QCOMPARE(run.outcome, GenerationOutcome::Unreachable);
#if defined(__SANITIZE_ADDRESS__)
    // Twenty million deviates one call at a time take too long under the sanitizers: they check
    // the block loop's memory, the plain build compares with drawing case by case.
    return;
#endif
    const std::uint32_t blockState = randomState;
    static std::map<quint32, std::pair<std::uint32_t, double>> expectedByState;
    if (!expectedByState.count(state)) {
        const CaseByCase expected(spec, state);
        QVERIFY(!expected.reached);
        expectedByState[state] = {randomState, expected.sample.xValues[1]};
    }
    QCOMPARE(blockState, expectedByState[state].first);
    if (state == 4u)
        QCOMPARE(run.sample.xValues[1], expectedByState[state].second);
}

void TestCorrelatedSampleGenerator::observedRangesAreTheCasesOwn_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<RunSettings>("spec");
    RunSettings ordinary;
    ordinary.r = 0.5;
    ordinary.sampleSize = 1000;
    ordinary.iterations = 1;
    addPathRows("around 0", ordinary);
    // Every X above 10^10 and every Y below -10^10.
    RunSettings huge = ordinary;
    huge.xMean = 2e10, huge.xSd = 1e9, huge.xMin = 1.1e10, huge.xMax = 2.9e10;
    huge.yMean = -2e10, huge.ySd = 1e9, huge.yMin = -2.9e10, huge.yMax = -1.1e10;
    addPathRows("beyond ten billion", huge);
}

void TestCorrelatedSampleGenerator::observedRangesAreTheCasesOwn()
{
    QFETCH(int, path);
    QFETCH(RunSettings, spec);
    QVERIFY(setActiveSimdPath(SimdPath(path)));
    Run run(spec, 1u);
    QCOMPARE(run.outcome, GenerationOutcome::Accepted);
    const auto cases = [&](const SampleValues &values) {
        return std::span(values).subspan(1, spec.sampleSize);
    };
    const auto [minX, maxX] = std::ranges::minmax(cases(run.sample.xValues));
    const auto [minY, maxY] = std::ranges::minmax(cases(run.sample.yValues));
    // As the generator found them while it drew.
    QCOMPARE(run.stats.minX, minX);
    QCOMPARE(run.stats.maxX, maxX);
    QCOMPARE(run.stats.minY, minY);
    QCOMPARE(run.stats.maxY, maxY);
}

QTEST_GUILESS_MAIN(TestCorrelatedSampleGenerator)
#include "tst_correlated_sample_generator.moc"
