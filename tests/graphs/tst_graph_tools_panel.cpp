// The graph tools driven through the main window: which series each control changes, zoom on the
// graph in view, the bubble plot added once per data set, and when the tools show.
#include "cutscore/comparison_panel.h"
#include "graphs/graph_design.h"
#include "main_window_fixture.h"
#include "platform/chart.h"
#include "platform/color_picker.h"
#include "platform/radio_group.h"
#include "platform/string_grid.h"
#include "user_actions.h"

#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>

class TestGraphToolsPanel : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void symbolControls();
    void symbolSize();
    void zoomActsOnTheGraphInView();
    void bubblesAreAddedOncePerDataSet();
    void toolsFollowThePages();
    void tickLabelsStayApartWhenZoomedOut();

private:
    TForm1 &w() { return *fixture.window; }
    void compute(bool integers)
    {
        for (StringGrid *grid : {w().xgrid(), w().ygrid()}) {
            grid->setCheckBoxState(1, 6, integers);
            grid->setCell(1, 1, QStringLiteral("5"));
            grid->setCell(1, 3, QStringLiteral("0"));
            grid->setCell(1, 4, QStringLiteral("10"));
        }
        w().xgridCheckBoxClick();
        w().ygridCheckBoxClick();
        w().sgrid()->setCell(1, 1, QStringLiteral("0.5"));
        w().sgrid()->setCell(1, 2, QStringLiteral("300"));
        w().sgrid()->setCell(1, 4, QStringLiteral("100000"));
        w().ComputeClick();
        QVERIFY(w().stats.cnit > 0);
    }
    MainWindowFixture fixture;
};

void TestGraphToolsPanel::symbolControls()
{
    Series &scatterPoints = w().Chart1()->series(Chart1Series::Data);
    Series &cutPoints = w().Chart2()->series(Chart2Series::Data);
    Series &scatterBubbles = w().Chart1()->series(Chart1Series::Bubbles);
    Series &cutBubbles = w().Chart2()->series(Chart2Series::Bubbles);

    w().control<ColorPicker>("symbcolor")->selectColor(Qt::red);
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::red));
    QCOMPARE(cutPoints.symbolFillColor(), QColor(Qt::black));
    QCOMPARE(scatterBubbles.color(), QColor(Qt::red));
    QCOMPARE(cutBubbles.color(), QColor(Qt::red));

    w().control<ColorPicker>("symb_bordercolor")->selectColor(Qt::blue);
    for (Series *series : {&scatterPoints, &cutPoints, &scatterBubbles, &cutBubbles})
        QCOMPARE(series->symbolOutlineColor(), QColor(Qt::blue));

    w().control<QSpinBox>("symborderwidth")->setValue(4);
    for (Series *series : {&scatterPoints, &cutPoints, &scatterBubbles, &cutBubbles})
        QCOMPARE(series->symbolOutlineWidth(), 4);

    // Hollow: white inside on the scatterplot only, and the radio group keeps its choice when a
    // new fill colour is picked.
    auto *symbol = w().control<RadioGroup>("symbol");
    symbol->setItemIndex(0);
    w().symbolClick();
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::white));
    QCOMPARE(cutPoints.symbolFillColor(), QColor(Qt::black));
    QCOMPARE(scatterBubbles.symbolFillColor(), QColor(Qt::blue));
    w().control<ColorPicker>("symbcolor")->selectColor(Qt::green);
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::green));
    QCOMPARE(symbol->itemIndex(), 0);

    w().control<ColorPicker>("outside")->selectColor(Qt::yellow);
    w().control<ColorPicker>("inside")->selectColor(Qt::cyan);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->panelColor(), QColor(Qt::yellow));
        QCOMPARE(chart->backWallColor(), QColor(Qt::cyan));
    }
}

void TestGraphToolsPanel::symbolSize()
{
    auto *size = w().control<QSpinBox>("symbsize");
    Series &scatterPoints = w().Chart1()->series(Chart1Series::Data);
    Series &cutPoints = w().Chart2()->series(Chart2Series::Data);
    // The design size 3 is applied at start: 2-pixel circles.
    QCOMPARE(scatterPoints.symbolWidth(), 2);
    size->setValue(1);
    QCOMPARE(scatterPoints.symbolStyle(), Series::SymbolStyle::SmallDot);
    QCOMPARE(cutPoints.symbolStyle(), Series::SymbolStyle::SmallDot);
    size->setValue(12);
    QCOMPARE(cutPoints.symbolStyle(), Series::SymbolStyle::Circle);
    QCOMPARE(cutPoints.symbolWidth(), 11);
    QCOMPARE(scatterPoints.symbolHeight(), 11);
}

void TestGraphToolsPanel::zoomActsOnTheGraphInView()
{
    compute(false);
    w().pager()->setCurrentWidget(w().Chart1()->parentWidget());
    for (Chart *chart : {w().Chart1(), w().Chart2()})
        chart->setAxisRange(Qt::Horizontal, 0, 100);
    w().AdvGlowButton2Click();
    QCOMPARE(w().Chart1()->axisMinimum(Qt::Horizontal), 5.0);
    QCOMPARE(w().Chart1()->axisMaximum(Qt::Horizontal), 95.0);
    w().AdvGlowButton2Click();
    QVERIFY(qFuzzyCompare(w().Chart1()->axisMinimum(Qt::Horizontal), 9.5));
    QVERIFY(qFuzzyCompare(w().Chart1()->axisMaximum(Qt::Horizontal), 90.5));
    QCOMPARE(w().Chart2()->axisMinimum(Qt::Horizontal), 0.0); // not in view
    w().AdvGlowButton3Click();
    QVERIFY(w().Chart1()->axisMinimum(Qt::Horizontal) < 9.5);
    w().AdvGlowButton1Click();
    QCOMPARE(w().Chart1()->axisMinimum(Qt::Horizontal), 0.0);
    QCOMPARE(w().Chart1()->axisMaximum(Qt::Horizontal), 100.0);
}

void TestGraphToolsPanel::bubblesAreAddedOncePerDataSet()
{
    compute(true);
    int pairs = 0;
    for (int j = 1; j <= w().bubbles.ict; ++j)
        pairs += w().bubbles.ycatsperx[j];
    QVERIFY(pairs > 1);
    auto *graphtype = w().control<RadioGroup>("graphtype");
    Chart &scatter = *w().Chart1();
    Chart &cutScore = *w().Chart2();
    for (int item : {1, 0, 1}) {
        graphtype->setItemIndex(item);
        w().graphtypeClick();
    }
    QCOMPARE(scatter.series(Chart1Series::Bubbles).count(), pairs);
    QCOMPARE(cutScore.series(Chart2Series::Bubbles).count(), pairs);
    QVERIFY(scatter.series(Chart1Series::Bubbles).isActive());
    QVERIFY(!scatter.series(Chart1Series::Data).isActive());
    QVERIFY(!cutScore.series(Chart2Series::Data).isActive());
    QCOMPARE(w().bubbles.bubble_sig, 1);

    // The next run returns to the standard plot, and the first switch adds the new bubbles.
    compute(true);
    QCOMPARE(graphtype->itemIndex(), 0);
    QVERIFY(scatter.series(Chart1Series::Data).isActive());
    QVERIFY(!scatter.series(Chart1Series::Bubbles).isActive());
    QCOMPARE(scatter.series(Chart1Series::Bubbles).count(), 0);
    graphtype->setItemIndex(1);
    w().graphtypeClick();
    QVERIFY(scatter.series(Chart1Series::Bubbles).count() > 0);
}

void TestGraphToolsPanel::toolsFollowThePages()
{
    compute(false);
    QWidget *tools = w().control<QWidget>("graphtools");
    auto *graphtype = w().control<RadioGroup>("graphtype");
    QLabel *note = w().label("Label3");
    QTabWidget *pager = w().pager();

    // Only X whole numbers: the note instead of the choice.
    QVERIFY(user::clickGridCheckBox(w().xgrid(), 1, 6));
    QVERIFY(w().xgrid()->checkBoxState(1, 6));
    QVERIFY(user::clickTab(pager, "Correlation Plot"));
    QVERIFY(tools->isVisible());
    QVERIFY(note->isVisible());
    QVERIFY(!graphtype->isVisible());

    // The choice follows the boxes, not the data shown; Space ticks the selected box too.
    QVERIFY(user::clickTab(pager, "Correlation Setup && Data"));
    QVERIFY(user::clickGridCell(w().ygrid(), 1, 6));
    QTest::keyClick(w().ygrid(), Qt::Key_Space);
    QVERIFY(w().ygrid()->checkBoxState(1, 6));
    QVERIFY(user::clickTab(pager, "Cut-Score Graphics"));
    QVERIFY(tools->isVisible());
    QVERIFY(graphtype->isVisible());
    QVERIFY(!note->isVisible());

    QVERIFY(user::clickTab(pager, "Correlation Setup && Data"));
    QVERIFY(!tools->isVisible());
    QVERIFY(user::clickTab(pager, "Correlation Plot"));
    QVERIFY(tools->isVisible());

    // The consequences page hides the tools and puts the comparison grid's selection on [1,12].
    pager->setTabVisible(2, true);
    QVERIFY(user::clickTab(pager, "Cut-Score Consequences"));
    QVERIFY(!tools->isVisible());
    QCOMPARE(w().comparison()->grid()->selectedRange(), QRect(1, 12, 1, 1));
}

void TestGraphToolsPanel::tickLabelsStayApartWhenZoomedOut()
{
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    for (int press = 0; press < 3; ++press)
        QVERIFY(user::clickButton(&w(), "Smaller"));
    Chart *chart = w().Chart1();
    chart->replotNow();

    // Drawn as every file and print draws it, at the size shown.
    user::TextRecordingDevice device(chart->size());
    {
        QPainter painter(&device);
        chart->render(&painter, QRectF(QPointF(0, 0), chart->size()));
    }
    const QPointF plotBottomLeft =
        chart->dataToPixel(chart->axisMinimum(Qt::Horizontal), chart->axisMinimum(Qt::Vertical));
    QList<QRectF> xLabels, yLabels;
    for (const user::DrawnText &text : device.texts()) {
        bool number = false;
        QLocale().toDouble(text.text, &number);
        if (!number)
            continue;
        if (text.box.center().y() > plotBottomLeft.y())
            xLabels.append(text.box);
        else if (text.box.center().x() < plotBottomLeft.x())
            yLabels.append(text.box);
    }
    for (const QList<QRectF> &labels : {xLabels, yLabels}) {
        QVERIFY(labels.size() >= 2);
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                QVERIFY(!labels[i].intersects(labels[j]));
    }
    // Every increment keeps its tick.
    const QVector<double> ticks = chart->axisTicks(Qt::Horizontal);
    QVERIFY(ticks.size() > xLabels.size());
    for (qsizetype i = 1; i < ticks.size(); ++i)
        QVERIFY(qAbs(ticks[i] - ticks[i - 1] - w().increments.xinc) < 1e-9);
}

QTEST_MAIN(TestGraphToolsPanel)
#include "tst_graph_tools_panel.moc"
