// Writes a graph to a file in one of the seven graph formats, and draws it for the printer and
// the clipboard. Every output goes through Chart::render; this class only picks the device.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class Chart;
class QMimeData;
class QPrinter;

// In the order of the save dialog's file types; the numbers are the dialog's (from 1).
enum class GraphFileType { Bmp = 1, Jpg, Wmf, Emf, Png, Svg, Pdf };

// The save dialog's file types, "Bitmap (*.bmp)" and so on, in GraphFileType order.
QStringList graphFileFilters();
// The three-letter extension of a type ("bmp").
QString graphFileExtension(GraphFileType type);

class GraphFileWriter
{
public:
    explicit GraphFileWriter(Chart &chart) : m_chart(chart) {}

    // Writes the graph at its on-screen size; throws PlatformError when the file cannot be
    // written (an existing file is then left whole).
    void write(const QString &fileName, GraphFileType type) const;

    // The graph drawn at size on a white bitmap.
    QImage image(const QSize &size) const;
    QByteArray emf(const QSize &size) const;
    QByteArray wmf(const QSize &size) const;
    // The graph on one page inside its print margins: stretched to them, or at its on-screen
    // proportions (centred) when the graph prints in proportion.
    void print(QPrinter &printer) const;
    // For the clipboard: an enhanced metafile of size ("image/x-emf") and the same drawing as a
    // PNG image, for applications that take no metafiles.
    QMimeData *clipboardData(const QSize &size) const;

    // The size the graph has on screen.
    QSize shownSize() const;

private:
    QByteArray encoded(GraphFileType type) const;

    Chart &m_chart;
};
