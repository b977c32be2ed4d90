// Checks the cut-score calculator: cuts against python's NormalDist().inv_cdf (exact to the
// shown five decimals; the rational approximation is within 1.2e-9 relative), the percentage
// read back with two decimals, every message in its order, and what "Autofill" writes back.
#include "cell_lookup.h"
#include "core/cutscore/cut_scores_from_percentages.h"
#include "core/cutscore/two_test_comparison.h"
#include "generation/locale_cases.h"

#include <QTest>

using namespace marlox;
using namespace Qt::StringLiterals;

namespace {

// A cell whose typed text reads as v; the first field is false here and true only in kEmpty.
CellReading typedCell(double v)
{
    return {false, v};
}
// An empty cell, read as 0: the "empty criterion reads 0" row shows it meeting the finite-cut
// message just as a typed 0 would.
const CellReading kEmpty{true, 0.0};
// A cell whose text reads as no number; in a test in use the calculator answers with its position
// (see unreadablePercentage), and in a test not in use it must never be read.
const CellReading kNotANumber{false, std::nullopt};

// Test 1: X mean 50, sd 10; Y mean 100, sd 15. Test 2: standard normal X and Y.
const TestParamsTable kParams{TestParams{50.0, 10.0, 100.0, 15.0}, TestParams{0.0, 1.0, 0.0, 1.0}};

// Expected text for a percentage outside 0 to 100; attribute is "Test" or "Criterion", and the
// trailing space belongs to the text because messages are compared exactly.
QString rangeMessage(const char *attribute, int test)
{
    return u"The percentage for the required cut on the %1 #%2 score attribute is either < 0 or "
           u"> 100. Please respecify. "_s.arg(QLatin1String(attribute))
               .arg(test);
}

// Expected text for a percentage of exactly 0 or 100 once rounded to two decimals, where the cut
// would be infinite.
QString finiteMessage(const char *attribute, int test)
{
    return u"The percentage for the required cut on the %1 #%2 score attribute must lie above 0 "
           u"and below 100 for a finite cut-score. Please respecify. "_s
               .arg(QLatin1String(attribute))
               .arg(test);
}

} // namespace

class TestCutScoreCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutScores_data();
    void cutScores();
    void checks_data();
    void checks();
    void unreadablePercentage();
    void autofill_data();
    void autofill();
};

void TestCutScoreCalculator::initTestCase()
{
    // The C locale stays the default outside the rows that switch it; expected texts are written
    // in C form and converted per row with testing::inLocale.
    QLocale::setDefault(QLocale::c());
}

void TestCutScoreCalculator::cutScores_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("test");
    QTest::addColumn<double>("meanX");
    QTest::addColumn<double>("meanY");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("Q");
    QTest::addColumn<QStringList>("shown"); // the percentages as written back, C locale
    QTest::addColumn<QStringList>("cuts");  // cgrid [t,1] and [t,2], C locale

    for (const QLocale &locale : testing::textLocales()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s / %s", qPrintable(locale.name()), name);
        };
        // Percentages are shares above the cut: 50% above the X mean of 50 gives 50, and 2.5%
        // above on Y gives 100 + 15 x 1.959964 = 129.39946.
        row("half at the mean; 2.5% of Y")
            << locale << 1 << 50.0 << 100.0 << 50.0 << 2.5 << QStringList{u"50.00"_s, u"2.50"_s}
            << QStringList{u"50.00000"_s, u"129.39946"_s};
        // 50 + 10 x 0.999815 from 15.87, not from 15.866 (which would give 59.99963).
        row("typed 15.866 counts as 15.87")
            << locale << 1 << 50.0 << 100.0 << 15.866 << 50.0 << QStringList{u"15.87"_s, u"50.00"_s}
            << QStringList{u"59.99815"_s, u"100.00000"_s};
        // Test 2 is standard normal, so the cuts are the z values themselves: 10% above gives
        // 1.28155, 1% gives 2.32635, and the next row's 99% and 90% give their negatives.
        row("10% and 1% of a standard normal")
            << locale << 2 << 0.0 << 0.0 << 10.0 << 1.0 << QStringList{u"10.00"_s, u"1.00"_s}
            << QStringList{u"1.28155"_s, u"2.32635"_s};
        row("99% and 90%") << locale << 2 << 0.0 << 0.0 << 99.0 << 90.0
                           << QStringList{u"99.00"_s, u"90.00"_s}
                           << QStringList{u"-2.32635"_s, u"-1.28155"_s};
        // At most eight significant digits, zeros after them.
        row("eight significant digits") << locale << 2 << 1234.56789123 << -98765.4321 << 50.0
                                        << 50.0 << QStringList{u"50.00"_s, u"50.00"_s}
                                        << QStringList{u"1234.56790"_s, u"-98765.43200"_s};
    }
}

void TestCutScoreCalculator::cutScores()
{
    QFETCH(QLocale, locale);
    QFETCH(int, test);
    QFETCH(double, meanX);
    QFETCH(double, meanY);
    QFETCH(double, P);
    QFETCH(double, Q);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, cuts);
    const testing::DefaultLocale userLocale(locale);

    PercentInputs percentages{};
    // test - 1 maps test 1 to slot 0 and test 2 to slot 1, and 2 - test picks the other slot.
    percentages[static_cast<std::size_t>(test - 1)] = {typedCell(P), typedCell(Q)};
    // The other test is not in use, so its cells, not a number here, are never read.
    percentages[static_cast<std::size_t>(2 - test)] = {kNotANumber, kNotANumber};
    // Only the means of the test under test change; its sds stay as in kParams (10 and 15 for test
    // 1, 1 and 1 for test 2).
    TestParamsTable params = kParams;
    params[static_cast<std::size_t>(test - 1)].meanX = meanX;
    params[static_cast<std::size_t>(test - 1)].meanY = meanY;
    const CalculatorOutcome outcome = computeCutScores(test == 1, test == 2, params, percentages);
    QVERIFY2(outcome.message.isEmpty(), qPrintable(outcome.message));
    QVERIFY(!outcome.unreadable);
    QVERIFY(outcome.showResults);
    QCOMPARE(outcome.percentCells.size(), 2);
    QCOMPARE(outcome.cutCells.size(), 2);
    for (int row = 1; row <= 2; ++row) {
        QCOMPARE(testing::textAt(outcome.percentCells, test, row),
                 testing::inLocale(shown[row - 1], locale));
        QCOMPARE(testing::textAt(outcome.cutCells, test, row),
                 testing::inLocale(cuts[row - 1], locale));
    }
}

// percentCells and cutCells count the cells written before the first message, which shows the
// order kept per test: both range checks, then both percentages written back, then cut by cut
// until one rounds to 0 or 100. In "test #2 after test 1's cuts", the 2 and 2 are all test 1's.
void TestCutScoreCalculator::checks_data()
{
    QTest::addColumn<QList<CellReading>>("cells"); // [1,1], [1,2], [2,1], [2,2]
    QTest::addColumn<bool>("usesTest1");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("percentCells");
    QTest::addColumn<int>("cutCells");

    const CellReading ok = typedCell(20.0);
    QTest::newRow("both tests pass")
        << QList<CellReading>{ok, ok, ok, ok} << true << QString() << 4 << 4;
    QTest::newRow("test above 100") << QList<CellReading>{typedCell(100.5), ok, ok, ok} << true
                                    << rangeMessage("Test", 1) << 0 << 0;
    QTest::newRow("criterion below 0") << QList<CellReading>{ok, typedCell(-1.0), ok, ok} << true
                                       << rangeMessage("Criterion", 1) << 0 << 0;
    QTest::newRow("test #2 after test 1's cuts") << QList<CellReading>{ok, ok, typedCell(101.0), ok}
                                                 << true << rangeMessage("Test", 2) << 2 << 2;
    QTest::newRow("criterion #2 just above 100")
        << QList<CellReading>{ok, ok, ok, typedCell(100.01)} << true << rangeMessage("Criterion", 2)
        << 2 << 2;
    // A 0% or 100% test stops after both percentages are written, before that test's first cut.
    QTest::newRow("test at 0") << QList<CellReading>{typedCell(0.0), ok, ok, ok} << true
                               << finiteMessage("Test", 1) << 2 << 0;
    QTest::newRow("test at 100") << QList<CellReading>{typedCell(100.0), ok, ok, ok} << true
                                 << finiteMessage("Test", 1) << 2 << 0;
    // The test's cut is written first, so one cut cell, then the empty criterion reads as 0 and
    // stops the pass.
    QTest::newRow("empty criterion reads 0") << QList<CellReading>{ok, kEmpty, ok, ok} << true
                                             << finiteMessage("Criterion", 1) << 2 << 1;
    // The finite check sees the percentage rounded to two decimals: 0.004 becomes 0.00 and 99.996
    // becomes 100.00, while 0.005 becomes 0.01 and gets a cut.
    QTest::newRow("0.004 shows as 0.00") << QList<CellReading>{typedCell(0.004), ok, ok, ok} << true
                                         << finiteMessage("Test", 1) << 2 << 0;
    QTest::newRow("99.996 shows as 100.00") << QList<CellReading>{typedCell(99.996), ok, ok, ok}
                                            << true << finiteMessage("Test", 1) << 2 << 0;
    QTest::newRow("0.005 shows as 0.01 and has a cut")
        << QList<CellReading>{typedCell(0.005), ok, ok, ok} << true << QString() << 4 << 4;
    // Test 1's 0 would fail the finite check, but the criterion's 150 fails the range check, which
    // runs first for both cells, so nothing is written.
    QTest::newRow("ranges of a test before its finite cuts")
        << QList<CellReading>{typedCell(0.0), typedCell(150.0), ok, ok} << true
        << rangeMessage("Criterion", 1) << 0 << 0;
    // All four percentages and three cuts are written before test 2's criterion stops at 100.
    QTest::newRow("criterion #2 at 100") << QList<CellReading>{ok, ok, ok, typedCell(100.0)} << true
                                         << finiteMessage("Criterion", 2) << 4 << 3;
    // With test 1 not in use, neither its unreadable cell nor its 500 is checked; only test 2's
    // cells come out.
    QTest::newRow("test 1 not in use is not read")
        << QList<CellReading>{kNotANumber, typedCell(500.0), ok, ok} << false << QString() << 2
        << 2;
}

void TestCutScoreCalculator::checks()
{
    QFETCH(QList<CellReading>, cells);
    QFETCH(bool, usesTest1);
    QFETCH(QString, message);
    QFETCH(int, percentCells);
    QFETCH(int, cutCells);
    const PercentInputs percentages{std::array<CellReading, 2>{cells[0], cells[1]},
                                    std::array<CellReading, 2>{cells[2], cells[3]}};
    const CalculatorOutcome outcome = computeCutScores(usesTest1, true, kParams, percentages);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.showResults, message.isEmpty());
    QCOMPARE(outcome.percentCells.size(), percentCells);
    QCOMPARE(outcome.cutCells.size(), cutCells);
    QVERIFY(!outcome.unreadable);
}

// The unreadable cell is given by position, column 1 (test 1) and row 2 (the criterion), instead
// of a message, with no cut written and the results hidden.
void TestCutScoreCalculator::unreadablePercentage()
{
    const PercentInputs percentages{std::array<CellReading, 2>{typedCell(10.0), kNotANumber},
                                    std::array<CellReading, 2>{typedCell(10.0), typedCell(10.0)}};
    const CalculatorOutcome outcome = computeCutScores(true, true, kParams, percentages);
    QCOMPARE(outcome.unreadable, std::optional<CellPos>(CellPos{1, 2}));
    QVERIFY(outcome.message.isEmpty());
    QVERIFY(!outcome.showResults);
    QVERIFY(outcome.cutCells.isEmpty());
}

void TestCutScoreCalculator::autofill_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale &locale : testing::textLocales())
        QTest::addRow("%s", qPrintable(locale.name())) << locale;
}

// Runs the calculator, then hands its cut texts to calculatorAutofillCells as a grid indexed [test
// - 1][row - 1], which writes them into bgrid with six decimals.
void TestCutScoreCalculator::autofill()
{
    QFETCH(QLocale, locale);
    const testing::DefaultLocale userLocale(locale);
    const auto in = [&](const QString &text) { return testing::inLocale(text, locale); };

    // From "Compute" to the comparison grid: 59.99815 shows as 59.998150 in bgrid's test cut of
    // test 1.
    const PercentInputs percentages{std::array<CellReading, 2>{typedCell(15.866), typedCell(2.5)},
                                    std::array<CellReading, 2>{typedCell(50.0), typedCell(50.0)}};
    const CalculatorOutcome computed = computeCutScores(true, true, kParams, percentages);
    std::array<std::array<QString, 2>, 2> cgrid;
    for (const GridCellText &cell : computed.cutCells)
        cgrid[static_cast<std::size_t>(cell.col - 1)][static_cast<std::size_t>(cell.row - 1)] =
            cell.text;
    // Test 2 has means 0 and 50% on both cells, so its cuts, and its bgrid cells, are 0.
    const CalculatorAutofill both = calculatorAutofillCells(true, true, cgrid);
    QVERIFY(!both.unreadable);
    QCOMPARE(
        both.bgridCells,
        (QList<GridCellText>{{BgridColumn::Test1, BgridRow::TestCut, in(u"59.998150"_s)},
                             {BgridColumn::Test1, BgridRow::CriterionCut, in(u"129.399460"_s)},
                             {BgridColumn::Test2, BgridRow::TestCut, in(u"0.000000"_s)},
                             {BgridColumn::Test2, BgridRow::CriterionCut, in(u"0.000000"_s)}}));

    // Only the tests in use are written; the other column's cgrid cells are not read.
    cgrid[0] = {u"n/a"_s, QString()};
    // cgrid[0] now holds "n/a" and an empty text; with test 1 not in use they are skipped and only
    // test 2's two cells come out.
    const CalculatorAutofill second = calculatorAutofillCells(false, true, cgrid);
    QCOMPARE(second.bgridCells.size(), 2);
    QCOMPARE(second.bgridCells.first().col, BgridColumn::Test2);

    // With test 1 in use, the "n/a" at [1,1] cannot be read, so its position comes back and no
    // bgrid cell is written.
    const CalculatorAutofill unreadable = calculatorAutofillCells(true, false, cgrid);
    QCOMPARE(unreadable.unreadable, std::optional<CellPos>(CellPos{1, 1}));
    QVERIFY(unreadable.bgridCells.isEmpty());
}

QTEST_GUILESS_MAIN(TestCutScoreCalculator)
#include "tst_cut_score_calculator.moc"
