// Checks the frequency-bubble table: the order and counts of distinct pairs, its sparseness,
// and the radii, with expected radii worked out by hand from the two end points of the line.
#include "core/generation/bubble_table.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <utility>

using namespace marlox;

class TestBubbleTable : public QObject
{
    Q_OBJECT

private slots:
    void radiusLine_data();
    void radiusLine();
    void radiiOfBuiltTables_data();
    void radiiOfBuiltTables();
    void pairsInOrderOfFirstAppearance();
    void wideRangesStaySparse();
    void emptySample();
    void sameTableAsScanningPerXValue_data();
    void sameTableAsScanningPerXValue();
    void progressRunsDuringLongPasses();
};

namespace {

using Pairs = std::vector<std::pair<double, double>>;

// A sample of the given pairs, index 0 unused.
struct Sample
{
    std::vector<double> xValues{0.0}, yValues{0.0};
    int N = 0;
    explicit Sample(const Pairs &pairs)
    {
        for (const auto &[x, y] : pairs) {
            xValues.push_back(x);
            yValues.push_back(y);
            ++N;
        }
    }
};

// `count` cases on the pair (count, -count) for each count from first to last.
Pairs countsFromTo(int first, int last)
{
    Pairs pairs;
    // Interleaved, so a pair's cases are not neighbours.
    for (int round = 0; round < last; ++round)
        for (int count = first; count <= last; ++count)
            if (round < count)
                pairs.emplace_back(count, -count);
    return pairs;
}

double radiusOfPair(const BubbleTable &table, double x, double y)
{
    for (int j = 1; j <= table.distinctXCount; ++j)
        for (int k = 1; k <= table.distinctYCount[j]; ++k)
            if (table.distinctX[j] == x && table.distinctY[j][k] == y)
                return table.bubbleRadius[j][k];
    return std::nan("");
}

// The table as the straightforward scans build it: one pass for the distinct X values, then for
// each of them one pass for its Y values.
BubbleTable scannedPerXValue(const Sample &sample)
{
    const auto whole = [](double v) {
        const double w = std::nearbyint(v);
        return w == 0.0 ? 0.0 : w;
    };
    BubbleTable table;
    table.distinctX = {0.0};
    table.distinctYCount = {0};
    table.distinctY.emplace_back();
    table.pairCount.emplace_back();
    for (int i = 1; i <= sample.N; ++i) {
        const double x = whole(sample.xValues[i]);
        if (std::find(table.distinctX.begin() + 1, table.distinctX.end(), x) ==
            table.distinctX.end()) {
            ++table.distinctXCount;
            table.distinctX.push_back(x);
        }
    }
    for (int j = 1; j <= table.distinctXCount; ++j) {
        std::vector<double> ys{0.0};
        std::vector<int> counts{0};
        for (int i = 1; i <= sample.N; ++i) {
            if (whole(sample.xValues[i]) != table.distinctX[j])
                continue;
            const double y = whole(sample.yValues[i]);
            const auto at = std::find(ys.begin() + 1, ys.end(), y);
            if (at == ys.end()) {
                ys.push_back(y);
                counts.push_back(1);
            } else {
                ++counts[std::size_t(at - ys.begin())];
            }
        }
        table.distinctYCount.push_back(int(ys.size()) - 1);
        table.distinctY.push_back(ys);
        table.pairCount.push_back(counts);
    }
    return table;
}

} // namespace

void TestBubbleTable::radiusLine_data()
{
    QTest::addColumn<int>("testmin");
    QTest::addColumn<int>("testmax");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("radius");

    // Six or more possible counts: 0.05 to 0.4; fewer: 0.025 to 0.4.
    QTest::newRow("1 to 20, fewest") << 1 << 20 << 1 << 0.05;
    QTest::newRow("1 to 20, most") << 1 << 20 << 20 << 0.4;
    QTest::newRow("1 to 20, 10 cases") << 1 << 20 << 10 << 0.05 + 9 * 0.35 / 19;
    QTest::newRow("1 to 5, fewest") << 1 << 5 << 1 << 0.025;
    QTest::newRow("1 to 5, 3 cases") << 1 << 5 << 3 << 0.2125;
    QTest::newRow("1 to 5, most") << 1 << 5 << 5 << 0.4;
    QTest::newRow("2 to 7, fewest") << 2 << 7 << 2 << 0.05;
    QTest::newRow("2 to 7, 4 cases") << 2 << 7 << 4 << 0.05 + 2 * 0.35 / 5;
    QTest::newRow("2 to 7, most") << 2 << 7 << 7 << 0.4;
    QTest::newRow("2 to 6, five counts") << 2 << 6 << 2 << 0.025;
    QTest::newRow("all equal") << 3 << 3 << 3 << 0.2125;
    QTest::newRow("all single") << 1 << 1 << 1 << 0.2125;
}

void TestBubbleTable::radiusLine()
{
    QFETCH(int, testmin);
    QFETCH(int, testmax);
    QFETCH(int, count);
    QFETCH(double, radius);
    const BubbleRadiusLine line = bubbleRadii(testmin, testmax);
    QVERIFY2(std::fabs(line.radius(count) - radius) <= 1e-15,
             qPrintable(QString::number(line.radius(count), 'g', 17)));
    QCOMPARE(line.maxRadius, 0.4);
}

void TestBubbleTable::radiiOfBuiltTables_data()
{
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<Pairs>("radii"); // (count of the pair (count, -count), radius)

    QTest::newRow("counts 1 to 20")
        << countsFromTo(1, 20) << Pairs{{1, 0.05}, {10, 0.2157894737}, {20, 0.4}};
    QTest::newRow("counts 1 to 5")
        << countsFromTo(1, 5) << Pairs{{1, 0.025}, {3, 0.2125}, {5, 0.4}};
    QTest::newRow("counts 2 to 7") << countsFromTo(2, 7) << Pairs{{2, 0.05}, {4, 0.19}, {7, 0.4}};
    QTest::newRow("every case its own pair")
        << Pairs{{1, -1}, {2, -2}, {3, -3}, {4, -4}} << Pairs{{1, 0.2125}, {4, 0.2125}};
    QTest::newRow("every case on one pair") << Pairs(7, {5, -5}) << Pairs{{5, 0.2125}};
}

void TestBubbleTable::radiiOfBuiltTables()
{
    QFETCH(Pairs, pairs);
    QFETCH(Pairs, radii);
    const Sample sample(pairs);
    const BubbleTable table = buildBubbleTable(sample.xValues, sample.yValues, sample.N);
    for (const auto &[count, radius] : radii)
        QVERIFY2(std::fabs(radiusOfPair(table, count, -count) - radius) <= 1e-10,
                 qPrintable(QStringLiteral("pair with %1 cases").arg(count)));
    int total = 0;
    for (int j = 1; j <= table.distinctXCount; ++j)
        for (int k = 1; k <= table.distinctYCount[j]; ++k)
            total += table.pairCount[j][k];
    QCOMPARE(total, sample.N);
}

void TestBubbleTable::pairsInOrderOfFirstAppearance()
{
    // X appears as 5, 2, 9 (not sorted); at X = 5 the Y values appear as 1, 3; -0 and 0 are one
    // value, and values are read as their nearest whole number.
    const Sample sample(
        Pairs{{5, 1}, {2, 1}, {5, 3}, {9, 1}, {2.0, 1}, {5, 1}, {5, 1}, {-0.0, 0}, {0.0, -0.0}});
    const BubbleTable table = buildBubbleTable(sample.xValues, sample.yValues, sample.N);
    QCOMPARE(table.distinctXCount, 4);
    QCOMPARE(table.distinctX, (std::vector<double>{0, 5, 2, 9, 0}));
    QCOMPARE(table.distinctYCount, (std::vector<int>{0, 2, 1, 1, 1}));
    QCOMPARE(table.distinctY[1], (std::vector<double>{0, 1, 3}));
    QCOMPARE(table.pairCount[1], (std::vector<int>{0, 3, 1}));
    QCOMPARE(table.pairCount[2], (std::vector<int>{0, 2}));
    QCOMPARE(table.pairCount[4], (std::vector<int>{0, 2}));
    QVERIFY(!std::signbit(table.distinctX[4]));
    // Counts 1 to 3: 0.025 to 0.4.
    QCOMPARE(table.bubbleRadius[1][1], 0.4);
    QVERIFY(std::fabs(table.bubbleRadius[1][2] - 0.025) <= 1e-15);
    QVERIFY(std::fabs(table.bubbleRadius[2][1] - 0.2125) <= 1e-15);
}

void TestBubbleTable::wideRangesStaySparse()
{
    // Observed ranges of two billion: the table holds the three distinct pairs only.
    const Sample sample(Pairs{{-1e9, 1e9}, {1e9, -1e9}, {-1e9, 1e9}, {1e9, 1e9}});
    const BubbleTable table = buildBubbleTable(sample.xValues, sample.yValues, sample.N);
    QCOMPARE(table.distinctXCount, 2);
    QCOMPARE(table.distinctX.size(), std::size_t(3));
    QCOMPARE(table.distinctY[2], (std::vector<double>{0, -1e9, 1e9}));
    QCOMPARE(table.pairCount[1], (std::vector<int>{0, 2}));
}

void TestBubbleTable::emptySample()
{
    const Sample sample(Pairs{});
    const BubbleTable table = buildBubbleTable(sample.xValues, sample.yValues, 0);
    QCOMPARE(table.distinctXCount, 0);
    const BubbleTable none = buildBubbleTable({}, {}, 5);
    QCOMPARE(none.distinctXCount, 0);
}

void TestBubbleTable::sameTableAsScanningPerXValue_data()
{
    QTest::addColumn<Pairs>("pairs");
    // Whole numbers around a mean, as a run with two whole-number axes draws them: counted in a
    // grid over the observed ranges.
    QRandomGenerator random(7);
    Pairs normal;
    for (int i = 0; i < 5000; ++i)
        normal.emplace_back(
            std::round(50 + 10 * (random.generateDouble() + random.generateDouble() +
                                  random.generateDouble() - 1.5)),
            std::round(-20 + 30 * (random.generateDouble() - 0.5)));
    QTest::newRow("whole numbers, counted in a grid") << normal;
    // One case far out makes the grid too large: counted in a hash table instead.
    Pairs farOut = normal;
    farOut.insert(farOut.begin() + 2500, {3e7, -4});
    QTest::newRow("one case far out, counted in a hash table") << farOut;
    // Values that are not whole are taken as their nearest whole number, -0 as 0.
    Pairs fractions;
    for (int i = 0; i < 400; ++i)
        fractions.emplace_back((i % 9) * 0.5 - 2, (i % 7) * -0.3);
    QTest::newRow("halves and tenths") << fractions;
}

void TestBubbleTable::sameTableAsScanningPerXValue()
{
    QFETCH(Pairs, pairs);
    const Sample sample(pairs);
    const BubbleTable table = buildBubbleTable(sample.xValues, sample.yValues, sample.N);
    const BubbleTable expected = scannedPerXValue(sample);
    QCOMPARE(table.distinctXCount, expected.distinctXCount);
    QCOMPARE(table.distinctX, expected.distinctX);
    QCOMPARE(table.distinctYCount, expected.distinctYCount);
    QCOMPARE(table.distinctY, expected.distinctY);
    QCOMPARE(table.pairCount, expected.pairCount);
    // 0 is never -0.
    for (int j = 1; j <= table.distinctXCount; ++j) {
        QVERIFY(table.distinctX[j] != 0.0 || !std::signbit(table.distinctX[j]));
        for (int k = 1; k <= table.distinctYCount[j]; ++k)
            QVERIFY(table.distinctY[j][k] != 0.0 || !std::signbit(table.distinctY[j][k]));
    }
}

void TestBubbleTable::progressRunsDuringLongPasses()
{
    Pairs pairs;
    for (int i = 0; i < 100000; ++i)
        pairs.emplace_back(i % 13, i % 7);
    const Sample sample(pairs);
    int calls = 0;
    const BubbleTable table =
        buildBubbleTable(sample.xValues, sample.yValues, sample.N, [&calls] { ++calls; });
    QCOMPARE(table.distinctXCount, 13);
    QVERIFY(calls >= 5);
}

QTEST_GUILESS_MAIN(TestBubbleTable)
#include "tst_bubble_table.moc"
