// A whole session with the keyboard and the mouse only, as a new user works: the settings
// typed into the setup grids, whole numbers ticked on both axes, "Compute" pressed, the bubble
// plot chosen, an X cut typed on the consequences page, and what the windows then show.
#include "core/cutscore/agrid_columns.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/graphs/graph_design.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

using marlox::AgridColumn;
using marlox::AgridRow;

class TestUserSession : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void wholeNumberRunWithBubblesAndAnXCut();

private:
    MainWindow &w() { return *fixture.window; }
    MainWindowFixture fixture;
};

void TestUserSession::wholeNumberRunWithBubblesAndAnXCut()
{
    // The settings: r, N and the iterations, then X and Y: mean, SD, minimum, maximum.
    QVERIFY(fixture.typeSetup({"s1=0.5", "s2=500", "s4=100000", "x1=50", "x2=10", "x3=20", "x4=80",
                               "y1=20", "y2=4", "y3=8", "y4=32"}));
    QVERIFY(user::clickGridCheckBox(w().xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickGridCheckBox(w().ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(user::clickButton(&w(), QStringLiteral("Compute")));

    // The data table shows whole numbers inside the bounds, one row per case.
    QCOMPARE(w().sgrid()->cell(SetupColumn::Actual, SettingsRow::SampleSize),
             QStringLiteral("500"));
    const QStringList table = user::paintedTexts(w().cordat());
    // The body is painted first, case number, X and Y row by row, then the header.
    QVERIFY(table.size() > 30);
    QCOMPARE(table.sliced(table.size() - 3), QStringList({"Case #", "X", "Y"}));
    for (int i = 0; i + 3 < table.size(); i += 3) {
        QCOMPARE(table[i], QString::number(i / 3 + 1));
        bool wholeX = false;
        bool wholeY = false;
        const int x = table[i + 1].toInt(&wholeX);
        const int y = table[i + 2].toInt(&wholeY);
        QVERIFY(wholeX && wholeY && x >= 20 && x <= 80 && y >= 8 && y <= 32);
    }

    // The bubble plot of the new sample.
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Correlation Plot")));
    QVERIFY(user::clickButton(&w(), QStringLiteral("Bubble")));
    const Series &bubbles = w().Chart1()->series(Chart1Series::Bubbles);
    QVERIFY(bubbles.isActive());
    QVERIFY(!w().Chart1()->series(Chart1Series::Data).isActive());
    QVERIFY(bubbles.count() > 10);
    const QStringList graph = user::paintedTexts(w().Chart1());
    QCOMPARE(graph.count(QStringLiteral("Integers")), 2);

    // An X cut: switched on beside the cut-score graph, typed on the consequences page.
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Cut-Score Graphics")));
    QVERIFY(user::click(w().control<QCheckBox>("xcutbox")));
    QVERIFY(user::clickTab(w().pager(), QStringLiteral("Cut-Score Consequences")));
    QVERIFY(user::typeInto(w().control<FloatSpinEdit>("xcut2"), QStringLiteral("55")));
    QCOMPARE(w().control<FloatSpinEdit>("xcut")->value(), 55.0);

    // The consequences table's header row names the typed cut, and the count below is the
    // number of cases above it.
    QHeaderView *headerRow = w().agrid()->horizontalHeader();
    const QStringList header = user::paintedTexts(headerRow);
    QVERIFY2(header.contains(QStringLiteral("Above X-cut of 55.0000")),
             qPrintable(header.join(u'|')));
    QCOMPARE(user::shownOnScreen(headerRow), user::painted(headerRow));
    int above = 0;
    for (int i = 1; i <= w().run().sample.size(); ++i)
        above += w().run().sample.xValues[i] > 55.0;
    QVERIFY(above > 0 && above < 500);
    QCOMPARE(w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount),
             QString::number(above));
    QVERIFY(user::paintedTexts(w().agrid()).contains(QString::number(above)));
}

QTEST_MAIN(TestUserSession)
#include "tst_user_session.moc"
