// The real save dialog (Qt's own file dialog), driven as a user drives it: the proposed or typed
// name stays whole when a file type is picked in the type box, by keyboard or by mouse, and the
// graph save then adds the type's extension to that whole name, so runs at different
// correlations never propose the same file.
#include "core/common/fixed_point_text.h"
#include "main_window_fixture.h"
#include "ui/output/graph_file_writer.h"
#include "ui/platform/qt_dialog_service.h"
#include "ui/platform/string_grid.h"
#include "user_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

// How the user picks the file type.
enum class Picking { Keyboard, Mouse };

// Waits for the save dialog to come up, then lets act work on it.
void whenDialogShows(const std::function<void(QFileDialog &)> &act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
        // A step that failed leaves the dialog open, which would wait for ever.
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->reject();
    });
    poll->start();
}

// Picks file type number type (from 1) in the dialog's type box, as the user would.
void pickType(QFileDialog &dialog, int type, Picking picking)
{
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    if (picking == Picking::Keyboard) {
        // Tab from the name field until the type box has the focus.
        QVERIFY(user::click(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))));
        for (int tabs = 0; tabs < 20 && !types->hasFocus(); ++tabs)
            QVERIFY(user::pressKey(Qt::Key_Tab));
        QVERIFY(types->hasFocus());
        const int from = types->currentIndex();
        for (int step = from; step < type - 1; ++step)
            QTest::keyClick(types, Qt::Key_Down);
        for (int step = from; step > type - 1; --step)
            QTest::keyClick(types, Qt::Key_Up);
    } else {
        QVERIFY(user::click(types));
        QAbstractItemView *list = types->view();
        QTRY_VERIFY(list->isVisible());
        // A release right after the list opens counts as the end of the opening click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QRect item = list->visualRect(list->model()->index(type - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    QTRY_COMPARE(types->currentIndex(), type - 1);
}

QLineEdit *nameField(QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

} // namespace

class TestQtDialogService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameStaysWholeWhenATypeIsPicked_data();
    void nameStaysWholeWhenATypeIsPicked();
    void graphSavesOfTwoRunsGetTwoNames();

private:
    QTemporaryDir m_config; // the user's settings folder for this test
};

void TestQtDialogService::initTestCase()
{
    // Qt's file dialog keeps its state among the user's settings: here, not in the real ones.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void TestQtDialogService::nameStaysWholeWhenATypeIsPicked_data()
{
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("typed"); // empty: the proposed name is kept
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("picking");
    const int png = static_cast<int>(GraphFileType::Png);
    for (const Picking picking : {Picking::Keyboard, Picking::Mouse}) {
        const char *how = picking == Picking::Keyboard ? "keyboard" : "mouse";
        QTest::addRow("proposed name with the decimals of r, %s", how)
            << "MarLox dataset r = 0.500" << QString() << png << int(picking);
        QTest::addRow("typed name with another extension, %s", how)
            << "MarLox dataset r = 0.500"
            << "plot.jpg" << png << int(picking);
    }
    QTest::newRow("a negative r, the last type")
        << "MarLox cut-score plot, dataset r = -0.250" << QString()
        << static_cast<int>(GraphFileType::Pdf) << int(Picking::Keyboard);
}

void TestQtDialogService::nameStaysWholeWhenATypeIsPicked()
{
    QFETCH(QString, proposed);
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(int, picking);
    QTemporaryDir dir;
    QtDialogService service;
    SaveDialogOptions options{u"Save the Scatterplot"_qs, 1, QString()};
    QString nameAfterPicking;
    whenDialogShows([&](QFileDialog &dialog) {
        QLineEdit *name = nameField(dialog);
        QVERIFY(name);
        QCOMPARE(name->text(), proposed);
        if (!typed.isEmpty()) {
            QVERIFY(user::typeInto(name, typed, false));
        }
        pickType(dialog, type, static_cast<Picking>(picking));
        nameAfterPicking = name->text();
        QVERIFY(user::click(name));
        QVERIFY(user::pressKey(Qt::Key_Return));
    });
    const QString chosen = service.saveFileName(dir.path(), proposed, graphFileFilters(), options);
    const QString expected = typed.isEmpty() ? proposed : typed;
    QCOMPARE(nameAfterPicking, expected);
    QCOMPARE(chosen, dir.filePath(expected));
    QCOMPARE(options.filterIndex, type);
}

void TestQtDialogService::graphSavesOfTwoRunsGetTwoNames()
{
    // Through the main window, built with the real service: two runs, each graph saved as PNG
    // with the proposed name.
    QtDialogService real;
    MainWindowFixture fixture;
    fixture.open(QLocale(QLocale::English, QLocale::UnitedStates), &real);
    MainWindow &w = *fixture.window;
    real.setOwner(&w);
    QTemporaryDir dir;
    w.useSaveFolders(marlox::SaveFolders(dir.path(), dir.path()));

    QStringList expected;
    for (const char *r : {"0.3", "0.5"}) {
        QVERIFY(
            fixture.typeSetup({u"s1="_qs + QLatin1StringView(r), u"s2=200"_qs, u"s4=100000"_qs}));
        fixture.compute();
        QVERIFY(w.run().statistics.samplesInRun > 0);
        const QString name = u"MarLox dataset r = "_qs +
                             marlox::fixedPointText(w.run().statistics.correlation, 5, 3);
        QString shown;
        whenDialogShows([&](QFileDialog &dialog) {
            shown = nameField(dialog)->text();
            pickType(dialog, static_cast<int>(GraphFileType::Png), Picking::Keyboard);
            // Return where the keyboard left the focus saves.
            QVERIFY(user::pressKey(Qt::Key_Return));
        });
        QVERIFY(fixture.chooseFromSaveMenu(u"Scatterplot"_qs));
        QCOMPARE(shown, name);
        expected << name + u".png"_qs;
    }
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.removeAll(u"lastdir.txt"_qs);
    expected.sort();
    QCOMPARE(files, expected);
    QCOMPARE(expected.removeDuplicates(), 0);
    QVERIFY(QImage(dir.filePath(expected[0])).width() > 0);
    // Besides the remembered folder, the saves keep only what the README says: the file
    // dialog's own state in QtProject.conf, under its group, and nothing else in the settings.
    QCOMPARE(QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"QtProject.conf"_qs});
    const QSettings kept(m_config.filePath(u"QtProject.conf"_qs), QSettings::IniFormat);
    QCOMPARE(kept.childGroups(), QStringList{u"FileDialog"_qs});
}

QTEST_MAIN(TestQtDialogService)
#include "tst_qt_dialog_service.moc"
