// Saving, printing and copying the graphs from the main window: every file format parses and
// shows the graph, the default names, the extension rule, the remembered folder, the preview
// and the clipboard copy.
#include "main_window_fixture.h"
#include "output/graph_file_writer.h"
#include "platform/chart.h"
#include "platform/string_grid.h"

#include <QAction>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <qcustomplot.h>

namespace {

struct Record
{
    quint32 type;
    QByteArray bytes;
};

quint32 u32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 i32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

// Splits an enhanced metafile into records; fails unless the sizes chain to an EOF record that
// ends the file exactly.
QList<Record> emfRecords(const QByteArray &file)
{
    QList<Record> records;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const quint32 size = u32(file, at + 4);
        if (size < 8 || size % 4 != 0 || at + size > file.size())
            return {};
        records.append({u32(file, at), file.mid(at, size)});
        at += size;
        if (records.last().type == 14)
            break;
    }
    return at == file.size() ? records : QList<Record>();
}

// The texts of the EMR_EXTTEXTOUTW records.
QStringList emfTexts(const QList<Record> &records)
{
    QStringList texts;
    for (const Record &r : records) {
        if (r.type != 84)
            continue;
        const quint32 chars = u32(r.bytes, 44);
        const quint32 offset = u32(r.bytes, 48);
        QString text;
        for (quint32 i = 0; i < chars; ++i)
            text += QChar(u16(r.bytes, offset + 2 * i));
        texts << text;
    }
    return texts;
}

bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text pdftotext finds, with its "fi" ligatures spelled out; empty without pdftotext.
QString pdfText(const QString &path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess run;
    run.start(pdftotext, {path, QStringLiteral("-")});
    run.waitForFinished();
    return QString::fromUtf8(run.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"));
}

} // namespace

class TestGraphOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }

    void everyFormatParses_data();
    void everyFormatParses();
    void defaultNamesFollowTheLocale_data();
    void defaultNamesFollowTheLocale();
    void extensionIsToldByTheLastThreeCharacters_data();
    void extensionIsToldByTheLastThreeCharacters();
    void cancelledSaveWritesNothing();
    void fileTypeIsKeptForTheNextSave();
    void unwritableRememberedFolderKeepsTheGraphFile();
    void printPreviewDrawsOnePage();
    void pressOnAGraphCopiesAMetafileOf670By520();

private:
    TForm1 &w() { return *fixture.window; }
    void compute() { fixture.computeSmallRun(); }
    // Saves the scatterplot through the menu entry as typed, with file type type.
    void save(const QString &typed, GraphFileType type, const char *entry = "s_splot")
    {
        fixture.dialogs.expect(DialogKind::Save);
        fixture.dialogs.pathsToSave << dir->filePath(typed);
        fixture.dialogs.fileTypesToChoose << static_cast<int>(type);
        w().menuEntry(entry)->trigger();
    }

    MainWindowFixture fixture;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestGraphOutput::init()
{
    fixture.open();
    fixture.dialogs.fileTypesToChoose.clear();
    fixture.dialogs.openedWithFileType = 0;
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    w().paths.lastdirpath = dir->path();
    w().paths.outpath = dir->path();
}

void TestGraphOutput::everyFormatParses_data()
{
    QTest::addColumn<int>("type");
    for (int type = 1; type <= 7; ++type)
        QTest::newRow(qPrintable(graphFileExtension(static_cast<GraphFileType>(type)))) << type;
}

void TestGraphOutput::everyFormatParses()
{
    QFETCH(int, type);
    compute();
    const auto fileType = static_cast<GraphFileType>(type);
    const QString extension = graphFileExtension(fileType);
    save(QStringLiteral("graph"), fileType);
    const QString path = dir->filePath(QStringLiteral("graph.") + extension);
    const QByteArray bytes = readAll(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    const QSize shown = w().Chart1()->size();
    const QString title = w().Chart1()->titleText();
    QVERIFY(!title.isEmpty());

    if (extension == u"bmp" || extension == u"jpg" || extension == u"png") {
        QImage image;
        QVERIFY(image.loadFromData(bytes, extension.toLatin1().constData()));
        QCOMPARE(image.size(), shown);
        QVERIFY(hasInk(image));
    } else if (extension == u"svg") {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("<text"));
        QVERIFY(QString::fromUtf8(bytes).contains(title.left(12).toHtmlEscaped()));
    } else if (extension == u"pdf") {
        QVERIFY(bytes.startsWith("%PDF-"));
        const QString text = pdfText(path);
        if (!text.isEmpty())
            QVERIFY2(text.contains(title.left(12)), qPrintable(text));
    } else if (extension == u"emf") {
        const QList<Record> records = emfRecords(bytes);
        QVERIFY(!records.isEmpty());
        QCOMPARE(records.first().type, 1u);
        QCOMPARE(u32(bytes, 40), 0x464D4520u);
        QCOMPARE(i32(bytes, 16) - i32(bytes, 8) + 1, shown.width());
        QCOMPARE(i32(bytes, 20) - i32(bytes, 12) + 1, shown.height());
        QCOMPARE(u32(bytes, 48), static_cast<quint32>(bytes.size()));
        QCOMPARE(u32(bytes, 52), static_cast<quint32>(records.size()));
        QCOMPARE(records.last().type, 14u);
        QVERIFY(emfTexts(records).join(u' ').contains(title.left(12)));
        // Shapes stay vectors: polylines or polygons, and the circles of the data points.
        QVERIFY(std::any_of(records.begin(), records.end(),
                            [](const Record &r) { return r.type == 4 || r.type == 3; }));
        QVERIFY(std::any_of(records.begin(), records.end(),
                            [](const Record &r) { return r.type == 42; }));
    } else if (extension == u"wmf") {
        QCOMPARE(u32(bytes, 0), 0x9AC6CDD7u);
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= u16(bytes, i);
        QCOMPARE(u16(bytes, 20), checksum);
        QCOMPARE(u16(bytes, 10) - u16(bytes, 6), shown.width());
        QCOMPARE(u16(bytes, 12) - u16(bytes, 8), shown.height());
        QCOMPARE(u32(bytes, 22 + 6) * 2, static_cast<quint32>(bytes.size() - 22));
        // The records chain to META_EOF at the very end.
        qsizetype at = 22 + 18;
        quint16 function = 0xFFFF;
        while (at + 6 <= bytes.size()) {
            function = u16(bytes, at + 4);
            at += 2 * u32(bytes, at);
            if (function == 0)
                break;
        }
        QCOMPARE(function, quint16(0));
        QCOMPARE(at, bytes.size());
        QVERIFY(bytes.contains(title.left(12).toLatin1()));
        const QString wmf2svg = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
        if (wmf2svg.isEmpty())
            QSKIP("wmf2svg (libwmf-bin) is not installed");
        QProcess run;
        const QString svg = dir->filePath(QStringLiteral("graph-from-wmf.svg"));
        run.start(wmf2svg, {QStringLiteral("-o"), svg, path});
        QVERIFY(run.waitForFinished());
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(readAll(svg).contains("<text"));
    }

    // The folder of the saved file is remembered and offered next.
    const QString folder = dir->path() + QLatin1Char('/');
    QCOMPARE(readAll(dir->filePath(QStringLiteral("lastdir.txt"))).trimmed(), folder.toUtf8());
    QCOMPARE(w().paths.outpath, folder);
}

void TestGraphOutput::defaultNamesFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("r");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.500";
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "0,500";
}

void TestGraphOutput::defaultNamesFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, r);
    fixture.open(locale);
    w().paths.outpath = dir->path();
    w().stats.r_comp = 0.5;
    fixture.dialogs.expect(DialogKind::Save);
    fixture.dialogs.expect(DialogKind::Save);
    w().s_splotClick();
    w().s_cplotClick();
    const auto &shown = fixture.dialogs.shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).caption, QStringLiteral("Save the Scatterplot"));
    QCOMPARE(shown.at(0).text, dir->path() + QStringLiteral("|MarLox dataset r = ") + r);
    QCOMPARE(shown.at(1).caption, QStringLiteral("Save the Cut-Score plot"));
    QCOMPARE(shown.at(1).text,
             dir->path() + QStringLiteral("|MarLox cut-score plot, dataset r = ") + r);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestGraphOutput::extensionIsToldByTheLastThreeCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    const int png = static_cast<int>(GraphFileType::Png);
    QTest::newRow("same") << "plot.png" << png << "plot.png";
    QTest::newRow("capitals") << "plot.PNG" << png << "plot.PNG.png";
    QTest::newRow("jpeg") << "plot.jpeg" << static_cast<int>(GraphFileType::Jpg) << "plot.jpeg.jpg";
    QTest::newRow("other type") << "plot.bmp" << png << "plot.bmp.png";
    QTest::newRow("no point") << "mybmp" << static_cast<int>(GraphFileType::Bmp) << "mybmp";
}

void TestGraphOutput::extensionIsToldByTheLastThreeCharacters()
{
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, written);
    compute();
    save(typed, static_cast<GraphFileType>(type));
    QDir folder(dir->path());
    QStringList files = folder.entryList(QDir::Files);
    files.removeAll(QStringLiteral("lastdir.txt"));
    QCOMPARE(files, QStringList{written});
    // The contents follow the chosen type, not the name.
    const QByteArray bytes = readAll(folder.filePath(written));
    if (type == static_cast<int>(GraphFileType::Png))
        QVERIFY(bytes.startsWith("\x89PNG"));
    if (type == static_cast<int>(GraphFileType::Bmp))
        QVERIFY(bytes.startsWith("BM"));
    if (type == static_cast<int>(GraphFileType::Jpg))
        QVERIFY(bytes.startsWith("\xFF\xD8"));
}

void TestGraphOutput::cancelledSaveWritesNothing()
{
    compute();
    const QString before = w().paths.outpath;
    fixture.dialogs.expect(DialogKind::Save);
    w().s_cplotClick();
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(w().paths.outpath, before);
}

void TestGraphOutput::fileTypeIsKeptForTheNextSave()
{
    compute();
    QCOMPARE(fixture.dialogs.openedWithFileType, 0);
    save(QStringLiteral("first"), GraphFileType::Svg);
    QCOMPARE(fixture.dialogs.openedWithFileType, 1);
    fixture.dialogs.expect(DialogKind::Save);
    w().s_cplotClick(); // cancelled
    QCOMPARE(fixture.dialogs.openedWithFileType, static_cast<int>(GraphFileType::Svg));
}

void TestGraphOutput::unwritableRememberedFolderKeepsTheGraphFile()
{
    compute();
    w().paths.lastdirpath = dir->filePath(QStringLiteral("missing"));
    const QString before = w().paths.outpath;
    fixture.dialogs.expect(DialogKind::Save);
    fixture.dialogs.expect(DialogKind::Error);
    fixture.dialogs.pathsToSave << dir->filePath(QStringLiteral("kept"));
    fixture.dialogs.fileTypesToChoose << static_cast<int>(GraphFileType::Png);
    w().menuEntry("s_splot")->trigger();
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("kept.png"))));
    QCOMPARE(w().paths.outpath, before);
}

void TestGraphOutput::printPreviewDrawsOnePage()
{
    compute();
    fixture.dialogs.printOutputFolder = dir->path();
    bool shownDuringPreview = true;
    QString caption;
    fixture.dialogs.onWindow = [&](QDialog &preview) {
        shownDuringPreview = w().isVisible();
        caption = preview.windowTitle();
        QTest::mouseClick(preview.findChild<QPushButton *>(QStringLiteral("printButton")),
                          Qt::LeftButton);
    };
    w().Chart1()->setPrintMargins(QMarginsF(1, 1, 1, 1));
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.expect(DialogKind::Print);
    w().menuEntry("p_splot")->trigger();
    QVERIFY(!shownDuringPreview);
    QVERIFY(w().isVisible());
    QCOMPARE(caption, QStringLiteral("Print the Correlation Scatterplot"));
    QCOMPARE(w().Chart1()->printMargins(), QMarginsF(15, 9, 15, 9));
    QCOMPARE(fixture.dialogs.printedFiles.size(), 1);
    const QString pdf = fixture.dialogs.printedFiles.first();
    QVERIFY(readAll(pdf).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    if (!text.isEmpty()) {
        QVERIFY(text.contains(w().Chart1()->titleText().left(12)));
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    }

    fixture.dialogs.onWindow = [&](QDialog &preview) { caption = preview.windowTitle(); };
    fixture.dialogs.expect(DialogKind::Window);
    w().p_cplotClick(); // its menu entry waits for a cut
    fixture.dialogs.onWindow = nullptr;
    QCOMPARE(caption, QStringLiteral("Print the Cut-Score Scatterplot"));
    QCOMPARE(w().Chart2()->printMargins(), QMarginsF(15, 9, 15, 9));
}

void TestGraphOutput::pressOnAGraphCopiesAMetafileOf670By520()
{
    compute();
    w().Chart2()->setTitleText(QStringLiteral("Only on the cut-score graph"));
    w().Chart2()->resize(400, 300);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        fixture.dialogs.clipboard.reset();
        QTest::mousePress(chart->plot(), Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseRelease(chart->plot(), Qt::RightButton, {}, QPoint(20, 20));
        QVERIFY(fixture.dialogs.clipboard);
        const QMimeData &data = *fixture.dialogs.clipboard;
        const QByteArray emf = data.data(QStringLiteral("image/x-emf"));
        const QList<Record> records = emfRecords(emf);
        QVERIFY(!records.isEmpty());
        QCOMPARE(i32(emf, 16) - i32(emf, 8) + 1, 670);
        QCOMPARE(i32(emf, 20) - i32(emf, 12) + 1, 520);
        const bool cutScoreTitle =
            emfTexts(records).join(u' ').contains(QStringLiteral("Only on the cut-score"));
        QCOMPARE(cutScoreTitle, chart == w().Chart2());
        QImage png;
        QVERIFY(png.loadFromData(data.data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(png.size(), QSize(670, 520));
        QVERIFY(hasInk(png));
    }
}

QTEST_MAIN(TestGraphOutput)
#include "tst_graph_output.moc"
