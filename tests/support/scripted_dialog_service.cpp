/*
 * Implements the scripted dialog service. Each dialog entry point first appends a RecordedDialog
 * to shown, then calls answerFor, which uses the head of the expectation queue only when its kind
 * matches; otherwise it adds the text to unexpected and fails the test with the answer No.
 * Expectations are therefore used strictly in order, so a test must queue them in the order the
 * program raises its dialogs. Printing stays inside the service: the start printer writes PDF, and
 * each submitted job is copied to a numbered file, with the name of the printer that took it.
 * reset puts all of this state back to a single default printer that accepts jobs.
 */
#include "scripted_dialog_service.h"

#include "ui/platform/print_queue.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>

void ScriptedDialogService::expect(DialogKind kind, DialogAnswer answer)
{
    // Appended at the back while answerFor looks only at the front, so queued expectations are met
    // in the order they were given.
    m_script.append({kind, answer});
}

void ScriptedDialogService::reset()
{
    shown.clear();
    unexpected.clear();
    m_script.clear();
    // Leaves one installed printer, the default, accepting jobs, so printers set up by an earlier
    // test do not carry over.
    printers = {{defaultPrinter(), true}};
    printedFiles.clear();
    printedOn.clear();
    forgetPrinter(); // a new run starts from the system's printer again
}

DialogAnswer ScriptedDialogService::answerFor(DialogKind kind, const QString &text)
{
    // Runs before the script is checked, on the record that each caller appended just before, so
    // the callback also sees a dialog that is about to fail the test.
    if (onDialog)
        onDialog(shown.last());
    // Only the head expectation can match. A dialog of another kind, even one queued later, counts
    // as unexpected and leaves the queue untouched; the test fails here and the caller gets No.
    if (m_script.isEmpty() || m_script.first().kind != kind) {
        unexpected << text;
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + text), __FILE__, __LINE__);
        return DialogAnswer::No;
    }
    // A match uses up the expectation, so allExpectationsMet becomes true once every queued one
    // has been taken.
    return m_script.takeFirst().answer;
}

void ScriptedDialogService::errorDialog(const QString &text)
{
    shown.append({DialogKind::Error, QStringLiteral("Error"), text, MessageIcon::Error, false, {}});
    answerFor(DialogKind::Error, text);
}

bool ScriptedDialogService::confirmDialog(const QString &text)
{
    shown.append(
        {DialogKind::Confirm, QStringLiteral("Confirm"), text, MessageIcon::Question, true, {}});
    // True only for an expected Yes; any other queued answer, or an unexpected dialog, means the
    // user declined.
    return answerFor(DialogKind::Confirm, text) == DialogAnswer::Yes;
}

DialogAnswer ScriptedDialogService::systemMessageBox(const QString &caption, const QString &text,
                                                     MessageIcon icon, bool yesNo)
{
    shown.append({DialogKind::SystemBox, caption, text, icon, yesNo, {}});
    return answerFor(DialogKind::SystemBox, text);
}

void ScriptedDialogService::openWithShell(const QString &target)
{
    shown.append({DialogKind::Shell, QString(), target, MessageIcon::Information, false, {}});
    answerFor(DialogKind::Shell, target);
}

QColor ScriptedDialogService::pickColor(const QColor &initial)
{
    shown.append(
        {DialogKind::Color, QString(), initial.name(), MessageIcon::Information, false, {}});
    // The colour to pick is returned only when the expectation answered Ok; otherwise an invalid
    // QColor is returned, as for a cancelled dialog.
    return answerFor(DialogKind::Color, initial.name()) == DialogAnswer::Ok ? colorToPick
                                                                            : QColor();
}

void ScriptedDialogService::showModal(QDialog &window)
{
    shown.append({DialogKind::Window,
                  window.windowTitle(),
                  window.objectName(),
                  MessageIcon::Information,
                  false,
                  {}});
    answerFor(DialogKind::Window, window.objectName());
    // Modal as the real showing is: the windows below take no input, and a click that opened
    // the window does not hold the mouse for the window it came from.
    const Qt::WindowModality modality = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();
    // Waits up to five seconds. A window that never becomes active is noted in unexpected, which
    // the fixture's close() checks, instead of failing here.
    if (!QTest::qWaitFor([&window] { return window.isActiveWindow(); }, 5000))
        unexpected.append(QStringLiteral("%1 did not become active").arg(window.objectName()));
    if (onWindow)
        onWindow(window);
    // Closed only if still visible, so a callback that already closed or accepted the window
    // leaves nothing to do.
    if (window.isVisible())
        window.close();
    // Puts back the window's own modality, so a window shown again later starts as it was.
    window.setWindowModality(modality);
}

QString ScriptedDialogService::saveFileName(const QString &folder, const QString &fileName,
                                            const QStringList &filters, SaveDialogOptions &options)
{
    shown.append({DialogKind::Save, options.title, folder + QLatin1Char('|') + fileName,
                  MessageIcon::Information, false, filters});
    // The answer itself is not used: the result comes from pathsToSave, so a test both expects
    // Save and queues a path, or queues none for a cancel.
    answerFor(DialogKind::Save, fileName);
    // Recorded before any change, so openedWithFileType is the type the dialog opened with even
    // when the test picks another.
    openedWithFileType = options.filterIndex;
    // No queued path means cancelled, and options.filterIndex then stays as it was.
    if (pathsToSave.isEmpty())
        return QString();
    if (!fileTypesToChoose.isEmpty())
        options.filterIndex = fileTypesToChoose.takeFirst();
    return pathsToSave.takeFirst();
}

// The printer of a run holds the page only; it never prints itself, so whatever printers the
// machine has, none is used.
std::unique_ptr<QPrinter> ScriptedDialogService::makeStartPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    // A new start printer is on the default printer; with no printers installed, that name is
    // empty.
    m_currentPrinter = defaultPrinterName();
    return printer;
}

QStringList ScriptedDialogService::printerNames()
{
    QStringList names;
    for (const Printer &installed : printers)
        names << installed.name;
    return names;
}

QString ScriptedDialogService::defaultPrinterName()
{
    return printers.isEmpty() ? QString() : printers.first().name;
}

QString ScriptedDialogService::currentPrinterName()
{
    printer(); // the run's printer starts on the default printer
    return m_currentPrinter;
}

void ScriptedDialogService::choosePrinter(const QString &name)
{
    // The run's printer is made before the name is set, so the chosen name is the last one
    // written.
    printer();
    m_currentPrinter = name;
}

QString ScriptedDialogService::printerProblem(const QString &name)
{
    for (const Printer &installed : printers) {
        // The first printer with that name decides. A known printer that takes no jobs gets the
        // not-accepting message, an unknown name gets the not-installed one, and an empty result
        // means no problem.
        if (installed.name == name)
            return installed.acceptsJobs ? QString() : printqueue::notAcceptingMessage(name);
    }
    return printqueue::notInstalledMessage(name);
}

void ScriptedDialogService::submitJob(const QString &name, const QString &pdfFile)
{
    // Numbered from the count so far: with two jobs already kept, the next file is print-3.pdf, in
    // printOutputFolder or else the system's temp folder.
    const QString file = QDir(printOutputFolder.isEmpty() ? QDir::tempPath() : printOutputFolder)
                             .filePath(QStringLiteral("print-%1.pdf").arg(printedFiles.size() + 1));
    // Removed first because QFile::copy does not overwrite an existing file, such as one left by
    // an earlier run.
    QFile::remove(file);
    if (!QFile::copy(pdfFile, file))
        QTest::qFail(qPrintable(QStringLiteral("cannot keep the printed job as ") + file), __FILE__,
                     __LINE__);
    // Listed even when the copy failed, so printedFiles and printedOn stay in step at the same
    // index.
    printedFiles << file;
    printedOn << name;
}

void ScriptedDialogService::print(const std::function<void(QPainter &)> &paint)
{
    shown.append({DialogKind::Print, QString(), QString(), MessageIcon::Information, false, {}});
    answerFor(DialogKind::Print, QStringLiteral("print"));
    // Recorded and answered first, then handed to the base class's print with the same paint
    // function.
    DialogService::print(paint);
}

bool ScriptedDialogService::printerSetup(QPrinter &printer)
{
    shown.append(
        {DialogKind::PrinterSetup, QString(), QString(), MessageIcon::Information, false, {}});
    // Any answer other than Ok, including the No that an unexpected dialog gets, counts as
    // cancelled and leaves the printer untouched.
    if (answerFor(DialogKind::PrinterSetup, QStringLiteral("printer set-up")) != DialogAnswer::Ok)
        return false;
    if (onPrinterSetup)
        onPrinterSetup(printer);
    return true;
}

void ScriptedDialogService::setClipboard(QMimeData *data)
{
    // Takes ownership of data and deletes the data kept from the previous call.
    clipboard.reset(data);
}
