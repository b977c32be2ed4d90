// Everything modal or outside the program goes through this one service: message dialogs, system
// message boxes, the printer and the shell. The program installs the real one; tests install a
// scripted one, so nothing blocks and every dialog can be checked.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QMimeData;
class QPainter;
class QPrinter;

enum class MessageIcon { Error, Question, Warning, Information };

enum class DialogAnswer { Ok, Yes, No };

// Settings of a save dialog beyond its folder, file name and filters.
struct SaveDialogOptions
{
    QString title;
    int filterIndex = 1;   // the filter selected at first and then the one chosen, from 1
    QString defaultSuffix; // added to a typed name that has no extension, without the point
};

class DialogService
{
public:
    DialogService();
    virtual ~DialogService();
    DialogService(const DialogService &) = delete;
    DialogService &operator=(const DialogService &) = delete;

    // The error dialog: caption "Error", error icon, one button "OK".
    virtual void errorDialog(const QString &text) = 0;
    // The confirmation dialog: caption "Confirm", buttons Yes and No; true for Yes.
    virtual bool confirmDialog(const QString &text) = 0;
    // The system message box with no owner window: OK alone, or Yes and No.
    virtual DialogAnswer systemMessageBox(const QString &caption, const QString &text,
                                          MessageIcon icon, bool yesNo) = 0;
    // Shows one of the program's own windows modally and returns when it has closed.
    virtual void showModal(QDialog &window) = 0;
    // The colour dialog; an invalid colour when the user cancels.
    virtual QColor pickColor(const QColor &initial) = 0;
    // The save dialog, starting in folder with fileName filled in, its file-type filters such as
    // "Excel (*.xls)", options.title as caption and filter number options.filterIndex (from 1)
    // chosen; it leaves there the filter the user chose. The chosen path, or an empty text when
    // the user cancels.
    virtual QString saveFileName(const QString &folder, const QString &fileName,
                                 const QStringList &filters, SaveDialogOptions &options) = 0;
    // The program's current printer, one for the whole run: the system's default printer at
    // first, then the printer and orientation last chosen in a graph's print preview or set by
    // a table print.
    QPrinter &printer();
    // The system's printers by name, and its default printer (empty when it has none).
    virtual QStringList printerNames();
    virtual QString defaultPrinterName();
    // The system printer the current printer prints on; empty when it prints nowhere.
    virtual QString currentPrinterName();
    // Makes the system printer name the current printer; the paper keeps its orientation.
    virtual void choosePrinter(const QString &name);
    // Prints one document on the current printer; paint draws it. The printer must still be
    // installed and accept jobs before anything is drawn, and the finished job must reach its
    // queue; otherwise this throws PlatformError with the printer's message.
    virtual void print(const std::function<void(QPainter &)> &paint);
    // The printer's own set-up dialog (paper and orientation) for printer; true when accepted.
    virtual bool printerSetup(QPrinter &printer) = 0;
    // Puts data on the clipboard (the service takes ownership).
    virtual void setClipboard(QMimeData *data) = 0;
    // The shell's "open" verb for a local file or a web address; the result is not examined.
    virtual void openWithShell(const QString &target) = 0;

protected:
    // The printer a run starts with: the system's default printer.
    virtual std::unique_ptr<QPrinter> makeStartPrinter();
    // The next printer() is a new start printer, as in a new run.
    void forgetPrinter();
    // Why the system printer name cannot take a job now, or an empty text when it can.
    virtual QString printerProblem(const QString &name);
    // Whether print() draws a document for a system printer into a PDF file and hands that to
    // submitJob(); otherwise Qt prints on the printer itself.
    virtual bool submitsJobs();
    // Hands the finished PDF document pdfFile to the queue of the system printer name. Throws
    // PlatformError with the queue's message when the job does not reach it.
    virtual void submitJob(const QString &name, const QString &pdfFile);

private:
    std::unique_ptr<QPrinter> m_printer;
};
