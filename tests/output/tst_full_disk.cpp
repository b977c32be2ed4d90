// Saving over an existing file when the system refuses the bytes: every writer of the program
// (the data files, all seven graph formats, the remembered-folder file, and the data save of
// the main window) must leave the old file byte for byte as it was, leave no other file behind,
// and report the system's reason.
//
// A full disk is stood in for by a file-size limit: the test runs itself again as a child
// process with RLIMIT_FSIZE set low and SIGXFSZ ignored, so writes past the limit fail with
// EFBIG ("File too large"), the way they fail with ENOSPC on a full disk. No root needed.
#include "core/common/platform_error.h"
#include "core/output/csv_writer.h"
#include "core/output/remembered_folder_writer.h"
#include "core/output/workbook_writer.h"
#include "main_window_fixture.h"
#include "shown_notices.h"
#include "ui/output/graph_file_writer.h"
#include "ui/platform/chart.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace marlox;

namespace {

constexpr char kChildOption[] = "--write-under-limit";

QByteArray fileBytes(const QString &path)
{
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

void limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A run of the main window as the user makes it: the settings typed, then "Compute"
// pressed. False when a step failed: a child process says so itself, since outside a test
// function the test library's failures show nowhere.
bool compute(MainWindowFixture &fixture, int cases)
{
    return fixture.typeSetup({QStringLiteral("s1=0.5"),
                              QStringLiteral("s2=") + QString::number(cases),
                              QStringLiteral("s4=100000")}) &&
           user::click(fixture.window->computeButton()) &&
           fixture.window->run().statistics.samplesInRun > 0;
}

DataTexts csvTexts(int rows)
{
    return {rows, 3, [](int col, int row) {
                return row == 0 ? QStringLiteral("Case #")
                                : QString::number(row * 10 + col) + QStringLiteral(".0123456789");
            }};
}

DataRows workbookRows(int rows)
{
    DataRows data;
    for (int i = 1; i <= rows; ++i)
        data.append({i, i / 3.0, -i / 7.0});
    return data;
}

// The child: one save with the file size limited to limit bytes. Prints the error message (or
// "saved") on standard output.
int writeUnderLimit(const QString &kind, const QString &path, rlim_t limit)
{
    QString outcome = QStringLiteral("saved");
    if (kind == u"window") {
        // The data save of the main window over an existing file, through the Save menu.
        MainWindowFixture fixture;
        fixture.open();
        MainWindow &w = *fixture.window;
        QString failedStep;
        if (!compute(fixture, 200)) {
            failedStep = QStringLiteral("the run");
        } else {
            const QString folder = QFileInfo(path).absolutePath();
            w.useSaveFolders(
                marlox::SaveFolders(folder + QStringLiteral("/fixed"), QStringLiteral("/old/")));
            fixture.dialogs.expect(DialogKind::Save);
            fixture.dialogs.expect(DialogKind::Error);
            fixture.dialogs.pathsToSave = {path};
            limitFileSize(limit);
            if (!fixture.chooseFromSaveMenu(QStringLiteral("The Correlated Data")))
                failedStep = QStringLiteral("choosing \"The Correlated Data\" on the Save menu");
        }
        QJsonArray errors;
        for (const RecordedDialog &dialog : fixture.dialogs.shown)
            if (dialog.kind == DialogKind::Error)
                errors.append(dialog.text);
        const QJsonObject report{
            {QStringLiteral("failedStep"), failedStep},
            {QStringLiteral("errors"), errors},
            {QStringLiteral("outpath"), w.saveFolders().saveFolder()},
            {QStringLiteral("notices"), shownNotices().size()},
            {QStringLiteral("allDialogsCame"),
             fixture.dialogs.allExpectationsMet() && fixture.dialogs.unexpected.isEmpty()}};
        std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    }
    try {
        if (kind.startsWith(u"graph-")) {
            MainWindowFixture fixture;
            fixture.open();
            if (compute(fixture, 200)) {
                const GraphFileWriter writer(*fixture.window->Chart1());
                int type = 1;
                while (graphFileExtension(static_cast<GraphFileType>(type)) != kind.mid(6))
                    ++type;
                limitFileSize(limit);
                writer.write(path, static_cast<GraphFileType>(type));
            } else {
                outcome = QStringLiteral("the run failed");
            }
        } else {
            limitFileSize(limit);
            if (kind == u"csv-small")
                writeCsvFile(path, csvTexts(4));
            else if (kind == u"csv-large")
                writeCsvFile(path, csvTexts(5000));
            else if (kind == u"xls" || kind == u"xlsx")
                writeWorkbook(path, workbookRows(5000));
            else if (kind == u"lastdir")
                writeRememberedFolder(QFileInfo(path).absolutePath(),
                                      QStringLiteral("/a/folder/of/the/saved/file/run.csv"));
            else
                outcome = QStringLiteral("unknown kind ") + kind;
        }
    } catch (const PlatformError &error) {
        outcome = error.message();
    }
    std::fputs(outcome.toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void oldFileKeptAndReasonNamed_data();
    void oldFileKeptAndReasonNamed();
    void windowReportsNothingSaved();

private:
    // Runs the child and returns what it printed.
    QByteArray runChild(const QString &kind, const QString &path, int limit)
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(kChildOption), kind, path, QString::number(limit)});
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            qWarning() << "child" << kind << "ended with" << child.exitCode();
            return {};
        }
        return child.readAllStandardOutput();
    }
};

void TestFullDisk::oldFileKeptAndReasonNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("limit");
    // The small files fit the write buffer that a commit used to flush without looking.
    QTest::newRow("csv, small") << "csv-small"
                                << "data.csv" << 40;
    QTest::newRow("csv, larger than a buffer") << "csv-large"
                                               << "data.csv" << 4096;
    QTest::newRow("xls") << "xls"
                         << "data.xls" << 4096;
    QTest::newRow("xlsx") << "xlsx"
                          << "data.xlsx" << 4096;
    QTest::newRow("lastdir.txt") << "lastdir"
                                 << "lastdir.txt" << 10;
    for (int type = 1; type <= 7; ++type) {
        const QString extension = graphFileExtension(static_cast<GraphFileType>(type));
        QTest::addRow("graph .%s", qPrintable(extension))
            << u"graph-"_qs + extension << u"graph."_qs + extension << 256;
    }
}

void TestFullDisk::oldFileKeptAndReasonNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QByteArray old;
    for (int i = 0; i < 500; ++i)
        old += "the previous contents, line " + QByteArray::number(i) + "\r\n";
    writeFile(path, old);

    const QString message = QString::fromUtf8(runChild(kind, path, limit));
    QVERIFY2(message.contains(u"File too large"_qs), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

void TestFullDisk::windowReportsNothingSaved()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"fixed"_qs));
    const QString data = dir.filePath(u"data.csv"_qs);
    const QString lastdir = dir.filePath(u"fixed/lastdir.txt"_qs);
    const QByteArray oldData("Case #,X,Y\r\n1,2,3\r\n");
    const QByteArray oldFolder("/the/folder/before/\r\n");
    writeFile(data, oldData);
    writeFile(lastdir, oldFolder);

    // The new data file of 200 cases is larger than the limit but smaller than a write buffer.
    const QByteArray printed = runChild(u"window"_qs, data, 1024);
    const QJsonObject report = QJsonDocument::fromJson(printed).object();
    QVERIFY2(!report.isEmpty(), printed.constData());
    QVERIFY2(report[u"failedStep"_qs].toString().isEmpty(),
             qPrintable(u"the child failed at "_qs + report[u"failedStep"_qs].toString()));
    QVERIFY2(report[u"allDialogsCame"_qs].toBool(), "the save or its error dialog did not come");
    const QJsonArray errors = report[u"errors"_qs].toArray();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].toString().contains(u"File too large"_qs), qPrintable(errors[0].toString()));
    QCOMPARE(fileBytes(data), oldData);
    // Nothing was saved, so nothing was remembered and nothing confirmed.
    QCOMPARE(fileBytes(lastdir), oldFolder);
    QCOMPARE(report[u"outpath"_qs].toString(), u"/old/"_qs);
    QCOMPARE(report[u"notices"_qs].toInt(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"data.csv"_qs});
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], kChildOption) == 0)
        return writeUnderLimit(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               static_cast<rlim_t>(std::atoll(argv[4])));
    TestFullDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_full_disk.moc"
