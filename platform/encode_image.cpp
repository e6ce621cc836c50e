// PNG and JPEG writers, for the stand-in data generator, tests and the
// headless frame dumps. Output is deterministic: no time stamps, fixed
// compression settings.
// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <cstring>
#include <vector>

#include "encode.h"

namespace {

// libpng must not get control back from an error callback. Jumping to the setjmp in WritePngBody
// makes that call return false instead.
void PngWriteError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWriteWarning(png_structp, png_const_charp) {}

// Everything that may longjmp back happens in this frame; its buffers belong
// to the caller.
bool WritePngBody(png_structp png, png_infop info, FILE* f, const uint32_t* pixels, int width, int height,
                  bool withAlpha, std::vector<png_byte>* row) {
    // setjmp returns nonzero when PngWriteError jumps here. longjmp skips destructors, which is
    // why the row buffer lives in the caller's frame.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A fixed compression level keeps the bytes the same for the same pixels.
    png_set_compression_level(png, 6);
    // Opaque pictures are the large, mostly flat room pictures: unfiltered
    // rows compress as well and write much faster.
    if (!withAlpha) png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    const int channels = withAlpha ? 4 : 3;
    // One row buffer serves every row: 3 bytes per pixel for RGB, 4 for RGBA.
    row->resize(size_t(width) * channels);
    for (int y = 0; y < height; y++) {
        const uint32_t* src = pixels + size_t(y) * width;
        png_byte* out = row->data();
        for (int x = 0; x < width; x++) {
            // 0xAARRGGBB is written as R, G, B and then A; for example 0x80FF0000 gives 255, 0, 0,
            // 128.
            const uint32_t p = src[x];
            *out++ = static_cast<png_byte>(p >> 16);
            *out++ = static_cast<png_byte>(p >> 8);
            *out++ = static_cast<png_byte>(p);
            if (withAlpha) *out++ = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row->data());
    }
    png_write_end(png, nullptr);
    return true;
}

// mgr comes first, so the error pointer libjpeg hands to the callbacks can be cast to the whole
// struct to reach the jump buffer.
struct JpegWriteError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

// libjpeg's default error exit ends the process. Jumping instead makes WriteJpegBody return false.
void JpegWriteErrorExit(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<JpegWriteError*>(cinfo->err)->jump, 1);
}

void JpegWriteQuiet(j_common_ptr) {}

bool WriteJpegBody(jpeg_compress_struct* cinfo, JpegWriteError* err, FILE* f, const uint32_t* pixels, int width,
                   int height, int quality, std::vector<JSAMPLE>* row) {
    // jpeg_create_compress comes after the setjmp, so an error inside it also lands here.
    if (setjmp(err->jump)) return false;
    jpeg_create_compress(cinfo);
    jpeg_stdio_dest(cinfo, f);
    cinfo->image_width = static_cast<JDIMENSION>(width);
    cinfo->image_height = static_cast<JDIMENSION>(height);
    // Only three components are written, so the top byte of each pixel is dropped.
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    row->resize(size_t(width) * 3);
    // next_scanline rises by one with each jpeg_write_scanlines call, so it also indexes the
    // source row.
    while (cinfo->next_scanline < cinfo->image_height) {
        const uint32_t* src = pixels + size_t(cinfo->next_scanline) * width;
        JSAMPLE* out = row->data();
        for (int x = 0; x < width; x++) {
            *out++ = static_cast<JSAMPLE>(src[x] >> 16);
            *out++ = static_cast<JSAMPLE>(src[x] >> 8);
            *out++ = static_cast<JSAMPLE>(src[x]);
        }
        JSAMPROW line = row->data();
        jpeg_write_scanlines(cinfo, &line, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

}  // namespace

bool EncodePng(const char* path, const uint32_t* pixels, int width, int height, bool withAlpha) {
    if (path == nullptr || pixels == nullptr || width <= 0 || height <= 0) return false;
    FILE* f = fopen(path, "wb");
    if (f == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngWriteError, PngWriteWarning);
    // The info struct is only made when png exists. If either is missing, ok stays false and
    // nothing is written.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info != nullptr) {
        std::vector<png_byte> row;
        ok = WritePngBody(png, info, f, pixels, width, height, withAlpha, &row);
    }
    png_destroy_write_struct(&png, &info);
    if (fclose(f) != 0) ok = false;
    // A failed encode removes the partial file instead of leaving it behind.
    if (!ok) remove(path);
    return ok;
}

bool EncodeJpeg(const char* path, const uint32_t* pixels, int width, int height, int quality) {
    if (path == nullptr || pixels == nullptr || width <= 0 || height <= 0) return false;
    // Quality is clamped to 1..100, so 0 becomes 1 and 150 becomes 100.
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    FILE* f = fopen(path, "wb");
    if (f == nullptr) return false;
    jpeg_compress_struct cinfo;
    memset(&cinfo, 0, sizeof cinfo);
    JpegWriteError err;
    memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.mgr);
    // These overrides are set after jpeg_std_error, which fills in the default handlers that they
    // replace.
    err.mgr.error_exit = JpegWriteErrorExit;
    err.mgr.output_message = JpegWriteQuiet;
    std::vector<JSAMPLE> row;
    bool ok = WriteJpegBody(&cinfo, &err, f, pixels, width, height, quality, &row);
    jpeg_destroy_compress(&cinfo);
    if (fclose(f) != 0) ok = false;
    if (!ok) remove(path);
    return ok;
}
