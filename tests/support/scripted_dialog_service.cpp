#include "scripted_dialog_service.h"

#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QTest>

void ScriptedDialogService::expect(DialogKind kind, DialogAnswer answer)
{
    m_script.append({kind, answer});
}

void ScriptedDialogService::reset()
{
    shown.clear();
    unexpected.clear();
    m_script.clear();
}

DialogAnswer ScriptedDialogService::answerFor(DialogKind kind, const QString &text)
{
    if (onDialog)
        onDialog(shown.last());
    if (m_script.isEmpty() || m_script.first().kind != kind) {
        unexpected << text;
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + text), __FILE__, __LINE__);
        return DialogAnswer::No;
    }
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
    if (onWindow)
        onWindow(window);
    if (window.isVisible())
        window.close();
    window.setWindowModality(modality);
}

QString ScriptedDialogService::saveFileName(const QString &folder, const QString &fileName,
                                            const QStringList &filters, SaveDialogOptions &options)
{
    shown.append({DialogKind::Save, options.title, folder + QLatin1Char('|') + fileName,
                  MessageIcon::Information, false, filters});
    answerFor(DialogKind::Save, fileName);
    openedWithFileType = options.filterIndex;
    if (pathsToSave.isEmpty())
        return QString();
    if (!fileTypesToChoose.isEmpty())
        options.filterIndex = fileTypesToChoose.takeFirst();
    return pathsToSave.takeFirst();
}

namespace {
void printToPdf(ScriptedDialogService &service, QPageLayout::Orientation orientation,
                const std::function<void(QPrinter &)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(orientation);
    const QString file =
        QDir(service.printOutputFolder.isEmpty() ? QDir::tempPath() : service.printOutputFolder)
            .filePath(QStringLiteral("print-%1.pdf").arg(service.printedFiles.size() + 1));
    printer.setOutputFileName(file);
    paint(printer);
    service.printedFiles << file;
}
} // namespace

void ScriptedDialogService::printPreview(const std::function<void(QPrinter &)> &paint)
{
    shown.append({DialogKind::Preview, QString(), QString(), MessageIcon::Information, false, {}});
    answerFor(DialogKind::Preview, QStringLiteral("print preview"));
    printToPdf(*this, QPageLayout::Portrait, paint);
}

void ScriptedDialogService::printPreviewTitled(const QString &caption,
                                               const std::function<void(QPrinter &)> &paint)
{
    shown.append({DialogKind::Preview, caption, QString(), MessageIcon::Information, false, {}});
    answerFor(DialogKind::Preview, QStringLiteral("print preview"));
    printToPdf(*this, QPageLayout::Portrait, paint);
}

void ScriptedDialogService::print(QPageLayout::Orientation orientation,
                                  const std::function<void(QPrinter &)> &paint)
{
    shown.append({DialogKind::Print, QString(), QString(), MessageIcon::Information, false, {}});
    answerFor(DialogKind::Print, QStringLiteral("print"));
    printToPdf(*this, orientation, paint);
}

void ScriptedDialogService::setClipboard(QMimeData *data)
{
    clipboard.reset(data);
}
