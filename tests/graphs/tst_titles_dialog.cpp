// The titles dialog as a user drives it, opened from the graph tools: pending and confirmed texts,
// what a run writes into the edit boxes, activation, the bold/italic pair, and styles that reach
// the preview box and both graphs.
#include "main_window_fixture.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/font_name_box.h"
#include "ui/platform/font_size_box.h"
#include "ui/platform/preview_edit.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/style_toggle.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using Row = TitlesDialog::Row;
// Registers the row enum with Qt's meta-type system, so that QTest::addColumn<Row> and QFETCH can
// carry it through the data tables below.
Q_DECLARE_METATYPE(TitlesDialog::Row)

namespace {
const QColor kPending = bgrColor(0x00D7FDDC);
// A toggle's face when it is down (green; black when up).
const QColor kToggleDown(0x2E, 0x9E, 0x3A);

// Reads the text a chart currently shows for a dialog row: the main title, or the horizontal or
// vertical axis title. A row value outside the three cases gives an empty string.
QString elementText(Chart *chart, Row row)
{
    switch (row) {
    case Row::Title:
        return chart->titleText();
    case Row::XAxis:
        return chart->axisTitle(Qt::Horizontal);
    case Row::YAxis:
        return chart->axisTitle(Qt::Vertical);
    }
    return {};
}

// Maps a dialog row to the styled element whose font the chart uses. Title and XAxis map one to
// one, and every other row falls through to the Y axis title.
QFont elementFontOf(Chart *chart, Row row)
{
    return elementFont(*chart, row == Row::Title   ? StyledElement::Title
                               : row == Row::XAxis ? StyledElement::XAxisTitle
                                                   : StyledElement::YAxisTitle);
}

} // namespace

// Drives the titles dialog the way a user would. Each test slot gets a freshly opened main window
// from init() and has it closed again by cleanup().
class TestTitlesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void typingWaitsForConfirm_data();
    void typingWaitsForConfirm();
    void runWritesTheEdits();
    void activationConfirmsWithoutApplying();
    void boldAndItalic_data();
    void boldAndItalic();
    void sizeAndColourWhilePending();
    void resetToDefaults();
    void sizeListOpensOnTheShownSize_data();
    void sizeListOpensOnTheShownSize();

private:
    MainWindow &w() { return *fixture.window; }
    void compute() { fixture.computeSmallRun(); }
    // Opens the titles dialog through its graph-tools entry and runs meanwhile while the dialog is
    // up. An empty function just opens and closes the dialog, and meanwhile is captured by copy so
    // the caller's temporary can go away.
    void open(const std::function<void()> &meanwhile = {})
    {
        fixture.openStyleDialog("Titles and legend text", [meanwhile](QDialog &) {
            if (meanwhile)
                meanwhile();
        });
    }
    MainWindowFixture fixture;
};

void TestTitlesDialog::typingWaitsForConfirm_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << Row::Title << "My title ";
    QTest::newRow("X axis") << Row::XAxis << "Score";
    QTest::newRow("Y axis") << Row::YAxis << "Criterion";
    QTest::newRow("empty title") << Row::Title << "";
    QTest::newRow("empty X axis") << Row::XAxis << "";
}

// Checks that edited text stays pending until its row's confirm button is pressed, and then
// reaches both charts and the stored titles.
void TestTitlesDialog::typingWaitsForConfirm()
{
    QFETCH(Row, row);
    QFETCH(QString, text);
    compute();
    // A second title line, which only code makes, must survive a confirmed title.
    w().Chart1()->setTitleLines({"run title", "second line"});
    const QString before = elementText(w().Chart2(), row);
    PreviewEdit *edit = fixture.windows->titlesDialog().edit(row);
    QToolButton *confirm = fixture.windows->titlesDialog().confirmButton(row);
    open([&] {
        // Typing text plus "x" and then erasing the "x" makes every row a real edit. This holds
        // even for the empty rows, where typing "" alone would change nothing.
        QVERIFY(user::typeInto(edit, text + "x", false));
        QVERIFY(user::pressKey(Qt::Key_Backspace));
        QCOMPARE(edit->text(), text);
        QCOMPARE(user::mostCommonColor(user::painted(edit)), kPending);
        QVERIFY(confirm->isVisible());
        QCOMPARE(elementText(w().Chart2(), row), before);

        QVERIFY(user::click(confirm));
        QCOMPARE(user::mostCommonColor(user::painted(edit)), QColor(Qt::white));
        QVERIFY(!confirm->isVisible());
    });
    for (Chart *chart : {w().Chart1(), w().Chart2()})
        QCOMPARE(elementText(chart, row), text);
    // Picks the stored title field that matches the row, so the confirmed text can be compared
    // with what the dialog keeps. The trailing blank in "My title " must survive exactly.
    const QString field = row == Row::Title   ? fixture.windows->titlesDialog().titles().graphTitle
                          : row == Row::XAxis ? fixture.windows->titlesDialog().titles().xAxisTitle
                                              : fixture.windows->titlesDialog().titles().yAxisTitle;
    QCOMPARE(field, text);
    // Only the first title line is replaced on confirm, so the second line set above must still be
    // there at index 1.
    if (row == Row::Title)
        QCOMPARE(w().Chart1()->titleLines().value(1), "second line");
}

// Checks that after a run the edits hold the texts the charts show, painted in the pending colour,
// and that the title edit equals the stored graph title.
void TestTitlesDialog::runWritesTheEdits()
{
    compute();
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis}) {
        QCOMPARE(fixture.windows->titlesDialog().edit(row)->text(), elementText(w().Chart1(), row));
        QCOMPARE(user::mostCommonColor(user::painted(fixture.windows->titlesDialog().edit(row))),
                 kPending);
    }
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::Title)->text(),
             fixture.windows->titlesDialog().titles().graphTitle);
    // Opening the dialog once with nothing done inside puts each row into its confirmed state
    // before the same text is written again.
    open();
    // The program writing the same text again is no change: the rows stay confirmed.
    fixture.windows->titlesDialog()
        .edit(Row::Title)
        ->setText(fixture.windows->titlesDialog().titles().graphTitle);
    QVERIFY(fixture.windows->titlesDialog().confirmButton(Row::Title)->isHidden());
}

// Checks that activating the dialog confirms pending rows and resets the toggles without changing
// the chart style that is already applied.
void TestTitlesDialog::activationConfirmsWithoutApplying()
{
    compute();
    const FontRow &x = fixture.windows->titlesDialog().styleControls(Row::XAxis);
    // Opened, the dialog shows Bold down and Italic up: Italic makes the X titles bold italic.
    open([&] {
        QVERIFY(user::click(x.italic));
        QVERIFY(user::typeInto(fixture.windows->titlesDialog().edit(Row::XAxis), "not confirmed",
                               false));
    });
    // The first opening applied Italic to the chart at once, yet the unconfirmed text never
    // reached the second chart.
    QVERIFY(elementFontOf(w().Chart1(), Row::XAxis).italic());
    QCOMPARE(elementText(w().Chart2(), Row::XAxis),
             fixture.windows->titlesDialog().titles().xAxisTitle);
    // Each flag starts at the value that makes the check below fail. A lambda that never runs
    // cannot pass by accident.
    bool bold = false, italic = true, shownWhite = false, hidden = false;
    open([&] {
        // The toggle face is sampled at one pixel and compared with the down colour. Anything else
        // counts as up.
        bold = user::paintedColor(x.bold, QPoint(3, 11)) == kToggleDown;
        italic = user::paintedColor(x.italic, QPoint(3, 11)) == kToggleDown;
        shownWhite = user::mostCommonColor(user::painted(
                         fixture.windows->titlesDialog().edit(Row::XAxis))) == QColor(Qt::white);
        hidden = !fixture.windows->titlesDialog().confirmButton(Row::XAxis)->isVisible();
    });
    QVERIFY(bold && !italic && shownWhite && hidden);
    // The pending text stays in the edit after activation even though the row is no longer shown
    // as pending.
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::XAxis)->text(), "not confirmed");
    QCOMPARE(fixture.windows->titlesDialog().windowTitle(),
             "MarLox v.1.2: Edit Graph Titles and Axis Labels");
    // The charts keep the style the toggles showed before.
    QVERIFY(elementFontOf(w().Chart1(), Row::XAxis).italic());
}

void TestTitlesDialog::boldAndItalic_data()
{
    QTest::addColumn<bool>("boldDown");
    QTest::addColumn<bool>("italicDown");
    QTest::newRow("both") << true << true;
    QTest::newRow("bold only") << true << false;
    QTest::newRow("italic only") << false << true;
    QTest::newRow("neither") << false << false;
}

// Runs once for each bold/italic combination on all three rows. It checks the preview font and
// both charts while the dialog is still open, so the style applies without any confirm.
void TestTitlesDialog::boldAndItalic()
{
    QFETCH(bool, boldDown);
    QFETCH(bool, italicDown);
    compute();
    open([&] {
        for (Row row : {Row::Title, Row::XAxis, Row::YAxis}) {
            // From Bold down and Italic up, the last click runs the handler with both toggles
            // as wanted.
            const FontRow &r = fixture.windows->titlesDialog().styleControls(row);
            // The "neither" case takes three clicks: Italic down, Italic up again, then Bold up.
            // "both" takes only the first click.
            QVERIFY(user::click(r.italic));
            if (!italicDown)
                QVERIFY(user::click(r.italic));
            if (!boldDown)
                QVERIFY(user::click(r.bold));
            QCOMPARE(fixture.windows->titlesDialog().edit(row)->previewFont().bold(), boldDown);
            QCOMPARE(fixture.windows->titlesDialog().edit(row)->previewFont().italic(), italicDown);
            for (Chart *chart : {w().Chart1(), w().Chart2()}) {
                QCOMPARE(elementFontOf(chart, row).bold(), boldDown);
                QCOMPARE(elementFontOf(chart, row).italic(), italicDown);
            }
        }
    });
}

// Checks that size and colour apply to both charts while the Y row's text is still pending, and
// that only the Y title is affected.
void TestTitlesDialog::sizeAndColourWhilePending()
{
    compute();
    const FontRow &y = fixture.windows->titlesDialog().styleControls(Row::YAxis);
    const QColor picked = bgrColor(0x00112233);
    // The fixture's colour dialog answers with this colour once the expected Color dialog appears.
    fixture.dialogs.colorToPick = picked;
    open([&] {
        QVERIFY(user::typeInto(fixture.windows->titlesDialog().edit(Row::YAxis), "pending", false));
        QVERIFY(user::chooseInComboBox(y.size, "17"));
        fixture.dialogs.expect(DialogKind::Color);
        QVERIFY(user::chooseMenuEntry(y.color, "More Colors..."));
        QCOMPARE(
            user::mostCommonColor(user::painted(fixture.windows->titlesDialog().edit(Row::YAxis))),
            kPending);
        // The picked colour must appear in the edit's painting within a tolerance of 12, while the
        // pending background stays the most common colour.
        QVERIFY(user::showsColor(user::painted(fixture.windows->titlesDialog().edit(Row::YAxis)),
                                 picked, 12));
    });
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::YAxis)->previewFont().pointSize(), 17);
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::YAxis)->textColor(), picked);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisTitleFont(Qt::Vertical).pointSize(), 17);
        QCOMPARE(chart->axisTitleColor(Qt::Vertical), picked);
        // The X title keeps its own size, which shows the size choice touched only the Y row.
        QVERIFY(chart->axisTitleFont(Qt::Horizontal).pointSize() != 17);
    }
    // The style changes leave the row pending after the dialog closes, so the background keeps the
    // pending colour.
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::YAxis)->backgroundColor(), kPending);
}

// Checks that the reset button restores the edits' default texts and every style, while the charts
// and stored title keep the title of the run.
void TestTitlesDialog::resetToDefaults()
{
    compute();
    const QString runTitle = fixture.windows->titlesDialog().titles().graphTitle;
    open([this] {
        const FontRow &title = fixture.windows->titlesDialog().styleControls(Row::Title);
        QVERIFY(user::chooseInComboBox(title.font, "Liberation Serif"));
        QVERIFY(user::click(title.italic));
    });
    QVERIFY(elementFontOf(w().Chart1(), Row::Title).italic());
    QCOMPARE(w().Chart2()->titleFont().family(), "Liberation Serif");
    QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::Title)->text(), "Main Title");
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::XAxis)->text(), "X-AxisTitle");
    QCOMPARE(fixture.windows->titlesDialog().edit(Row::YAxis)->text(), "Y-Axis Title");
    // The reset leaves the run's graph title in place, and only the edit shows the default "Main
    // Title".
    QCOMPARE(fixture.windows->titlesDialog().titles().graphTitle, runTitle);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->titleText(), runTitle);
        QCOMPARE(chart->titleColor(), bgrColor(0x00800000));
        QCOMPARE(chart->titleFont().family(), "Arial Unicode MS");
        QCOMPARE(chart->axisTitleFont(Qt::Vertical).family(), "Segoe UI");
        for (Row row : {Row::Title, Row::XAxis, Row::YAxis}) {
            QVERIFY(elementFontOf(chart, row).bold() && !elementFontOf(chart, row).italic());
            // After the reset every row on both charts is bold, not italic, and 11 points.
            QCOMPARE(elementFontOf(chart, row).pointSize(), 11);
        }
    }
}

void TestTitlesDialog::sizeListOpensOnTheShownSize_data()
{
    QTest::addColumn<Row>("row");
    QTest::newRow("title") << Row::Title;
    QTest::newRow("X-axis") << Row::XAxis;
    QTest::newRow("Y-axis") << Row::YAxis;
}

// Checks that the size list opens highlighting the size shown in its box. This must hold after
// typing a size and after a font change refills the list.
void TestTitlesDialog::sizeListOpensOnTheShownSize()
{
    QFETCH(Row, row);
    compute();
    open([this, row] {
        const FontRow &style = fixture.windows->titlesDialog().styleControls(row);
        QCOMPARE(style.size->currentText(), "11");
        QCOMPARE(user::highlightedOnOpening(style.size), "11");
        // Typing 14 into the combo box's line edit has to move the highlight on the next opening
        // from 11 to 14.
        QVERIFY(user::typeInto(style.size->lineEdit(), "14"));
        QCOMPARE(user::highlightedOnOpening(style.size), "14");
        // Another font fills the list anew; the size shown stays and is the one highlighted.
        QVERIFY(user::chooseInComboBox(style.font, "Liberation Serif"));
        QCOMPARE(user::highlightedOnOpening(style.size), "14");
        QCOMPARE(style.size->currentText(), "14");
    });
}

// Builds the test runner, which calls every private slot in turn with init and cleanup around each
// one.
QTEST_MAIN(TestTitlesDialog)
#include "tst_titles_dialog.moc"
