// The cut controls driven through the main window: switching cuts on and off from either page,
// typed values inside and outside the observed range, "Sticky" through a new run, and the
// consequences they leave in the grid, the graph, the cells A to D and the menus.
#include "core/cutscore/agrid_columns.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/graphs/graph_design.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

using marlox::AgridColumn;
using marlox::AgridRow;
using marlox::kAgridRows;

namespace {
const QColor kCrimson = outOfRangeCrimson();
} // namespace

class TestCutControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }
    void switchingXOnFromEitherPage_data();
    void switchingXOnFromEitherPage();
    void switchingYOffWithBothCutsOn();
    void switchingOffFromEitherPage_data();
    void switchingOffFromEitherPage();
    void typedValues_data();
    void typedValues();
    void valueAboveTheNarrowBox();
    void steppedValues_data();
    void steppedValues();
    void stickyThroughANewRun();
    void keptCutAboveTheNewMaximum();
    void dichotCellsLeaveWithTheirResult_data();
    void dichotCellsLeaveWithTheirResult();
    void outOfRangeFieldsArePaintedCrimson();
    void crimsonFollowsTheNewSample_data();
    void crimsonFollowsTheNewSample();
    void captionRowShowsATypedCut();

private:
    MainWindow &w() { return *fixture.window; }
    QCheckBox *box(const char *name) { return w().control<QCheckBox>(name); }
    FloatSpinEdit *spin(const char *name) { return w().control<FloatSpinEdit>(name); }
    // Types the settings on the setup page and presses "Compute".
    void compute(const QString &n = QStringLiteral("1000"))
    {
        QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified,
                                   SettingsRow::RequiredCorrelation, "0.5"));
        QVERIFY(
            user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::SampleSize, n));
        QVERIFY(user::typeIntoCell(w().sgrid(), SetupColumn::Specified, SettingsRow::Iterations,
                                   "100000"));
        QVERIFY(user::clickButton(&w(), "Compute"));
        QVERIFY(w().run().statistics.samplesInRun > 0);
    }
    bool showPageOf(QWidget *control) { return user::showPageOf(w().pager(), control); }
    bool clickBox(const char *name) { return showPageOf(box(name)) && user::click(box(name)); }
    // Types a cut value as a user would: each keystroke that reads as a number changes the cut.
    // Return and Tab then move on, which leaves the field's text unselected.
    bool typeCut(const char *name, const QString &text, bool finish = true)
    {
        if (!showPageOf(spin(name)) || !user::typeInto(spin(name), text, finish))
            return false;
        return !finish || user::pressKey(Qt::Key_Tab);
    }
    // Every digit a double needs, so the typed text reads back as exactly that value; fixed
    // notation, which is what a user types into the box (a mean near 0 would otherwise come out
    // with an exponent).
    static QString exactText(double value)
    {
        char text[400];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        return QString::fromLatin1(text, end.ptr - text);
    }
    // The edit field of a value box as painted, without the arrows and frame around it.
    static QImage shownField(FloatSpinEdit *edit)
    {
        return user::painted(edit).copy(edit->findChild<QLineEdit *>()->geometry());
    }
    // The consequences table's caption row: as the screen shows it, and as it paints afresh.
    bool headerShownUpToDate()
    {
        QWidget *header = w().agrid()->horizontalHeader();
        return user::shownOnScreen(header) == user::painted(header);
    }
    int casesAbove(double xcut) const
    {
        int count = 0;
        for (int i = 1; i <= fixture.window->run().settings.sampleSize; ++i)
            count += fixture.window->run().sample.xValues[i] > xcut;
        return count;
    }
    // Crimson with white text, or white with black text, as painted.
    bool paintedCrimson(FloatSpinEdit *box, bool crimson)
    {
        const QColor red = kCrimson;
        return crimson ? user::fieldPainted(box, red, Qt::white, Qt::black)
                       : user::fieldPainted(box, Qt::white, Qt::black, red);
    }
    MainWindowFixture fixture;
};

void TestCutControls::init()
{
    fixture.open();
    compute();
}

void TestCutControls::switchingXOnFromEitherPage_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::newRow("graph page") << "xcutbox";
    // The consequences page shows only while a cut is set: the Y cut opens it.
    QTest::newRow("consequences page") << "xcutbox2";
}

void TestCutControls::switchingXOnFromEitherPage()
{
    QFETCH(QString, clicked);
    const bool fromConsequences = clicked == "xcutbox2";
    if (fromConsequences)
        QVERIFY(clickBox("ycutbox"));
    QVERIFY(clickBox(qPrintable(clicked)));
    QVERIFY(box("xcutbox")->isChecked() && box("xcutbox2")->isChecked());
    QCOMPARE(spin("xcut")->value(), w().run().statistics.meanX);
    QCOMPARE(spin("xcut2")->value(), w().run().statistics.meanX);
    QVERIFY(!spin("xcut")->isHidden());
    QCOMPARE(spin("xcut2")->maximum(), 999999999.0);
    QCOMPARE(spin("xcut")->maximum(), 99999999.0);
    Series &line = w().Chart2()->series(Chart2Series::XCut);
    QCOMPARE(line.count(), 2);
    QCOMPARE(line.point(0), QPointF(w().run().statistics.meanX, w().run().statistics.minY));
    QCOMPARE(line.point(1), QPointF(w().run().statistics.meanX, w().run().statistics.maxY));
    QVERIFY(line.isActive());
    QVERIFY(w().Chart2()->series(Chart2Series::AboveXCut).isActive());
    QVERIFY(w().agrid()->cell(AgridColumn::AboveX, AgridRow::Header).startsWith("Above X-cut of "));
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount).toInt(),
             casesAbove(w().run().statistics.meanX));
    QCOMPARE(w().agrid()->cell(AgridColumn::Total, AgridRow::ObservedCount),
             QStringLiteral("1000"));
    QVERIFY(w().pager()->isTabVisible(2));
    for (const char *entry : {"s_cplot", "p_cplot", "p_table2"})
        QVERIFY(w().menuEntry(entry)->isEnabled());
    QVERIFY(w().run().cuts.xCutSet);
    // The cells A to D show only with both cuts set.
    QCOMPARE(w().label("Label26")->isHidden(), !fromConsequences);

    // The new column's caption on screen.
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    QVERIFY(user::paintedTexts(w().agrid())
                .contains(w().agrid()->cell(AgridColumn::AboveX, AgridRow::Header)));
    QVERIFY(headerShownUpToDate());
}

void TestCutControls::switchingYOffWithBothCutsOn()
{
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(clickBox("ycutbox"));
    // Both cuts: the cells A to D appear and add up to N.
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    QVERIFY(w().label("Label26")->isVisible());
    int total = 0;
    for (const char *cell : {"Edit1", "Edit2", "Edit3", "Edit4"})
        total += w().control<QLineEdit>(cell)->text().toInt();
    QCOMPARE(total, 1000);
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveBoth, AgridRow::Header),
             QStringLiteral("Above X & Y-cuts"));
    QVERIFY(user::paintedTexts(w().agrid()).contains(QStringLiteral("Above X & Y-cuts")));
    // Each subset's regression line on its own series: the line of the cases above Y starts at
    // the smallest X, the others at the X cut.
    const double xcut = w().run().statistics.meanX;
    const QList<QPair<int, double>> subsetLines{
        {Chart2Series::AboveXCut, xcut},
        {Chart2Series::AboveYCut, w().run().statistics.minX},
        {Chart2Series::AboveBothCuts, xcut}};
    for (const auto &[index, x0] : subsetLines) {
        const Series &line = w().Chart2()->series(index);
        QVERIFY(line.isActive());
        QCOMPARE(line.count(), 2);
        QCOMPARE(line.point(0).x(), x0);
        QCOMPARE(line.point(1).x(), w().run().statistics.maxX);
    }

    QVERIFY(clickBox("ycutbox"));
    QVERIFY(!box("ycutbox2")->isChecked());
    QVERIFY(!w().pager()->isTabVisible(2));
    for (int row = 0; row < kAgridRows; ++row) {
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveY, row), QString());
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveBoth, row), QString());
    }
    QVERIFY(!w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount).isEmpty());
    for (int index : {Chart2Series::YCut, Chart2Series::AboveYCut, Chart2Series::AboveBothCuts}) {
        QCOMPARE(w().Chart2()->series(index).count(), 0);
        QVERIFY(!w().Chart2()->series(index).isActive());
    }
    QVERIFY(w().Chart2()->series(Chart2Series::XCut).isActive());
    QVERIFY(w().label("Label26")->isHidden());
    for (const char *entry : {"s_cplot", "p_cplot", "p_table2"})
        QVERIFY(w().menuEntry(entry)->isEnabled());
    QVERIFY(!w().run().cuts.yCutSet);
    QVERIFY(w().run().cuts.xCutSet);
}

void TestCutControls::switchingOffFromEitherPage_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("xAxis");
    QTest::newRow("X, graph page") << "xcutbox" << true;
    QTest::newRow("X, consequences page") << "xcutbox2" << true;
    QTest::newRow("Y, graph page") << "ycutbox" << false;
    QTest::newRow("Y, consequences page") << "ycutbox2" << false;
}

void TestCutControls::switchingOffFromEitherPage()
{
    QFETCH(QString, clicked);
    QFETCH(bool, xAxis);
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(clickBox("ycutbox"));
    QVERIFY(clickBox(qPrintable(clicked)));

    // Both switches of that axis off, its boxes hidden, its line and the subset lines gone, its
    // columns and the cells A to D cleared; the other cut stays as it was.
    const char *offBoxes[] = {xAxis ? "xcutbox" : "ycutbox", xAxis ? "xcutbox2" : "ycutbox2"};
    for (const char *name : offBoxes)
        QVERIFY(!box(name)->isChecked());
    QVERIFY(box(xAxis ? "ycutbox" : "xcutbox")->isChecked());
    QVERIFY(spin(xAxis ? "xcut" : "ycut")->isHidden());
    QVERIFY(spin(xAxis ? "xcut2" : "ycut2")->isHidden());
    const int line = xAxis ? Chart2Series::XCut : Chart2Series::YCut;
    const int above = xAxis ? Chart2Series::AboveXCut : Chart2Series::AboveYCut;
    for (int index : {line, above, int(Chart2Series::AboveBothCuts)}) {
        QCOMPARE(w().Chart2()->series(index).count(), 0);
        QVERIFY(!w().Chart2()->series(index).isActive());
    }
    const int column = xAxis ? AgridColumn::AboveX : AgridColumn::AboveY;
    for (int row = 0; row < kAgridRows; ++row) {
        QCOMPARE(w().agrid()->cell(column, row), QString());
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveBoth, row), QString());
    }
    QVERIFY(!w().agrid()
                 ->cell(xAxis ? AgridColumn::AboveY : AgridColumn::AboveX, AgridRow::ObservedCount)
                 .isEmpty());
    QVERIFY(w().label("Label26")->isHidden());
    QVERIFY(!w().pager()->isTabVisible(2));
    QCOMPARE(xAxis ? w().run().cuts.xCutSet : w().run().cuts.yCutSet, false);
    QCOMPARE(xAxis ? w().run().cuts.yCutSet : w().run().cuts.xCutSet, true);
}

void TestCutControls::typedValues_data()
{
    QTest::addColumn<QString>("where"); // "max", "min", "below"
    QTest::addColumn<bool>("crimson");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("observed maximum") << "max" << true << false;
    QTest::newRow("observed minimum") << "min" << false << true;
    QTest::newRow("below the minimum") << "below" << true << true;
}

void TestCutControls::typedValues()
{
    QFETCH(QString, where);
    QFETCH(bool, crimson);
    QFETCH(bool, redrawn);
    QVERIFY(clickBox("xcutbox"));
    const double v = where == "max"   ? w().run().statistics.maxX
                     : where == "min" ? w().run().statistics.minX
                                      : w().run().statistics.minX - 1.0;
    // Typed key by key: every shorter text already set the cut, so "before" is what the last
    // keystroke but one left.
    const QString typed = exactText(v);
    QVERIFY(typeCut("xcut", typed.chopped(1), false));
    const QString columnBefore = w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount);
    QVERIFY(user::typeOnKeyboard(typed.right(1)));
    QVERIFY(user::pressKey(Qt::Key_Return));
    QVERIFY(user::pressKey(Qt::Key_Tab));
    QCOMPARE(spin("xcut")->value(), v);
    QCOMPARE(spin("xcut2")->value(), v);
    const QColor background = crimson ? kCrimson : QColor(Qt::white);
    const QColor text = crimson ? QColor(Qt::white) : QColor(Qt::black);
    for (FloatSpinEdit *edit : {spin("xcut"), spin("xcut2")}) {
        QCOMPARE(edit->backgroundColor(), background);
        QCOMPARE(edit->textColor(), text);
    }
    // Both fields as painted, each on its own page.
    for (FloatSpinEdit *edit : {spin("xcut"), spin("xcut2")}) {
        QVERIFY(showPageOf(edit));
        const QImage field = shownField(edit);
        QCOMPARE(user::mostCommonColor(field), background);
        QVERIFY(user::looksLike(user::textColorOn(field, user::mostCommonColor(field)), text, 40));
    }
    const Series &line = w().Chart2()->series(Chart2Series::XCut);
    QCOMPARE(line.point(0).x() == v, redrawn);
    if (redrawn)
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount).toInt(),
                 casesAbove(v));
    else
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount), columnBefore);

    // A usable value afterwards, typed on the consequences page, turns both boxes white again.
    QVERIFY(typeCut("xcut2", exactText(w().run().statistics.meanX)));
    QCOMPARE(spin("xcut")->backgroundColor(), QColor(Qt::white));
    QCOMPARE(spin("xcut")->value(), w().run().statistics.meanX);
    QCOMPARE(user::mostCommonColor(shownField(spin("xcut2"))), QColor(Qt::white));
    QVERIFY(headerShownUpToDate());
    QVERIFY(showPageOf(spin("xcut")));
    QCOMPARE(user::mostCommonColor(shownField(spin("xcut"))), QColor(Qt::white));
}

void TestCutControls::valueAboveTheNarrowBox()
{
    QVERIFY(clickBox("xcutbox"));
    const QString columnBefore = w().agrid()->cell(AgridColumn::AboveX, AgridRow::Header);
    QVERIFY(typeCut("xcut2", "500000000"));
    QCOMPARE(spin("xcut")->value(), 99999999.0);
    QCOMPARE(spin("xcut")->backgroundColor(), kCrimson);
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::Header), columnBefore);
    QVERIFY(user::paintedTexts(w().agrid()).contains(columnBefore));
    QVERIFY(showPageOf(spin("xcut")));
    QCOMPARE(user::mostCommonColor(shownField(spin("xcut"))), kCrimson);
}

Q_DECLARE_METATYPE(user::Arrow)

void TestCutControls::steppedValues_data()
{
    // Each cut box stepped from the sample mean by a click at one of its arrows, or by a key in
    // its field: the arrows and Up and Down step by 1, PgUp and PgDn by 10.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key"); // 0: a click at the arrow
    QTest::addColumn<user::Arrow>("arrow");
    QTest::addColumn<double>("step");
    for (const char *name : {"xcut", "ycut", "xcut2", "ycut2"}) {
        QTest::addRow("%s, up arrow", name) << name << 0 << user::Arrow::Up << 1.0;
        QTest::addRow("%s, down arrow", name) << name << 0 << user::Arrow::Down << -1.0;
        QTest::addRow("%s, Up", name) << name << int(Qt::Key_Up) << user::Arrow::Up << 1.0;
        QTest::addRow("%s, Down", name) << name << int(Qt::Key_Down) << user::Arrow::Up << -1.0;
        QTest::addRow("%s, PgUp", name) << name << int(Qt::Key_PageUp) << user::Arrow::Up << 10.0;
        QTest::addRow("%s, PgDn", name)
            << name << int(Qt::Key_PageDown) << user::Arrow::Up << -10.0;
    }
}

void TestCutControls::steppedValues()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(user::Arrow, arrow);
    QFETCH(double, step);
    const bool xAxis = name.startsWith(u'x');
    const QString mirrorName = name.endsWith(u'2') ? name.chopped(1) : name + u'2';
    FloatSpinEdit *stepped = spin(qPrintable(name));
    FloatSpinEdit *mirror = spin(qPrintable(mirrorName));
    QVERIFY(clickBox(xAxis ? "xcutbox" : "ycutbox"));
    const double mean = xAxis ? w().run().statistics.meanX : w().run().statistics.meanY;
    QCOMPARE(stepped->value(), mean);

    QVERIFY(showPageOf(stepped));
    if (key == 0) {
        QVERIFY(user::clickSpinArrow(stepped, arrow));
    } else {
        QVERIFY(user::click(stepped->findChild<QLineEdit *>()));
        QVERIFY(user::pressKey(Qt::Key(key)));
    }

    // The box shows the stepped value, and so does its twin on the other page.
    const double expected = mean + step;
    const QString shown = QLocale().toString(expected, 'f', 4);
    QCOMPARE(stepped->value(), expected);
    QVERIFY2(user::paintedTexts(stepped).contains(shown),
             qPrintable(user::paintedTexts(stepped).join(u'|')));
    QCOMPARE(mirror->value(), expected);
    QVERIFY(showPageOf(mirror));
    QVERIFY2(user::paintedTexts(mirror).contains(shown),
             qPrintable(user::paintedTexts(mirror).join(u'|')));

    // A step of 1 stays inside the sample's range and moves the cut line there; one of 10 leaves
    // it, which both boxes show in crimson. The line follows a cut below the sample, not one
    // above it.
    const bool usable = std::abs(step) == 1.0;
    const Series &line = w().Chart2()->series(xAxis ? Chart2Series::XCut : Chart2Series::YCut);
    const QPointF end = line.point(0);
    QCOMPARE(xAxis ? end.x() : end.y(), step == 10.0 ? mean : expected);
    for (FloatSpinEdit *edit : {stepped, mirror}) {
        QVERIFY(showPageOf(edit));
        QVERIFY(paintedCrimson(edit, !usable));
    }
}

void TestCutControls::stickyThroughANewRun()
{
    // "Sticky" on one page shows on the other; a cut shows the consequences page.
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(clickBox("sticky2"));
    QVERIFY(box("sticky")->isChecked());

    // A set X cut with "Sticky" survives the run, redrawn for the new sample.
    QVERIFY(typeCut("xcut", "0.25"));
    compute();
    QVERIFY(box("xcutbox")->isChecked() && box("xcutbox2")->isChecked());
    QCOMPARE(spin("xcut")->value(), 0.25);
    QVERIFY(w().Chart2()->series(Chart2Series::XCut).isActive());
    QCOMPARE(w().Chart2()->series(Chart2Series::XCut).point(1).y(), w().run().statistics.maxY);
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount).toInt(),
             casesAbove(0.25));
    QVERIFY(w().pager()->isTabVisible(2));
    for (const char *entry : {"s_cplot", "p_cplot", "p_table2"})
        QVERIFY(w().menuEntry(entry)->isEnabled());
    QVERIFY(!w().Chart2()->series(Chart2Series::YCut).isActive());
    QVERIFY(box("sticky")->isChecked());

    // Without "Sticky" the cut is switched off, and then "Sticky" too as no cut is kept.
    QVERIFY(clickBox("sticky"));
    QVERIFY(!box("sticky2")->isChecked());
    compute();
    QVERIFY(!box("xcutbox")->isChecked() && !box("xcutbox2")->isChecked());
    QVERIFY(!w().run().cuts.xCutSet);
    QVERIFY(!w().pager()->isTabVisible(2));
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount), QString());

    // "Sticky" with no cut set is unchecked on both pages.
    QVERIFY(clickBox("sticky"));
    QVERIFY(box("sticky")->isChecked());
    compute();
    QVERIFY(!box("sticky")->isChecked() && !box("sticky2")->isChecked());
}

void TestCutControls::keptCutAboveTheNewMaximum()
{
    // X's upper bound of 4 keeps every value of both samples below the cut of 5, whatever they
    // draw.
    QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
    QVERIFY(user::typeIntoCell(w().xgrid(), SetupColumn::Specified, AxisRow::Maximum, "4"));
    compute();
    QVERIFY(w().run().statistics.maxX <= 4);
    QVERIFY(clickBox("sticky"));
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(typeCut("xcut", "5")); // above any value of the sample: shown crimson, not drawn
    QCOMPARE(spin("xcut")->backgroundColor(), kCrimson);
    QCOMPARE(user::mostCommonColor(shownField(spin("xcut"))), kCrimson);
    compute();
    QCOMPARE(w().Chart2()->series(Chart2Series::XCut).point(0).x(), 5.0);
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount), QStringLiteral("0"));
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ExpectedCount),
             QStringLiteral("too few cases"));
    QVERIFY(!w().Chart2()->series(Chart2Series::AboveXCut).isActive());
    QCOMPARE(spin("xcut")->value(), 5.0);
    QCOMPARE(spin("xcut")->backgroundColor(), kCrimson);
    QVERIFY(showPageOf(spin("xcut")));
    QCOMPARE(user::mostCommonColor(shownField(spin("xcut"))), kCrimson);
}

void TestCutControls::dichotCellsLeaveWithTheirResult_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a kept X cut above every case of the new sample") << "new sample";
    QTest::newRow("an X cut with two cases above it") << "new cut";
}

void TestCutControls::dichotCellsLeaveWithTheirResult()
{
    QFETCH(QString, change);
    const auto shownCells = [this] {
        QStringList texts;
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            texts << user::paintedTexts(w().control<QLineEdit>(name)).join(QString());
        return texts;
    };
    QVERIFY(clickBox("sticky"));
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(typeCut("xcut", "2"));
    QVERIFY(clickBox("ycutbox"));
    // About twenty cases lie above both cuts: A to D show their counts.
    QVERIFY(w().agrid()->cell(AgridColumn::AboveBoth, AgridRow::ObservedCount).toInt() > 5);
    QVERIFY(showPageOf(w().agrid()));
    QCOMPARE(shownCells().first(),
             w().agrid()->cell(AgridColumn::AboveBoth, AgridRow::ObservedCount));

    if (change == "new sample") {
        QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
        QVERIFY(fixture.typeSetup({"x4=2"})); // no X above the cut
        compute();
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount),
                 QStringLiteral("0"));
    } else {
        std::vector<double> xs(w().run().sample.xValues.begin() + 1,
                               w().run().sample.xValues.end());
        std::ranges::sort(xs, std::greater());
        QVERIFY(typeCut("xcut", exactText(xs[2])));
        QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount),
                 QStringLiteral("2"));
    }
    // The both-cuts column shows too few cases, and the cells A to D no count beside it.
    QVERIFY(showPageOf(w().agrid()));
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveBoth, AgridRow::ExpectedCount),
             QStringLiteral("too few cases"));
    QVERIFY(user::paintedTexts(w().agrid()).contains(QStringLiteral("too few cases")));
    QCOMPARE(shownCells(), QStringList(4, QString()));
}

void TestCutControls::outOfRangeFieldsArePaintedCrimson()
{
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::click(box("xcutbox")));
    // Above every value of the sample: both X fields turn crimson with white text.
    QVERIFY(user::typeInto(spin("xcut"), "9", false));
    QCOMPARE(spin("xcut")->value(), 9.0);
    QVERIFY(paintedCrimson(spin("xcut"), true));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    QVERIFY(paintedCrimson(spin("xcut2"), true));

    // A usable value: white with black text again, on both pages.
    QVERIFY(user::typeInto(spin("xcut2"), "0", false));
    QVERIFY(paintedCrimson(spin("xcut2"), false));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(paintedCrimson(spin("xcut"), false));
}

void TestCutControls::crimsonFollowsTheNewSample_data()
{
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<QString>("typed");     // the X cut in the first sample
    QTest::addColumn<bool>("reset");        // the reset button between the two runs
    QTest::addColumn<QStringList>("setup"); // typed before the second run
    QTest::addColumn<bool>("crimson");      // after the second run
    QTest::newRow("switched on again after a reset")
        << false << "9" << true << QStringList() << false;
    // The box holds at most 99999999, the new sample's range takes it.
    QTest::newRow("switched on at a mean beyond the box's reach")
        << false << "9" << false
        << QStringList{"x1=123000000", "x2=20000000", "x3=0", "x4=300000000"} << false;
    QTest::newRow("kept into a sample that reaches past it")
        << true << "5" << false << QStringList{"x2=3"} << false;
    QTest::newRow("kept into a sample that ends below it")
        << true << "2" << false << QStringList{"x4=1.5"} << true;
}

void TestCutControls::crimsonFollowsTheNewSample()
{
    QFETCH(bool, sticky);
    QFETCH(QString, typed);
    QFETCH(bool, reset);
    QFETCH(QStringList, setup);
    QFETCH(bool, crimson);
    const auto painted = [this](bool inCrimson) {
        for (const char *name : {"xcut", "xcut2"})
            if (!showPageOf(spin(name)) || !paintedCrimson(spin(name), inCrimson))
                return false;
        return true;
    };
    if (sticky)
        QVERIFY(clickBox("sticky"));
    QVERIFY(clickBox("xcutbox"));
    QVERIFY(typeCut("xcut", typed));
    const double cut = typed.toDouble();
    const marlox::SampleStatistics *s = &w().run().statistics;
    QVERIFY(painted(!(cut < s->maxX)));

    if (reset)
        QVERIFY(user::clickButton(&w(), "Clear data and Reset all controls to Defaults"));
    QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
    QVERIFY(fixture.typeSetup(setup));
    compute();
    if (!sticky)
        QVERIFY(clickBox("xcutbox"));
    const double shown = spin("xcut")->value();
    QCOMPARE(!(s->minX <= shown && shown < s->maxX), crimson);
    QVERIFY(painted(crimson));
}

void TestCutControls::captionRowShowsATypedCut()
{
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    QVERIFY(user::click(box("xcutbox")));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    QWidget *captions = w().agrid()->horizontalHeader();
    // The user reads the row first: the screen shows it as it paints.
    QCOMPARE(user::shownOnScreen(captions), user::painted(captions));
    QVERIFY(user::typeInto(spin("xcut2"), "0.5", false));
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount).toInt(),
             casesAbove(0.5));
    // The screen shows the caption row as it paints now, with the new cut in it.
    QCOMPARE(user::shownOnScreen(captions), user::painted(captions));
    QVERIFY(user::paintedTexts(captions).contains("Above X-cut of 0.5000"));
}

QTEST_MAIN(TestCutControls)
#include "tst_cut_controls.moc"
