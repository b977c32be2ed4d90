// Checks the three cut regressions as the window runs them, X and Y first and both cuts last, on
// samples built so that the counts above each cut are known by construction; and the cells A to
// D, whose sum must be N for any cuts.
#include "cell_lookup.h"
#include "core/cutscore/agrid_columns.h"
#include "core/cutscore/cut_consequences.h"
#include "generation/locale_cases.h"

#include <QTest>
#include <vector>

using namespace marlox;
using namespace Qt::StringLiterals;

namespace {

// 1000 cases: 150 above both cuts at 0.5, 50 above the X cut only, 100 above the Y cut only and
// 700 above neither; no value lies between 0 and 0.5, so cuts at 0 find the same cases.
struct BuiltSample
{
    std::vector<double> xValues, yValues;
    BuiltSample()
    {
        xValues.push_back(0.0);
        yValues.push_back(0.0);
        // Each i falls in one block: cases 1–150 have X and Y above 1, 151–200 only X above 1,
        // 201–300 only Y above 1, and 301–1000 both below −1. This gives the 150/50/100/700 split.
        for (int i = 1; i <= 1000; ++i) {
            // spread runs from 0.001 to 1.0, so X over the first 200 cases rises from 1.001 to
            // 1.200 in steps of 0.001. The five-or-six cut tests rely on that order.
            const double spread = i / 1000.0;
            if (i <= 150)
                add(1.0 + spread, 1.0 + (i % 7) / 10.0);
            else if (i <= 200)
                add(1.0 + spread, -1.0 - spread);
            else if (i <= 300)
                add(-1.0 - spread, 1.0 + spread);
            else
                add(-1.0 - spread, -1.0 - (i % 5) / 10.0);
        }
    }
    // Keeps both vectors the same length, so each X is paired with its Y at one index.
    void add(double x, double y)
    {
        xValues.push_back(x);
        yValues.push_back(y);
    }
};

// The whole sample's model for the expected rows: standard normal, r = 0.
CutInputs testInputs(const BuiltSample &sample, double xcut, double ycut)
{
    CutInputs inputs;
    inputs.xValues = sample.xValues;
    inputs.yValues = sample.yValues;
    // Subtracting one leaves the leading 0.0 at index 0 out of N, giving N = 1000 for the built
    // sample with its cases at indices 1 to 1000.
    inputs.N = static_cast<int>(sample.xValues.size()) - 1;
    inputs.stats.sdX = 1.0;
    inputs.stats.sdY = 1.0;
    inputs.stats.minX = -2.0;
    inputs.stats.maxX = 2.0;
    inputs.xcut = xcut;
    inputs.ycut = ycut;
    return inputs;
}

// X and Y first, then both cuts with what they left, as the window calls them.
struct ThreeRegressions
{
    CutRegression x, y, xy;
};
ThreeRegressions runAll(const CutInputs &inputs)
{
    // The both-cuts regression reads the X and Y counts and the X shares from the first two
    // results, so the X and Y regressions must run first. An absent share is passed on as 0.0.
    ThreeRegressions r;
    r.x = xCutRegression(inputs);
    r.y = yCutRegression(inputs);
    AboveCutsSoFar soFar;
    soFar.casesAboveX = r.x.count;
    soFar.casesAboveY = r.y.count;
    // At cuts of 0.5 the X regression yields count 200 and observed share 0.2, which become the
    // soFar values.
    soFar.observedShareAboveX = r.x.observedShareAboveX.value_or(0.0);
    soFar.expectedShareAboveX = r.x.expectedShareAboveX.value_or(0.0);
    r.xy = xYCutRegression(inputs, soFar);
    return r;
}

// A + B + C + D as the window fills the edit boxes: D from B's text.
qlonglong dichotSum(const CutRegression &xy, int N, double casesAboveY)
{
    // dichot is dereferenced without a check, so callers must confirm it has a value first, as
    // dichotCellsSumToN does.
    const DichotCells &cells = *xy.dichot;
    const std::optional<QString> d = dichotDText(N, casesAboveY, cells.B);
    // A missing D adds −1, so a failed D text makes the sum miss N instead of going unnoticed.
    return cells.A.toLongLong() + cells.B.toLongLong() + cells.C.toLongLong() +
           (d ? d->toLongLong() : -1);
}

} // namespace

class TestCutConsequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectionRatioAndSuccesses_data();
    void selectionRatioAndSuccesses();
    void independenceAtTheMeans();
    void fiveOrSixCasesAboveTheCut_data();
    void fiveOrSixCasesAboveTheCut();
    void cutBelowTheSmallestValue();
    void everyXEqualAboveTheCut();
    void noStandardisedCut();
    void dichotCellsSumToN_data();
    void dichotCellsSumToN();
    void dichotDNeedsAnIntegerB();
};

void TestCutConsequences::initTestCase()
{
    // Puts the default in the C locale so literal texts such as "0.500" and "50.00%" in the later
    // tests compare exactly. Only selectionRatioAndSuccesses varies the locale, through its data
    // rows.
    QLocale::setDefault(QLocale::c());
}

void TestCutConsequences::selectionRatioAndSuccesses_data()
{
    QTest::addColumn<QLocale>("locale");
    // Adds one row per locale from textLocales, named by the locale's name.
    for (const QLocale &locale : testing::textLocales())
        QTest::addRow("%s", qPrintable(locale.name())) << locale;
}

void TestCutConsequences::selectionRatioAndSuccesses()
{
    QFETCH(QLocale, locale);
    const testing::DefaultLocale userLocale(locale);
    const BuiltSample sample;
    // With both cuts at 0.5, cases 1–200 are above X (200), cases 1–150 and 201–300 are above Y
    // (250), and cases 1–150 are above both (150).
    const ThreeRegressions r = runAll(testInputs(sample, 0.5, 0.5));

    QCOMPARE(r.x.count, 200.0);
    QCOMPARE(r.y.count, 250.0);
    QCOMPARE(r.xy.count, 150.0);
    QCOMPARE(r.x.observedShareAboveX, std::optional<double>(0.2));
    QVERIFY(!r.y.observedShareAboveX && !r.xy.observedShareAboveX);
    // The cut headers and ratios are compared in their form for the row's locale. The count "150"
    // and the both-cuts header are compared as written.
    QCOMPARE(testing::textAt(r.x.column, AgridColumn::AboveX, AgridRow::Header),
             testing::inLocale(u"Above X-cut of 0.5000"_s, locale));
    QCOMPARE(testing::textAt(r.y.column, AgridColumn::AboveY, AgridRow::Header),
             testing::inLocale(u"Above Y-cut of 0.5000"_s, locale));
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::Header),
             u"Above X & Y-cuts"_s);
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ObservedCount),
             u"150"_s);
    // The ratio 0.200 is 200 cases selected out of 1000. The share 0.750 is the 150 of those 200
    // that are also above Y.
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ObservedSuccessRatio),
             testing::inLocale(u"0.200"_s, locale));
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ObservedSuccessShare),
             testing::inLocale(u"0.750"_s, locale));
    QVERIFY(r.xy.dichot.has_value());
    QCOMPARE(r.xy.dichot->A, u"150"_s);
    QCOMPARE(r.xy.dichot->B, u"50"_s);
    QCOMPARE(r.xy.dichot->C, u"100"_s);
    // D of 700 equals 1000 − 250 − 50, that is N minus the cases above Y minus B.
    QCOMPARE(dichotDText(1000, r.y.count, r.xy.dichot->B), std::optional<QString>(u"700"_s));

    for (const CutRegression *each : {&r.x, &r.y, &r.xy}) {
        QCOMPARE(each->line.change, SeriesChange::Draw);
        // A fresh testInputs call gives the same stats, so every regression must carry the total
        // column that agridTotalColumn builds for N = 1000.
        QCOMPARE(each->totalColumn, agridTotalColumn(1000, testInputs(sample, 0.5, 0.5).stats));
    }
}

void TestCutConsequences::independenceAtTheMeans()
{
    // r = 0 with both cuts at the means: pX = pY = 0.5 and pXY = 0.25.
    const BuiltSample sample;
    // The observed cases at cut 0 equal those at 0.5, but the expected rows come from the model.
    // That gives 500 of 1000 above each cut, 250 above both, and 0.25 / 0.5 = 0.500 as the
    // expected share.
    const ThreeRegressions r = runAll(testInputs(sample, 0.0, 0.0));
    QCOMPARE(testing::textAt(r.x.column, AgridColumn::AboveX, AgridRow::ExpectedCount), u"500"_s);
    QCOMPARE(testing::textAt(r.x.column, AgridColumn::AboveX, AgridRow::ExpectedPercent),
             u"50.00%"_s);
    QCOMPARE(testing::textAt(r.y.column, AgridColumn::AboveY, AgridRow::ExpectedCount), u"500"_s);
    QCOMPARE(testing::textAt(r.y.column, AgridColumn::AboveY, AgridRow::ExpectedPercent),
             u"50.00%"_s);
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ExpectedCount),
             u"250"_s);
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ExpectedPercent),
             u"25.00%"_s);
    QCOMPARE(r.x.expectedShareAboveX, std::optional<double>(0.5));
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ExpectedSuccessRatio),
             u"0.500"_s);
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ExpectedSuccessShare),
             u"0.500"_s);
}

void TestCutConsequences::fiveOrSixCasesAboveTheCut_data()
{
    QTest::addColumn<double>("xcut");
    QTest::addColumn<bool>("enough");
    // X runs 1.001 to 1.200 over the first 200 cases: cuts just below the five or six largest.
    QTest::newRow("five cases") << 1.1955 << false;
    QTest::newRow("six cases") << 1.1945 << true;
    // The test expects the case sitting at the cut value not to count as above it.
    QTest::newRow("equal to the sixth largest: five") << 1.195 << false;
}

void TestCutConsequences::fiveOrSixCasesAboveTheCut()
{
    QFETCH(double, xcut);
    QFETCH(bool, enough);
    const BuiltSample sample;
    const CutRegression x = xCutRegression(testInputs(sample, xcut, -10.0));
    // With five cases the test expects no statistics, no observed share, line change Keep and "too
    // few cases". With six, all of these are present.
    QCOMPARE(x.count, enough ? 6.0 : 5.0);
    QCOMPARE(x.statistics.has_value(), enough);
    QCOMPARE(x.observedShareAboveX.has_value(), enough);
    QCOMPARE(x.line.change, enough ? SeriesChange::Draw : SeriesChange::Keep);
    QCOMPARE(testing::textAt(x.column, AgridColumn::AboveX, AgridRow::ObservedPercent) ==
                 u"too few cases"_s,
             !enough);
    QCOMPARE(testing::textAt(x.column, AgridColumn::AboveX, AgridRow::ObservedCount),
             enough ? u"6"_s : u"5"_s);

    // Above both cuts takes the same cases (Y above -10 for all): no A to D with five.
    AboveCutsSoFar soFar{x.count, 1000.0, x.observedShareAboveX.value_or(0.0),
                         x.expectedShareAboveX.value_or(0.0)};
    const CutRegression xy = xYCutRegression(testInputs(sample, xcut, -10.0), soFar);
    QCOMPARE(xy.dichot.has_value(), enough);
    QCOMPARE(testing::textAt(xy.column, AgridColumn::AboveBoth, AgridRow::Correlation) ==
                 u"too few cases"_s,
             !enough);
}

void TestCutConsequences::cutBelowTheSmallestValue()
{
    const BuiltSample sample;
    // The cut of −5 lies under the smallest built X of −2.0. So all 1000 cases count, while the
    // leading 0.0 outside N does not.
    const CutRegression x = xCutRegression(testInputs(sample, -5.0, 0.0));
    QCOMPARE(testing::textAt(x.column, AgridColumn::AboveX, AgridRow::ObservedCount), u"1000"_s);
    QCOMPARE(testing::textAt(x.column, AgridColumn::AboveX, AgridRow::ObservedPercent),
             u"100.00%"_s);
    QCOMPARE(x.observedShareAboveX, std::optional<double>(1.0));
}

void TestCutConsequences::everyXEqualAboveTheCut()
{
    // Whole-number X; the cut just below the largest value leaves six cases at X = 3.
    const std::vector<double> x{0, 1, 2, 3, 3, 3, 3, 3, 3, 1, 2};
    // Each y pairs with the x at the same index, and index 0 again lies outside N = 10.
    const std::vector<double> y{0, 1, 1, 2, 5, 3, 8, 1, 4, 2, 2};
    CutInputs inputs;
    inputs.xValues = x;
    inputs.yValues = y;
    inputs.N = 10;
    inputs.stats.sdX = 0.8;
    inputs.stats.sdY = 2.0;
    inputs.stats.maxX = 3.0;
    inputs.xcut = 2.5;
    const CutRegression r = xCutRegression(inputs);
    // All six X above 2.5 equal 3, so their SD is zero. The test expects the line cleared and the
    // correlation shown as 0.000000.
    QCOMPARE(r.line.change, SeriesChange::Clear);
    QCOMPARE(testing::textAt(r.column, AgridColumn::AboveX, AgridRow::ObservedCount), u"6"_s);
    // Y: 2 5 3 8 1 4, mean 23/6 = 3.833333.
    QCOMPARE(testing::textAt(r.column, AgridColumn::AboveX, AgridRow::MeanX), u"3.000000"_s);
    QCOMPARE(testing::textAt(r.column, AgridColumn::AboveX, AgridRow::SdX), u"0.000000"_s);
    QCOMPARE(testing::textAt(r.column, AgridColumn::AboveX, AgridRow::MeanY), u"3.833333"_s);
    QCOMPARE(testing::textAt(r.column, AgridColumn::AboveX, AgridRow::Correlation), u"0.000000"_s);
}

void TestCutConsequences::noStandardisedCut()
{
    const BuiltSample sample;
    CutInputs inputs = testInputs(sample, 0.5, 0.5);
    // With sdY at zero, the test expects the observed X share but no expected share, and dashes in
    // the expected rows. The observed both-cuts share stays 0.750 and A to D are still built.
    inputs.stats.sdY = 0.0;
    const ThreeRegressions r = runAll(inputs);
    QVERIFY(r.x.observedShareAboveX.has_value());
    QVERIFY(!r.x.expectedShareAboveX.has_value());
    for (int row : {AgridRow::ExpectedCount, AgridRow::ExpectedPercent})
        QCOMPARE(testing::textAt(r.x.column, AgridColumn::AboveX, row), u"-"_s);
    for (int row : kAgridExpectedRows)
        QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, row), u"-"_s);
    QCOMPARE(testing::textAt(r.xy.column, AgridColumn::AboveBoth, AgridRow::ObservedSuccessShare),
             u"0.750"_s);
    QVERIFY(r.xy.dichot.has_value());
}

void TestCutConsequences::dichotCellsSumToN_data()
{
    QTest::addColumn<double>("xcut");
    QTest::addColumn<double>("ycut");
    QTest::newRow("built cuts") << 0.5 << 0.5;
    // ycut −5 is below every Y, so all 1000 cases are above Y, while xcut 1.1 keeps cases 101–200
    // above X.
    QTest::newRow("every case above Y") << 1.1 << -5.0;
    // xcut −5 is below every X, so all 1000 cases are above X.
    QTest::newRow("every case above X") << -5.0 << 1.3;
    // xcut 1.17 splits the X-only block, and ycut −1.18 splits that block's Y values, which run
    // from −1.151 to −1.200.
    QTest::newRow("inside the X-only group") << 1.17 << -1.18;
    // Both cuts fall inside the block of cases 301–1000: its X values run from −1.301 to −2.0 and
    // its Y values from −1.0 to −1.4.
    QTest::newRow("negative cuts") << -1.4 << -1.2;
}

void TestCutConsequences::dichotCellsSumToN()
{
    QFETCH(double, xcut);
    QFETCH(double, ycut);
    const BuiltSample sample;
    const ThreeRegressions r = runAll(testInputs(sample, xcut, ycut));
    QVERIFY(r.xy.dichot.has_value());
    // Passes the Y regression's count as the cases above Y, and the sum must come to N = 1000.
    QCOMPARE(dichotSum(r.xy, 1000, r.y.count), 1000LL);
}

void TestCutConsequences::dichotDNeedsAnIntegerB()
{
    // B of 50 gives D = 1000 − 250 − 50 = 700.
    QCOMPARE(dichotDText(1000, 250.0, u"50"_s), std::optional<QString>(u"700"_s));
    // A B text that is not a whole number, whether a word or a decimal, yields no D.
    QVERIFY(!dichotDText(1000, 250.0, u"fifty"_s).has_value());
    QVERIFY(!dichotDText(1000, 250.0, u"50.5"_s).has_value());
}

QTEST_GUILESS_MAIN(TestCutConsequences)
#include "tst_cut_consequences.moc"
