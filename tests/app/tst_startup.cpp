// The main window as the program starts: defaults of the setup grids, caption, pages, menus,
// the remembered folder, and the colour pickers of every window wired to the dialog service, as
// the user sees and reaches them.
#include "core/app/remembered_folder.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/splash_panel.h"
#include "ui/platform/string_grid.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using marlox::AxisRow;
using marlox::SettingsRow;
using marlox::SetupColumn;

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
    void everyColourPickerOpensTheColourDialog_data();
    void everyColourPickerOpensTheColourDialog();

private:
    MainWindowFixture fixture;
    // Set as HOME for the whole run, so the remembered-folder files land inside it, and
    // QTemporaryDir removes it at the end.
    QTemporaryDir home;
};

void TestStartup::initTestCase()
{
    QVERIFY(home.isValid());
    // HOME must be set before any window opens so that fixedOutputFolder resolves inside the
    // temporary folder; rememberedFolder checks this.
    qputenv("HOME", home.path().toLocal8Bit());
}

void TestStartup::cleanup()
{
    // cleanup only, since each test opens its own window and setupGridDefaults needs a different
    // locale for each row.
    fixture.close();
}

void TestStartup::setupGridDefaults_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("axisTexts");
    // The locale picks the decimal separator: the same defaults read "0.000" for the United States
    // and "0,000" for Germany.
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
    // The correlation cell starts empty, while the run state already holds sample size 1000 and
    // 200 iterations, matching the cells.
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation), QString());
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::SampleSize),
             QStringLiteral("1000"));
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::PlotPoints),
             QStringLiteral("1000"));
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::Iterations),
             QStringLiteral("200"));
    QCOMPARE(w.run().settings.sampleSize, 1000);
    QCOMPARE(w.run().settings.iterations, 200);
    for (StringGrid *grid : {w.xgrid(), w.ygrid()}) {
        for (int row = AxisRow::Mean; row <= AxisRow::Maximum; ++row) {
            QCOMPARE(grid->cell(SetupColumn::Specified, row), axisTexts[row - AxisRow::Mean]);
            // Each text must also be painted, not just stored in the cell.
            QVERIFY(user::paintedTexts(grid).contains(axisTexts[row - AxisRow::Mean]));
        }
        // Only the minimum is red, as painted.
        const int col = SetupColumn::Specified;
        QVERIFY(user::showsColor(user::paintedCell(grid, col, AxisRow::Minimum), bgrColor(0x0000FF),
                                 40));
        // The other three rows are painted in black and not in the minimum's colour.
        for (int row : {AxisRow::Mean, AxisRow::Sd, AxisRow::Maximum}) {
            QVERIFY(!user::showsColor(user::paintedCell(grid, col, row), bgrColor(0x0000FF), 40));
            QVERIFY(user::showsColor(user::paintedCell(grid, col, row), Qt::black, 40));
        }
        QVERIFY(!grid->checkBoxState(SetupColumn::Specified, AxisRow::DiagnosticTitle));
        QVERIFY(!grid->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    }
    QCOMPARE(w.run().settings.xNumberKind, marlox::NumberKind::Reals);
    QCOMPARE(w.run().settings.yNumberKind, marlox::NumberKind::Reals);
    QVERIFY(!w.run().axisTitles.xWithStatistics);
}

void TestStartup::frameAfterStart()
{
    fixture.open();
    MainWindow &w = *fixture.window;
    QCOMPARE(w.windowTitle(), QStringLiteral("MarLox v.1.2"));
    // The caption is kept both on the window and in the run's paths.
    QCOMPARE(w.run().paths.windowCaption, QStringLiteral("MarLox v.1.2"));
    // The start folder is the current folder, the one Help builds its page path from.
    QCOMPARE(w.run().paths.startFolder, QDir::currentPath());
    QCOMPARE(w.pager()->currentIndex(), 0);
    QVERIFY(w.pager()->isTabVisible(0));
    for (int page = 1; page <= 3; ++page)
        QVERIFY(!w.pager()->isTabVisible(page));
    for (const char *entry :
         {"s_splot", "s_cplot", "s_cordat", "p_splot", "p_cplot", "p_table1", "p_table2"})
        QVERIFY2(!w.menuEntry(entry)->isEnabled(), entry);
    // Option31 is enabled from the start, unlike the plot and table entries above.
    QVERIFY(w.menuEntry("Option31")->isEnabled());
    QVERIFY(!w.run().cuts.xCutSet && !w.run().cuts.yCutSet);
    // The splash panel is hidden after start but still paints its two texts.
    QVERIFY(!w.splash()->isVisible());
    QCOMPARE(user::paintedTexts(w.splash()), QStringList({"Marlox", "  v1.2"}));
}

void TestStartup::requiredCorrelationEmptiedOnlyOnFirstShow()
{
    fixture.open();
    MainWindow &w = *fixture.window;
    // r is 0 in the run state while the cell is empty.
    QCOMPARE(w.run().settings.r, 0.0);
    QVERIFY(user::typeIntoCell(w.sgrid(), SetupColumn::Specified, SettingsRow::RequiredCorrelation,
                               QStringLiteral("0.4")));
    // A modal window opened and closed hands the focus back without a new activation.
    fixture.dialogs.expect(DialogKind::Window);
    // A left click on the panel closes the About window, as the Help menu tests show.
    fixture.dialogs.onWindow = [](QDialog &about) {
        QVERIFY(user::click(about.findChild<QWidget *>(QStringLiteral("AdvSmoothPanel1")),
                            QPoint(300, 120)));
    };
    QVERIFY(user::chooseMenuEntry(w.control<QToolButton>("Tools_button"), QStringLiteral("About")));
    fixture.dialogs.onWindow = nullptr;
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("0.4"));
    // Nor does the window shown again (no user action hides it short of closing it).
    w.hide();
    w.show();
    QCOMPARE(w.sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("0.4"));
}

void TestStartup::gridCheckBoxesSetTheAxisTypes()
{
    fixture.open();
    MainWindow &w = *fixture.window;
    // Ticked from code (as the reset does), the boxes change nothing until a click; a click on
    // either box of a grid re-reads both of that grid's boxes and leaves the other grid's flags
    // alone.
    w.xgrid()->setCheckBoxState(SetupColumn::Specified, AxisRow::IntegersOnly, true);
    w.ygrid()->setCheckBoxState(SetupColumn::Specified, AxisRow::DiagnosticTitle, true);
    // The ticks set from code have not changed the X number kind yet.
    QCOMPARE(w.run().settings.xNumberKind, marlox::NumberKind::Reals);
    // A click on DiagnosticTitle re-reads both X boxes, so the IntegersOnly tick set from code
    // takes effect together with it, while Y stays untouched although its DiagnosticTitle was
    // ticked from code.
    QVERIFY(user::clickGridCheckBox(w.xgrid(), SetupColumn::Specified, AxisRow::DiagnosticTitle));
    QVERIFY(w.xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::DiagnosticTitle));
    QVERIFY(w.run().axisTitles.xWithStatistics);
    QCOMPARE(w.run().settings.xNumberKind, marlox::NumberKind::Integers);
    QVERIFY(!w.run().axisTitles.yWithStatistics);
    QCOMPARE(w.run().settings.yNumberKind, marlox::NumberKind::Reals);
    // Unticking IntegersOnly with a click turns X back to reals.
    QVERIFY(user::clickGridCheckBox(w.xgrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(!w.xgrid()->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly));
    QCOMPARE(w.run().settings.xNumberKind, marlox::NumberKind::Reals);
    // A click on Y's IntegersOnly re-reads Y's DiagnosticTitle too, which was ticked from code
    // earlier.
    QVERIFY(user::clickGridCheckBox(w.ygrid(), SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(w.run().axisTitles.yWithStatistics);
    QCOMPARE(w.run().settings.yNumberKind, marlox::NumberKind::Integers);
}

void TestStartup::rememberedFolder_data()
{
    QTest::addColumn<QString>("kind"); // what lastdir.txt is: none, file, folder, fifo, device
    QTest::addColumn<QByteArray>("content"); // of a file
    QTest::addColumn<QString>("expected");   // "*" stands for the fixed folder
    // The row names call 4096 bytes the longest line a path can be; one byte more, or a huge line
    // with or without an end, falls back to the fixed folder.
    const QByteArray longest(4096, 'd');
    QTest::newRow("no file") << "none" << QByteArray() << "*";
    QTest::newRow("first line wins")
        << "file" << QByteArray("D:\\Data\\\r\nE:\\Other\\\r\n") << "D:\\Data\\";
    QTest::newRow("unix line ends")
        << "file" << QByteArray("/home/u/out/\n/x/\n") << "/home/u/out/";
    QTest::newRow("no line end") << "file" << QByteArray("/home/u/out/") << "/home/u/out/";
    // An empty first line is taken as read and gives an empty folder, not the fixed one.
    QTest::newRow("empty first line") << "file" << QByteArray("\n/x/\n") << "";
    QTest::newRow("longest line a path can be") << "file" << longest + "\r\n/x/\n"
                                                << QString::fromLatin1(longest);
    QTest::newRow("one byte longer") << "file" << longest + "d\r\n"
                                     << "*";
    // 20 << 20 is 20 971 520 bytes of 'd'.
    QTest::newRow("a huge first line") << "file" << QByteArray(20 << 20, 'd') + "\n"
                                       << "*";
    QTest::newRow("a huge line without end") << "file" << QByteArray(20 << 20, 'd') << "*";
    // A folder, a FIFO and a link to /dev/null all fall back to the fixed folder.
    QTest::newRow("a folder") << "folder" << QByteArray() << "*";
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << "*";
    QTest::newRow("a device") << "device" << QByteArray() << "*";
}

void TestStartup::rememberedFolder()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString fixed = marlox::fixedOutputFolder();
    QCOMPARE(fixed, home.path() + QStringLiteral("/Public/Marlox Output Files"));
    // The fixed folder is wiped and created again for each row, so the last row's lastdir.txt,
    // which may be a folder or a FIFO, does not remain.
    QDir(fixed).removeRecursively();
    QVERIFY(QDir().mkpath(fixed));
    const QString file = fixed + QStringLiteral("/lastdir.txt");
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == u"device") {
        // lastdir.txt becomes a symbolic link to /dev/null, so opening it reaches a character
        // device.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), file));
    } else if (kind == u"file") {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), content.size());
    }
    // A start that waits on the FIFO is released after a while by a writer, whose line then
    // shows up as the folder instead of hanging the test.
    std::atomic<bool> started = false;
    // The writer acts only in the FIFO row; in every other row it returns at once and join does
    // not wait.
    std::thread writer([&] {
        if (kind != u"fifo")
            return;
        const QByteArray name = QFile::encodeName(file);
        // Up to 100 tries 100 ms apart, about 10 seconds, ending once the window has opened; a
        // non-blocking open for writing fails while no reader has the FIFO open, so a successful
        // open means the start is waiting on it.
        for (int tries = 0; tries < 100 && !started; ++tries) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                (void)!::write(fd, "/stalled/\n", 10);
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    fixture.open();
    // started ends the writer's retries once the window is open, whether or not it ever wrote.
    started = true;
    writer.join();
    // "*" stands for the fixed folder, and the FIFO row expects it too, so a start that took the
    // writer's line would fail here.
    QCOMPARE(fixture.window->saveFolders().saveFolder(),
             expected == QStringLiteral("*") ? fixed : expected);
    // The fixed folder stays the same in every row.
    QCOMPARE(fixture.window->saveFolders().fixedFolder(), fixed);
}

void TestStartup::everyColourPickerOpensTheColourDialog_data()
{
    QTest::addColumn<QString>("dialogButton"); // empty for the main window's graph tools
    QTest::newRow("graph tools") << QString();
    QTest::newRow("titles") << QStringLiteral("Titles and legend text");
    QTest::newRow("axes") << QStringLiteral("axis labels, increments, and min-max values");
    QTest::newRow("lines") << QStringLiteral("line colors, type, widths");
}

void TestStartup::everyColourPickerOpensTheColourDialog()
{
    // The forms build the pickers, so each owner hands them the service: a forgotten one would
    // stop the program at "More Colors...".
    QFETCH(QString, dialogButton);
    fixture.open();
    fixture.computeSmallRun(); // the graph pages show after a run
    // The service returns this colour from the colour dialog, and every picker must show it
    // afterwards.
    const QColor chosen = bgrColor(0x00ABCDEF);
    fixture.dialogs.colorToPick = chosen;
    bool pickedAny = false;
    const auto pickWithEach = [&](QWidget &window) {
        const QList<ColorPicker *> pickers = window.findChildren<ColorPicker *>();
        for (ColorPicker *picker : pickers) {
            // Pickers that belong to another top-level window, such as a dialog parented to this
            // one, are skipped, so each picker is tried only with its own window.
            if (picker->window() != &window)
                continue;
            // One colour dialog is expected for each picker, queued before its menu entry is
            // chosen.
            fixture.dialogs.expect(DialogKind::Color);
            QVERIFY2(user::chooseMenuEntry(picker, "More Colors..."),
                     qPrintable(picker->objectName()));
            QCOMPARE(picker->color(), chosen);
            pickedAny = true;
        }
    };
    if (dialogButton.isEmpty()) {
        // The graph tools' pickers are reached on the Correlation Plot page.
        QVERIFY(user::clickTab(fixture.window->pager(), QStringLiteral("Correlation Plot")));
        pickWithEach(*fixture.window);
    } else {
        fixture.openStyleDialog(dialogButton, [&](QDialog &dialog) { pickWithEach(dialog); });
    }
    // At least one picker must have been found, or a window without pickers would pass.
    QVERIFY(pickedAny);
}

// QTEST_MAIN creates the application and runs the private slots; the .moc include is needed for
// the Q_OBJECT class declared here.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
