// Where the main window opens, on a screen smaller than the window (1400 x 900 at a scale of 1.5)
// and on a large one. The test runs with two such screens (see the test's environment).
#include "main_window_fixture.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void opensInsideTheScreen_data();
    void opensInsideTheScreen();

private:
    ScriptedDialogService dialogs;
    std::unique_ptr<ProgramWindows> windows;
};

void TestWindowPlacement::cleanup()
{
    windows.reset();
    QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join(u'|')));
}

void TestWindowPlacement::opensInsideTheScreen_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<bool>("fits");
    QTest::newRow("smaller than the window") << "small" << false;
    QTest::newRow("larger than the window") << "large" << true;
}

void TestWindowPlacement::opensInsideTheScreen()
{
    QFETCH(QString, screenName);
    QFETCH(bool, fits);
    QScreen *screen = nullptr;
    for (QScreen *candidate : QGuiApplication::screens())
        if (candidate->name() == screenName)
            screen = candidate;
    QVERIFY2(screen, "the test runs without its screens");
    QCOMPARE(screen->devicePixelRatio(), 1.5);
    const QRect room = screen->availableGeometry();

    windows = std::make_unique<ProgramWindows>(dialogs);
    MainWindow &window = windows->mainWindow();
    window.setScreen(screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window's top left corner lies in the screen's room.
    const QRect frame = window.frameGeometry();
    QVERIFY2(room.contains(frame.topLeft()),
             qPrintable(QStringLiteral("window at %1, %2").arg(frame.x()).arg(frame.y())));
    // The tabs and the command bar's menus start inside the room too.
    for (QWidget *control : {static_cast<QWidget *>(window.pager()->tabBar()),
                             static_cast<QWidget *>(window.control<QToolButton>("Tools_button"))})
        QVERIFY(room.contains(control->mapToGlobal(QPoint(0, 0))));
    QScrollArea *content = window.findChild<QScrollArea *>(QStringLiteral("contentScroller"));
    QVERIFY(content);
    if (fits) {
        // Centred in the room, at the designed size, with nothing to scroll.
        QVERIFY(qAbs(frame.center().x() - room.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - room.center().y()) <= 1);
        QCOMPARE(window.size(), QSize(1141, 704));
        QVERIFY(!content->verticalScrollBar()->isVisible());
        QVERIFY(!content->horizontalScrollBar()->isVisible());
    } else {
        // As large as the room, and the content scrolls: dragged to the end, the reset button
        // in the bottom left corner is in the room.
        QCOMPARE(frame.topLeft(), room.topLeft());
        QVERIFY(room.contains(frame));
        QVERIFY(content->verticalScrollBar()->isVisible());
        QVERIFY(content->horizontalScrollBar()->isVisible());
        QWidget *reset = window.control<QWidget>("AdvGlowButton4");
        QVERIFY(!room.contains(reset->mapToGlobal(reset->rect().center())));
        content->verticalScrollBar()->setValue(content->verticalScrollBar()->maximum());
        QVERIFY(room.contains(reset->mapToGlobal(reset->rect().center())));
        QVERIFY(user::click(reset));
    }
    // The pages are laid out at fixed places: the content keeps its designed size.
    QCOMPARE(content->widget()->size(), QSize(1141, 704));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
