#include "game/foundation/pictures/WholePicture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace game {
namespace {

// The decoders are C: a fault leaves them by longjmp, which passes over no C++ frame. What a reading keeps lies in
// its caller, so that nothing changed between setjmp and longjmp lives in the frame that jumps back.

constexpr qsizetype kChunk = 64 * 1024;

bool IsAffordable(qint64 width, qint64 height)
{
    // The same limit as the image readers, which the user can move.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit == 0 || width * height * 4 <= limit;
}

void FillRowsFrom(QImage& image, int row)
{
    for (; row < image.height(); ++row)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(row)), image.width(), qRgb(128, 128, 128));
}

// JPEG

struct JpegReading {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Errors{};
    jpeg_source_mgr Source{};
    std::jmp_buf Jump{};
    QIODevice* Device = nullptr;
    QByteArray Chunk = QByteArray(kChunk, Qt::Uninitialized);
    QSize AtLeast;
    QImage Image;
    bool Started = false;
};

JpegReading& ReadingOf(j_common_ptr info)
{
    return *static_cast<JpegReading*>(info->client_data);
}

void JpegFail(j_common_ptr info)
{
    std::longjmp(ReadingOf(info).Jump, 1);
}

// Warnings are counted, as the library does, and never printed.
void JpegNote(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

void JpegSilent(j_common_ptr) {}

void JpegNoOp(j_decompress_ptr) {}

boolean JpegFill(j_decompress_ptr info)
{
    JpegReading& reading = ReadingOf(reinterpret_cast<j_common_ptr>(info));
    const qint64 read = reading.Device->read(reading.Chunk.data(), reading.Chunk.size());
    if (read <= 0) {
        // The end of the data comes early: an end of image is made up, as the library's own sources do.
        static const JOCTET end[] = {0xFF, JPEG_EOI};
        WARNMS(info, JWRN_JPEG_EOF);
        info->src->next_input_byte = end;
        info->src->bytes_in_buffer = sizeof(end);
        return TRUE;
    }
    info->src->next_input_byte = reinterpret_cast<const JOCTET*>(reading.Chunk.constData());
    info->src->bytes_in_buffer = size_t(read);
    return TRUE;
}

void JpegSkip(j_decompress_ptr info, long count)
{
    while (count > long(info->src->bytes_in_buffer)) {
        count -= long(info->src->bytes_in_buffer);
        JpegFill(info);
    }
    if (count > 0) {
        info->src->next_input_byte += count;
        info->src->bytes_in_buffer -= size_t(count);
    }
}

// The decoder says that it lacks what the file needs, which is no damage of the file.
bool IsUnsupported(int code)
{
    return code == JERR_BAD_PRECISION || code == JERR_SOF_UNSUPPORTED || code == JERR_NOT_COMPILED
           || code == JERR_ARITH_NOTIMPL || code == JERR_CONVERSION_NOTIMPL || code == JERR_IMAGE_TOO_BIG;
}

// Four-colour pictures are stored inverted by the programs that write them.
void ConvertCmyk(QImage& image, int row, bool inverted)
{
    uchar* line = image.scanLine(row);
    for (int x = 0; x < image.width(); ++x) {
        const uchar* cmyk = line + x * 4;
        const auto ink = [inverted](int value) { return inverted ? value : 255 - value; };
        const int k = ink(cmyk[3]);
        reinterpret_cast<QRgb*>(line)[x] = qRgb(ink(cmyk[0]) * k / 255, ink(cmyk[1]) * k / 255, ink(cmyk[2]) * k / 255);
    }
}

// True when the decoder came to the end of the picture; the warnings are counted in Errors.
bool DecodeJpeg(JpegReading& reading)
{
    jpeg_decompress_struct& info = reading.Info;
    if (setjmp(reading.Jump))
        return false;
    jpeg_create_decompress(&info);
    info.src = &reading.Source;
    jpeg_read_header(&info, TRUE);

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    if (reading.AtLeast.isValid()) {
        info.scale_denom = 8;
        for (info.scale_num = 1; info.scale_num < 8; ++info.scale_num) {
            jpeg_calc_output_dimensions(&info);
            if (int(info.output_width) >= reading.AtLeast.width()
                && int(info.output_height) >= reading.AtLeast.height())
                break;
        }
    }
    jpeg_calc_output_dimensions(&info);
    if (!IsAffordable(info.output_width, info.output_height))
        ERREXIT1(&info, JERR_IMAGE_TOO_BIG, info.output_width);
    jpeg_start_decompress(&info);
    reading.Image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (reading.Image.isNull())
        ERREXIT1(&info, JERR_IMAGE_TOO_BIG, info.output_width);
    reading.Started = true;

    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reading.Image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            ConvertCmyk(reading.Image, int(info.output_scanline) - 1, info.saw_Adobe_marker);
    }
    // Only the rest of the file can still be faulty: a picture known to be cut need not be read to its end.
    if (reading.Errors.num_warnings == 0)
        jpeg_finish_decompress(&info);
    return true;
}

DecodedPicture ReadJpeg(QIODevice& device, QSize atLeast)
{
    JpegReading reading;
    reading.Device = &device;
    reading.AtLeast = atLeast;
    reading.Info.err = jpeg_std_error(&reading.Errors);
    reading.Errors.error_exit = JpegFail;
    reading.Errors.emit_message = JpegNote;
    reading.Errors.output_message = JpegSilent;
    reading.Info.client_data = &reading;
    reading.Source.init_source = JpegNoOp;
    reading.Source.fill_input_buffer = JpegFill;
    reading.Source.skip_input_data = JpegSkip;
    reading.Source.resync_to_restart = jpeg_resync_to_restart;
    reading.Source.term_source = JpegNoOp;

    const bool ended = DecodeJpeg(reading);
    jpeg_destroy_decompress(&reading.Info);
    if (!reading.Started)
        return {.Broken = !IsUnsupported(reading.Errors.msg_code)};
    if (!ended)
        FillRowsFrom(reading.Image, int(reading.Info.output_scanline));
    return {.Image = reading.Image, .Whole = ended && reading.Errors.num_warnings == 0};
}

// PNG

struct PngReading {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    QIODevice* Device = nullptr;
    QImage Image;
    int Warnings = 0;
    int Row = 0;
    bool Interlaced = false;
    bool TooLarge = false;
};

void PngFail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngNote(png_structp png, png_const_charp)
{
    ++static_cast<PngReading*>(png_get_error_ptr(png))->Warnings;
}

void PngRead(png_structp png, png_bytep data, png_size_t length)
{
    auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
    if (reading->Device->read(reinterpret_cast<char*>(data), qint64(length)) != qint64(length))
        png_error(png, "cut");
}

bool DecodePng(PngReading& reading)
{
    png_structp png = reading.Png;
    png_infop info = reading.Info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &reading, PngRead);
    // A profile that only claims to be the standard one is no fault of the file, and common.
    png_set_option(png, PNG_SKIP_sRGB_CHECK_PROFILE, PNG_OPTION_ON);
    png_read_info(png, info);

    const png_byte type = png_get_color_type(png, info);
    const bool alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        png_set_bgr(png);
    else if (alpha)
        png_set_swap_alpha(png);
    if (!alpha)
        png_set_filler(png, 0xFF, Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    reading.TooLarge = !IsAffordable(width, height);
    if (!reading.TooLarge)
        reading.Image = QImage(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    reading.TooLarge = reading.Image.isNull();
    if (reading.TooLarge)
        png_error(png, "too large");
    // The later passes fill in what the first left out.
    reading.Interlaced = passes > 1;
    if (reading.Interlaced)
        FillRowsFrom(reading.Image, 0);
    for (int pass = 0; pass < passes; ++pass) {
        for (reading.Row = 0; reading.Row < int(height); ++reading.Row)
            png_read_row(png, reading.Image.scanLine(reading.Row), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

DecodedPicture ReadPng(QIODevice& device)
{
    PngReading reading;
    reading.Device = &device;
    reading.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, PngFail, PngNote);
    reading.Info = reading.Png ? png_create_info_struct(reading.Png) : nullptr;
    const bool ended = reading.Info && DecodePng(reading);
    png_destroy_read_struct(&reading.Png, &reading.Info, nullptr);
    if (reading.Image.isNull())
        return {.Broken = !reading.TooLarge};
    if (!ended && !reading.Interlaced)
        FillRowsFrom(reading.Image, reading.Row);
    return {.Image = reading.Image, .Whole = ended && reading.Warnings == 0};
}

// The rest: as their reader reports.
DecodedPicture ReadOther(QIODevice& device)
{
    QImageReader reader(&device);
    if (!reader.canRead())
        return {};
    DecodedPicture picture{.Image = reader.read()};
    picture.Whole = !picture.Image.isNull();
    picture.Broken = picture.Image.isNull();
    return picture;
}

} // namespace

DecodedPicture ReadPicture(QIODevice& device, QSize atLeast)
{
    const QByteArray start = device.peek(8);
    if (start.startsWith("\xFF\xD8"))
        return ReadJpeg(device, atLeast);
    if (start.startsWith("\x89PNG\r\n\x1A\n"))
        return ReadPng(device);
    // Nothing in it that could be kept.
    if (start.isEmpty())
        return {.Broken = true};
    return ReadOther(device);
}

DecodedPicture ReadPicture(const QString& path, QSize atLeast)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadPicture(file, atLeast);
}

bool IsWholePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    // At an eighth of its size a JPEG picture is decoded several times faster, and all of its data is still read.
    return ReadPicture(buffer, QSize(1, 1)).Whole;
}

} // namespace game
