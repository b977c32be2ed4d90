#include "ui/platform/qt_dialog_service.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QUrl>
#include <optional>
#include <utility>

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

// Qt's own save dialog puts the extension of a file type the user picks in place of whatever
// follows the last point of the name, so "MarLox dataset r = 0.500" became "MarLox dataset
// r = 0.png". The name is kept as proposed or typed; the program's own rule adds the extension
// afterwards. The name is noted when the user starts on the type box (before the box changes
// the name) and put back once the type is chosen. A native dialog, which leaves names alone,
// has neither box.
class NameKeptOnTypeChoice : public QObject
{
public:
    explicit NameKeptOnTypeChoice(QFileDialog &dialog)
        : m_types(dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))),
          m_name(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
    {
        if (!m_types || !m_name)
            return;
        m_types->installEventFilter(this);
        connect(&dialog, &QFileDialog::filterSelected, this, [this] {
            if (m_kept)
                m_name->setText(*std::exchange(m_kept, std::nullopt));
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
            m_kept = m_name->text();
        return false;
    }

private:
    QComboBox *m_types;
    QLineEdit *m_name;
    std::optional<QString> m_kept;
};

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
    const NameKeptOnTypeChoice keepName(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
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
