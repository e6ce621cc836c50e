// The sound calls of the game library: loading effects into memory or as
// streams, playing them in the background, looping or waiting for the end,
// stopping and resuming, volume and loop points.
//
// Every sound keeps its state in its voices. With an audio device the mixer
// (sound_mix.cpp) advances them as it plays; without one (headless runs, or
// no device available) a voice is a start time on the clock and a position,
// so the game sees the same state as if it were heard: a background play is
// over once its length has passed, a loop plays until stopped.
#include <algorithm>
#include <unordered_map>

#include "dxlib.h"
#include "internal.h"
#include "sound_internal.h"

namespace plat {

namespace {

struct SoundRun {
    std::map<int, std::unique_ptr<Sound>> table;
    // The file behind every handle handed out in this run, deleted ones
    // included, so records of stale numbers still name their file.
    std::unordered_map<int, std::string> files;
    bool streamNext = false;  // SetCreateSoundDataType(3) was called
    uint64_t playOrder = 0;
};
SoundRun g_sound;

constexpr int kEffectVoices = 3;

Sound* Find(int handle) {
    auto it = g_sound.table.find(handle);
    return it == g_sound.table.end() ? nullptr : it->second.get();
}

// Milliseconds of `frames` frames, to the nearest millisecond.
int64_t FramesToMs(int64_t frames, int rate) {
    return (frames * 1000 + rate / 2) / rate;
}

// Frames of `ms` milliseconds, cut to a whole frame.
int64_t MsToFrames(int64_t ms, int rate) {
    return ms * rate / 1000;
}

// Where a voice is now on the clock, wrapping a loop at its loop point.
int64_t ClockPosition(const Sound& s, const Voice& v, uint32_t now) {
    const uint32_t elapsed = now - v.startMs;
    const int64_t len = s.format.frames;
    const int64_t pos = v.frame + MsToFrames(elapsed, s.format.rate);
    if (pos < len) return pos;
    if (v.type != 3) return len;
    const int64_t loop = LoopStart(s);
    return loop + (pos - loop) % (len - loop);
}

int64_t VoicePosition(const Sound& s, const Voice& v) {
    return Mixing() ? v.frame : ClockPosition(s, v, NowMs());
}

// How long a play from `frame` to the end lasts.
uint32_t RemainingMs(const Sound& s, int64_t frame) {
    return static_cast<uint32_t>(FramesToMs(s.format.frames - frame, s.format.rate));
}

// Starts a voice's clock afresh from where it is now, so that a change of
// type or loop point takes effect from now on.
void Rebase(const Sound& s, Voice* v) {
    const uint32_t now = NowMs();
    v->frame = ClockPosition(s, *v, now);
    v->startMs = now;
    v->durationMs = RemainingMs(s, v->frame);
}

// Ends the clock voices whose play is over. A sound that played to its end
// starts from the beginning when resumed.
void Refresh(Sound* s) {
    if (Mixing()) return;
    const uint32_t now = NowMs();
    bool ended = false;
    bool anyActive = false;
    for (Voice& v : s->voices) {
        if (!v.active) continue;
        if (v.type != 3 && now - v.startMs >= v.durationMs) {
            v.active = false;
            ended = true;
        } else {
            anyActive = true;
        }
    }
    if (ended && !anyActive) s->resumeFrame = 0;
}

Voice* NewestActive(Sound* s) {
    Voice* newest = nullptr;
    for (Voice& v : s->voices) {
        if (v.active && (newest == nullptr || v.order > newest->order)) newest = &v;
    }
    return newest;
}

// The voice a new play takes: a free one, else the one started first.
Voice* TakeVoice(Sound* s) {
    Voice* oldest = nullptr;
    for (Voice& v : s->voices) {
        if (!v.active) return &v;
        if (oldest == nullptr || v.order < oldest->order) oldest = &v;
    }
    return oldest;
}

void RecordCall(const char* call, int handle, int a = 0, int b = 0) {
    if (!Recording(kRecordSound)) return;
    HeadlessCall c;
    c.call = call;
    c.handle = handle;
    auto it = g_sound.files.find(handle);
    if (it != g_sound.files.end()) c.file = it->second;
    c.a = a;
    c.b = b;
    Record(std::move(c));
}

}  // namespace

std::map<int, std::unique_ptr<Sound>>& SoundTable() { return g_sound.table; }

void LogCutShort(const Sound& sound, int64_t statedFrames, int64_t frames) {
    const double rate = sound.format.rate;
    if (statedFrames <= 0) {
        Log("%s is cut short: its stream stops without its end, after %.2f s of sound; what there is plays.",
            sound.file.c_str(), static_cast<double>(frames) / rate);
        return;
    }
    Log("%s is cut short: it holds %.2f s of sound where its header states %.2f s; what there is plays.",
        sound.file.c_str(), static_cast<double>(frames) / rate, static_cast<double>(statedFrames) / rate);
}

void SoundInit(bool openDevice) {
    MixerClose();
    g_sound.table.clear();
    g_sound.files.clear();
    g_sound.streamNext = false;
    if (openDevice) MixerOpenDevice();
}

void SoundShutdown() {
    MixerClose();  // no callback runs past this point
    g_sound.table.clear();
    g_sound.files.clear();
    g_sound.streamNext = false;
}

int LiveSoundCount() { return static_cast<int>(g_sound.table.size()); }

std::vector<int64_t> SoundTestVoicePositionsMs(int handle) {
    std::vector<int64_t> out;
    Sound* s = Find(handle);
    if (s == nullptr) return out;
    MixerGuard lock;
    Refresh(s);
    std::vector<const Voice*> playing;
    for (const Voice& v : s->voices) {
        if (v.active) playing.push_back(&v);
    }
    std::sort(playing.begin(), playing.end(), [](const Voice* a, const Voice* b) { return a->order < b->order; });
    for (const Voice* v : playing) out.push_back(FramesToMs(VoicePosition(*s, *v), s->format.rate));
    return out;
}

}  // namespace plat

using plat::Sound;
using plat::Voice;

int LoadSoundMem(const char* path, int bufferNum, int) {
    if (!plat::Running() || path == nullptr) return -1;
    const std::string file = plat::Cp932ToUtf8(path);
    const bool streamed = plat::g_sound.streamNext;
    std::string error;
    std::unique_ptr<plat::SoundSource> source = plat::OpenSoundSource(plat::ResolvePath(path), &error);
    auto sound = std::make_unique<Sound>();
    bool ok = source != nullptr;
    const int64_t statedFrames = ok ? source->statedFrames : 0;
    const bool cutAtEnd = ok && source->cutAtEnd;
    if (ok && streamed) {
        sound->format = source->format;
        sound->source = std::move(source);
    } else if (ok) {
        ok = plat::DecodeWhole(source.get(), &sound->pcm, &sound->format, &error);
        source.reset();
    }
    int handle = -1;
    if (ok) {
        handle = plat::NewHandle();
        sound->handle = handle;
        sound->file = file;
        sound->streamed = streamed;
        const int voices = streamed ? 1 : std::clamp(bufferNum, 1, plat::kEffectVoices);
        sound->voices.resize(static_cast<size_t>(voices));
        // A file that holds less than its header states keeps what it holds.
        if (sound->format.frames < statedFrames) {
            plat::LogCutShort(*sound, statedFrames, sound->format.frames);
        } else if (cutAtEnd) {
            plat::LogCutShort(*sound, 0, sound->format.frames);
        }
        plat::MixerGuard lock;
        plat::g_sound.table.emplace(handle, std::move(sound));
        plat::g_sound.files.emplace(handle, file);
    } else {
        plat::Log("Could not load %s: %s", file.c_str(), error.c_str());
    }
    if (plat::Recording(kRecordSound)) {
        HeadlessCall c;
        c.call = "LoadSoundMem";
        c.file = file;
        c.handle = handle;
        c.a = ok && streamed ? 1 : 0;
        plat::Record(std::move(c));
    }
    return handle;
}

int SetCreateSoundDataType(int type) {
    if (!plat::Running()) return -1;
    plat::g_sound.streamNext = type == 3;
    return 0;
}

int SetLoopPosSoundMem(int loopTimeMs, int handle) {
    plat::RecordCall("SetLoopPosSoundMem", handle, loopTimeMs);
    Sound* s = plat::Find(handle);
    if (s == nullptr) return -1;
    plat::MixerGuard lock;
    plat::Refresh(s);
    if (!plat::Mixing()) {
        for (Voice& v : s->voices) {
            if (v.active) plat::Rebase(*s, &v);
        }
    }
    s->loopSet = true;
    s->loopPointMs = loopTimeMs;
    s->loopFrame = plat::MsToFrames(loopTimeMs < 0 ? 0 : loopTimeMs, s->format.rate);
    return 0;
}

int PlaySoundMem(int handle, int playType, int topPositionFlag) {
    const int type = playType == 0 || playType == 3 ? playType : 1;
    plat::RecordCall("PlaySoundMem", handle, playType, topPositionFlag);
    Sound* s = plat::Find(handle);
    if (s == nullptr) return -1;
    uint32_t waitMs = 0;
    {
        plat::MixerGuard lock;
        plat::Refresh(s);
        Voice* v = topPositionFlag == 0 ? plat::NewestActive(s) : nullptr;
        if (v != nullptr) {
            // Resuming a sound that plays: it goes on, now with this type.
            if (!plat::Mixing()) plat::Rebase(*s, v);
            v->type = type;
        } else {
            int64_t start = topPositionFlag == 0 ? s->resumeFrame : 0;
            if (start >= s->format.frames) start = 0;
            v = plat::TakeVoice(s);
            v->active = true;
            v->type = type;
            v->order = ++plat::g_sound.playOrder;
            v->frame = start;
            v->startMs = plat::NowMs();
            v->durationMs = plat::RemainingMs(*s, start);
            v->flushed = false;
            if (plat::Mixing()) plat::MixerStartVoice(*s, v);
        }
        s->lastType = type;
        if (type == 0) {
            waitMs = plat::Mixing() ? plat::RemainingMs(*s, v->frame)
                                    : v->durationMs - (plat::NowMs() - v->startMs);
        }
    }
    // Play and wait: the rest of the game stands still, the window keeps
    // processing its messages and a close cuts the wait short.
    if (type == 0) plat::Wait(waitMs);
    return 0;
}

int StopSoundMem(int handle) {
    plat::RecordCall("StopSoundMem", handle);
    Sound* s = plat::Find(handle);
    if (s == nullptr) return -1;
    plat::MixerGuard lock;
    plat::Refresh(s);
    if (const Voice* newest = plat::NewestActive(s)) {
        int64_t pos = plat::VoicePosition(*s, *newest);
        s->resumeFrame = pos >= s->format.frames ? 0 : pos;
    }
    for (Voice& v : s->voices) v.active = false;
    return 0;
}

int CheckSoundMem(int handle) {
    Sound* s = plat::Find(handle);
    if (s == nullptr) return -1;
    plat::MixerGuard lock;
    plat::Refresh(s);
    return plat::NewestActive(s) != nullptr ? 1 : 0;
}

int DeleteSoundMem(int handle, int) {
    plat::RecordCall("DeleteSoundMem", handle);
    auto it = plat::g_sound.table.find(handle);
    if (it == plat::g_sound.table.end()) return -1;
    std::unique_ptr<Sound> dropped;
    {
        plat::MixerGuard lock;
        dropped = std::move(it->second);
        plat::g_sound.table.erase(it);
    }
    // The file is closed outside the lock, the callback no longer sees it.
    dropped.reset();
    return 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
    plat::RecordCall("ChangeVolumeSoundMem", handle, volume);
    Sound* s = plat::Find(handle);
    if (s == nullptr) return -1;
    plat::MixerGuard lock;
    s->volume = std::clamp(volume, 0, 255);
    return 0;
}

HeadlessSoundInfo HeadlessGetSound(int handle) {
    HeadlessSoundInfo info;
    Sound* s = plat::Find(handle);
    if (s == nullptr) {
        auto it = plat::g_sound.files.find(handle);
        if (it != plat::g_sound.files.end()) info.file = it->second;
        return info;
    }
    plat::MixerGuard lock;
    plat::Refresh(s);
    info.live = true;
    info.streamed = s->streamed;
    info.playType = s->lastType;
    info.volume = s->volume;
    info.loopPointMs = s->loopSet ? s->loopPointMs : 0;
    info.lengthMs = plat::FramesToMs(s->format.frames, s->format.rate);
    const Voice* newest = plat::NewestActive(s);
    info.playing = newest != nullptr;
    const int64_t pos = newest != nullptr ? plat::VoicePosition(*s, *newest) : s->resumeFrame;
    info.positionMs = plat::FramesToMs(pos, s->format.rate);
    info.file = s->file;
    return info;
}
