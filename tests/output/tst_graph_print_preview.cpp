// The graph print preview, driven as a user drives it: chosen from the Print menu, its boxes typed
// into, its buttons clicked and the graph dragged on the page; every page it prints goes to a PDF
// printer and is read back with poppler (page size, the graph's rectangle in pixels, text sizes).
// The current printer it changes is the one the next preview and the table prints use.
#include "core/generation/setup_grid_rows.h"
#include "main_window_fixture.h"
#include "readers.h"
#include "ui/output/print_page_view.h"
#include "ui/platform/chart.h"
#include "ui/platform/print_queue.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>

using marlox::SettingsRow;
using marlox::SetupColumn;

namespace {

// The panel colour of the graphs under test: nothing else on the page has it.
const QColor kPanel(255, 0, 255);

QString run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo's page size in points.
QSizeF pageSize(const QString &pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"))
            .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The page drawn by pdftoppm at 72 pixels to the inch: one pixel a point.
QImage renderedPage(const QString &pdf)
{
    const QString prefix = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The bounding box of the pixels of about that colour.
QRectF colourBox(const QImage &image, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                40)
                box |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(box);
}

// The height in points of the first word in pdftotext's boxes.
double wordHeight(const QString &pdf, const QString &word)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                          "yMax=\"([0-9.]+)\">%1</word>")
                               .arg(word))
            .match(run(QStringLiteral("pdftotext"),
                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0.0;
}

// The rectangle, in points, the graph should take on the printer's page: the margins are percent
// of the whole sheet, whatever page margins the printer has of its own.
QRectF expectedGraphRect(const QPrinter &printer, const QMarginsF &percent, const QSizeF &ratio)
{
    const QRectF area(QPointF(0, 0), printer.pageLayout().fullRect(QPageLayout::Point).size());
    const QRectF box(area.left() + area.width() * percent.left() / 100,
                     area.top() + area.height() * percent.top() / 100,
                     area.width() * (100 - percent.left() - percent.right()) / 100,
                     area.height() * (100 - percent.top() - percent.bottom()) / 100);
    if (ratio.isEmpty())
        return box;
    const QSizeF fitted = ratio.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
}

bool closeTo(const QRectF &found, const QRectF &expected, double tolerance = 2.0)
{
    return std::abs(found.left() - expected.left()) <= tolerance &&
           std::abs(found.top() - expected.top()) <= tolerance &&
           std::abs(found.right() - expected.right()) <= tolerance &&
           std::abs(found.bottom() - expected.bottom()) <= tolerance;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

// A click on the box or circle of a check box or radio button.
void clickIndicator(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton *>(button);
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

void typeInto(QSpinBox *box, int value)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace

// The preview's controls, found once it is shown.
struct Preview
{
    explicit Preview(QDialog &dialog) : window(dialog) {}
    template <typename T> T *get(const char *name)
    {
        return window.findChild<T *>(QString::fromLatin1(name));
    }
    QSpinBox *margin(int i)
    {
        const char *names[] = {"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
        return get<QSpinBox>(names[i]);
    }
    QMarginsF margins()
    {
        return QMarginsF(margin(0)->value(), margin(1)->value(), margin(2)->value(),
                         margin(3)->value());
    }
    void click(const char *button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }

    QDialog &window;
};

class TestGraphPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { fixture.close(); }

    void previewOpensAsTheCommandSetsIt();
    void printedPageFollowsTheOptions_data();
    void printedPageFollowsTheOptions();
    void backgroundPanelPrintsOnlyWhenChosen();
    void detailChangesTheSizeOfThePrint();
    void draggingMovesAndResizesTheGraph();
    void currentPrinterIsKeptForTheRun();
    void printerShownIsThePrinterUsed();
    void failedPrintKeepsThePreviewOpen_data();
    void failedPrintKeepsThePreviewOpen();

private:
    MainWindow &w() { return *fixture.window; }
    void compute()
    {
        fixture.computeSmallRun();
        // As once a cut is set: every print entry is open.
        fixture.switchCutOn("xcutbox");
        for (Chart *chart : {w().Chart1(), w().Chart2()})
            chart->setPanelColor(kPanel);
    }
    void choose(const char *entry)
    {
        QVERIFY(
            user::chooseMenuEntry(w().control<QToolButton>("Printbutton"), w().menuEntry(entry)));
    }
    // Opens the preview of entry and runs use on it, expecting the dialogs that come meanwhile;
    // the service closes it afterwards if use left it open.
    void preview(const char *entry, const std::function<void(Preview &)> &use,
                 const QList<DialogKind> &meanwhile = {})
    {
        fixture.dialogs.expect(DialogKind::Window);
        for (const DialogKind kind : meanwhile)
            fixture.dialogs.expect(kind);
        bool used = false;
        fixture.dialogs.onWindow = [&](QDialog &dialog) {
            Preview p(dialog);
            use(p);
            used = true;
        };
        choose(entry);
        fixture.dialogs.onWindow = nullptr;
        QVERIFY(used);
    }
    QString lastPrint() const
    {
        const QStringList &files = fixture.dialogs.printedFiles;
        return files.isEmpty() ? QString() : files.last();
    }

    MainWindowFixture fixture;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestGraphPrintPreview::initTestCase()
{
    for (const char *reader : {"pdfinfo", "pdftoppm", "pdftotext"})
        QVERIFY(!requireReader(QLatin1String(reader), QStringLiteral("poppler-utils")).isEmpty());
}

void TestGraphPrintPreview::init()
{
    fixture.open();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    fixture.dialogs.printOutputFolder = dir->path();
    fixture.dialogs.printedFiles.clear();
    compute();
}

void TestGraphPrintPreview::previewOpensAsTheCommandSetsIt()
{
    w().Chart1()->setPrintMargins(QMarginsF(1, 2, 3, 4)); // from an earlier preview
    preview("p_splot", [&](Preview &p) {
        QCOMPARE(p.window.windowTitle(), QStringLiteral("Print the Correlation Scatterplot"));
        QVERIFY(p.window.isMaximized());
        QVERIFY(!w().isVisible());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p.margin(i)->text(), QString::number(i % 2 == 0 ? 15 : 9));
        QVERIFY(p.get<QRadioButton>("portraitButton")->isChecked());
        QCOMPARE(p.get<QSlider>("detailSlider")->value(), 0);
        QVERIFY(p.get<QCheckBox>("printPanelBox")->isChecked());
        // The page shows the graph: its panel fills the margin box.
        auto *view = p.get<PrintPageView>("pageView");
        const QImage shown = view->grab().toImage();
        QVERIFY(closeTo(colourBox(shown, kPanel), view->marginBoxRect(), 2.5));
        p.click("closeButton");
        QVERIFY(!p.window.isVisible());
    });
    QVERIFY(w().isVisible());
    QVERIFY(fixture.dialogs.printedFiles.isEmpty());
    // Closing the preview is no new activation: the required correlation stays.
    QCOMPARE(w().sgrid()->cell(SetupColumn::Specified, SettingsRow::RequiredCorrelation),
             QStringLiteral("0.500"));
}

void TestGraphPrintPreview::printedPageFollowsTheOptions_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QMarginsF>("typed"); // nothing typed where null
    QTest::addColumn<bool>("landscape");
    QTest::newRow("scatterplot fills the margins") << "p_splot" << QMarginsF() << false;
    QTest::newRow("typed margins move it") << "p_splot" << QMarginsF(30, 20, 5, 40) << false;
    QTest::newRow("landscape") << "p_splot" << QMarginsF() << true;
    QTest::newRow("cut-score graph keeps its proportions") << "p_cplot" << QMarginsF() << false;
    QTest::newRow("cut-score graph in other margins")
        << "p_cplot" << QMarginsF(5, 30, 40, 10) << true;
}

void TestGraphPrintPreview::printedPageFollowsTheOptions()
{
    QFETCH(QString, entry);
    QFETCH(QMarginsF, typed);
    QFETCH(bool, landscape);
    QMarginsF margins;
    preview(
        qPrintable(entry),
        [&](Preview &p) {
            if (!typed.isNull()) {
                const double values[] = {typed.left(), typed.top(), typed.right(), typed.bottom()};
                for (int i = 0; i < 4; ++i)
                    typeInto(p.margin(i), int(values[i]));
            }
            if (landscape)
                clickIndicator(p.get<QRadioButton>("landscapeButton"));
            margins = p.margins();
            p.click("printButton");
            QVERIFY(!p.window.isVisible()); // printing ends the preview
        },
        {DialogKind::Print});
    QCOMPARE(margins, typed.isNull() ? QMarginsF(15, 9, 15, 9) : typed);
    QCOMPARE(fixture.dialogs.printedFiles.size(), 1);
    const QString pdf = lastPrint();

    const QSizeF size = pageSize(pdf);
    QVERIFY2(landscape ? size.width() > size.height() : size.width() < size.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    const QPrinter &printer = fixture.dialogs.printer();
    QCOMPARE(size.toSize(), printer.pageLayout().fullRect(QPageLayout::Point).size().toSize());

    Chart *chart = entry == u"p_splot" ? w().Chart1() : w().Chart2();
    const QSizeF ratio = chart == w().Chart2() ? QSizeF(chart->size()) : QSizeF();
    const QRectF expected = expectedGraphRect(printer, margins, ratio);
    const QRectF found = colourBox(renderedPage(pdf), kPanel);
    QVERIFY2(closeTo(found, expected),
             qPrintable(describe(found) + QStringLiteral(" instead of ") + describe(expected)));
}

void TestGraphPrintPreview::backgroundPanelPrintsOnlyWhenChosen()
{
    for (const bool printed : {false, true}) {
        preview("p_splot",
                [&](Preview &p) {
                    auto *box = p.get<QCheckBox>("printPanelBox");
                    if (!printed) {
                        clickIndicator(box);
                        QVERIFY(!box->isChecked());
                    }
                    // What the page shows is what prints.
                    const QImage shown = p.get<PrintPageView>("pageView")->grab().toImage();
                    QCOMPARE(colourBox(shown, kPanel).isEmpty(), !printed);
                    p.click("printButton");
                },
                {DialogKind::Print});
        const QImage page = renderedPage(lastPrint());
        QCOMPARE(colourBox(page, kPanel).isEmpty(), !printed);
        // The plot itself prints either way.
        QVERIFY(!colourBox(page, Qt::black).isEmpty());
    }
}

void TestGraphPrintPreview::detailChangesTheSizeOfThePrint()
{
    // From less detail to more: Home, as it starts, End.
    QList<double> heights;
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_unknown, Qt::Key_End}) {
        preview("p_splot",
                [&](Preview &p) {
                    auto *slider = p.get<QSlider>("detailSlider");
                    if (key != Qt::Key_unknown) {
                        QTest::mouseClick(slider, Qt::LeftButton, {}, slider->rect().center());
                        QTest::keyClick(slider, key);
                    }
                    p.click("printButton");
                },
                {DialogKind::Print});
        heights << wordHeight(lastPrint(), QStringLiteral("Actual"));
    }
    QVERIFY2(heights[1] > 0, "the title is not in the print");
    // Each end halves or doubles the size of the text on paper.
    QVERIFY2(std::abs(heights[0] / heights[1] - 2.0) < 0.25,
             qPrintable(QString::number(heights[0])));
    QVERIFY2(std::abs(heights[2] / heights[1] - 0.5) < 0.07,
             qPrintable(QString::number(heights[2])));
}

void TestGraphPrintPreview::draggingMovesAndResizesTheGraph()
{
    QMarginsF margins;
    preview(
        "p_splot",
        [&](Preview &p) {
            auto *view = p.get<PrintPageView>("pageView");
            const QRectF area = view->paperRect();
            const QRectF box = view->marginBoxRect();
            // A tenth of the page to the right and a twentieth down.
            const QPoint from = box.center().toPoint();
            const QPoint to = from + QPoint(int(area.width() / 10), int(area.height() / 20));
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, (from + to) / 2);
            QTest::mouseMove(view, to);
            // Only an outline follows the mouse; the graph stays until the button is released.
            QCOMPARE(p.margins(), QMarginsF(15, 9, 15, 9));
            const QImage dragging = view->grab().toImage();
            QVERIFY(closeTo(colourBox(dragging, kPanel), box, 2.5));
            const QRectF outline = box.translated(to - from);
            // The rows about the outline's top edge, which falls between two pixel rows.
            const QRect band =
                QRectF(outline.left(), outline.top() - 1, outline.width(), 3).toRect();
            const QRectF blue = colourBox(dragging.copy(band), Qt::blue).translated(band.topLeft());
            QVERIFY2(closeTo(blue, QRectF(outline.topLeft(), QSizeF(outline.width(), 1)), 3),
                     qPrintable(describe(blue) + QStringLiteral(" along ") + describe(outline)));
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
            QCOMPARE(p.margins(), QMarginsF(25, 14, 5, 4));
            // The bottom right handle, dragged up and left by a tenth of the page.
            const QPoint corner = view->marginBoxRect().bottomRight().toPoint();
            const QPoint inward = corner - QPoint(int(area.width() / 10), int(area.height() / 10));
            QTest::mousePress(view, Qt::LeftButton, {}, corner);
            QTest::mouseMove(view, inward);
            QTest::mouseRelease(view, Qt::LeftButton, {}, inward);
            margins = p.margins();
            QCOMPARE(margins, QMarginsF(25, 14, 15, 14));
            QVERIFY(closeTo(colourBox(view->grab().toImage(), kPanel), view->marginBoxRect(), 2.5));
            p.click("printButton");
        },
        {DialogKind::Print});
    QCOMPARE(w().Chart1()->printMargins(), margins);
    const QRectF expected = expectedGraphRect(fixture.dialogs.printer(), margins, QSizeF());
    const QRectF found = colourBox(renderedPage(lastPrint()), kPanel);
    QVERIFY2(closeTo(found, expected),
             qPrintable(describe(found) + QStringLiteral(" instead of ") + describe(expected)));
}

void TestGraphPrintPreview::currentPrinterIsKeptForTheRun()
{
    const auto startsIn = [&](const char *entry, const char *radio) {
        bool checked = false;
        preview(entry, [&](Preview &p) { checked = p.get<QRadioButton>(radio)->isChecked(); });
        return checked;
    };
    // The first preview chooses landscape and, in the printer's set-up, A5 paper.
    fixture.dialogs.onPrinterSetup = [](QPrinter &printer) {
        printer.setPageSize(QPageSize(QPageSize::A5));
    };
    preview("p_splot",
            [&](Preview &p) {
                clickIndicator(p.get<QRadioButton>("landscapeButton"));
                p.click("setupButton");
                const QRectF paper = p.get<PrintPageView>("pageView")->paperRect();
                QVERIFY(paper.width() > paper.height());
                p.click("closeButton");
            },
            {DialogKind::PrinterSetup});
    fixture.dialogs.onPrinterSetup = nullptr;

    // The next preview starts there and prints there.
    preview("p_cplot",
            [&](Preview &p) {
                QVERIFY(p.get<QRadioButton>("landscapeButton")->isChecked());
                p.click("printButton");
            },
            {DialogKind::Print});
    const QSizeF a5(420, 595);
    QCOMPARE(pageSize(lastPrint()).toSize(), a5.transposed().toSize());

    // The table prints go to the same printer, each in its own orientation, and the next
    // preview starts from the orientation the last of them set.
    fixture.dialogs.expect(DialogKind::Print);
    choose("p_table1");
    QCOMPARE(pageSize(lastPrint()).toSize(), a5.toSize());
    QVERIFY(startsIn("p_splot", "portraitButton"));
    fixture.dialogs.expect(DialogKind::Print);
    choose("p_table2");
    QCOMPARE(pageSize(lastPrint()).toSize(), a5.transposed().toSize());
    QVERIFY(startsIn("p_splot", "landscapeButton"));
}

void TestGraphPrintPreview::printerShownIsThePrinterUsed()
{
    fixture.dialogs.printers = {{QStringLiteral("Scripted Printer"), true},
                                {QStringLiteral("Second Printer"), true}};
    const auto shownPrinter = [](Preview &p) {
        return user::paintedTexts(p.get<QComboBox>("printerBox")).join(QString());
    };
    // Chosen in one preview, the printer prints there and in the next preview.
    preview("p_splot", [&](Preview &p) {
        QCOMPARE(shownPrinter(p), QStringLiteral("Scripted Printer"));
        QVERIFY(user::chooseInComboBox(p.get<QComboBox>("printerBox"),
                                       QStringLiteral("Second Printer")));
        QCOMPARE(shownPrinter(p), QStringLiteral("Second Printer"));
        p.click("closeButton");
    });
    preview("p_cplot",
            [&](Preview &p) {
                QCOMPARE(shownPrinter(p), QStringLiteral("Second Printer"));
                p.click("printButton");
            },
            {DialogKind::Print});
    QCOMPARE(fixture.dialogs.printedOn, QStringList{QStringLiteral("Second Printer")});
    // Deleted since, it gives way to the default printer, which the box shows and which prints.
    fixture.dialogs.printers.removeLast();
    preview("p_splot",
            [&](Preview &p) {
                QCOMPARE(shownPrinter(p), QStringLiteral("Scripted Printer"));
                p.click("printButton");
                QVERIFY(!p.window.isVisible());
            },
            {DialogKind::Print});
    QCOMPARE(fixture.dialogs.printedOn.last(), QStringLiteral("Scripted Printer"));
    QCOMPARE(fixture.dialogs.printedFiles.size(), 2);
}

void TestGraphPrintPreview::failedPrintKeepsThePreviewOpen_data()
{
    QTest::addColumn<QString>("printers"); // refusing jobs; deleted while the preview is open
    QTest::addColumn<QString>("message");
    QTest::newRow("printer refuses jobs")
        << "refusing" << printqueue::notAcceptingMessage(QStringLiteral("Scripted Printer"));
    QTest::newRow("printer deleted meanwhile")
        << "deleted" << printqueue::notInstalledMessage(QStringLiteral("Scripted Printer"));
    QTest::newRow("no printer installed") << "none" << printqueue::noPrinterMessage();
}

void TestGraphPrintPreview::failedPrintKeepsThePreviewOpen()
{
    QFETCH(QString, printers);
    QFETCH(QString, message);
    if (printers == u"refusing")
        fixture.dialogs.printers.first().acceptsJobs = false;
    else if (printers == u"none")
        fixture.dialogs.printers.clear();
    QString shownAfter;
    preview("p_splot",
            [&](Preview &p) {
                if (printers == u"deleted")
                    fixture.dialogs.printers = {{QStringLiteral("Other Printer"), true}};
                p.click("printButton");
                QVERIFY(p.window.isVisible());
                shownAfter = p.get<QComboBox>("printerBox")->currentText();
                p.click("closeButton");
            },
            {DialogKind::Print, DialogKind::Error});
    QCOMPARE(fixture.dialogs.shown.last().kind, DialogKind::Error);
    QCOMPARE(fixture.dialogs.shown.last().text, message);
    QVERIFY(fixture.dialogs.printedFiles.isEmpty());
    QVERIFY(w().isVisible());
    // After the error the box shows the printer that would print now.
    if (printers == u"deleted")
        QCOMPARE(shownAfter, QStringLiteral("Other Printer"));
}

QTEST_MAIN(TestGraphPrintPreview)
#include "tst_graph_print_preview.moc"
