// The string grid as the windows use it: reading and writing numbers under a dot and a comma
// locale, user changes against code writes, clipboard commands, check boxes, the caption cells,
// a provided table of ten million rows, and the HTML and printed forms of a grid.
#include "core/common/platform_error.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Maps "de_DE" to German in Germany and every other name, "en_US" included, to English in the
// United States, so a mistyped name in a data row quietly reads as US English.
QLocale localeNamed(const QString &name)
{
    return name == u"de_DE"_s ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The message a read raised, or nothing when it did not raise.
template <typename Read> std::optional<QString> errorOf(Read read)
{
    // Catches only PlatformError; any other exception leaves the lambda uncaught and fails the
    // running test instead of being reported as a message.
    try {
        read();
    } catch (const PlatformError &error) {
        return error.message();
    }
    // A read that returns normally yields nullopt, which readCells compares directly against
    // std::nullopt.
    return std::nullopt;
}

// A 3 x 3 grid with captions "c0".."c2" in row 0 and "r1", "r2" in column 0.
void fillCaptions(StringGrid &grid)
{
    // The grid API takes column first and row second, so setCell(0, 2, ...) writes "r2" into
    // column 0 of row 2.
    grid.setColumnCount(3);
    grid.setRowCount(3);
    for (int col = 0; col < 3; ++col)
        grid.setCell(col, 0, u"c%1"_s.arg(col));
    grid.setCell(0, 1, u"r1"_s);
    grid.setCell(0, 2, u"r2"_s);
}

// The grid's texts, rows separated by "/" and cells by "|".
QString contents(const StringGrid &grid)
{
    // For a fresh fillCaptions grid this gives "c0|c1|c2/r1||/r2||": empty cells leave adjacent
    // separators, and the caption row and column are included.
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.columnCount(); ++col)
            cells << grid.cell(col, row);
        rows << cells.join(u'|');
    }
    return rows.join(u'/');
}

QPoint cellCentre(const StringGrid &grid, int col, int row)
{
    // The model index takes row first, the opposite of the grid's (col, row) order; every
    // model()->index call in this file follows that order.
    return grid.visualRect(grid.model()->index(row, col)).center();
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls each X_data just before
// X. The process-wide default locale is shared between them, so any slot that changes it has to
// restore it.
class TestStringGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readCells_data();
    void readCells();
    void followsTheDefaultLocale();
    void writeFloats_data();
    void writeFloats();
    void writeIntsAndBadFormats();
    void codeWritesRaiseNoSignals();
    void paste_data();
    void paste();
    void cutAndCopy();
    void clipboardOffByDefault();
    void typing_data();
    void typing();
    void tabCommitsAndMovesOn();
    void keysStayOffCaptions_data();
    void keysStayOffCaptions();
    void mouseSelection();
    void checkBoxClicks();
    void selectionFromCode();
    void styles();
    void clearing();
    void writesOutsideAreIgnored();
    void providedTenMillionRows();
    void hiddenTableCatchesUpOnce();
    void htmlHoldsTheWholeGrid();
    void renderStacksTitleBlockAndTable();
    void bgrColors_data();
    void bgrColors();
    void captionRowRepaintsWhenItChanges_data();
    void captionRowRepaintsWhenItChanges();
};

void TestStringGrid::initTestCase()
{
    // Any grid that never calls setLocale reads and writes with this default, so the float and int
    // texts in later slots assume a point as the decimal separator and a comma as the group
    // separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Rows of a reading table: kind "float" reads with floats(), "int" with ints().
void TestStringGrid::readCells_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    // A row's name joins kind, locale and case, for example "float de_DE comma", so every name
    // stays unique across both loops.
    auto row = [](const char *kind, const QString &loc, const char *name, const QString &text,
                  bool valid, double expected) {
        QTest::addRow("%s %s %s", kind, qPrintable(loc), name)
            << QString::fromLatin1(kind) << loc << text << valid << expected;
    };
    // These rows apply to both locales and both readers: empty text, blanks and a lone hyphen read
    // as 0, while letters, a double hyphen and every spelling of NaN or infinity raise.
    for (const QString &loc : {u"en_US"_s, u"de_DE"_s}) {
        for (const char *kind : {"float", "int"}) {
            row(kind, loc, "empty", QString(), true, 0);
            row(kind, loc, "blank", u" "_s, true, 0);
            row(kind, loc, "hyphen", u" - "_s, true, 0);
            row(kind, loc, "whole", u" 12 "_s, true, 12);
            row(kind, loc, "negative", u"-3"_s, true, -3);
            row(kind, loc, "letters", u"abc"_s, false, 0);
            row(kind, loc, "two hyphens", u"--"_s, false, 0);
            row(kind, loc, "nan", u"nan"_s, false, 0);
            row(kind, loc, "NaN", u"NaN"_s, false, 0);
            row(kind, loc, "inf", u"inf"_s, false, 0);
            row(kind, loc, "-INF", u"-INF"_s, false, 0);
            row(kind, loc, "infinity", u"Infinity"_s, false, 0);
        }
        // Only the float reader takes an exponent. 1e400 is beyond the double range and raises,
        // and the int rows check the 32-bit bounds: 2147483647 reads, while one past either end
        // raises.
        row("float", loc, "exponent", u"1e3"_s, true, 1000);
        row("float", loc, "overflow", u"1e400"_s, false, 0);
        row("int", loc, "exponent", u"1e3"_s, false, 0);
        row("int", loc, "largest", u"2147483647"_s, true, 2147483647);
        // The expected column holds doubles, so the smallest int is written as a double literal
        // instead of being negated as an int.
        row("int", loc, "smallest", u"-2147483648"_s, true, -2147483648.0);
        row("int", loc, "too large", u"2147483648"_s, false, 0);
        row("int", loc, "too small", u"-2147483649"_s, false, 0);
    }
    const QString en = u"en_US"_s;
    const QString de = u"de_DE"_s;
    row("float", en, "point", u"1.5"_s, true, 1.5);
    row("float", en, "padded", u" 2.25 "_s, true, 2.25);
    row("float", en, "three decimals", u"-8.000"_s, true, -8);
    // A group separator in a real cell is a slip of the other convention, never a thousand.
    row("float", en, "thousands", u"1,000"_s, false, 0);
    row("float", en, "comma as decimal", u"0,500"_s, false, 0);
    row("float", en, "thousands and point", u"1,000.5"_s, false, 0);
    row("float", en, "comma decimal", u"1,5"_s, false, 0);
    row("float", de, "comma", u"1,5"_s, true, 1.5);
    row("float", de, "padded", u" 2,25 "_s, true, 2.25);
    row("float", de, "thousands", u"1.000,5"_s, false, 0);
    row("float", de, "point as decimal", u"0.500"_s, false, 0);
    row("float", de, "point decimal", u"1.5"_s, false, 0);
    // Int reads accept a decimal text and round half to even: 12.5 gives 12, 13.5 gives 14, 2.5
    // gives 2, -2.5 gives -2 and 2.49 gives 2.
    row("int", en, "half down to even", u"12.5"_s, true, 12);
    row("int", en, "half up to even", u"13.5"_s, true, 14);
    row("int", en, "2.5", u"2.5"_s, true, 2);
    row("int", en, "-2.5", u"-2.5"_s, true, -2);
    row("int", en, "below half", u"2.49"_s, true, 2);
    // Unlike floats, int reads accept the group separator ("1,000" in en_US, "1.000" in de_DE
    // gives 1000), while a real value past the int range, such as 3000000000.0, raises.
    row("int", en, "thousands", u"1,000"_s, true, 1000);
    row("int", en, "real too large", u"3000000000.0"_s, false, 0);
    row("int", en, "real overflow", u"1.0e400"_s, false, 0);
    row("int", de, "2,5", u"2,5"_s, true, 2);
    row("int", de, "3,5", u"3,5"_s, true, 4);
    row("int", de, "thousands", u"1.000"_s, true, 1000);
}

void TestStringGrid::readCells()
{
    QFETCH(QString, kind);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    StringGrid grid;
    grid.setLocale(localeNamed(locale));
    grid.setCell(2, 3, text);
    const bool real = kind == u"float"_s;
    double value = 0;
    const std::optional<QString> error =
        errorOf([&] { value = real ? grid.floats(2, 3) : grid.ints(2, 3); });
    if (valid) {
        QCOMPARE(error, std::nullopt);
        QCOMPARE(value, expected);
    } else {
        // The two messages differ in wording ("a float value" against "integer value") and are
        // compared exactly, so both texts must stay as they are.
        QCOMPARE(error, real ? u"Cell does not contain a float value"_s
                             : u"Cell does not contain integer value"_s);
    }
}

void TestStringGrid::followsTheDefaultLocale()
{
    // The grid is constructed while German is the default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StringGrid grid;
    grid.setFloatFormat(u"%.3f"_s);
    grid.setFloats(1, 1, 0.5);
    grid.setCell(1, 2, u"1,25"_s);
    // Restoring US English here keeps the later slots on the locale set in initTestCase.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(grid.cell(1, 1), u"0,500"_s);
    // "1,25" would raise under US English (see readCells), so this read passing shows the grid
    // keeps the locale that was default when it was built.
    QCOMPARE(grid.floats(1, 2), 1.25);
}

void TestStringGrid::writeFloats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en %.3f -8") << u"en_US"_s << u"%.3f"_s << -8.0 << u"-8.000"_s;
    QTest::newRow("de %.3f -8") << u"de_DE"_s << u"%.3f"_s << -8.0 << u"-8,000"_s;
    QTest::newRow("en %.3f 0") << u"en_US"_s << u"%.3f"_s << 0.0 << u"0.000"_s;
    // The format rounds at the last printed digit: 0.5012344 becomes 0.501234 and 0.5012346
    // becomes 0,501235 under the comma locale.
    QTest::newRow("en %.6f") << u"en_US"_s << u"%.6f"_s << 0.5012344 << u"0.501234"_s;
    QTest::newRow("de %.6f") << u"de_DE"_s << u"%.6f"_s << 0.5012346 << u"0,501235"_s;
    QTest::newRow("en %.10f") << u"en_US"_s << u"%.10f"_s << -1.25 << u"-1.2500000000"_s;
    QTest::newRow("de %.10f") << u"de_DE"_s << u"%.10f"_s << 3.0 << u"3,0000000000"_s;
    QTest::newRow("en %.2f") << u"en_US"_s << u"%.2f"_s << 15.866 << u"15.87"_s;
    // Written floats never carry group separators, even in a locale that has them: 1234567.25
    // becomes "1234567.250" and "1234567,250".
    QTest::newRow("en no thousands") << u"en_US"_s << u"%.3f"_s << 1234567.25 << u"1234567.250"_s;
    QTest::newRow("de no thousands") << u"de_DE"_s << u"%.3f"_s << 1234567.25 << u"1234567,250"_s;
}

void TestStringGrid::writeFloats()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    StringGrid grid;
    grid.setLocale(localeNamed(locale));
    grid.setFloatFormat(format);
    QCOMPARE(grid.floatFormat(), format);
    grid.setFloats(1, 1, value);
    QCOMPARE(grid.cell(1, 1), expected);
    // What the grid writes, it reads back in the same locale.
    QCOMPARE(grid.floats(1, 1), localeNamed(locale).toDouble(expected));
}

void TestStringGrid::writeIntsAndBadFormats()
{
    for (const QString &loc : {u"en_US"_s, u"de_DE"_s}) {
        StringGrid grid;
        grid.setLocale(localeNamed(loc));
        // Ints are written plain in both locales, with no grouping: 1000000 stays "1000000".
        grid.setInts(1, 1, 1000000);
        grid.setInts(1, 2, -3);
        QCOMPARE(grid.cell(1, 1), u"1000000"_s);
        QCOMPARE(grid.cell(1, 2), u"-3"_s);
        QCOMPARE(grid.ints(1, 1), 1000000);
    }
    StringGrid grid;
    grid.setFloatFormat(u"%.3f"_s);
    // Each rejected format (a string or int conversion, two conversions, no conversion, an empty
    // text) raises and leaves the previous "%.3f" in place.
    for (const QString &bad : {u"%s"_s, u"%d"_s, u"%.3f %f"_s, u"abc"_s, QString()}) {
        QCOMPARE(errorOf([&] { grid.setFloatFormat(bad); }).has_value(), true);
        QCOMPARE(grid.floatFormat(), u"%.3f"_s);
    }
    // A doubled percent sign is accepted next to the single float conversion and prints a literal
    // "%": 12.34 becomes "12.3%".
    grid.setFloatFormat(u"%.1f%%"_s);
    grid.setFloats(1, 1, 12.34);
    QCOMPARE(grid.cell(1, 1), u"12.3%"_s);
}

void TestStringGrid::codeWritesRaiseNoSignals()
{
    StringGrid grid;
    grid.setEditable(true);
    grid.setClipboardEnabled(true);
    QSignalSpy changed(&grid, &StringGrid::cellsChanged);
    QSignalSpy clicked(&grid, &StringGrid::checkBoxClicked);
    // Every write below comes from code, including clears, a row count change and a provider.
    // Neither cellsChanged nor checkBoxClicked may fire for any of them, even with editing and the
    // clipboard switched on.
    grid.setCell(1, 1, u"x"_s);
    grid.setFloats(1, 2, 1.5);
    grid.setInts(2, 2, 7);
    grid.setFontBold(1, 1, true);
    grid.setReadOnly(2, 2, true);
    grid.addCheckBox(1, 3, false);
    grid.setCheckBoxState(1, 3, true);
    grid.clearRows(1, 2);
    grid.clearCells();
    grid.setRowCount(20);
    grid.setCellProvider(5, [](int, int) { return u"p"_s; });
    QCOMPARE(changed.count(), 0);
    QCOMPARE(clicked.count(), 0);
    // The tick set by code survives clearRows(1, 2), which misses row 3, and also clearCells,
    // which keeps check states, as clearing also shows.
    QCOMPARE(grid.checkBoxState(1, 3), true);
}

void TestStringGrid::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("raised");
    // The clipboard holds cells split by tabs and rows split by line breaks. selection is a QRect
    // with x as column and y as row. raised counts cellsChanged, which fires once for a whole
    // paste and not once per cell.
    QTest::newRow("block at the selection")
        << u"1\t2\n3\t4"_s << QRect(1, 1, 1, 1) << false << u"c0|c1|c2/r1|1|2/r2|3|4"_s << 1;
    QTest::newRow("read-only cells take a paste")
        << u"1\t2\n3\t4"_s << QRect(1, 1, 1, 1) << true << u"c0|c1|c2/r1|1|2/r2|3|4"_s << 1;
    // A single value fills the whole 2 x 2 selection; a block is laid once from the selection's
    // top-left corner.
    QTest::newRow("one value fills the range")
        << u"7"_s << QRect(1, 1, 2, 2) << false << u"c0|c1|c2/r1|7|7/r2|7|7"_s << 1;
    // Only the "1" lands, at (2, 2), because the rest of the 3 x 3 block falls outside the 3 x 3
    // grid.
    QTest::newRow("cut off at the grid's edge")
        << u"1\t2\t3\n4\t5\t6\n7"_s << QRect(2, 2, 1, 1) << false << u"c0|c1|c2/r1||/r2||1"_s << 1;
    // A selection on caption (0, 0) pastes from the first body cell (1, 1) instead.
    QTest::newRow("selection parked on a caption")
        << u"5\t6"_s << QRect(0, 0, 1, 1) << false << u"c0|c1|c2/r1|5|6/r2||"_s << 1;
    // The carriage returns are dropped and the trailing line break adds no empty row.
    QTest::newRow("Windows line ends")
        << u"8\r\n9\r\n"_s << QRect(2, 1, 1, 1) << false << u"c0|c1|c2/r1||8/r2||9"_s << 1;
    QTest::newRow("empty clipboard")
        << QString() << QRect(1, 1, 1, 1) << false << u"c0|c1|c2/r1||/r2||"_s << 0;
}

void TestStringGrid::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QRect, selection);
    QFETCH(bool, readOnly);
    QFETCH(QString, expected);
    QFETCH(int, raised);
    StringGrid grid;
    fillCaptions(grid);
    grid.setClipboardEnabled(true);
    for (int row = 1; row < 3; ++row) {
        for (int col = 1; col < 3; ++col)
            grid.setReadOnly(col, row, readOnly);
    }
    // selectRange takes corner cells, and QRect::right() is left + width - 1, so QRect(1, 1, 2, 2)
    // selects columns 1..2 and rows 1..2.
    grid.selectRange(selection.left(), selection.top(), selection.right(), selection.bottom());
    QApplication::clipboard()->setText(clipboard);
    QSignalSpy changed(&grid, &StringGrid::cellsChanged);
    // The key goes straight to the grid's key handling; paste does not need the window to be
    // shown.
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(contents(grid), expected);
    QCOMPARE(changed.count(), raised);
}

void TestStringGrid::cutAndCopy()
{
    StringGrid grid;
    fillCaptions(grid);
    grid.setClipboardEnabled(true);
    grid.setCell(1, 1, u"a"_s);
    grid.setCell(2, 1, u"b"_s);
    grid.setCell(1, 2, u"c"_s);
    grid.setReadOnly(2, 1, true);
    QSignalSpy changed(&grid, &StringGrid::cellsChanged);

    grid.selectRange(1, 1, 2, 2);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    // The empty cell (2, 2) still produces its tab ("c\t"), and the last row gets no trailing line
    // break.
    QCOMPARE(QApplication::clipboard()->text(), u"a\tb\nc\t"_s);
    QCOMPARE(changed.count(), 0);

    grid.selectRange(1, 1, 2, 1);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    // The cut empties read-only "b" too, so read-only does not protect a cell from cut, just as it
    // does not protect it from paste.
    QCOMPARE(QApplication::clipboard()->text(), u"a\tb"_s);
    QCOMPARE(contents(grid), u"c0|c1|c2/r1||/r2|c|"_s);
    QCOMPARE(changed.count(), 1);

    // A cut that reaches the captions empties only the cells under them.
    grid.selectRange(0, 0, 2, 2);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    // The captions stay, and "c" at (1, 2) is the only text this cut removes.
    QCOMPARE(contents(grid), u"c0|c1|c2/r1||/r2||"_s);
}

void TestStringGrid::clipboardOffByDefault()
{
    StringGrid grid;
    fillCaptions(grid);
    grid.setCell(1, 1, u"keep"_s);
    grid.selectCell(1, 1);
    QApplication::clipboard()->setText(u"new"_s);
    QSignalSpy changed(&grid, &StringGrid::cellsChanged);
    // Without setClipboardEnabled, paste and cut do nothing and raise no signal.
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(grid.cell(1, 1), u"keep"_s);
    QCOMPARE(changed.count(), 0);
}

void TestStringGrid::typing_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<bool>("accepted");
    // An editor opens only when the grid is editable, the cell is not read-only and the cell has
    // no check box.
    QTest::newRow("editable cell") << true << false << false << true;
    QTest::newRow("read-only cell") << true << true << false << false;
    QTest::newRow("check-box cell") << true << false << true << false;
    QTest::newRow("grid not editable") << false << false << false << false;
}

void TestStringGrid::typing()
{
    QFETCH(bool, editable);
    QFETCH(bool, readOnly);
    QFETCH(bool, checkBox);
    QFETCH(bool, accepted);
    StringGrid grid;
    fillCaptions(grid);
    grid.setEditable(editable);
    grid.setCell(2, 2, u"old"_s);
    grid.setReadOnly(2, 2, readOnly);
    if (checkBox)
        grid.addCheckBox(2, 2, false);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    // This selects row 2, column 2, the cell that holds "old".
    grid.setCurrentIndex(grid.model()->index(2, 2));
    QSignalSpy changed(&grid, &StringGrid::cellsChanged);
    QSignalSpy edited(&grid, &StringGrid::editTextChanged);

    // The first key both opens the editor and becomes its first character.
    QTest::keyClick(&grid, Qt::Key_4);
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.model()->index(2, 2)));
    QCOMPARE(editor != nullptr, accepted);
    if (editor) {
        QTest::keyClick(editor, Qt::Key_2);
        // editTextChanged fires on each keystroke with (col, row, text), so after "4" and "2" it
        // has fired twice. cellsChanged waits for the commit.
        QCOMPARE(edited.count(), 2);
        QCOMPARE(edited.last(), QVariantList({2, 2, u"42"_s}));
        QCOMPARE(changed.count(), 0);
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits through a queued call.
        QTRY_VERIFY(!grid.indexWidget(grid.model()->index(2, 2)));
    }
    // A rejected key leaves "old" untouched and raises nothing.
    QCOMPARE(grid.cell(2, 2), accepted ? u"42"_s : u"old"_s);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
}

void TestStringGrid::tabCommitsAndMovesOn()
{
    // The calculator's percentage grid: Test 1 hidden, only Test 2 in use.
    StringGrid grid;
    fillCaptions(grid);
    grid.setEditable(true);
    grid.setColumnHidden(1, true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // This opens the editor on column 2, row 1, which is model index (1, 2).
    grid.editCell(2, 1);
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(grid.model()->index(1, 2)));
    QVERIFY(editor);
    QTest::keyClicks(editor, u"15,5"_s);
    QTest::keyClick(editor, Qt::Key_Tab);
    // The text is kept as typed. The comma is not parsed or checked against the US locale at
    // commit.
    QCOMPARE(grid.cell(2, 1), u"15,5"_s);
    // Tab commits and moves on to the next cell, row 2 column 2, and opens its editor.
    QCOMPARE(grid.currentIndex(), grid.model()->index(2, 2));
    QVERIFY(grid.indexWidget(grid.model()->index(2, 2)));
    // Past the last cell, Tab wraps to the first one that is not a caption.
    QTest::keyClick(grid.indexWidget(grid.model()->index(2, 2)), Qt::Key_Tab);
    // From the last cell, hidden column 1 and caption column 0 are both skipped, so the wrap lands
    // on row 1, column 2.
    QCOMPARE(grid.currentIndex(), grid.model()->index(1, 2));
    QTest::keyClick(grid.indexWidget(grid.model()->index(1, 2)), Qt::Key_Backtab);
    QCOMPARE(grid.currentIndex(), grid.model()->index(2, 2));
}

void TestStringGrid::keysStayOffCaptions_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("expected");
    // The points hold (column, row). In a 3 x 3 grid, moves stop at column 1 and row 1 instead of
    // entering the captions.
    QTest::newRow("left at the first column") << QPoint(1, 1) << int(Qt::Key_Left) << QPoint(1, 1);
    QTest::newRow("up at the first row") << QPoint(1, 1) << int(Qt::Key_Up) << QPoint(1, 1);
    QTest::newRow("home") << QPoint(2, 2) << int(Qt::Key_Home) << QPoint(1, 2);
    QTest::newRow("page up") << QPoint(2, 2) << int(Qt::Key_PageUp) << QPoint(2, 1);
    QTest::newRow("down") << QPoint(1, 1) << int(Qt::Key_Down) << QPoint(1, 2);
    QTest::newRow("right") << QPoint(1, 1) << int(Qt::Key_Right) << QPoint(2, 1);
}

void TestStringGrid::keysStayOffCaptions()
{
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(QPoint, expected);
    StringGrid grid;
    fillCaptions(grid);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.selectCell(start.x(), start.y());
    QTest::keyClick(&grid, Qt::Key(key));
    QCOMPARE(grid.currentIndex(), grid.model()->index(expected.y(), expected.x()));
    // The selection follows the current cell as a single 1 x 1 cell.
    QCOMPARE(grid.selectedRange(), QRect(expected, QSize(1, 1)));
}

void TestStringGrid::mouseSelection()
{
    StringGrid grid;
    fillCaptions(grid);
    // Growing to six rows adds empty body rows 3 to 5 under the captions.
    grid.setRowCount(6);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.selectCell(2, 2);
    QSignalSpy rightClicks(&grid, &StringGrid::rightClickCell);

    // A caption in the body (column 0) cannot be selected with the mouse.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 3));
    QCOMPARE(grid.selectedRange(), QRect(2, 2, 1, 1));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 3));
    QCOMPARE(grid.selectedRange(), QRect(1, 3, 1, 1));
    // A drag that starts on a caption selects nothing either.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 4));
    const QPoint dragEnd = cellCentre(grid, 2, 5);
    // This is a hand-built move event that reports the left button as held, as a drag needs.
    QMouseEvent drag(QEvent::MouseMove, dragEnd, grid.viewport()->mapToGlobal(dragEnd),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &drag);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, dragEnd);
    QCOMPARE(grid.selectedRange(), QRect(1, 3, 1, 1));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 2, 4));
    // A shift-click extends from the anchor (1, 3) to (2, 4): two columns by two rows.
    QCOMPARE(grid.selectedRange(), QRect(1, 3, 2, 2));

    // Right clicks report the cell, captions and the frozen caption row included, and leave
    // the selection alone.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cellCentre(grid, 0, 2));
    // Row 0 is drawn by the horizontal header, so it is clicked inside the header's viewport at
    // the section of column 2.
    const QRect captionSection(grid.horizontalHeader()->sectionViewportPosition(2), 0,
                               grid.horizontalHeader()->sectionSize(2),
                               grid.horizontalHeader()->height());
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::RightButton, {},
                      captionSection.center());
    QCOMPARE(rightClicks.count(), 2);
    // rightClickCell carries (col, row): (0, 2) is the body caption "r2" and (2, 0) is caption
    // "c2".
    QCOMPARE(rightClicks.at(0), QVariantList({0, 2}));
    QCOMPARE(rightClicks.at(1), QVariantList({2, 0}));
    QCOMPARE(grid.selectedRange(), QRect(1, 3, 2, 2));
}

void TestStringGrid::checkBoxClicks()
{
    StringGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(7);
    grid.addCheckBox(1, 5, false);
    // The box is centred, so a click at the cell's centre lands on the box.
    grid.setAlignment(1, 5, Qt::AlignCenter);
    grid.addCheckBox(1, 6, true);
    grid.setAlignment(1, 6, Qt::AlignCenter);
    grid.setReadOnly(1, 6, true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy clicked(&grid, &StringGrid::checkBoxClicked);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 5));
    QCOMPARE(grid.checkBoxState(1, 5), true);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 5));
    QCOMPARE(grid.checkBoxState(1, 5), false);
    QCOMPARE(clicked.count(), 2);
    // Each click toggles the state and reports (col, row, new state).
    QCOMPARE(clicked.at(0), QVariantList({1, 5, true}));
    QCOMPARE(clicked.at(1), QVariantList({1, 5, false}));

    // Code sets the state silently.
    grid.setCheckBoxState(1, 5, true);
    QCOMPARE(clicked.count(), 2);

    // A read-only cell keeps out typing, not the user's tick: a click and Space both toggle it.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 1, 6));
    // The read-only box flips from true to false on a click.
    QCOMPARE(grid.checkBoxState(1, 6), false);
    QCOMPARE(clicked.last(), QVariantList({1, 6, false}));
    // Space ticks the box of the selected cell; a click beside the box selects it.
    const QRect boxCell = grid.visualRect(grid.model()->index(6, 1));
    // Four units in from the left edge is beside the centred box, so the click only selects the
    // cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      QPoint(boxCell.left() + 4, boxCell.center().y()));
    QCOMPARE(grid.checkBoxState(1, 6), false);
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(grid.checkBoxState(1, 6), true);
    // The total of four is two clicks on (1, 5), one click on (1, 6) and the Space, while the code
    // write above adds nothing.
    QCOMPARE(clicked.count(), 4);
    // Space toggles the box without opening an editor.
    QVERIFY(!grid.indexWidget(grid.model()->index(6, 1)));
    QCOMPARE(grid.checkBoxState(1, 5), true);
}

void TestStringGrid::selectionFromCode()
{
    StringGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(13);
    QCOMPARE(grid.selectedRange(), QRect());
    grid.selectRange(2, 4, 1, 1);
    // Corners may be given in any order: (2, 4) and (1, 1) become columns 1..2 and rows 1..4.
    QCOMPARE(grid.selectedRange(), QRect(1, 1, 2, 4));
    // Code may park the selection on a caption cell.
    grid.selectCell(0, 0);
    QCOMPARE(grid.selectedRange(), QRect(0, 0, 1, 1));
    grid.selectRange(1, 10, 9, 99);
    // The range is clipped to the grid: columns 1..9 on three columns keep 1..2 (width 2), and
    // rows 10..99 on 13 rows keep 10..12 (height 3).
    QCOMPARE(grid.selectedRange(), QRect(1, 10, 2, 3));
    grid.setShowSelection(false);
    // Hiding the selection does not clear it; the range can still be read.
    QCOMPARE(grid.selectedRange(), QRect(1, 10, 2, 3));
}

void TestStringGrid::styles()
{
    StringGrid grid;
    grid.setColumnCount(5);
    grid.setRowCount(14);
    QCOMPARE(grid.font().family(), u"Calibri"_s);
    // The caption column and caption row share one background, and it is not white.
    QCOMPARE(grid.background(0, 3), grid.background(2, 0));
    QVERIFY(grid.background(0, 3) != QColor(Qt::white));
    QCOMPARE(grid.background(1, 1), QColor(Qt::white));
    QCOMPARE(grid.fontColor(1, 1), QColor(Qt::black));
    // Without an alignment of their own, body cells are left-aligned and vertically centred.
    QCOMPARE(grid.alignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);

    // bgrColor takes the blue byte first, so the low byte is red: 0xCEFFFF becomes red FF, green
    // FF, blue CE.
    grid.setBackground(1, 2, bgrColor(0xCEFFFF));
    grid.setFontColor(1, 2, bgrColor(0x4B15F7));
    grid.setFontItalic(1, 2, true);
    grid.setFontBold(0, 0, true);
    grid.setAlignment(1, 2, Qt::AlignHCenter);
    grid.setColumnAlignment(2, Qt::AlignRight);
    QCOMPARE(grid.background(1, 2), QColor(0xFF, 0xFF, 0xCE));
    QCOMPARE(grid.fontColor(1, 2), QColor(0xF7, 0x15, 0x4B));
    QVERIFY(grid.fontItalic(1, 2) && !grid.fontBold(1, 2));
    QVERIFY(grid.fontBold(0, 0));
    // A horizontal-only alignment gets vertical centring added.
    QCOMPARE(grid.alignment(1, 2), Qt::AlignHCenter | Qt::AlignVCenter);
    // (2, 7) has no alignment of its own, so it takes column 2's right alignment.
    QCOMPARE(grid.alignment(2, 7), Qt::AlignRight | Qt::AlignVCenter);

    // Without a fixed row, row 0 is an ordinary cell (the regression grid).
    grid.setFixedRows(0);
    QCOMPARE(grid.background(1, 0), QColor(Qt::white));
    QVERIFY(!grid.isRowHidden(0));
    QVERIFY(grid.horizontalHeader()->isHidden());
    grid.setFixedRows(1);
    // With one fixed row, row 0 is hidden from the body again because the header draws it.
    QVERIFY(grid.isRowHidden(0));

    grid.setColumnWidthPx(0, 182);
    grid.setDefaultRowHeightPx(22);
    grid.setRowHeightPx(3, 30);
    QCOMPARE(grid.columnWidthPx(0), 182);
    // The hidden row 0 still reports the default height that was set.
    QCOMPARE(grid.rowHeightPx(0), 22);
    QCOMPARE(grid.rowHeightPx(3), 30);
}

void TestStringGrid::clearing()
{
    StringGrid grid;
    fillCaptions(grid);
    grid.setRowCount(5);
    for (int row = 1; row < 5; ++row) {
        for (int col = 1; col < 3; ++col)
            grid.setInts(col, row, 10 * row + col);
    }
    grid.setFontBold(1, 2, true);
    grid.addCheckBox(2, 4, true);

    grid.clearRows(2, 3);
    // clearRows is inclusive and empties whole rows, caption column included: "r2" goes with rows
    // 2 and 3.
    QCOMPARE(contents(grid), u"c0|c1|c2/r1|11|12/||/||/|41|42"_s);

    grid.clearCells();
    // clearCells empties every text, captions included, but keeps the size, the bold flag and the
    // check state.
    QCOMPARE(contents(grid), u"||/||/||/||/||"_s);
    QCOMPARE(grid.rowCount(), 5);
    QCOMPARE(grid.columnCount(), 3);
    QVERIFY(grid.fontBold(1, 2));
    QVERIFY(grid.checkBoxState(2, 4));

    // Shrinking drops the rows; growing again brings back empty ones.
    grid.setCell(1, 4, u"gone"_s);
    grid.setRowCount(2);
    grid.setRowCount(5);
    // Texts in dropped rows are discarded, not kept for when the grid grows again.
    QCOMPARE(grid.cell(1, 4), QString());
}

void TestStringGrid::writesOutsideAreIgnored()
{
    StringGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(3);
    // The write has to log a warning that matches "outside"; QtTest fails the slot if it does not
    // arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"outside"_s));
    grid.setCell(3, 1, u"x"_s);
    QCOMPARE(grid.cell(3, 1), QString());
    grid.setColumnCount(4);
    // Nothing was stored for the out-of-range cell, so widening the grid reveals an empty cell.
    QCOMPARE(grid.cell(3, 1), QString());
}

void TestStringGrid::providedTenMillionRows()
{
    constexpr int cases = 10'000'000;
    StringGrid grid;
    grid.setColumnCount(3);
    grid.setFloatFormat(u"%.10f"_s);
    grid.setCell(0, 0, u"Case #"_s);
    grid.setColumnAlignment(1, Qt::AlignHCenter);
    // The data table: row i holds case i, the row after the last case stays empty.
    grid.setRowCount(cases + 2);
    // Row 0 keeps its stored "Case #" while rows from 1 on read from the function. Column 0 gives
    // the row number, and columns 1 and 2 give row * 0.5 with ten decimals.
    grid.setCellProvider(1, [](int col, int row) {
        if (row > cases)
            return QString();
        return col == 0 ? QString::number(row) : QString::number(row * 0.5, 'f', 10);
    });
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    QCOMPARE(grid.rowCount(), cases + 2);
    QCOMPARE(grid.cell(0, 0), u"Case #"_s);
    QCOMPARE(grid.cell(0, 1), u"1"_s);
    QCOMPARE(grid.cell(1, 1), u"0.5000000000"_s);
    // The last case reads as int 10000000 and float 5000000.
    QCOMPARE(grid.ints(0, cases), cases);
    QCOMPARE(grid.floats(1, cases), cases * 0.5);
    QCOMPARE(grid.cell(0, cases + 1), QString());
    // The column alignment also applies to provided rows.
    QCOMPARE(grid.alignment(1, cases), Qt::AlignHCenter | Qt::AlignVCenter);

    // Scroll to the end and paint the last rows, then search and copy keys on a huge table.
    grid.scrollToBottom();
    QVERIFY(!grid.grab().isNull());
    // Two units above the viewport's bottom edge lies the empty row cases + 1.
    QCOMPARE(grid.rowAt(grid.viewport()->height() - 2), cases + 1);
    grid.setClipboardEnabled(true);
    grid.selectCell(1, cases);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    // Copy takes the provider's text exactly as it is returned.
    QCOMPARE(QApplication::clipboard()->text(), u"5000000.0000000000"_s);
    // A typed character on a non-editable grid must come back promptly, even with ten million
    // rows.
    QTest::keyClicks(&grid, u"9"_s);

    // Provided rows are read, not typed, pasted or cleared into.
    grid.setEditable(true);
    // This is row 5, column 1: provided cells are not editable, even in an editable grid.
    QVERIFY(!(grid.model()->flags(grid.model()->index(5, 1)) & Qt::ItemIsEditable));
    QSignalSpy changed(&grid, &StringGrid::cellsChanged);
    QApplication::clipboard()->setText(u"x"_s);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(changed.count(), 0);
    grid.clearRows(1, 10);
    // clearRows leaves provided cells as they are.
    QCOMPARE(grid.cell(1, cases), u"5000000.0000000000"_s);
    QCOMPARE(grid.cell(0, 5), u"5"_s);

    grid.clearCells();
    // clearCells drops both the provider and the stored caption, so row 5 and row 0 both read
    // empty.
    QCOMPARE(grid.cell(0, 5), QString());
    QCOMPARE(grid.cell(0, 0), QString());
    grid.setRowCount(2);
    QCOMPARE(grid.rowCount(), 2);
}

void TestStringGrid::hiddenTableCatchesUpOnce()
{
    // The data table's run: shown with a large sample, then hidden, emptied, sized for the N read
    // and for two rows, refilled and shown again. The cells follow every step; the view does no
    // per-row work while the table is hidden, and none at all when it comes back at its count.
    constexpr int cases = 1'000'000;
    const auto provider = [](int col, int row) {
        // Cell (col, row) reads col * cases + row, so (2, cases) reads 3000000.
        return row > cases ? QString() : QString::number(col * cases + row);
    };
    StringGrid grid;
    grid.setColumnCount(3);
    grid.setRowCountDeferredWhileHidden(true);
    grid.setRowCount(cases + 2);
    grid.setCellProvider(1, provider);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.verticalHeader()->count(), cases + 2);
    grid.scrollToBottom();
    QCOMPARE(grid.rowAt(grid.viewport()->height() - 2), cases + 1);

    // This counts changes to the view's row count; the model's rowCount() can change without
    // firing it.
    QSignalSpy viewCounts(grid.verticalHeader(), &QHeaderView::sectionCountChanged);
    grid.hide();
    grid.clearCells();
    grid.setRowCount(cases);
    grid.setCell(0, 0, u"Case #"_s);
    QCOMPARE(grid.rowCount(), cases);
    // After clearCells, no provider is left, so even row 5 reads empty.
    QCOMPARE(grid.cell(0, 5), QString());
    grid.setRowCount(2);
    QCOMPARE(grid.rowCount(), 2);
    // Shrinking to two rows keeps the caption written to row 0.
    QCOMPARE(grid.cell(0, 0), u"Case #"_s);
    QCOMPARE(grid.cell(1, 1), QString());
    grid.setRowCount(cases + 2);
    grid.setCellProvider(1, provider);
    QCOMPARE(grid.cell(2, cases), QString::number(2 * cases + cases));
    grid.show();
    // The view was last at cases + 2 rows and the table returns at that same count, so no
    // section-count change fires at all.
    QCOMPARE(viewCounts.count(), 0);
    QCOMPARE(grid.verticalHeader()->count(), cases + 2);
    QVERIFY(grid.isRowHidden(0)); // the caption row stays in the frozen header
    // Back at the top, as after showing two rows, and the selection is gone.
    QCOMPARE(grid.rowAt(0), 1);
    QVERIFY(!grid.grab().isNull());

    // Another row count: the view follows once, when shown.
    grid.hide();
    grid.setRowCount(2);
    grid.setRowCount(13);
    QCOMPARE(viewCounts.count(), 0);
    grid.show();
    QCOMPARE(grid.verticalHeader()->count(), 13);
    QVERIFY(grid.isRowHidden(0));
    // The provider set before survives the row count changes: (0, 12) reads 0 * cases + 12, which
    // is "12".
    QCOMPARE(grid.cell(0, 12), u"12"_s);
    grid.scrollToBottom();
    // After scrolling to the bottom, the row at row 12's viewport position is row 12 itself, so
    // the view holds all 13 rows.
    QCOMPARE(grid.rowAt(grid.rowViewportPosition(12)), 12);

    // A table that is shown follows at once.
    grid.setRowCount(20);
    QCOMPARE(grid.verticalHeader()->count(), 20);

    // Many more rows reach the hidden view in steps, each followed by the caller's pump.
    grid.hide();
    grid.setRowCount(3 * cases);
    int steps = 0;
    // catchUpRows adds rows to the hidden view in several steps and calls the given function after
    // each step. The header never passes the target, and showing the table afterwards has nothing
    // left to add.
    grid.catchUpRows([&] {
        ++steps;
        QVERIFY(grid.verticalHeader()->count() <= 3 * cases);
    });
    QVERIFY(steps >= 3);
    QCOMPARE(grid.verticalHeader()->count(), 3 * cases);
    QVERIFY(grid.isRowHidden(0));
    grid.show();
    QCOMPARE(grid.verticalHeader()->count(), 3 * cases);
}

void TestStringGrid::htmlHoldsTheWholeGrid()
{
    StringGrid grid;
    fillCaptions(grid);
    grid.setRowCount(13);
    grid.setCell(1, 12, u"<a & b>"_s);
    grid.setCell(2, 5, u"0.5"_s);
    grid.setColumnHidden(2, true);
    grid.setFontBold(1, 0, true);
    grid.setBackground(1, 8, bgrColor(0xCEFFFF));
    grid.setAlignment(1, 8, Qt::AlignHCenter);

    const QString html = grid.toHtml();
    QVERIFY(html.startsWith(u"<table"_s));
    // 13 rows at 3 cells each give 39 cells: the caption row and hidden column 2 are both written.
    QCOMPARE(html.count(u"<tr>"_s), 13);
    QCOMPARE(html.count(u"<td"_s), 39);
    for (const QString &text : {u">c0<"_s, u">c1<"_s, u">c2<"_s, u">r1<"_s, u">0.5<"_s})
        QVERIFY2(html.contains(text), qPrintable(text));
    // Cell text is escaped for HTML.
    QVERIFY(html.contains(u"&lt;a &amp; b&gt;"_s));
    QVERIFY(html.contains(u"font-weight:bold;text-align:left\">c1<"_s));
    // Background 0xCEFFFF is written as #ffffce, followed by the cell's own centring.
    QVERIFY(html.contains(u"background-color:#ffffce;text-align:center\">"_s));

    grid.copyHtmlToClipboard();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime->hasHtml());
    QCOMPARE(mime->html(), html);
    // The clipboard holds the same HTML string as both the HTML and the plain text.
    QCOMPARE(mime->text(), html);
}

void TestStringGrid::renderStacksTitleBlockAndTable()
{
    StringGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(2);
    grid.setColumnWidthPx(0, 50);
    grid.setColumnWidthPx(1, 60);
    grid.setColumnWidthPx(2, 70);
    grid.setCell(1, 1, u"8"_s);
    GridPrintSettings &print = grid.printSettings();
    print.headerFont = QFont(u"Carlito"_s, 11);

    // One unit per pixel of a 96 dpi image: the table is exactly as wide as on screen.
    const qreal unitsPerMm = 96 / 25.4;
    auto draw = [&](QImage *image) {
        image->fill(Qt::white);
        QPainter painter(image);
        return grid.render(&painter, QRectF(0, 0, 400, 400), unitsPerMm);
    };
    QImage image(400, 400, QImage::Format_RGB32);
    // 3780 dots per metre is 96 per inch, so one unit of the 96 / 25.4 units per mm is one pixel.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const QRectF bare = draw(&image);
    // Widths 50 + 60 + 70 = 180 are centred on the 400 wide page at (400 - 180) / 2 = 110. The two
    // rows, caption row included, take 44.
    QCOMPARE(bare, QRectF(110, 0, 180, 44));
    // Black pixels at the top edge and at the left edge show the table's border lines.
    QCOMPARE(QColor(image.pixel(200, 0)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(110, 30)), QColor(Qt::black));

    // The blank first title line still takes up a line of space.
    print.titleLines = QStringList{u" "_s, u"Setup data"_s};
    const QRectF titled = draw(&image);
    // Two title lines of 11 pt at 96 dpi take 2 * 11 * 96 / 72 = about 29.3, so the table has to
    // start below that.
    QVERIFY(titled.top() > 2 * 11 * 96 / 72.0);
    bool titleInk = false;
    for (int y = 0; y < int(titled.top()); ++y) {
        for (int x = 0; x < 400 && !titleInk; ++x)
            titleInk = image.pixel(x, y) != qRgb(255, 255, 255);
    }
    QVERIFY(titleInk);

    // The header size (0.1 mm) reserves room above the block; hidden columns do not print.
    print.headerSize = 100;
    grid.setColumnHidden(1, true);
    const QRectF spaced = draw(&image);
    // headerSize 100 is 10 mm, which adds 10 * 96 / 25.4 = about 37.8 units above the title block.
    QCOMPARE(spaced.top(), titled.top() + 10 * unitsPerMm);
    QCOMPARE(spaced.width(), 120.0);
    // Without column 1 the width is 50 + 70 = 120, centred at 200.
    QCOMPARE(spaced.center().x(), 200.0);
}

void TestStringGrid::bgrColors_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("expected");
    // Each value lists blue, green, red from the high byte down: 0x4B15F7 becomes red F7, green
    // 15, blue 4B.
    QTest::newRow("red") << 0x0000FFu << QColor(255, 0, 0);
    QTest::newRow("blue") << 0xFF0000u << QColor(0, 0, 255);
    QTest::newRow("crimson") << 0x4B15F7u << QColor(0xF7, 0x15, 0x4B);
    QTest::newRow("dark green") << 0x326400u << QColor(0x00, 0x64, 0x32);
}

void TestStringGrid::bgrColors()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, expected);
    QCOMPARE(bgrColor(bgr), expected);
}

void TestStringGrid::captionRowRepaintsWhenItChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text") << "text";
    QTest::newRow("bold") << "bold";
    QTest::newRow("font colour") << "colour";
    QTest::newRow("background") << "background";
    QTest::newRow("emptied") << "emptied";
}

void TestStringGrid::captionRowRepaintsWhenItChanges()
{
    QFETCH(QString, change);
    StringGrid grid;
    fillCaptions(grid);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Row 0 is drawn by the header, which stays as the screen last showed it unless repainted.
    QWidget *captions = grid.horizontalHeader();
    // This compares user::shownOnScreen with user::painted for the header, the widget that draws
    // row 0.
    QCOMPARE(user::shownOnScreen(captions), user::painted(captions));
    if (change == u"text")
        grid.setCell(1, 0, u"Above X-cut of 0.5000"_s);
    else if (change == u"bold")
        grid.setFontBold(1, 0, true);
    else if (change == u"colour")
        grid.setFontColor(1, 0, Qt::red);
    else if (change == u"background")
        grid.setBackground(2, 0, Qt::yellow);
    else
        grid.clearRows(0, 0);
    // After each kind of change to row 0, the header has to show what a fresh paint of it would
    // show.
    QCOMPARE(user::shownOnScreen(captions), user::painted(captions));
}

// QTEST_MAIN builds a QApplication, which the clipboard, the windows and the key and mouse events
// here depend on.
QTEST_MAIN(TestStringGrid)
#include "tst_string_grid.moc"
