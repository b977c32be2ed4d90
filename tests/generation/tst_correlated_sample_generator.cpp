// The correlated sample: cases from a known generator state (reference values computed
// separately), rounding and bounds, the resampling question and its counters, the statistics.
#include "generation/correlated_sample_generator.h"
#include "kernel/random_deviates.h"

#include <QTest>
#include <cmath>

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
        random_state = state;
        recorder.answers = answers;
        outcome = generateCorrelatedSample(spec, sample, stats, recorder.hooks());
    }
};
} // namespace

void TestCorrelatedSampleGenerator::casesFromAKnownState()
{
    // Reference values: the same generator and arithmetic written out in Python from state
    // 12345; the first draw falls below the X minimum of 42 and is redrawn.
    RunSettings spec;
    spec.r = 0.5;
    spec.Samplesize = 11;
    spec.iterations = 1;
    spec.xmean = 50, spec.xsd = 10, spec.xmin = 42, spec.xmax = 80;
    spec.ymean = 100, spec.ysd = 15, spec.ymin = 70, spec.ymax = 140;
    const Run run(spec, 12345u);
    QCOMPARE(run.outcome, GenerationOutcome::Accepted);
    QCOMPARE(run.sample.v1.size(), std::size_t(12));
    const double xs[] = {45.711484076549254, 46.839397276811894, 47.54025699470581,
                         58.49227965912071, 70.7852886159269};
    const double ys[] = {75.47408568545308, 124.40205045628082, 106.10134862974067,
                         104.34622751531967, 102.93777691107768};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(run.sample.v1[i + 1], xs[i]);
        QCOMPARE(run.sample.cv2[i + 1], ys[i]);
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
    spec.Samplesize = 2000;
    spec.r = 0.0;
    spec.iterations = 1;
    spec.Xnumtype = kIntegers;
    spec.Ynumtype = kIntegers;
    spec.xmean = 2, spec.xsd = 1, spec.xmin = 0, spec.xmax = 3;
    spec.ymean = 2, spec.ysd = 1, spec.ymin = 0, spec.ymax = 3;
    const Run run(spec, 99u);
    QCOMPARE(run.stats.minvalx, 0.0);
    QCOMPARE(run.stats.maxvalx, 3.0);
    QCOMPARE(run.stats.maxvaly, 3.0);
    for (int i = 1; i <= spec.Samplesize; ++i)
        QCOMPARE(run.sample.v1[i], std::nearbyint(run.sample.v1[i]));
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
    QCOMPARE(run.stats.cnit, 1);
    QVERIFY(std::fabs(run.stats.r_comp - r) < 1e-12);
    QVERIFY(run.recorder.questions.isEmpty());
}

void TestCorrelatedSampleGenerator::negativeSdMirrorsAndAsksEveryIterations()
{
    // A negative X sd turns the correlation around, so the tolerance is never met: the question
    // comes after 3 and after 6 samples; Yes goes on, No accepts the sample as it is.
    RunSettings spec;
    spec.r = 0.5;
    spec.xsd = -1;
    spec.iterations = 3;
    const Run run(spec, 3u, {true, false});
    QCOMPARE(run.outcome, GenerationOutcome::Accepted);
    QCOMPARE(run.recorder.questions.size(), 2);
    QVERIFY(run.recorder.questions[0].startsWith(QStringLiteral("3 resample")));
    QVERIFY(run.recorder.questions[1].startsWith(QStringLiteral("6 resample")));
    QCOMPARE(run.stats.cnit, 6);
    QCOMPARE(run.stats.nit, 3);
    QVERIFY(std::fabs(run.stats.r_comp + 0.5) < 0.1);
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
    spec.Xnumtype = kIntegers;
    spec.xmean = 0, spec.xsd = 0.01, spec.xmin = -0.5, spec.xmax = 0.5;
    const Run run(spec, 5u);
    QCOMPARE(run.stats.r2, 0.0);
    QCOMPARE(run.stats.r_comp, 0.0);
    QCOMPARE(run.stats.sdv1, 0.0);
    QCOMPARE(run.stats.cnit, 1);
}

void TestCorrelatedSampleGenerator::unreachableBoundsStop()
{
    // No whole number lies between 0.2 and 0.8.
    RunSettings spec;
    spec.Samplesize = 11;
    spec.Xnumtype = kIntegers;
    spec.xmean = 0.5, spec.xsd = 1, spec.xmin = 0.2, spec.xmax = 0.8;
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
    for (int i = 1; i <= 11; ++i) {
        const double x = i;
        const double y = 3 - 2 * x;
        sample.v1[i] = x;
        sample.cv2[i] = y;
        stats.sv1 += x;
        stats.sv1sq += x * x;
        stats.sv2 += y;
        stats.sv2sq += y * y;
        stats.sxy += x * y;
    }
    computeStatistics(11, stats);
    computeObservedRanges(sample, stats);
    QCOMPARE(stats.meanv1, 6.0);
    QCOMPARE(stats.meanv2, -9.0);
    QVERIFY(std::fabs(stats.sdv1 - std::sqrt(11.0)) < 1e-12);
    QVERIFY(std::fabs(stats.sdv2 - 2 * std::sqrt(11.0)) < 1e-12);
    QVERIFY(std::fabs(stats.r_comp + 1.0) < 1e-12);
    QCOMPARE(stats.minvalx, 1.0);
    QCOMPARE(stats.maxvalx, 11.0);
    QCOMPARE(stats.minvaly, -19.0);
    QCOMPARE(stats.maxvaly, 1.0);
}

void TestCorrelatedSampleGenerator::varianceNeverBelowZero()
{
    // Constant values with rounding noise in the sums would give a tiny negative variance.
    for (double value : {0.1, 0.3, 1e8 + 0.1, 123456.789}) {
        SampleStatistics stats;
        for (int i = 0; i < 1000; ++i) {
            stats.sv1 += value;
            stats.sv1sq += value * value;
            stats.sv2 += 1.0;
            stats.sv2sq += 1.0;
            stats.sxy += value;
        }
        computeStatistics(1000, stats);
        QVERIFY(stats.sdv1 >= 0.0 && !std::isnan(stats.sdv1));
        QVERIFY(stats.r2 >= 0.0);
        QVERIFY(!std::isnan(stats.r_comp));
    }
}

void TestCorrelatedSampleGenerator::progressRunsAfterEveryCaseAndSample()
{
    RunSettings spec;
    spec.r = 0.5;
    spec.xsd = -1; // never within tolerance
    spec.Samplesize = 20;
    spec.iterations = 2;
    const Run run(spec, 11u, {true, false});
    // Four samples of 20 cases, one call after each sample, one after the Yes.
    QCOMPARE(run.stats.cnit, 4);
    QCOMPARE(run.recorder.progressCalls, 4 * 20 + 4 + 1);
}

QTEST_GUILESS_MAIN(TestCorrelatedSampleGenerator)
#include "tst_correlated_sample_generator.moc"
