/*
 * Paints a fixed-size frameless splash window with a vertical gradient, a border and two lines of
 * text: a name and the program's version. `showSplash` centres it on the primary screen and closes
 * it after a single-shot timer.
 */
#include "ui/platform/splash_panel.h"

#include "core/app/program_version.h"
#include "ui/platform/bgr_color.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

SplashPanel::SplashPanel(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(240, 240);
    // Closing only hides the panel, so the object stays alive for whoever owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void SplashPanel::showSplash(int timeoutMilliseconds)
{
    // Without a primary screen the panel is shown where it already is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // The timer is bound to the panel, so it does not fire once the panel is gone.
    QTimer::singleShot(timeoutMilliseconds, this, &QWidget::close);
}

void SplashPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0.0, Qt::white);
    background.setColorAt(1.0, bgrColor(0xFFCC99));
    painter.fillRect(rect(), background);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    // Moving the edges in by one keeps the 2-pixel pen inside the widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));

    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(bgrColor(0xFEB194));
    const QFontMetrics metrics(font);
    painter.drawText(18, 30 + metrics.ascent(), QStringLiteral("Marlox"));
    // The version line sits one font line-height below the name.
    painter.drawText(18, 30 + metrics.height() + metrics.ascent(),
                     QStringLiteral("  v") + marlox::programVersion());
}
