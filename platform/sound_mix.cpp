// Our own mixer behind the SDL audio device: every playing voice of every
// sound and the movie's audio are converted to the device's rate as stereo
// float through an SDL_AudioStream each, scaled by their volume and summed.
//
// The mix runs on SDL's audio thread. The game thread changes sounds and
// voices only with the device locked, so the callback sees them whole. The
// callback allocates nothing; streamed sounds are decoded in it, a few
// hundred frames at a time.
//
// Opening the device can take a while (and longest where there is none, as
// the sound library tries every way it knows), so it is opened on a thread
// of its own at start-up, paused, while the game loads; the game's thread
// takes the result over the first time it needs to know whether there is a
// mixer (usually the title music's first play), and only then starts it.
// The sound library's own complaints on the terminal are kept quiet while
// it tries; the game says what happened in one line of its own.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "internal.h"
#include "sound_internal.h"

namespace plat {

struct Resampler {
    SDL_AudioStream* stream = nullptr;
};

void ResamplerDeleter::operator()(Resampler* r) const {
    if (r == nullptr) return;
    if (r->stream != nullptr) SDL_FreeAudioStream(r->stream);
    delete r;
}

namespace {

// Source frames read per step, and mixed frames fetched per step.
constexpr int kSourceChunk = 512;
constexpr int kMixChunk = 512;

// The opening of the device on its own thread, and what it found.
struct DeviceOpening {
    std::thread thread;
    SDL_AudioDeviceID device = 0;
    int rate = 0;
    std::string error;

    // A program that ends without DxLib_End still waits for the thread.
    ~DeviceOpening() {
        if (thread.joinable()) thread.join();
    }
};
DeviceOpening g_opening;

struct Mixer {
    SDL_AudioDeviceID device = 0;
    bool offline = false;  // the tests' mixer without a device
    int rate = 0;          // mix rate; the mix is always stereo float
    // The movie's audio, converted like a voice.
    SDL_AudioStream* movie = nullptr;
    int movieRate = 0;
    int movieChannels = 0;
    // Scratch space of the mix, so the callback never allocates.
    int16_t source[kSourceChunk * 2];
    float converted[kMixChunk * 2];
};
Mixer g_mixer;

// Reads the next frames of a voice from its sound, going back to the loop
// point at the end of a looping play. 0 once a non-looping play has ended
// (or the file cannot be read any more).
int ReadVoice(Sound* s, Voice* v, int16_t* out, int maxFrames) {
    const int64_t len = s->format.frames;
    for (int attempt = 0; attempt < 2; attempt++) {
        if (v->frame >= len) {
            if (v->type != 3) return 0;
            v->frame = LoopStart(*s);
        }
        const int64_t left = len - v->frame;
        const int n = left < maxFrames ? static_cast<int>(left) : maxFrames;
        if (!s->streamed) {
            const size_t ch = static_cast<size_t>(s->format.channels);
            memcpy(out, s->pcm.data() + static_cast<size_t>(v->frame) * ch, static_cast<size_t>(n) * ch * 2);
            v->frame += n;
            return n;
        }
        SoundSource* src = s->source.get();
        if (src->position != v->frame && !src->Seek(v->frame)) return 0;
        const int got = src->Read(out, n);
        if (got > 0) {
            v->frame += got;
            return got;
        }
        // The file ended before its stated length (cut, or unreadable from
        // here on): what was there has played, and this is its end.
        if (!s->endedEarly) {
            s->endedEarly = true;
            LogCutShort(*s, len, v->frame);
        }
        v->frame = len;
    }
    return 0;
}

bool AnyActive(const Sound& s) {
    for (const Voice& v : s.voices) {
        if (v.active) return true;
    }
    return false;
}

// Adds `frames` mixed frames of one voice into out.
void MixVoice(Sound* s, Voice* v, float* out, int frames) {
    SDL_AudioStream* stream = v->resampler != nullptr ? v->resampler->stream : nullptr;
    if (stream == nullptr) {
        v->active = false;
        return;
    }
    const float gain = static_cast<float>(s->volume) / 255.0f;
    const int frameBytes = s->format.channels * 2;
    int done = 0;
    while (done < frames) {
        const int want = frames - done < kMixChunk ? frames - done : kMixChunk;
        const int bytes = SDL_AudioStreamGet(stream, g_mixer.converted, want * 8);
        if (bytes > 0) {
            const int n = bytes / 8;
            float* dst = out + static_cast<size_t>(done) * 2;
            for (int i = 0; i < n * 2; i++) dst[i] += g_mixer.converted[i] * gain;
            done += n;
            continue;
        }
        if (bytes < 0 || v->flushed) {
            // Played to the end (and out of the resampler).
            v->active = false;
            if (!AnyActive(*s)) s->resumeFrame = 0;
            return;
        }
        // Only about as much as this step needs, so little waits in the
        // resampler when the voice is stopped and its position kept.
        int64_t need = (static_cast<int64_t>(want) * s->format.rate + g_mixer.rate - 1) / g_mixer.rate;
        if (need > kSourceChunk) need = kSourceChunk;
        const int read = ReadVoice(s, v, g_mixer.source, static_cast<int>(need));
        if (read <= 0) {
            SDL_AudioStreamFlush(stream);
            v->flushed = true;
            continue;
        }
        if (SDL_AudioStreamPut(stream, g_mixer.source, read * frameBytes) != 0) v->flushed = true;
    }
}

void MixAll(float* out, int frames) {
    memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
    for (auto& entry : SoundTable()) {
        Sound* s = entry.second.get();
        for (Voice& v : s->voices) {
            if (v.active) MixVoice(s, &v, out, frames);
        }
    }
    if (g_mixer.movie != nullptr) {
        int done = 0;
        while (done < frames) {
            const int want = frames - done < kMixChunk ? frames - done : kMixChunk;
            const int bytes = SDL_AudioStreamGet(g_mixer.movie, g_mixer.converted, want * 8);
            if (bytes <= 0) break;
            const int n = bytes / 8;
            float* dst = out + static_cast<size_t>(done) * 2;
            for (int i = 0; i < n * 2; i++) dst[i] += g_mixer.converted[i];
            done += n;
        }
    }
}

void SDLCALL AudioCallback(void*, Uint8* stream, int len) {
    MixAll(reinterpret_cast<float*>(stream), len / 8);
}

void FreeMovieStream() {
    if (g_mixer.movie != nullptr) SDL_FreeAudioStream(g_mixer.movie);
    g_mixer.movie = nullptr;
    g_mixer.movieRate = 0;
    g_mixer.movieChannels = 0;
}

}  // namespace

namespace {

// Runs on the opening thread: only the audio subsystem is touched there.
void OpenDevice(DeviceOpening* opening) {
    // Whatever the sound library prints while it tries its ways in goes
    // nowhere; nothing else of the game writes to the terminal meanwhile.
    fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (savedStderr >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
    if (devNull >= 0) close(devNull);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        opening->error = SDL_GetError();
    } else {
        SDL_AudioSpec want;
        SDL_zero(want);
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = AudioCallback;
        SDL_AudioSpec have;
        SDL_zero(have);
        // SDL converts to whatever sample format and channel layout the
        // device really has; only the rate is taken from the device, to
        // resample once. The device stays paused until it is taken over.
        opening->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (opening->device == 0) opening->error = SDL_GetError();
        opening->rate = have.freq;
    }
    fflush(stderr);
    if (savedStderr >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);
    }
}

// Takes over the opened device, or says once that there is none.
void SettleDevice() {
    if (!g_opening.thread.joinable()) return;
    g_opening.thread.join();
    if (g_opening.device == 0) {
        char line[512];
        snprintf(line, sizeof line, "No sound device could be opened (%s): the game runs silent.",
                 g_opening.error.c_str());
        fprintf(stderr, "%s\n", line);
        Log("%s", line);
        return;
    }
    g_mixer.device = g_opening.device;
    g_mixer.rate = g_opening.rate;
    g_opening.device = 0;
    SDL_PauseAudioDevice(g_mixer.device, 0);
}

}  // namespace

void MixerOpenDevice() {
    SettleDevice();
    g_opening.device = 0;
    g_opening.rate = 0;
    g_opening.error.clear();
    g_opening.thread = std::thread(OpenDevice, &g_opening);
}

void MixerClose() {
    SettleDevice();
    if (g_mixer.device != 0) SDL_CloseAudioDevice(g_mixer.device);
    g_mixer.device = 0;
    g_mixer.offline = false;
    g_mixer.rate = 0;
    FreeMovieStream();
    // Voices made for the mixer lose their resamplers with their sounds.
}

bool Mixing() {
    SettleDevice();
    return g_mixer.device != 0 || g_mixer.offline;
}

void MixerLock() {
    if (g_mixer.device != 0) SDL_LockAudioDevice(g_mixer.device);
}

void MixerUnlock() {
    if (g_mixer.device != 0) SDL_UnlockAudioDevice(g_mixer.device);
}

void MixerStartVoice(const Sound& sound, Voice* voice) {
    if (voice->resampler == nullptr) {
        voice->resampler.reset(new Resampler);
        voice->resampler->stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sound.format.channels),
                                                      sound.format.rate, AUDIO_F32SYS, 2, g_mixer.rate);
        if (voice->resampler->stream == nullptr) {
            Log("Could not play %s: %s", sound.file.c_str(), SDL_GetError());
        }
    } else if (voice->resampler->stream != nullptr) {
        SDL_AudioStreamClear(voice->resampler->stream);
    }
}

void SoundTestUseOfflineMixer(int rate) {
    MixerClose();
    g_mixer.offline = rate > 0;
    g_mixer.rate = rate;
}

void SoundTestMix(float* out, int frames) {
    if (frames <= 0) return;
    if (!Mixing()) {
        memset(out, 0, static_cast<size_t>(frames) * 2 * sizeof(float));
        return;
    }
    MixerGuard lock;
    MixAll(out, frames);
}

// ---- the movie's audio ------------------------------------------------------

void MovieAudioPush(const int16_t* samples, int frames, int rate, int channels) {
    if (!Running() || !Mixing() || samples == nullptr || frames <= 0 || rate <= 0 || channels < 1 ||
        channels > 8) {
        return;
    }
    MixerGuard lock;
    if (g_mixer.movie == nullptr || g_mixer.movieRate != rate || g_mixer.movieChannels != channels) {
        FreeMovieStream();
        g_mixer.movie =
            SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, g_mixer.rate);
        if (g_mixer.movie == nullptr) return;
        g_mixer.movieRate = rate;
        g_mixer.movieChannels = channels;
    }
    SDL_AudioStreamPut(g_mixer.movie, samples, frames * channels * 2);
}

int MovieAudioQueuedMs() {
    if (!Mixing() || g_mixer.rate <= 0) return 0;
    MixerGuard lock;
    if (g_mixer.movie == nullptr) return 0;
    const int64_t frames = SDL_AudioStreamAvailable(g_mixer.movie) / 8;
    return static_cast<int>(frames * 1000 / g_mixer.rate);
}

void MovieAudioStop() {
    MixerGuard lock;
    FreeMovieStream();
}

}  // namespace plat
