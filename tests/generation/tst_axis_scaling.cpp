// Checks the increments and ranges a run gives the two axes, with and without the axes dialog
// holding the axis. Expected values worked out by hand.
#include "core/generation/axis_scaling.h"

#include <QTest>
#include <cmath>

using namespace marlox;

// Each _data slot feeds rows to the test slot of the same name.
class TestAxisScaling : public QObject
{
    Q_OBJECT

private slots:
    void increment_data();
    void increment();
    void axisForRun_data();
    void axisForRun();
};

void TestAxisScaling::increment_data()
{
    QTest::addColumn<double>("minval");
    QTest::addColumn<double>("maxval");
    QTest::addColumn<bool>("integers");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Whole-number axes: range / 10 to the nearest whole number, ties to even, never 0.
    QTest::newRow("25: 2.5 goes to 2") << 0.0 << 25.0 << true << 2.0 << 0.0;
    // The range is 15 − (−20) = 35, and 3.5 is a tie that goes to the even 4.
    QTest::newRow("35: 3.5 goes to 4") << -20.0 << 15.0 << true << 4.0 << 0.0;
    QTest::newRow("15: 1.5 goes to 2") << 3.0 << 18.0 << true << 2.0 << 0.0;
    QTest::newRow("45: 4.5 goes to 4") << 0.0 << 45.0 << true << 4.0 << 0.0;
    QTest::newRow("5: 0.5 gives 0, made 1") << -3.0 << 2.0 << true << 1.0 << 0.0;
    QTest::newRow("4: 0.4 gives 0, made 1") << 1.0 << 5.0 << true << 1.0 << 0.0;
    QTest::newRow("0: made 1") << 7.0 << 7.0 << true << 1.0 << 0.0;
    QTest::newRow("26: 2.6 goes to 3") << 0.0 << 26.0 << true << 3.0 << 0.0;
    // Real axes: not rounded.
    QTest::newRow("real 7.3") << 1.2 << 8.5 << false << 0.73 << 1e-15;
    QTest::newRow("real 0.5") << -0.25 << 0.25 << false << 0.05 << 1e-16;
    // A real axis with no range gets an increment of 0, while a whole-number axis with no range
    // gets 1.
    QTest::newRow("real, no range") << 3.0 << 3.0 << false << 0.0 << 0.0;
}

void TestAxisScaling::increment()
{
    QFETCH(double, minval);
    QFETCH(double, maxval);
    QFETCH(bool, integers);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double inc = axisIncrement(minval, maxval, integers);
    // The increment is printed with 17 significant digits on failure, so the size of a miss can be
    // read.
    QVERIFY2(std::fabs(inc - expected) <= tolerance, qPrintable(QString::number(inc, 'g', 17)));
}

void TestAxisScaling::axisForRun_data()
{
    QTest::addColumn<bool>("userHolds");
    QTest::addColumn<double>("minval");
    QTest::addColumn<double>("maxval");
    QTest::addColumn<double>("editMin");
    QTest::addColumn<double>("editMax");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<double>("expectedInc");
    QTest::addColumn<bool>("editsTakeObserved");
    QTest::addColumn<bool>("editsShownValid");

    // The run's own increment is 2 and the increment edit shows 5 in every row.
    QTest::newRow("free axis: observed range")
        << false << -3.0 << 4.0 << 0.0 << 10.0 << -3.0 << 4.0 << 2.0 << true << false;
    // A free axis takes the observed range as it is, even where that range lies outside what the
    // edits can hold.
    QTest::newRow("free axis beyond the edits' limits: unclipped")
        << false << -2e7 << 3e7 << 0.0 << 10.0 << -2e7 << 3e7 << 2.0 << true << false;
    QTest::newRow("held axis: the user's range and increment")
        << true << -3.0 << 4.0 << 0.0 << 10.0 << 0.0 << 10.0 << 5.0 << false << false;
    // A held pair whose minimum is not below its maximum falls back to the observed range; the
    // increment stays the user's 5, and the edits are marked as showing a valid range again.
    QTest::newRow("held axis, empty pair 5 to 5: observed, edits repaired")
        << true << -3.0 << 4.0 << 5.0 << 5.0 << -3.0 << 4.0 << 5.0 << true << true;
    QTest::newRow("held axis, reversed pair")
        << true << -3.0 << 4.0 << 6.0 << 5.0 << -3.0 << 4.0 << 5.0 << true << true;
    // After the edits are repaired, the returned range is what the edits show, -9999999 to
    // 9999998, and not the observed -2e7 to 3e7.
    QTest::newRow("held axis, repaired beyond the limits: what the edits show")
        << true << -2e7 << 3e7 << 1.0 << -1.0 << -9999999.0 << 9999998.0 << 5.0 << true << true;
}

void TestAxisScaling::axisForRun()
{
    QFETCH(bool, userHolds);
    QFETCH(double, minval);
    QFETCH(double, maxval);
    QFETCH(double, editMin);
    QFETCH(double, editMax);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(double, expectedInc);
    QFETCH(bool, editsTakeObserved);
    QFETCH(bool, editsShownValid);
    const RunAxis axis =
        marlox::axisForRun(userHolds, minval, maxval, 2.0, {editMin, editMax, 5.0});
    QCOMPARE(axis.min, expectedMin);
    QCOMPARE(axis.max, expectedMax);
    QCOMPARE(axis.inc, expectedInc);
    QCOMPARE(axis.editsTakeObserved, editsTakeObserved);
    QCOMPARE(axis.editsShownValid, editsShownValid);
}

QTEST_GUILESS_MAIN(TestAxisScaling)
#include "tst_axis_scaling.moc"
