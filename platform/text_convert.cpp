// The code page 932 converter: the game's strings (paths, texts) in the
// UTF-8 and UTF-32 forms that the file system, the fonts and reports use.
// A leaf of platform/: it calls nothing of the platform's own.
#include "text_convert.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "internal.h"

namespace {

// One converter per target, opened on first use and kept for the process
// (conversions are also needed before DxLib_Init, e.g. for the title).
iconv_t OpenConverter(const char* to) { return iconv_open(to, "CP932"); }

iconv_t Utf8Converter() {
    static iconv_t cd = OpenConverter("UTF-8");
    return cd;
}

iconv_t Utf32Converter() {
    static iconv_t cd = OpenConverter(std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE");
    return cd;
}

// Converts the bytes in one go; where iconv stops at an invalid byte or at a
// lead byte without its trail byte, that one byte is dropped and the rest
// converted, so a cut or damaged text loses only the broken character.
// out receives the converter's output bytes.
void ConvertTolerant(iconv_t cd, const char* text, size_t length, std::string* out) {
    out->clear();
    if (cd == reinterpret_cast<iconv_t>(-1) || length == 0) return;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out->resize(length * 4 + 16);
    char* in = const_cast<char*>(text);
    size_t inLeft = length;
    size_t used = 0;
    while (inLeft > 0) {
        char* dst = out->data() + used;
        size_t dstLeft = out->size() - used;
        size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        used = out->size() - dstLeft;
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out->resize(out->size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: skip the offending byte and go on.
        in++;
        inLeft--;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out->resize(used);
}

}  // namespace

namespace plat {

std::string Cp932ToUtf8(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    ConvertTolerant(Utf8Converter(), text, strlen(text), &out);
    return out;
}

std::u32string Cp932ToUtf32(const char* text) {
    std::u32string result;
    if (text == nullptr) return result;
    std::string raw;
    ConvertTolerant(Utf32Converter(), text, strlen(text), &raw);
    result.resize(raw.size() / sizeof(char32_t));
    memcpy(result.data(), raw.data(), result.size() * sizeof(char32_t));
    return result;
}

}  // namespace plat

// The public face of the conversion, for tools and tests.
std::string Cp932ToUtf8(const char* text) {
    return plat::Cp932ToUtf8(text);
}
