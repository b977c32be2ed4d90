// A dialog service for tests: every dialog is recorded, and answered from a script of expected
// dialogs. A dialog the script did not expect fails the running test instead of blocking.
#pragma once

#include "platform/dialog_service.h"

#include <QList>
#include <QMimeData>
#include <QString>
#include <functional>
#include <memory>

enum class DialogKind { Error, Confirm, SystemBox, Shell, Color, Window, Save, Preview, Print };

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
    // Preview and printing draw into a PDF file in printOutputFolder (one file per call:
    // print-1.pdf, print-2.pdf, ...), so tests can look at what was printed.
    QString printOutputFolder;
    QStringList printedFiles;
    void printPreview(const std::function<void(QPrinter &)> &paint) override;
    // Recorded with the caption; onDialog sees the program while the preview is open.
    void printPreviewTitled(const QString &caption,
                            const std::function<void(QPrinter &)> &paint) override;
    void print(QPageLayout::Orientation orientation,
               const std::function<void(QPrinter &)> &paint) override;
    // The last data put on the clipboard.
    std::unique_ptr<QMimeData> clipboard;
    void setClipboard(QMimeData *data) override;
    void openWithShell(const QString &target) override;
    // The colour the next colour dialog returns.
    QColor colorToPick;

private:
    DialogAnswer answerFor(DialogKind kind, const QString &text);

    struct Expectation
    {
        DialogKind kind;
        DialogAnswer answer;
    };
    QList<Expectation> m_script;
};
