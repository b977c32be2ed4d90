// The two-test comparison driven through its panel: the grid's design and start-up styles,
// "Autofill" from the setup grids, "Compute" with its results, checks and selected cells, the
// user's changes that empty the results, and the four outcomes of "Create Cut-Scores".
#include "core/cutscore/two_test_comparison.h"
#include "core/generation/setup_grid_rows.h"
#include "generation/locale_cases.h"
#include "grid_column_text.h"
#include "main_window_fixture.h"
#include "standalone_comparison.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/wrapping_button.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

using marlox::BgridColumn;
using marlox::BgridRow;
using testing::columnText;
using testing::fillColumn;
using testing::inLocale;
using testing::typeIntoColumn;

namespace {
// Default locale for open(); compute_data and autofill_data pass others.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// Expected when a test has too many blank inputs. checks_data shows that this check comes before
// every other one, even before an unreadable cell.
const QString kNeedData = "You need to enter the relevant data for Test 1 and 2";
// The SD and validity messages are compared exactly with the dialog text, spacing and punctuation
// included, so each constant must match character for character.
const QString kSdX1 =
    "The Standard Deviation for Test Score(X) #1 is <= 0. It must be greater than zero.";
const QString kSdX2 =
    "The Standard Deviation for Test Score(X) #2 is <= 0. It must be greater than zero.";
const QString kSdY1 =
    "The Standard Deviation for the Criterion(Y)  #1 is <= 0. It must be greater than zero.";
const QString kSdY2 =
    "The Standard Deviation for the Criterion(Y) #2 is <= 0. It must be greater than zero.";
// Expected when |r| exceeds 1. An r of exactly 1 or −1 passes, as compute_data shows.
const QString kR1 = "The Validity (correlation) Coefficient for Test #1 is > |1.0|.  It must be "
                    "less than or equal to 1.0.";
const QString kR2 = "The Validity (correlation) Coefficient for Test #2 is > |1.0|.  It must be "
                    "less than or equal to 1.0.";
// Five different texts for rows 8 to 12 (AboveTestCut to SuccessShare), so a comparison shows
// these cells were neither overwritten nor emptied.
const QString kResultsShown = "r8|r9|r10|r11|r12";
// The same five rows all empty: four separators.
const QString kNoResults = "||||";
} // namespace

// Each slot builds its own main-window fixture and comparison through open(), and cleanup() drops
// both, so grid contents and selections do not carry between slots.
class TestComparisonPanel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The comparison goes first, since it was built on the fixture's window and dialogs.
        standalone.reset();
        fixture.close();
    }
    void design();
    void startupStyles_data();
    void startupStyles();
    void autofill_data();
    void autofill();
    void autofillEndsAtAnUnreadableSetupCell();
    void compute_data();
    void compute();
    void checks_data();
    void checks();
    void unreadableCellEndsCompute();
    void userChangesEmptyTheResults_data();
    void userChangesEmptyTheResults();
    void resultCellsTakeNoTyping();
    void createCutScores_data();
    void createCutScores();

private:
    // Called first in every slot; bgrid() and click() depend on panel.
    void open(const QLocale &locale = kUs)
    {
        fixture.open(locale);
        standalone =
            std::make_unique<testing::StandaloneComparison>(*fixture.window, fixture.dialogs);
        panel = &standalone->panel;
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }
    // Columns are Caption 0, Test1 1 and Test2 2. Rows are Header 0 and then the twelve captioned
    // rows.
    StringGrid &bgrid() const { return *panel->grid(); }
    bool click(const char *caption) { return user::clickButton(panel, caption); }
    // Types the inputs (rows 1 to 7, or fewer) of both tests.
    bool typeTests(const QString &test1, const QString &test2)
    {
        // && stops at the first failing column, so test 2 is not typed when typing test 1 fails.
        return typeIntoColumn(bgrid(), BgridColumn::Test1, BgridRow::TestMean, test1) &&
               typeIntoColumn(bgrid(), BgridColumn::Test2, BgridRow::TestMean, test2);
    }
    // Results that no user can leave beside other inputs, as typing empties them: written by
    // code to show that a command leaves them alone.
    void fillResults()
    {
        // fillColumn writes by code, not by typing, so these results sit beside inputs without
        // being emptied the way a user edit would empty them.
        fillColumn(bgrid(), BgridColumn::Test1, BgridRow::AboveTestCut, kResultsShown);
        fillColumn(bgrid(), BgridColumn::Test2, BgridRow::AboveTestCut, kResultsShown);
    }

    MainWindowFixture fixture;
    std::unique_ptr<testing::StandaloneComparison> standalone;
    ComparisonPanel *panel = nullptr;
};

// Checks the panel's texts, the grid's shape, format and captions, and where selectResultCell puts
// the selection.
void TestComparisonPanel::design()
{
    open();
    const auto *label = panel->findChild<QLabel *>("Label16");
    QVERIFY(label);
    // The expected text starts with a space and is compared exactly.
    QCOMPARE(label->text(), " Compare the Expected Number of Candidates & Selection Ratios for Two "
                            "Tests with Different Parameters");
    // Object names and captions differ: the button named "Compare" reads "Compute".
    QCOMPARE(panel->findChild<QPushButton *>("Compare")->text(), "Compute");
    QCOMPARE(panel->findChild<QPushButton *>("Autofill")->text(), "Autofill");
    auto *createCut = panel->findChild<WrappingButton *>("CreateCut");
    QVERIFY(createCut);
    QCOMPARE(createCut->text(), "Create Cut-Scores");
    // Its width holds one word of the caption but not the whole caption.
    const QFontMetrics metrics(createCut->font());
    // The same 12 px allowance applies on both lines: the full caption is wider than the room, but
    // "Cut-Scores" alone fits, so the caption must break.
    QVERIFY(metrics.horizontalAdvance(createCut->text()) > createCut->width() - 12);
    QVERIFY(metrics.horizontalAdvance("Cut-Scores") < createCut->width() - 12);

    StringGrid &g = bgrid();
    QCOMPARE(g.objectName(), "bgrid");
    // Three columns, caption and two tests, and thirteen rows, header plus twelve captioned rows.
    QCOMPARE(g.columnCount(), 3);
    QCOMPARE(g.rowCount(), 13);
    // The caption column is 400 px wide and each test column 129 px.
    QCOMPARE(g.columnWidthPx(0), 400);
    QCOMPARE(g.columnWidthPx(1), 129);
    QCOMPARE(g.columnWidthPx(2), 129);
    QCOMPARE(g.rowHeightPx(0), 22);
    QCOMPARE(g.rowHeightPx(12), 22);
    // The leading "|" is the empty header caption [0,0]. Rows 1 to 12 follow in order: rows 1 to 5
    // are the inputs, 6 and 7 the cuts, and 8 to 12 the results.
    QCOMPARE(columnText(g, BgridColumn::Caption, BgridRow::Header, BgridRow::SuccessShare),
             "|Mean Test Score (X)|Std. Dev. Test Score (X)|Mean Criterion Score (Y)|Std. Dev. "
             "Criterion Score (Y)|Validity (Correlation) Coefficient|Cut-Score on the Test|Cut-"
             "Score on the Criterion|% Above Cut on the Test|% Above Cut on the Criterion|% Above "
             "the Test and Criterion Cut-Scores|Taylor-Russell Selection Ratio (SR)|Expected "
             "Proportion of Successes in the Selected Group");
    QCOMPARE(g.cell(BgridColumn::Test1, BgridRow::Header), "Test 1");
    QCOMPARE(g.cell(BgridColumn::Test2, BgridRow::Header), "Test 2");
    // Every caption is on screen, none scrolled away.
    const QStringList painted = user::paintedTexts(&g);
    for (int row = 1; row <= 12; ++row)
        QVERIFY2(painted.contains(g.cell(BgridColumn::Caption, row)),
                 qPrintable(g.cell(BgridColumn::Caption, row)));
    QVERIFY(painted.contains("Test 1") && painted.contains("Test 2"));
    // This format is why written-back values show six decimals, e.g. a typed 50 becomes 50.000000
    // in compute_data.
    QCOMPARE(g.floatFormat(), "%.6f");
    QVERIFY(g.isEditable());
    // Test 1's last result row becomes the single selected cell.
    panel->selectResultCell();
    QCOMPARE(g.selectedRange(), QRect(BgridColumn::Test1, BgridRow::SuccessShare, 1, 1));
}

// One row per sample cell. The QPoint holds the column as x and the row as y.
void TestComparisonPanel::startupStyles_data()
{
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<uint>("background"); // 0x00BBGGRR; 0xFFFFFFFF: the caption grey
    QTest::addColumn<uint>("font");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("centred"); // else right-aligned
    // Colours are written in the grid's BGR order and compared through bgrFromColor. grey is not a
    // colour value but the signal to skip background checks.
    const uint grey = 0xFFFFFFFF, white = 0xFFFFFF, black = 0, cream = 0xCEFFFF,
               crimson = kOutOfRangeBgr, green = 0x326400, blue = 0xFF0000, pale = 0xFFF2EA,
               cut = 0x4705B3;
    // Caption cells are bold and right-aligned.
    QTest::newRow("[0,0]") << QPoint(BgridColumn::Caption, BgridRow::Header) << grey << black
                           << true << false << false << false;
    // Header cells of the tests are centred.
    QTest::newRow("[1,0]") << QPoint(BgridColumn::Test1, BgridRow::Header) << grey << black << true
                           << false << false << true;
    QTest::newRow("[0,3]") << QPoint(BgridColumn::Caption, BgridRow::CriterionMean) << grey << black
                           << true << false << false << false;
    // Input cells start white and editable.
    QTest::newRow("[1,1] input") << QPoint(BgridColumn::Test1, BgridRow::TestMean) << white << black
                                 << false << false << false << true;
    // The validity row differs from the other inputs only in its font colour.
    QTest::newRow("[1,5] validity") << QPoint(BgridColumn::Test1, BgridRow::Validity) << white
                                    << green << false << false << false << true;
    QTest::newRow("[2,5] validity") << QPoint(BgridColumn::Test2, BgridRow::Validity) << white
                                    << green << false << false << false << true;
    // The two cut rows share one background and one font colour.
    QTest::newRow("[2,6] cut") << QPoint(BgridColumn::Test2, BgridRow::TestCut) << pale << cut
                               << false << false << false << true;
    QTest::newRow("[1,7] cut") << QPoint(BgridColumn::Test1, BgridRow::CriterionCut) << pale << cut
                               << false << false << false << true;
    // Result cells are read-only; rows 8 to 10 use the crimson font colour, also in their
    // captions.
    QTest::newRow("[1,8] result") << QPoint(BgridColumn::Test1, BgridRow::AboveTestCut) << cream
                                  << crimson << false << false << true << true;
    QTest::newRow("[0,9] caption") << QPoint(BgridColumn::Caption, BgridRow::AboveCriterionCut)
                                   << grey << crimson << true << false << false << false;
    QTest::newRow("[2,10] result") << QPoint(BgridColumn::Test2, BgridRow::AboveBothCuts) << cream
                                   << crimson << false << false << true << true;
    // Rows 11 and 12 are blue italic, and so are their captions.
    QTest::newRow("[1,11] ratio") << QPoint(BgridColumn::Test1, BgridRow::SelectionRatio) << cream
                                  << blue << false << true << true << true;
    QTest::newRow("[0,12] caption") << QPoint(BgridColumn::Caption, BgridRow::SuccessShare) << grey
                                    << blue << true << true << false << false;
    QTest::newRow("[2,12] successes") << QPoint(BgridColumn::Test2, BgridRow::SuccessShare) << cream
                                      << blue << false << true << true << true;
}

// Compares the model's style attributes for one cell, then the same cell as painted.
void TestComparisonPanel::startupStyles()
{
    QFETCH(QPoint, cell);
    QFETCH(uint, background);
    QFETCH(uint, font);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, readOnly);
    QFETCH(bool, centred);
    open();
    const StringGrid &g = bgrid();
    const int col = cell.x(), row = cell.y();
    // Skipped for grey, which has no BGR value in the data.
    if (background != 0xFFFFFFFF)
        QCOMPARE(bgrFromColor(g.background(col, row)), background);
    QCOMPARE(bgrFromColor(g.fontColor(col, row)), font);
    QCOMPARE(g.fontBold(col, row), bold);
    QCOMPARE(g.fontItalic(col, row), italic);
    QCOMPARE(g.isReadOnly(col, row), readOnly);
    // Masking drops the vertical flags, so only the horizontal alignment is compared.
    QCOMPARE(g.alignment(col, row) & Qt::AlignHorizontal_Mask,
             centred ? Qt::AlignHCenter : Qt::AlignRight);
    // As painted: the cell's background, and its text where it has one.
    const QImage shown = user::paintedCell(&bgrid(), col, row);
    if (background != 0xFFFFFFFF)
        QCOMPARE(bgrFromColor(user::mostCommonColor(shown)), background);
    // Font colour can only be seen where there is text; input and result cells are empty at
    // start-up.
    if (!g.cell(col, row).isEmpty())
        QVERIFY(user::showsColor(shown, bgrColor(font)));
}

// setup holds the five setup cells to type, or nothing for the default state.
void TestComparisonPanel::autofill_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("setup"); // xgrid [1,1], [1,2], ygrid [1,1], [1,2], sgrid [1,1]
    QTest::addColumn<QString>("column");    // rows 1 to 12 of each test column afterwards
    for (const QLocale &locale : testing::textLocales()) {
        const QString name = locale.name();
        // The required-correlation cell is empty after start: validity 0.
        QTest::addRow("defaults, %s", qPrintable(name))
            << locale << QStringList()
            << inLocale("0.000000|1.000000|0.000000|1.000000|0.000000"
                        "|||||||",
                        locale);
        // The grids as they show now, although no "Compute" has read them.
        QTest::addRow("edited setup, %s", qPrintable(name))
            << locale
            << QStringList{"50", inLocale("10.5", locale), "100", "15", inLocale("0.5", locale)}
            << inLocale("50.000000|10.500000|100.000000|15.000000|0.500000|||||||", locale);
    }
}

// Fills every cell of both tests, runs Compute, then checks that Autofill replaces both columns
// with the setup values.
void TestComparisonPanel::autofill()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, setup);
    QFETCH(QString, column);
    open(locale);
    // An empty list keeps the setup grids as they start.
    if (!setup.isEmpty()) {
        MainWindow &w = *fixture.window;
        QVERIFY(user::typeIntoCell(w.xgrid(), SetupColumn::Specified, AxisRow::Mean, setup[0]));
        QVERIFY(user::typeIntoCell(w.xgrid(), SetupColumn::Specified, AxisRow::Sd, setup[1]));
        QVERIFY(user::typeIntoCell(w.ygrid(), SetupColumn::Specified, AxisRow::Mean, setup[2]));
        QVERIFY(user::typeIntoCell(w.ygrid(), SetupColumn::Specified, AxisRow::Sd, setup[3]));
        QVERIFY(user::typeIntoCell(w.sgrid(), SetupColumn::Specified,
                                   SettingsRow::RequiredCorrelation, setup[4]));
    }
    // Every cell of both tests filled first: inputs, cuts and the results of a "Compute".
    const QString inputs = inLocale("50|10|100|15|0.5|60|100", locale);
    QVERIFY(typeTests(inputs, inputs));
    QVERIFY(click("Compute"));
    // The results are confirmed present, so their emptying by Autofill is actually observed.
    QVERIFY(!columnText(bgrid(), BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare)
                 .split('|')
                 .contains(QString()));
    QVERIFY(click("Autofill"));
    QCOMPARE(columnText(bgrid(), BgridColumn::Test1, BgridRow::TestMean, BgridRow::SuccessShare),
             column);
    QCOMPARE(columnText(bgrid(), BgridColumn::Test2, BgridRow::TestMean, BgridRow::SuccessShare),
             column);
    // Autofill writes only the test cells, not the header or the captions.
    QCOMPARE(bgrid().cell(BgridColumn::Test1, BgridRow::Header), "Test 1");
    QCOMPARE(bgrid().cell(BgridColumn::Caption, BgridRow::TestMean), "Mean Test Score (X)");
}

// An unreadable setup cell stops Autofill part way through.
void TestComparisonPanel::autofillEndsAtAnUnreadableSetupCell()
{
    open();
    QVERIFY(
        user::typeIntoCell(fixture.window->ygrid(), SetupColumn::Specified, AxisRow::Mean, "abc"));
    // Test 2 gets text that Autofill has to clear.
    QVERIFY(typeIntoColumn(bgrid(), BgridColumn::Test2, BgridRow::TestMean, "1|2|3"));
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(click("Autofill"));
    QCOMPARE(fixture.dialogs.shown.last().text, "Cell does not contain a float value");
    // The grids were emptied and the values read before it written.
    QCOMPARE(columnText(bgrid(), BgridColumn::Test1, BgridRow::TestMean, BgridRow::Validity),
             "0.000000|1.000000|||");
    // Test 2 is emptied but not written: reading stopped at test 1's mean Y, so the typed "1|2|3"
    // is gone too.
    QCOMPARE(columnText(bgrid(), BgridColumn::Test2, BgridRow::TestMean, BgridRow::Validity),
             "||||");
}

// inputs1 is test 1's rows 1 to 7 after Compute; results1 and results2 are rows 8 to 12, where
// empty means "just filled".
void TestComparisonPanel::compute_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("test1"); // rows 1 to 7
    QTest::addColumn<QString>("test2");
    QTest::addColumn<QString>("inputs1"); // rows 1 to 7 afterwards
    QTest::addColumn<QString>("results1");
    QTest::addColumn<QString>("results2");
    // Rows 1 to 7 as Autofill leaves them with the default settings: two blank cut cells.
    const QString defaults = "0.000000|1.000000|0.000000|1.000000|0.000000||";
    // r = 0 with both cuts at the means: 50% above each cut, 0.5 × 0.5 = 25% above both, SR 0.500,
    // and 25 / 50 = 0.500 successes among the selected.
    const QString defaultResults = "50.00%|50.00%|25.00%|0.500|0.500";
    for (const QLocale &locale : testing::textLocales()) {
        const auto in = [&locale](const QString &text) { return inLocale(text, locale); };
        const QString name = locale.name();
        // What "Autofill" leaves with the default settings; the blank cuts count as 0.
        QTest::addRow("after Autofill, %s", qPrintable(name))
            << locale << in(defaults) << in(defaults)
            << in("0.000000|1.000000|0.000000|1.000000|0.000000|0.000000|0.000000")
            << in(defaultResults) << in(defaultResults);
        // Test cut 60 is one SD above mean 50, so 15.87% pass it. Criterion cut 100 is the mean,
        // so 50% pass. 12.74% pass both, SR is 0.159, and 12.74 / 15.87 = 0.803.
        QTest::addRow("means 50 and 100, %s", qPrintable(name))
            << locale << in("50|10|100|15|0.5|60|100") << in(defaults)
            << in("50.000000|10.000000|100.000000|15.000000|0.500000|60.000000|100.000000")
            << in("15.87%|50.00%|12.74%|0.159|0.803") << in(defaultResults);
        // r = 0.5 at the means gives 1/4 + asin(0.5) / (2π) = 1/3 above both cuts, 33.33%, and
        // 33.33 / 50 = 0.667.
        QTest::addRow("validity 0.5 at the means, %s", qPrintable(name))
            << locale << in(defaults) << in("0|1|0|1|0.5|0|0")
            << in("0.000000|1.000000|0.000000|1.000000|0.000000|0.000000|0.000000")
            << in(defaultResults) << in("50.00%|50.00%|33.33%|0.500|0.667");
    }
    // Two blanks per test are allowed; "-" and a single blank read 0 too.
    QTest::newRow("two blanks, one of them a blank, and a dash")
        << kUs << "0|1| |1|-|0|"
        << "0|1|0|1|0||"
        << "0.000000|1.000000|0.000000|1.000000|0.000000|0.000000|0.000000" << defaultResults
        << defaultResults;
    // Results of any value: the shares at |r| = 1 are the bivariate formula's own.
    QTest::newRow("validity of exactly 1 or -1 passes")
        << kUs << "0|1|0|1|1|0|0"
        << "0|1|0|1|-1|0|0"
        << "0.000000|1.000000|0.000000|1.000000|1.000000|0.000000|0.000000"
        << ""
        << "";
    // A cut nine SDs above the mean leaves 0.00% and SR 0.000, and the success share shows "-"
    // rather than a quotient.
    QTest::newRow("nobody above the test cut")
        << kUs << "0|1|0|1|0.5|9|0"
        << "0|1|0|1|0|0|0"
        << "0.000000|1.000000|0.000000|1.000000|0.500000|9.000000|0.000000"
        << "0.00%|50.00%|0.00%|0.000|-" << defaultResults;
}

// Types both tests, computes, and checks the write-back, the results and where the selection ends
// up.
void TestComparisonPanel::compute()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, test1);
    QFETCH(QString, test2);
    QFETCH(QString, inputs1);
    QFETCH(QString, results1);
    QFETCH(QString, results2);
    open(locale);
    QVERIFY(typeTests(test1, test2));
    // A cell away from [0,0] is selected first, so the move made by Compute can be seen.
    QVERIFY(user::clickGridCell(&bgrid(), BgridColumn::Test2, BgridRow::CriterionMean));
    QVERIFY(click("Compute"));
    QCOMPARE(columnText(bgrid(), BgridColumn::Test1, BgridRow::TestMean, BgridRow::CriterionCut),
             inputs1);
    // Every input shows six decimals afterwards, the blank ones 0.
    QVERIFY(!columnText(bgrid(), BgridColumn::Test2, BgridRow::TestMean, BgridRow::CriterionCut)
                 .split('|')
                 .contains(QString()));
    // An empty results1 only requires each result cell to be filled.
    if (results1.isEmpty()) {
        QVERIFY(
            !columnText(bgrid(), BgridColumn::Test1, BgridRow::AboveTestCut, BgridRow::SuccessShare)
                 .split('|')
                 .contains(QString()));
        QVERIFY(
            !columnText(bgrid(), BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare)
                 .split('|')
                 .contains(QString()));
    } else {
        QCOMPARE(
            columnText(bgrid(), BgridColumn::Test1, BgridRow::AboveTestCut, BgridRow::SuccessShare),
            results1);
        QCOMPARE(
            columnText(bgrid(), BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare),
            results2);
    }
    // A successful Compute leaves the selection on [0,0].
    QCOMPARE(bgrid().selectedRange(), QRect(BgridColumn::Caption, BgridRow::Header, 1, 1));
}

// Each row expects one error, the cell selected afterwards, and no change to the grid.
void TestComparisonPanel::checks_data()
{
    QTest::addColumn<QString>("test1");
    QTest::addColumn<QString>("test2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QPoint>("selected");
    // No blanks and SDs of 1, so this column passes every check.
    const QString valid = "0|1|0|1|0|0|0";
    // The selection goes to test 1's mean whichever test has the blanks, as the next row shows.
    QTest::newRow("three blanks in test 1")
        << "0|1|0|1|||" << valid << kNeedData << QPoint(BgridColumn::Test1, BgridRow::TestMean);
    QTest::newRow("three blanks in test 2")
        << valid << "|1||1|0||" << kNeedData << QPoint(BgridColumn::Test1, BgridRow::TestMean);
    // The blank count comes first, even before an unreadable cell.
    QTest::newRow("three blanks beside text")
        << "x|1|0|1|||" << valid << kNeedData << QPoint(BgridColumn::Test1, BgridRow::TestMean);
    // A failing SD check selects the failing cell itself.
    QTest::newRow("SD of X #1 is 0")
        << "0|0|0|1|0|0|0" << valid << kSdX1 << QPoint(BgridColumn::Test1, BgridRow::TestSd);
    // A blank SD reads 0 and fails like a typed 0.
    QTest::newRow("SD of X #2 is blank")
        << valid << "0||0|1|0|0|0" << kSdX2 << QPoint(BgridColumn::Test2, BgridRow::TestSd);
    QTest::newRow("SD of Y #1 is negative")
        << "0|1|0|-1|0|0|0" << valid << kSdY1 << QPoint(BgridColumn::Test1, BgridRow::CriterionSd);
    QTest::newRow("SD of Y #2 is 0")
        << valid << "0|1|0|0|0|0|0" << kSdY2 << QPoint(BgridColumn::Test2, BgridRow::CriterionSd);
    // Test 2's SD of X is checked before test 1's SD of Y.
    QTest::newRow("order of the SD checks")
        << "0|1|0|0|0|0|0"
        << "0|0|0|1|0|0|0" << kSdX2 << QPoint(BgridColumn::Test2, BgridRow::TestSd);
    // 1.01 exceeds 1; the next row checks −1.01 against the absolute value.
    QTest::newRow("validity #1 is 1.01")
        << "0|1|0|1|1.01|0|0" << valid << kR1 << QPoint(BgridColumn::Test1, BgridRow::Validity);
    QTest::newRow("validity #2 is -1.01")
        << valid << "0|1|0|1|-1.01|0|0" << kR2 << QPoint(BgridColumn::Test2, BgridRow::Validity);
}

// The results are filled by code before the press, so the checks can show a failed Compute leaves
// them alone.
void TestComparisonPanel::checks()
{
    QFETCH(QString, test1);
    QFETCH(QString, test2);
    QFETCH(QString, message);
    QFETCH(QPoint, selected);
    open();
    QVERIFY(typeTests(test1, test2));
    fillResults();
    fixture.dialogs.expect(DialogKind::Error);
    // The error is raised while Compute handles the press, so it was registered beforehand.
    QVERIFY(click("Compute"));
    QCOMPARE(fixture.dialogs.shown.last().text, message);
    QCOMPARE(bgrid().selectedRange(), QRect(selected, QSize(1, 1)));
    // Nothing is written: the inputs keep their texts and the results stay.
    QCOMPARE(columnText(bgrid(), BgridColumn::Test1, BgridRow::TestMean, BgridRow::CriterionCut),
             test1);
    QCOMPARE(columnText(bgrid(), BgridColumn::Test2, BgridRow::TestMean, BgridRow::CriterionCut),
             test2);
    QCOMPARE(
        columnText(bgrid(), BgridColumn::Test1, BgridRow::AboveTestCut, BgridRow::SuccessShare),
        kResultsShown);
    QCOMPARE(
        columnText(bgrid(), BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare),
        kResultsShown);
}

// Checks how far the write-back got before the parse error stopped it.
void TestComparisonPanel::unreadableCellEndsCompute()
{
    open();
    // "1OO" uses the letter O in test 2's mean Y.
    QVERIFY(typeTests("50|10|100|15|0.5|60|100", "50|10|1OO|15|0.5|60|100"));
    fillResults();
    // Selected before the press. Unlike a failed check, a parse error leaves the selection where
    // it was.
    QVERIFY(user::clickGridCell(&bgrid(), BgridColumn::Test1, BgridRow::TestCut));
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(click("Compute"));
    QCOMPARE(fixture.dialogs.shown.last().text, "Cell does not contain a float value");
    // Rows 1 and 2 and [1,3] were written back before [2,3] was read.
    QCOMPARE(columnText(bgrid(), BgridColumn::Test1, BgridRow::TestMean, BgridRow::CriterionSd),
             "50.000000|10.000000|100.000000|15");
    QCOMPARE(columnText(bgrid(), BgridColumn::Test2, BgridRow::TestMean, BgridRow::CriterionSd),
             "50.000000|10.000000|1OO|15");
    QCOMPARE(
        columnText(bgrid(), BgridColumn::Test1, BgridRow::AboveTestCut, BgridRow::SuccessShare),
        kResultsShown);
    // The selection stays on the cell clicked before Compute.
    QCOMPARE(bgrid().selectedRange(), QRect(BgridColumn::Test1, BgridRow::TestCut, 1, 1));
}

// Each change is a real user edit: a paste, a Ctrl+X cut, or typing committed with Tab.
void TestComparisonPanel::userChangesEmptyTheResults_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("text"); // the cell's text afterwards
    // The pasted "7" stays in the cut cell while the results empty.
    QTest::newRow("paste into a cut")
        << "paste" << QPoint(BgridColumn::Test1, BgridRow::TestCut) << "7";
    QTest::newRow("cut a mean") << "cut" << QPoint(BgridColumn::Test2, BgridRow::TestMean) << "";
    QTest::newRow("typing into a validity")
        << "type" << QPoint(BgridColumn::Test2, BgridRow::Validity) << "0.25";
    // A paste reaches the read-only results, which the change then empties with the rest.
    QTest::newRow("paste into a result")
        << "paste" << QPoint(BgridColumn::Test1, BgridRow::AboveCriterionCut) << "";
}

// Computes first so there are results to empty, then makes one change.
void TestComparisonPanel::userChangesEmptyTheResults()
{
    QFETCH(QString, change);
    QFETCH(QPoint, cell);
    QFETCH(QString, text);
    open();
    StringGrid &g = bgrid();
    // Both tests have r = 0.5 at their means, giving the known 33.33% and 0.667 results.
    QVERIFY(typeTests("0|1|0|1|0.5|0|0", "0|1|0|1|0.5|0|0"));
    QVERIFY(click("Compute"));
    QCOMPARE(columnText(g, BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare),
             "50.00%|50.00%|33.33%|0.500|0.667");

    if (change == "paste") {
        // A one-cell range from the cell to itself.
        QVERIFY(user::pasteIntoCells(&g, cell.x(), cell.y(), cell.x(), cell.y(), "7"));
    } else if (change == "cut") {
        QVERIFY(user::clickGridCell(&g, cell.x(), cell.y()));
        // Ctrl+X on the selected cell cuts its text, leaving it empty.
        QVERIFY(user::pressKey(Qt::Key_X, Qt::ControlModifier));
    } else {
        QVERIFY(user::clickGridCell(&g, cell.x(), cell.y()));
        QVERIFY(user::typeOnKeyboard("0.25"));
        // Tab commits the typed text, and the commit empties the results.
        QVERIFY(user::pressKey(Qt::Key_Tab));
    }
    QCOMPARE(g.cell(cell.x(), cell.y()), text);
    // Both tests' results are emptied, not only those of the edited column.
    QCOMPARE(columnText(g, BgridColumn::Test1, BgridRow::AboveTestCut, BgridRow::SuccessShare),
             kNoResults);
    QCOMPARE(columnText(g, BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare),
             kNoResults);
}

// Typing and double-clicking on a result cell open no editor.
void TestComparisonPanel::resultCellsTakeNoTyping()
{
    open();
    StringGrid &g = bgrid();
    QVERIFY(typeTests("0|1|0|1|0.5|0|0", "0|1|0|1|0.5|0|0"));
    QVERIFY(click("Compute"));
    const QString results =
        columnText(g, BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare);
    QVERIFY(user::clickGridCell(&g, BgridColumn::Test2, BgridRow::SelectionRatio));
    // Typing on the selected read-only cell must not start an editor.
    QVERIFY(user::typeOnKeyboard("4"));
    // No index widget means no editor was opened.
    QVERIFY(!g.indexWidget(g.model()->index(BgridRow::SelectionRatio, BgridColumn::Test2)));
    QTest::mouseDClick(
        g.viewport(), Qt::LeftButton, {},
        g.visualRect(g.model()->index(BgridRow::SelectionRatio, BgridColumn::Test2)).center());
    QVERIFY(!g.indexWidget(g.model()->index(BgridRow::SelectionRatio, BgridColumn::Test2)));
    // The results are unchanged, so nothing reached them.
    QCOMPARE(columnText(g, BgridColumn::Test2, BgridRow::AboveTestCut, BgridRow::SuccessShare),
             results);
}

// Rows 1 to 4 of each test. An empty message means the calculator opens and no cell is selected.
void TestComparisonPanel::createCutScores_data()
{
    QTest::addColumn<QString>("test1"); // rows 1 to 4
    QTest::addColumn<QString>("test2");
    QTest::addColumn<QString>("message"); // empty: the calculator opens
    QTest::addColumn<QPoint>("selected");
    QTest::addColumn<bool>("usesTest1");
    QTest::addColumn<bool>("usesTest2");
    const QString valid = "50|10|100|15";
    const QString blank = "|||";
    // With both blank, test 1 is out of use, test 2 is still treated as in use, and its blank SD X
    // fails.
    QTest::newRow("both blank") << blank << blank << kSdX2
                                << QPoint(BgridColumn::Test2, BgridRow::TestSd) << false << true;
    // One test blank: the calculator opens with only the other test's columns.
    QTest::newRow("test 1 blank") << blank << valid << "" << QPoint() << false << true;
    QTest::newRow("test 2 blank") << valid << blank << "" << QPoint() << true << false;
    QTest::newRow("both filled") << valid << "0|1|0|1"
                                 << "" << QPoint() << true << true;
    // Test 2 is blank, but test 1's SD Y of 0 is still checked.
    QTest::newRow("test 2 blank, SD of Y #1 is 0")
        << "50|10|100|0" << blank << kSdY1 << QPoint(BgridColumn::Test1, BgridRow::CriterionSd)
        << true << false;
    // Two blanks in test 1 are checked: the blank SD X reads 0 and fails.
    QTest::newRow("two blanks in test 1 are checked")
        << "50||100|" << valid << kSdX1 << QPoint(BgridColumn::Test1, BgridRow::TestSd) << true
        << true;
    // "|0|100|0" has one blank, and the calculator opens although rows 2 and 4 are 0.
    QTest::newRow("one blank: nothing checked")
        << "|0|100|0" << valid << "" << QPoint() << true << true;
    // Three blanks still leave test 1 in use, as usesTest1 shows; only all four blank take a test
    // out of use.
    QTest::newRow("three blanks: nothing checked") << "||100|"
                                                   << "0|1|0|1"
                                                   << "" << QPoint() << true << true;
}

// Presses "Create Cut-Scores" and checks which outcome follows, the tests marked as in use, and
// the selection.
void TestComparisonPanel::createCutScores()
{
    QFETCH(QString, test1);
    QFETCH(QString, test2);
    QFETCH(QString, message);
    QFETCH(QPoint, selected);
    QFETCH(bool, usesTest1);
    QFETCH(bool, usesTest2);
    open();
    QVERIFY(typeTests(test1, test2));
    // Selected before the press so the slot can see whether the press moves the selection.
    QVERIFY(user::clickGridCell(&bgrid(), BgridColumn::Test1, BgridRow::CriterionCut));
    QList<bool> shownColumns;
    if (message.isEmpty()) {
        fixture.dialogs.expect(DialogKind::Window);
        // Records which calculator columns are shown while it is open, for comparison once the
        // press returns.
        fixture.dialogs.onWindow = [&](QDialog &window) {
            QCOMPARE(&window, static_cast<QDialog *>(&standalone->calculator));
            auto *percentages = window.findChild<StringGrid *>("sgrid");
            // Hidden flags are inverted, so the list reads as shown columns in the order test 1,
            // test 2.
            shownColumns = {!percentages->isColumnHidden(1), !percentages->isColumnHidden(2)};
        };
    } else {
        fixture.dialogs.expect(DialogKind::Error);
    }
    QVERIFY(click("Create Cut-Scores"));
    // Cleared so later windows do not run this slot's hook.
    fixture.dialogs.onWindow = nullptr;
    // usesTest1 and usesTest2 are set whether the calculator opened or a check failed.
    QCOMPARE(panel->usesTest1(), usesTest1);
    QCOMPARE(panel->usesTest2(), usesTest2);
    if (message.isEmpty()) {
        QCOMPARE(shownColumns, QList<bool>({usesTest1, usesTest2}));
        // When the calculator opens, the selection stays on the cell clicked before the press.
        QCOMPARE(bgrid().selectedRange(), QRect(BgridColumn::Test1, BgridRow::CriterionCut, 1, 1));
    } else {
        QCOMPARE(fixture.dialogs.shown.last().text, message);
        QCOMPARE(bgrid().selectedRange(), QRect(selected, QSize(1, 1)));
    }
}

// Generates main(), creating the application object the widgets need.
QTEST_MAIN(TestComparisonPanel)
#include "tst_comparison_panel.moc"
