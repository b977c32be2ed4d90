// Saving, printing and copying the graphs from the main window: every file format parses and
// shows the graph as the screen does (clipped to the plot, dashes as dashes, rendered by real
// readers), the default names, the extension rule, the remembered folder, the preview, and the
// clipboard copy with its notice.
#include "emf_records.h"
#include "main_window_fixture.h"
#include "reader_images.h"
#include "readers.h"
#include "shown_notices.h"
#include "ui/graphs/graph_design.h"
#include "ui/output/graph_file_writer.h"
#include "ui/platform/chart.h"
#include "ui/platform/color_picker.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/string_grid.h"

#include <QAction>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <array>
#include <optional>
#include <qcustomplot.h>

using namespace Qt::StringLiterals;

namespace {

// The texts of the EMR_EXTTEXTOUTW records.
QStringList emfTexts(const QList<Record> &records)
{
    QStringList texts;
    for (const Record &r : records) {
        if (r.type != 84)
            continue;
        // Offsets 44 and 48 of an EMR_EXTTEXTOUTW record hold its character count and the byte
        // offset of its UTF-16 string from the record's start. Each 16-bit unit becomes one QChar,
        // so a surrogate pair stays as two units. A metafile with no text records gives an empty
        // list.
        const quint32 chars = u32(r.bytes, 44);
        const quint32 offset = u32(r.bytes, 48);
        QString text;
        for (quint32 i = 0; i < chars; ++i)
            text += QChar(u16(r.bytes, offset + 2 * i));
        texts << text;
    }
    return texts;
}

// Returns true at the first pixel darker than mid-grey (qGray below 128), so it tells a drawn
// graph from a blank one. Pure red (255, 0, 0), for example, has qGray (11 * 255) / 32 = 87 and
// counts as ink; an empty or all-light image gives false.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

// A missing or unreadable file gives an empty array rather than an error; the tests check the
// bytes, so that surfaces there as a failure.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text pdftotext finds, with its "fi" ligatures spelled out; empty, with the test failed,
// without pdftotext.
QString pdfText(const QString &path)
{
    // Callers skip their text checks when the result is empty. A missing reader and a PDF without
    // text therefore look the same here, but requireReader has already failed the test in the
    // first case.
    const QString pdftotext =
        requireReader(QStringLiteral("pdftotext"), QStringLiteral("poppler-utils"));
    if (pdftotext.isEmpty())
        return {};
    QProcess run;
    run.start(pdftotext, {path, QStringLiteral("-")});
    // The "-" output sends the text to standard output, which is read as UTF-8. The wait uses Qt's
    // default limit of 30 seconds.
    run.waitForFinished();
    // U+FB01 is the "fi" ligature. Spelling it out lets a search for the title match whether or
    // not the PDF's text was shaped.
    return QString::fromUtf8(run.readAllStandardOutput())
        .replace(QChar(0xFB01), QStringLiteral("fi"));
}

// A graph as it is shown on screen and as the readers show its files.
struct ShownGraph
{
    // The chart grabbed from its widget; it is the reference that each reader's picture is
    // compared with.
    QImage screen;
    QRect frame; // the plot's axis rectangle
    // The plot's background colour, which findGraph uses to locate the graph inside a reader's
    // picture.
    QColor panel;
    // Filled only for the cut-score graph: the vertical X-cut line and the horizontal Y-cut line
    // in widget pixels, inset 4 pixels from the frame.
    QList<QLineF> cutLines;
    // Filled by renderFiles. The saved graphs get the seven file formats; the clipboard copies get
    // only "copy".
    QMap<QString, GraphImage> files; // by format
};

// The graph formats as the readers are told them; "copy" is the clipboard's metafile.
const QStringList graphFormats = {u"bmp"_s, u"jpg"_s, u"png"_s, u"svg"_s,
                                  u"pdf"_s, u"emf"_s, u"wmf"_s, u"copy"_s};

// The graphs' entries of the Save and Print menus.
const QString kScatterplot = u"Scatterplot"_s;
const QString kCutScoreGraph = u"Cut-Score Graph"_s;

} // namespace

// init opens a fresh main window and a fresh temporary folder for each test, and cleanup closes
// the window. Only m_shown lives across tests, so the costly rendering of every format is done
// once and shared by every row of the comparison test.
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
    void everyFormatShowsTheGraphAsTheScreenDoes_data();
    void everyFormatShowsTheGraphAsTheScreenDoes();

private:
    MainWindow &w() { return *fixture.window; }
    // A small run keeps these tests quick. Tests that need a particular sample set
    // fixture.nextSeed before computing.
    void compute() { fixture.computeSmallRun(); }
    // Saves a graph (the scatterplot unless entry names the other) through its entry of the
    // Save menu, as typed, with file type type.
    void save(const QString &typed, GraphFileType type, const QString &entry = kScatterplot)
    {
        // The fixture answers the next Save dialog with this queued path and file type. The writer
        // may then append the type's extension to the typed name.
        fixture.dialogs.expect(DialogKind::Save);
        fixture.dialogs.pathsToSave << dir->filePath(typed);
        fixture.dialogs.fileTypesToChoose << static_cast<int>(type);
        QVERIFY(fixture.chooseFromSaveMenu(entry));
    }
    // The save dialog of a graph, cancelled.
    void cancelSave(const QString &entry)
    {
        fixture.dialogs.expect(DialogKind::Save);
        // An empty queue of paths makes the fixture cancel the dialog; the dialog is still
        // recorded in dialogs.shown.
        fixture.dialogs.pathsToSave.clear();
        QVERIFY(fixture.chooseFromSaveMenu(entry));
    }

    void showPage(QWidget *page)
    {
        QTabWidget *pager = w().pager();
        // The tab is clicked by its own text, as a user would click it. The charts are grabbed and
        // clicked only after their page is current.
        QVERIFY(user::clickTab(pager, pager->tabText(pager->indexOf(page))));
        QCOMPARE(pager->currentWidget(), page);
    }
    // A right click on the graph, away from its plotted points.
    void copyByRightClick(Chart &chart)
    {
        // The clipboard is reset first, so the check below proves that this click made the copy,
        // not an earlier one.
        fixture.dialogs.clipboard.reset();
        // (20, 20) lies near the widget's corner, outside the plotted points, so the right click
        // copies the graph rather than acting on a point.
        QVERIFY(user::click(chart.plot(), QPoint(20, 20), Qt::RightButton));
        QVERIFY(fixture.dialogs.clipboard);
    }
    void zoomIn(Chart &chart);
    ShownGraph shownNow(Chart &chart);
    // Both graphs zoomed in past their ellipse and bubbles, with both cuts, on screen and in
    // every format; made once, at the first test that needs them (null when that failed).
    const std::array<ShownGraph, 4> *shownGraphs();
    // shownGraphs calls these two in order. The first computes, styles and saves everything; the
    // second runs the external readers over the saved files.
    void prepareShownGraphs();
    void renderFiles();

    // Reopened in init and closed in cleanup, so each test starts from a new main window.
    MainWindowFixture fixture;
    // Replaced in init, which deletes the previous folder and its files. Every save and
    // lastdir.txt of a test land here.
    std::unique_ptr<QTemporaryDir> dir;
    // The scatterplot and the cut-score graph, then their clipboard copies.
    std::optional<std::array<ShownGraph, 4>> m_shown;
};

void TestGraphOutput::init()
{
    fixture.open();
    // Clears what an earlier test left in the fixture, so fileTypeIsKeptForTheNextSave sees 0
    // before its first save.
    fixture.dialogs.fileTypesToChoose.clear();
    fixture.dialogs.openedWithFileType = 0;
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Both folders point into the temporary folder, so saves are written there and the remembered
    // folder starts there.
    w().useSaveFolders(marlox::SaveFolders(dir->path(), dir->path()));
}

void TestGraphOutput::everyFormatParses_data()
{
    QTest::addColumn<int>("type");
    // Types 1 to 7 are the seven savable formats. Each row is named after its extension, for
    // example "png", so a failure names the format.
    for (int type = 1; type <= 7; ++type)
        QTest::newRow(qPrintable(graphFileExtension(static_cast<GraphFileType>(type)))) << type;
}

void TestGraphOutput::everyFormatParses()
{
    QFETCH(int, type);
    compute();
    const auto fileType = static_cast<GraphFileType>(type);
    const QString extension = graphFileExtension(fileType);
    // The name is typed without an extension. The writer appends the chosen type's extension,
    // which the path on the next line expects.
    save(QStringLiteral("graph"), fileType);
    const QString path = dir->filePath(QStringLiteral("graph.") + extension);
    const QByteArray bytes = readAll(path);
    QVERIFY2(!bytes.isEmpty(), qPrintable(path));
    const QSize shown = w().Chart1()->size();
    const QString title = w().Chart1()->titleText();
    QVERIFY(!title.isEmpty());

    // A raster file must decode with Qt's own reader at the chart widget's exact size and contain
    // at least one dark pixel.
    if (extension == u"bmp" || extension == u"jpg" || extension == u"png") {
        QImage image;
        QVERIFY(image.loadFromData(bytes, extension.toLatin1().constData()));
        QCOMPARE(image.size(), shown);
        QVERIFY(hasInk(image));
    } else if (extension == u"svg") {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("<text"));
        // Only the first 12 characters of the title are compared, HTML-escaped because characters
        // such as "&" or "<" are written as entities in SVG.
        QVERIFY(QString::fromUtf8(bytes).contains(title.left(12).toHtmlEscaped()));
    } else if (extension == u"pdf") {
        QVERIFY(bytes.startsWith("%PDF-"));
        const QString text = pdfText(path);
        // The PDF's text is checked only when pdftotext ran; pdfText has already failed the test
        // otherwise.
        if (!text.isEmpty())
            QVERIFY2(text.contains(title.left(12)), qPrintable(text));
    } else if (extension == u"emf") {
        const QList<Record> records = emfRecords(bytes);
        QVERIFY(!records.isEmpty());
        // An EMF must start with its header record (type 1) and end with its end-of-file record
        // (type 14); offset 40 of the header holds its fixed signature.
        QCOMPARE(records.first().type, 1u);
        QCOMPARE(u32(bytes, 40), 0x464D4520u);
        // The header's bounds at offsets 8 to 20 are inclusive. A graph 670 pixels wide spans, for
        // example, left 0 to right 669, and 669 - 0 + 1 = 670.
        QCOMPARE(i32(bytes, 16) - i32(bytes, 8) + 1, shown.width());
        QCOMPARE(i32(bytes, 20) - i32(bytes, 12) + 1, shown.height());
        // Offsets 48 and 52 give the file's byte count and its record count, which must match what
        // emfRecords parsed.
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
        // A WMF starts with a 22-byte placeable header: its key, then at offset 20 a checksum, the
        // XOR of the ten 16-bit words before it.
        QCOMPARE(u32(bytes, 0), 0x9AC6CDD7u);
        quint16 checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= u16(bytes, i);
        QCOMPARE(u16(bytes, 20), checksum);
        // The placeable bounds (left, top, right, bottom at offsets 6 to 12) are compared as right
        // minus left, with no +1 as in the EMF.
        QCOMPARE(u16(bytes, 10) - u16(bytes, 6), shown.width());
        QCOMPARE(u16(bytes, 12) - u16(bytes, 8), shown.height());
        // The standard header follows at byte 22. Its size field at 22 + 6 counts 16-bit words of
        // everything after the placeable header, so twice that value is the remaining byte length.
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
        // The walk must end on the end-of-file record (function 0), exactly at the file's last
        // byte.
        QCOMPARE(function, quint16(0));
        QCOMPARE(at, bytes.size());
        // The WMF's text records hold 8-bit characters, so the title is searched as Latin-1 bytes.
        QVERIFY(bytes.contains(title.left(12).toLatin1()));
        // A missing libwmf reader fails the test and returns early, which also skips the folder
        // checks below.
        const QString wmf2svg =
            requireReader(QStringLiteral("wmf2svg"), QStringLiteral("libwmf-bin"));
        if (wmf2svg.isEmpty())
            return;
        QProcess run;
        const QString svg = dir->filePath(QStringLiteral("graph-from-wmf.svg"));
        run.start(wmf2svg, {QStringLiteral("-o"), svg, path});
        QVERIFY(run.waitForFinished());
        QCOMPARE(run.exitCode(), 0);
        // The SVG that wmf2svg produces must contain text elements, showing that libwmf read the
        // metafile's text records.
        QVERIFY(readAll(svg).contains("<text"));
    }

    // The folder of the saved file is remembered and offered next.
    const QString folder = dir->path() + QLatin1Char('/');
    // A successful save writes the folder, with a trailing slash, to lastdir.txt.
    QCOMPARE(readAll(dir->filePath(QStringLiteral("lastdir.txt"))).trimmed(), folder.toUtf8());
    QCOMPARE(w().saveFolders().saveFolder(), folder);
}

void TestGraphOutput::defaultNamesFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("r");
    // Each row gives the decimal separator that the default file name must use for r = 0.5,
    // written with three decimals.
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.500";
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "0,500";
}

void TestGraphOutput::defaultNamesFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, r);
    // Opens the window again, this time in the row's locale; init had opened one in the default
    // locale.
    fixture.open(locale);
    // The reopened window needs the temporary save folders set again.
    w().useSaveFolders(marlox::SaveFolders(dir->path(), dir->path()));
    // A sample whose r rounds to 0.5: a run meets the required r only within its tolerance.
    fixture.nextSeed = 1;
    fixture.computeSmallRun();
    // The cut-score graph can be saved once a cut is set.
    fixture.switchCutOn("xcutbox");
    cancelSave(kScatterplot);
    cancelSave(kCutScoreGraph);
    const auto &shown = fixture.dialogs.shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).caption, QStringLiteral("Save the Scatterplot"));
    // The fixture records each dialog's folder and proposed name joined by "|". The name carries r
    // in the locale's format, for example "0,500" under German.
    QCOMPARE(shown.at(0).text, dir->path() + QStringLiteral("|MarLox dataset r = ") + r);
    QCOMPARE(shown.at(1).caption, QStringLiteral("Save the Cut-Score plot"));
    QCOMPARE(shown.at(1).text,
             dir->path() + QStringLiteral("|MarLox cut-score plot, dataset r = ") + r);
    // Sets the process-wide default back to US English, so later tests format numbers with a
    // point.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestGraphOutput::extensionIsToldByTheLastThreeCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    const int png = static_cast<int>(GraphFileType::Png);
    // The writer keeps the typed name only when its last three characters already equal the type's
    // extension, case-sensitively. So "plot.PNG" gets ".png" added, and "plot.jpeg", which ends in
    // "peg", gets ".jpg".
    QTest::newRow("same") << "plot.png" << png << "plot.png";
    QTest::newRow("capitals") << "plot.PNG" << png << "plot.PNG.png";
    QTest::newRow("jpeg") << "plot.jpeg" << static_cast<int>(GraphFileType::Jpg) << "plot.jpeg.jpg";
    QTest::newRow("other type") << "plot.bmp" << png << "plot.bmp.png";
    // "mybmp" ends in "bmp" though it has no dot, so it is kept unchanged.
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
    // Every successful save also writes lastdir.txt; only the graph file is compared.
    files.removeAll(QStringLiteral("lastdir.txt"));
    QCOMPARE(files, QStringList{written});
    // The contents follow the chosen type, not the name.
    const QByteArray bytes = readAll(folder.filePath(written));
    // Each file's leading signature bytes show that its contents follow the chosen type, whatever
    // the name says.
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
    fixture.switchCutOn("xcutbox");
    const QString before = w().saveFolders().saveFolder();
    cancelSave(kCutScoreGraph);
    // A cancelled save leaves the folder empty, with not even lastdir.txt, and leaves the
    // remembered folder unchanged.
    QVERIFY(QDir(dir->path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(w().saveFolders().saveFolder(), before);
}

void TestGraphOutput::fileTypeIsKeptForTheNextSave()
{
    compute();
    fixture.switchCutOn("xcutbox");
    QCOMPARE(fixture.dialogs.openedWithFileType, 0);
    save(QStringLiteral("first"), GraphFileType::Svg);
    // openedWithFileType records the type a dialog opened with. It is 0 before any dialog and 1
    // for the first save. The cancelled dialog of the other graph then opens with Svg, the type
    // chosen last.
    QCOMPARE(fixture.dialogs.openedWithFileType, 1);
    cancelSave(kCutScoreGraph);
    QCOMPARE(fixture.dialogs.openedWithFileType, static_cast<int>(GraphFileType::Svg));
}

void TestGraphOutput::unwritableRememberedFolderKeepsTheGraphFile()
{
    compute();
    // The first folder given does not exist; the second keeps the current save folder.
    w().useSaveFolders(marlox::SaveFolders(dir->filePath(QStringLiteral("missing")),
                                           w().saveFolders().saveFolder()));
    const QString before = w().saveFolders().saveFolder();
    // The fixture expects the save dialog and then an error message, in that order.
    fixture.dialogs.expect(DialogKind::Save);
    fixture.dialogs.expect(DialogKind::Error);
    fixture.dialogs.pathsToSave << dir->filePath(QStringLiteral("kept"));
    fixture.dialogs.fileTypesToChoose << static_cast<int>(GraphFileType::Png);
    QVERIFY(fixture.chooseFromSaveMenu(kScatterplot));
    // The graph is still written, with ".png" appended, while the remembered folder keeps its
    // earlier value.
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("kept.png"))));
    QCOMPARE(w().saveFolders().saveFolder(), before);
}

void TestGraphOutput::printPreviewDrawsOnePage()
{
    compute();
    // The fixture's print dialog writes its output as PDF files into this folder and lists them in
    // printedFiles.
    fixture.dialogs.printOutputFolder = dir->path();
    // Starts true, so the check below fails unless the preview callback ran and saw the main
    // window hidden.
    bool shownDuringPreview = true;
    QString caption;
    fixture.dialogs.onWindow = [&](QDialog &preview) {
        shownDuringPreview = w().isVisible();
        caption = preview.windowTitle();
        // Clicking Print inside the preview opens the Print dialog expected below.
        QVERIFY(user::click(preview.findChild<QPushButton *>(QStringLiteral("printButton"))));
    };
    // Margins as an earlier preview may have left them.
    w().Chart1()->setPrintMargins(QMarginsF(1, 1, 1, 1));
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.expect(DialogKind::Print);
    QVERIFY(fixture.chooseFromPrintMenu(kScatterplot));
    QVERIFY(!shownDuringPreview);
    QVERIFY(w().isVisible());
    QCOMPARE(caption, QStringLiteral("Print the Correlation Scatterplot"));
    // Showing the preview sets the margins to 15, 9, 15, 9, replacing the 1, 1, 1, 1 set above.
    QCOMPARE(w().Chart1()->printMargins(), QMarginsF(15, 9, 15, 9));
    QCOMPARE(fixture.dialogs.printedFiles.size(), 1);
    const QString pdf = fixture.dialogs.printedFiles.first();
    QVERIFY(readAll(pdf).startsWith("%PDF-"));
    const QString text = pdfText(pdf);
    if (!text.isEmpty()) {
        QVERIFY(text.contains(w().Chart1()->titleText().left(12)));
        // pdftotext ends each page with a form feed, so exactly one "\f" means exactly one page.
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    }

    // The cut-score graph can be printed once a cut is set.
    fixture.switchCutOn("xcutbox");
    // This preview is only looked at, not printed, so no Print dialog is expected.
    fixture.dialogs.onWindow = [&](QDialog &preview) { caption = preview.windowTitle(); };
    fixture.dialogs.expect(DialogKind::Window);
    const bool chosen = fixture.chooseFromPrintMenu(kCutScoreGraph);
    // Cleared before QVERIFY can return early, so a callback that captures this test's local
    // variables never outlives them.
    fixture.dialogs.onWindow = nullptr;
    QVERIFY(chosen);
    QCOMPARE(caption, QStringLiteral("Print the Cut-Score Scatterplot"));
    QCOMPARE(w().Chart2()->printMargins(), QMarginsF(15, 9, 15, 9));
}

void TestGraphOutput::pressOnAGraphCopiesAMetafileOf670By520()
{
    compute();
    // Both graphs carry the same titles: one of its own tells the cut-score graph's copy apart.
    w().Chart2()->setTitleText(QStringLiteral("Only on the cut-score graph"));
    // A size the window never gives it, so the copy's size cannot come from the screen's.
    w().Chart2()->resize(400, 300);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        showPage(chart->parentWidget());
        copyByRightClick(*chart);
        // Confirmed by the yellow notice of a graph copy, as briefly as a grid copy's.
        const QList<Notice *> notices = shownNotices();
        QVERIFY(!notices.isEmpty());
        QCOMPARE(notices.last()->text(), QStringLiteral(" Graph copied to clipboard   "));
        QCOMPARE(notices.last()->displayTimeMs(), 600);
        QCOMPARE(notices.last()->settings().gradientTo, QColor(255, 255, 0));
        const QMimeData &data = *fixture.dialogs.clipboard;
        const QByteArray emf = data.data(QStringLiteral("image/x-emf"));
        const QList<Record> records = emfRecords(emf);
        QVERIFY(!records.isEmpty());
        // For both charts the header's inclusive bounds give 670 by 520, whatever the widget's
        // size.
        QCOMPARE(i32(emf, 16) - i32(emf, 8) + 1, 670);
        QCOMPARE(i32(emf, 20) - i32(emf, 12) + 1, 520);
        // Only the cut-score graph's copy carries its new title, which shows that each copy comes
        // from the chart that was clicked.
        const bool cutScoreTitle =
            emfTexts(records).join(u' ').contains(QStringLiteral("Only on the cut-score"));
        QCOMPARE(cutScoreTitle, chart == w().Chart2());
        QImage png;
        // The clipboard also carries a PNG of the same size alongside the metafile.
        QVERIFY(png.loadFromData(data.data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(png.size(), QSize(670, 520));
        QVERIFY(hasInk(png));
    }
}

void TestGraphOutput::zoomIn(Chart &chart)
{
    showPage(chart.parentWidget());
    // Four presses of Larger on the chart's page. processEvents then handles what the clicks
    // posted, before the caller grabs the chart or reads its axes.
    for (int i = 0; i < 4; ++i)
        QVERIFY(user::clickButton(&w(), QStringLiteral("Larger")));
    QCoreApplication::processEvents();
}

ShownGraph TestGraphOutput::shownNow(Chart &chart)
{
    // Replots first, so the grab and the axis rectangle match the chart's current size and zoom.
    chart.replotNow();
    ShownGraph shown;
    shown.screen = chart.grab().toImage();
    shown.frame = chart.plot()->axisRect()->rect();
    shown.panel = chart.panelColor();
    if (&chart == w().Chart2()) {
        // The cut lines are traced 4 pixels inside the frame, off the axis lines. dataToPixel
        // turns the X and Y cut values into a pixel column and a pixel row.
        const QRectF frame = QRectF(shown.frame).adjusted(4, 4, -4, -4);
        const QPointF cuts = chart.dataToPixel(w().control<FloatSpinEdit>("xcut")->value(),
                                               w().control<FloatSpinEdit>("ycut")->value());
        shown.cutLines = {QLineF(cuts.x(), frame.top(), cuts.x(), frame.bottom()),
                          QLineF(frame.left(), cuts.y(), frame.right(), cuts.y())};
    }
    return shown;
}

void TestGraphOutput::prepareShownGraphs()
{
    Chart &scatter = *w().Chart1();
    Chart &cutScore = *w().Chart2();
    // The fixture is only a fixture when the ellipse and some bubbles reach past the axes: the
    // sample drawn from this seed does.
    const auto reachesPastTheAxes = [](const Chart &chart) {
        // The visible data range, built in data units so ellipse points and bubble circles can be
        // tested against it directly.
        const QRectF axes(
            QPointF(chart.axisMinimum(Qt::Horizontal), chart.axisMinimum(Qt::Vertical)),
            QPointF(chart.axisMaximum(Qt::Horizontal), chart.axisMaximum(Qt::Vertical)));
        const Series &ellipse = chart.series(Chart1Series::Ellipse);
        bool ellipseOutside = false;
        for (int i = 0; i < ellipse.count(); ++i)
            ellipseOutside = ellipseOutside || !axes.contains(ellipse.point(i));
        const Series &bubbles = chart.series(Chart1Series::Bubbles);
        bool bubbleAcross = false;
        for (int i = 0; i < bubbles.count(); ++i) {
            const QPointF c = bubbles.point(i);
            const double r = bubbles.radius(i);
            const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
            // A bubble counts only when it crosses an edge, partly inside and partly outside, so
            // every file has something to clip.
            bubbleAcross = bubbleAcross || (axes.intersects(circle) && !axes.contains(circle));
        }
        return ellipseOutside && bubbleAcross;
    };
    // An all-integer sample, so the frequency bubbles can be shown.
    fixture.nextSeed = 1;
    fixture.computeSmallSample(true);
    // computeSmallSample can fail through QVERIFY; the function then stops here and m_shown stays
    // empty.
    if (QTest::currentTestFailed())
        return;
    showPage(scatter.parentWidget());
    // Bubbles in an orange of their own, to tell them from text and lines.
    QVERIFY(user::clickButton(&w(), QStringLiteral("Bubble")));
    QVERIFY(user::pickPaletteColor(w().control<ColorPicker>("symb_bordercolor"),
                                   QColor(0xE3, 0x6C, 0x09)));
    QVERIFY(scatter.series(Chart1Series::Bubbles).isActive());
    zoomIn(scatter);
    // Switching on both cuts gives the cut-score graph both cut lines and makes it possible to
    // save.
    fixture.switchCutOn("xcutbox");
    fixture.switchCutOn("ycutbox");
    QVERIFY(cutScore.series(Chart2Series::XCut).isActive());
    zoomIn(cutScore);
    QVERIFY2(reachesPastTheAxes(scatter) && reachesPastTheAxes(cutScore),
             "the sample of this seed no longer reaches past the axes: choose another seed");

    std::array<ShownGraph, 4> shown;
    const std::array<std::pair<Chart *, QString>, 2> graphs = {
        {{&scatter, kScatterplot}, {&cutScore, kCutScoreGraph}}};
    for (int g = 0; g < 2; ++g) {
        Chart &chart = *graphs[g].first;
        showPage(chart.parentWidget());
        shown[g] = shownNow(chart);
        // The bubbles show in the orange that tells them apart.
        QVERIFY(pixelsInside(screenImage(shown[g].screen), shown[g].screen.size(), shown[g].frame,
                             bubbleOrange) > 0);
        for (int type = 1; type <= 7; ++type)
            save(QStringLiteral("graph-%1").arg(g), static_cast<GraphFileType>(type),
                 graphs[g].second);

        // The copy is drawn at 670 x 520: the screen to match is the graph at that size.
        const QSize size = chart.size();
        // The widget is resized to the copy's size, so the grab stored at g + 2 lines up pixel for
        // pixel with the copy. Its own size is restored after the copy.
        chart.resize(670, 520);
        shown[g + 2] = shownNow(chart);
        copyByRightClick(chart);
        // The copied EMF is stored as copy-g.emf so that LibreOffice can draw it together with the
        // saved metafiles.
        QFile copy(dir->filePath(QStringLiteral("copy-%1.emf").arg(g)));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(fixture.dialogs.clipboard->data(QStringLiteral("image/x-emf")));
        copy.close();
        chart.resize(size);
        chart.replotNow();
    }
    // Assigned only after both graphs are done; any QVERIFY that fails above returns before this
    // and leaves m_shown empty.
    m_shown = shown;
}

void TestGraphOutput::renderFiles()
{
    const auto need = [](const char *program, const char *package) {
        return requireReader(QLatin1String(program), QLatin1String(package));
    };
    const QString rsvg = need("rsvg-convert", "librsvg2-bin");
    const QString pdftoppm = need("pdftoppm", "poppler-utils");
    // The package hint also names the URW fonts that wmf2gd uses to draw text.
    const QString wmf2gd = need("wmf2gd", "libwmf-bin and fonts-urw-base35");
    const QString soffice = need("soffice", "libreoffice-draw-nogui");
    // Any missing reader has already failed the test; this stops before any reader runs.
    QVERIFY(!rsvg.isEmpty() && !pdftoppm.isEmpty() && !wmf2gd.isEmpty() && !soffice.isEmpty());

    // Every metafile in one LibreOffice start, which takes seconds; the names differ, so no
    // picture overwrites another.
    const QString drawn = dir->filePath(QStringLiteral("drawn"));
    QVERIFY(QDir().mkpath(drawn));
    // A throwaway LibreOffice profile in a temporary folder, removed when this function returns.
    QTemporaryDir profile;
    QStringList metafiles;
    for (int g = 0; g < 2; ++g)
        metafiles << dir->filePath(QStringLiteral("graph-%1.emf").arg(g))
                  << dir->filePath(QStringLiteral("copy-%1.emf").arg(g));
    // LibreOffice names each PNG after its source, so copy-1.emf becomes drawn/copy-1.png.
    const QString failed =
        runReader(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                           QUrl::fromLocalFile(profile.path()).toString(),
                                       QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                       QStringLiteral("png"), QStringLiteral("--outdir"), drawn} +
                               metafiles);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    for (int g = 0; g < 2; ++g) {
        ShownGraph &saved = (*m_shown)[g];
        const QString base = dir->filePath(QStringLiteral("graph-%1.").arg(g));
        // The other readers write into drawn/ under a graph-g- prefix followed by the format, for
        // example drawn/graph-0-svg.png.
        const QString picture = dir->filePath(QStringLiteral("drawn/graph-%1-").arg(g));
        // wmf2gd is given the screen grab's size as its largest width and height, so the picture
        // can be compared with the screen.
        const QString size[2] = {QString::number(saved.screen.width()),
                                 QString::number(saved.screen.height())};
        const QList<std::pair<QString, QStringList>> readers = {
            {rsvg, {u"-o"_s, picture + u"svg.png"_s, base + u"svg"_s}},
            {pdftoppm,
             {u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, base + u"pdf"_s, picture + u"pdf"_s}},
            {wmf2gd,
             {u"-t"_s, u"png"_s, u"--maxwidth="_s + size[0], u"--maxheight="_s + size[1],
              u"--maxpect"_s, u"-o"_s, picture + u"wmf.png"_s, base + u"wmf"_s}},
        };
        for (const auto &[program, arguments] : readers) {
            const QString error = runReader(program, arguments);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        const QMap<QString, QString> pictures = {
            {u"bmp"_s, base + u"bmp"_s},
            {u"jpg"_s, base + u"jpg"_s},
            {u"png"_s, base + u"png"_s},
            {u"svg"_s, picture + u"svg.png"_s},
            {u"pdf"_s, picture + u"pdf.png"_s},
            {u"wmf"_s, picture + u"wmf.png"_s},
            {u"emf"_s, drawn + QStringLiteral("/graph-%1.png").arg(g)},
        };
        // Raster files are read as saved; every picture goes through findGraph, which locates the
        // graph by the panel colour.
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            saved.files[it.key()] = findGraph(QImage(it.value()), saved.panel);
        ShownGraph &copied = (*m_shown)[g + 2];
        // The copy is compared with the 670 x 520 grab, so it is located by that grab's panel
        // colour.
        copied.files[u"copy"_s] =
            findGraph(QImage(drawn + QStringLiteral("/copy-%1.png").arg(g)), copied.panel);
    }
}

const std::array<ShownGraph, 4> *TestGraphOutput::shownGraphs()
{
    // Built on the first call only; later rows reuse the result.
    if (!m_shown) {
        prepareShownGraphs();
        // renderFiles runs only when preparation got as far as setting m_shown.
        if (m_shown)
            renderFiles();
        // A failure in either step discards the result. Each later row then retries from scratch
        // and reports its own failure instead of comparing against half-built data.
        if (QTest::currentTestFailed())
            m_shown.reset();
    }
    return m_shown ? &*m_shown : nullptr;
}

void TestGraphOutput::everyFormatShowsTheGraphAsTheScreenDoes_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("format");
    // Sixteen rows: the eight formats, including the clipboard copy, for each of the two graphs.
    for (int graph = 0; graph < 2; ++graph)
        for (const QString &format : graphFormats)
            QTest::newRow(
                qPrintable(format + (graph == 0 ? u", scatterplot"_s : u", cut-score graph"_s)))
                << graph << format;
}

void TestGraphOutput::everyFormatShowsTheGraphAsTheScreenDoes()
{
    QFETCH(int, graph);
    QFETCH(QString, format);
    const std::array<ShownGraph, 4> *all = shownGraphs();
    if (!all)
        return; // the failure is reported
    // The clipboard copy is compared with the 670 x 520 grab at graph + 2; every other format is
    // compared with the graph at window size.
    const ShownGraph &shown = (*all)[format == u"copy" ? graph + 2 : graph];
    const GraphImage screen = screenImage(shown.screen);
    const GraphImage file = shown.files.value(format);
    QVERIFY2(!file.graph.isEmpty(), "the reader's picture holds no graph");
    const QSize size = shown.screen.size();

    // The reader drew the plot: its ellipse is there as on screen.
    const int ellipse = pixelsInside(file, size, shown.frame, ellipseRed);
    const int ellipseOnScreen = pixelsInside(screen, size, shown.frame, ellipseRed);
    // The file must show more than a third of the screen's red ellipse pixels inside the frame;
    // 900 on screen, for example, needs at least 301.
    QVERIFY2(ellipse > ellipseOnScreen / 3,
             qPrintable(u"%1 of %2"_s.arg(ellipse).arg(ellipseOnScreen)));
    // Nothing of the ellipse and the bubbles outside the frame that the screen does not show.
    QCOMPARE(strayPixels(file, screen, shown.frame, ellipseRed), 0);
    QCOMPARE(strayPixels(file, screen, shown.frame, bubbleOrange), 0);
    // Dashes where the screen has dashes.
    for (const QLineF &cut : shown.cutLines) {
        const int onScreen = dashesAlong(screen, size, cut);
        // At least 10 dashes on screen show that the cut line is there to compare. The file needs
        // half as many with integer halving, so 13 on screen needs 6.
        QVERIFY2(onScreen >= 10, qPrintable(QString::number(onScreen)));
        const int inFile = dashesAlong(file, size, cut);
        QVERIFY2(inFile >= onScreen / 2,
                 qPrintable(u"%1 dashes, %2 on screen"_s.arg(inFile).arg(onScreen)));
    }
}

// Creates the application and runs the private slots in their declared order, with init and
// cleanup around each test.
QTEST_MAIN(TestGraphOutput)
#include "tst_graph_output.moc"
