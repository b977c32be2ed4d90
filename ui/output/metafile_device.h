// A paint device of a given pixel size (96 dots per inch, like the screen the graphs are laid
// out for) that draws through one of our own engines: a metafile writer, or the clipping stage
// in front of the SVG generator.
#pragma once

#include <QPaintDevice>
#include <QSize>

class QPaintEngine;

class MetafileDevice : public QPaintDevice
{
public:
    MetafileDevice(QPaintEngine &engine, const QSize &size);

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPaintEngine &m_engine;
    QSize m_size;
};
