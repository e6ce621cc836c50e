// The game library's services, as the game calls them.
//
// Game code (game/, story/, screens/, events/, action/, world/ and frame/)
// includes this header and three more of platform/, no other:
//  - compat.h: the bounded string copies and the number scan of the Windows
//    C library (strcpy_s, strncpy_s, sscanf_s), which glibc lacks;
//  - read_file.h: reading the start of a save slot without ever waiting on a
//    named pipe or a device standing at its path;
//  - replace_file.h: writing a save slot whole, so a failed write leaves the
//    old save as it was.
// The last two serve the save files alone (screens/save_files.cpp). Every
// other header of platform/ is the layer's own, or serves the tools and
// tests.
//
// Every call keeps the name, argument order and result conventions the game
// was written against; behind them stands our own implementation on SDL2,
// pixman, libpng, libjpeg, libvorbisfile, FreeType + fontconfig, iconv and
// libavcodec.
//
// Rules that hold for every call:
//  - Graph, sound, font and file handles are ints. A live handle is never 0
//    or -1 and is never reused within a run, so the game may keep 0 as "none",
//    -1 as "failed to load" and pass stale numbers: every call ignores a
//    number that names no live object.
//  - Every string the game passes is code page 932 (paths, title, font name,
//    formats and %s arguments).
//  - Drawing state (blend mode and parameter, brightness) persists until
//    changed.
//  - One thread.
#pragma once

#include <cstdarg>

// ---- Start-up, loop and shutdown ------------------------------------------

int SetMainWindowText(const char* title);
int SetWindowIconID(int resourceId);
int ChangeWindowMode(int windowed);
// -1 on failure (a second running copy, no display).
int DxLib_Init();
int DxLib_End();
// Only -2 (the back buffer) is accepted; 0 on success.
int SetDrawScreen(int screen);
// 0 = go on; nonzero once the window has been closed (and after DxLib_End).
// Does not return while the window is inactive.
int ProcessMessage();
// Clears the back buffer to black; 0 on success.
int ClearDrawScreen();
// Shows the back buffer (which keeps its content) and waits for the next
// sixtieth of a second.
int ScreenFlip();

// ---- Images and drawing ----------------------------------------------------

int LoadGraph(const char* path, int notUse3DFlag = 0);
// Cuts the picture into frames of w x h, row by row from its top-left corner,
// and writes `count` graph handles into `handles`. Frames lying outside the
// picture get -1; on failure every entry is -1 and the result is -1.
int LoadDivGraph(const char* path, int count, int across, int down, int w, int h, int* handles);
int MakeGraph(int w, int h, int notUse3DFlag = 0);
// Copies the back buffer rectangle (x1, y1)-(x2, y2) into the graph.
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int handle, int useClientFlag = 1);
int DeleteGraph(int handle, int logOutFlag = 0);
// trans 1: the picture's alpha is honoured; 0: drawn opaque.
int DrawGraph(int x, int y, int handle, int trans);
// Centred at (cx, cy), scaled, rotated clockwise on screen by angle radians,
// mirrored left to right when turn is 1.
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn = 0);
// Right and bottom edges exclusive; fill 0 draws a one-pixel outline.
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill);
int DrawCircle(int x, int y, int r, unsigned int colour, int fill = 1);
// 0x00RRGGBB.
unsigned int GetColor(int red, int green, int blue);
// Modes: 0 none, 1 alpha (param 0..255), 2 additive (param 0..255). The
// parameter is clamped to 0..255; other modes count as 0.
int SetDrawBlendMode(int mode, int param);
// Multiplies all later drawing by r/255, g/255, b/255 (each clamped 0..255).
int SetDrawBright(int red, int green, int blue);

// ---- Fonts and text --------------------------------------------------------

// Font types: 2 anti-aliased, 3 anti-aliased with a one-pixel black edge.
int CreateFontToHandle(const char* fontName, int size, int thick, int fontType,
                       int charSet = -1, int edgeSize = -1, int italic = 0,
                       int handle = -1, int reserved = -1);
// One line of text, top-left of its cell at (x, y).
int DrawFormatStringToHandle(int x, int y, unsigned int colour, int fontHandle, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Appends to the on-screen message overlay (never part of captures).
int printfDx(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Input -----------------------------------------------------------------

// 256 bytes, 1 for each key that is down, by DirectInput key code.
int GetHitKeyStateAll(char* keyStateBuf);
// Bit mask of the first pad alone: 0 down, 1 left, 2 right, 3 up,
// bits 4..15 = buttons 1..12. 0 when no pad is connected.
int GetJoypadInputState(int inputType);

// ---- Sound -----------------------------------------------------------------

int LoadSoundMem(const char* path, int bufferNum = 3, int unionHandle = -1);
// 3: every sound loaded afterwards streams from its file.
int SetCreateSoundDataType(int type);
int SetLoopPosSoundMem(int loopTimeMs, int handle);
// type 0: play and wait for the end; 1: background; 3: loop.
// top 1: from the start; 0: resume where it stopped.
int PlaySoundMem(int handle, int playType, int topPositionFlag = 1);
int StopSoundMem(int handle);
// 1 while playing, 0 otherwise, -1 for a handle that names nothing.
int CheckSoundMem(int handle);
int DeleteSoundMem(int handle, int logOutFlag = 0);
// 0..255, linear.
int ChangeVolumeSoundMem(int volume, int handle);

// ---- Timing and random -----------------------------------------------------

// Milliseconds; the game masks the top bit.
int GetNowCount(int useRDTSCFlag = 0);
// Waits ms milliseconds (window messages keep being processed).
int WaitTimer(int ms);
// A whole number 0..max, both ends included (Mersenne Twister).
int GetRand(int max);

// ---- Files -----------------------------------------------------------------

// 0 when the file cannot be opened.
int FileRead_open(const char* path, int async = 0);
// Nonzero at the end of the file.
int FileRead_eof(int handle);
// The next line without its line end, at most num - 1 bytes, terminated.
int FileRead_gets(char* buffer, int num, int handle);
int FileRead_close(int handle);

// ---- Log.txt ---------------------------------------------------------------

// Appends one line to Log.txt (a line end is added); the format and its %s
// arguments are code page 932. Also before DxLib_Init and after DxLib_End,
// when the line is kept only in memory.
int ErrorLogFmtAdd(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- Movie -----------------------------------------------------------------

// Plays the movie to its end (play type 1: keys do not cut it short);
// returns at once when the file or its codec is missing.
int PlayMovie(const char* path, int exRate, int playType);

// ---- The game's entry ------------------------------------------------------

// Defined by the game; the platform's main() calls it.
int WinMain(void* instance, void* previousInstance, char* commandLine, int showCommand);
