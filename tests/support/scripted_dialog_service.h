// A dialog service for tests: every dialog is recorded, and answered from a script of expected
// dialogs. A dialog the script did not expect fails the running test instead of blocking.
#pragma once

#include "ui/platform/dialog_service.h"

#include <QList>
#include <QMimeData>
#include <QString>
#include <functional>
#include <memory>

enum class DialogKind {
    Error,
    Confirm,
    SystemBox,
    Shell,
    Color,
    Window,
    Save,
    Print,
    PrinterSetup
};

struct RecordedDialog
{
    DialogKind kind;
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    bool yesNo = false;
    QStringList filters; // the save dialog's file types
};

class ScriptedDialogService : public DialogService
{
public:
    // Queues the answer for the next dialog of that kind (Yes/No for questions, Ok otherwise).
    void expect(DialogKind kind, DialogAnswer answer = DialogAnswer::Ok);

    QList<RecordedDialog> shown;
    // Runs whenever a dialog comes, before it is answered (to look at the window meanwhile).
    std::function<void(const RecordedDialog &)> onDialog;

    // Dialogs that came without an expectation, and expectations never used.
    QStringList unexpected;
    bool allExpectationsMet() const { return m_script.isEmpty(); }
    void reset();

    void errorDialog(const QString &text) override;
    bool confirmDialog(const QString &text) override;
    DialogAnswer systemMessageBox(const QString &caption, const QString &text, MessageIcon icon,
                                  bool yesNo) override;
    // A window shown modally is shown application-modal without blocking, handed to onWindow,
    // then closed if the callback left it open.
    void showModal(QDialog &window) override;
    std::function<void(QDialog &)> onWindow;
    QColor pickColor(const QColor &initial) override;
    // The save dialog returns the next of these paths (empty: cancelled); the record keeps
    // folder + "|" + file name, and the filters joined by ";;" as the caption.
    QStringList pathsToSave;
    // The typed save dialog answers from pathsToSave too; its record keeps the caption, and
    // fileTypesToChoose gives the type the user picks (none queued: the type it opened with).
    // openedWithFileType is the type the last typed dialog opened with.
    QList<int> fileTypesToChoose;
    int openedWithFileType = 0;
    QString saveFileName(const QString &folder, const QString &fileName, const QStringList &filters,
                         SaveDialogOptions &options) override;
    // The system's printers as a test sets them up, the default first; none: no printer is
    // installed. Nothing reaches a real printer: a job that a printer takes is the PDF file
    // printOutputFolder/print-N.pdf (N counting from 1), listed in printedFiles with the
    // printer's name at the same place in printedOn.
    struct Printer
    {
        QString name;
        bool acceptsJobs = true;
    };
    static QString defaultPrinter() { return QStringLiteral("Scripted Printer"); }
    QList<Printer> printers{{defaultPrinter(), true}};
    QString printOutputFolder;
    QStringList printedFiles;
    QStringList printedOn;
    void print(const std::function<void(QPainter &)> &paint) override;
    QStringList printerNames() override;
    QString defaultPrinterName() override;
    QString currentPrinterName() override;
    void choosePrinter(const QString &name) override;
    // The printer's set-up: answered Ok, it runs onPrinterSetup on the printer (the user's
    // changes) and reports it accepted; answered No, it was cancelled.
    std::function<void(QPrinter &)> onPrinterSetup;
    bool printerSetup(QPrinter &printer) override;
    // The last data put on the clipboard.
    std::unique_ptr<QMimeData> clipboard;
    void setClipboard(QMimeData *data) override;
    void openWithShell(const QString &target) override;
    // The colour the next colour dialog returns.
    QColor colorToPick;

protected:
    std::unique_ptr<QPrinter> makeStartPrinter() override;
    QString printerProblem(const QString &name) override;
    bool submitsJobs() override { return true; }
    void submitJob(const QString &name, const QString &pdfFile) override;

private:
    DialogAnswer answerFor(DialogKind kind, const QString &text);

    struct Expectation
    {
        DialogKind kind;
        DialogAnswer answer;
    };
    QList<Expectation> m_script;
    QString m_currentPrinter;
};
