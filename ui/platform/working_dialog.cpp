/*
 * Builds the shared frame of the working dialogs: a frameless, fixed-size window that a gradient
 * panel fills, with a heading label and a close-glyph button placed on the panel. The glyph's
 * picture is painted once, at construction. showEvent sizes the heading to its text and centres
 * the dialog on its parent's window. resizeEvent keeps the panel covering the window and the glyph
 * at the top right. dragWindow lets a panel press start a move by the window system.
 */
#include "ui/platform/working_dialog.h"

#include "ui/platform/bgr_color.h"
#include "ui/platform/gradient_panel.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr QSize kGlyphSize(28, 16);
constexpr int kMargin = 6;

// A white cross on a red button.
QPixmap closeGlyphPicture()
{
    QPixmap picture(kGlyphSize);
    // A transparent fill lets the background show through the rounded corners.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(bgrColor(0x00001E9A), 1));
    painter.setBrush(bgrColor(0x002B39E0));
    // The 0.5 offset puts the 1 px pen on pixel centres: for a width of 28, the border runs from
    // 0.5 to 27.5.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kGlyphSize.width() - 1, kGlyphSize.height() - 1), 3,
                            3);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(kGlyphSize.width() / 2.0, kGlyphSize.height() / 2.0);
    // Each stroke spans 7 px diagonally around the centre (14, 8).
    const qreal arm = 3.5;
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    return picture;
}

} // namespace

WorkingDialog::WorkingDialog(const QSize &clientSize, QWidget *parent)
    : QDialog(parent), m_panel(new GradientPanel(this)), m_heading(new QLabel(m_panel)),
      m_closeGlyph(new QToolButton(m_panel))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(clientSize);
    // A style sheet, not setFont: the main window's own sheet reaches its child windows and
    // would override a font set in code.
    setStyleSheet(QStringLiteral("font-family: Calibri; font-size: 11pt;"));
    QPalette sky = palette();
    sky.setColor(QPalette::Window, bgrColor(0x00F0CAA6));
    setPalette(sky);
    // Without this, the palette's Window colour would not be painted behind the panel.
    setAutoFillBackground(true);

    m_panel->setUpperGradient(bgrColor(0x00FAF1E9), bgrColor(0x00EDD8C7));
    m_panel->setLowerGradient(bgrColor(0x00EDD8C7), bgrColor(0x00FFF2E7));
    m_panel->setBorderColor(bgrColor(0x00E3B28D));
    m_panel->setGeometry(rect());

    m_heading->setStyleSheet(QStringLiteral("font-size: 16pt;"));
    m_heading->move(10, kMargin);

    m_closeGlyph->setObjectName(QStringLiteral("SpeedButton1"));
    m_closeGlyph->setAutoRaise(true);
    m_closeGlyph->setFocusPolicy(Qt::NoFocus);
    m_closeGlyph->setFixedSize(kGlyphSize);
    m_closeGlyph->setIconSize(kGlyphSize);
    m_closeGlyph->setIcon(closeGlyphPicture());
    m_closeGlyph->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    // Pins the glyph to the top right: x = width - 28 - 6.
    m_closeGlyph->move(width() - kGlyphSize.width() - kMargin, kMargin);
    connect(m_closeGlyph, &QToolButton::clicked, this, &WorkingDialog::closeFromGlyph);
}

WorkingDialog::~WorkingDialog() = default;

void WorkingDialog::dragWindow(QWidget *form)
{
    // An active mouse grab would keep the mouse from reaching the window system's move.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // When the window has no native handle yet, no move starts.
    if (QWindow *handle = form->window()->windowHandle())
        handle->startSystemMove();
}

void WorkingDialog::closeFromGlyph()
{
    close();
}

void WorkingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The heading text is set by the dialog after construction, so the label is sized here.
    m_heading->adjustSize();
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
}

void WorkingDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_panel->setGeometry(rect());
    m_closeGlyph->move(width() - kGlyphSize.width() - kMargin, kMargin);
}
