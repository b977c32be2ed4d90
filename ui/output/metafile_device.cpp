/*
 * Gives a paint device fixed 96-dpi, 24-bit metrics while its drawing goes to the borrowed engine,
 * which must outlive the device. QPainter reads its size and resolution through metric.
 */
#include "ui/output/metafile_device.h"

#include <QPaintEngine>

namespace {
constexpr int dotsPerInch = 96;
}

MetafileDevice::MetafileDevice(QPaintEngine &engine, const QSize &size)
    : m_engine(engine), m_size(size)
{}

QPaintEngine *MetafileDevice::paintEngine() const
{
    return &m_engine;
}

int MetafileDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres follow from pixels at 96 dpi: 960 pixels gives 960 × 25.4 / 96 = 254 mm.
        return qRound(m_size.width() * 25.4 / dotsPerInch);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / dotsPerInch);
    case PdmNumColors:
        return 0xFFFFFF;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    // Any metric not listed reports 0.
    return 0;
}
