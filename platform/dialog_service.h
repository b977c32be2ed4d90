// Everything modal or outside the program goes through this one service: message dialogs, system
// message boxes and the shell. The program installs the real one; tests install a scripted one,
// so nothing blocks and every dialog can be checked.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QMimeData;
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
    virtual ~DialogService() = default;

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
    // The print preview: paint draws the pages on the printer it is given; the user prints from
    // the preview or closes it.
    virtual void printPreview(const std::function<void(QPrinter &)> &paint) = 0;
    // The same with a window caption; without an own version the caption is not shown.
    virtual void printPreviewTitled(const QString &caption,
                                    const std::function<void(QPrinter &)> &paint);
    // Prints at once on the current printer, in the given orientation.
    virtual void print(QPageLayout::Orientation orientation,
                       const std::function<void(QPrinter &)> &paint) = 0;
    // Puts data on the clipboard (the service takes ownership).
    virtual void setClipboard(QMimeData *data) = 0;
    // The shell's "open" verb for a local file or a web address; the result is not examined.
    virtual void openWithShell(const QString &target) = 0;
};

// The service in use; the program body or a test installs one before any window acts.
DialogService &dialogService();
void setDialogService(DialogService *service);
