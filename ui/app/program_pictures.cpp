/*
 * Draws the program's pictures with QPainter instead of loading them. Both pictures share one
 * mark: an ellipse turned about the centre of a square, with dots laid over it and scaled to the
 * square's side. programIcon puts one mark on a transparent square with a rounded frame.
 * aboutPicture fills a vertical gradient and stacks marks of the picture's width down its height.
 */
#include "ui/app/program_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace marlox {

namespace {
// A tilted ellipse with dots along its long axis, within the square (0, 0, side, side).
void drawCorrelationMark(QPainter &painter, double side)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // save and restore keep the rotation to the ellipse alone, so the dots are placed in the
    // square's unturned coordinates.
    painter.save();
    painter.translate(side / 2, side / 2);
    painter.rotate(-35);
    // The line width grows with the side but never drops below 1; at side 64 it is about 2.67.
    painter.setPen(QPen(QColor(0xF7, 0x15, 0x4B), std::max(1.0, side / 24)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), side * 0.45, side * 0.2);
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x00, 0x80));
    const double dots[][2] = {{0.22, 0.72}, {0.35, 0.62}, {0.45, 0.55}, {0.52, 0.43},
                              {0.63, 0.40}, {0.74, 0.28}, {0.40, 0.45}, {0.60, 0.55}};
    for (const auto &dot : dots)
        painter.drawEllipse(QPointF(dot[0] * side, dot[1] * side), side / 22 + 0.5,
                            side / 22 + 0.5);
}
} // namespace

QPixmap programIcon(int size)
{
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xFF, 0xF2, 0xE7));
    painter.setPen(QPen(QColor(0x8D, 0xB2, 0xE3), 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    drawCorrelationMark(painter, size);
    return icon;
}

QPixmap aboutPicture(const QSize &size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient background(0, 0, 0, size.height());
    background.setColorAt(0, QColor(0x99, 0xCC, 0xFF));
    background.setColorAt(1, Qt::white);
    painter.fillRect(picture.rect(), background);
    const int side = size.width();
    for (int row = 0; row * side < size.height(); ++row) {
        painter.save();
        // Rows start every side pixels and are centred as a block. For 100x250, side is 100, rows
        // start at 0, 100 and 200, and the offset is (250 - 100 * 2) / 2 = 25, so the marks sit at
        // 25, 125 and 225, and the last one is cut off by the picture's edge.
        painter.translate(0, row * side + (size.height() - side * (size.height() / side)) / 2);
        drawCorrelationMark(painter, side);
        painter.restore();
    }
    return picture;
}

} // namespace marlox
