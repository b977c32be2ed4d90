// Baseline JPEG encoding through libjpeg, at the library's default quality unless told.
#pragma once

#include <QByteArray>

class QImage;

class JpegWriter
{
public:
    // The library's own default (jpeg_set_defaults).
    static constexpr int defaultQuality = 75;

    explicit JpegWriter(int quality = defaultQuality) : m_quality(quality) {}
    // The image as a JPEG file in memory; throws PlatformError when the library fails.
    QByteArray encode(const QImage &image) const;

private:
    int m_quality;
};
