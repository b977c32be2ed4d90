// The About window: what the program is, its version, and the way to its web page and support.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutWindow;
}
class DialogService;

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // The program's web host; example.org until the program has a site of its own.
    static inline const QString kWebHost = QStringLiteral("marlox.example.org");

    // The pages open through the shell of dialogs.
    explicit AboutWindow(DialogService &dialogs, QWidget *parent = nullptr);
    ~AboutWindow() override;

public slots:
    void closeOnClick();
    void openProgramPage();
    void openContactPage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::AboutWindow> ui;
    DialogService &m_dialogs;
};
