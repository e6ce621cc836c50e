// The public face of the platform's code page 932 conversion.
#include "text_convert.h"

#include "internal.h"

std::string Cp932ToUtf8(const char* text) {
    return plat::Cp932ToUtf8(text);
}
