// Every text the program writes on its graphs and tables shows whole, as a user meets it with
// long numbers and large fonts: axis titles and the main title break onto more lines inside their
// room, the legend's marks grow with its font and the legend keeps to its share of the graph, a
// table caption with an extreme cut is drawn smaller but whole, and neighbouring tick labels keep
// a blank's width apart. The graphs are checked where they are drawn (the texts their one render
// routine writes, the pixels on screen, the words poppler reads from a printed PDF).
#include "core/cutscore/agrid_columns.h"
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "readers.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/styled_element.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/chart.h"
#include "ui/platform/float_spin_edit.h"
#include "ui/platform/font_size_box.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

using marlox::AxisRow;
using marlox::SetupColumn;

using namespace Qt::StringLiterals;
using marlox::AgridColumn;
using marlox::AgridRow;

namespace {

// The texts a chart draws into every output, at the size given (the chart's own when empty).
QList<user::DrawnText> drawnTexts(Chart *chart, QSize size = {})
{
    if (size.isEmpty())
        size = chart->size();
    chart->replotNow();
    user::TextRecordingDevice device(size);
    {
        QPainter painter(&device);
        chart->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return device.texts();
}

bool inside(const QRectF &box, const QRectF &room)
{
    return room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
}

QString describe(const QRectF &r)
{
    return u"(%1, %2)-(%3, %4)"_s.arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// The drawn pieces of one title: their texts in drawing order and their boxes.
struct TitlePieces
{
    QStringList texts;
    QList<QRectF> boxes;
    QString joined() const { return texts.join(u' ').simplified(); }
};

bool isNumber(const QString &text)
{
    bool number = false;
    QLocale().toDouble(text.trimmed(), &number);
    return number;
}

QString run(const QString &tool, const QStringList &args)
{
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The bounding box of the pixels within tolerance (sum over the channels) of colour.
QRectF colourBox(const QImage &image, const QColor &colour, int tolerance)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                tolerance)
                box |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(box);
}

// Two words written in font with a blank between them (only the first when second is null), on
// white, as a person would type them.
QImage written(const QString &first, const QString &second, const QFont &font)
{
    const QString text = second.isNull() ? first : first + u' ' + second;
    const QFontMetricsF metrics(font);
    QImage image(int(std::ceil(metrics.horizontalAdvance(text))) + 4,
                 int(std::ceil(metrics.height())) + 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 1 + metrics.ascent()), text);
    return image;
}

// The white columns between the last dark column left of split and the first right of it.
int inkGap(const QImage &image, double split)
{
    const auto dark = [&image](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160)
                return true;
        return false;
    };
    int last = int(split);
    while (last >= 0 && !dark(last))
        --last;
    int first = int(split) + 1;
    while (first < image.width() && !dark(first))
        ++first;
    return first - last - 1;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void titlesShowWholeInsideTheGraph_data();
    void titlesShowWholeInsideTheGraph();
    void legendMarksGrowWithTheFontAndTheLegendKeepsItsShare();
    void extremeCutShowsWholeInTheTableCaption();
    void printedTitleKeepsInsideNarrowMarginsAndLessDetail();
    void tickLabelsKeepABlankApartAtTheDefaultZoom();

private:
    MainWindow &w() { return *fixture.window; }
    // The titles of a chart as drawn at that size, each checked against the text it holds.
    void verifyTitlesWhole(Chart *chart, QSize size);
    // The legend of the cut-score graph as drawn on screen: each listed text's box.
    QMap<QString, QRectF> legendBoxes();
    MainWindowFixture fixture;
};

void TestTextsFit::titlesShowWholeInsideTheGraph_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("diagnostic"); // "x" or "y": the axis whose title shows statistics
    QTest::addColumn<bool>("integers");
    QTest::addColumn<QString>("titleSize"); // the axis title's size in points; empty: as designed
    QTest::addColumn<QSize>("target");      // empty: the size shown on screen
    const QStringList longY{u"y1=-12345.678"_s, u"y2=1234.5"_s, u"y3=-20000"_s, u"y4=-5000"_s};
    QTest::newRow("Y statistics with long negative numbers")
        << longY << "y" << false << QString() << QSize();
    QTest::newRow("Y statistics of whole numbers with a large SD")
        << QStringList{u"y1=0"_s, u"y2=3000"_s, u"y3=-10000"_s, u"y4=10000"_s} << "y" << true
        << QString() << QSize();
    QTest::newRow("X statistics with a nine-digit mean")
        << QStringList{u"x1=123456789"_s, u"x2=10000000"_s, u"x3=80000000"_s, u"x4=160000000"_s}
        << "x" << false << QString() << QSize();
    QTest::newRow("Y title at 14 pt") << longY << "y" << false << "14" << QSize();
    QTest::newRow("Y title at 18 pt") << longY << "y" << false << "18" << QSize();
    QTest::newRow("X title at 18 pt")
        << QStringList{u"x1=-12345.678"_s, u"x2=1234.5"_s, u"x3=-20000"_s, u"x4=-5000"_s} << "x"
        << false << "18" << QSize();
    QTest::newRow("Y title at 18 pt in a small file")
        << longY << "y" << false << "18" << QSize(420, 340);
}

void TestTextsFit::titlesShowWholeInsideTheGraph()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, diagnostic);
    QFETCH(bool, integers);
    QFETCH(QString, titleSize);
    QFETCH(QSize, target);
    QVERIFY(user::clickTab(w().pager(), "Correlation Setup && Data"));
    StringGrid *grid = diagnostic == u"x" ? w().xgrid() : w().ygrid();
    QVERIFY(user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::DiagnosticTitle));
    if (integers)
        QVERIFY(user::clickGridCheckBox(grid, SetupColumn::Specified, AxisRow::IntegersOnly));
    QVERIFY(fixture.typeSetup(setup + QStringList{u"s2=300"_s, u"s4=100000"_s}));
    fixture.compute();
    QVERIFY(w().run().statistics.samplesInRun > 0);
    const Qt::Orientation axis = diagnostic == u"x" ? Qt::Horizontal : Qt::Vertical;
    QVERIFY(w().Chart1()->axisTitle(axis).startsWith(u"M = "_s));
    if (!titleSize.isEmpty()) {
        const TitlesDialog::Row row =
            axis == Qt::Horizontal ? TitlesDialog::Row::XAxis : TitlesDialog::Row::YAxis;
        const FontRow &controls = fixture.windows->titlesDialog().styleControls(row);
        fixture.openStyleDialog("Titles and legend text", [&](QDialog &) {
            QVERIFY(user::chooseInComboBox(controls.size, titleSize));
        });
        QCOMPARE(w().Chart1()->axisTitleFont(axis).pointSize(), titleSize.toInt());
    }
    QVERIFY(user::clickTab(w().pager(), "Correlation Plot"));
    verifyTitlesWhole(w().Chart1(), target);
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    verifyTitlesWhole(w().Chart2(), target);
}

void TestTextsFit::verifyTitlesWhole(Chart *chart, QSize size)
{
    if (size.isEmpty())
        size = chart->size();
    const QList<user::DrawnText> texts = drawnTexts(chart, size);
    const QString main = chart->titleLines().join(u' ').simplified();
    const QString xTitle = chart->axisTitle(Qt::Horizontal).simplified();
    const QString yTitle = chart->axisTitle(Qt::Vertical).simplified();
    TitlePieces mainPieces, xPieces, yPieces;
    for (const user::DrawnText &text : texts) {
        const QString piece = text.text.simplified();
        // The left title is drawn turned up: its pieces are as wide as a line of text is high.
        const QFontMetricsF metrics(text.font);
        const bool turned =
            std::abs(text.box.height() - metrics.ascent() - metrics.descent()) > 0.5;
        if (piece.isEmpty() || (!turned && isNumber(piece)) ||
            chart->legendTexts().contains(text.text))
            continue;
        TitlePieces *pieces = turned && yTitle.contains(piece) ? &yPieces
                              : main.contains(piece)           ? &mainPieces
                              : xTitle.contains(piece)         ? &xPieces
                                                               : nullptr;
        QVERIFY2(pieces, qPrintable(u"an unexpected text: "_s + text.text));
        pieces->texts.append(piece);
        pieces->boxes.append(text.box);
    }
    // Nothing of a title is lost, and every line of it lies inside the graph.
    QCOMPARE(mainPieces.joined(), main);
    QCOMPARE(xPieces.joined(), xTitle);
    QCOMPARE(yPieces.joined(), yTitle);
    const QRectF room(QPointF(0, 0), QSizeF(size));
    const TitlePieces *all[] = {&mainPieces, &xPieces, &yPieces};
    for (const TitlePieces *pieces : all)
        for (qsizetype i = 0; i < pieces->boxes.size(); ++i)
            QVERIFY2(inside(pieces->boxes[i], room),
                     qPrintable(pieces->texts[i] + u" lies at "_s + describe(pieces->boxes[i])));
    // No title is drawn over another.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            for (const QRectF &boxA : all[a]->boxes)
                for (const QRectF &boxB : all[b]->boxes)
                    QVERIFY2(!boxA.intersects(boxB), qPrintable(describe(boxA) + describe(boxB)));
}

QMap<QString, QRectF> TestTextsFit::legendBoxes()
{
    Chart *chart = w().Chart2();
    const QStringList listed = chart->legendTexts();
    QMap<QString, QRectF> boxes;
    for (const user::DrawnText &text : drawnTexts(chart))
        if (listed.contains(text.text))
            boxes.insert(text.text.trimmed(), text.box);
    return boxes;
}

void TestTextsFit::legendMarksGrowWithTheFontAndTheLegendKeepsItsShare()
{
    fixture.computeSmallRun();
    fixture.switchCutOn("xcutbox");
    QVERIFY(user::click(w().control<QCheckBox>("ycutbox")));
    Chart *chart = w().Chart2();
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    const QColor fitBlue(0, 0, 255);
    const QColor cutGreen(0x1C, 0x6C, 0x0D); // the cut lines' green, 0x0D6C1C in BGR
    // The mark of an entry: the pixels of its colour in the text's row, left of the text.
    const auto markBox = [chart](const QRectF &text, const QColor &colour) {
        const QImage image = user::painted(chart);
        const QRect row(int(text.left()) - int(4 * text.height()), int(text.top()),
                        int(4 * text.height()), int(text.height()) + 1);
        return colourBox(image.copy(row), colour, 60).translated(row.topLeft());
    };
    const QMap<QString, QRectF> before = legendBoxes();
    QVERIFY(before.contains(u"Linear Fit"_s) && before.contains(u"X-cut"_s));
    const QRectF fitBefore = markBox(before[u"Linear Fit"_s], fitBlue);
    QVERIFY(!fitBefore.isEmpty());

    const FontRow &legend = fixture.windows->axesDialog().styleControls(AxesDialog::Row::Legend);
    fixture.openStyleDialog("axis labels, increments, and min-max values",
                            [&](QDialog &) { QVERIFY(user::chooseInComboBox(legend.size, "18")); });
    QCOMPARE(chart->legendFont().pointSize(), 18);
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Graphics"));
    const QMap<QString, QRectF> after = legendBoxes();
    QCOMPARE(after.size(), before.size());

    // Every entry is listed, inside the graph, and the legend keeps to a quarter of its height.
    QRectF legendArea;
    for (const QRectF &box : after) {
        QVERIFY2(inside(box, QRectF(chart->rect())), qPrintable(describe(box)));
        legendArea |= box;
    }
    QVERIFY2(legendArea.height() <= chart->height() / 4.0, qPrintable(describe(legendArea)));
    // The text did grow, and the marks grew with it and sit centred on their rows.
    QVERIFY(after[u"Linear Fit"_s].height() > before[u"Linear Fit"_s].height() * 1.3);
    for (const auto &[title, colour] :
         {std::pair{u"Linear Fit"_s, fitBlue}, std::pair{u"X-cut"_s, cutGreen}}) {
        const QRectF text = after[title];
        const QRectF mark = markBox(text, colour);
        QVERIFY2(!mark.isEmpty(), qPrintable(title));
        QVERIFY2(std::abs(mark.center().y() - text.center().y()) <= 2.0,
                 qPrintable(title + describe(mark) + describe(text)));
    }
    const QRectF fitAfter = markBox(after[u"Linear Fit"_s], fitBlue);
    QVERIFY2(fitAfter.width() >= fitBefore.width() * 1.3,
             qPrintable(describe(fitBefore) + describe(fitAfter)));
}

void TestTextsFit::extremeCutShowsWholeInTheTableCaption()
{
    fixture.computeSmallRun();
    fixture.switchCutOn("xcutbox");
    auto *xcut = w().control<FloatSpinEdit>("xcut");
    QVERIFY(user::typeInto(xcut, u"-99999999"_s));
    QVERIFY(user::clickTab(w().pager(), "Cut-Score Consequences"));
    StringGrid *grid = w().agrid();
    const QString caption = grid->cell(AgridColumn::AboveX, AgridRow::Header);
    QVERIFY2(caption.startsWith(u"Above X-cut of -99999999"_s), qPrintable(caption));
    // The caption as the header paints it: the whole text, inside its column.
    QHeaderView *header = grid->horizontalHeader();
    user::TextRecordingDevice device(header->size());
    header->render(&device, {}, {}, QWidget::DrawChildren);
    const QRectF column(header->sectionViewportPosition(AgridColumn::AboveX), 0,
                        header->sectionSize(AgridColumn::AboveX), header->height());
    bool found = false;
    for (const user::DrawnText &text : device.texts()) {
        if (text.text != caption)
            continue;
        found = true;
        QVERIFY2(inside(text.box, column), qPrintable(describe(text.box) + describe(column)));
    }
    QVERIFY(found);

    // A printed table keeps the caption inside its column too: a tenth of a millimetre a unit.
    const double unitsPerMm = 10.0;
    user::TextRecordingDevice paper(QSize(2100, 2970));
    {
        QPainter painter(&paper);
        grid->render(&painter, QRectF(0, 0, 2100, 2970), unitsPerMm);
    }
    const double columnWidth = grid->columnWidthPx(AgridColumn::AboveX) * 25.4 / 96.0 * unitsPerMm;
    found = false;
    for (const user::DrawnText &text : paper.texts()) {
        if (text.text != caption)
            continue;
        found = true;
        QVERIFY2(text.box.width() <= columnWidth,
                 qPrintable(u"%1 wide in a column of %2"_s.arg(text.box.width()).arg(columnWidth)));
    }
    QVERIFY(found);
}

void TestTextsFit::printedTitleKeepsInsideNarrowMarginsAndLessDetail()
{
    for (const char *tool : {"pdftoppm", "pdftotext"})
        QVERIFY(
            !requireReader(QString::fromLatin1(tool), QStringLiteral("poppler-utils")).isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    fixture.dialogs.printOutputFolder = dir.path();
    fixture.computeSmallRun();
    fixture.switchCutOn("xcutbox");
    fixture.dialogs.expect(DialogKind::Window);
    fixture.dialogs.expect(DialogKind::Print);
    bool used = false;
    fixture.dialogs.onWindow = [&](QDialog &preview) {
        auto *right = preview.findChild<QSpinBox *>(u"rightMargin"_s);
        // Tab, not Return, which would press the dialog's default button, "Print".
        QVERIFY(user::typeInto(right, u"33"_s, false));
        QVERIFY(user::pressKey(Qt::Key_Tab));
        QCOMPARE(right->value(), 33);
        // "Detail" at its "Less" end.
        auto *detail = preview.findChild<QSlider *>(u"detailSlider"_s);
        QVERIFY(user::click(detail));
        QVERIFY(user::pressKey(Qt::Key_Home));
        QCOMPARE(detail->value(), detail->minimum());
        QVERIFY(user::clickButton(&preview, u"Print"_s));
        used = true;
    };
    QVERIFY(
        user::chooseMenuEntry(w().control<QToolButton>("Printbutton"), w().menuEntry("p_splot")));
    fixture.dialogs.onWindow = nullptr;
    QVERIFY(used);
    QCOMPARE(fixture.dialogs.printedFiles.size(), 1);
    const QString pdf = fixture.dialogs.printedFiles.last();

    // The graph's box on paper: its panel, drawn at 72 pixels to the inch (a point a pixel).
    const QString prefix = dir.filePath(u"page"_s);
    run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-png"_s, u"-singlefile"_s, pdf, prefix});
    const QImage page(prefix + u".png"_s);
    QVERIFY(!page.isNull());
    const QRectF graph = colourBox(page, w().Chart1()->panelColor(), 6);
    QVERIFY(!graph.isEmpty());
    // Every word of the title is on the page, inside the graph.
    const QString words = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    const QRegularExpression word(u"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                  "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"_s);
    QStringList found;
    for (QRegularExpressionMatchIterator it = word.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // Whether "fi" comes as one ligature or two letters is not this test's concern.
        const QString text = m.captured(5).replace(QChar(0xFB01), u"fi"_s);
        if (text != u"Specified"_s && text != u"Actual"_s && text != u"Iterations"_s)
            continue;
        found.append(text);
        QVERIFY2(graph.adjusted(-1, -1, 1, 1).contains(box),
                 qPrintable(text + describe(box) + u" outside "_s + describe(graph)));
    }
    QCOMPARE(found, (QStringList{u"Specified"_s, u"Actual"_s, u"Iterations"_s}));
}

void TestTextsFit::tickLabelsKeepABlankApartAtTheDefaultZoom()
{
    fixture.compute();
    QVERIFY(w().run().statistics.samplesInRun > 0);
    for (Chart *chart : {w().Chart1(), w().Chart2()}) {
        QVERIFY(user::clickTab(w().pager(),
                               chart == w().Chart1() ? "Correlation Plot" : "Cut-Score Graphics"));
        const QPointF plotBottomLeft = [chart] {
            chart->replotNow();
            return chart->dataToPixel(chart->axisMinimum(Qt::Horizontal),
                                      chart->axisMinimum(Qt::Vertical));
        }();
        // The X labels where every output draws them, and the screen's pixels of them.
        QList<user::DrawnText> labels;
        for (const user::DrawnText &text : drawnTexts(chart))
            if (isNumber(text.text) && text.box.top() > plotBottomLeft.y())
                labels.append(text);
        QVERIFY(labels.size() >= 2);
        std::sort(labels.begin(), labels.end(),
                  [](const auto &a, const auto &b) { return a.box.left() < b.box.left(); });
        const QImage shown = user::painted(chart);
        for (qsizetype i = 1; i < labels.size(); ++i) {
            const user::DrawnText &left = labels[i - 1];
            const user::DrawnText &right = labels[i];
            // Drawn: the boxes a blank apart at least.
            const double blank = QFontMetricsF(right.font).horizontalAdvance(u' ');
            const double gap = right.box.left() - left.box.right();
            QVERIFY2(gap >= blank, qPrintable(u"%1 and %2 are %3 apart, a blank is %4"_s
                                                  .arg(left.text, right.text)
                                                  .arg(gap)
                                                  .arg(blank)));
            // On screen: the ink of the two labels at least as far apart as in the same two
            // numbers written with a blank between them.
            const QRect band = left.box.united(right.box).toAlignedRect().adjusted(-2, 0, 2, 0);
            const double split = (left.box.right() + right.box.left()) / 2.0;
            const int shownGap = inkGap(shown.copy(band), split - band.left());
            const int writtenGap = inkGap(written(left.text, right.text, left.font),
                                          written(left.text, {}, left.font).width() - 2);
            QVERIFY2(shownGap >= writtenGap,
                     qPrintable(u"%1 and %2 show %3 px apart, written with a blank %4 px"_s
                                    .arg(left.text, right.text)
                                    .arg(shownGap)
                                    .arg(writtenGap)));
        }
    }
}

QTEST_MAIN(TestTextsFit)
#include "tst_texts_fit.moc"
