// The main window as the program starts: defaults of the setup grids, caption, pages, menus,
// and the remembered folder, as the user sees and reaches them.
#include "core/app/remembered_folder.h"
#include "main_window_fixture.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/splash_panel.h"
#include "ui/platform/string_grid.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void setupGridDefaults_data();
    void setupGridDefaults();
    void frameAfterStart();
    void requiredCorrelationEmptiedOnlyOnFirstShow();
    void gridCheckBoxesSetTheAxisTypes();
    void rememberedFolder_data();
    void rememberedFolder();

private:
    MainWindowFixture fixture;
    QTemporaryDir home;
};

void TestStartup::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toLocal8Bit());
}

void TestStartup::cleanup()
{
    fixture.close();
}

void TestStartup::setupGridDefaults_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("axisTexts");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringList{"0.000", "1.000", "-8.000", "8.000"};
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringList{"0,000", "1,000", "-8,000", "8,000"};
}

void TestStartup::setupGridDefaults()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, axisTexts);
    fixture.open(locale);
    MainWindow &w = *fixture.window;
    QCOMPARE(w.sgrid()->cell(1, 1), QString());
    QCOMPARE(w.sgrid()->cell(1, 2), QStringLiteral("1000"));
    QCOMPARE(w.sgrid()->cell(1, 3), QStringLiteral("1000"));
    QCOMPARE(w.sgrid()->cell(1, 4), QStringLiteral("200"));
    QCOMPARE(w.run().settings.Samplesize, 1000);
    QCOMPARE(w.run().settings.iterations, 200);
    for (StringGrid *grid : {w.xgrid(), w.ygrid()}) {
        for (int row = 1; row <= 4; ++row) {
            QCOMPARE(grid->cell(1, row), axisTexts[row - 1]);
            QVERIFY(user::paintedTexts(grid).contains(axisTexts[row - 1]));
        }
        // Only the minimum is red, as painted.
        QVERIFY(user::showsColor(user::paintedCell(grid, 1, 3), bgrColor(0x0000FF), 40));
        for (int row : {1, 2, 4}) {
            QVERIFY(!user::showsColor(user::paintedCell(grid, 1, row), bgrColor(0x0000FF), 40));
            QVERIFY(user::showsColor(user::paintedCell(grid, 1, row), Qt::black, 40));
        }
        QVERIFY(!grid->checkBoxState(1, 5));
        QVERIFY(!grid->checkBoxState(1, 6));
    }
    QCOMPARE(w.run().settings.Xnumtype, QStringLiteral("Reals"));
    QCOMPARE(w.run().settings.Ynumtype, QStringLiteral("Reals"));
    QVERIFY(!w.run().axisTitles.Xdiagnostic);
}

void TestStartup::frameAfterStart()
{
    fixture.open();
    MainWindow &w = *fixture.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("MarLox v.1.2"));
    QCOMPARE(w.run().paths.formtitle, QStringLiteral("MarLox v.1.2"));
    QCOMPARE(w.run().paths.basedir, QDir::currentPath());
    QCOMPARE(w.pager()->currentIndex(), 0);
    QVERIFY(w.pager()->isTabVisible(0));
    for (int page = 1; page <= 3; ++page)
        QVERIFY(!w.pager()->isTabVisible(page));
    for (const char *entry :
         {"s_splot", "s_cplot", "s_cordat", "p_splot", "p_cplot", "p_table1", "p_table2"})
        QVERIFY2(!w.menuEntry(entry)->isEnabled(), entry);
    QVERIFY(w.menuEntry("Option31")->isEnabled());
    QVERIFY(!w.run().cuts.xcutchanged && !w.run().cuts.ycutchanged);
    QVERIFY(!w.splash()->isVisible());
    QCOMPARE(user::paintedTexts(w.splash()), QStringList({"Marlox", "  v1.2"}));
}

void TestStartup::requiredCorrelationEmptiedOnlyOnFirstShow()
{
    fixture.open();
    MainWindow &w = *fixture.window;
    QCOMPARE(w.run().settings.r, 0.0);
    QVERIFY(user::typeIntoCell(w.sgrid(), 1, 1, QStringLiteral("0.4")));
    // A modal window opened and closed hands the focus back without a new activation.
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.onWindow = [](QDialog &about) {
        QVERIFY(user::click(about.findChild<QWidget *>(QStringLiteral("AdvSmoothPanel1")),
                            QPoint(300, 120)));
    };
    QVERIFY(user::chooseMenuEntry(w.control<QToolButton>("Tools_button"), QStringLiteral("About")));
    fixture.dialogs.onWindow = nullptr;
    QCOMPARE(w.sgrid()->cell(1, 1), QStringLiteral("0.4"));
    // Nor does the window shown again (no user action hides it short of closing it).
    w.hide();
    w.show();
    QCOMPARE(w.sgrid()->cell(1, 1), QStringLiteral("0.4"));
}

void TestStartup::gridCheckBoxesSetTheAxisTypes()
{
    fixture.open();
    MainWindow &w = *fixture.window;
    // Ticked from code (as the reset does), the boxes change nothing until a click; a click on
    // either box of a grid re-reads both of that grid's boxes and leaves the other grid's flags
    // alone.
    w.xgrid()->setCheckBoxState(1, 6, true);
    w.ygrid()->setCheckBoxState(1, 5, true);
    QCOMPARE(w.run().settings.Xnumtype, QStringLiteral("Reals"));
    QVERIFY(user::clickGridCheckBox(w.xgrid(), 1, 5));
    QVERIFY(w.xgrid()->checkBoxState(1, 5));
    QVERIFY(w.run().axisTitles.Xdiagnostic);
    QCOMPARE(w.run().settings.Xnumtype, QStringLiteral("Integers"));
    QVERIFY(!w.run().axisTitles.Ydiagnostic);
    QCOMPARE(w.run().settings.Ynumtype, QStringLiteral("Reals"));
    QVERIFY(user::clickGridCheckBox(w.xgrid(), 1, 6));
    QVERIFY(!w.xgrid()->checkBoxState(1, 6));
    QCOMPARE(w.run().settings.Xnumtype, QStringLiteral("Reals"));
    QVERIFY(user::clickGridCheckBox(w.ygrid(), 1, 6));
    QVERIFY(w.run().axisTitles.Ydiagnostic);
    QCOMPARE(w.run().settings.Ynumtype, QStringLiteral("Integers"));
}

void TestStartup::rememberedFolder_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("asFolder");      // lastdir.txt is a folder: cannot be read
    QTest::addColumn<QString>("expected");   // "*" stands for the fixed folder
    QTest::newRow("no file") << QByteArray() << false << "*";
    QTest::newRow("first line wins")
        << QByteArray("D:\\Data\\\r\nE:\\Other\\\r\n") << false << "D:\\Data\\";
    QTest::newRow("unix line ends") << QByteArray("/home/u/out/\n/x/\n") << false << "/home/u/out/";
    QTest::newRow("empty first line") << QByteArray("\n/x/\n") << false << "";
    QTest::newRow("cannot be read") << QByteArray() << true << "*";
}

void TestStartup::rememberedFolder()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asFolder);
    QFETCH(QString, expected);
    const QString fixed = marlox::fixedOutputFolder();
    QCOMPARE(fixed, home.path() + QStringLiteral("/Public/Marlox Output Files"));
    QDir(fixed).removeRecursively();
    QVERIFY(QDir().mkpath(fixed));
    const QString file = fixed + QStringLiteral("/lastdir.txt");
    if (asFolder)
        QVERIFY(QDir().mkpath(file));
    else if (!content.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    fixture.open();
    QCOMPARE(fixture.window->run().paths.outpath,
             expected == QStringLiteral("*") ? fixed : expected);
    QCOMPARE(fixture.window->run().paths.lastdirpath, fixed);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
