#include "ui/platform/progress_indicator.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace {
constexpr int kSpokes = 12;
constexpr int kTurnMilliseconds = 40;
} // namespace

ProgressIndicator::ProgressIndicator(QWidget *parent) : QWidget(parent)
{
    // It paints its own background, so repainting it at every turn leaves the page alone.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_sinceTurn.start();
}

void ProgressIndicator::repaintNow()
{
    if (m_sinceTurn.elapsed() >= kTurnMilliseconds) {
        m_step = (m_step + 1) % kSpokes;
        m_sinceTurn.restart();
    }
    if (isVisible())
        repaint();
}

void ProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double outer = std::min(width(), height()) / 2.0 - 2.0;
    const double inner = outer * 0.45;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The spoke at the current step is darkest; the others fade behind it.
        const int age = (m_step - spoke + kSpokes) % kSpokes;
        QColor colour(0x47, 0x05, 0xB3);
        colour.setAlphaF(isEnabled() ? 1.0f - float(age) / float(kSpokes) : 0.2f);
        painter.setPen(QPen(colour, std::max(2.0, outer / 5.0), Qt::SolidLine, Qt::RoundCap));
        const double angle = 2.0 * std::numbers::pi * spoke / kSpokes;
        const QPointF direction(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}
