// Checks every text of the consequences grid's columns, in the C locale and a comma locale.
// Expected texts by hand: 1000 x 0.158655 = 158.655 rounds to 159; 15.8655% has five significant
// digits 15.866 and so shows 15.87%; 0.127398 / 0.158655 = 0.80299 shows 0.803.
#include "cell_lookup.h"
#include "core/cutscore/agrid_columns.h"
#include "generation/locale_cases.h"

#include <QTest>
#include <cmath>

using namespace marlox;
using namespace Qt::StringLiterals;

// Registers CutSubset as a metatype, so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(marlox::CutSubset)

namespace {

const double kPX = 0.158655253931;
const double kPXY = 0.127398206577;
// The NaN marks rows where subsetColumn leaves expectedShare unset, which turns every row that
// needs the expected share into a dash.
const double kUndefined = std::nan("");

// Statistics for subsets with more than five cases. sdY of 0.5000004 checks that six decimals
// round it to "0.500000" and not up.
SubsetStatistics someStatistics()
{
    SubsetStatistics s;
    s.meanX = 1.5;
    s.sdX = 0.25;
    s.meanY = -2.0;
    s.sdY = 0.5000004;
    s.r = 0.4;
    return s;
}

// Builds one C-locale text per grid row: the header, n, the seven rows passed in, then the five
// statistics texts that match someStatistics().
QStringList expectedRows(const QString &header, const QString &n, const QStringList &rows2To8)
{
    return QStringList{header, n} + rows2To8 +
           QStringList{u"1.500000"_s, u"0.250000"_s, u"-2.000000"_s, u"0.500000"_s, u"0.400000"_s};
}

} // namespace

class TestAgridColumns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void totalColumn_data();
    void totalColumn();
    void headers_data();
    void headers();
    void subsetColumn_data();
    void subsetColumn();
    void clearedColumnEmptiesTheHeaderToo();
};

void TestAgridColumns::initTestCase()
{
    // Gives every test a fixed default locale to start from; the data-driven tests then set their
    // own through testing::DefaultLocale.
    QLocale::setDefault(QLocale::c());
}

void TestAgridColumns::totalColumn_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale &locale : testing::textLocales())
        QTest::addRow("%s", qPrintable(locale.name())) << locale;
}

// The total column must never write the header row and must write each other row exactly once.
// Examples: 0.0123456789 shows "0.012346", and 0.5004999 rounds up to "0.500500".
void TestAgridColumns::totalColumn()
{
    QFETCH(QLocale, locale);
    const testing::DefaultLocale userLocale(locale);
    SampleStatistics stats;
    stats.meanX = 0.0123456789;
    stats.sdX = 0.98765;
    stats.meanY = -0.5;
    stats.sdY = 1.25;
    stats.correlation = 0.5004999;
    const QList<GridCellText> cells = agridTotalColumn(1000, stats);
    const QStringList expected{u"1000"_s,     u"-"_s,        u"100%"_s,      u"-"_s,
                               u"-"_s,        u"-"_s,        u"-"_s,         u"-"_s,
                               u"0.012346"_s, u"0.987650"_s, u"-0.500000"_s, u"1.250000"_s,
                               u"0.500500"_s};
    const int col = AgridColumn::Total;
    QCOMPARE(testing::writesAt(cells, col, AgridRow::Header), 0);
    // expected[0] belongs to the row after the header, so row - 1 indexes it as long as the header
    // is row 0.
    for (int row = AgridRow::Header + 1; row < kAgridRows; ++row) {
        QCOMPARE(testing::writesAt(cells, col, row), 1);
        QCOMPARE(testing::textAt(cells, col, row), testing::inLocale(expected[row - 1], locale));
    }
}

void TestAgridColumns::headers_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<CutSubset>("subset");
    QTest::addColumn<double>("cut");
    QTest::addColumn<QString>("header");
    for (const QLocale &locale : testing::textLocales()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s / %s", qPrintable(locale.name()), name);
        };
        const auto in = [&](const QString &text) { return testing::inLocale(text, locale); };
        // A cut shows four decimals, so -12.345678 becomes -12.3457, and 123456.789 still gets
        // four decimals as 123456.7900.
        row("X cut at 0.5") << locale << CutSubset::AboveX << 0.5 << in(u"Above X-cut of 0.5000"_s);
        row("Y cut, four decimals")
            << locale << CutSubset::AboveY << -12.345678 << in(u"Above Y-cut of -12.3457"_s);
        row("eight significant digits")
            << locale << CutSubset::AboveX << 123456.789 << in(u"Above X-cut of 123456.7900"_s);
        // The both-cuts header holds no number, so it skips inLocale and must read the same in
        // every locale.
        row("both cuts") << locale << CutSubset::AboveXY << 0.5 << u"Above X & Y-cuts"_s;
    }
}

void TestAgridColumns::headers()
{
    QFETCH(QLocale, locale);
    QFETCH(CutSubset, subset);
    QFETCH(double, cut);
    QFETCH(QString, header);
    const testing::DefaultLocale userLocale(locale);
    // The same cut is passed as both xcut and ycut, so only the subset decides which cut the
    // header names.
    QCOMPARE(agridHeaderText(subset, cut, cut), header);
}

void TestAgridColumns::subsetColumn_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<CutSubset>("subset");
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("share"); // NaN: no standardised cut
    QTest::addColumn<double>("observedShareAboveX");
    QTest::addColumn<double>("expectedShareAboveX");
    QTest::addColumn<QStringList>("rows"); // every row in the C locale

    const QString dash = u"-"_s;
    const QString few = u"too few cases"_s;
    // These headers match the cuts that subsetColumn sets, xcut 1.0 and ycut -2.0.
    const QString xHeader = u"Above X-cut of 1.0000"_s;
    const QString yHeader = u"Above Y-cut of -2.0000"_s;
    const QString xyHeader = u"Above X & Y-cuts"_s;
    for (const QLocale &locale : testing::textLocales()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s / %s", qPrintable(locale.name()), name);
        };
        row("above X") << locale << CutSubset::AboveX << 1000 << 200.0 << kPX << 0.0 << 0.0
                       << expectedRows(
                              xHeader, u"200"_s,
                              {u"159"_s, u"20.00%"_s, u"15.87%"_s, dash, dash, dash, dash});
        row("above X, every case")
            << locale << CutSubset::AboveX << 1000 << 1000.0 << 1.0 << 0.0 << 0.0
            << expectedRows(xHeader, u"1000"_s,
                            {u"1000"_s, u"100.00%"_s, u"100.00%"_s, dash, dash, dash, dash});
        // The expected count N x share is 1001 x 0.5 = 500.5 and shows "500", while the next row
        // has 1003 x 0.5 = 501.5 and shows "502". The observed share is 6 / 1001 = 0.599%, which
        // shows "0.60%".
        row("above Y, 500.5 expected")
            << locale << CutSubset::AboveY << 1001 << 6.0 << 0.5 << 0.0 << 0.0
            << expectedRows(yHeader, u"6"_s,
                            {u"500"_s, u"0.60%"_s, u"50.00%"_s, dash, dash, dash, dash});
        row("above Y, 501.5 expected")
            << locale << CutSubset::AboveY << 1003 << 6.0 << 0.5 << 0.0 << 0.0
            << expectedRows(yHeader, u"6"_s,
                            {u"502"_s, u"0.60%"_s, u"50.00%"_s, dash, dash, dash, dash});
        // N = 1000, casesAboveX = 200, casesAboveXY = 150: 0.200 and 150 / 200 = 0.750.
        row("above both") << locale << CutSubset::AboveXY << 1000 << 150.0 << kPXY << 0.2 << kPX
                          << expectedRows(xyHeader, u"150"_s,
                                          {u"127"_s, u"15.00%"_s, u"12.74%"_s, u"0.200"_s,
                                           u"0.159"_s, u"0.750"_s, u"0.803"_s});
        // With a zero expected share the count and percentage show zeros, but the ratio that
        // divides by this share shows a dash.
        row("above both, no share above the X cut")
            << locale << CutSubset::AboveXY << 1000 << 150.0 << 0.0 << 0.2 << 0.0
            << expectedRows(
                   xyHeader, u"150"_s,
                   {u"0"_s, u"15.00%"_s, u"0.00%"_s, u"0.200"_s, u"0.000"_s, u"0.750"_s, dash});
        row("above X, no standardised cut")
            << locale << CutSubset::AboveX << 1000 << 200.0 << kUndefined << 0.0 << 0.0
            << expectedRows(xHeader, u"200"_s, {dash, u"20.00%"_s, dash, dash, dash, dash, dash});
        row("above both, no standardised cut")
            << locale << CutSubset::AboveXY << 1000 << 150.0 << kUndefined << 0.2 << kPX
            << expectedRows(xyHeader, u"150"_s,
                            {dash, u"15.00%"_s, dash, u"0.200"_s, dash, u"0.750"_s, dash});
        // With five cases or fewer, the count, shares and statistics show "too few cases". For a
        // single-cut subset the four rows that belong to the both-cuts column stay dashes, while
        // AboveXY fills every row after n with the message.
        row("above X, five cases") << locale << CutSubset::AboveX << 1000 << 5.0 << kPX << 0.0
                                   << 0.0 << QStringList{xHeader, u"5"_s, few, few, few, dash, dash,
                                                         dash,    dash,   few, few, few, few,  few};
        row("above Y, no case") << locale << CutSubset::AboveY << 1000 << 0.0 << 0.5 << 0.0 << 0.0
                                << QStringList{yHeader, u"0"_s, few, few, few, dash, dash,
                                               dash,    dash,   few, few, few, few,  few};
        row("above both, five cases")
            << locale << CutSubset::AboveXY << 1000 << 5.0 << kPXY << 0.2 << kPX
            << QStringList{xyHeader, u"5"_s, few, few, few, few, few,
                           few,      few,    few, few, few, few, few};
    }
}

void TestAgridColumns::subsetColumn()
{
    QFETCH(QLocale, locale);
    QFETCH(CutSubset, subset);
    QFETCH(int, N);
    QFETCH(double, n);
    QFETCH(double, share);
    QFETCH(double, observedShareAboveX);
    QFETCH(double, expectedShareAboveX);
    QFETCH(QStringList, rows);
    const testing::DefaultLocale userLocale(locale);

    AgridColumnValues values;
    values.subset = subset;
    values.xcut = 1.0;
    values.ycut = -2.0;
    values.N = N;
    values.n = n;
    // Statistics are given only above five cases, the same threshold at which the rows stop
    // reading "too few cases".
    if (n > 5.0)
        values.statistics = someStatistics();
    if (!std::isnan(share))
        values.expectedShare = share;
    values.observedShareAboveX = observedShareAboveX;
    values.expectedShareAboveX = expectedShareAboveX;

    const QList<GridCellText> cells = agridSubsetColumn(values);
    // Each subset writes only its own column, with exactly one write per row, and each text is
    // compared after inLocale turns the C-locale text into the test's locale.
    const int col = agridColumnOf(subset);
    QCOMPARE(cells.size(), kAgridRows);
    for (int row = 0; row < kAgridRows; ++row) {
        QCOMPARE(testing::writesAt(cells, col, row), 1);
        QCOMPARE(testing::textAt(cells, col, row), testing::inLocale(rows[row], locale));
    }
}

void TestAgridColumns::clearedColumnEmptiesTheHeaderToo()
{
    for (CutSubset subset : {CutSubset::AboveX, CutSubset::AboveY, CutSubset::AboveXY}) {
        // Clearing must empty every row of the subset's column, the header included, for all three
        // subsets.
        const QList<GridCellText> cells = agridClearedColumn(subset);
        QCOMPARE(cells.size(), kAgridRows);
        for (int row = 0; row < kAgridRows; ++row)
            QCOMPARE(testing::textAt(cells, agridColumnOf(subset), row), QString());
    }
}

// GUI-less main: the column builders only return text lists, so no widget is created.
QTEST_GUILESS_MAIN(TestAgridColumns)
#include "tst_agrid_columns.moc"
