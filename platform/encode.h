// Writers of the file formats the game reads. Used by the stand-in data
// generator and by tests that need real files; never by the game itself.
// Paths are UTF-8. Each returns false when the file cannot be written.
#pragma once

#include <cstdint>

// 0xAARRGGBB pixels (not premultiplied), row by row. withAlpha false writes
// an RGB picture without an alpha channel.
bool EncodePng(const char* path, const uint32_t* pixels, int width, int height, bool withAlpha = true);
// 0x00RRGGBB pixels; quality 1..100.
bool EncodeJpeg(const char* path, const uint32_t* pixels, int width, int height, int quality = 95);
// Interleaved signed 16-bit PCM.
bool EncodeWav(const char* path, const int16_t* samples, int frames, int rate, int channels);
// Interleaved signed 16-bit PCM, encoded with libvorbisenc. Deterministic for
// the same input (the stream serial number is fixed).
bool EncodeOggVorbis(const char* path, const int16_t* samples, int frames, int rate, int channels);
// A Windows Media movie (WMV2 video, WMA2 audio in ASF): frameCount frames of
// width x height 0x00RRGGBB pixels at fps, and optional mono/stereo 16-bit
// audio (samples may be nullptr).
bool EncodeWmv(const char* path, const uint32_t* const* frames, int frameCount, int width, int height,
               int fps, const int16_t* samples, int sampleFrames, int rate, int channels);
