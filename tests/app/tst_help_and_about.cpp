// The Help menu as the user reaches it: the help page and the About window with its two
// addresses.
#include "main_window_fixture.h"
#include "ui/app/about_window.h"
#include "ui/platform/qt_dialog_service.h"

#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

class TestHelpAndAbout : public QObject
{
    Q_OBJECT

private slots:
    // init and cleanup bracket every test function and every data row, so each one starts from a
    // freshly opened main window.
    void init() { fixture.open(); }
    void cleanup() { fixture.close(); }
    void helpOpensThePageBelowTheStartFolder();
    void aboutWindow_data();
    void aboutWindow();
    void shellAddresses_data();
    void shellAddresses();
    void aboutClosesOnALeftClickOnly();

private:
    // "Help" and "About" are entries of the menu on the tool button named "Tools_button"; the
    // tests choose them by their captions.
    QToolButton *helpMenu() { return fixture.window->control<QToolButton>("Tools_button"); }
    MainWindowFixture fixture;
};

void TestHelpAndAbout::helpOpensThePageBelowTheStartFolder()
{
    // The shell open is expected before the entry is chosen, and the target that was opened is
    // then read back as the text of the last shown record.
    fixture.dialogs.expect(DialogKind::Shell);
    QVERIFY(user::chooseMenuEntry(helpMenu(), "Help"));
    // The page path is built from the current folder, so the test must run where the program
    // starts; a run from /src gives /src/HTML/index.html.
    QCOMPARE(fixture.dialogs.shown.last().text, QDir::currentPath() + "/HTML/index.html");
    // The path stored in the run's paths must be the same text that was opened.
    QCOMPARE(fixture.window->run().paths.helpPage, fixture.dialogs.shown.last().text);
}

void TestHelpAndAbout::aboutWindow_data()
{
    QTest::addColumn<QString>("button"); // empty: a click on the panel
    QTest::addColumn<QString>("address");
    // The panel row has no address, so no shell open is expected and the final address comparison
    // is skipped.
    QTest::newRow("panel") << ""
                           << "";
    QTest::newRow("web page") << "Program Web Page"
                              << "marlox.example.org/Marlox/Marlox.html";
    QTest::newRow("support") << "Contact Support"
                             << "https://marlox.example.org/Marlox/query/query.html";
}

void TestHelpAndAbout::aboutWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, address);
    // Both flags are set inside the callback and checked after the modal window returns;
    // openAfterOtherButtons starts true so that button rows, which never click other buttons, pass
    // that check.
    bool closedByItself = false;
    bool openAfterOtherButtons = true;
    // Expectations follow the order in which the dialogs appear: the About window first, then, for
    // a button row, the shell open that its button triggers.
    fixture.dialogs.expect(DialogKind::Window);
    if (!address.isEmpty())
        fixture.dialogs.expect(DialogKind::Shell);
    // The callback runs while the modal window shows; a failing QCOMPARE or QVERIFY inside it
    // returns only from the lambda, which is why its results are carried out through the captured
    // flags.
    fixture.dialogs.onWindow = [&](QDialog &window) {
        // The window shown must be the one About window that the program windows own.
        QCOMPARE(&window, static_cast<QDialog *>(&fixture.windows->aboutWindow()));
        QCOMPARE(window.size(), QSize(500, 350));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(user::paintedTexts(&window).contains("Version 1.2, May 2021"));
        if (button.isEmpty()) {
            // Only a left click closes it.
            QWidget *panel = window.findChild<QWidget *>("AdvSmoothPanel1");
            // Each click with another button is made only while the window still shows, so a click
            // that closed it too early leaves openAfterOtherButtons false instead of clicking a
            // hidden widget.
            for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton})
                if (window.isVisible())
                    QVERIFY(user::click(panel, QPoint(300, 120), other));
            openAfterOtherButtons = window.isVisible();
            if (window.isVisible())
                QVERIFY(user::click(panel, QPoint(300, 120)));
        } else {
            // For a button row the click must both open the address and close the window.
            QVERIFY(user::clickButton(&window, button));
        }
        closedByItself = !window.isVisible();
    };
    QVERIFY(user::chooseMenuEntry(helpMenu(), "About"));
    // The callback is cleared so that later windows of this fixture do not run it with references
    // to locals that no longer exist.
    fixture.dialogs.onWindow = nullptr;
    QVERIFY(openAfterOtherButtons);
    QVERIFY(closedByItself);
    if (!address.isEmpty())
        QCOMPARE(fixture.dialogs.shown.last().text, address);
}

void TestHelpAndAbout::shellAddresses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");
    QTest::newRow("no scheme") << "marlox.example.org/Marlox/Marlox.html"
                               << "http://marlox.example.org/Marlox/Marlox.html";
    QTest::newRow("https") << "https://marlox.example.org/Marlox/query/query.html"
                           << "https://marlox.example.org/Marlox/query/query.html";
}

void TestHelpAndAbout::shellAddresses()
{
    QFETCH(QString, target);
    QFETCH(QString, url);
    // A target without a scheme gets http added, and one with https keeps it unchanged.
    QCOMPARE(shellUrl(target).toString(), url);
    // An existing file must come out as a local-file URL rather than a web address; it is created
    // empty in a temporary folder that is removed when the test returns.
    QTemporaryDir folder;
    const QString page = folder.filePath("index.html");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(shellUrl(page).isLocalFile());
}

// Like the panel row of aboutWindow, but it clicks at a point clear of the buttons and the
// version, and it does not check visibility before each click.
void TestHelpAndAbout::aboutClosesOnALeftClickOnly()
{
    fixture.dialogs.expect(DialogKind::Window);
    bool openAfterOtherButtons = false;
    bool closedByLeftClick = false;
    fixture.dialogs.onWindow = [&](QDialog &window) {
        auto *panel = window.findChild<QWidget *>("AdvSmoothPanel1");
        const QPoint free(440, 320); // beside the buttons, below the version
        QVERIFY(user::click(panel, free, Qt::RightButton));
        QVERIFY(user::click(panel, free, Qt::MiddleButton));
        openAfterOtherButtons = window.isVisible();
        QVERIFY(user::click(panel, free));
        closedByLeftClick = !window.isVisible();
    };
    // The callback runs inside this call, so both flags are set by the time it returns.
    QVERIFY(user::chooseMenuEntry(fixture.window->control<QToolButton>("Tools_button"), "About"));
    fixture.dialogs.onWindow = nullptr;
    QVERIFY(openAfterOtherButtons);
    QVERIFY(closedByLeftClick);
}

// QTEST_MAIN creates the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHelpAndAbout)
#include "tst_help_and_about.moc"
