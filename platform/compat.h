// Bounded string functions of the Windows C library that glibc lacks.
//
// The game relies on their bounded semantics: a copy writes the text and its
// terminator and leaves the bytes behind the terminator as they were; a text
// that does not fit is not copied (the destination becomes the empty string)
// and an error is returned instead of writing past the buffer.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdarg>

// Error results, as the Windows library numbers them.
constexpr int kCompatOk = 0;
constexpr int kCompatEinval = 22;
constexpr int kCompatErange = 34;
// strncpy_s with kCompatTruncate when the text had to be cut.
constexpr int kCompatStruncate = 80;
// `count` value of strncpy_s that asks for truncation instead of failure.
constexpr size_t kCompatTruncate = static_cast<size_t>(-1);

int strcpy_s(char* dest, size_t destSize, const char* src);
int strncpy_s(char* dest, size_t destSize, const char* src, size_t count);

template <size_t N>
inline int strcpy_s(char (&dest)[N], const char* src) {
    return strcpy_s(dest, N, src);
}
template <size_t N>
inline int strncpy_s(char (&dest)[N], const char* src, size_t count) {
    return strncpy_s(dest, N, src, count);
}

// The game only scans numbers ("%d"), for which sscanf_s and sscanf agree.
int sscanf_s(const char* buffer, const char* format, ...) __attribute__((format(scanf, 2, 3)));
