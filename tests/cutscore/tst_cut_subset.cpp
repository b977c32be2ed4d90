// Checks which cases lie above the cuts, the too-few rule, the subset's statistics and its line
// on the cut-score graph. Reference statistics by hand (and a short python script for the sds).
#include "core/cutscore/cut_subset.h"
#include "core/generation/correlated_sample_generator.h"
#include "core/kernel/random_deviates.h"
#include "core/kernel/simd_path.h"
#include "one_subset_sums.h"

#include <QRandomGenerator>
#include <QTest>
#include <bit>
#include <cstdint>
#include <vector>

using namespace marlox;

// Lets CutSubset serve as a QTest data column.
Q_DECLARE_METATYPE(marlox::CutSubset)

namespace {

// Eight cases from index 1; X runs 1 to 8, Y is a shuffle of 1 to 8.
const std::vector<double> kX{0, 1, 2, 3, 4, 5, 6, 7, 8};
// Index 0 is a pad no sum reads; cases 1 to 8 as (X, Y) are (1,2), (2,1), (3,5), (4,3), (5,6),
// (6,4), (7,8), (8,7).
const std::vector<double> kY{0, 2, 1, 5, 3, 6, 4, 8, 7};

} // namespace

class TestCutSubset : public QObject
{
    Q_OBJECT

private slots:
    void casesAbove_data();
    void casesAbove();
    void sumsAsCaseByCase_data();
    void sumsAsCaseByCase();
    void onePassEqualsOnePassPerSubset_data();
    void onePassEqualsOnePassPerSubset();
    void tooFewCases_data();
    void tooFewCases();
    void statisticsOfTheSubset();
    void everyYEqualGivesAFlatLine();
    void everyXEqualGivesNoLine_data();
    void everyXEqualGivesNoLine();
    void lineEnds_data();
    void lineEnds();
};

void TestCutSubset::casesAbove_data()
{
    QTest::addColumn<CutSubset>("subset");
    QTest::addColumn<double>("xcut");
    QTest::addColumn<double>("ycut");
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("n");

    // Above means strictly greater: with the X cut at 2, case 2 is left out and cases 3 to 8 give
    // n = 6.
    QTest::newRow("X: the case equal to the cut is not above")
        << CutSubset::AboveX << 2.0 << 0.0 << 8 << 6.0;
    QTest::newRow("X: between two values") << CutSubset::AboveX << 2.5 << 0.0 << 8 << 6.0;
    QTest::newRow("X: below the smallest value takes all")
        << CutSubset::AboveX << 0.0 << 99.0 << 8 << 8.0;
    QTest::newRow("X: at the largest value takes none")
        << CutSubset::AboveX << 8.0 << 0.0 << 8 << 0.0;
    QTest::newRow("Y: the case equal to the cut is not above")
        << CutSubset::AboveY << 0.0 << 2.0 << 8 << 6.0;
    // An X cut of 99 would take no case, so the 2 comes from Y alone: cases 7 and 8 have Y above
    // 6.
    QTest::newRow("Y: reads Y, not X") << CutSubset::AboveY << 99.0 << 6.0 << 8 << 2.0;
    // Case 1 (1, 2) fails on X, case 2 (2, 1) on Y.
    QTest::newRow("both: each cut strict") << CutSubset::AboveXY << 1.0 << 1.0 << 8 << 6.0;
    // X above 4 takes cases 5 to 8, Y above 5 takes cases 3, 5, 7 and 8; both hold for cases 5, 7
    // and 8.
    QTest::newRow("both: the smaller of the two sets")
        << CutSubset::AboveXY << 4.0 << 5.0 << 8 << 3.0;
    QTest::newRow("only cases 1 to N count") << CutSubset::AboveX << 0.0 << 0.0 << 5 << 5.0;
    // N of 20 on eight cases still gives 8, so summing stops at the end of the vectors.
    QTest::newRow("N beyond the sample counts what is there")
        << CutSubset::AboveX << 0.0 << 0.0 << 20 << 8.0;
}

void TestCutSubset::casesAbove()
{
    QFETCH(CutSubset, subset);
    QFETCH(double, xcut);
    QFETCH(double, ycut);
    QFETCH(int, N);
    QFETCH(double, n);
    QCOMPARE(sumsAbove(subset, kX, kY, N, xcut, ycut).n, n);
}

void TestCutSubset::sumsAsCaseByCase_data()
{
    QTest::addColumn<CutSubset>("subset");
    QTest::addColumn<int>("N");
    // Sizes around the vector loops' steps of two, four and eight cases and their first groups.
    for (int N : {1, 2, 7, 8, 9, 24, 25, 31, 33, 10000, 10001})
        for (CutSubset subset : {CutSubset::AboveX, CutSubset::AboveY, CutSubset::AboveXY})
            QTest::addRow("subset %d, N = %d", int(subset), N) << subset << N;
}

void TestCutSubset::sumsAsCaseByCase()
{
    // Whole and fractional values, -0, values on the cuts: every sum bit for bit as adding the
    // cases above one at a time.
    QFETCH(CutSubset, subset);
    QFETCH(int, N);
    // A fixed seed draws the same sample every run. Kind 0 puts -0 in X, kind 1 puts X on the
    // first X cut of 0.5, and kind 2 rounds Y to a whole number from -3 to 3, which can sit on the
    // Y cut of 0; the rest draw from [-3, 3).
    QRandomGenerator random(11);
    std::vector<double> x{0.0}, y{0.0};
    for (int i = 0; i < N; ++i) {
        const int kind = random.bounded(4);
        x.push_back(kind == 0 ? -0.0 : kind == 1 ? 0.5 : (random.bounded(6.0) - 3.0));
        y.push_back(kind == 2 ? std::nearbyint((random.bounded(6.0) - 3.0))
                              : (random.bounded(6.0) - 3.0));
    }
    // Bits, not ==, so that -0 against +0 or any other rounding difference is caught.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // The first pair puts cases on both cuts, the second lies between values, the third below
    // every value, so each case is above.
    for (const auto &[xcut, ycut] : {std::pair{0.5, 0.0}, {-1.0, 1.2}, {-10.0, -10.0}}) {
        SubsetSums expected;
        // xAllEqual is expected when the lowest and highest X above meet, or when no case is
        // above.
        double lowest = 1e300, highest = -1e300;
        for (int i = 1; i <= N; ++i) {
            const bool xAbove = x[i] > xcut, yAbove = y[i] > ycut;
            const bool above = subset == CutSubset::AboveX   ? xAbove
                               : subset == CutSubset::AboveY ? yAbove
                                                             : xAbove && yAbove;
            if (!above)
                continue;
            expected.n += 1.0;
            expected.sumX += x[i];
            expected.sumXSquared += x[i] * x[i];
            expected.sumY += y[i];
            expected.sumYSquared += y[i] * y[i];
            expected.sumXY += x[i] * y[i];
            lowest = std::min(lowest, x[i]);
            highest = std::max(highest, x[i]);
        }
        // Every supported vector path must give the reference's exact sums; setActiveSimdPath must
        // accept each.
        for (SimdPath path : supportedSimdPaths()) {
            QVERIFY(setActiveSimdPath(path));
            const SubsetSums sums = sumsAbove(subset, x, y, N, xcut, ycut);
            const QByteArray where = QByteArray(simdPathName(path)) + " path, cuts " +
                                     QByteArray::number(xcut) + " " + QByteArray::number(ycut);
            QVERIFY2(sums.n == expected.n, where.constData());
            QVERIFY2(bits(sums.sumX) == bits(expected.sumX), where.constData());
            QVERIFY2(bits(sums.sumXSquared) == bits(expected.sumXSquared), where.constData());
            QVERIFY2(bits(sums.sumY) == bits(expected.sumY), where.constData());
            QVERIFY2(bits(sums.sumYSquared) == bits(expected.sumYSquared), where.constData());
            QVERIFY2(bits(sums.sumXY) == bits(expected.sumXY), where.constData());
            QVERIFY2(sums.xAllEqual == (expected.n == 0.0 || lowest == highest), where.constData());
        }
    }
    // The active path outlives this slot, so the last supported one is set again for the slots
    // that follow.
    setActiveSimdPath(supportedSimdPaths().back());
}

void TestCutSubset::onePassEqualsOnePassPerSubset_data()
{
    QTest::addColumn<bool>("integers");
    QTest::addColumn<double>("r");
    QTest::newRow("real values, r = 0.5") << false << 0.5;
    QTest::newRow("real values, r = -0.8") << false << -0.8;
    // Many cases equal to a cut, and subsets whose X are all equal.
    QTest::newRow("whole numbers, r = 0.6") << true << 0.6;
}

void TestCutSubset::onePassEqualsOnePassPerSubset()
{
    // Generated samples of odd and even sizes, each cut at values of the sample, between them,
    // beyond either end: on every vector path, every sum of every subset is the same to the last
    // bit as one pass per subset gave it.
    QFETCH(bool, integers);
    QFETCH(double, r);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // 24 seeds with sizes 2000 + 37 x seed, from 2037 to 2888, odd and even in turn since 37 is
    // odd.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        RunSettings spec;
        spec.r = r;
        spec.sampleSize = 2000 + 37 * static_cast<int>(seed);
        spec.iterations = 100000;
        if (integers) {
            spec.xNumberKind = spec.yNumberKind = NumberKind::Integers;
            spec.xMean = spec.yMean = 50.0;
            spec.xSd = spec.ySd = 10.0;
            spec.xMin = spec.yMin = 0.0;
            spec.xMax = spec.yMax = 100.0;
        }
        // Seeds the shared generator state so each seed gives the same sample every run.
        randomState = seed;
        Sample sample;
        SampleStatistics stats;
        // Hooks whose calls do nothing, the one taking a text returning true.
        const GenerationHooks hooks{[] {}, [](const QString &) { return true; }, [](bool) {},
                                    [](int) {}};
        QCOMPARE(generateCorrelatedSample(spec, sample, stats, hooks), GenerationOutcome::Accepted);
        const int N = spec.sampleSize;
        // Cuts at the means; below the smallest X with Y at its largest, so none is above Y; at
        // the largest X, so none is above X; and just under both largest values.
        QList<std::pair<double, double>> cuts{{stats.meanX, stats.meanY},
                                              {stats.minX - 1.0, stats.maxY},
                                              {stats.maxX, stats.minY - 1.0},
                                              {stats.maxX - 0.5, stats.maxY - 0.5}};
        // X cuts from case k N / 9 while Y cuts come from case (9 - k) N / 9: for N = 2037 and k =
        // 1, cases 226 and 1810.
        for (int k = 1; k <= 8; ++k)
            cuts.append({sample.xValues[k * N / 9], sample.yValues[(9 - k) * N / 9]});
        for (const auto &[xcut, ycut] : cuts) {
            for (SimdPath path : supportedSimdPaths()) {
                QVERIFY(setActiveSimdPath(path));
                // All three subsets come from one pass here, each checked against its own separate
                // pass.
                const SumsOfSubsets all =
                    sumsAboveEach(sample.xValues, sample.yValues, N, xcut, ycut);
                for (CutSubset subset :
                     {CutSubset::AboveX, CutSubset::AboveY, CutSubset::AboveXY}) {
                    const SubsetSums &got = all.of(subset);
                    const SubsetSums expected = reference::sumsAboveOneSubset(
                        subset, sample.xValues, sample.yValues, N, xcut, ycut);
                    const QByteArray where =
                        QStringLiteral("%5 path, seed %1, cuts %2 %3, subset %4")
                            .arg(seed)
                            .arg(xcut)
                            .arg(ycut)
                            .arg(int(subset))
                            .arg(QLatin1String(simdPathName(path)))
                            .toUtf8();
                    QVERIFY2(got.n == expected.n && bits(got.sumX) == bits(expected.sumX) &&
                                 bits(got.sumXSquared) == bits(expected.sumXSquared) &&
                                 bits(got.sumY) == bits(expected.sumY) &&
                                 bits(got.sumYSquared) == bits(expected.sumYSquared) &&
                                 bits(got.sumXY) == bits(expected.sumXY) &&
                                 got.xAllEqual == expected.xAllEqual,
                             where.constData());
                }
            }
        }
    }
    setActiveSimdPath(supportedSimdPaths().back());
}

void TestCutSubset::tooFewCases_data()
{
    QTest::addColumn<double>("xcut");
    QTest::addColumn<bool>("tooFew");
    // Five and zero cases above count as too few, six do not.
    QTest::newRow("five cases above") << 3.0 << true;
    QTest::newRow("six cases above") << 2.0 << false;
    QTest::newRow("no case above") << 8.0 << true;
}

void TestCutSubset::tooFewCases()
{
    QFETCH(double, xcut);
    QFETCH(bool, tooFew);
    const SubsetSums sums = sumsAbove(CutSubset::AboveX, kX, kY, 8, xcut, 0.0);
    QCOMPARE(marlox::tooFewCases(sums.n), tooFew);
    // statisticsOf gives no value exactly when there are too few cases.
    QCOMPARE(!statisticsOf(sums).has_value(), tooFew);
}

void TestCutSubset::statisticsOfTheSubset()
{
    // Cases 3 to 8: X 3..8, Y 5 3 6 4 8 7. Means 5.5; both sds sqrt(17.5 / 5) = 1.8708286934;
    // r = 11.5 / 17.5 = 23/35; b = r (equal sds); a = 5.5 - 5.5 x 23/35 = 66/35.
    const auto s = statisticsOf(sumsAbove(CutSubset::AboveX, kX, kY, 8, 2.0, 0.0));
    QVERIFY(s.has_value());
    const double tolerance = 1e-12;
    QVERIFY(qAbs(s->meanX - 5.5) < tolerance);
    QVERIFY(qAbs(s->meanY - 5.5) < tolerance);
    QVERIFY(qAbs(s->sdX - 1.8708286933869707) < tolerance);
    QVERIFY(qAbs(s->sdY - 1.8708286933869707) < tolerance);
    QVERIFY(qAbs(s->r - 23.0 / 35.0) < tolerance);
    QVERIFY(s->line.has_value());
    QVERIFY(qAbs(s->line->b1 - 23.0 / 35.0) < tolerance);
    QVERIFY(qAbs(s->line->b0 - 66.0 / 35.0) < tolerance);
}

// The X cut of 1 takes cases 2 to 7, whose Y are all 4, leaving out case 1's 9: sdY and
// denominatorSquared are 0, r is set to 0 rather than divided by 0, and the line is flat at the Y
// mean.
void TestCutSubset::everyYEqualGivesAFlatLine()
{
    const std::vector<double> x{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<double> y{0, 9, 4, 4, 4, 4, 4, 4};
    const auto s = statisticsOf(sumsAbove(CutSubset::AboveX, x, y, 7, 1.0, 0.0));
    QVERIFY(s.has_value());
    QCOMPARE(s->denominatorSquared, 0.0);
    QCOMPARE(s->r, 0.0);
    QCOMPARE(s->sdY, 0.0);
    QVERIFY(s->line.has_value());
    QCOMPARE(s->line->b1, 0.0);
    QCOMPARE(s->line->b0, 4.0);
}

void TestCutSubset::everyXEqualGivesNoLine_data()
{
    QTest::addColumn<std::vector<double>>("x");
    QTest::addColumn<std::vector<double>>("y");
    // Whole-number X with the cut just below the largest value: six cases share it.
    QTest::newRow("whole numbers") << std::vector<double>{0, 1, 2, 3, 3, 3, 3, 3, 3}
                                   << std::vector<double>{0, 1, 1, 2, 5, 3, 8, 1, 4};
    // Six times 1.1 leave a variance of 3.6e-16 by rounding: the sd is not 0, yet no line.
    QTest::newRow("reals") << std::vector<double>{0, 0.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1}
                           << std::vector<double>{0, 1, 0.3, 0.9, 0.1, 0.5, 0.2, 0.4};
}

void TestCutSubset::everyXEqualGivesNoLine()
{
    QFETCH(std::vector<double>, x);
    QFETCH(std::vector<double>, y);
    const int N = static_cast<int>(x.size()) - 1;
    // Half under the largest X, so only the six cases with that value are above: 2.5 below 3, 0.6
    // below 1.1.
    const double xcut = x.back() - 0.5;
    const auto s = statisticsOf(sumsAbove(CutSubset::AboveX, x, y, N, xcut, 0.0));
    QVERIFY(s.has_value());
    // No line when all X are equal, even where rounding leaves a small nonzero sdX.
    QVERIFY(!s->line.has_value());
    QVERIFY(qAbs(s->meanX - x.back()) < 1e-15);
    QVERIFY(s->sdX >= 0.0 && s->sdX < 1e-7);
    // Equal X clears the series on the graph rather than keeping it.
    QCOMPARE(subsetLineOf(CutSubset::AboveX, s, xcut, 0.0, 9.0).change, SeriesChange::Clear);
}

void TestCutSubset::lineEnds_data()
{
    QTest::addColumn<CutSubset>("subset");
    QTest::addColumn<double>("x0");
    // The line of cases 3 to 8 (a = 66/35, b = 23/35) with minX 1 and maxX 8.
    QTest::newRow("above X starts at the X cut") << CutSubset::AboveX << 2.0;
    QTest::newRow("above Y starts at minvalx") << CutSubset::AboveY << 1.0;
    QTest::newRow("above both starts at the X cut") << CutSubset::AboveXY << 2.0;
}

// The same statistics, of cases above X 2, serve every subset, so only the left end differs; the
// right end is always maxX.
void TestCutSubset::lineEnds()
{
    QFETCH(CutSubset, subset);
    QFETCH(double, x0);
    const auto s = statisticsOf(sumsAbove(CutSubset::AboveX, kX, kY, 8, 2.0, 0.0));
    const SubsetLine line = subsetLineOf(subset, s, 2.0, 1.0, 8.0);
    QCOMPARE(line.change, SeriesChange::Draw);
    QCOMPARE(line.ends[0].x(), x0);
    // Worked: at x0 = 2 the line is at (66 + 46) / 35 = 3.2, and at 8 at 250 / 35, about 7.142857.
    QVERIFY(qAbs(line.ends[0].y() - (66.0 + 23.0 * x0) / 35.0) < 1e-12);
    QCOMPARE(line.ends[1].x(), 8.0);
    QVERIFY(qAbs(line.ends[1].y() - (66.0 + 23.0 * 8.0) / 35.0) < 1e-12);

    // Too few cases leave the series as it was.
    const SubsetLine kept = subsetLineOf(subset, std::nullopt, 2.0, 1.0, 8.0);
    // Missing statistics keep the series as drawn, unlike equal X, which clears it.
    QCOMPARE(kept.change, SeriesChange::Keep);
}

QTEST_GUILESS_MAIN(TestCutSubset)
#include "tst_cut_subset.moc"
