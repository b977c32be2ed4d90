// Checks which cases the scatter plots, against case lists computed outside the code (a Python
// loop with the same accumulation and ties to even).
#include "core/generation/scatter_thinning.h"

#include <QTest>
#include <numeric>

using namespace marlox;

// Compares thinnedCases(N, points) with whole lists for short rows, and with head, tail, count and
// sum for long ones.
class TestScatterThinning : public QObject
{
    Q_OBJECT

private slots:
    void listedCases_data();
    void listedCases();
    void longLists_data();
    void longLists();
};

void TestScatterThinning::listedCases_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("points");
    QTest::addColumn<std::vector<int>>("expected");

    // The step is 1000/7 ≈ 142.857, so the cases are 143, then 285.714 to 286, 428.571 to 429 and
    // 571.429 to 571. The seventh accumulated step falls past 1000 and is dropped.
    QTest::newRow("N 1000, 7 points: the seventh falls past N")
        << 1000 << 7 << std::vector<int>{143, 286, 429, 571, 714, 857};
    // Step 2.5: 2.5 to 2, then 5, 7.5 to 8, 10, 12.5 to 12. Halves go to the even neighbour.
    QTest::newRow("N 100, 40 points: ties to even")
        << 100 << 40 << std::vector<int>{2,  5,  8,  10, 12, 15, 18, 20, 22, 25, 28, 30, 32, 35,
                                         38, 40, 42, 45, 48, 50, 52, 55, 58, 60, 62, 65, 68, 70,
                                         72, 75, 78, 80, 82, 85, 88, 90, 92, 95, 98, 100};
    // Step 10/3: 3.333 to 3, 6.667 to 7, then 10.
    QTest::newRow("N 10, 3 points") << 10 << 3 << std::vector<int>{3, 7, 10};
    QTest::newRow("N 10, 10 points") << 10 << 10 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // One point gives a step of 11, so the only case is the last.
    QTest::newRow("N 11, 1 point: the last case") << 11 << 1 << std::vector<int>{11};
    // No cases give an empty list, whatever the number of points.
    QTest::newRow("N 0") << 0 << 10 << std::vector<int>{};
}

void TestScatterThinning::listedCases()
{
    QFETCH(int, N);
    QFETCH(int, points);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(thinnedCases(N, points), expected);
}

void TestScatterThinning::longLists_data()
{
    QTest::addColumn<int>("N");
    QTest::addColumn<int>("points");
    QTest::addColumn<std::vector<int>>("head");
    QTest::addColumn<std::vector<int>>("tail");
    QTest::addColumn<int>("count");
    QTest::addColumn<long long>("sum");

    // Step 1000/300 ≈ 3.333: 3, then 6.667 to 7, 10 and so on, for 299 cases summing to 149500.
    QTest::newRow("N 1000, 300 points: 299, the last past N")
        << 1000 << 300 << std::vector<int>{3, 7, 10, 13, 17, 20} << std::vector<int>{990, 993, 997}
        << 299 << 149500LL;
    // Every case, in order.
    const std::vector<int> head{1, 2, 3, 4, 5, 6};
    const std::vector<int> tail{98, 99, 100};
    // Points at least N, zero or negative all give every case from 1 to 100 once, summing to 5050.
    QTest::newRow("more points than cases") << 100 << 1000 << head << tail << 100 << 5050LL;
    QTest::newRow("points = N") << 100 << 100 << head << tail << 100 << 5050LL;
    QTest::newRow("negative points") << 100 << -5 << head << tail << 100 << 5050LL;
    QTest::newRow("no points") << 100 << 0 << head << tail << 100 << 5050LL;
}

void TestScatterThinning::longLists()
{
    QFETCH(int, N);
    QFETCH(int, points);
    QFETCH(std::vector<int>, head);
    QFETCH(std::vector<int>, tail);
    QFETCH(int, count);
    QFETCH(long long, sum);
    const std::vector<int> cases = thinnedCases(N, points);
    QCOMPARE(static_cast<int>(cases.size()), count);
    QVERIFY(std::equal(head.begin(), head.end(), cases.begin()));
    // Reverse iterators match tail against the last three cases, in order.
    QVERIFY(std::equal(tail.rbegin(), tail.rend(), cases.rbegin()));
    QCOMPARE(std::accumulate(cases.begin(), cases.end(), 0LL), sum);
    QVERIFY(std::is_sorted(cases.begin(), cases.end()));
    // Sorted with no equal neighbours means strictly increasing, so no case is listed twice.
    QVERIFY(std::adjacent_find(cases.begin(), cases.end()) == cases.end());
}

QTEST_GUILESS_MAIN(TestScatterThinning)
#include "tst_scatter_thinning.moc"
