// The run of the game library, which every service of platform/ calls and
// which calls none of them: the run's start and end, the window and its
// events, showing frames at 60 per second, keyboard and pad, the clock,
// waiting, the random generator, handle numbers, Log.txt, and the headless
// mode's virtual clock, scripted input, scripted closing and call records.
// library.cpp starts and ends the services around it.
#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "dxlib.h"
#include "headless.h"
#include "internal.h"
#include "window_dress.h"

namespace {

// Settings made before DxLib_Init; they outlive a run.
struct Settings {
    std::string title;  // code page 932
    int iconId = 0;
    int windowed = 1;
    bool headless = false;
    uint32_t clockStart = 0;
    int frameStep = -1;
    bool seedSet = false;
    uint32_t randSeed = 5489u;
    std::string logPath;  // headless only; "" = nowhere
    HeadlessFlipHook flipHook = nullptr;
    void* flipHookUser = nullptr;
    unsigned recordMask = kDefaultRecordMask;
};
Settings g_settings;

// Everything of one run; reset at DxLib_Init, dropped at DxLib_End.
struct Run {
    bool running = false;
    bool ended = false;  // DxLib_End was called: ProcessMessage stays nonzero
    bool closeLatched = false;
    FILE* log = nullptr;
    std::vector<std::string> logLines;
    std::mt19937 rng;
    std::deque<int> queuedRand;
    // Clock.
    uint32_t virtualClock = 0;
    int stepPhase = 0;
    uint64_t realOrigin = 0;  // SDL performance counter at start
    // Scripted window events (headless).
    int closeAtProcessMessage = 0;
    int closeAtFlip = 0;
    bool closeAtNextWait = false;
    bool inactive = false;
    // Input.
    HeadlessInput input{};
    std::deque<HeadlessInput> inputQueue;
    // Counters and records.
    HeadlessCounters counters{};
    std::vector<HeadlessCall> calls;
    // Window (real mode).
    SDL_Window* window = nullptr;
    SDL_Joystick* pad = nullptr;
    uint64_t nextPresentTicks = 0;
    int lockFd = -1;
};
Run g_run;

// Serialises the lines of Log.txt: the game's thread and the audio device's.
std::mutex g_logLock;

// Handle numbers are never handed out twice in the process, so a stale
// number kept by the game can never name a newer object.
int g_nextHandle = 1;

// DirectInput key codes of the SDL scancodes (position-based).
int KeyCodeOfScancode(SDL_Scancode sc) {
    switch (sc) {
    case SDL_SCANCODE_ESCAPE: return 1;
    case SDL_SCANCODE_1: return 2;
    case SDL_SCANCODE_2: return 3;
    case SDL_SCANCODE_3: return 4;
    case SDL_SCANCODE_4: return 5;
    case SDL_SCANCODE_5: return 6;
    case SDL_SCANCODE_6: return 7;
    case SDL_SCANCODE_7: return 8;
    case SDL_SCANCODE_8: return 9;
    case SDL_SCANCODE_9: return 10;
    case SDL_SCANCODE_0: return 11;
    case SDL_SCANCODE_MINUS: return 12;
    case SDL_SCANCODE_EQUALS: return 13;
    case SDL_SCANCODE_BACKSPACE: return 14;
    case SDL_SCANCODE_TAB: return 15;
    case SDL_SCANCODE_Q: return 16;
    case SDL_SCANCODE_W: return 17;
    case SDL_SCANCODE_E: return 18;
    case SDL_SCANCODE_R: return 19;
    case SDL_SCANCODE_T: return 20;
    case SDL_SCANCODE_Y: return 21;
    case SDL_SCANCODE_U: return 22;
    case SDL_SCANCODE_I: return 23;
    case SDL_SCANCODE_O: return 24;
    case SDL_SCANCODE_P: return 25;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_RETURN: return 28;
    case SDL_SCANCODE_LCTRL: return 29;
    case SDL_SCANCODE_A: return 30;
    case SDL_SCANCODE_S: return 31;
    case SDL_SCANCODE_D: return 32;
    case SDL_SCANCODE_F: return 33;
    case SDL_SCANCODE_G: return 34;
    case SDL_SCANCODE_H: return 35;
    case SDL_SCANCODE_J: return 36;
    case SDL_SCANCODE_K: return 37;
    case SDL_SCANCODE_L: return 38;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_LSHIFT: return 42;
    case SDL_SCANCODE_BACKSLASH: return 43;
    case SDL_SCANCODE_Z: return 44;
    case SDL_SCANCODE_X: return 45;
    case SDL_SCANCODE_C: return 46;
    case SDL_SCANCODE_V: return 47;
    case SDL_SCANCODE_B: return 48;
    case SDL_SCANCODE_N: return 49;
    case SDL_SCANCODE_M: return 50;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH: return 53;
    case SDL_SCANCODE_RSHIFT: return 54;
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_F1: return 59;
    case SDL_SCANCODE_F2: return 60;
    case SDL_SCANCODE_F3: return 61;
    case SDL_SCANCODE_F4: return 62;
    case SDL_SCANCODE_F5: return 63;
    case SDL_SCANCODE_RCTRL: return 157;
    case SDL_SCANCODE_HOME: return 199;
    case SDL_SCANCODE_UP: return 200;
    case SDL_SCANCODE_PAGEUP: return 201;
    case SDL_SCANCODE_LEFT: return 203;
    case SDL_SCANCODE_RIGHT: return 205;
    case SDL_SCANCODE_END: return 207;
    case SDL_SCANCODE_DOWN: return 208;
    case SDL_SCANCODE_PAGEDOWN: return 209;
    case SDL_SCANCODE_INSERT: return 210;
    case SDL_SCANCODE_DELETE: return 211;
    default: return -1;
    }
}

void LatchClose() { g_run.closeLatched = true; }

void OpenFirstPad() {
    if (g_run.pad != nullptr) return;
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        g_run.pad = SDL_JoystickOpen(i);
        if (g_run.pad != nullptr) return;
    }
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        LatchClose();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: LatchClose(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: g_run.inactive = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: g_run.inactive = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The window's surface still holds the frame shown last.
            if (g_run.window != nullptr) SDL_UpdateWindowSurface(g_run.window);
            break;
        default: break;
        }
        break;
    case SDL_JOYDEVICEADDED:
        OpenFirstPad();
        break;
    case SDL_JOYDEVICEREMOVED:
        if (g_run.pad != nullptr && SDL_JoystickInstanceID(g_run.pad) == e.jdevice.which) {
            SDL_JoystickClose(g_run.pad);
            g_run.pad = nullptr;
            OpenFirstPad();
        }
        break;
    default:
        break;
    }
}

uint64_t RealMs() {
    return SDL_GetTicks64();
}

// One sixtieth of a second on the virtual clock: 17, 17, 16 repeating.
uint32_t NextVirtualStep() {
    if (g_settings.frameStep >= 0) return static_cast<uint32_t>(g_settings.frameStep);
    const uint32_t steps[3] = {17, 17, 16};
    uint32_t s = steps[g_run.stepPhase];
    g_run.stepPhase = (g_run.stepPhase + 1) % 3;
    return s;
}

bool AcquireSingleInstanceLock() {
    const char* dir = getenv("XDG_RUNTIME_DIR");
    std::string path;
    if (dir != nullptr && dir[0] != '\0') {
        path = std::string(dir) + "/zorne.lock";
    } else {
        path = "/tmp/zorne-" + std::to_string(static_cast<unsigned>(getuid())) + ".lock";
    }
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no place for a lock: do not refuse to start
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    g_run.lockFd = fd;
    return true;
}

void ReleaseSingleInstanceLock() {
    if (g_run.lockFd >= 0) {
        flock(g_run.lockFd, LOCK_UN);
        close(g_run.lockFd);
        g_run.lockFd = -1;
    }
}

// A reason the window cannot be shown, on the terminal and in Log.txt: the
// game ends at once after it.
void SayWhyNoWindow(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SayWhyNoWindow(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    fprintf(stderr, "%s\n", line);
    plat::Log("%s", line);
}

// The video library's drivers that show no window on any display.
bool ShowsNothing(const char* driver) {
    return driver != nullptr && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0 ||
                                 SDL_strcasecmp(driver, "evdev") == 0);
}

// Whether the run named this driver in SDL_VIDEODRIVER (a comma list of
// drivers to try), the library's own way to ask for one. Read from the
// environment: the hint may hold the list LeaveOutUnreachableWayland gave.
bool AskedForDriver(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked == nullptr || driver == nullptr) return false;
    const size_t length = strlen(driver);
    for (const char* at = asked; *at != '\0';) {
        const char* end = strchr(at, ',');
        const size_t partLength = end != nullptr ? static_cast<size_t>(end - at) : strlen(at);
        if (partLength == length && SDL_strncasecmp(at, driver, length) == 0) return true;
        if (end == nullptr) break;
        at = end + 1;
    }
    return false;
}

// Whether no Wayland display server can be reached at all. The Wayland
// client library connects through an inherited socket (WAYLAND_SOCKET), a
// socket at an absolute WAYLAND_DISPLAY path, or one inside XDG_RUNTIME_DIR
// (an absolute path); with none of them it gives up, but first prints
// "error: XDG_RUNTIME_DIR is invalid or not set in the environment." on
// stderr, as after su or in a container.
bool WaylandUnreachable() {
    const char* socket = SDL_getenv("WAYLAND_SOCKET");
    if (socket != nullptr && socket[0] != '\0') return false;
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    if (display != nullptr && display[0] == '/') return false;
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    return runtimeDir == nullptr || runtimeDir[0] != '/';
}

// Where Wayland cannot be reached, the video library tries the other drivers
// in its own order, so that the Wayland client library's line does not come
// before the game's own. A run that names its drivers in SDL_VIDEODRIVER is
// left to try exactly those. An empty SDL_VIDEODRIVER (an empty export in a
// shell profile) names none and counts as unset; the library would read it
// before a hint of the usual priority, so the list overrides it.
void LeaveOutUnreachableWayland() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((asked != nullptr && asked[0] != '\0') || !WaylandUnreachable()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
        const char* name = SDL_GetVideoDriver(i);
        if (name == nullptr || SDL_strcasecmp(name, "wayland") == 0) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    if (!drivers.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
}

// The window shows our frames through its own surface, which SDL keeps in
// shared memory with the display server: one copy per frame and nothing
// else to start. (A renderer would load the whole OpenGL stack first, the
// largest share of a start on a machine that draws in software, only to
// copy the same finished frame.) Pacing is the 60 Hz limiter of ShowFrame.
bool OpenWindow() {
    // The surface must not be backed by an accelerated renderer either.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    LeaveOutUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS) != 0) {
        SayWhyNoWindow("The window system could not be started: %s", SDL_GetError());
        return false;
    }
    // With no display to reach, the video library falls back on a driver
    // that shows nothing, and the game would run unseen until killed. Only
    // a run that asked for such a driver by name gets one.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (ShowsNothing(driver) && !AskedForDriver(driver)) {
        SayWhyNoWindow("No display can show the game's window (none is reached through DISPLAY or WAYLAND_DISPLAY, "
                       "and the video library found only its \"%s\" driver, which shows nothing): the game ends. "
                       "To run it unseen all the same, set SDL_VIDEODRIVER=%s.",
                       driver, driver);
        return false;
    }
    g_run.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
                                    SDL_WINDOW_SHOWN);
    if (g_run.window == nullptr) {
        SayWhyNoWindow("The window could not be opened: %s", SDL_GetError());
        return false;
    }
    plat::SetGameTitle(g_run.window, plat::Cp932ToUtf8(g_settings.title.c_str()));
    plat::SetGameIcon(g_run.window);
    if (SDL_GetWindowSurface(g_run.window) == nullptr) {
        SayWhyNoWindow("The window cannot show pictures: %s", SDL_GetError());
        return false;
    }
    SDL_JoystickEventState(SDL_ENABLE);
    OpenFirstPad();
    return true;
}

void CloseWindow() {
    if (g_run.pad != nullptr) SDL_JoystickClose(g_run.pad);
    if (g_run.window != nullptr) SDL_DestroyWindow(g_run.window);
    g_run.pad = nullptr;
    g_run.window = nullptr;
}

void OpenLog() {
    std::string path;
    if (g_settings.headless) {
        path = g_settings.logPath;
    } else {
        path = "Log.txt";
    }
    if (!path.empty()) g_run.log = fopen(path.c_str(), "w");
}

}  // namespace

// ---- platform-internal services --------------------------------------------

namespace plat {

bool Headless() { return g_settings.headless; }
bool Running() { return g_run.running; }

int NewHandle() {
    int h = g_nextHandle++;
    if (g_nextHandle <= 0) g_nextHandle = 1;  // would take billions of loads
    return h;
}

void Log(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // The audio device's thread logs too (a stream that ends early).
    std::lock_guard<std::mutex> lock(g_logLock);
    g_run.logLines.emplace_back(line);
    if (g_run.log != nullptr) {
        fprintf(g_run.log, "%s\n", line);
        fflush(g_run.log);
    }
}

}  // namespace plat

int ErrorLogFmtAdd(const char* format, ...) {
    if (format == nullptr) return -1;
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    plat::Log("%s", plat::Cp932ToUtf8(line).c_str());
    return 0;
}

namespace plat {

bool Recording(unsigned kind) {
    return g_settings.headless && g_run.running && (g_settings.recordMask & kind) != 0;
}

void Record(HeadlessCall call) {
    call.clockMs = NowMs();
    g_run.calls.push_back(std::move(call));
}

uint32_t NowMs() {
    if (g_settings.headless) return g_run.virtualClock;
    if (!g_run.running) return 0;
    return static_cast<uint32_t>(RealMs() - g_run.realOrigin);
}

bool PumpEvents() {
    if (!g_settings.headless && g_run.window != nullptr) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
    }
    return g_run.closeLatched;
}

bool CloseLatched() { return g_run.closeLatched; }

void NoteClear() { g_run.counters.clearCalls++; }

bool Wait(uint32_t ms) {
    if (!g_run.running) return false;
    if (g_settings.headless) {
        if (g_run.closeAtNextWait) {
            g_run.closeAtNextWait = false;
            LatchClose();
        }
        if (g_run.closeLatched) return true;
        g_run.virtualClock += ms;
        return false;
    }
    uint64_t deadline = RealMs() + ms;
    for (;;) {
        if (PumpEvents()) return true;
        uint64_t now = RealMs();
        if (now >= deadline) return false;
        uint64_t left = deadline - now;
        SDL_Delay(static_cast<Uint32>(left < 5 ? left : 5));
    }
}

void ShowFrame(const uint32_t* frame) {
    if (!g_run.running) return;
    if (g_settings.headless) {
        if (g_settings.flipHook != nullptr) g_settings.flipHook(frame, g_settings.flipHookUser);
        return;
    }
    SDL_Surface* surface = g_run.window != nullptr ? SDL_GetWindowSurface(g_run.window) : nullptr;
    if (surface == nullptr) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // The frame's 0x00RRGGBB is the display's usual format; SDL converts to
    // any other.
    SDL_ConvertPixels(std::min(surface->w, kScreenWidth), std::min(surface->h, kScreenHeight),
                      SDL_PIXELFORMAT_RGB888, frame, kScreenWidth * 4, surface->format->format, surface->pixels,
                      surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(g_run.window);
    {
        // 60 frames per second on the performance counter; a late frame
        // starts a new schedule rather than rushing to catch up.
        uint64_t freq = SDL_GetPerformanceFrequency();
        uint64_t period = freq / 60;
        uint64_t now = SDL_GetPerformanceCounter();
        if (g_run.nextPresentTicks == 0 || now > g_run.nextPresentTicks + period) {
            g_run.nextPresentTicks = now + period;
        } else {
            while (now < g_run.nextPresentTicks) {
                uint64_t leftMs = (g_run.nextPresentTicks - now) * 1000 / freq;
                if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
                now = SDL_GetPerformanceCounter();
            }
            g_run.nextPresentTicks += period;
        }
    }
}

}  // namespace plat

// ---- the window's settings, the run's start and end, messages -------------

int SetMainWindowText(const char* title) {
    g_settings.title = title != nullptr ? title : "";
    if (g_run.window != nullptr) plat::SetGameTitle(g_run.window, plat::Cp932ToUtf8(g_settings.title.c_str()));
    return 0;
}

// There are no resources on Linux: whatever the id, the window shows the
// game's own built-in icon.
int SetWindowIconID(int resourceId) {
    g_settings.iconId = resourceId;
    return 0;
}

int ChangeWindowMode(int windowed) {
    g_settings.windowed = windowed;
    return 0;
}

namespace plat {

bool StartRun() {
    // What a test scripted before the start carries into the run.
    Run scripted = std::move(g_run);
    g_run = Run{};
    g_run.input = scripted.input;
    g_run.inputQueue = std::move(scripted.inputQueue);
    g_run.closeAtProcessMessage = scripted.closeAtProcessMessage;
    g_run.closeAtFlip = scripted.closeAtFlip;
    g_run.closeAtNextWait = scripted.closeAtNextWait;
    g_run.inactive = scripted.inactive;
    g_run.queuedRand = std::move(scripted.queuedRand);
    if (!g_settings.headless && !AcquireSingleInstanceLock()) {
        // The running copy's Log.txt is left as it is.
        fprintf(stderr, "Another copy of the game is already running.\n");
        return false;
    }
    OpenLog();
    if (!g_settings.headless) {
        if (!OpenWindow()) {
            CloseWindow();
            SDL_Quit();
            ReleaseSingleInstanceLock();
            if (g_run.log != nullptr) fclose(g_run.log);
            g_run.log = nullptr;
            return false;
        }
        g_run.realOrigin = RealMs();
    } else {
        g_run.virtualClock = g_settings.clockStart;
    }
    uint32_t seed = g_settings.seedSet ? g_settings.randSeed : static_cast<uint32_t>(time(nullptr));
    g_run.rng.seed(seed);
    g_run.running = true;
    return true;
}

void EndRun() {
    if (!g_settings.headless) {
        CloseWindow();
        // Not SDL_Quit: ending the audio subsystem waits for the sound
        // library's device watcher to finish one more scan of the devices
        // (on a busy machine 1 to 2 s), device or none. The sound device is
        // closed by now; the watcher is left to the end of the process,
        // which main ends without running any library's teardown.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS);
        ReleaseSingleInstanceLock();
    }
    if (g_run.log != nullptr) fclose(g_run.log);
    g_run.log = nullptr;
    g_run.running = false;
    g_run.ended = true;
    // Scripts of this run do not reach the next one.
    g_run.closeLatched = false;
    g_run.input = HeadlessInput{};
    g_run.inputQueue.clear();
    g_run.closeAtProcessMessage = 0;
    g_run.closeAtFlip = 0;
    g_run.closeAtNextWait = false;
    g_run.inactive = false;
    g_run.queuedRand.clear();
}

void CountFlip() { g_run.counters.flips++; }

void FlipShown() {
    if (g_settings.headless) {
        g_run.virtualClock += NextVirtualStep();
        if (g_run.closeAtFlip > 0 && --g_run.closeAtFlip == 0) LatchClose();
    } else {
        PumpEvents();  // a close during loops that process no messages is remembered
    }
}

HeadlessCounters RunCounters() { return g_run.counters; }

}  // namespace plat

int SetDrawScreen(int screen) {
    return screen == -2 ? 0 : -1;
}

int ProcessMessage() {
    if (!g_run.running) return -1;
    g_run.counters.processMessageCalls++;
    if (g_settings.headless) {
        if (g_run.closeAtProcessMessage > 0 && --g_run.closeAtProcessMessage == 0) LatchClose();
        if (g_run.inactive) g_run.counters.inactiveWaits++;
        return g_run.closeLatched ? -1 : 0;
    }
    plat::PumpEvents();
    // An inactive window holds the game here until it is active again.
    while (g_run.inactive && !g_run.closeLatched) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
    }
    return g_run.closeLatched ? -1 : 0;
}

// ---- input ------------------------------------------------------------------

int GetHitKeyStateAll(char* keyStateBuf) {
    if (keyStateBuf == nullptr) return -1;
    memset(keyStateBuf, 0, 256);
    if (!g_run.running) return -1;
    g_run.counters.keyReads++;
    if (g_settings.headless) {
        if (!g_run.inputQueue.empty()) {
            g_run.input = g_run.inputQueue.front();
            g_run.inputQueue.pop_front();
        }
        for (int k = 0; k < 256; k++) keyStateBuf[k] = g_run.input.keys[k] ? 1 : 0;
        return 0;
    }
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int sc = 0; sc < count; sc++) {
        if (!state[sc]) continue;
        int code = KeyCodeOfScancode(static_cast<SDL_Scancode>(sc));
        if (code >= 0 && code < 256) keyStateBuf[code] = 1;
    }
    return 0;
}

int GetJoypadInputState(int inputType) {
    if (!g_run.running || inputType != 1) return 0;
    if (g_settings.headless) return g_run.input.pad & 0xFFFF;
    SDL_Joystick* pad = g_run.pad;
    if (pad == nullptr) return 0;
    int mask = 0;
    const int half = 16384;
    int ax = SDL_JoystickNumAxes(pad) > 0 ? SDL_JoystickGetAxis(pad, 0) : 0;
    int ay = SDL_JoystickNumAxes(pad) > 1 ? SDL_JoystickGetAxis(pad, 1) : 0;
    Uint8 hat = SDL_JoystickNumHats(pad) > 0 ? SDL_JoystickGetHat(pad, 0) : SDL_HAT_CENTERED;
    if (ay > half || (hat & SDL_HAT_DOWN)) mask |= 1 << 0;
    if (ax < -half || (hat & SDL_HAT_LEFT)) mask |= 1 << 1;
    if (ax > half || (hat & SDL_HAT_RIGHT)) mask |= 1 << 2;
    if (ay < -half || (hat & SDL_HAT_UP)) mask |= 1 << 3;
    int buttons = SDL_JoystickNumButtons(pad);
    for (int b = 0; b < 12 && b < buttons; b++) {
        if (SDL_JoystickGetButton(pad, b)) mask |= 1 << (4 + b);
    }
    return mask;
}

// ---- timing and random --------------------------------------------------------

int GetNowCount(int) {
    return static_cast<int>(plat::NowMs());
}

int WaitTimer(int ms) {
    if (!g_run.running) return -1;
    if (plat::Recording(kRecordWait)) {
        HeadlessCall c;
        c.call = "WaitTimer";
        c.a = ms;
        plat::Record(std::move(c));
    }
    plat::Wait(ms > 0 ? static_cast<uint32_t>(ms) : 0u);
    return 0;
}

int GetRand(int max) {
    if (max <= 0) return 0;
    if (!g_run.queuedRand.empty()) {
        int v = g_run.queuedRand.front();
        g_run.queuedRand.pop_front();
        return v < 0 ? 0 : (v > max ? max : v);
    }
    std::uniform_int_distribution<int> dist(0, max);
    return dist(g_run.rng);
}

// ---- headless control ---------------------------------------------------------

void PlatformSetHeadless(bool headless) { g_settings.headless = headless; }

void HeadlessSetClock(uint32_t ms) {
    g_settings.clockStart = ms;
    if (g_run.running && g_settings.headless) g_run.virtualClock = ms;
}
void HeadlessSetFrameStep(int ms) {
    g_settings.frameStep = ms < 0 ? -1 : ms;
    g_run.stepPhase = 0;
}
void HeadlessAdvanceClock(uint32_t ms) { g_run.virtualClock += ms; }
uint32_t HeadlessClock() { return g_run.virtualClock; }

void HeadlessSetInput(const HeadlessInput& input) { g_run.input = input; }
void HeadlessQueueInput(const HeadlessInput& input) { g_run.inputQueue.push_back(input); }
size_t HeadlessQueuedInputs() { return g_run.inputQueue.size(); }

void HeadlessRequestClose() { LatchClose(); }
void HeadlessCloseAtProcessMessage(int n) { g_run.closeAtProcessMessage = n; }
void HeadlessCloseAtFlip(int n) { g_run.closeAtFlip = n; }
void HeadlessCloseAtNextWait() { g_run.closeAtNextWait = true; }
void HeadlessSetInactive(bool inactive) { g_run.inactive = inactive; }

void HeadlessSetFlipHook(HeadlessFlipHook hook, void* user) {
    g_settings.flipHook = hook;
    g_settings.flipHookUser = user;
}

void HeadlessSetRecordMask(unsigned mask) { g_settings.recordMask = mask; }
const std::vector<HeadlessCall>& HeadlessCalls() { return g_run.calls; }
void HeadlessClearCalls() { g_run.calls.clear(); }

std::string HeadlessJsonString(const std::string& s) {
    std::string out;
    out.push_back('"');
    for (unsigned char ch : s) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20) {
                char buf[8];
                snprintf(buf, sizeof buf, "\\u%04x", ch);
                out += buf;
            } else {
                out.push_back(static_cast<char>(ch));
            }
        }
    }
    out.push_back('"');
    return out;
}

std::string HeadlessCallToJson(const HeadlessCall& c) {
    std::string out = "{\"call\":";
    out += HeadlessJsonString(c.call);
    if (!c.file.empty()) {
        out += ",\"file\":";
        out += HeadlessJsonString(c.file);
    }
    if (!c.text.empty()) {
        out += ",\"text\":";
        out += HeadlessJsonString(c.text);
    }
    char buf[512];
    snprintf(buf, sizeof buf,
             ",\"handle\":%d,\"frame\":%d,\"x\":%d,\"y\":%d,\"a\":%d,\"b\":%d,\"c\":%d,"
             "\"scale\":%.17g,\"angle\":%.17g,\"blend\":[%d,%d],\"bright\":[%d,%d,%d],\"clock\":%u}",
             c.handle, c.frame, c.x, c.y, c.a, c.b, c.c, c.scale, c.angle, c.blendMode, c.blendParam, c.brightR,
             c.brightG, c.brightB, c.clockMs);
    out += buf;
    return out;
}

void HeadlessSetLogPath(const std::string& utf8Path) { g_settings.logPath = utf8Path; }
const std::vector<std::string>& HeadlessLogLines() { return g_run.logLines; }

void HeadlessSetRandSeed(uint32_t seed) {
    g_settings.seedSet = true;
    g_settings.randSeed = seed;
    if (g_run.running) g_run.rng.seed(seed);
}
void HeadlessQueueRand(const std::vector<int>& values) {
    for (int v : values) g_run.queuedRand.push_back(v);
}
