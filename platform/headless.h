// Control of the platform for tests, benchmarks and the replay runner.
//
// Headless mode is chosen before DxLib_Init. It opens no window and no audio
// device, takes no single-instance lock, and replaces everything that waits
// with a virtual clock, so the real frame loop (blocking loops included) runs
// deterministically and fast. Everything drawn stays readable as pixels and
// every sound, text and (optionally) image call is recorded.
//
// The game itself never includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Must be called before DxLib_Init; stays in force until changed. DxLib_End
// followed by DxLib_Init starts a fresh run (handles, drawing state, close
// flag, clock and records are dropped).
void PlatformSetHeadless(bool headless);

// ---- Virtual clock ---------------------------------------------------------

// Start value of GetNowCount after the next DxLib_Init (and now, if running).
void HeadlessSetClock(uint32_t ms);
// Step per ScreenFlip: -1 = 17, 17, 16 repeating (1000/60 on average);
// 0 lets passes fall within the same millisecond.
void HeadlessSetFrameStep(int ms);
void HeadlessAdvanceClock(uint32_t ms);
uint32_t HeadlessClock();

// ---- Scripted input --------------------------------------------------------

struct HeadlessInput {
    uint8_t keys[256];  // 1 = down, by DirectInput key code
    int pad;            // first pad's mask, 0 = no pad
};
// Sets the state every later read sees (when the queue is empty).
void HeadlessSetInput(const HeadlessInput& input);
// Queues a state for one frame-loop read: each GetHitKeyStateAll call takes
// the next queued state (and the GetJoypadInputState calls after it read its
// pad mask); when the queue is empty the last state stays.
void HeadlessQueueInput(const HeadlessInput& input);
size_t HeadlessQueuedInputs();

// ---- Scripted window events ------------------------------------------------

// Latches a close request now (reported by the next ProcessMessage).
void HeadlessRequestClose();
// Latches a close request when ProcessMessage is called for the n-th time
// from now (n >= 1: the n-th call already reports it).
void HeadlessCloseAtProcessMessage(int n);
// Latches a close request during the n-th ScreenFlip from now.
void HeadlessCloseAtFlip(int n);
// Latches a close request during the next wait (WaitTimer, a type-0 sound or
// PlayMovie), which then returns early.
void HeadlessCloseAtNextWait();

// Marks the window inactive: while set, each ProcessMessage counts one wait it
// would have blocked in (instead of blocking) and returns as usual.
void HeadlessSetInactive(bool inactive);

// ---- Counters --------------------------------------------------------------

struct HeadlessCounters {
    int64_t flips;
    int64_t processMessageCalls;
    int64_t clearCalls;
    int64_t keyReads;         // GetHitKeyStateAll calls
    int64_t inactiveWaits;    // times ProcessMessage would have blocked
    int liveGraphs;           // live graph handles (strip frames count one each)
    int liveSounds;
    int liveFonts;
    int liveFiles;
};
HeadlessCounters HeadlessGetCounters();

// ---- Pixels ----------------------------------------------------------------

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The back buffer as drawn so far, 640 x 480 pixels of 0x00RRGGBB, row by row.
const uint32_t* HeadlessBackBuffer();
// Called at every ScreenFlip with the frame as presented (the back buffer
// with the printfDx overlay on top). nullptr removes the hook.
typedef void (*HeadlessFlipHook)(const uint32_t* frame, void* user);
void HeadlessSetFlipHook(HeadlessFlipHook hook, void* user);
// The pixels of a graph (0xAARRGGBB, not premultiplied). False for a handle
// that names nothing.
bool HeadlessGraphPixels(int handle, int* width, int* height, std::vector<uint32_t>* pixels);
// Writes 640 x 480 0x00RRGGBB pixels as a PNG file. False on failure.
bool HeadlessWritePng(const char* utf8Path, const uint32_t* pixels, int width, int height);

// ---- Call records ----------------------------------------------------------

enum HeadlessRecordKind : unsigned {
    kRecordSound = 1u << 0,   // load, play, stop, delete, volume, loop point
    kRecordText = 1u << 1,    // DrawFormatStringToHandle
    kRecordPrintf = 1u << 2,  // printfDx
    kRecordImage = 1u << 3,   // DrawGraph, DrawRotaGraph, DrawBox, DrawCircle, captures
    kRecordLoad = 1u << 4,    // LoadGraph, LoadDivGraph, MakeGraph, DeleteGraph, font creation
    kRecordWait = 1u << 5,    // WaitTimer, PlayMovie
};
// Which calls are recorded; it stays in force across runs until changed.
constexpr unsigned kDefaultRecordMask = kRecordSound | kRecordText | kRecordPrintf | kRecordLoad | kRecordWait;
void HeadlessSetRecordMask(unsigned mask);

// One recorded call. Fields that do not apply keep their defaults.
struct HeadlessCall {
    std::string call;        // the library call's name, e.g. "PlaySoundMem"
    std::string file;        // UTF-8 file behind the handle (or being loaded)
    std::string text;        // UTF-8 text drawn or printed
    int handle = 0;
    int frame = -1;          // frame of a strip behind a graph handle
    int x = 0, y = 0;        // position (draws); x2, y2 in a, b for boxes
    int a = 0, b = 0, c = 0; // call-specific: play type/top flag, volume, loop ms, colour, flags
    double scale = 0.0, angle = 0.0;
    int blendMode = 0, blendParam = 0;
    int brightR = 255, brightG = 255, brightB = 255;
    uint32_t clockMs = 0;    // virtual clock when the call was made
};
const std::vector<HeadlessCall>& HeadlessCalls();
void HeadlessClearCalls();
// One JSON object, no line end.
std::string HeadlessCallToJson(const HeadlessCall& call);
// A JSON string literal of the text, quotes included.
std::string HeadlessJsonString(const std::string& text);

// ---- Log -------------------------------------------------------------------

// Where Log.txt goes in headless mode: a path, or "" for nowhere (default).
// The lines are kept in memory either way.
void HeadlessSetLogPath(const std::string& utf8Path);
const std::vector<std::string>& HeadlessLogLines();

// ---- File faults -----------------------------------------------------------

// Makes every later ReplaceFileWhole (replace_file.h) fail as it would on a
// broken disk: ReadOnly refuses the temporary file (EROFS), DiskFull lets the
// temporary be created and written and then fails its flush to the disk
// (ENOSPC), so the clean-up after a half-made file is exercised too. Stays
// in force until changed, across runs; only in headless mode.
enum HeadlessWriteFault : int {
    kWriteFaultNone = 0,
    kWriteFaultReadOnly,
    kWriteFaultDiskFull,
};
void HeadlessSetWriteFault(HeadlessWriteFault fault);

// ---- Random ----------------------------------------------------------------

// Seed of GetRand's generator after the next DxLib_Init (and now, if running).
void HeadlessSetRandSeed(uint32_t seed);
// Values GetRand returns before drawing from the generator again (each
// clamped to 0..max of its call).
void HeadlessQueueRand(const std::vector<int>& values);

// ---- Sound state -----------------------------------------------------------

struct HeadlessSoundInfo {
    bool live = false;
    bool streamed = false;
    bool playing = false;
    int playType = -1;
    int volume = 255;
    int loopPointMs = 0;
    int64_t lengthMs = 0;     // decoded length
    int64_t positionMs = 0;   // current (or stopped) position
    std::string file;         // UTF-8
};
HeadlessSoundInfo HeadlessGetSound(int handle);
