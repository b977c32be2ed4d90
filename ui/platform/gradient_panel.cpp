/*
 * Each setter stores its value and schedules a repaint. The paint pass builds one outline with
 * optionally rounded top corners, fills it with a gradient that jumps from the upper pair to the
 * lower pair at mid-height, strokes the border, and draws the caption.
 */
#include "ui/platform/gradient_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

GradientPanel::GradientPanel(QWidget *parent) : QWidget(parent) {}

void GradientPanel::setUpperGradient(const QColor &from, const QColor &to)
{
    m_upperFrom = from;
    m_upperTo = to;
    update();
}

void GradientPanel::setLowerGradient(const QColor &from, const QColor &to)
{
    m_lowerFrom = from;
    m_lowerTo = to;
    update();
}

void GradientPanel::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void GradientPanel::setTopCornerRadius(int radius)
{
    m_radius = radius;
    update();
}

void GradientPanel::setCaption(const QString &caption, const QFont &font)
{
    m_caption = caption;
    m_captionFont = font;
    update();
}

void GradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border stroke on whole pixels, so it is not cut off at
    // the widget's edges.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.moveTo(area.left(), area.bottom());
    outline.lineTo(area.left(), area.top() + m_radius);
    // Each arc spans a square of side 2 × radius at its corner.
    outline.arcTo(area.left(), area.top(), 2.0 * m_radius, 2.0 * m_radius, 180, -90);
    outline.lineTo(area.right() - m_radius, area.top());
    outline.arcTo(area.right() - 2.0 * m_radius, area.top(), 2.0 * m_radius, 2.0 * m_radius, 90,
                  -90);
    outline.lineTo(area.right(), area.bottom());
    outline.closeSubpath();

    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0.0, m_upperFrom);
    fill.setColorAt(0.5, m_upperTo);
    // A stop just after 0.5 makes a hard edge between the two halves instead of a blend.
    fill.setColorAt(0.5001, m_lowerFrom);
    fill.setColorAt(1.0, m_lowerTo);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(m_border, 1));
    painter.drawPath(outline);

    if (!m_caption.isEmpty()) {
        painter.setFont(m_captionFont);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(m_captionFont);
        // The baseline sits one ascent below y = 4, so the caption's top is 4 pixels below the
        // panel's top.
        painter.drawText(QPointF(6, 4 + metrics.ascent()), m_caption);
    }
}

void GradientPanel::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button());
    event->accept();
}
