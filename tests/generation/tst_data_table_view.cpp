// Checks the data table's texts read from a sample: the header, case numbers, ten decimals on a
// real axis, whole numbers on a whole-number axis, the empty last row; in two locales.
#include "core/generation/data_table_view.h"
#include "locale_cases.h"

#include <QTest>
#include <cmath>
#include <random>
#include <vector>

using namespace marlox;
using namespace Qt::StringLiterals;

// Each private slot runs as one test; a slot ending in _data fills the rows that the slot of the
// same name without it reads through QFETCH, once per row.
class TestDataTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cells_data();
    void cells();
    void shapeOfTheSmallestSample();
    void valuesAreTheTextsReadBack_data();
    void valuesAreTheTextsReadBack();
};

namespace {
// Index 0 unused, as in the sample.
const std::vector<double> xs{0.0, 0.50123456789012, -3.0, -0.0, 12345678.0, 2.5};
// Row r of a view shows xs[r] and ys[r]. The pairs test these cases: -0.0 as negative zero,
// 12345678 for the missing group separator, and 2.5 for a tie to even. 0.00000000004 rounds to
// zero at ten decimals, while -0.00000000006 rounds to -0.0000000001 and keeps its sign.
const std::vector<double> ys{0.0, -1.0, 0.00000000004, -0.00000000006, 7.0, 1e-12};
} // namespace

void TestDataTableView::initTestCase()
{
    // Starts every slot from the C locale, so rows that set no locale of their own read texts in a
    // known form.
    QLocale::setDefault(QLocale::c());
}

void TestDataTableView::cells_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("xIntegers");
    QTest::addColumn<bool>("yIntegers");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    struct Case
    {
        const char *name;
        bool xIntegers;
        bool yIntegers;
        int col;
        int row;
        const char16_t *text;
    };
    // Expected texts from printf "%.10f" and by hand.
    static const Case cases[] = {
        {"header case", false, false, 0, 0, u"Case #"},
        {"header X", true, false, 1, 0, u"X"},
        {"header Y", false, true, 2, 0, u"Y"},
        {"case number", false, false, 0, 4, u"4"},
        {"real X", false, false, 1, 1, u"0.5012345679"},
        {"real Y, whole", false, false, 2, 1, u"-1.0000000000"},
        {"real Y, rounded to zero", false, false, 2, 2, u"0.0000000000"},
        {"real Y, small negative", false, false, 2, 3, u"-0.0000000001"},
        {"real, no group separator", false, false, 1, 4, u"12345678.0000000000"},
        {"integer X", true, false, 1, 2, u"-3"},
        {"integer X, negative zero", true, false, 1, 3, u"0"},
        {"integer X, no group separator", true, false, 1, 4, u"12345678"},
        {"integer X of a real value, tie to even", true, false, 1, 5, u"2"},
        {"integer X beside a real Y", true, false, 2, 5, u"0.0000000000"},
        {"integer Y beside a real X", false, true, 2, 4, u"7"},
        {"last row empty", false, false, 0, 6, u""},
        {"last row empty, X", true, true, 1, 6, u""},
        {"outside: row below", false, false, 1, 7, u""},
        {"outside: negative row", false, false, 1, -1, u""},
        {"outside: column 3", false, false, 3, 1, u""},
    };
    // Every case is repeated for each locale, and its expected C-locale text is turned into that
    // locale's form by testing::inLocale.
    for (const QLocale &locale : testing::textLocales()) {
        for (const Case &c : cases) {
            QTest::addRow("%s / %s", qPrintable(locale.name()), c.name)
                << locale << c.xIntegers << c.yIntegers << c.col << c.row
                << testing::inLocale(QString::fromUtf16(c.text), locale);
        }
    }
}

void TestDataTableView::cells()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, xIntegers);
    QFETCH(bool, yIntegers);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, expected);
    // The rest of this slot runs with the row's locale as the default. The expected text is in
    // that locale even though text(col, row) gets no locale.
    const testing::DefaultLocale userLocale(locale);
    // With N = 5, row 0 is the header, rows 1 to 5 are cases, row 6 is the empty last row, and
    // anything past it is outside the table.
    const DataTableView view{xs, ys, 5, xIntegers, yIntegers};
    QCOMPARE(view.text(col, row), expected);
}

void TestDataTableView::shapeOfTheSmallestSample()
{
    // N = 11: the header, 11 cases and an empty row 12.
    const std::vector<double> values(12, 1.0);
    // Twelve values give indices 0 to 11, and index 0 is unused. So N = 11 and rowCount is 1
    // header + 11 cases + 1 empty row = 13.
    const DataTableView view{values, values, 11, false, true};
    QCOMPARE(view.rowCount(), 13);
    QCOMPARE(DataTableView::columnCount, 3);
    QCOMPARE(view.text(0, 11), u"11"_s);
    // yIntegers is true here, so the 1.0 in column 2 is shown as "1" with no decimals.
    QCOMPARE(view.text(2, 11), u"1"_s);
    for (int col = 0; col < 3; ++col)
        QCOMPARE(view.text(col, 12), QString());
}

void TestDataTableView::valuesAreTheTextsReadBack_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("integers");
    for (const QLocale &locale : testing::textLocales()) {
        QTest::addRow("%s / reals", qPrintable(locale.name())) << locale << false;
        QTest::addRow("%s / whole numbers", qPrintable(locale.name())) << locale << true;
    }
}

void TestDataTableView::valuesAreTheTextsReadBack()
{
    // The data files take value() where the table shows text(): reading the text back must give
    // exactly the same double, ties at the tenth decimal and values below it included.
    QFETCH(QLocale, locale);
    QFETCH(bool, integers);
    // 0.00048828125 is 2^-11 and exact in binary, so at ten decimals it sits exactly on a tie.
    // ±1e-11 lie below the tenth decimal. 1e15 + 0.5 is exact, since doubles near 1e15 are spaced
    // 0.125 apart. -2.5 and 3.5 are ties for whole numbers.
    std::vector<double> values{
        0.0,  0.00048828125,      -0.00048828125,    0.5,       -2.5, 3.5, 1e-11, -1e-11,
        -0.0, 12345678.123456789, -9876.54321098765, 1e15 + 0.5};
    // A fixed seed makes the 20000 random values the same on every run, so a failing text can be
    // reproduced.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> spread(-1000.0, 1000.0);
    for (int i = 0; i < 20000; ++i)
        values.push_back(spread(random));
    // Index 0 is unused in the sample.
    values.insert(values.begin(), 0.0);
    // n counts the values without the unused index 0.
    const int n = int(values.size()) - 1;
    const DataTableView view{values, values, n, integers, integers};
    for (int row = 1; row <= n; ++row) {
        for (int col = 0; col < DataTableView::columnCount; ++col) {
            const QString text = view.text(col, row, locale);
            bool ok = false;
            const double read = locale.toDouble(text, &ok);
            QVERIFY2(ok, qPrintable(text));
            const double value = view.value(col, row);
            // The == check treats -0.0 and 0.0 as equal, so the signbit check is added. It makes a
            // shown "-0.0000000000" require a negative-zero value, and the other way round.
            QVERIFY2(value == read && std::signbit(value) == std::signbit(read),
                     qPrintable(QStringLiteral("%1 read as %2, value %3")
                                    .arg(text)
                                    .arg(read, 0, 'g', 17)
                                    .arg(value, 0, 'g', 17)));
        }
    }
    // The header and the empty last row read as 0.
    QCOMPARE(view.value(1, 0), 0.0);
    // Row n + 1 is the empty last row; row 0 is the header.
    QCOMPARE(view.value(2, n + 1), 0.0);
}

QTEST_GUILESS_MAIN(TestDataTableView)
#include "tst_data_table_view.moc"
