// What "Compute" refuses, typed and pressed as a user does: a sample size out of range leaves the
// next run as quick as any, a real typed with a group separator is not a number, and a sample
// whose statistics overflow ends the run with a message instead of "nan" results.
#include "main_window_fixture.h"
#include "ui/platform/chart.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/string_grid.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString kNotAFloat = QStringLiteral("Cell does not contain a float value");

} // namespace

class TestComputeRejections : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { fixture.close(); }
    void rejectedSampleSizeLeavesTheNextRunAlone_data();
    void rejectedSampleSizeLeavesTheNextRunAlone();
    void groupSeparatorInARealCell_data();
    void groupSeparatorInARealCell();
    void overflowingStatisticsEndTheRun_data();
    void overflowingStatisticsEndTheRun();

private:
    MainWindow &w() { return *fixture.window; }
    bool compute() { return user::click(w().computeButton()); }
    MainWindowFixture fixture;
};

void TestComputeRejections::rejectedSampleSizeLeavesTheNextRunAlone_data()
{
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("clearedRows"); // the data table's rows while the next run clears it
    QTest::newRow("two billion") << "2000000000"
                                 << "The sample size must not exceed 10,000,000; please re-specify"
                                 << 10000002;
    QTest::newRow("negative") << "-5"
                              << "The sample size must be > 10; please re-specify" << 1;
    QTest::newRow("five") << "5"
                          << "The sample size must be > 10; please re-specify" << 5;
}

void TestComputeRejections::rejectedSampleSizeLeavesTheNextRunAlone()
{
    QFETCH(QString, n);
    QFETCH(QString, message);
    QFETCH(int, clearedRows);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("outside the")));
    fixture.open();
    QVERIFY(fixture.typeSetup({"s1=1", "s2=" + n}));
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(compute());
    QCOMPARE(fixture.dialogs.shown.last().text, message);

    // The next attempt clears the data table with the rejected N before it reads its own; a
    // check stops it there, so the table keeps that size.
    QVERIFY(fixture.typeSetup({"s2=1000", "x2=0"}));
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(compute());
    QCOMPARE(w().cordat()->rowCount(), clearedRows);
    QCOMPARE(w().cordat()->cell(0, 0), QStringLiteral("Case #"));

    QVERIFY(fixture.typeSetup({"x2=1"}));
    QVERIFY(compute());
    QCOMPARE(w().run().sample.size(), 1000);
    QCOMPARE(w().cordat()->rowCount(), 1002);
    QCOMPARE(fixture.dialogs.shown.size(), 2);
}

void TestComputeRejections::groupSeparatorInARealCell_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("real");     // a real with the group separator
    QTest::addColumn<QString>("thousand"); // an integer with it
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0,500"
                             << "1,000";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "0.500"
                            << "1.000";
}

void TestComputeRejections::groupSeparatorInARealCell()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, real);
    QFETCH(QString, thousand);
    fixture.open(locale);
    // Not a mean of 500: no number at all.
    for (const QString &cell : {"x1=" + real, "y2=" + real, "s1=" + real}) {
        QVERIFY(fixture.typeSetup({"x1=0", "y2=1", "s1=1", cell}));
        fixture.dialogs.expect(DialogKind::Error);
        QVERIFY(compute());
        QCOMPARE(fixture.dialogs.shown.last().text, kNotAFloat);
        QCOMPARE(w().run().statistics.samplesInRun, 0);
    }
    // The group separator stays allowed in integer cells.
    QVERIFY(fixture.typeSetup({"x1=0", "y2=1", "s1=1", "s2=" + thousand}));
    QVERIFY(compute());
    QCOMPARE(w().run().sample.size(), 1000);
    QCOMPARE(fixture.dialogs.shown.size(), 3);
}

void TestComputeRejections::overflowingStatisticsEndTheRun_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("statistic");
    QTest::newRow("X squares overflow")
        << QStringList{"x2=1e200", "x3=-1e250", "x4=1e250"} << "X standard deviation";
    QTest::newRow("Y squares overflow")
        << QStringList{"y2=1e200", "y3=-1e250", "y4=1e250"} << "Y standard deviation";
    // Each sum of squares fits, their product does not: the correlation would read 0.
    QTest::newRow("product overflows")
        << QStringList{"x2=1e80", "x3=-1e90", "x4=1e90", "y2=1e80", "y3=-1e90", "y4=1e90"}
        << "correlation";
}

void TestComputeRejections::overflowingStatisticsEndTheRun()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, statistic);
    fixture.open();
    QVERIFY(fixture.typeSetup({"s1=1", "s2=100"}));
    QVERIFY(compute());
    const marlox::Sample previous = w().run().sample;
    const marlox::SampleStatistics previousStats = w().run().statistics;

    // One iteration between questions: a sample that fails the tolerance would ask at once.
    QVERIFY(fixture.typeSetup(QStringList{"s1=0.5", "s4=1"} + cells));
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(compute());
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QCOMPARE(fixture.dialogs.shown[0].text,
             "The " + statistic +
                 " of the sample is not a finite number: the sums of its values exceed the "
                 "largest real number. Please re-specify smaller means, standard deviations or "
                 "bounds");

    QCOMPARE(w().run().sample.xValues, previous.xValues);
    QCOMPARE(w().run().sample.yValues, previous.yValues);
    QCOMPARE(w().run().statistics.correlation, previousStats.correlation);
    QCOMPARE(w().run().statistics.samplesInRun, previousStats.samplesInRun);
    QVERIFY(!w().prog()->isVisible());
    // Nothing shows "nan": neither the Actual columns nor the graph.
    for (StringGrid *grid : {w().sgrid(), w().xgrid(), w().ygrid()})
        QVERIFY(!user::paintedTexts(grid).join(u'|').contains(u"nan", Qt::CaseInsensitive));
    QVERIFY(!user::paintedTexts(w().Chart1()).join(u'|').contains(u"nan", Qt::CaseInsensitive));
}

QTEST_MAIN(TestComputeRejections)
#include "tst_compute_rejections.moc"
