/*
 * Implements the dialog service with Qt widgets: message boxes, the colour and file dialogs, page
 * setup, the clipboard and QDesktopServices. The error dialog and page setup are owned by
 * whichever modal window is active, falling back to m_owner, so they stack above an open program
 * window; the other owned dialogs take m_owner directly and the system message box has no owner.
 * Message texts pass through displayed() so carriage-return line breaks show as new lines.
 */
#include "platform/qt_dialog_service.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// Texts keep their single carriage returns as line breaks; a label shows only newlines.
QString displayed(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Order matters: replacing CR-LF first keeps a Windows line end from becoming two newlines, so
    // "a\r\nb" gives one break, not a blank line.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QMessageBox::Icon messageBoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        // Information falls through to the return after the switch, which also catches any value
        // outside the enum.
        break;
    }
    return QMessageBox::Information;
}

} // namespace

QWidget *QtDialogService::dialogOwner() const
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : m_owner;
}

void QtDialogService::errorDialog(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), displayed(text),
                    QMessageBox::Ok, dialogOwner());
    box.exec();
}

bool QtDialogService::confirmDialog(const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), displayed(text),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    return box.exec() == QMessageBox::Yes;
}

DialogAnswer QtDialogService::systemMessageBox(const QString &caption, const QString &text,
                                               MessageIcon icon, bool yesNo)
{
    QMessageBox box(messageBoxIcon(icon), caption, displayed(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int answer = box.exec();
    // With OK alone the box's result is not consulted.
    if (!yesNo)
        return DialogAnswer::Ok;
    return answer == QMessageBox::Yes ? DialogAnswer::Yes : DialogAnswer::No;
}

void QtDialogService::showModal(QDialog &window)
{
    window.exec();
}

QColor QtDialogService::pickColor(const QColor &initial)
{
    return QColorDialog::getColor(initial, m_owner);
}

QString QtDialogService::saveFileName(const QString &folder, const QString &fileName,
                                      const QStringList &filters, SaveDialogOptions &options)
{
    QFileDialog dialog(m_owner, options.title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // An index outside 1 to the filter count leaves the selection to the dialog.
    if (options.filterIndex >= 1 && options.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(options.filterIndex - 1));
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.selectFile(fileName);
    // A cancelled dialog returns empty and leaves options.filterIndex as passed in.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // A chosen filter not in the list leaves options.filterIndex unchanged; choosing the second
    // filter sets it to 2.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        options.filterIndex = static_cast<int>(chosen) + 1;
    return dialog.selectedFiles().constFirst();
}

bool QtDialogService::printerSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, dialogOwner());
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::setClipboard(QMimeData *data)
{
    // QClipboard takes ownership of data, as the service's contract states.
    QGuiApplication::clipboard()->setMimeData(data);
}

QUrl shellUrl(const QString &target)
{
    // A local file opens as a file; anything else is taken as a web address, with "http://"
    // supplied when it has no scheme, as the desktop shell does.
    return QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
}

void QtDialogService::openWithShell(const QString &target)
{
    QDesktopServices::openUrl(shellUrl(target));
}
