#include "jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jerror.h>
#include <jpeglib.h>

namespace toolkit {

namespace {

// libjpeg's error manager, extended with the place to jump back to.
struct ErrorManager {
    jpeg_error_mgr base;  // first, so that a j_common_ptr's err can be cast to ErrorManager*
    std::jmp_buf jumpBack;
};

// An error: libjpeg must not go on (its default would exit the program); jump back to decode().
[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    ErrorManager* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(manager->jumpBack, 1);
}

bool isDamageWarning(int code)
{
    switch (code) {
    case JWRN_ADOBE_XFORM:  // an unknown colour transform code: the picture decodes all the same
    case JWRN_JFIF_MAJOR:   // a newer JFIF revision: likewise
    case JWRN_BOGUS_ICC:    // a broken colour profile, which is not used here
        return false;
    default:
        return true;  // corrupt or missing data: premature end, bad Huffman code, lost markers...
    }
}

// Warnings about corrupt or missing data make the whole picture fail (libjpeg would otherwise
// fill a truncated picture with grey); trace messages are ignored.
void emitMessage(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel >= 0)
        return;
    ++cinfo->err->num_warnings;
    if (isDamageWarning(cinfo->err->msg_code))
        errorExit(cinfo);
}

// libjpeg's complaints are never printed.
void outputMessage(j_common_ptr) {}

// The libjpeg work, between setjmp and a possible longjmp. Only trivially destructible objects
// live in this frame, so the jump skips no destructor; `image` lives in the caller, and the
// only C++ objects made here are temporaries gone before libjpeg is called again.
bool decode(const unsigned char* data, unsigned long size, QImage* image)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.emit_message = emitMessage;
    errors.base.output_message = outputMessage;

    jpeg_create_decompress(&cinfo);
    if (setjmp(errors.jumpBack)) {
        // Back from errorExit: libjpeg allows destroying the object in any state.
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_mem_src(&cinfo, data, size);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
#ifdef JCS_EXTENSIONS
    // Straight into QImage::Format_RGB32, 0xffRRGGBB as a 32-bit word; libjpeg-turbo sets the
    // padding byte to 0xff.
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    cinfo.out_color_space = littleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    const QImage::Format format = QImage::Format_RGB32;
#else
    cinfo.out_color_space = JCS_RGB;
    const QImage::Format format = QImage::Format_RGB888;
#endif
    jpeg_start_decompress(&cinfo);

    *image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), format);
    if (image->isNull()) {  // out of memory, or a size QImage cannot hold
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    QImage image;
    if (!decode(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()),
                &image))
        return {};
    return image;
}

namespace {

// ":/res/photo.jpg" -> ":/res/photo@2x.jpg"
QString doubleSizePath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash + 1)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}  // namespace

QImage loadJpegResource(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QString doublePath = doubleSizePath(path);
        if (QFile::exists(doublePath)) {
            QImage image = decodeJpeg(readAll(doublePath));
            if (!image.isNull()) {
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
    }
    return decodeJpeg(readAll(path));
}

}  // namespace toolkit
