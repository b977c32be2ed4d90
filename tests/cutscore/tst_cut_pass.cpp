// The pass that sums the subsets above the cuts, as the cut controls run it: once per user action.
#include "core/cutscore/agrid_columns.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/cutscore/cut_score_pages.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QCheckBox>
#include <QTabWidget>

using namespace marlox;

class TestCutPass : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }
    void onePassPerAction_data();
    void onePassPerAction();

private:
    MainWindow &w() { return *fixture.window; }
    QCheckBox *box(const char *name) { return w().control<QCheckBox>(name); }
    FloatSpinEdit *spin(const char *name) { return w().control<FloatSpinEdit>(name); }
    bool showPageOf(QWidget *control)
    {
        QTabWidget *pager = w().pager();
        for (int index = 0; index < pager->count(); ++index) {
            if (pager->widget(index)->isAncestorOf(control))
                return user::clickTab(pager, pager->tabText(index));
        }
        return false;
    }
    bool clickBox(const char *name) { return showPageOf(box(name)) && user::click(box(name)); }
    int casesAbove(double xcut)
    {
        int count = 0;
        for (int i = 1; i <= w().run().settings.sampleSize; ++i)
            count += w().run().sample.xValues[i] > xcut;
        return count;
    }
    MainWindowFixture fixture;
    int passCount = 0;
};

void TestCutPass::init()
{
    fixture.open();
    QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
    QVERIFY(fixture.typeSetup({"s1=0.5", "s2=1000", "s4=100000"}));
    QVERIFY(user::clickButton(&w(), "Compute"));
    QCOMPARE(w().run().settings.sampleSize, 1000);
    passCount = 0;
    w().cutScorePages().pass().setPassStarting([this] { ++passCount; });
}

void TestCutPass::onePassPerAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("passes");
    QTest::newRow("X on from the graph page") << "xcutbox" << 1;
    QTest::newRow("X on from the consequences page") << "xcutbox2" << 1;
    QTest::newRow("X cut stepped") << "step" << 1;
    QTest::newRow("X off") << "off" << 0;
}

void TestCutPass::onePassPerAction()
{
    QFETCH(QString, action);
    QFETCH(int, passes);
    // The Y cut opens the consequences page, where the X switch waits.
    QVERIFY(clickBox("ycutbox"));
    if (action == "step" || action == "off")
        QVERIFY(clickBox("xcutbox"));

    passCount = 0;
    if (action == "step") {
        QVERIFY(showPageOf(spin("xcut")));
        QVERIFY(user::clickSpinArrow(spin("xcut"), user::Arrow::Up));
    } else {
        QVERIFY(clickBox(action == "off" ? "xcutbox" : qPrintable(action)));
    }
    QCOMPARE(passCount, passes);

    // What the pass was for is shown.
    const QString shown = w().agrid()->cell(AgridColumn::AboveX, AgridRow::ObservedCount);
    if (action == "off")
        QCOMPARE(shown, QString());
    else
        QCOMPARE(shown.toInt(), casesAbove(spin("xcut")->value()));
}

QTEST_MAIN(TestCutPass)
#include "tst_cut_pass.moc"
