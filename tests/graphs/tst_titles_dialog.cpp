// The titles dialog driven through its handlers: pending and confirmed texts, what a run writes
// into the edit boxes, activation, the bold/italic pair, and styles that reach the preview box and
// both graphs.
#include "graphs/Marlox_Unit2.h"
#include "main_window_fixture.h"
#include "platform/bgr_color.h"
#include "platform/chart.h"
#include "platform/color_picker.h"
#include "platform/font_size_box.h"
#include "platform/preview_edit.h"
#include "platform/string_grid.h"
#include "platform/style_toggle.h"

#include <QPushButton>
#include <QToolButton>

using Row = TForm2::Row;
Q_DECLARE_METATYPE(TForm2::Row)

namespace {
const QColor kPending = bgrColor(0x00D7FDDC);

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

QFont elementFontOf(Chart *chart, Row row)
{
    return elementFont(*chart, row == Row::Title   ? StyledElement::Title
                               : row == Row::XAxis ? StyledElement::XAxisTitle
                                                   : StyledElement::YAxisTitle);
}
} // namespace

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

private:
    TForm1 &w() { return *fixture.window; }
    void compute() { fixture.computeSmallRun(); }
    void open(const std::function<void()> &meanwhile = {})
    {
        fixture.dialogs.expect(DialogKind::Window);
        fixture.dialogs.onWindow = [meanwhile](QDialog &) {
            if (meanwhile)
                meanwhile();
        };
        w().control<QPushButton>("editgraphtext")->click();
        fixture.dialogs.onWindow = nullptr;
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

void TestTitlesDialog::typingWaitsForConfirm()
{
    QFETCH(Row, row);
    QFETCH(QString, text);
    compute();
    w().Chart1()->setTitleLines({"run title", "second line"});
    const QString before = elementText(w().Chart2(), row);
    PreviewEdit *edit = Form2->edit(row);
    edit->clear();
    QTest::keyClicks(edit, text + "x");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->backgroundColor(), kPending);
    QVERIFY(!Form2->confirmButton(row)->isHidden());
    QCOMPARE(elementText(w().Chart2(), row), before);

    Form2->confirmButton(row)->click();
    for (Chart *chart : {w().Chart1(), w().Chart2()})
        QCOMPARE(elementText(chart, row), text);
    const QString field = row == Row::Title   ? w().titles.GraphTitle
                          : row == Row::XAxis ? w().titles.XaxisTitle
                                              : w().titles.Yaxistitle;
    QCOMPARE(field, text);
    QCOMPARE(edit->backgroundColor(), QColor(Qt::white));
    QVERIFY(Form2->confirmButton(row)->isHidden());
    if (row == Row::Title)
        QCOMPARE(w().Chart1()->titleLines().value(1), "second line");
}

void TestTitlesDialog::runWritesTheEdits()
{
    compute();
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis}) {
        QCOMPARE(Form2->edit(row)->text(), elementText(w().Chart1(), row));
        QCOMPARE(Form2->edit(row)->backgroundColor(), kPending);
    }
    QCOMPARE(Form2->edit(Row::Title)->text(), w().titles.GraphTitle);
    open();
    // Writing the same text again is no change: the rows stay confirmed.
    w().titles.GraphTitle = Form2->edit(Row::Title)->text();
    Form2->edit(Row::Title)->setText(w().titles.GraphTitle);
    QVERIFY(Form2->confirmButton(Row::Title)->isHidden());
}

void TestTitlesDialog::activationConfirmsWithoutApplying()
{
    compute();
    const FontRow &x = Form2->styleControls(Row::XAxis);
    x.bold->click(); // Bold was up in the design: now down
    x.italic->click();
    QVERIFY(elementFontOf(w().Chart1(), Row::XAxis).italic());
    open([] { Form2->edit(Row::XAxis)->setText("not confirmed"); });
    QCOMPARE(elementText(w().Chart2(), Row::XAxis), w().titles.XaxisTitle);
    bool bold = false, italic = true, shownWhite = false, hidden = false;
    open([&] {
        bold = x.bold->isDown();
        italic = x.italic->isDown();
        shownWhite = Form2->edit(Row::XAxis)->backgroundColor() == QColor(Qt::white);
        hidden = Form2->confirmButton(Row::XAxis)->isHidden();
    });
    QVERIFY(bold && !italic && shownWhite && hidden);
    QCOMPARE(Form2->edit(Row::XAxis)->text(), "not confirmed");
    QCOMPARE(Form2->windowTitle(), "MarLox v.1.2: Edit Graph Titles and Axis Labels");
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

void TestTitlesDialog::boldAndItalic()
{
    QFETCH(bool, boldDown);
    QFETCH(bool, italicDown);
    for (Row row : {Row::Title, Row::XAxis, Row::YAxis}) {
        const FontRow &r = Form2->styleControls(row);
        r.bold->setChecked(!boldDown);
        r.italic->setChecked(italicDown);
        r.bold->click();
        QCOMPARE(Form2->edit(row)->previewFont().bold(), boldDown);
        QCOMPARE(Form2->edit(row)->previewFont().italic(), italicDown);
        for (Chart *chart : {w().Chart1(), w().Chart2()}) {
            QCOMPARE(elementFontOf(chart, row).bold(), boldDown);
            QCOMPARE(elementFontOf(chart, row).italic(), italicDown);
        }
    }
}

void TestTitlesDialog::sizeAndColourWhilePending()
{
    Form2->edit(Row::YAxis)->setText("pending");
    const FontRow &y = Form2->styleControls(Row::YAxis);
    y.size->setCurrentText("17");
    y.color->selectColor(bgrColor(0x00112233));
    QCOMPARE(Form2->edit(Row::YAxis)->previewFont().pointSize(), 17);
    QCOMPARE(Form2->edit(Row::YAxis)->textColor(), bgrColor(0x00112233));
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisTitleFont(Qt::Vertical).pointSize(), 17);
        QCOMPARE(chart->axisTitleColor(Qt::Vertical), bgrColor(0x00112233));
        QVERIFY(chart->axisTitleFont(Qt::Horizontal).pointSize() != 17);
    }
    QCOMPARE(Form2->edit(Row::YAxis)->backgroundColor(), kPending);
}

void TestTitlesDialog::resetToDefaults()
{
    compute();
    const QString runTitle = w().titles.GraphTitle;
    Form2->styleControls(Row::Title).italic->click();
    Form2->resetToDefaults();
    QCOMPARE(Form2->edit(Row::Title)->text(), "Main Title");
    QCOMPARE(Form2->edit(Row::XAxis)->text(), "X-AxisTitle");
    QCOMPARE(Form2->edit(Row::YAxis)->text(), "Y-Axis Title");
    QCOMPARE(w().titles.GraphTitle, runTitle);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->titleText(), runTitle);
        QCOMPARE(chart->titleColor(), bgrColor(0x00800000));
        QCOMPARE(chart->titleFont().family(), "Arial Unicode MS");
        QCOMPARE(chart->axisTitleFont(Qt::Vertical).family(), "Segoe UI");
        for (Row row : {Row::Title, Row::XAxis, Row::YAxis}) {
            QVERIFY(elementFontOf(chart, row).bold() && !elementFontOf(chart, row).italic());
            QCOMPARE(elementFontOf(chart, row).pointSize(), 11);
        }
    }
}

QTEST_MAIN(TestTitlesDialog)
#include "tst_titles_dialog.moc"
