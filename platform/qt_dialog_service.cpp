#include "platform/qt_dialog_service.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

namespace {

// Texts keep their single carriage returns as line breaks; a label shows only newlines.
QString displayed(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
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
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void QtDialogService::errorDialog(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), displayed(text),
                    QMessageBox::Ok, m_owner);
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
    if (options.filterIndex >= 1 && options.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(options.filterIndex - 1));
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        options.filterIndex = static_cast<int>(chosen) + 1;
    return dialog.selectedFiles().constFirst();
}

void QtDialogService::printPreview(const std::function<void(QPrinter &)> &paint)
{
    printPreviewTitled(QString(), paint);
}

void QtDialogService::printPreviewTitled(const QString &caption,
                                         const std::function<void(QPrinter &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, m_owner);
    if (!caption.isEmpty())
        preview.setWindowTitle(caption);
    preview.setWindowState(Qt::WindowMaximized);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter *target) { paint(*target); });
    preview.exec();
}

void QtDialogService::print(QPageLayout::Orientation orientation,
                            const std::function<void(QPrinter &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    paint(printer);
}

void QtDialogService::setClipboard(QMimeData *data)
{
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
