// The dialog service of the running program: Qt message boxes and the desktop's URL handler.
#pragma once

#include "ui/platform/dialog_service.h"

class QUrl;
class QWidget;

// What the shell opens for a target: a local file, or a web address.
QUrl shellUrl(const QString &target);

class QtDialogService : public DialogService
{
public:
    // Owner of the program's own dialogs (the main window); system boxes have no owner.
    void setOwner(QWidget *owner) { m_owner = owner; }

    void errorDialog(const QString &text) override;
    bool confirmDialog(const QString &text) override;
    DialogAnswer systemMessageBox(const QString &caption, const QString &text, MessageIcon icon,
                                  bool yesNo) override;
    void showModal(QDialog &window) override;
    QColor pickColor(const QColor &initial) override;
    QString saveFileName(const QString &folder, const QString &fileName, const QStringList &filters,
                         SaveDialogOptions &options) override;
    bool printerSetup(QPrinter &printer) override;
    void setClipboard(QMimeData *data) override;
    void openWithShell(const QString &target) override;

private:
    // The window a dialog belongs to: the modal window in front (the print preview, while the
    // main window is hidden), else the owner.
    QWidget *dialogOwner() const;

    QWidget *m_owner = nullptr;
};
