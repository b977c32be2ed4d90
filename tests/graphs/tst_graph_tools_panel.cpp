// The graph tools driven through the main window: which series each control changes, zoom on the
// graph in view, the symbol style after a reset, the bubble plot added once per data set, and
// when the tools show.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/graph_tools_panel.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/radio_group.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>

using marlox::AxisRow;
using marlox::SetupColumn;

class TestGraphToolsPanel : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void symbolControls();
    void symbolSize();
    void symbolStyleTakesTheColoursShownAfterAReset();
    void zoomActsOnTheGraphInView();
    void bubblesAreAddedOncePerDataSet();
    void toolsFollowThePages();
    void tickLabelsStayApartWhenZoomedOut();

private:
    MainWindow &w() { return *fixture.window; }
    void compute(bool integers) { fixture.computeSmallSample(integers); }
    // The colour that fills the chart around pos (a patch, so that a grid line or a point there
    // does not decide it), as the screen shows it once its pending repaint has run.
    static QColor shownColor(Chart *chart, QPoint pos)
    {
        QCoreApplication::processEvents();
        return user::mostCommonColor(
            user::painted(chart).copy(QRect(pos - QPoint(4, 4), QSize(9, 9))));
    }
    // A point of the plot area near its top left corner, clear of points, lines and grid lines.
    static QPoint insidePlotArea(Chart *chart)
    {
        const double xMin = chart->axisMinimum(Qt::Horizontal);
        const double xMax = chart->axisMaximum(Qt::Horizontal);
        const double yMin = chart->axisMinimum(Qt::Vertical);
        const double yMax = chart->axisMaximum(Qt::Vertical);
        return chart->dataToPixel(xMin + 0.03 * (xMax - xMin), yMax - 0.03 * (yMax - yMin))
            .toPoint();
    }
    MainWindowFixture fixture;
};

void TestGraphToolsPanel::symbolControls()
{
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    Series &scatterPoints = w().Chart1()->series(Chart1Series::Data);
    Series &cutPoints = w().Chart2()->series(Chart2Series::Data);
    Series &scatterBubbles = w().Chart1()->series(Chart1Series::Bubbles);
    Series &cutBubbles = w().Chart2()->series(Chart2Series::Bubbles);
    auto *fill = w().control<ColorPicker>("symbcolor");

    QVERIFY(user::pickPaletteColor(fill, Qt::red));
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::red));
    QCOMPARE(cutPoints.symbolFillColor(), QColor(Qt::black));
    QCOMPARE(scatterBubbles.color(), QColor(Qt::red));
    QCOMPARE(cutBubbles.color(), QColor(Qt::red));

    // A colour outside the palette comes from the colour dialog.
    fixture.dialogs.colorToPick = Qt::blue;
    fixture.dialogs.expect(DialogKind::Color);
    QVERIFY(user::chooseMenuEntry(w().control<ColorPicker>("symb_bordercolor"), "More Colors..."));
    for (Series *series : {&scatterPoints, &cutPoints, &scatterBubbles, &cutBubbles})
        QCOMPARE(series->symbolOutlineColor(), QColor(Qt::blue));

    QVERIFY(user::typeInto(w().control<QSpinBox>("symborderwidth"), "4"));
    for (Series *series : {&scatterPoints, &cutPoints, &scatterBubbles, &cutBubbles})
        QCOMPARE(series->symbolOutlineWidth(), 4);

    // Hollow: white inside on the scatterplot only, and the radio group keeps its choice when a
    // new fill colour is picked.
    auto *symbol = w().control<RadioGroup>("symbol");
    QVERIFY(user::clickButton(symbol, "Hollow"));
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::white));
    QCOMPARE(cutPoints.symbolFillColor(), QColor(Qt::black));
    QCOMPARE(scatterBubbles.symbolFillColor(), QColor(Qt::blue));
    fixture.dialogs.colorToPick = Qt::green;
    fixture.dialogs.expect(DialogKind::Color);
    QVERIFY(user::chooseMenuEntry(fill, "More Colors..."));
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::green));
    QVERIFY(user::buttonByCaption(symbol, "Hollow")->isChecked());
    QCOMPARE(symbol->itemIndex(), 0);

    QVERIFY(user::pickPaletteColor(w().control<ColorPicker>("outside"), Qt::yellow));
    fixture.dialogs.colorToPick = Qt::cyan;
    fixture.dialogs.expect(DialogKind::Color);
    QVERIFY(user::chooseMenuEntry(w().control<ColorPicker>("inside"), "More Colors..."));
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QCOMPARE(chart->panelColor(), QColor(Qt::yellow));
        QCOMPARE(chart->backWallColor(), QColor(Qt::cyan));
    }
    // As painted: the panel around the plot and the plot area of the graph in view, and of the
    // other graph when its page is shown.
    QCOMPARE(shownColor(w().Chart1(), QPoint(5, 5)), QColor(Qt::yellow));
    QCOMPARE(shownColor(w().Chart1(), insidePlotArea(w().Chart1())), QColor(Qt::cyan));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QCOMPARE(shownColor(w().Chart2(), QPoint(5, 5)), QColor(Qt::yellow));
    QCOMPARE(shownColor(w().Chart2(), insidePlotArea(w().Chart2())), QColor(Qt::cyan));
}

void TestGraphToolsPanel::symbolSize()
{
    auto *size = w().control<QSpinBox>("symbsize");
    Series &scatterPoints = w().Chart1()->series(Chart1Series::Data);
    Series &cutPoints = w().Chart2()->series(Chart2Series::Data);
    // The design size 3 is applied at start: 2-pixel circles.
    QCOMPARE(scatterPoints.symbolWidth(), 2);
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    // Two presses of the down arrow from 3.
    QVERIFY(user::clickSpinArrow(size, user::Arrow::Down, 2));
    QCOMPARE(size->value(), 1);
    QCOMPARE(scatterPoints.symbolStyle(), Series::SymbolStyle::SmallDot);
    QCOMPARE(cutPoints.symbolStyle(), Series::SymbolStyle::SmallDot);
    QVERIFY(user::typeInto(size, "12"));
    QCOMPARE(cutPoints.symbolStyle(), Series::SymbolStyle::Circle);
    QCOMPARE(cutPoints.symbolWidth(), 11);
    QCOMPARE(scatterPoints.symbolHeight(), 11);
}

void TestGraphToolsPanel::symbolStyleTakesTheColoursShownAfterAReset()
{
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    auto *fill = w().control<ColorPicker>("symbcolor");
    auto *outline = w().control<ColorPicker>("symb_bordercolor");
    QVERIFY(user::pickPaletteColor(fill, Qt::red));
    QVERIFY(user::pickPaletteColor(outline, Qt::yellow));

    // The reset shows the design colours without applying them; the next Hollow or Filled
    // choice applies what the pickers show.
    QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));
    QCOMPARE(fill->color(), QColor(Qt::black));
    QCOMPARE(outline->color(), QColor(Qt::black));
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    Series &scatterPoints = w().Chart1()->series(Chart1Series::Data);
    Series &scatterBubbles = w().Chart1()->series(Chart1Series::Bubbles);
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::red));
    auto *symbol = w().control<RadioGroup>("symbol");
    QVERIFY(user::clickButton(symbol, "Hollow"));
    QCOMPARE(scatterBubbles.symbolFillColor(), QColor(Qt::black));
    QVERIFY(user::clickButton(symbol, "Filled"));
    QCOMPARE(scatterPoints.symbolFillColor(), QColor(Qt::black));
    QCOMPARE(scatterBubbles.color(), QColor(Qt::black));
}

void TestGraphToolsPanel::zoomActsOnTheGraphInView()
{
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    // The run's ranges, the same on both graphs.
    const double min = w().Chart1()->axisMinimum(Qt::Horizontal);
    const double max = w().Chart1()->axisMaximum(Qt::Horizontal);
    const double span = max - min;
    QCOMPARE(w().Chart2()->axisMinimum(Qt::Horizontal), min);
    const auto near = [span](double value, double expected) {
        return std::abs(value - expected) <= 1e-12 * span;
    };
    QVERIFY(user::clickButton(&w(), "Larger"));
    QVERIFY(near(w().Chart1()->axisMinimum(Qt::Horizontal), min + 0.05 * span));
    QVERIFY(near(w().Chart1()->axisMaximum(Qt::Horizontal), max - 0.05 * span));
    QVERIFY(user::clickButton(&w(), "Larger"));
    QVERIFY(near(w().Chart1()->axisMinimum(Qt::Horizontal), min + 0.095 * span));
    QVERIFY(near(w().Chart1()->axisMaximum(Qt::Horizontal), max - 0.095 * span));
    QCOMPARE(w().Chart2()->axisMinimum(Qt::Horizontal), min); // not in view
    QVERIFY(user::clickButton(&w(), "Smaller"));
    QVERIFY(w().Chart1()->axisMinimum(Qt::Horizontal) < min + 0.095 * span);
    QVERIFY(user::clickButton(&w(), "Reset"));
    QCOMPARE(w().Chart1()->axisMinimum(Qt::Horizontal), min);
    QCOMPARE(w().Chart1()->axisMaximum(Qt::Horizontal), max);
}

void TestGraphToolsPanel::bubblesAreAddedOncePerDataSet()
{
    compute(true);
    int pairs = 0;
    for (int j = 1; j <= w().run().bubbles.distinctXCount; ++j)
        pairs += w().run().bubbles.distinctYCount[j];
    QVERIFY(pairs > 1);
    auto *graphtype = w().control<RadioGroup>("graphtype");
    Chart &scatter = *w().Chart1();
    Chart &cutScore = *w().Chart2();
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    for (const char *item : {"Bubble", "Standard", "Bubble"})
        QVERIFY(user::clickButton(graphtype, item));
    QCOMPARE(scatter.series(Chart1Series::Bubbles).count(), pairs);
    QCOMPARE(cutScore.series(Chart2Series::Bubbles).count(), pairs);
    QVERIFY(scatter.series(Chart1Series::Bubbles).isActive());
    QVERIFY(!scatter.series(Chart1Series::Data).isActive());
    QVERIFY(!cutScore.series(Chart2Series::Data).isActive());
    QVERIFY(w().graphTools().bubblesPlotted());

    // The next run returns to the standard plot, and the first switch adds the new bubbles.
    compute(true);
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::buttonByCaption(graphtype, "Standard")->isChecked());
    QCOMPARE(graphtype->itemIndex(), 0);
    QVERIFY(scatter.series(Chart1Series::Data).isActive());
    QVERIFY(!scatter.series(Chart1Series::Bubbles).isActive());
    QCOMPARE(scatter.series(Chart1Series::Bubbles).count(), 0);
    QVERIFY(user::clickButton(graphtype, "Bubble"));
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
    QVERIFY(user::clickGridCheckBox(w().xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(w().xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickTab(pager, "Correlation Plot"));
    QVERIFY(tools->isVisible());
    QVERIFY(note->isVisible());
    QVERIFY(!graphtype->isVisible());

    // The choice follows the boxes, not the data shown; Space ticks the selected box too.
    QVERIFY(user::clickTab(pager, "Correlation Setup && Data"));
    QVERIFY(user::clickGridCell(w().ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QTest::keyClick(w().ygrid(), Qt::Key_Space);
    QVERIFY(w().ygrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickTab(pager, "Cut-Score Graphics"));
    QVERIFY(tools->isVisible());
    QVERIFY(graphtype->isVisible());
    QVERIFY(!note->isVisible());

    QVERIFY(user::clickTab(pager, "Correlation Setup && Data"));
    QVERIFY(!tools->isVisible());
    QVERIFY(user::clickTab(pager, "Correlation Plot"));
    QVERIFY(tools->isVisible());

    // The consequences page, shown once a cut is set, hides the tools and puts the comparison
    // grid's selection on [1,12].
    QVERIFY(user::clickTab(pager, "Cut-Score Graphics"));
    QVERIFY(user::click(w().control<QCheckBox>("xcutbox")));
    QVERIFY(user::clickTab(pager, "Cut-Score Consequences"));
    QVERIFY(!tools->isVisible());
    QCOMPARE(w().comparison()->grid()->selectedRange(), QRect(1, 12, 1, 1));
}

void TestGraphToolsPanel::tickLabelsStayApartWhenZoomedOut()
{
    compute(false);
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    Chart *chart = w().Chart1();
    // The labels drawn on each axis, as every file and print draws them, at the size shown.
    const auto drawnLabels = [chart](QList<QRectF> &xLabels, QList<QRectF> &yLabels) {
        chart->replotNow();
        user::TextRecordingDevice device(chart->size());
        {
            QPainter painter(&device);
            chart->render(&painter, QRectF(QPointF(0, 0), chart->size()));
        }
        const QPointF plotBottomLeft = chart->dataToPixel(chart->axisMinimum(Qt::Horizontal),
                                                          chart->axisMinimum(Qt::Vertical));
        xLabels.clear();
        yLabels.clear();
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
    };
    // "Smaller" until the X axis has more ticks than room for their labels (three presses do it
    // with most samples; the labels' widths depend on the sample's range).
    QList<QRectF> xLabels, yLabels;
    for (int press = 0; press < 10; ++press) {
        QVERIFY(user::clickButton(&w(), "Smaller"));
        drawnLabels(xLabels, yLabels);
        if (press >= 2 && chart->axisTicks(Qt::Horizontal).size() > xLabels.size())
            break;
    }
    for (const QList<QRectF> &labels : {xLabels, yLabels}) {
        QVERIFY(labels.size() >= 2);
        for (qsizetype i = 0; i < labels.size(); ++i)
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                QVERIFY(!labels[i].intersects(labels[j]));
    }
    // Every increment keeps its tick, labelled or not.
    const QVector<double> ticks = chart->axisTicks(Qt::Horizontal);
    QVERIFY(ticks.size() > xLabels.size());
    for (qsizetype i = 1; i < ticks.size(); ++i)
        QVERIFY(qAbs(ticks[i] - ticks[i - 1] -
                     fixture.windows->axesDialog().increments().xIncrement) < 1e-9);
}

QTEST_MAIN(TestGraphToolsPanel)
#include "tst_graph_tools_panel.moc"
