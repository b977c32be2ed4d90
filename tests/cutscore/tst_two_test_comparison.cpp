// Checks the two-test comparison: the results against independently computed shares (python's
// NormalDist and a Simpson rule over the bivariate normal), the blank count and the six checks
// with their messages and selected cells, the order of the written cells, "Autofill" and the
// choice of tests for the calculator.
#include "cell_lookup.h"
#include "core/cutscore/two_test_comparison.h"
#include "generation/locale_cases.h"

#include <QTest>

using namespace marlox;
using namespace Qt::StringLiterals;

// Registering CellPos with the meta-type system lets it be a QTest data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(marlox::CellPos)

namespace {

// Both columns as the window reads them: values for the input rows; NaN marks a blank cell.
BgridInputs testInputs(const std::array<double, kBgridInputRows> &test1,
                       const std::array<double, kBgridInputRows> &test2)
{
    // The inputs are indexed first by column, with 0 for test 1 and 1 for test 2, and then by
    // input row.
    BgridInputs inputs;
    for (std::size_t row = 0; row < kBgridInputRows; ++row) {
        for (std::size_t c = 0; c < 2; ++c) {
            const double v = (c == 0 ? test1 : test2)[row];
            // A blank cell is stored as a reading flagged blank with the value 0.0, and any other
            // number is passed through with the flag cleared.
            inputs[c][row] = std::isnan(v) ? CellReading{true, 0.0} : CellReading{false, v};
        }
    }
    return inputs;
}

CellReading &inputAt(BgridInputs &inputs, int col, int row)
{
    // Converts grid coordinates to array indices by subtracting the first test column and the
    // first input row; for example (Test2, FirstInput) maps to inputs[1][0].
    return inputs[static_cast<std::size_t>(col - BgridColumn::Test1)]
                 [static_cast<std::size_t>(row - BgridRow::FirstInput)];
}

// NaN compares unequal even to itself, so blanks are found with std::isnan and not with ==.
const double kBlank = std::nan("");
// "Autofill" with the default settings: cuts left blank.
const std::array<double, kBgridInputRows> kDefaults{0.0, 1.0, 0.0, 1.0, 0.0, kBlank, kBlank};
// These inputs give h = (60 − 50) / 10 = 1 and k = (100 − 100) / 15 = 0 with r = 0.5, the same
// case the shares test checks.
const std::array<double, kBgridInputRows> kValid{50.0, 10.0, 100.0, 15.0, 0.5, 60.0, 100.0};

} // namespace

class TestTwoTestComparison : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void results_data();
    void results();
    void writesInTheCommandsOrder();
    void noShareAboveTheTestCut();
    void failedChecks_data();
    void failedChecks();
    void unreadableCells();
    void autofill_data();
    void autofill();
    void createCutScores_data();
    void createCutScores();
};

void TestTwoTestComparison::initTestCase()
{
    // Pins the C locale as the default, so cases that do not set a locale format and read their
    // text with a decimal point.
    QLocale::setDefault(QLocale::c());
}

void TestTwoTestComparison::results_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QList<double>>("test");
    QTest::addColumn<QStringList>("texts"); // every row below the header, in the C locale

    // Every case is added once for each locale, with rows named as locale, then case.
    for (const QLocale &locale : testing::textLocales()) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s / %s", qPrintable(locale.name()), name);
        };
        // Blank cuts are written back as 0, so h = k = 0 and r = 0: 50%, 50% and 25% above the
        // cuts, with a selection ratio of 0.500 and a success share of 0.25 / 0.5 = 0.500.
        row("defaults after Autofill")
            << locale << QList<double>(kDefaults.begin(), kDefaults.end())
            << QStringList{u"0.000000"_s, u"1.000000"_s, u"0.000000"_s, u"1.000000"_s,
                           u"0.000000"_s, u"0.000000"_s, u"0.000000"_s, u"50.00%"_s,
                           u"50.00%"_s,   u"25.00%"_s,   u"0.500"_s,    u"0.500"_s};
        // pX 0.1586553, pY 0.5, pXY 0.1273982, pXY / pX 0.8029880.
        row("means 50 and 100") << locale << QList<double>(kValid.begin(), kValid.end())
                                << QStringList{u"50.000000"_s,  u"10.000000"_s, u"100.000000"_s,
                                               u"15.000000"_s,  u"0.500000"_s,  u"60.000000"_s,
                                               u"100.000000"_s, u"15.87%"_s,    u"50.00%"_s,
                                               u"12.74%"_s,     u"0.159"_s,     u"0.803"_s};
        // pXY = 1/3 exactly in theory; the five-point formula gives 0.3333333321.
        row("validity 0.5 at the means")
            << locale << QList<double>{50.0, 10.0, 100.0, 15.0, 0.5, 50.0, 100.0}
            << QStringList{u"50.000000"_s, u"10.000000"_s, u"100.000000"_s, u"15.000000"_s,
                           u"0.500000"_s,  u"50.000000"_s, u"100.000000"_s, u"50.00%"_s,
                           u"50.00%"_s,    u"33.33%"_s,    u"0.500"_s,      u"0.667"_s};
        // pX 0.6914625, pY 0.1150697, pXY 0.0572594; pXY / pX = 0.0828 with three decimals.
        row("negative validity") << locale << QList<double>{0.0, 2.0, 10.0, 5.0, -0.3, -1.0, 16.0}
                                 << QStringList{u"0.000000"_s,  u"2.000000"_s,  u"10.000000"_s,
                                                u"5.000000"_s,  u"-0.300000"_s, u"-1.000000"_s,
                                                u"16.000000"_s, u"69.15%"_s,    u"11.51%"_s,
                                                u"5.73%"_s,     u"0.691"_s,     u"0.083"_s};
    }
}

void TestTwoTestComparison::results()
{
    QFETCH(QLocale, locale);
    QFETCH(QList<double>, test);
    QFETCH(QStringList, texts);
    // Sets the case's locale only while this scope lasts; the destructor restores the C locale
    // even when a check returns early.
    const testing::DefaultLocale userLocale(locale);
    std::array<double, kBgridInputRows> values;
    std::copy(test.begin(), test.end(), values.begin());

    // The test once in each column, the other column holding the defaults.
    for (int col = BgridColumn::Test1; col <= BgridColumn::Test2; ++col) {
        const BgridOutcome outcome =
            compareTests(col == BgridColumn::Test1 ? testInputs(values, kDefaults)
                                                   : testInputs(kDefaults, values));
        QVERIFY2(outcome.message.isEmpty(), qPrintable(outcome.message));
        QVERIFY(!outcome.unreadable);
        // On success, the selection moves to the caption cell of the header row.
        QCOMPARE(outcome.select,
                 std::optional<CellPos>(CellPos{BgridColumn::Caption, BgridRow::Header}));
        // Percent rows carry two decimals and ratio rows three, while the inputs are written back
        // with six.
        for (int row = BgridRow::Header + 1; row < BgridRow::Count; ++row)
            QCOMPARE(testing::textAt(outcome.cells, col, row),
                     testing::inLocale(texts[row - 1], locale));
    }
}

void TestTwoTestComparison::writesInTheCommandsOrder()
{
    // The expected order is each input row for both tests, then both cut-share rows for both
    // tests, then the joint share, ratio and success share for test 1, and finally the same three
    // for test 2.
    const BgridOutcome outcome = compareTests(testInputs(kValid, kDefaults));
    QList<CellPos> order;
    for (const GridCellText &cell : outcome.cells)
        order.append({cell.col, cell.row});
    QList<CellPos> expected;
    constexpr int t1 = BgridColumn::Test1;
    constexpr int t2 = BgridColumn::Test2;
    for (int row = BgridRow::FirstInput; row <= BgridRow::LastInput; ++row)
        expected += {{t1, row}, {t2, row}};
    expected += {{t1, BgridRow::AboveTestCut},      {t2, BgridRow::AboveTestCut},
                 {t1, BgridRow::AboveCriterionCut}, {t2, BgridRow::AboveCriterionCut},
                 {t1, BgridRow::AboveBothCuts},     {t1, BgridRow::SelectionRatio},
                 {t1, BgridRow::SuccessShare},      {t2, BgridRow::AboveBothCuts},
                 {t2, BgridRow::SelectionRatio},    {t2, BgridRow::SuccessShare}};
    QCOMPARE(order, expected);
}

void TestTwoTestComparison::noShareAboveTheTestCut()
{
    // A test cut nine sds above the mean: pX is 0 in double precision.
    const BgridOutcome outcome =
        compareTests(testInputs({0.0, 1.0, 0.0, 1.0, 0.5, 9.0, 0.0}, kDefaults));
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(testing::textAt(outcome.cells, BgridColumn::Test1, BgridRow::AboveTestCut),
             u"0.00%"_s);
    QCOMPARE(testing::textAt(outcome.cells, BgridColumn::Test1, BgridRow::AboveBothCuts),
             u"0.00%"_s);
    QCOMPARE(testing::textAt(outcome.cells, BgridColumn::Test1, BgridRow::SelectionRatio),
             u"0.000"_s);
    QCOMPARE(testing::textAt(outcome.cells, BgridColumn::Test1, BgridRow::SuccessShare), u"-"_s);
    // Test 2 holds the defaults and still gets its own success share of 0.500, so a missing value
    // in one column does not affect the other.
    QCOMPARE(testing::textAt(outcome.cells, BgridColumn::Test2, BgridRow::SuccessShare),
             u"0.500"_s);
}

void TestTwoTestComparison::failedChecks_data()
{
    QTest::addColumn<QList<double>>("test1");
    QTest::addColumn<QList<double>>("test2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<CellPos>("select");

    // Returns a copy of the valid inputs with the one input row replaced by v.
    const auto with = [](int row, double v) {
        QList<double> values(kValid.begin(), kValid.end());
        values[row - BgridRow::FirstInput] = v;
        return values;
    };
    const QList<double> valid(kValid.begin(), kValid.end());
    const QString needData = u"You need to enter the relevant data for Test 1 and 2"_s;
    const QString validity1 = u"The Validity (correlation) Coefficient for Test #1 is > |1.0|.  "
                              u"It must be less than or equal to 1.0."_s;

    // Here the mean and both cuts are blank; the message for too many blanks always selects test
    // 1's mean, even when the blanks are in test 2.
    QList<double> threeBlank = valid;
    threeBlank[0] = threeBlank[5] = threeBlank[6] = kBlank;
    QTest::newRow("three blanks in test 1")
        << threeBlank << valid << needData << CellPos{BgridColumn::Test1, BgridRow::TestMean};
    QTest::newRow("three blanks in test 2, still [1,1]")
        << valid << threeBlank << needData << CellPos{BgridColumn::Test1, BgridRow::TestMean};
    // Test 1's zero sd would fail a later check, but the blanks in test 2 are counted first and
    // reported.
    QTest::newRow("blank counts before any check")
        << with(BgridRow::TestSd, 0.0) << threeBlank << needData
        << CellPos{BgridColumn::Test1, BgridRow::TestMean};
    QTest::newRow("test sd #1 zero")
        << with(BgridRow::TestSd, 0.0) << valid
        << u"The Standard Deviation for Test Score(X) #1 is <= 0. It must be greater than zero."_s
        << CellPos{BgridColumn::Test1, BgridRow::TestSd};
    QTest::newRow("test sd #2 negative")
        << valid << with(BgridRow::TestSd, -1.0)
        << u"The Standard Deviation for Test Score(X) #2 is <= 0. It must be greater than zero."_s
        << CellPos{BgridColumn::Test2, BgridRow::TestSd};
    // A blank sd reads as 0, so it fails the same check as an entered 0.
    QTest::newRow("criterion sd #1 blank")
        << with(BgridRow::CriterionSd, kBlank) << valid
        << u"The Standard Deviation for the Criterion(Y)  #1 is <= 0. It must be greater than "
           u"zero."_s
        << CellPos{BgridColumn::Test1, BgridRow::CriterionSd};
    QTest::newRow("criterion sd #2 zero")
        << valid << with(BgridRow::CriterionSd, 0.0)
        << u"The Standard Deviation for the Criterion(Y) #2 is <= 0. It must be greater than "
           u"zero."_s
        << CellPos{BgridColumn::Test2, BgridRow::CriterionSd};
    QTest::newRow("validity #1 1.01") << with(BgridRow::Validity, 1.01) << valid << validity1
                                      << CellPos{BgridColumn::Test1, BgridRow::Validity};
    QTest::newRow("validity #2 -1.01")
        << valid << with(BgridRow::Validity, -1.01)
        << u"The Validity (correlation) Coefficient for Test #2 is > |1.0|.  It must be less than "
           u"or equal to 1.0."_s
        << CellPos{BgridColumn::Test2, BgridRow::Validity};
    // Test 1's bad validity loses to test 2's criterion sd, so every sd check in both columns runs
    // before any validity check.
    QTest::newRow("sds before validities")
        << with(BgridRow::Validity, 2.0) << with(BgridRow::CriterionSd, 0.0)
        << u"The Standard Deviation for the Criterion(Y) #2 is "
           u"<= 0. It must be greater than zero."_s
        << CellPos{BgridColumn::Test2, BgridRow::CriterionSd};
    // When both tests fail the same check, the failure in test 1 is the one reported.
    QTest::newRow("test 1 before test 2")
        << with(BgridRow::Validity, 2.0) << with(BgridRow::Validity, 2.0) << validity1
        << CellPos{BgridColumn::Test1, BgridRow::Validity};
}

void TestTwoTestComparison::failedChecks()
{
    QFETCH(QList<double>, test1);
    QFETCH(QList<double>, test2);
    QFETCH(QString, message);
    QFETCH(CellPos, select);
    std::array<double, kBgridInputRows> first, second;
    std::copy(test1.begin(), test1.end(), first.begin());
    std::copy(test2.begin(), test2.end(), second.begin());
    // A failed check returns its message and the cell to select, and writes nothing.
    const BgridOutcome outcome = compareTests(testInputs(first, second));
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.select, std::optional<CellPos>(select));
    QVERIFY(outcome.cells.isEmpty()); // every row stays as it was
}

void TestTwoTestComparison::unreadableCells()
{
    // A text that is not a number in test 1's mean is read only after the checks.
    BgridInputs inputs = testInputs(kValid, kValid);
    // An empty value stands for text that is not a number, which is different from a blank.
    inputAt(inputs, BgridColumn::Test1, BgridRow::TestMean).value.reset();
    inputAt(inputs, BgridColumn::Test1, BgridRow::TestSd) = {false, 0.0};
    BgridOutcome outcome = compareTests(inputs);
    // The zero sd is reported and the unreadable mean is not reached, so the outcome does not name
    // it as unreadable.
    QCOMPARE(outcome.select, std::optional<CellPos>(CellPos{BgridColumn::Test1, BgridRow::TestSd}));
    QVERIFY(!outcome.unreadable);

    // Read back in row order: test 1's mean to its criterion mean are written before test 2's
    // criterion mean ends the command.
    inputs = testInputs(kValid, kValid);
    inputAt(inputs, BgridColumn::Test2, BgridRow::CriterionMean).value.reset();
    outcome = compareTests(inputs);
    QCOMPARE(outcome.unreadable,
             std::optional<CellPos>(CellPos{BgridColumn::Test2, BgridRow::CriterionMean}));
    QVERIFY(outcome.message.isEmpty());
    QVERIFY(!outcome.select);
    // Following the write order, the five cells written are the means and sds of both tests and
    // then test 1's criterion mean, just before test 2's unreadable criterion mean.
    QCOMPARE(outcome.cells.size(), 5);
    QCOMPARE(testing::textAt(outcome.cells, BgridColumn::Test1, BgridRow::CriterionMean),
             u"100.000000"_s);

    // A checked cell ends the command at its check.
    inputs = testInputs(kValid, kValid);
    // Test 2's criterion sd is one of the checked cells, so reading it fails during the checks and
    // no cells are written.
    inputAt(inputs, BgridColumn::Test2, BgridRow::CriterionSd).value.reset();
    outcome = compareTests(inputs);
    QCOMPARE(outcome.unreadable,
             std::optional<CellPos>(CellPos{BgridColumn::Test2, BgridRow::CriterionSd}));
    QVERIFY(outcome.cells.isEmpty());
}

void TestTwoTestComparison::autofill_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale &locale : testing::textLocales())
        QTest::addRow("%s", qPrintable(locale.name())) << locale;
}

void TestTwoTestComparison::autofill()
{
    QFETCH(QLocale, locale);
    const testing::DefaultLocale userLocale(locale);

    // Twelve rows by two columns makes 24 cells, cleared row by row with test 1 first in each row.
    const QList<GridCellText> cleared = bgridClearCells();
    QCOMPARE(cleared.size(), 24);
    QCOMPARE(cleared.first(), (GridCellText{BgridColumn::Test1, BgridRow::TestMean, QString()}));
    QCOMPARE(cleared.at(1), (GridCellText{BgridColumn::Test2, BgridRow::TestMean, QString()}));
    QCOMPARE(cleared.last(), (GridCellText{BgridColumn::Test2, BgridRow::SuccessShare, QString()}));

    // The five values are the two means, the two sds and the validity; they are written to both
    // columns with six decimals in the default locale.
    const QList<GridCellText> filled = bgridAutofillCells({0.0, 1.0, 0.0, 1.0, 0.0});
    const QStringList values{u"0.000000"_s, u"1.000000"_s, u"0.000000"_s, u"1.000000"_s,
                             u"0.000000"_s};
    QCOMPARE(filled.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(filled[i].col, BgridColumn::Test1 + i / 5); // test 1 first
        QCOMPARE(filled[i].row, BgridRow::TestMean + i % 5);
        QCOMPARE(filled[i].text, testing::inLocale(values[i % 5], locale));
    }
    // The fifth cell is the validity, so 0.65 comes back as "0.650000", converted to the locale's
    // decimal sign.
    QCOMPARE(bgridAutofillCells({12.5, 2.25, -3.0, 0.125, 0.65})[4].text,
             testing::inLocale(u"0.650000"_s, locale));

    const QList<GridCellText> results = bgridResultClearCells();
    // Five result rows for each of the two tests gives 10 cells, and every one of them is emptied.
    QCOMPARE(results.size(), 10);
    for (const GridCellText &cell : results)
        QVERIFY(cell.row >= BgridRow::FirstResult && cell.row <= BgridRow::LastResult &&
                cell.text.isEmpty());
}

void TestTwoTestComparison::createCutScores_data()
{
    QTest::addColumn<QList<double>>("test1"); // the means and standard deviations
    QTest::addColumn<QList<double>>("test2");
    QTest::addColumn<bool>("usesTest1");
    QTest::addColumn<bool>("usesTest2");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    QTest::addColumn<CellPos>("select");

    // Only the two means and two sds are given; the remaining rows are zero-filled when copied in
    // and so are not blank.
    const QList<double> blank{kBlank, kBlank, kBlank, kBlank};
    const QList<double> valid{50.0, 10.0, 100.0, 15.0};
    const QString testSd2 =
        u"The Standard Deviation for Test Score(X) #2 is <= 0. It must be greater than zero."_s;
    const QString criterionSd1 = u"The Standard Deviation for the Criterion(Y)  #1 is <= 0. It "
                                 u"must be greater than zero."_s;

    // With both columns blank, test 2 is still the one taken, and its blank sd, read as 0, fails
    // the sd check.
    QTest::newRow("both blank") << blank << blank << false << true << false << testSd2
                                << CellPos{BgridColumn::Test2, BgridRow::TestSd};
    QTest::newRow("test 1 blank") << blank << valid << false << true << true << QString()
                                  << CellPos{};
    QTest::newRow("test 2 blank") << valid << blank << true << false << true << QString()
                                  << CellPos{};
    QTest::newRow("test 2 blank, test 1 sd of Y negative")
        << QList<double>{50.0, 10.0, 100.0, -1.0} << blank << true << false << false << criterionSd1
        << CellPos{BgridColumn::Test1, BgridRow::CriterionSd};
    // Across these rows, a column with none or two of its four cells blank is checked, while a
    // column with one or three blank cells passes unchecked.
    QTest::newRow("two blanks are checked")
        << QList<double>{kBlank, 10.0, 100.0, kBlank} << valid << true << true << false
        << criterionSd1 << CellPos{BgridColumn::Test1, BgridRow::CriterionSd};
    QTest::newRow("one blank is not checked") << QList<double>{50.0, 10.0, 100.0, kBlank} << valid
                                              << true << true << true << QString() << CellPos{};
    QTest::newRow("three blanks are not checked")
        << valid << QList<double>{kBlank, kBlank, kBlank, 15.0} << true << true << true << QString()
        << CellPos{};
    QTest::newRow("two blanks in test 2")
        << valid << QList<double>{kBlank, kBlank, 100.0, 15.0} << true << true << false << testSd2
        << CellPos{BgridColumn::Test2, BgridRow::TestSd};
}

void TestTwoTestComparison::createCutScores()
{
    QFETCH(QList<double>, test1);
    QFETCH(QList<double>, test2);
    QFETCH(bool, usesTest1);
    QFETCH(bool, usesTest2);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    QFETCH(CellPos, select);
    // The {} initializers zero the validity and cut rows, which the data leave out, so those rows
    // read as 0 rather than blank.
    std::array<double, kBgridInputRows> first{}, second{};
    std::copy(test1.begin(), test1.end(), first.begin());
    std::copy(test2.begin(), test2.end(), second.begin());
    const CreateCutOutcome outcome = createCutChecks(testInputs(first, second));
    QCOMPARE(outcome.usesTest1, usesTest1);
    QCOMPARE(outcome.usesTest2, usesTest2);
    QCOMPARE(outcome.openCalculator, opens);
    QCOMPARE(outcome.message, message);
    // An outcome with nothing selected is compared as a default CellPos, the value the rows give
    // when nothing should be selected.
    QCOMPARE(outcome.select.value_or(CellPos{}), select);
    QVERIFY(outcome.cells.isEmpty());
}

QTEST_GUILESS_MAIN(TestTwoTestComparison)
#include "tst_two_test_comparison.moc"
