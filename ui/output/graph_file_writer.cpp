/*
 * Turns a chart into bytes for each of the seven graph formats, sends it to a printer and builds
 * clipboard data. Bitmap formats come from one white RGB32 image that the chart renders into.
 * Metafiles come from the EMF and WMF paint engines. SVG and PDF come from painters on generators
 * that write into an in-memory buffer. Every path draws through the chart's render over a
 * rectangle of the requested size, and encoded always uses the on-screen size.
 */
#include "ui/output/graph_file_writer.h"

#include "core/common/platform_error.h"
#include "core/output/save_bytes.h"
#include "ui/output/clipping_paint_engine.h"
#include "ui/output/emf_paint_engine.h"
#include "ui/output/jpeg_writer.h"
#include "ui/output/wmf_paint_engine.h"
#include "ui/platform/chart.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace {

// Pixels per inch used for SVG, PDF and printing, so one chart pixel is one device unit.
constexpr int screenDpi = 96;

struct FileType
{
    const char *description;
    const char *extension;
};

// Must stay in GraphFileType order: entry i belongs to the enumerator numbered i + 1.
constexpr FileType fileTypes[] = {
    {"Bitmap", "bmp"},    {"JPG image", "jpg"},  {"Metafile", "wmf"}, {"Enhanced Metafile", "emf"},
    {"PNG image", "png"}, {"SVG vector", "svg"}, {"PDF file", "pdf"},
};

// Encodes image with Qt's writer for format into memory; a failed write throws PlatformError
// carrying the writer's message.
QByteArray imageBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        throw PlatformError(writer.errorString());
    return bytes;
}

} // namespace

QStringList graphFileFilters()
{
    QStringList filters;
    for (const FileType &type : fileTypes)
        filters << QStringLiteral("%1 (*.%2)")
                       .arg(QLatin1String(type.description), QLatin1String(type.extension));
    return filters;
}

// Maps the 1-based enumerator onto the 0-based table, e.g. Emf (4) reads entry 3, "emf"; type must
// be one of the seven enumerators.
QString graphFileExtension(GraphFileType type)
{
    return QLatin1String(fileTypes[static_cast<int>(type) - 1].extension);
}

QSize GraphFileWriter::shownSize() const
{
    return m_chart.size();
}

QImage GraphFileWriter::image(const QSize &size) const
{
    // Filled white first, since RGB32 has no alpha and a new image's pixels are not set.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_chart.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QByteArray GraphFileWriter::emf(const QSize &size) const
{
    return EmfPaintEngine::paint(
        size, [&](QPainter &painter) { m_chart.render(&painter, QRectF(QPointF(0, 0), size)); });
}

QByteArray GraphFileWriter::wmf(const QSize &size) const
{
    return WmfPaintEngine::paint(
        size, [&](QPainter &painter) { m_chart.render(&painter, QRectF(QPointF(0, 0), size)); });
}

// All formats are drawn at the chart's on-screen size, so a saved file matches what is shown.
QByteArray GraphFileWriter::encoded(GraphFileType type) const
{
    const QSize size = shownSize();
    switch (type) {
    case GraphFileType::Bmp:
        return imageBytes(image(size), "bmp");
    case GraphFileType::Jpg:
        return JpegWriter().encode(image(size));
    case GraphFileType::Png:
        return imageBytes(image(size), "png");
    case GraphFileType::Wmf:
        return wmf(size);
    case GraphFileType::Emf:
        return emf(size);
    case GraphFileType::Svg: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(screenDpi);
        svg.setTitle(m_chart.titleText());
        QPainter painter(&svg);
        // The generator ignores the painter's clip: a stage in front of it applies the clip.
        ClippingPaintEngine::paint(painter, size, [&](QPainter &clipped) {
            m_chart.render(&clipped, QRectF(QPointF(0, 0), size));
        });
        // Ending the painter finishes the SVG document before the bytes are returned.
        painter.end();
        return bytes;
    }
    case GraphFileType::Pdf: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(screenDpi);
        pdf.setTitle(m_chart.titleText());
        // Converts pixels to points (72 per inch), e.g. 800 px at 96 dpi gives a 600 pt wide page;
        // with zero margins the page is exactly the graph.
        pdf.setPageSize(
            QPageSize(QSizeF(size.width() * 72.0 / screenDpi, size.height() * 72.0 / screenDpi),
                      QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        m_chart.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();
        return bytes;
    }
    }
    // Reached only for a value that matches no enumerator; gives an empty file.
    return {};
}

void GraphFileWriter::write(const QString &fileName, GraphFileType type) const
{
    marlox::saveBytes(fileName, encoded(type));
}

void GraphFileWriter::print(QPrinter &printer) const
{
    // At the screen's resolution the graph is laid out as on screen; a finer printer resolution
    // would lay it out on a huge canvas with tiny text.
    printer.setResolution(screenDpi);
    printer.setFullPage(true);
    // Page rectangle in 96-dpi pixels, the same units as the margin arithmetic and the render.
    const QRectF page = printer.pageLayout().fullRectPixels(screenDpi);
    const QMarginsF percent = m_chart.printMargins();
    // Margins are percentages of the page's width and height, e.g. 15% left of an 816 px wide page
    // moves the left edge in by 122.4 px.
    QRectF target = page.adjusted(
        page.width() * percent.left() / 100.0, page.height() * percent.top() / 100.0,
        -page.width() * percent.right() / 100.0, -page.height() * percent.bottom() / 100.0);
    if (m_chart.printProportional()) {
        const QSizeF fitted = QSizeF(shownSize()).scaled(target.size(), Qt::KeepAspectRatio);
        // Largest rectangle with the on-screen aspect ratio that fits, centred in the margin box.
        target = QRectF(target.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
    }
    QPainter painter(&printer);
    m_chart.render(&painter, target);
}

// Returns a new QMimeData that the caller takes over. One image serves both the PNG bytes and the
// plain image data, so the graph is rendered once for them.
QMimeData *GraphFileWriter::clipboardData(const QSize &size) const
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/x-emf"), emf(size));
    const QImage picture = image(size);
    data->setData(QStringLiteral("image/png"), imageBytes(picture, "png"));
    data->setImageData(picture);
    return data;
}
