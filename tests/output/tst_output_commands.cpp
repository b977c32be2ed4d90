// The output commands of the main window: saving the data table, printing the setup and
// cut-score tables, and the right-click copies of the grids with their notices.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "python_reader.h"
#include "readers.h"
#include "shown_notices.h"
#include "ui/cutscore/comparison_panel.h"
#include "ui/platform/progress_indicator.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using marlox::AxisRow;

using marlox::SettingsRow;
using marlox::SetupColumn;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Output of a poppler tool on the file; an empty text, with the test failed, when it is missing.
QString poppler(const QString &tool, const QStringList &args)
{
    if (requireReader(tool, u"poppler-utils"_qs).isEmpty())
        return {};
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether pdfinfo's "Page size: W x H pts" line is wider than high.
bool isLandscape(const QString &info)
{
    const QString size = info.section(u"Page size:"_qs, 1).section(u'\n', 0, 0);
    const double width = size.section(u' ', -5, -5, QString::SectionSkipEmpty).toDouble();
    const double height = size.section(u' ', -3, -3, QString::SectionSkipEmpty).toDouble();
    return width > height;
}

} // namespace

class TestOutputCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }
    void saveDialogOffersNameAndFilters_data();
    void saveDialogOffersNameAndFilters();
    void cancelWritesNothing();
    void csvOfTheDataTable_data();
    void csvOfTheDataTable();
    void workbookByTheLastThreeCharacters();
    void missingFixedFolderAfterTheDataFile();
    void savedFileHoldsWhatTheTableShows_data();
    void savedFileHoldsWhatTheTableShows();
    void longSaveKeepsTheWindowPainting_data();
    void longSaveKeepsTheWindowPainting();
    void tooManyCasesRefusedBeforeAnyWork();
    void printSetupTables();
    void printCutScoreTables();
    void failedTablePrintShowsNoNotice_data();
    void failedTablePrintShowsNoNotice();
    void gridCopies_data();
    void gridCopies();
    void noticesStackAndVariantsEnd();

private:
    void openWindow(const QLocale &locale);
    // A run as the user makes it: r 0.5 and cases typed, "Integer Values Only" ticked or cleared
    // on both axes by clicking (whole numbers around 50 between 0 and 100), then "Compute".
    void compute(int cases, bool integers = false)
    {
        MainWindow &w = *fixture.window;
        QVERIFY(user::clickTab(w.pager(), u"Correlation Setup && Data"_qs));
        for (StringGrid *grid : {w.xgrid(), w.ygrid()}) {
            if (grid->checkBoxState(SetupColumn::Specified, AxisRow::IntegersOnly) != integers)
                QVERIFY(
                    user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::IntegersOnly));
        }
        QStringList cells{u"s1="_qs + QLocale().toString(0.5), u"s2="_qs + QString::number(cases),
                          u"s4=100000"_qs};
        if (integers)
            cells << u"x1=50"_qs << u"x2=10"_qs << u"x3=0"_qs << u"x4=100"_qs << u"y1=50"_qs
                  << u"y2=10"_qs << u"y3=0"_qs << u"y4=100"_qs;
        QVERIFY(fixture.typeSetup(cells));
        fixture.compute();
        QCOMPARE(w.run().sample.size(), cases);
    }
    // "The Correlated Data" chosen from the Save menu, the dialog answering path.
    void saveThroughTheMenu(const QString &path, bool failing = false)
    {
        fixture.dialogs.expect(DialogKind::Save);
        if (failing)
            fixture.dialogs.expect(DialogKind::Error);
        fixture.dialogs.pathsToSave = {path};
        QVERIFY(fixture.chooseFromSaveMenu(u"The Correlated Data"_qs));
    }
    // A right click on a cell of the grid, on the page that shows it.
    bool rightClick(StringGrid *grid, int col, int row)
    {
        QTabWidget *pager = fixture.window->pager();
        for (int page = 0; page < pager->count(); ++page) {
            if (pager->widget(page)->isAncestorOf(grid))
                return user::clickTab(pager, pager->tabText(page)) &&
                       user::clickGridCell(grid, col, row, Qt::RightButton);
        }
        return false;
    }
    // Whether the notice, once faded in, paints the end of its gradient (just above its bottom
    // edge) in color, as it shows over a white screen through its opacity.
    static bool gradientEndsIn(Notice *notice, const QColor &color)
    {
        QImage onWhite(notice->size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter(&onWhite).drawPixmap(0, 0, notice->grab());
        const double opacity = notice->settings().opacity / 255.0;
        const auto mixed = [opacity](int channel) {
            return int(std::lround(channel * opacity + 255 * (1 - opacity)));
        };
        const QColor shown = onWhite.pixelColor(notice->width() / 2, notice->height() - 2);
        return user::looksLike(
            shown, QColor(mixed(color.red()), mixed(color.green()), mixed(color.blue())));
    }
    // The words a notice paints, its outer blanks aside.
    static QString paintedText(Notice *notice)
    {
        return user::paintedTexts(notice).join(QString()).trimmed();
    }

    MainWindowFixture fixture;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestOutputCommands::init()
{
    openWindow(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestOutputCommands::openWindow(const QLocale &locale)
{
    fixture.open(locale);
    dir = std::make_unique<QTemporaryDir>();
    QDir(dir->path()).mkdir(u"fixed"_qs);
    fixture.window->useSaveFolders(marlox::SaveFolders(dir->filePath(u"fixed"_qs), dir->path()));
    fixture.dialogs.printOutputFolder = dir->path();
    fixture.dialogs.printedFiles.clear();
}

void TestOutputCommands::saveDialogOffersNameAndFilters_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("r");
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<QString>("name");
    // Each seed gives a sample whose r rounds to the required r: a run meets it only within its
    // tolerance.
    QTest::newRow("half") << QLocale(QLocale::English) << 0.5 << 1u << "MarLox dataset r = 0.500";
    QTest::newRow("negative") << QLocale(QLocale::English) << -0.25 << 2u
                              << "MarLox dataset r = -0.250";
    QTest::newRow("decimal comma")
        << QLocale(QLocale::German) << 0.5 << 1u << "MarLox dataset r = 0,500";
}

void TestOutputCommands::saveDialogOffersNameAndFilters()
{
    QFETCH(QLocale, locale);
    QFETCH(double, r);
    QFETCH(std::uint32_t, seed);
    QFETCH(QString, name);
    openWindow(locale);
    fixture.window->useSaveFolders(
        marlox::SaveFolders(dir->filePath(u"fixed"_qs), u"/some/folder/"_qs));
    fixture.nextSeed = seed;
    fixture.computeSmallRun(r);
    fixture.dialogs.expect(DialogKind::Save);
    fixture.dialogs.pathsToSave.clear(); // cancelled
    QVERIFY(fixture.chooseFromSaveMenu(u"The Correlated Data"_qs));
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QCOMPARE(fixture.dialogs.shown[0].text, u"/some/folder/|"_qs + name);
    QCOMPARE(fixture.dialogs.shown[0].caption, u"Save the Correlated Data"_qs);
    QCOMPARE(fixture.dialogs.shown[0].filters.join(u";;"),
             u"Excel (97-2003) format  (*.xls);;Excel 2007 onwards (*.xlsx);;"
             "Comma-delimited text (*.csv)"_qs);
    QCOMPARE(fixture.dialogs.openedWithFileType, 2);
}

void TestOutputCommands::cancelWritesNothing()
{
    fixture.computeSmallRun();
    const QString before = fixture.window->saveFolders().saveFolder();
    saveThroughTheMenu(QString());
    QCOMPARE(fixture.window->saveFolders().saveFolder(), before);
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(dir->filePath(u"fixed"_qs)).entryList(QDir::Files).isEmpty());
}

void TestOutputCommands::csvOfTheDataTable_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("integers");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("reals") << QLocale(QLocale::English) << false
                           << QByteArray("Case #,X,Y\r\n"
                                         "1,0.5000000000,-1.2500000000\r\n"
                                         "2,2.0000000000,3.1234567891\r\n"
                                         "3,-4.0000000000,0.0000000000\r\n");
    QTest::newRow("decimal comma") << QLocale(QLocale::German) << false
                                   << QByteArray("Case #,X,Y\r\n"
                                                 "1,\"0,5000000000\",\"-1,2500000000\"\r\n"
                                                 "2,\"2,0000000000\",\"3,1234567891\"\r\n"
                                                 "3,\"-4,0000000000\",\"0,0000000000\"\r\n");
    QTest::newRow("whole numbers") << QLocale(QLocale::German) << true
                                   << QByteArray("Case #,X,Y\r\n"
                                                 "1,0,-1\r\n"
                                                 "2,2,3\r\n"
                                                 "3,-4,0\r\n");
}

void TestOutputCommands::csvOfTheDataTable()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, integers);
    QFETCH(QByteArray, expected);
    openWindow(locale);
    // A run of the fewest cases it takes, whose cases then get values chosen in place: no run
    // can be told to make them. The table is a view over the sample, so it shows them. Only
    // "Compute" writes the sample in the program; the test steps around that on purpose.
    constexpr int cases = 11;
    compute(cases, integers);
    auto &sample = const_cast<marlox::Sample &>(fixture.window->run().sample);
    const QList<double> xs = integers ? QList<double>{0, 2, -4} : QList<double>{0.5, 2, -4};
    const QList<double> ys =
        integers ? QList<double>{-1, 3, 0} : QList<double>{-1.25, 3.12345678912, 0};
    for (int i = 1; i <= cases; ++i) {
        const qsizetype chosen = std::min<qsizetype>(i, xs.size()) - 1;
        sample.xValues[size_t(i)] = xs[chosen];
        sample.yValues[size_t(i)] = ys[chosen];
    }
    // The cases after the third repeat its values under their own numbers.
    const QByteArray thirdRow =
        expected.sliced(expected.lastIndexOf("\r\n", expected.size() - 3) + 2);
    const QByteArray thirdValues = thirdRow.sliced(thirdRow.indexOf(','));
    for (int i = int(xs.size()) + 1; i <= cases; ++i)
        expected += QByteArray::number(i) + thirdValues;
    const QString file = dir->filePath(u"run1.csv"_qs);
    saveThroughTheMenu(file);
    QCOMPARE(fileBytes(file), "\xEF\xBB\xBF" + expected + "\"\",\"\",\"\"\r\n");
    const QString folder = QDir::toNativeSeparators(dir->path()) + QDir::separator();
    QCOMPARE(fixture.window->saveFolders().saveFolder(), folder);
    QCOMPARE(fileBytes(dir->filePath(u"fixed/lastdir.txt"_qs)), folder.toUtf8() + "\r\n");
}

void TestOutputCommands::workbookByTheLastThreeCharacters()
{
    fixture.computeSmallRun();
    // ".CSV" is not "csv": the workbook path takes it, as it does the other names.
    for (const QString &name : {u"a.xls"_qs, u"b.xlsx"_qs, u"c.CSV"_qs}) {
        saveThroughTheMenu(dir->filePath(name));
        const QByteArray bytes = fileBytes(dir->filePath(name));
        const bool compoundFile = bytes.startsWith("\xD0\xCF\x11\xE0");
        const bool zip = bytes.startsWith("PK");
        QVERIFY2(name == u"a.xls"_qs ? compoundFile : zip, qPrintable(name));
    }
}

void TestOutputCommands::missingFixedFolderAfterTheDataFile()
{
    fixture.computeSmallRun();
    MainWindow &w = *fixture.window;
    w.useSaveFolders(marlox::SaveFolders(dir->filePath(u"Marlox Output Files"_qs),
                                         w.saveFolders().saveFolder()));
    const QString before = w.saveFolders().saveFolder();
    saveThroughTheMenu(dir->filePath(u"run.csv"_qs), true);
    QVERIFY(QFileInfo::exists(dir->filePath(u"run.csv"_qs)));
    QVERIFY(fixture.dialogs.shown.last().text.contains(u"lastdir.txt"_qs));
    QCOMPARE(w.saveFolders().saveFolder(), before);
    QVERIFY(!QFileInfo::exists(w.saveFolders().fixedFolder()));
}

void TestOutputCommands::savedFileHoldsWhatTheTableShows_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("integers");
    QTest::addColumn<QString>("extension");
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        for (const bool integers : {false, true}) {
            for (const char *extension : {"csv", "xls", "xlsx"}) {
                QTest::addRow("%s, %s, .%s", qPrintable(locale.name()),
                              integers ? "whole numbers" : "reals", extension)
                    << locale << integers << QString::fromLatin1(extension);
            }
        }
    }
}

void TestOutputCommands::savedFileHoldsWhatTheTableShows()
{
    // The files take their numbers from the sample, not from the table's texts: what a reader
    // finds must still be exactly what the table shows.
    QFETCH(QLocale, locale);
    QFETCH(bool, integers);
    QFETCH(QString, extension);
    openWindow(locale);
    compute(300, integers);
    const QString file = dir->filePath(u"run."_qs + extension);
    saveThroughTheMenu(file);
    const StringGrid &table = *fixture.window->cordat();

    if (extension == u"csv") {
        const QJsonObject read = readWithPython(u"csv"_qs, uR"(
import csv, json, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    print(json.dumps({"rows": list(csv.reader(f))}))
)"_qs,
                                                file);
        const QJsonArray rows = read[u"rows"_qs].toArray();
        QCOMPARE(rows.size(), table.rowCount());
        for (int row = 0; row < table.rowCount(); ++row)
            for (int col = 0; col < 3; ++col)
                QCOMPARE(rows[row].toArray()[col].toString(), table.cell(col, row));
        return;
    }
    const QString script = extension == u"xls" ? uR"(
import json, sys, xlrd
ws = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
print(json.dumps({"rows": [ws.row_values(r) for r in range(ws.nrows)]}))
)"_qs
                                               : uR"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1], read_only=True).worksheets[0]
print(json.dumps({"rows": [list(r) for r in ws.iter_rows(values_only=True)]}))
)"_qs;
    const QString module = extension == u"xls" ? u"xlrd"_qs : u"openpyxl"_qs;
    const QJsonObject read = readWithPython(module, script, file);
    if (read.isEmpty())
        return;
    const QJsonArray rows = read[u"rows"_qs].toArray();
    // The heading row, then one row per case; not the table's empty last row.
    QCOMPARE(rows.size(), table.rowCount() - 1);
    QCOMPARE(rows[0].toArray(), (QJsonArray{u"Case"_qs, u"X"_qs, u"Y"_qs}));
    for (int row = 1; row < rows.size(); ++row) {
        for (int col = 0; col < 3; ++col) {
            bool ok = false;
            const double shown = locale.toDouble(table.cell(col, row), &ok);
            QVERIFY(ok);
            // JSON keeps the shortest text of a double, so this equality is exact.
            QCOMPARE(rows[row].toArray()[col].toDouble(), shown);
        }
    }
}

void TestOutputCommands::longSaveKeepsTheWindowPainting_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("cases");
    QTest::newRow(".csv") << "csv" << 300000;
    QTest::newRow(".xlsx") << "xlsx" << 300000;
    QTest::newRow(".xls, as many cases as it holds") << "xls" << 65535;
}

void TestOutputCommands::longSaveKeepsTheWindowPainting()
{
    QFETCH(QString, extension);
    QFETCH(int, cases);
    MainWindow &w = *fixture.window;
    compute(cases);
    QVERIFY(!w.prog()->isVisible());

    // A timer of the window's own event loop: it fires during the save only if the save lets
    // the window process events. Each time it looks at what the user sees.
    int passesDuringSave = 0;
    bool indicatorPainted = false;
    bool commandsOff = true;
    QTimer watch;
    watch.setInterval(1);
    connect(&watch, &QTimer::timeout, [&] {
        if (!w.isRunning())
            return;
        ++passesDuringSave;
        commandsOff = commandsOff && !w.computeButton()->isEnabled() &&
                      !w.control<QToolButton>("AdvGlowMenuButton2")->isEnabled();
        const QImage shown = w.prog()->grab().toImage();
        for (int y = 0; y < shown.height() && !indicatorPainted; ++y)
            for (int x = 0; x < shown.width() && !indicatorPainted; ++x)
                indicatorPainted =
                    shown.pixelColor(x, y).blue() > shown.pixelColor(x, y).red() + 60;
    });
    watch.start();
    const QString file = dir->filePath(u"large."_qs + extension);
    saveThroughTheMenu(file);
    watch.stop();

    QVERIFY(QFileInfo(file).size() > cases);
    QVERIFY2(passesDuringSave >= 2, qPrintable(QString::number(passesDuringSave)));
    QVERIFY(indicatorPainted);
    QVERIFY(commandsOff);
    // Afterwards the indicator is gone and the commands are back.
    QVERIFY(!w.prog()->isVisible());
    QVERIFY(!w.isRunning());
    QVERIFY(w.computeButton()->isEnabled());
    QVERIFY(w.control<QToolButton>("AdvGlowMenuButton2")->isEnabled());
}

void TestOutputCommands::tooManyCasesRefusedBeforeAnyWork()
{
    // After a "Compute" that a check rejects, the data table is emptied while the Save entry
    // stays: the save then reads the table's own cells. The sample size of the rejected run is
    // refused first; the table holds a cell that cannot be read as a number, so reading it
    // first would end with the grid's message instead of the refusal.
    MainWindow &w = *fixture.window;
    fixture.computeSmallRun();
    const auto rejectedRun = [&](int cases) {
        fixture.dialogs.expect(DialogKind::Error); // the correlation must be between -1 and +1
        QVERIFY(fixture.typeSetup({u"s1=2"_qs, u"s2="_qs + QString::number(cases)}));
        fixture.compute();
        QCOMPARE(w.run().settings.sampleSize, cases);
        QVERIFY(!w.cordat()->isVisible());
        // No run leaves such a cell, and no user can type into the table.
        w.cordat()->setCell(1, 1, u"not a number"_qs);
    };
    rejectedRun(70000);
    const QString file = dir->filePath(u"run.xls"_qs);
    saveThroughTheMenu(file, true);
    QCOMPARE(fixture.dialogs.shown.last().text,
             u"70,000 cases do not fit an .xls worksheet, which holds 65,535 cases below its "
             "heading row; save them as .xlsx or .csv"_qs);
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(QDir(dir->filePath(u"fixed"_qs)).entryList(QDir::Files).isEmpty());

    rejectedRun(10000000);
    saveThroughTheMenu(dir->filePath(u"run.xlsx"_qs), true);
    QCOMPARE(fixture.dialogs.shown.last().text,
             u"10,000,000 cases do not fit an .xlsx worksheet, which holds 1,048,575 cases below "
             "its heading row; save them as .csv"_qs);
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
}

void TestOutputCommands::printSetupTables()
{
    MainWindow &w = *fixture.window;
    fixture.computeSmallRun();
    // A value of its own in the setup grid, to find in the print.
    QVERIFY(user::typeIntoCell(w.sgrid(), SetupColumn::Specified, SettingsRow::RequiredCorrelation,
                               u"0.4321"_qs));
    fixture.dialogs.expect(DialogKind::Print);
    QVERIFY(fixture.chooseFromPrintMenu(u"Tables: Correlation Setup"_qs));
    QCOMPARE(fixture.dialogs.printedFiles.size(), 1);
    const QList<Notice *> notices = shownNotices();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0]->text(), u"   Correlation Setup grids printed   "_qs);
    QCOMPARE(paintedText(notices[0]), u"Correlation Setup grids printed"_qs);
    QCOMPARE(notices[0]->displayTimeMs(), 1500);
    QCOMPARE(notices[0]->settings().gradientTo, QColor(255, 255, 0));
    QTRY_VERIFY(gradientEndsIn(notices[0], QColor(255, 255, 0)));

    const QString pdf = fixture.dialogs.printedFiles[0];
    const QString info = poppler(u"pdfinfo"_qs, {pdf});
    QVERIFY(!info.isEmpty());
    QVERIFY2(info.contains(QRegularExpression(u"Pages: +1\n"_qs)), qPrintable(info));
    QVERIFY2(!isLandscape(info), qPrintable(info));
    const QString text = poppler(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    // Pieces without ligatures, which the text extraction does not give back as letters.
    const QStringList order{u"MarLox 1.2"_qs,        u"Setup details"_qs,
                            u"Setup data"_qs,        u"0.4321"_qs,
                            u"X-axis Data Grid"_qs,  u"Y-axis Data Grid"_qs,
                            u"Linear Regression"_qs, u"Total Generated Data"_qs};
    qsizetype at = 0;
    for (const QString &piece : order) {
        const qsizetype found = text.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(piece + u" missing or out of order in\n"_qs + text));
        at = found + piece.size();
    }
    // The same page again.
    fixture.dialogs.expect(DialogKind::Print);
    QVERIFY(fixture.chooseFromPrintMenu(u"Tables: Correlation Setup"_qs));
    QCOMPARE(poppler(u"pdftotext"_qs, {u"-layout"_qs, fixture.dialogs.printedFiles[1], u"-"_qs}),
             text);
}

void TestOutputCommands::printCutScoreTables()
{
    fixture.computeSmallRun();
    // The cut-score tables can be printed once a cut is set.
    fixture.switchCutOn("xcutbox");
    fixture.dialogs.expect(DialogKind::Print);
    QVERIFY(fixture.chooseFromPrintMenu(u"Tables: Cut-Score diagnostics"_qs));
    const QList<Notice *> notices = shownNotices();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0]->text(), u"   Cut-Score grids printed   "_qs);
    QCOMPARE(paintedText(notices[0]), u"Cut-Score grids printed"_qs);
    QCOMPARE(fixture.dialogs.printedFiles.size(), 1);
    const QString pdf = fixture.dialogs.printedFiles[0];
    const QString info = poppler(u"pdfinfo"_qs, {pdf});
    QVERIFY(!info.isEmpty());
    QVERIFY2(isLandscape(info), qPrintable(info));
    const QString text = poppler(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    const qsizetype a = text.indexOf(u"MarLox 1.0"_qs);
    const qsizetype b = text.indexOf(u"Test1 and Test2 Cut-Score Comparison Grid"_qs);
    QVERIFY2(a >= 0 && b > a, qPrintable(text));
}

void TestOutputCommands::failedTablePrintShowsNoNotice_data()
{
    QTest::addColumn<QString>("entry");
    // none installed; one that refuses jobs; the run's printer deleted, another one left
    QTest::addColumn<QString>("printers");
    QTest::addColumn<QString>("message");
    QTest::newRow("setup tables, no printer") << "Tables: Correlation Setup"
                                              << "none"
                                              << "There is no printer installed.";
    QTest::newRow("cut-score tables, no printer") << "Tables: Cut-Score diagnostics"
                                                  << "none"
                                                  << "There is no printer installed.";
    QTest::newRow("setup tables, printer refuses jobs")
        << "Tables: Correlation Setup"
        << "refusing"
        << "The printer \"Scripted Printer\" is not accepting jobs.";
    QTest::newRow("cut-score tables, printer deleted")
        << "Tables: Cut-Score diagnostics"
        << "deleted"
        << "The printer \"Scripted Printer\" is not installed.";
}

void TestOutputCommands::failedTablePrintShowsNoNotice()
{
    QFETCH(QString, entry);
    QFETCH(QString, printers);
    QFETCH(QString, message);
    if (printers == u"none")
        fixture.dialogs.printers.clear(); // from the start of the run
    fixture.computeSmallRun();
    if (entry.contains(u"Cut-Score"_qs))
        fixture.switchCutOn("xcutbox");
    if (printers != u"none") {
        QCOMPARE(fixture.dialogs.currentPrinterName(), u"Scripted Printer"_qs);
        if (printers == u"refusing")
            fixture.dialogs.printers.first().acceptsJobs = false;
        else
            fixture.dialogs.printers = {{u"Other Printer"_qs, true}};
    }
    fixture.dialogs.expect(DialogKind::Print);
    fixture.dialogs.expect(DialogKind::Error);
    QVERIFY(fixture.chooseFromPrintMenu(entry));
    QCOMPARE(fixture.dialogs.shown.last().kind, DialogKind::Error);
    QCOMPARE(fixture.dialogs.shown.last().text, message);
    QVERIFY(fixture.dialogs.printedFiles.isEmpty());
    QVERIFY(shownNotices().isEmpty());
}

void TestOutputCommands::gridCopies_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("notice");
    QTest::newRow("sgrid") << "sgrid"
                           << " Correlation grid copied to clipboard   ";
    QTest::newRow("xgrid") << "xgrid"
                           << " X-grid copied to clipboard   ";
    QTest::newRow("ygrid") << "ygrid"
                           << " Y-grid Copied to clipboard   ";
    QTest::newRow("rgrid") << "rgrid"
                           << "  Regression grid copied to clipboard   ";
    QTest::newRow("agrid") << "agrid"
                           << "   Copied to clipboard   ";
    QTest::newRow("bgrid") << "bgrid"
                           << "   Copied to clipboard   ";
}

void TestOutputCommands::gridCopies()
{
    QFETCH(QString, grid);
    QFETCH(QString, notice);
    MainWindow &w = *fixture.window;
    StringGrid *g = grid == u"bgrid"_qs   ? w.comparison()->grid()
                    : grid == u"sgrid"_qs ? w.sgrid()
                    : grid == u"xgrid"_qs ? w.xgrid()
                    : grid == u"ygrid"_qs ? w.ygrid()
                    : grid == u"rgrid"_qs ? w.rgrid()
                                          : w.agrid();
    // A run, and a cut for the consequences page with its two grids.
    fixture.computeSmallRun();
    fixture.switchCutOn("xcutbox");
    // A text with HTML's own characters, which no result cell holds, in the last cell.
    g->setCell(g->columnCount() - 1, g->rowCount() - 1, u"last <cell>"_qs);
    // A right click on a caption cell copies the whole grid as well.
    QVERIFY(rightClick(g, 0, 0));
    QVERIFY(fixture.dialogs.clipboard);
    QCOMPARE(fixture.dialogs.clipboard->html(), g->toHtml());
    QCOMPARE(fixture.dialogs.clipboard->text(), g->toHtml());
    QVERIFY(g->toHtml().contains(u"last &lt;cell&gt;"_qs));
    const QList<Notice *> notices = shownNotices();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0]->text(), notice);
    QCOMPARE(paintedText(notices[0]), notice.trimmed());
    QCOMPARE(notices[0]->displayTimeMs(), 600);
    QCOMPARE(notices[0]->settings().gradientTo, QColor(0xFE, 0xD8, 0xE1));
    QTRY_VERIFY(gradientEndsIn(notices[0], QColor(0xFE, 0xD8, 0xE1)));
}

void TestOutputCommands::noticesStackAndVariantsEnd()
{
    MainWindow &w = *fixture.window;
    fixture.computeSmallRun();
    fixture.switchCutOn("xcutbox");
    fixture.dialogs.expect(DialogKind::Print);
    QVERIFY(fixture.chooseFromPrintMenu(u"Tables: Cut-Score diagnostics"_qs));
    QVERIFY(rightClick(w.sgrid(), 1, 1));
    QVERIFY(rightClick(w.xgrid(), 1, 1));
    const QList<Notice *> notices = shownNotices();
    QCOMPARE(notices.size(), 3);
    const QStringList shown{paintedText(notices[0]), paintedText(notices[1]),
                            paintedText(notices[2])};
    QCOMPARE(shown,
             QStringList({u"Cut-Score grids printed"_qs, u"Correlation grid copied to clipboard"_qs,
                          u"X-grid copied to clipboard"_qs}));
    // The print notice stays yellow and long; the copies after it are standard again.
    QCOMPARE(notices[0]->displayTimeMs(), 1500);
    QCOMPARE(notices[1]->displayTimeMs(), 600);
    QCOMPARE(notices[1]->settings().gradientTo, QColor(0xFE, 0xD8, 0xE1));
    QTRY_VERIFY(gradientEndsIn(notices[0], QColor(255, 255, 0)));
    QTRY_VERIFY(gradientEndsIn(notices[1], QColor(0xFE, 0xD8, 0xE1)));
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(notices[i]->x(), notices[i - 1]->x());
        QCOMPARE(notices[i]->y(), notices[i - 1]->geometry().bottom() + 2);
    }
    QVERIFY(!notices[2]->hasFocus());
    // Each notice removes itself after its time and fades.
    QTRY_VERIFY_WITH_TIMEOUT(shownNotices().isEmpty(), 60000);
}

QTEST_MAIN(TestOutputCommands)
#include "tst_output_commands.moc"
