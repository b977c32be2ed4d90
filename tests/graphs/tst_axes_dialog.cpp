// The axes dialog driven through its handlers: range edits that are valid or not, the increment
// worked out from the bounds, the flags a run honours, the colours of the range boxes, "Reset to
// defaults", and tick-label and legend styles on both graphs.
#include "graphs/Marlox_Unit3.h"
#include "main_window_fixture.h"
#include "platform/bgr_color.h"
#include "platform/chart.h"
#include "platform/float_spin_edit.h"
#include "platform/font_size_box.h"
#include "platform/string_grid.h"
#include "platform/style_toggle.h"

#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
const QColor kCrimson = bgrColor(0x004B15F7);

bool isCrimson(const FloatSpinEdit *box)
{
    return box->backgroundColor() == kCrimson && box->textColor() == QColor(Qt::white);
}
bool isWhite(const FloatSpinEdit *box)
{
    return box->backgroundColor() == QColor(Qt::white) && box->textColor() == QColor(Qt::black);
}
} // namespace

class TestAxesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.open();
        w().sgrid()->setCell(1, 1, "0.5");
        w().sgrid()->setCell(1, 2, "500");
        w().sgrid()->setCell(1, 4, "100000");
        w().ComputeClick();
        QVERIFY(w().stats.cnit > 0);
    }
    void cleanup()
    {
        Form3->close();
        fixture.close();
    }
    void captionAndOpener();
    void validRangeEdit_data();
    void validRangeEdit();
    void equalBoundsAreInvalid();
    void everyKeystrokeRunsTheHandler();
    void otherBoxStaysCrimsonUntilAPress();
    void pressInABox_data();
    void pressInABox();
    void incrementSpinHoldsTheAxisThroughARun();
    void runRepairsAnInvalidHeldRange();
    void resetToDefaultsAfterZoom();
    void legendStyleOnBothGraphs();
    void mainWindowResetClearsFlagsAndStyles();
    void invalidBoxIsPaintedCrimson();

private:
    TForm1 &w() { return *fixture.window; }
    FloatSpinEdit *xmin() { return Form3->minimumBox(Qt::Horizontal); }
    FloatSpinEdit *xmax() { return Form3->maximumBox(Qt::Horizontal); }
    FloatSpinEdit *xinc() { return Form3->incrementSpin(Qt::Horizontal); }
    void verifyXAxis(double min, double max, double inc)
    {
        for (Chart *chart : {w().Chart1(), w().Chart2()}) {
            QCOMPARE(chart->axisMinimum(Qt::Horizontal), min);
            QCOMPARE(chart->axisMaximum(Qt::Horizontal), max);
            QCOMPARE(chart->axisIncrement(Qt::Horizontal), inc);
        }
    }
    MainWindowFixture fixture;
};

void TestAxesDialog::captionAndOpener()
{
    QCOMPARE(Form3->windowTitle(), "MarLox v.1.2: Edit Axis Labels, Increments, and Legend Text");
    fixture.dialogs.expect(DialogKind::Window);
    w().control<QPushButton>("Editgraphlabels")->click();
    QCOMPARE(fixture.dialogs.shown.last().text, "TForm3");
}

void TestAxesDialog::validRangeEdit_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("increment");
    QTest::addColumn<double>("spinShows");
    QTest::newRow("range across 0") << -2.0 << 6.0 << 0.8 << 0.8;
    QTest::newRow("sum of sizes, not the span") << 2.0 << 10.0 << 1.2 << 1.2;
    QTest::newRow("increment above the spin's range") << 0.0 << 2000.0 << 200.0 << 100.0;
}

void TestAxesDialog::validRangeEdit()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, increment);
    QFETCH(double, spinShows);
    xmin()->setValueFromCode(min);
    xmax()->setValue(max); // as the user types it
    verifyXAxis(min, max, increment);
    QCOMPARE(w().increments.xinc, increment);
    QCOMPARE(xinc()->value(), spinShows);
    QVERIFY(Form3->xchange);
    QVERIFY(!Form3->ychange);
    QVERIFY(isWhite(xmax()));

    // The next run keeps the held range, with the increment the spin shows.
    w().ComputeClick();
    verifyXAxis(min, max, spinShows);
    QCOMPARE(xmin()->value(), min);
}

void TestAxesDialog::equalBoundsAreInvalid()
{
    const double before = w().Chart1()->axisMaximum(Qt::Horizontal);
    const double incBefore = w().Chart2()->axisIncrement(Qt::Horizontal);
    xmax()->setValue(xmin()->value());
    QVERIFY(isCrimson(xmax()));
    QVERIFY(isWhite(xmin()));
    QVERIFY(!Form3->xchange);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), before);
        QCOMPARE(chart->axisIncrement(Qt::Horizontal), incBefore);
    }
}

void TestAxesDialog::everyKeystrokeRunsTheHandler()
{
    Form3->show();
    xmin()->setValueFromCode(5);
    QLineEdit *field = xmax()->findChild<QLineEdit *>();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_2);
    QVERIFY(isCrimson(xmax()));
    QVERIFY(!Form3->xchange);
    QTest::keyClick(field, Qt::Key_5);
    QCOMPARE(xmax()->value(), 25.0);
    QVERIFY(isWhite(xmax()));
    verifyXAxis(5, 25, 3);
    QVERIFY(Form3->xchange);
}

void TestAxesDialog::otherBoxStaysCrimsonUntilAPress()
{
    xmin()->setValueFromCode(5);
    xmax()->setValue(2);
    QVERIFY(isCrimson(xmax()));
    xmin()->setValue(1); // stepping the minimum down
    QVERIFY(isWhite(xmin()));
    QVERIFY(isCrimson(xmax()));
    verifyXAxis(1, 2, 0.3);
    Form3->yaxisminMouseDown(); // a press in any of the four boxes repaints valid pairs
    QVERIFY(isWhite(xmax()));
}

void TestAxesDialog::pressInABox_data()
{
    QTest::addColumn<bool>("pairValid");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("mouse, valid pair") << true << false;
    QTest::newRow("mouse, invalid pair") << false << false;
    QTest::newRow("key, valid pair") << true << true;
    QTest::newRow("key, invalid pair") << false << true;
}

void TestAxesDialog::pressInABox()
{
    QFETCH(bool, pairValid);
    QFETCH(bool, byKey);
    Form3->show();
    xmin()->setValueFromCode(pairValid ? 1 : 9);
    xmax()->setValueFromCode(5);
    QLineEdit *field = xmin()->findChild<QLineEdit *>();
    if (byKey)
        QTest::keyClick(field, Qt::Key_Home);
    else
        QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(isCrimson(xmin()), !pairValid);
    QCOMPARE(isWhite(xmin()), pairValid);
}

void TestAxesDialog::incrementSpinHoldsTheAxisThroughARun()
{
    const double min = xmin()->value();
    const double max = xmax()->value();
    xinc()->setValue(2);
    verifyXAxis(min, max, 2);
    QVERIFY(Form3->xchange);
    w().ComputeClick();
    verifyXAxis(min, max, 2);
    // The Y axis was not held: the run wrote its own range into the boxes.
    QCOMPARE(Form3->minimumBox(Qt::Vertical)->value(), w().stats.minvaly);
}

void TestAxesDialog::runRepairsAnInvalidHeldRange()
{
    Form3->xchange = true;
    xmin()->setValueFromCode(5);
    xmax()->setValueFromCode(5);
    xmax()->setColors(kCrimson, Qt::white);
    w().ComputeClick();
    QCOMPARE(xmin()->value(), w().stats.minvalx);
    QCOMPARE(xmax()->value(), w().stats.maxvalx);
    QVERIFY(isWhite(xmin()) && isWhite(xmax()));
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisMinimum(Qt::Horizontal), w().stats.minvalx);
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), w().stats.maxvalx);
    }
    QVERIFY(Form3->xchange);
}

void TestAxesDialog::resetToDefaultsAfterZoom()
{
    xmax()->setValue(xmax()->value() + 50);
    Form3->incrementSpin(Qt::Vertical)->setValue(3);
    w().Chart1()->zoomPercent(105);
    w().Chart2()->zoomPercent(95);
    Form3->resetButton()->click();
    const marlox::SampleStatistics &s = w().stats;
    const double xIncrement = (std::abs(s.maxvalx) + std::abs(s.minvalx)) / 10;
    const double yIncrement = (std::abs(s.maxvaly) + std::abs(s.minvaly)) / 10;
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->axisMinimum(Qt::Horizontal), s.minvalx);
        QCOMPARE(chart->axisMaximum(Qt::Horizontal), s.maxvalx);
        QCOMPARE(chart->axisMinimum(Qt::Vertical), s.minvaly);
        QCOMPARE(chart->axisMaximum(Qt::Vertical), s.maxvaly);
        QCOMPARE(chart->axisIncrement(Qt::Horizontal), xIncrement);
        QCOMPARE(chart->axisIncrement(Qt::Vertical), yIncrement);
    }
    QVERIFY(!Form3->xchange && !Form3->ychange);
    QCOMPARE(xmax()->value(), s.maxvalx);
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
        QVERIFY(isWhite(Form3->minimumBox(axis)) && isWhite(Form3->maximumBox(axis)));
}

void TestAxesDialog::legendStyleOnBothGraphs()
{
    const FontRow &legend = Form3->styleControls(TForm3::Row::Legend);
    legend.size->setCurrentText("14");
    legend.bold->click();
    legend.italic->click();
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->legendFont().pointSize(), 14);
        QVERIFY(chart->legendFont().bold() && chart->legendFont().italic());
        QCOMPARE(chart->axisLabelFont(Qt::Horizontal).pointSize() == 14, false);
    }
}

void TestAxesDialog::mainWindowResetClearsFlagsAndStyles()
{
    xinc()->setValue(2);
    Form3->incrementSpin(Qt::Vertical)->setValue(2);
    const FontRow &xticks = Form3->styleControls(TForm3::Row::XTickLabels);
    xticks.italic->click();
    Form3->resetToDefaults();
    QVERIFY(!Form3->xchange && !Form3->ychange);
    QCOMPARE(xinc()->value(), 2.0); // the boxes and spins stay
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        for (const QFont &font : {chart->axisLabelFont(Qt::Horizontal),
                                  chart->axisLabelFont(Qt::Vertical), chart->legendFont()}) {
            QVERIFY(font.bold() && !font.italic());
            QCOMPARE(font.pointSize(), 10);
        }
        QCOMPARE(chart->axisLabelFont(Qt::Vertical).family(), "Segoe UI");
        QCOMPARE(chart->legendFont().family(), "Arial Unicode MS");
    }
}

void TestAxesDialog::invalidBoxIsPaintedCrimson()
{
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.onWindow = [&](QDialog &) {
        // A maximum below the minimum: the whole field crimson, its text white.
        QVERIFY(user::typeInto(xmax(), "-9", false));
        QCOMPARE(xmax()->value(), -9.0);
        QVERIFY(user::fieldPainted(xmax(), kCrimson, Qt::white, Qt::black));
        // A valid pair again: white with black text.
        QVERIFY(user::typeInto(xmax(), "9", false));
        QVERIFY(user::fieldPainted(xmax(), Qt::white, Qt::black, kCrimson));
    };
    QVERIFY(user::clickButton(&w(), "axis labels, increments, and min-max values"));
    fixture.dialogs.onWindow = nullptr;
    verifyXAxis(xmin()->value(), 9, (std::fabs(xmin()->value()) + 9) / 10);
}

QTEST_MAIN(TestAxesDialog)
#include "tst_axes_dialog.moc"
