// The real cells of the two-test comparison and of the cut-score calculator, typed as a user does
// in an English and in a German locale: the locale's decimal separator reads as one, and the
// group separator (the other convention's decimal separator) makes the cell no number, instead of
// a value a thousand times too large.
#include "core/cutscore/two_test_comparison.h"
#include "main_window_fixture.h"
#include "standalone_comparison.h"
#include "ui/platform/string_grid.h"

#include <QDialog>

using marlox::BgridColumn;
using marlox::BgridRow;

namespace {

const QString kNotAFloat = QStringLiteral("Cell does not contain a float value");

// Types the parts of "a|b|c" into the column from its first row below the header on.
bool typeColumn(StringGrid *grid, int col, const QStringList &texts)
{
    for (int row = 1; row <= texts.size(); ++row)
        if (!user::typeIntoCell(grid, col, row, texts[row - 1]))
            return false;
    return true;
}

} // namespace

class TestComparisonRealCells : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        fixture.dialogs.onWindow = nullptr;
        if (standalone)
            standalone->calculator.close();
        standalone.reset();
        fixture.close();
    }
    void comparisonCells_data();
    void comparisonCells();
    void calculatorPercentages_data();
    void calculatorPercentages();

private:
    // A comparison of two tests whose validities are typed as given.
    void openWithValidities(const QLocale &locale, const QString &validity1,
                            const QString &validity2)
    {
        fixture.open(locale);
        standalone =
            std::make_unique<testing::StandaloneComparison>(*fixture.window, fixture.dialogs);
        panel = &standalone->panel;
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QVERIFY(typeColumn(panel->grid(), BgridColumn::Test1,
                           {"50", "10", "100", "15", validity1, "55", "105"}));
        QVERIFY(typeColumn(panel->grid(), BgridColumn::Test2,
                           {"50", "10", "100", "15", validity2, "55", "105"}));
    }
    MainWindowFixture fixture;
    std::unique_ptr<testing::StandaloneComparison> standalone;
    ComparisonPanel *panel = nullptr;
};

void TestComparisonRealCells::comparisonCells_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("decimal"); // a validity with the locale's decimal separator
    QTest::addColumn<QString>("grouped"); // the same digits with its group separator
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.500"
                             << "0,500";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "0,500"
                            << "0.500";
}

void TestComparisonRealCells::comparisonCells()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, grouped);
    openWithValidities(locale, decimal, grouped);
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(user::clickButton(panel, QStringLiteral("Compute")));
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QCOMPARE(fixture.dialogs.shown[0].text, kNotAFloat);
    QCOMPARE(panel->grid()->cell(BgridColumn::Test1, BgridRow::SuccessShare), QString());

    QVERIFY(user::typeIntoCell(panel->grid(), BgridColumn::Test2, BgridRow::Validity, decimal));
    QVERIFY(user::clickButton(panel, QStringLiteral("Compute")));
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QVERIFY(!panel->grid()->cell(BgridColumn::Test1, BgridRow::SuccessShare).isEmpty());
    QCOMPARE(panel->grid()->cell(BgridColumn::Test1, BgridRow::SuccessShare),
             panel->grid()->cell(BgridColumn::Test2, BgridRow::SuccessShare));
}

void TestComparisonRealCells::calculatorPercentages_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("grouped"); // a percentage with the group separator
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("validity");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "5,000"
                             << "5.000"
                             << "0.5";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "5.000"
                            << "5,000"
                            << "0,5";
}

void TestComparisonRealCells::calculatorPercentages()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, grouped);
    QFETCH(QString, decimal);
    QFETCH(QString, validity);
    openWithValidities(locale, validity, validity);
    QStringList cuts;
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.expect(DialogKind::Error);
    fixture.dialogs.onWindow = [&](QDialog &calculator) {
        auto *percentages = calculator.findChild<StringGrid *>(QStringLiteral("sgrid"));
        auto *results = calculator.findChild<StringGrid *>(QStringLiteral("cgrid"));
        // Not 5000 %, which would be out of range: no number at all.
        QVERIFY(typeColumn(percentages, 2, {"50", "50"}));
        QVERIFY(typeColumn(percentages, 1, {grouped, "50"}));
        QVERIFY(user::clickButton(&calculator, QStringLiteral("Compute")));
        QVERIFY(typeColumn(percentages, 1, {decimal, "50"}));
        QVERIFY(user::clickButton(&calculator, QStringLiteral("Compute")));
        cuts = {results->cell(1, 1), results->cell(1, 2)};
    };
    QVERIFY(user::clickButton(panel, QStringLiteral("Create Cut-Scores")));
    QCOMPARE(fixture.dialogs.shown.size(), 2);
    QCOMPARE(fixture.dialogs.shown[1].text, kNotAFloat);
    // 5 % above the cut on the test: 1.645 standard deviations above its mean of 50.
    QCOMPARE(cuts.size(), 2);
    QCOMPARE(cuts[0].left(5), QLocale().toString(66.44, 'f', 2));
}

QTEST_MAIN(TestComparisonRealCells)
#include "tst_comparison_real_cells.moc"
