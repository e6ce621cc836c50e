// Bounded string functions of the Windows C library that glibc lacks, with
// the semantics the game's fixed text fields rely on: a copy that fits writes
// the text and its terminator and nothing more (the bytes of the field behind
// the terminator stay as they were); one that does not fit writes only an
// empty string and reports the error, never past the destination.
#include "compat.h"

#include <cstring>

int strcpy_s(char* dest, size_t destSize, const char* src) {
    if (dest == nullptr || destSize == 0) return kCompatEinval;
    if (src == nullptr) {
        dest[0] = '\0';
        return kCompatEinval;
    }
    size_t len = strnlen(src, destSize);
    if (len >= destSize) {  // no room for the terminator
        dest[0] = '\0';
        return kCompatErange;
    }
    memcpy(dest, src, len + 1);
    return kCompatOk;
}

int strncpy_s(char* dest, size_t destSize, const char* src, size_t count) {
    if (dest == nullptr || destSize == 0) return kCompatEinval;
    if (src == nullptr) {
        dest[0] = '\0';
        return count == 0 ? kCompatOk : kCompatEinval;
    }
    if (count == kCompatTruncate) {
        // Copy what fits and say whether the text was cut.
        size_t len = strnlen(src, destSize);
        if (len < destSize) {
            memcpy(dest, src, len);
            dest[len] = '\0';
            return kCompatOk;
        }
        memcpy(dest, src, destSize - 1);
        dest[destSize - 1] = '\0';
        return kCompatStruncate;
    }
    size_t len = strnlen(src, count);
    if (len >= destSize) {
        dest[0] = '\0';
        return kCompatErange;
    }
    memcpy(dest, src, len);
    dest[len] = '\0';
    return kCompatOk;
}

int sscanf_s(const char* buffer, const char* format, ...) {
    if (buffer == nullptr || format == nullptr) return -1;
    va_list args;
    va_start(args, format);
    int n = vsscanf(buffer, format, args);
    va_end(args);
    return n;
}
