// Saved and printed graphs as real readers show them, set against what the program drew: at
// symbol size 1 every plotted case is a dark pixel of the symbol's colour on screen, in every
// file format and on paper; the dashed cut line of a metafile stays on one column; the words of
// a PDF are found as they are shown.
#include "emf_records.h"
#include "main_window_fixture.h"
#include "reader_images.h"
#include "readers.h"
#include "ui/graphs/graph_design.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/output/graph_file_writer.h"
#include "ui/platform/chart.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <qcustomplot.h>

using namespace Qt::StringLiterals;
using Line = LinesDialog::Line;

namespace {

const QString kScatterplot = u"Scatterplot"_s;
const QString kCutScoreGraph = u"Cut-Score Graph"_s;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reader's path; a missing reader fails the test and names its package.
QString reader(const char *program)
{
    static const QHash<QString, QString> packages{{u"pdftotext"_s, u"poppler-utils"_s},
                                                  {u"pdftoppm"_s, u"poppler-utils"_s},
                                                  {u"rsvg-convert"_s, u"librsvg2-bin"_s},
                                                  {u"wmf2gd"_s, u"libwmf-bin"_s},
                                                  {u"soffice"_s, u"libreoffice-draw-nogui"_s}};
    const QString name = QLatin1String(program);
    return requireReader(name, packages.value(name));
}

// The x of every point of the dashed polylines drawn with a 2-unit pen of that colour (the cut
// lines' pen), from a Windows metafile's records.
QList<int> wmfCutLineXs(const QByteArray &wmf, const QColor &color, int y1, int y2)
{
    QList<int> xs;
    quint32 penColor = 0;
    int penWidth = 0;
    QMap<int, std::pair<quint32, int>> pens; // object index: colour, width
    QList<bool> used;
    qsizetype at = 22 + 18;
    while (at + 6 <= wmf.size()) {
        const quint32 words = u32(wmf, at);
        const quint16 function = u16(wmf, at + 4);
        if (function == 0x02FA || function == 0x02FB || function == 0x02FC) {
            // A new object takes the lowest free index.
            const qsizetype free = used.indexOf(false);
            const int index = static_cast<int>(free >= 0 ? free : used.size());
            if (free < 0)
                used.append(true);
            else
                used[index] = true;
            pens.remove(index);
            if (function == 0x02FA)
                pens[index] = {u32(wmf, at + 12) & 0xFFFFFF, u16(wmf, at + 8)};
        } else if (function == 0x01F0) {
            used[u16(wmf, at + 6)] = false;
        } else if (function == 0x012D && pens.contains(u16(wmf, at + 6))) {
            std::tie(penColor, penWidth) = pens.value(u16(wmf, at + 6));
        } else if (function == 0x0325 && penWidth == 2 &&
                   penColor == quint32(color.red() | color.green() << 8 | color.blue() << 16)) {
            const int count = u16(wmf, at + 6);
            for (int i = 0; i < count; ++i) {
                const int y = static_cast<qint16>(u16(wmf, at + 10 + 4 * i));
                if (y >= std::min(y1, y2) && y <= std::max(y1, y2))
                    xs << static_cast<qint16>(u16(wmf, at + 8 + 4 * i));
            }
        }
        if (function == 0)
            break;
        at += 2 * words;
    }
    return xs;
}

// The same from an enhanced metafile: EMR_CREATEPEN gives handle, style, width, colour.
QList<int> emfCutLineXs(const QByteArray &emf, const QColor &color, int y1, int y2)
{
    QList<int> xs;
    QMap<quint32, std::pair<quint32, int>> pens;
    quint32 penColor = 0;
    int penWidth = 0;
    for (const Record &r : emfRecords(emf)) {
        if (r.type == 38)
            pens[u32(r.bytes, 8)] = {u32(r.bytes, 24) & 0xFFFFFF, i32(r.bytes, 16)};
        else if (r.type == 37 && pens.contains(u32(r.bytes, 8)))
            std::tie(penColor, penWidth) = pens.value(u32(r.bytes, 8));
        else if (r.type == 4 && penWidth == 2 &&
                 penColor == quint32(color.red() | color.green() << 8 | color.blue() << 16)) {
            const quint32 count = u32(r.bytes, 24);
            for (quint32 i = 0; i < count; ++i) {
                const int y = i32(r.bytes, 32 + 8 * i);
                if (y >= std::min(y1, y2) && y <= std::max(y1, y2))
                    xs << i32(r.bytes, 28 + 8 * i);
            }
        }
    }
    return xs;
}

// The text pdftotext finds in a PDF, as it is (ligatures too).
QString pdfText(const QString &path)
{
    QProcess run;
    run.start(reader("pdftotext"), {path, u"-"_s});
    run.waitForFinished(60000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

} // namespace

class TestGraphFilesReadBack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.close(); }

    void sizeOneShowsEveryCaseAsADarkPixel_data();
    void sizeOneShowsEveryCaseAsADarkPixel();
    void metafileCutLineStaysOnOneColumn_data();
    void metafileCutLineStaysOnOneColumn();
    void pdfWordsAreFoundAsShown();

private:
    MainWindow &w() { return *fixture.window; }
    Chart *graph(int g) { return g == 0 ? w().Chart1() : w().Chart2(); }
    QString entry(int g) { return g == 0 ? kScatterplot : kCutScoreGraph; }
    void showGraphPage(int g)
    {
        QVERIFY(
            user::clickTab(w().pager(), g == 0 ? u"Correlation Plot"_s : u"Cut-Score Graphics"_s));
    }
    void save(int g, GraphFileType type, const QString &path)
    {
        fixture.dialogs.expect(DialogKind::Save);
        fixture.dialogs.pathsToSave << path;
        fixture.dialogs.fileTypesToChoose << static_cast<int>(type);
        QVERIFY(fixture.chooseFromSaveMenu(entry(g)));
        QVERIFY(QFile::exists(path));
    }
    // Prints a graph from its preview's Print button into a PDF file; its path.
    QString print(int g)
    {
        fixture.dialogs.printOutputFolder = dir->path();
        fixture.dialogs.onWindow = [](QDialog &preview) {
            QVERIFY(user::click(preview.findChild<QPushButton *>(u"printButton"_s)));
        };
        fixture.dialogs.expect(DialogKind::Window);
        fixture.dialogs.expect(DialogKind::Print);
        const bool chosen = fixture.chooseFromPrintMenu(entry(g));
        fixture.dialogs.onWindow = nullptr;
        return chosen && !fixture.dialogs.printedFiles.isEmpty()
                   ? fixture.dialogs.printedFiles.last()
                   : QString();
    }
    // The graph as a reader shows the file of format (or the screen, or paper).
    QImage shown(int g, const QString &format);

    MainWindowFixture fixture;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestGraphFilesReadBack::init()
{
    fixture.open();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    w().useSaveFolders(marlox::SaveFolders(dir->path(), dir->path()));
    // The defaults: 1,000 cases plotted.
    fixture.compute();
    QVERIFY(w().run().statistics.samplesInRun > 0);
}

QImage TestGraphFilesReadBack::shown(int g, const QString &format)
{
    Chart &chart = *graph(g);
    if (format == u"screen") {
        showGraphPage(g);
        chart.replotNow();
        return chart.grab().toImage();
    }
    const QString base = dir->filePath(u"graph"_s);
    QString picture = base + u"-read.png"_s;
    QString failed;
    if (format == u"print") {
        const QString pdf = print(g);
        if (pdf.isEmpty())
            return {};
        // At a printer's resolution: a pixel of the screen is about three.
        failed = runReader(reader("pdftoppm"), {u"-r"_s, u"300"_s, u"-png"_s, u"-singlefile"_s, pdf,
                                                base + u"-read"_s});
        return failed.isEmpty() ? QImage(picture) : QImage();
    }
    static const QMap<QString, GraphFileType> types = {
        {u"bmp"_s, GraphFileType::Bmp}, {u"jpg"_s, GraphFileType::Jpg},
        {u"png"_s, GraphFileType::Png}, {u"svg"_s, GraphFileType::Svg},
        {u"pdf"_s, GraphFileType::Pdf}, {u"emf"_s, GraphFileType::Emf},
        {u"wmf"_s, GraphFileType::Wmf}};
    const QString file = base + u'.' + format;
    save(g, types.value(format), file);
    if (QTest::currentTestFailed())
        return {};
    if (format == u"bmp" || format == u"jpg" || format == u"png")
        return QImage(file);
    const QSize size = chart.size();
    if (format == u"svg") {
        failed = runReader(reader("rsvg-convert"), {u"-o"_s, picture, file});
    } else if (format == u"pdf") {
        failed = runReader(reader("pdftoppm"), {u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, file,
                                                base + u"-read"_s});
    } else if (format == u"wmf") {
        failed =
            runReader(reader("wmf2gd"), {u"-t"_s, u"png"_s, u"--maxwidth=%1"_s.arg(size.width()),
                                         u"--maxheight=%1"_s.arg(size.height()), u"--maxpect"_s,
                                         u"-o"_s, picture, file});
    } else if (format == u"emf") {
        QTemporaryDir profile;
        failed = runReader(reader("soffice"), {u"-env:UserInstallation="_s +
                                                   QUrl::fromLocalFile(profile.path()).toString(),
                                               u"--headless"_s, u"--convert-to"_s, u"png"_s,
                                               u"--outdir"_s, dir->filePath(u"lo"_s), file});
        picture = dir->filePath(u"lo/graph.png"_s);
    }
    if (!failed.isEmpty())
        qWarning("%s", qPrintable(failed));
    return failed.isEmpty() ? QImage(picture) : QImage();
}

void TestGraphFilesReadBack::sizeOneShowsEveryCaseAsADarkPixel_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("format");
    for (int g = 0; g < 2; ++g)
        for (const char *format :
             {"screen", "bmp", "jpg", "png", "svg", "pdf", "emf", "wmf", "print"})
            QTest::newRow(qPrintable(QString::fromLatin1(format) +
                                     (g == 0 ? u", scatterplot"_s : u", cut-score graph"_s)))
                << g << QString::fromLatin1(format);
}

void TestGraphFilesReadBack::sizeOneShowsEveryCaseAsADarkPixel()
{
    QFETCH(int, graph);
    QFETCH(QString, format);
    // Size 1 from the design size 3: two presses of the down arrow.
    showGraphPage(0);
    QVERIFY(user::clickSpinArrow(w().control<QSpinBox>("symbsize"), user::Arrow::Down, 2));
    QCOMPARE(w().control<QSpinBox>("symbsize")->value(), 1);
    // The cut-score graph is saved and printed once a cut is set. The lines are hidden, so that
    // nothing is drawn over the dots: every case must show.
    fixture.switchCutOn("xcutbox");
    fixture.openStyleDialog(u"line colors, type, widths"_s, [this](QDialog &) {
        for (Line line : {Line::FitLine, Line::Ellipse, Line::XCut, Line::AboveX})
            QVERIFY(user::click(fixture.windows->linesDialog().visibleBox(line)));
    });

    Chart &chart = *this->graph(graph);
    showGraphPage(graph);
    chart.replotNow();
    const QImage picture = shown(graph, format);
    QVERIFY2(!picture.isNull(), "the reader gave no picture");
    const GraphImage found =
        format == u"screen" ? screenImage(picture) : findGraph(picture, chart.panelColor());
    QVERIFY2(!found.graph.isEmpty(), "the reader's picture holds no graph");
    // Paper holds the graph laid out at the size of its box on the page, 96 units an inch: the
    // graph drawn once at that size gives the cases' places there.
    const QSize size =
        format == u"print" ? (found.graph.size() * 96.0 / 300.0).toSize() : chart.size();
    QRect frame = chart.plot()->axisRect()->rect();
    if (format == u"print") {
        QImage layout(size, QImage::Format_RGB32);
        QPainter painter(&layout);
        // The first layout is the one drawn; the plot is laid out for the screen again after.
        bool first = true;
        const auto laidOut = connect(chart.plot(), &QCustomPlot::afterLayout, this, [&] {
            if (std::exchange(first, false))
                frame = chart.plot()->axisRect()->rect();
        });
        chart.render(&painter, QRectF(QPointF(0, 0), size));
        disconnect(laidOut);
    }
    // Where the plot puts a point in a frame (as the screen's dataToPixel does in its own).
    const double xMin = chart.axisMinimum(Qt::Horizontal);
    const double xSpan = chart.axisMaximum(Qt::Horizontal) - xMin;
    const double yMin = chart.axisMinimum(Qt::Vertical);
    const double ySpan = chart.axisMaximum(Qt::Vertical) - yMin;
    const auto place = [&](const QPointF &point) {
        return QPointF(frame.left() + (point.x() - xMin) / xSpan * frame.width(),
                       frame.bottom() - (point.y() - yMin) / ySpan * frame.height());
    };
    const double scaleX = found.graph.width() / size.width();
    const double scaleY = found.graph.height() / size.height();
    // Readers that scale the graph (libwmf, LibreOffice, paper) may put a dot a pixel off and
    // blend it with a line beside it; a JPEG spreads a lone pixel over its 8 x 8 block.
    const bool scaled = format == u"wmf" || format == u"emf" || format == u"print";
    const int tolerance = format == u"jpg" ? 110 : scaled ? 64 : 24;
    // Cases on the plot's edges are drawn a pixel or two inside it, off the axis lines.
    const double reach = format == u"wmf" || format == u"emf" ? 3.0 : 2.0;

    const Series &points = chart.series(0);
    QVERIFY(points.count() >= 1000);
    QStringList missing;
    for (int i = 0; i < points.count(); ++i) {
        const QPointF at = place(points.point(i));
        const QPointF inPicture = found.graph.topLeft() + QPointF(at.x() * scaleX, at.y() * scaleY);
        // The dot's pixel, where a reader that scales may put it a pixel or so off.
        const QRect near(QPoint(qFloor(inPicture.x() - reach * std::max(1.0, scaleX)),
                                qFloor(inPicture.y() - reach * std::max(1.0, scaleY))),
                         QPoint(qCeil(inPicture.x() + reach * std::max(1.0, scaleX)),
                                qCeil(inPicture.y() + reach * std::max(1.0, scaleY))));
        bool dark = false;
        for (int y = near.top(); y <= near.bottom() && !dark; ++y)
            for (int x = near.left(); x <= near.right() && !dark; ++x)
                dark = found.image.rect().contains(x, y) &&
                       user::looksLike(found.image.pixelColor(x, y), Qt::black, tolerance);
        if (!dark)
            missing << u"(%1, %2) [%3, %4]"_s.arg(at.x())
                           .arg(at.y())
                           .arg(inPicture.x())
                           .arg(inPicture.y());
    }
    chart.replotNow();
    if (format == u"screen") {
        // The legend's first entry (the data points' title, or a point) shows the dot as well.
        QCPLegend *legend = chart.plot()->legend;
        QVERIFY(legend->itemCount() > 0);
        const QRect icon(legend->item(0)->rect().topLeft(), legend->iconSize());
        QVERIFY(user::showsColor(picture.copy(icon), Qt::black, 24));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"%1 of %2 cases missing, at %3"_s.arg(missing.size())
                                               .arg(points.count())
                                               .arg(missing.mid(0, 8).join(u' '))));
}

void TestGraphFilesReadBack::metafileCutLineStaysOnOneColumn_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("wmf") << u"wmf"_s;
    QTest::newRow("emf") << u"emf"_s;
}

void TestGraphFilesReadBack::metafileCutLineStaysOnOneColumn()
{
    QFETCH(QString, format);
    fixture.switchCutOn("xcutbox");
    Chart &chart = *w().Chart2();
    chart.replotNow();
    const QRect frame = chart.plot()->axisRect()->rect();
    const QColor cutColor = chart.series(Chart2Series::XCut).color();
    const QString file = dir->filePath(u"cut."_s + format);
    save(1, format == u"wmf" ? GraphFileType::Wmf : GraphFileType::Emf, file);
    const QByteArray bytes = readAll(file);

    // The records: every dash of the X-cut line on one column, the whole height of the plot.
    const QList<int> xs = format == u"wmf"
                              ? wmfCutLineXs(bytes, cutColor, frame.top(), frame.bottom())
                              : emfCutLineXs(bytes, cutColor, frame.top(), frame.bottom());
    QVERIFY2(xs.size() >= 40, qPrintable(QString::number(xs.size())));
    const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
    QVERIFY2(*low == *high,
             qPrintable(u"the line runs from x = %1 to x = %2"_s.arg(*low).arg(*high)));

    // As LibreOffice draws it (where the kink showed): the dashes' left edge on one column from
    // the bottom to the top. libwmf draws a 2-unit pen a column wider or narrower by the dash,
    // so the records are what tells for the Windows metafile.
    if (format == u"wmf")
        return;
    QTemporaryDir profile;
    const QString failed =
        runReader(reader("soffice"),
                  {u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile.path()).toString(),
                   u"--headless"_s, u"--convert-to"_s, u"png"_s, u"--outdir"_s,
                   dir->filePath(u"lo"_s), file});
    const QString picture = dir->filePath(u"lo/cut.png"_s);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const GraphImage read = findGraph(QImage(picture), chart.panelColor());
    QVERIFY(!read.graph.isEmpty());
    const double scale = read.graph.width() / chart.width();
    const int centre = qRound(read.graph.left() + *low * scale);
    // The left edge of the line in each row, from the top down. A reader smooths a line that
    // falls between two columns, so a row's edge may differ by one column from its neighbour's;
    // a jog moves the edge that most rows of one half show against the other half.
    QList<int> leftEdges;
    for (int y = qCeil(read.graph.top() + frame.top() * scale) + 4;
         y < read.graph.top() + frame.bottom() * scale - 4; ++y) {
        for (int x = centre - 4; x <= centre + 4; ++x) {
            if (user::looksLike(read.image.pixelColor(x, y), cutColor, 40)) {
                leftEdges << x;
                break;
            }
        }
    }
    QVERIFY2(leftEdges.size() >= 40, qPrintable(QString::number(leftEdges.size())));
    const auto mostRowsAt = [](const QList<int> &edges) {
        QMap<int, int> rows;
        for (int x : edges)
            ++rows[x];
        return std::max_element(rows.begin(), rows.end()).key();
    };
    const qsizetype half = leftEdges.size() / 2;
    const int upper = mostRowsAt(leftEdges.first(half));
    const int lower = mostRowsAt(leftEdges.sliced(half));
    QVERIFY2(upper == lower,
             qPrintable(u"the upper half at x = %1, the lower at x = %2"_s.arg(upper).arg(lower)));
    const auto [leftmost, rightmost] = std::minmax_element(leftEdges.begin(), leftEdges.end());
    QVERIFY2(*rightmost - *leftmost <= 1,
             qPrintable(u"edges from x = %1 to x = %2"_s.arg(*leftmost).arg(*rightmost)));
}

void TestGraphFilesReadBack::pdfWordsAreFoundAsShown()
{
    fixture.switchCutOn("xcutbox");
    // The run's main title starts "Specified r = ": its "fi" is a ligature where text is shaped.
    const QString title = w().Chart1()->titleText();
    QVERIFY(title.startsWith(u"Specified r = "));
    for (int g = 0; g < 2; ++g) {
        const QString saved = dir->filePath(u"graph-%1.pdf"_s.arg(g));
        save(g, GraphFileType::Pdf, saved);
        const QString printed = print(g);
        QVERIFY(!printed.isEmpty());
        for (const QString &pdf : {saved, printed}) {
            const QString text = pdfText(pdf);
            QVERIFY2(text.contains(u"Specified r = "_s), qPrintable(pdf + u": "_s + text));
            QVERIFY2(!text.contains(QChar(0xFB01)), qPrintable(text));
        }
    }
}

QTEST_MAIN(TestGraphFilesReadBack)
#include "tst_graph_files_read_back.moc"
