// Everything modal or outside the program goes through this one service: message dialogs, system
// message boxes and the shell. The program installs the real one; tests install a scripted one,
// so nothing blocks and every dialog can be checked.
#pragma once

#include <QColor>
#include <QString>

class QDialog;

enum class MessageIcon { Error, Question, Warning, Information };

enum class DialogAnswer { Ok, Yes, No };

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
    // The shell's "open" verb for a local file or a web address; the result is not examined.
    virtual void openWithShell(const QString &target) = 0;
};

// The service in use; the program body or a test installs one before any window acts.
DialogService &dialogService();
void setDialogService(DialogService *service);
