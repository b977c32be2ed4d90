// Checks the frequency-bubble table: the order and counts of distinct pairs, its sparseness,
// and the radii, with expected radii worked out by hand from the two end points of the line.
#include "generation/bubble_table.h"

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
};

namespace {

using Pairs = std::vector<std::pair<double, double>>;

// A sample of the given pairs, index 0 unused.
struct Sample
{
    std::vector<double> v1{0.0}, cv2{0.0};
    int N = 0;
    explicit Sample(const Pairs &pairs)
    {
        for (const auto &[x, y] : pairs) {
            v1.push_back(x);
            cv2.push_back(y);
            ++N;
        }
    }
};

// `count` cases on the pair (count, -count) for each count from first to last.
Pairs CountsFromTo(int first, int last)
{
    Pairs pairs;
    // Interleaved, so a pair's cases are not neighbours.
    for (int round = 0; round < last; ++round)
        for (int count = first; count <= last; ++count)
            if (round < count)
                pairs.emplace_back(count, -count);
    return pairs;
}

double RadiusOfPair(const BubbleTable &table, double x, double y)
{
    for (int j = 1; j <= table.ict; ++j)
        for (int k = 1; k <= table.ycatsperx[j]; ++k)
            if (table.xidval[j] == x && table.yidval[j][k] == y)
                return table.yradius[j][k];
    return std::nan("");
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
    const BubbleRadiusLine line = BubbleRadii(testmin, testmax);
    QVERIFY2(std::fabs(line.radius(count) - radius) <= 1e-15,
             qPrintable(QString::number(line.radius(count), 'g', 17)));
    QCOMPARE(line.maxradius, 0.4);
}

void TestBubbleTable::radiiOfBuiltTables_data()
{
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<Pairs>("radii"); // (count of the pair (count, -count), radius)

    QTest::newRow("counts 1 to 20")
        << CountsFromTo(1, 20) << Pairs{{1, 0.05}, {10, 0.2157894737}, {20, 0.4}};
    QTest::newRow("counts 1 to 5")
        << CountsFromTo(1, 5) << Pairs{{1, 0.025}, {3, 0.2125}, {5, 0.4}};
    QTest::newRow("counts 2 to 7") << CountsFromTo(2, 7) << Pairs{{2, 0.05}, {4, 0.19}, {7, 0.4}};
    QTest::newRow("every case its own pair")
        << Pairs{{1, -1}, {2, -2}, {3, -3}, {4, -4}} << Pairs{{1, 0.2125}, {4, 0.2125}};
    QTest::newRow("every case on one pair") << Pairs(7, {5, -5}) << Pairs{{5, 0.2125}};
}

void TestBubbleTable::radiiOfBuiltTables()
{
    QFETCH(Pairs, pairs);
    QFETCH(Pairs, radii);
    const Sample sample(pairs);
    const BubbleTable table = BuildBubbleTable(sample.v1, sample.cv2, sample.N);
    for (const auto &[count, radius] : radii)
        QVERIFY2(std::fabs(RadiusOfPair(table, count, -count) - radius) <= 1e-10,
                 qPrintable(QStringLiteral("pair with %1 cases").arg(count)));
    int total = 0;
    for (int j = 1; j <= table.ict; ++j)
        for (int k = 1; k <= table.ycatsperx[j]; ++k)
            total += table.yidcount[j][k];
    QCOMPARE(total, sample.N);
    QCOMPARE(table.bubble_sig, 0);
}

void TestBubbleTable::pairsInOrderOfFirstAppearance()
{
    // X appears as 5, 2, 9 (not sorted); at X = 5 the Y values appear as 1, 3; -0 and 0 are one
    // value, and values are read as their nearest whole number.
    const Sample sample(
        Pairs{{5, 1}, {2, 1}, {5, 3}, {9, 1}, {2.0, 1}, {5, 1}, {5, 1}, {-0.0, 0}, {0.0, -0.0}});
    const BubbleTable table = BuildBubbleTable(sample.v1, sample.cv2, sample.N);
    QCOMPARE(table.ict, 4);
    QCOMPARE(table.xidval, (std::vector<double>{0, 5, 2, 9, 0}));
    QCOMPARE(table.ycatsperx, (std::vector<int>{0, 2, 1, 1, 1}));
    QCOMPARE(table.yidval[1], (std::vector<double>{0, 1, 3}));
    QCOMPARE(table.yidcount[1], (std::vector<int>{0, 3, 1}));
    QCOMPARE(table.yidcount[2], (std::vector<int>{0, 2}));
    QCOMPARE(table.yidcount[4], (std::vector<int>{0, 2}));
    QVERIFY(!std::signbit(table.xidval[4]));
    // Counts 1 to 3: 0.025 to 0.4.
    QCOMPARE(table.yradius[1][1], 0.4);
    QVERIFY(std::fabs(table.yradius[1][2] - 0.025) <= 1e-15);
    QVERIFY(std::fabs(table.yradius[2][1] - 0.2125) <= 1e-15);
}

void TestBubbleTable::wideRangesStaySparse()
{
    // Observed ranges of two billion: the table holds the three distinct pairs only.
    const Sample sample(Pairs{{-1e9, 1e9}, {1e9, -1e9}, {-1e9, 1e9}, {1e9, 1e9}});
    const BubbleTable table = BuildBubbleTable(sample.v1, sample.cv2, sample.N);
    QCOMPARE(table.ict, 2);
    QCOMPARE(table.xidval.size(), std::size_t(3));
    QCOMPARE(table.yidval[2], (std::vector<double>{0, -1e9, 1e9}));
    QCOMPARE(table.yidcount[1], (std::vector<int>{0, 2}));
}

void TestBubbleTable::emptySample()
{
    const Sample sample(Pairs{});
    const BubbleTable table = BuildBubbleTable(sample.v1, sample.cv2, 0);
    QCOMPARE(table.ict, 0);
    const BubbleTable none = BuildBubbleTable({}, {}, 5);
    QCOMPARE(none.ict, 0);
}

QTEST_GUILESS_MAIN(TestBubbleTable)
#include "tst_bubble_table.moc"
