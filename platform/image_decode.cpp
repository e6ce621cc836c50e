// Decoding the game's pictures: PNG through libpng (every colour type and
// depth, tRNS, interlacing) and JPEG through libjpeg, into straight 0xAARRGGBB
// pixels. The format is told by the file's first bytes, so a picture whose
// name does not match its content still loads.
//
// No gamma or colour-space conversion is applied: the pixel values of the
// file are drawn as they are, which is what the pictures were made for.
// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>

#include <cstring>

#include "graphics_internal.h"

namespace plat::gfx {
namespace {

bool DimensionsAcceptable(uint64_t w, uint64_t h) {
    return w > 0 && h > 0 && w <= uint64_t(kMaxPictureSide) && h <= uint64_t(kMaxPictureSide) &&
           w * h <= uint64_t(kMaxPicturePixels);
}

// ---- PNG -------------------------------------------------------------------

struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->size - src->pos < n) png_error(png, "the file is cut short");
    memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

void PngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error != nullptr) *error = message != nullptr ? message : "PNG error";
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Everything that may longjmp back lives in this frame; the objects it fills
// belong to the caller, so nothing here is read after a jump except the
// return value.
bool ReadPngInto(png_structp png, png_infop info, PngSource* src, Picture* out, std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, src, PngRead);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    if (!DimensionsAcceptable(width, height)) png_error(png, "the picture is too large");

    // Everything becomes 8-bit B, G, R, A bytes, i.e. 0xAARRGGBB words.
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);  // rounds v * 255 / 65535
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    png_set_swap_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#else
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected pixel layout");

    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->pixels.assign(size_t(width) * height, 0u);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; y++) {
        (*rows)[y] = reinterpret_cast<png_bytep>(out->pixels.data() + size_t(y) * width);
    }
    png_read_image(png, rows->data());
    // The chunks after the pixels are not needed; a damaged tail is harmless.
    return true;
}

bool DecodePng(const std::vector<uint8_t>& bytes, Picture* out, std::string* error) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, PngError, PngWarning);
    if (png == nullptr) {
        *error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        *error = "out of memory";
        return false;
    }
    PngSource src{bytes.data(), bytes.size(), 0};
    std::vector<png_bytep> rows;
    bool ok = ReadPngInto(png, info, &src, out, &rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        out->pixels.clear();
        out->pixels.shrink_to_fit();
        if (error->empty()) *error = "broken PNG file";
    }
    return ok;
}

// ---- JPEG ------------------------------------------------------------------

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    longjmp(err->jump, 1);
}

void JpegQuiet(j_common_ptr) {}

bool ReadJpegInto(jpeg_decompress_struct* cinfo, JpegError* err, const std::vector<uint8_t>* bytes, Picture* out,
                  std::vector<uint8_t>* row) {
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, bytes->data(), static_cast<unsigned long>(bytes->size()));
    jpeg_read_header(cinfo, TRUE);
    cinfo->out_color_space = JCS_RGB;  // grey pictures are widened; CMYK is refused
    jpeg_start_decompress(cinfo);
    const JDIMENSION width = cinfo->output_width;
    const JDIMENSION height = cinfo->output_height;
    if (!DimensionsAcceptable(width, height) || cinfo->output_components != 3) {
        snprintf(err->message, sizeof err->message, "unsupported JPEG layout");
        return false;
    }
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->pixels.assign(size_t(width) * height, 0u);
    row->resize(size_t(width) * 3);
    while (cinfo->output_scanline < height) {
        const JDIMENSION y = cinfo->output_scanline;
        JSAMPROW line = row->data();
        if (jpeg_read_scanlines(cinfo, &line, 1) != 1) break;
        uint32_t* px = out->pixels.data() + size_t(y) * width;
        const uint8_t* p = row->data();
        for (JDIMENSION x = 0; x < width; x++, p += 3) {
            px[x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

bool DecodeJpeg(const std::vector<uint8_t>& bytes, Picture* out, std::string* error) {
    jpeg_decompress_struct cinfo;
    memset(&cinfo, 0, sizeof cinfo);
    JpegError err;
    memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.output_message = JpegQuiet;
    std::vector<uint8_t> row;
    bool ok = ReadJpegInto(&cinfo, &err, &bytes, out, &row);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        out->pixels.clear();
        out->pixels.shrink_to_fit();
        *error = err.message[0] != '\0' ? err.message : "broken JPEG file";
    }
    return ok;
}

}  // namespace

bool DecodeImage(const std::vector<uint8_t>& bytes, Picture* out, std::string* error) {
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    error->clear();
    if (bytes.empty()) {
        *error = "the file is empty";
        return false;
    }
    if (bytes.size() >= 8 && memcmp(bytes.data(), kPngSignature, 8) == 0) return DecodePng(bytes, out, error);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return DecodeJpeg(bytes, out, error);
    }
    *error = "not a PNG or JPEG picture";
    return false;
}

}  // namespace plat::gfx
