#include "reader_images.h"

#include <QColor>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// How far a reader's pixel may lie from the screen's, in screen pixels: readers scale and round.
constexpr int nearby = 3;

QPointF toPicture(const GraphImage &shown, const QSize &screen, const QPointF &point)
{
    return shown.graph.topLeft() + QPointF(point.x() * shown.graph.width() / screen.width(),
                                           point.y() * shown.graph.height() / screen.height());
}

QPointF toScreen(const GraphImage &shown, const QSize &screen, const QPointF &point)
{
    const QPointF inGraph = point - shown.graph.topLeft();
    return {inGraph.x() * screen.width() / shown.graph.width(),
            inGraph.y() * screen.height() / shown.graph.height()};
}

// Calls visit with each pixel of the graph and its place on screen.
void forEachPixel(const GraphImage &shown, const QSize &screen,
                  const std::function<void(QRgb, const QPointF &)> &visit)
{
    const QRect area = shown.graph.toAlignedRect() & shown.image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            visit(line[x], toScreen(shown, screen, QPointF(x + 0.5, y + 0.5)));
    }
}

// The saturation (0 to 255) of a pixel of the hue, 0 for other hues and for dark pixels; a
// colour blended with the white around it keeps its hue and loses saturation.
int saturationIn(Hue hue, QRgb pixel)
{
    const QColor colour(pixel);
    const int h = colour.hsvHue();
    const bool inRange = hue.from <= hue.to ? h >= hue.from && h <= hue.to
                                            : h >= hue.from || (h >= 0 && h <= hue.to);
    return inRange && colour.value() > 100 ? colour.hsvSaturation() : 0;
}

// A pixel with a faint trace of a hue, and one that surely shows it.
constexpr int faint = 50;
constexpr int strong = 120;

// How dark a pixel is: the lightness alone survives JPEG's coarser colour.
int darkness(QRgb pixel)
{
    return 255 - qGray(pixel);
}

} // namespace

GraphImage screenImage(const QImage &grab)
{
    return {grab.convertToFormat(QImage::Format_RGB32), QRectF(grab.rect())};
}

GraphImage findGraph(const QImage &picture, const QColor &panel)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qRed(line[x]) - panel.red()) <= 6 &&
                std::abs(qGreen(line[x]) - panel.green()) <= 6 &&
                std::abs(qBlue(line[x]) - panel.blue()) <= 6)
                found |= QRect(x, y, 1, 1);
        }
    }
    return {image, QRectF(found)};
}

int pixelsInside(const GraphImage &shown, const QSize &screen, const QRect &frame, Hue hue)
{
    int count = 0;
    forEachPixel(shown, screen, [&](QRgb pixel, const QPointF &at) {
        count += QRectF(frame).contains(at) && saturationIn(hue, pixel) >= faint;
    });
    return count;
}

int strayPixels(const GraphImage &shown, const GraphImage &screen, const QRect &frame, Hue hue)
{
    // Where the screen shows the hue, widened by the distance readers may be off.
    const QSize size = screen.image.size();
    std::vector<bool> screenHas(static_cast<size_t>(size.width()) * size.height(), false);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (saturationIn(hue, screen.image.pixel(x, y)) < faint)
                continue;
            for (int v = std::max(0, y - nearby); v <= std::min(size.height() - 1, y + nearby); ++v)
                for (int u = std::max(0, x - nearby); u <= std::min(size.width() - 1, x + nearby);
                     ++u)
                    screenHas[static_cast<size_t>(v) * size.width() + u] = true;
        }
    // The frame itself may be a pixel off as well.
    const QRectF inside = QRectF(frame).adjusted(-1, -1, 1, 1);
    int count = 0;
    forEachPixel(shown, size, [&](QRgb pixel, const QPointF &at) {
        if (inside.contains(at) || saturationIn(hue, pixel) < strong)
            return;
        const QPoint p(std::clamp(int(at.x()), 0, size.width() - 1),
                       std::clamp(int(at.y()), 0, size.height() - 1));
        count += !screenHas[static_cast<size_t>(p.y()) * size.width() + p.x()];
    });
    return count;
}

int dashesAlong(const GraphImage &shown, const QSize &screen, const QLineF &line)
{
    // Each step takes the darkest pixel across the line, so a reader a pixel off still hits it;
    // a dash starts where that is dark and ends where it has faded to the background.
    const QLineF across = line.normalVector().unitVector();
    const QPointF side = across.p2() - across.p1();
    const int steps = static_cast<int>(line.length() * 4);
    int dashes = 0;
    bool inDash = false;
    for (int i = 0; i <= steps; ++i) {
        const QPointF onLine = line.pointAt(double(i) / steps);
        int strongest = 0;
        for (double offset = -2.0; offset <= 2.0; offset += 0.5) {
            const QPoint p = toPicture(shown, screen, onLine + side * offset).toPoint();
            if (shown.image.rect().contains(p))
                strongest = std::max(strongest, darkness(shown.image.pixel(p)));
        }
        if (!inDash && strongest >= 100) {
            inDash = true;
            ++dashes;
        } else if (inDash && strongest < 50) {
            inDash = false;
        }
    }
    return dashes;
}

QString runReader(const QString &program, const QStringList &arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, arguments);
    if (!run.waitForFinished(180000))
        return program + QStringLiteral(": ") + run.errorString();
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(run.readAll());
    return {};
}
