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
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "renderer.h"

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
bool ReadPngInto(png_structp png, png_infop info, PngSource* src, bool probed, Picture* out,
                 std::vector<png_bytep>* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, src, PngRead);
    if (probed) {
        // ProbeImage has checked every chunk's checksum, which covers the
        // compressed stream too; checking both again would only cost time.
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    }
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
    out->pixels.resize(size_t(width) * height);  // every row is written below
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; y++) {
        (*rows)[y] = reinterpret_cast<png_bytep>(out->pixels.data() + size_t(y) * width);
    }
    png_read_image(png, rows->data());
    // The chunks after the pixels are not needed; a damaged tail is harmless.
    return true;
}

bool DecodePng(const ByteVector& bytes, bool probed, Picture* out, std::string* error) {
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
    bool ok = ReadPngInto(png, info, &src, probed, out, &rows);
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

bool ReadJpegInto(jpeg_decompress_struct* cinfo, JpegError* err, const ByteVector* bytes, Picture* out,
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
    out->pixels.resize(size_t(width) * height);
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
    // Rows the file did not deliver stay clear.
    const size_t done = size_t(cinfo->output_scanline) * width;
    std::fill(out->pixels.begin() + static_cast<ptrdiff_t>(done), out->pixels.end(), 0u);
    jpeg_finish_decompress(cinfo);
    return true;
}

bool DecodeJpeg(const ByteVector& bytes, Picture* out, std::string* error) {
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

// ---- probing -----------------------------------------------------------------

uint32_t Be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool Refuse(std::string* error, const char* why) {
    *error = why;
    return false;
}

// The colour types and bit depths a PNG header may name.
bool ValidPngLayout(int depth, int colourType) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

// Walks the chunks as the decoder reads them: everything up to the end of
// the pixel data must be there; what follows it is never read.
bool ProbePng(const uint8_t* data, size_t size, int* width, int* height, std::string* error) {
    size_t pos = 8;
    bool sawHeader = false, sawPalette = false, sawPixels = false;
    int colourType = 0;
    for (;;) {
        if (size - pos < 8) {
            if (sawPixels) return true;
            return Refuse(error, "the file is cut short");
        }
        const uint32_t length = Be32(data + pos);
        const uint8_t* type = data + pos + 4;
        const bool pixels = memcmp(type, "IDAT", 4) == 0;
        if (sawPixels && !pixels) return true;  // the pixel data has ended
        if (length > 0x7FFFFFFFu || size - pos - 8 < size_t(length) + 4) {
            return Refuse(error, "the file is cut short");
        }
        const uint8_t* body = type + 4;
        const bool critical = (type[0] & 0x20) == 0;
        if (critical && Be32(body + length) != uint32_t(crc32(crc32(0L, nullptr, 0), type, length + 4))) {
            return Refuse(error, "CRC error");
        }
        if (!sawHeader) {
            if (memcmp(type, "IHDR", 4) != 0 || length != 13) return Refuse(error, "missing IHDR");
            const uint32_t w = Be32(body), h = Be32(body + 4);
            const int depth = body[8];
            colourType = body[9];
            if (w == 0 || h == 0 || !ValidPngLayout(depth, colourType) || body[10] != 0 || body[11] != 0 ||
                body[12] > 1) {
                return Refuse(error, "invalid IHDR");
            }
            if (!DimensionsAcceptable(w, h)) return Refuse(error, "the picture is too large");
            *width = static_cast<int>(w);
            *height = static_cast<int>(h);
            sawHeader = true;
        } else if (pixels) {
            if (colourType == 3 && !sawPalette) return Refuse(error, "missing PLTE before IDAT");
            sawPixels = true;
        } else if (memcmp(type, "PLTE", 4) == 0) {
            sawPalette = true;
        } else if (critical) {
            // IEND before any pixel data, a second IHDR, or a chunk unknown
            // to the decoder that it must not skip.
            return Refuse(error, "no pixel data before an unexpected critical chunk");
        }
        pos += size_t(length) + 12;
    }
}

bool ProbeJpeg(const ByteVector& bytes, int* width, int* height, std::string* error) {
    jpeg_decompress_struct cinfo;
    memset(&cinfo, 0, sizeof cinfo);
    JpegError err;
    memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.output_message = JpegQuiet;
    bool ok = false;
    if (setjmp(err.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&cinfo, TRUE);
        const J_COLOR_SPACE space = cinfo.jpeg_color_space;
        if (!DimensionsAcceptable(cinfo.image_width, cinfo.image_height) ||
            (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)) {
            snprintf(err.message, sizeof err.message, "unsupported JPEG layout");
        } else {
            *width = static_cast<int>(cinfo.image_width);
            *height = static_cast<int>(cinfo.image_height);
            ok = true;
        }
    }
    jpeg_destroy_decompress(&cinfo);
    if (!ok) *error = err.message[0] != '\0' ? err.message : "broken JPEG file";
    return ok;
}

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const ByteVector& bytes) {
    return bytes.size() >= 8 && memcmp(bytes.data(), kPngSignature, 8) == 0;
}

bool IsJpeg(const ByteVector& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// Whether every pixel is opaque, eight at a time.
bool AllOpaque(const PixelVector& pixels) {
    size_t i = 0;
    const size_t n = pixels.size();
    for (; i + 8 <= n; i += 8) {
        uint32_t block = pixels[i];
        for (size_t k = 1; k < 8; k++) block &= pixels[i + k];
        if (block < 0xFF000000u) return false;
    }
    for (; i < n; i++) {
        if (pixels[i] < 0xFF000000u) return false;
    }
    return true;
}

// Marks the blocks of each row that hold pixels that are not clear, and
// those whose pixels are all opaque.
void FindInk(Picture* picture) {
    const int w = picture->width;
    const int blocks = (w + kInkBlock - 1) / kInkBlock;
    picture->inkWords = (blocks + 63) / 64;
    picture->ink.assign(size_t(picture->height) * picture->inkWords, 0u);
    picture->solid.assign(size_t(picture->height) * picture->inkWords, 0u);
    for (int y = 0; y < picture->height; y++) {
        const uint32_t* row = picture->pixels.data() + size_t(y) * w;
        uint64_t* words = picture->ink.data() + size_t(y) * picture->inkWords;
        uint64_t* solidWords = picture->solid.data() + size_t(y) * picture->inkWords;
        for (int b = 0; b < blocks; b++) {
            const int end = std::min(w, (b + 1) * kInkBlock);
            uint32_t any = 0, all = 0xFFFFFFFFu;
            for (int x = b * kInkBlock; x < end; x++) {
                any |= row[x];
                all &= row[x];
            }
            if (any >= 0x01000000u) words[b / 64] |= uint64_t(1) << (b % 64);
            if (all >= 0xFF000000u) solidWords[b / 64] |= uint64_t(1) << (b % 64);
        }
    }
}

// Finds each row's runs of pixels that are not clear and packs their
// pixels, for a picture at least half clear whose runs are not so short
// that drawing them one by one would cost more than the blocks do.
void FindRuns(Picture* picture) {
    const int w = picture->width, h = picture->height;
    // A run keeps its columns in 16 bits; wider pictures keep their blocks.
    if (w > 0xFFFF) return;
    const PixelVector& pixels = picture->pixels;
    size_t runs = 0, inked = 0;
    for (int y = 0; y < h; y++) {
        const uint32_t* row = pixels.data() + size_t(y) * w;
        bool in = false;
        for (int x = 0; x < w; x++) {
            const bool ink = row[x] >= 0x01000000u;
            if (ink && !in) runs++;
            inked += ink ? 1 : 0;
            in = ink;
        }
    }
    if (inked * 2 > pixels.size() || runs * 4 > inked) return;
    picture->runStart.resize(size_t(h) + 1);
    picture->runs.reserve(runs);
    picture->packed.resize(inked);
    uint32_t at = 0;
    for (int y = 0; y < h; y++) {
        picture->runStart[y] = static_cast<uint32_t>(picture->runs.size());
        const uint32_t* row = pixels.data() + size_t(y) * w;
        for (int x = 0; x < w;) {
            if (row[x] < 0x01000000u) {
                x++;
                continue;
            }
            const int from = x;
            while (x < w && row[x] >= 0x01000000u) x++;
            picture->runs.push_back(Picture::InkRun{static_cast<uint16_t>(from), static_cast<uint16_t>(x), at});
            std::copy(row + from, row + x, picture->packed.begin() + at);
            at += static_cast<uint32_t>(x - from);
        }
    }
    picture->runStart[h] = static_cast<uint32_t>(picture->runs.size());
}

}  // namespace

bool ProbeImage(const ByteVector& bytes, int* width, int* height, std::string* error) {
    error->clear();
    if (bytes.empty()) return Refuse(error, "the file is empty");
    if (IsPng(bytes)) return ProbePng(bytes.data(), bytes.size(), width, height, error);
    if (IsJpeg(bytes)) return ProbeJpeg(bytes, width, height, error);
    return Refuse(error, "not a PNG or JPEG picture");
}

bool DecodeImage(const ByteVector& bytes, bool probed, Picture* out, std::string* error) {
    error->clear();
    bool ok = false;
    if (bytes.empty()) {
        *error = "the file is empty";
    } else if (IsPng(bytes)) {
        ok = DecodePng(bytes, probed, out, error);
    } else if (IsJpeg(bytes)) {
        ok = DecodeJpeg(bytes, out, error);
    } else {
        *error = "not a PNG or JPEG picture";
    }
    out->opaque = ok && AllOpaque(out->pixels);
    out->DropMarks();
    out->inkWords = 0;
    if (ok && !out->opaque) {
        FindInk(out);
        FindRuns(out);
    }
    return ok;
}

}  // namespace plat::gfx
