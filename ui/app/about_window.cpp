/*
 * Builds a frameless, fixed-size about dialog: a gradient panel with a caption, the version text
 * and two pictures. A left press on the panel closes it, and each of the two link buttons hands a
 * web page to the dialog service and then closes it. When shown, it centres itself over its
 * parent's window.
 */
#include "ui/app/about_window.h"

#include "core/app/program_version.h"
#include "ui/app/program_pictures.h"
#include "ui/platform/bgr_color.h"
#include "ui/platform/dialog_service.h"
#include "ui_about_window.h"

AboutWindow::AboutWindow(DialogService &dialogs, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>()), m_dialogs(dialogs)
{
    ui->setupUi(this);
    // No title bar is drawn, so the panel's caption stands in for one.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(500, 350);

    GradientPanel *panel = ui->AdvSmoothPanel1;
    panel->setUpperGradient(Qt::white, bgrColor(0xFFEBD9));
    panel->setLowerGradient(bgrColor(0xFFEBD9), bgrColor(0xFFCC99));
    panel->setBorderColor(QColor(0, 0, 128));
    panel->setTopCornerRadius(10);
    QFont captionFont(QStringLiteral("Calibri"));
    captionFont.setPixelSize(16);
    captionFont.setBold(true);
    panel->setCaption(QStringLiteral("  About MarLox"), captionFont);

    ui->Label2->setText(QStringLiteral("Version %1, May 2021").arg(marlox::programVersion()));
    ui->Image1->setPixmap(marlox::aboutPicture(ui->Image1->size()));
    ui->Image2->setPixmap(marlox::programIcon(49));

    // Only the left button closes: a right or middle click is no request to leave.
    connect(panel, &GradientPanel::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            closeOnClick();
    });
    connect(ui->programpage, &QPushButton::clicked, this, [this] { openProgramPage(); });
    connect(ui->contact, &QPushButton::clicked, this, [this] { openContactPage(); });
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // rect() already holds the fixed 500x350 size, whose centre is (249, 174). A parent window
    // centred at (640, 400) therefore moves the dialog to (391, 226).
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void AboutWindow::closeOnClick()
{
    close();
}

void AboutWindow::openProgramPage()
{
    m_dialogs.openWithShell(kWebHost + QStringLiteral("/Marlox/Marlox.html"));
    close();
}

void AboutWindow::openContactPage()
{
    // close() follows whatever openWithShell does, so the dialog goes away either way.
    m_dialogs.openWithShell(QStringLiteral("https://") + kWebHost +
                            QStringLiteral("/Marlox/query/query.html"));
    close();
}
