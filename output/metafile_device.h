// A paint device of a given pixel size (96 dots per inch, like the screen the graphs are laid
// out for) that draws through one of our metafile engines.
#pragma once

#include <QPaintDevice>
#include <QSize>

class MetafilePaintEngine;

class MetafileDevice : public QPaintDevice
{
public:
    MetafileDevice(MetafilePaintEngine &engine, const QSize &size);

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    MetafilePaintEngine &m_engine;
    QSize m_size;
};
