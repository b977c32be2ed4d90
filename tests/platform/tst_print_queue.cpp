// Printing on a real print queue: a private CUPS scheduler on a socket of its own (the system's
// CUPS and its printers are never touched) with printers that write their jobs into files. A job
// that reaches a printer is read back from its file with poppler; a printer that refuses jobs or
// was deleted must end the print with its error, and no job may reach it.
// Needs cupsd, lpadmin and cupsreject (cups-daemon, cups-client) and runs as root, as CI does.
#include "core/common/platform_error.h"
#include "ui/platform/print_queue.h"
#include "ui/platform/qt_dialog_service.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {

QString program(const QString &name)
{
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

// Output of a poppler tool; a missing tool fails the test that reads.
QString poppler(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("%1 failed or is missing (poppler-utils)").arg(tool);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A page whose text tells which print it was.
std::function<void(QPainter &)> pageSaying(const QString &text)
{
    return [text](QPainter &painter) {
        QFont font(QStringLiteral("Carlito"));
        font.setPointSize(24);
        painter.setFont(font);
        painter.drawText(QPointF(100, 200), text);
    };
}

} // namespace

class TestPrintQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void jobReachesThePrinter();
    void printerThatCannotTakeTheJob_data();
    void printerThatCannotTakeTheJob();
    void refusalAtHandOverIsReported();

private:
    // Runs a CUPS tool on the private scheduler; its output, or a failure noted.
    bool cups(const QString &tool, const QStringList &args, QString *output = nullptr)
    {
        QProcess p;
        p.start(program(tool), args);
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            qWarning("%s failed: %s", qPrintable(tool), p.readAllStandardError().constData());
            return false;
        }
        if (output)
            *output = QString::fromLocal8Bit(p.readAllStandardOutput());
        return true;
    }
    // A new printer that takes jobs (its device a file in jobs/), made the default printer.
    bool addDefaultPrinter(const QString &name)
    {
        return cups(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("file://") + jobFile(name)}) &&
               cups(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
    }
    QString jobFile(const QString &printer) const
    {
        return m_dir.filePath(QStringLiteral("jobs/") + printer);
    }
    // The document of the first job on printer, as the queue keeps it.
    QString spooledDocument(const QString &printer)
    {
        QString listed;
        cups(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), printer}, &listed);
        const int job =
            listed.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1).toInt();
        return m_dir.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
    }
    // Jobs that reached printer, done or not; a deleted printer keeps its jobs in the list.
    int jobsOn(const QString &printer)
    {
        QString listed;
        cups(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &listed);
        return int(listed.split(QLatin1Char('\n'))
                       .filter(QRegularExpression(QStringLiteral("^%1-[0-9]+ ").arg(printer)))
                       .size());
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
};

void TestPrintQueue::initTestCase()
{
    for (const char *tool : {"cupsd", "lpadmin", "cupsreject", "lpstat"})
        QVERIFY2(!program(QString::fromLatin1(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing: install cups-daemon and cups-client")
                                .arg(QString::fromLatin1(tool))));
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    for (const char *sub : {"etc/ppd", "spool", "cache", "state", "tmp", "log", "jobs"})
        QVERIFY(dir.mkpath(QString::fromLatin1(sub)));
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::ExeOther);
    QVERIFY(QProcess::execute(QStringLiteral("chmod"),
                              {QStringLiteral("0755"), dir.filePath(QStringLiteral("etc")),
                               dir.filePath(QStringLiteral("jobs"))}) == 0);
    QVERIFY(QProcess::execute(QStringLiteral("chmod"),
                              {QStringLiteral("1777"), dir.filePath(QStringLiteral("tmp"))}) == 0);
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("etc/cupsd.conf")),
                      "LogLevel warn\nListen " + socket.toLocal8Bit() +
                          "\nBrowsing No\nWebInterface No\nPreserveJobFiles Yes\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                          "</Policy>\n"));
    QByteArray files = "FileDevice Yes\n";
    const auto setting = [&](const char *key, const char *sub) {
        files +=
            QByteArray(key) + ' ' + dir.filePath(QString::fromLatin1(sub)).toLocal8Bit() + '\n';
    };
    setting("ServerRoot", "etc");
    setting("RequestRoot", "spool");
    setting("CacheDir", "cache");
    setting("StateDir", "state");
    setting("TempDir", "tmp");
    setting("ErrorLog", "log/error_log");
    setting("AccessLog", "log/access_log");
    setting("PageLog", "log/page_log");
    QVERIFY(writeFile(dir.filePath(QStringLiteral("etc/cups-files.conf")), files));

    // Every CUPS call of this process, Qt's included, goes to the private scheduler.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
    // The scheduler ends with the test, even with a test that crashed.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_cupsd.start(program(QStringLiteral("cupsd")),
                  {QStringLiteral("-f"), QStringLiteral("-c"),
                   dir.filePath(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                   dir.filePath(QStringLiteral("etc/cups-files.conf"))});
    QVERIFY(m_cupsd.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 20000);
}

void TestPrintQueue::cleanupTestCase()
{
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(10000))
        m_cupsd.kill();
}

void TestPrintQueue::jobReachesThePrinter()
{
    QVERIFY(addDefaultPrinter(QStringLiteral("Working")));
    QtDialogService service;
    QVERIFY(service.printerNames().contains(QStringLiteral("Working")));
    // The run starts on the system's default printer.
    QCOMPARE(service.currentPrinterName(), QStringLiteral("Working"));
    service.printer().setPageOrientation(QPageLayout::Landscape);
    service.print(pageSaying(QStringLiteral("Queued page")));
    QCOMPARE(jobsOn(QStringLiteral("Working")), 1);
    // The queue keeps the document as it was handed over: one landscape page with the text.
    const QString document = spooledDocument(QStringLiteral("Working"));
    QVERIFY2(QFile::exists(document), qPrintable(document));
    const QString text = poppler(QStringLiteral("pdftotext"), {document, QStringLiteral("-")});
    QVERIFY2(text.contains(u"Queued page"), qPrintable(text));
    const QString info = poppler(QStringLiteral("pdfinfo"), {document});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+)")).match(info);
    QVERIFY2(size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble(),
             qPrintable(info));
}

void TestPrintQueue::printerThatCannotTakeTheJob_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("change"); // what happens to it after it was chosen
    QTest::newRow("it refuses jobs") << "Refusing"
                                     << "cupsreject";
    QTest::newRow("it was deleted") << "Deleted"
                                    << "lpadmin -x";
}

void TestPrintQueue::printerThatCannotTakeTheJob()
{
    QFETCH(QString, printer);
    QFETCH(QString, change);
    QVERIFY(addDefaultPrinter(printer));
    QtDialogService service;
    QCOMPARE(service.currentPrinterName(), printer);
    const QStringList words = change.split(QLatin1Char(' '));
    QVERIFY(cups(words.first(), words.mid(1) << printer));
    try {
        service.print(pageSaying(QStringLiteral("Never printed")));
        QFAIL("the print passed for done");
    } catch (const PlatformError &error) {
        QCOMPARE(error.message(), change == u"cupsreject"
                                      ? printqueue::notAcceptingMessage(printer)
                                      : printqueue::notInstalledMessage(printer));
    }
    QCOMPARE(jobsOn(printer), 0);
}

void TestPrintQueue::refusalAtHandOverIsReported()
{
    // A printer that starts refusing between the check and the hand-over: the queue's own
    // answer ends the print.
    QVERIFY(addDefaultPrinter(QStringLiteral("Closing")));
    QVERIFY(cups(QStringLiteral("cupsreject"), {QStringLiteral("Closing")}));
    const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter document;
        document.setOutputFormat(QPrinter::PdfFormat);
        document.setOutputFileName(pdf);
        QPainter painter(&document);
        pageSaying(QStringLiteral("Refused"))(painter);
    }
    try {
        printqueue::submit(QStringLiteral("Closing"), pdf, QStringLiteral("MarLox"),
                           QPageSize(QPageSize::A4));
        QFAIL("the job passed for handed over");
    } catch (const PlatformError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("not accepting jobs")),
                 qPrintable(error.message()));
    }
    QCOMPARE(jobsOn(QStringLiteral("Closing")), 0);
}

QTEST_MAIN(TestPrintQueue)
#include "tst_print_queue.moc"
