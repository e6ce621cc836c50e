// What the files of platform/ share among themselves. Never included by game
// code. Each module owns its tables; core.cpp owns the run (its start and
// end, the window, the clock, handle numbers, the log and the call records)
// and calls no service; library.cpp starts, flips and ends the services.
#pragma once

#include <cstdint>
#include <string>

#include "headless.h"

namespace plat {

// ---- core.cpp --------------------------------------------------------------

bool Headless();
// True between a successful DxLib_Init and DxLib_End.
bool Running();
// A new handle number: never 0 or -1, never handed out twice in the process.
int NewHandle();
// A line in Log.txt (UTF-8 text, no line end needed).
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Whether calls of this kind are being recorded (always false outside
// headless mode), and the recording itself (stamps the clock).
bool Recording(unsigned kind);
void Record(HeadlessCall call);
// The raw millisecond clock (virtual in headless mode).
uint32_t NowMs();
// Waits ms milliseconds while processing window events; headless: advances
// the virtual clock and returns at once. Returns true when the window was
// closed meanwhile (the wait is then cut short).
bool Wait(uint32_t ms);
// Processes pending window events (latching a close request); nothing in
// headless mode. True when a close request is latched.
bool PumpEvents();
bool CloseLatched();
// Counts a ClearDrawScreen for the headless counters (graphics.cpp calls it).
void NoteClear();
// Shows a finished 640 x 480 0x00RRGGBB frame in the window, paced to 60 per
// second (real mode), or hands it to the flip hook (headless).
void ShowFrame(const uint32_t* frame);
// The run's start (the single-copy lock, Log.txt, the window, the clock and
// the random generator; false when it cannot start) and its end. The
// services are started after the one and ended before the other.
bool StartRun();
void EndRun();
// A flip: counted before its frame is shown, and the clock's step and the
// window's events after.
void CountFlip();
void FlipShown();
// The headless counters the run keeps (the live handle counts aside).
HeadlessCounters RunCounters();

// ---- library.cpp -----------------------------------------------------------

// Shows a frame as ShowFrame does, with the printfDx overlay drawn on a copy
// of it first.
void Present(const uint32_t* frame);

// ---- text_convert.cpp --------------------------------------------------------

// Code page 932 to UTF-8 / UTF-32. Invalid bytes and a lone lead byte at the
// end are skipped.
std::string Cp932ToUtf8(const char* text);
std::u32string Cp932ToUtf32(const char* text);

// ---- files.cpp -------------------------------------------------------------

// The file system path of a game path (code page 932), tried as its UTF-8
// form, then per component case-blind, then as the raw bytes. "" when no such
// file exists.
std::string ResolvePath(const char* cp932Path);
void FilesShutdown();  // closes every open file handle
// Live handle counts of each service, for the headless counters.
int LiveFileCount();

// ---- graphics.cpp ----------------------------------------------------------

void GraphicsInit();
void GraphicsShutdown();
// The back buffer: 640 x 480 x8r8g8b8, stride 640 pixels, to write into.
uint32_t* BackBuffer();
// The same, every noted draw written, only to be read (the present).
const uint32_t* FinishedBackBuffer();
// Composites a premultiplied 0xAARRGGBB image at (x, y) with the blend mode
// and brightness in force (text uses it).
void BlitPremultiplied(const uint32_t* pixels, int width, int height, int strideBytes, int x, int y);
// Fills in the source file and strip frame of a graph handle for records.
void DescribeGraph(int handle, std::string* utf8File, int* frame);
struct DrawState {
    int blendMode, blendParam;
    int brightR, brightG, brightB;
};
DrawState CurrentDrawState();
int LiveGraphCount();

// ---- text.cpp --------------------------------------------------------------

void TextInit();
void TextShutdown();
// Draws the printfDx overlay over a presented frame (never the back buffer).
void DrawOverlay(uint32_t* frame);
// Whether the overlay holds any line (otherwise a frame is shown as drawn).
bool OverlayShown();
int LiveFontCount();

// ---- sound.cpp -------------------------------------------------------------

// openDevice true starts opening the audio device (sound_internal.h);
// false: no audio device (headless); every sound state is kept on the clock
// all the same, as it is when no device can be opened.
void SoundInit(bool openDevice);
void SoundShutdown();
int LiveSoundCount();
// The movie's audio: interleaved signed 16-bit PCM at its own rate, mixed
// with everything else until MovieAudioStop.
void MovieAudioPush(const int16_t* samples, int frames, int rate, int channels);
// Milliseconds of pushed movie audio not yet played (0 in headless mode).
int MovieAudioQueuedMs();
void MovieAudioStop();

}  // namespace plat
