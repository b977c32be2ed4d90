#include "ui/output/jpeg_writer.h"

#include "core/common/platform_error.h"

#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// libjpeg's header needs the standard types declared before it.
#include <jpeglib.h>

namespace {

// libjpeg ends the process on an error unless the error handler leaves by a long jump.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // The output lives here rather than in locals, which a long jump may leave stale.
    unsigned char *buffer;
    unsigned long size;
};

void leaveOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

} // namespace

QByteArray JpegWriter::encode(const QImage &image) const
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveOnError;
    // Nothing with a destructor lives between setjmp and the jump.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(errors.buffer);
        throw PlatformError(
            QStringLiteral("JPEG error: %1").arg(QString::fromLocal8Bit(errors.message)));
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &errors.buffer, &errors.size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, m_quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto *row = const_cast<JSAMPLE *>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray result(reinterpret_cast<const char *>(errors.buffer),
                      static_cast<qsizetype>(errors.size));
    std::free(errors.buffer);
    return result;
}
