// The help page as a reader meets it: it lies where "Help" opens it, Debian's XML and HTML readers
// accept it, it needs nothing beyond its own folder, and the captions and messages it documents
// are exactly those the program shows. The test runs in the source folder, where the program is
// started from and the page is shipped.
#include "core/cutscore/cut_scores_from_percentages.h"
#include "core/cutscore/two_test_comparison.h"
#include "core/generation/correlated_sample_generator.h"
#include "core/generation/settings_checks.h"
#include "main_window_fixture.h"
#include "readers.h"
#include "ui/app/about_window.h"
#include "ui/cutscore/cut_score_calculator.h"
#include "ui/graphs/axes_dialog.h"
#include "ui/graphs/lines_dialog.h"
#include "ui/graphs/titles_dialog.h"
#include "ui/platform/chart.h"
#include "ui/platform/gradient_panel.h"
#include "ui/platform/string_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>
#include <QXmlStreamReader>

namespace {

// Carriage returns become spaces, and runs of white space collapse to one space with the ends
// trimmed: "Sample\r\n  size " becomes "Sample size".
QString normalized(QString text)
{
    return text.replace(u'\r', u' ').simplified();
}

// A shown caption: the mnemonic ampersands of buttons and tabs removed ("&&" shows as one).
QString shownCaption(QString text)
{
    // "&&" is parked as \x01 so that removing the single mnemonic ampersands does not eat it:
    // "Save && &Close" becomes "Save \x01 Close" and then "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return normalized(text);
}

bool hasLetter(const QString &text)
{
    // Texts without any letter, such as empty tooltips, "-" or "0.000", are not captions and are
    // skipped by addCaption.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

void addCaption(QSet<QString> &captions, const QString &text)
{
    if (hasLetter(text))
        captions.insert(normalized(text));
}

// Every caption a window shows: labels, buttons, group titles, tabs, menu entries, hints, panel
// captions and the caption cells of its grids.
void collectCaptions(QWidget *window, QSet<QString> &captions)
{
    // Label and group texts are stored as they are, and only button, tab and menu texts have their
    // ampersands removed.
    for (const QLabel *label : window->findChildren<QLabel *>())
        addCaption(captions, label->text());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        addCaption(captions, shownCaption(button->text()));
    for (const QGroupBox *group : window->findChildren<QGroupBox *>())
        addCaption(captions, group->title());
    for (const QTabBar *tabs : window->findChildren<QTabBar *>())
        for (int index = 0; index < tabs->count(); ++index)
            addCaption(captions, shownCaption(tabs->tabText(index)));
    for (const QMenu *menu : window->findChildren<QMenu *>())
        for (const QAction *entry : menu->actions())
            addCaption(captions, shownCaption(entry->text()));
    // Every widget's tooltip is read, and empty ones are dropped by the letter check.
    for (const QWidget *widget : window->findChildren<QWidget *>())
        addCaption(captions, widget->toolTip());
    for (const GradientPanel *panel : window->findChildren<GradientPanel *>())
        addCaption(captions, panel->caption());
    // Only a grid's fixed cells count: every column of each fixed row, then the fixed columns of
    // the other rows, so corner cells are read once and data cells never.
    for (const StringGrid *grid : window->findChildren<StringGrid *>()) {
        for (int row = 0; row < grid->fixedRows(); ++row)
            for (int col = 0; col < grid->columnCount(); ++col)
                addCaption(captions, grid->cell(col, row));
        for (int col = 0; col < grid->fixedColumns(); ++col)
            for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
                addCaption(captions, grid->cell(col, row));
    }
}

// What readPage gathers from the help page, in document order.
struct PageText
{
    QStringList captions; // <span class="ui">
    QStringList messages; // class "msg"
    // Every id value; in-page "#" references must name one of them.
    QStringList ids;
    QStringList references;      // href and src values
    QStringList forbiddenThings; // elements or style text that would reach outside the page
};

// The page is read as XML, so it must be well-formed; error must not be null. On an open failure
// the result is empty and error is set; on a parse error it holds what was read before the error,
// and error gives the message with its line.
PageText readPage(const QString &path, QString *error)
{
    PageText page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return page;
    }
    QXmlStreamReader xml(&file);
    // readNext returns Invalid on an error, so the loop stops either at the end of the document or
    // at the first error.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString element = xml.name().toString();
        if (attributes.hasAttribute(QStringLiteral("id")))
            page.ids << attributes.value(QStringLiteral("id")).toString();
        for (const char *name : {"href", "src"})
            if (attributes.hasAttribute(QLatin1StringView(name)))
                page.references << attributes.value(QLatin1StringView(name)).toString();
        // Any of these elements counts as reaching outside the page, whatever its attributes.
        for (const char *outside : {"script", "iframe", "object", "embed", "img", "link", "base"})
            if (element == QLatin1StringView(outside))
                page.forbiddenThings << element;
        if (element == QStringLiteral("style")) {
            // Style text is read whole, and a url( or @import in it counts as loading a resource;
            // continue skips the class checks for the style element.
            const QString css = xml.readElementText();
            if (css.contains(QStringLiteral("url(")) || css.contains(QStringLiteral("@import")))
                page.forbiddenThings << QStringLiteral("a style that loads a resource");
            continue;
        }
        // class may hold several names separated by spaces; "ui" is tested first, so an element
        // with both names counts only as a caption.
        const QStringList classes =
            attributes.value(QStringLiteral("class")).toString().split(u' ', Qt::SkipEmptyParts);
        // readElementText consumes the element's children, so ids and references nested inside a
        // caption or message element are not collected.
        if (classes.contains(QStringLiteral("ui")))
            page.captions << normalized(
                xml.readElementText(QXmlStreamReader::IncludeChildElements));
        else if (classes.contains(QStringLiteral("msg")))
            page.messages << normalized(
                xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    // error stays untouched when the page parses, which initTestCase relies on by checking for an
    // empty string.
    if (xml.hasError())
        *error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return page;
}

// The page shows one variant of messages that differ only in the axis, the test's number or the
// attribute ("(or Y)", "(or #2)", "(also for Criterion and #2)").
QString firstVariant(QString message)
{
    // The Y, criterion and second-test variants are mapped onto one form: "Criterion #2 mean"
    // becomes "Test #2 mean" and then "Test #1 mean".
    message.replace(QStringLiteral("Y-axis variable"), QStringLiteral("X-axis variable"));
    message.replace(QStringLiteral("Y variable"), QStringLiteral("X variable"));
    message.replace(QStringLiteral("Y-variable"), QStringLiteral("X-variable"));
    message.replace(QStringLiteral("Criterion #"), QStringLiteral("Test #"));
    message.replace(QStringLiteral("#2"), QStringLiteral("#1"));
    return normalized(message);
}

marlox::BgridInputs validComparison()
{
    // Every cell of both tests gets a false first field and the seven values in row order;
    // programMessages starts from this and changes one cell.
    marlox::BgridInputs inputs{};
    const std::array<double, 7> values{0, 1, 0, 1, 0.5, 1, 0};
    for (auto &test : inputs)
        for (std::size_t row = 0; row < values.size(); ++row)
            test[row] = {false, values[row]};
    return inputs;
}

// Every message of "Compute", the comparison and the calculator that a user can meet.
QStringList programMessages()
{
    QStringList messages;
    // The faults are combined in one spec so that a single failedChecks call returns their
    // messages together.
    marlox::RunSettings failsEverything;
    failsEverything.r = 2;
    failsEverything.sampleSize = 5;
    failsEverything.iterations = 0;
    for (double *axis : {&failsEverything.xSd, &failsEverything.ySd})
        *axis = 0;
    // Mean between bounds that are the wrong way round: every bound check fails.
    failsEverything.xMin = failsEverything.yMin = 1;
    failsEverything.xMax = failsEverything.yMax = 0;
    failsEverything.xMean = failsEverything.yMean = 0.5;
    marlox::RunSettings tooLarge;
    // One above the largest allowed sample size gives the message for a size that is too large,
    // which failsEverything's size of 5 cannot give.
    tooLarge.sampleSize = marlox::kLargestSampleSize + 1;
    for (const marlox::RunSettings &spec : {failsEverything, tooLarge})
        for (const marlox::FailedCheck &check : marlox::failedChecks(spec))
            messages << check.text;
    // Messages are compared as whole texts, so any numbers the question text takes from these
    // arguments must appear on the page as well.
    messages << marlox::resampleQuestion(200, 200) << marlox::unreachableBoundsMessage();

    marlox::BgridInputs needData = validComparison();
    // Test 1's column is overwritten with {true, 0.0} readings, while test 2 stays as
    // validComparison built it.
    for (marlox::CellReading &cell : needData[0])
        cell = {true, 0.0};
    messages << marlox::compareTests(needData).message;
    // For each test, rows 1, 3 and 4 get 0, 0 and 1.5 one at a time in otherwise unchanged inputs,
    // which makes 6 comparisons.
    for (int test = 0; test < 2; ++test)
        for (auto [row, value] : {std::pair{1, 0.0}, {3, 0.0}, {4, 1.5}}) {
            marlox::BgridInputs inputs = validComparison();
            inputs[test][row] = {false, value};
            messages << marlox::compareTests(inputs).message;
        }

    const marlox::TestParamsTable unit{{{0, 1, 0, 1}, {0, 1, 0, 1}}};
    // 2 percentages, 2 tests and 2 rows give 8 calls, each setting one of four 50% cells to 150 or
    // 0.
    for (double percentage : {150.0, 0.0})
        for (int test = 0; test < 2; ++test)
            for (int row = 0; row < 2; ++row) {
                marlox::PercentInputs percentages{};
                for (auto &column : percentages)
                    column = {marlox::CellReading{false, 50.0}, marlox::CellReading{false, 50.0}};
                percentages[test][row] = {false, percentage};
                messages << marlox::computeCutScores(true, true, unit, percentages).message;
            }
    // These two messages are written here as text rather than produced by a call, so their wording
    // must be kept equal to the program's by hand.
    messages << QStringLiteral("Cell does not contain a float value")
             << QStringLiteral("Cell does not contain integer value");
    // Calls that give no message return empty strings, which are dropped before the comparison.
    messages.removeAll(QString());
    return messages;
}

} // namespace

// initTestCase reads the page once into text for all tests, while init and cleanup open and close
// the main window around each test.
class TestHelpPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void helpOpensThePage();
    void debianReadersAcceptThePage_data();
    void debianReadersAcceptThePage();
    void pageNeedsNothingBeyondItsFolder();
    void documentedCaptionsAreTheProgramsOwn();
    void documentedMessagesAreTheProgramsOwn();

private:
    MainWindowFixture fixture;
    QString page; // the page Help opens
    PageText text;
};

void TestHelpPage::initTestCase()
{
    page = QDir::current().filePath(QStringLiteral("HTML/index.html"));
    QString error;
    text = readPage(page, &error);
    // A failure in initTestCase stops the whole run, so no test below uses a page that could not
    // be read or parsed.
    QVERIFY2(error.isEmpty(), qPrintable(page + QStringLiteral(": ") + error));
}

void TestHelpPage::helpOpensThePage()
{
    auto *help = fixture.window->control<QToolButton>("Tools_button");
    fixture.dialogs.expect(DialogKind::Shell);
    QVERIFY(user::chooseMenuEntry(help, QStringLiteral("Help")));
    const QString opened = fixture.dialogs.shown.last().text;
    // Paths are compared in canonical form so that another spelling of the same file still
    // matches; a missing file gives an empty canonical path on both sides, hence the separate
    // isFile check.
    QCOMPARE(QFileInfo(opened).canonicalFilePath(), QFileInfo(page).canonicalFilePath());
    QVERIFY2(QFileInfo(opened).isFile(), qPrintable(opened));
}

void TestHelpPage::debianReadersAcceptThePage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // --noout stops the reader from echoing the document, --nonet forbids fetching a DTD or entity
    // over the network, and --html switches to the HTML parser; both rows must pass.
    QTest::newRow("well-formed XML") << QStringList{"--noout", "--nonet"};
    QTest::newRow("HTML") << QStringList{"--html", "--noout", "--nonet"};
}

void TestHelpPage::debianReadersAcceptThePage()
{
    QFETCH(QStringList, arguments);
    const QString xmllint =
        requireReader(QStringLiteral("xmllint"), QStringLiteral("libxml2-utils"));
    // An empty path means the reader could not be found, which fails the row.
    QVERIFY(!xmllint.isEmpty());
    QProcess reader;
    // The page is appended to the row's copy of the arguments.
    reader.start(xmllint, arguments << page);
    // The reader gets up to 30 seconds, and one that has not finished by then fails the row.
    QVERIFY(reader.waitForFinished(30000));
    const QString complaints = QString::fromLocal8Bit(reader.readAllStandardError());
    QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
             qPrintable(complaints));
    // Exit code 0 is not enough, because any warning on standard error fails the row too.
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
}

void TestHelpPage::pageNeedsNothingBeyondItsFolder()
{
    QVERIFY2(text.forbiddenThings.isEmpty(), qPrintable(text.forbiddenThings.join(u',')));
    // A page without references would pass the loop trivially, so at least one is required.
    QVERIFY(!text.references.isEmpty());
    const QDir folder = QFileInfo(page).dir();
    for (const QString &reference : text.references) {
        // A reference is split at its first '#': "index.html#setup" gives the file "index.html"
        // and the anchor "setup", while "#setup" gives an empty file.
        const qsizetype hash = reference.indexOf(u'#');
        const QString file = reference.left(hash < 0 ? reference.size() : hash);
        const QString anchor = hash < 0 ? QString() : reference.mid(hash + 1);
        // Any colon rejects a reference, which covers schemes such as http: or mailto: and drive
        // letters; a leading slash would be an absolute path.
        QVERIFY2(!reference.contains(QStringLiteral(":")) && !reference.startsWith(u'/'),
                 qPrintable(reference + QStringLiteral(" leaves the page's folder")));
        // A file reference must exist in the page's folder, and an anchor-only reference must
        // match a collected id; an anchor after a file name is not checked.
        if (!file.isEmpty())
            QVERIFY2(folder.exists(file), qPrintable(reference + QStringLiteral(" is missing")));
        if (file.isEmpty())
            QVERIFY2(text.ids.contains(anchor),
                     qPrintable(reference + QStringLiteral(" points to no anchor")));
    }
}

void TestHelpPage::documentedCaptionsAreTheProgramsOwn()
{
    QSet<QString> shown;
    MainWindow *main = fixture.window;
    // The data table gets its header with the first run.
    QVERIFY(user::click(main->computeButton()));
    // The run must be over when the click returns, otherwise the captions would be read in the
    // middle of a run.
    QVERIFY(!main->isRunning());
    // The window title is added by hand because collectCaptions reads only child widgets.
    addCaption(shown, main->windowTitle());
    const ProgramWindows &windows = *fixture.windows;
    for (QWidget *window : std::initializer_list<QWidget *>{
             main, &windows.titlesDialog(), &windows.axesDialog(), &windows.linesDialog(),
             &windows.aboutWindow(), &windows.calculator()})
        collectCaptions(window, shown);
    // The series titles of both charts count as captions as well.
    for (const Chart *chart : {main->Chart1(), main->Chart2()})
        for (int index = 0; index < chart->seriesCount(); ++index)
            addCaption(shown, chart->series(index).title());

    // The check goes both ways: every documented caption must be shown somewhere, and every shown
    // text with a letter must be documented; the lists are sorted so that failure messages come
    // out in a stable order.
    const QSet<QString> documented(text.captions.cbegin(), text.captions.cend());
    QStringList unknown = (documented - shown).values();
    QStringList undocumented = (shown - documented).values();
    unknown.sort();
    undocumented.sort();
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("the program shows no caption ") + unknown.join(u'|')));
    QVERIFY2(undocumented.isEmpty(),
             qPrintable(QStringLiteral("the page does not document ") + undocumented.join(u'|')));
}

void TestHelpPage::documentedMessagesAreTheProgramsOwn()
{
    const QStringList messages = programMessages();
    // The lower bound keeps a generator that gives few or no messages from passing both checks.
    QVERIFY(messages.size() > 30);
    QSet<QString> known;
    QStringList missing;
    for (const QString &message : messages) {
        // known holds the exact form and the first-variant form, so a page that shows only the
        // X/Test #1 form of a message still passes the reverse check.
        known << normalized(message) << firstVariant(message);
        // Page messages are only normalized, so the page must hold the exact text or the
        // first-variant text itself.
        if (!text.messages.contains(normalized(message)) &&
            !text.messages.contains(firstVariant(message)))
            missing << message;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("undocumented: ") + missing.join(u'|')));
    // Every documented message must be one the program can show.
    for (const QString &documented : text.messages)
        QVERIFY2(known.contains(documented),
                 qPrintable(QStringLiteral("the program shows no message ") + documented));
}

QTEST_MAIN(TestHelpPage)
#include "tst_help_page.moc"
