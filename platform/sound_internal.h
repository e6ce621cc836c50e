// What the files of the sound module share: the decoders (sound_decode.cpp),
// the sound table and its voices (sound.cpp) and the mixer with the audio
// device and the movie's audio (sound_mix.cpp).
//
// Includes no library header, so the tests may use the hooks at the end
// (and the movie's audio calls of internal.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "internal.h"

namespace plat {

// ---- decoding (sound_decode.cpp) -------------------------------------------

struct PcmFormat {
    int rate = 0;        // frames per second
    int channels = 0;    // 1 or 2
    int64_t frames = 0;  // length
};

// A sound file read progressively as interleaved signed 16-bit frames.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    // Moves to a frame in 0..frames; false when the file cannot seek there.
    virtual bool Seek(int64_t frame) = 0;
    // Reads up to `frames` frames; the count read, 0 at the end or on error.
    virtual int Read(int16_t* out, int frames) = 0;

    PcmFormat format;
    int64_t position = 0;  // the next frame Read returns
    // The length the file's header states: a WAV's data size, an Ogg's last
    // granule position. A WAV whose data was cut has fewer frames in
    // format.frames; a stream can also end before it on reading.
    int64_t statedFrames = 0;
    // An Ogg file that ends without its stream's last page: cut, though its
    // last whole page states the length of what there is.
    bool cutAtEnd = false;
};

// Opens a PCM WAV (8 or 16 bits, mono or stereo) or an Ogg Vorbis file,
// recognised by its content. On failure nullptr and *error says why, in
// words fit for Log.txt ("file not found", "not a WAV or Ogg Vorbis file").
std::unique_ptr<SoundSource> OpenSoundSource(const std::string& fsPath, std::string* error);
// Reads the whole of a freshly opened source into memory; format->frames is
// the count actually decoded.
bool DecodeWhole(SoundSource* source, std::vector<int16_t>* pcm, PcmFormat* format, std::string* error);

// ---- the sound table (sound.cpp) --------------------------------------------

struct Resampler;  // one voice's converter to the mix format (sound_mix.cpp)
struct ResamplerDeleter {
    void operator()(Resampler* r) const;
};

// One playing instance of a sound. Without a mixer (headless, or no audio
// device) a voice is a start time and position on the clock; with a mixer
// the mixer advances `frame` as it reads the sound.
struct Voice {
    bool active = false;
    int type = 1;           // 0 play and wait, 1 background, 3 loop
    uint64_t order = 0;     // start order: the oldest voice has the smallest
    int64_t frame = 0;      // clock: position at startMs; mixer: next frame to read
    uint32_t startMs = 0;   // clock only
    uint32_t durationMs = 0;  // clock only: how long a type 0 / 1 play lasts from startMs
    bool flushed = false;   // mixer: the sound has ended, the resampler is draining
    std::unique_ptr<Resampler, ResamplerDeleter> resampler;
};

struct Sound {
    int handle = 0;
    std::string file;  // UTF-8, for the log and the records
    bool streamed = false;
    PcmFormat format;
    std::vector<int16_t> pcm;             // decoded sounds
    std::unique_ptr<SoundSource> source;  // streamed sounds
    int volume = 255;
    bool loopSet = false;
    int loopPointMs = 0;
    int64_t loopFrame = 0;  // the loop point in frames, as set
    int lastType = -1;      // play type of the last PlaySoundMem
    int64_t resumeFrame = 0;  // where a play with top 0 starts
    std::vector<Voice> voices;  // 3 for decoded effects, 1 for streams
    // The stream ended before its stated length while it played, and
    // Log.txt has said so (once per sound). Mixer locked.
    bool endedEarly = false;
};

// The Log.txt line of a sound that holds less than its header states: the
// file, what it states and what there is (statedFrames 0: a file that ends
// without its stream's end); what there is plays.
void LogCutShort(const Sound& sound, int64_t statedFrames, int64_t frames);

// Where a looping play resumes after the end: the loop point, or 0 when none
// is set or it lies at or past the end.
inline int64_t LoopStart(const Sound& s) {
    return s.loopSet && s.loopFrame < s.format.frames ? s.loopFrame : 0;
}

// Every live sound by handle. Changed by the game thread only while the
// mixer is locked; read by the mixer.
std::map<int, std::unique_ptr<Sound>>& SoundTable();

// ---- the mixer (sound_mix.cpp) ----------------------------------------------

// Starts opening the audio device, with our mixer as its callback, on a
// thread of its own; the first Mixing() takes the device over, or says on
// the terminal and in Log.txt that there is none.
void MixerOpenDevice();
// Closes the device, drops the movie's audio and the offline mixer.
void MixerClose();
// True when voices are advanced by a mixer (a device, or the tests' offline
// mixer) rather than simulated on the clock.
bool Mixing();
// Keeps the audio callback out while the game thread changes sounds.
void MixerLock();
void MixerUnlock();
struct MixerGuard {
    MixerGuard() { MixerLock(); }
    ~MixerGuard() { MixerUnlock(); }
    MixerGuard(const MixerGuard&) = delete;
    MixerGuard& operator=(const MixerGuard&) = delete;
};
// Readies a voice that is about to start (mixer locked): makes or empties
// its resampler.
void MixerStartVoice(const Sound& sound, Voice* voice);

// ---- test hooks ---------------------------------------------------------------

// Runs the mixer without a device at `rate` frames per second, stereo float,
// so tests can pull mixed frames with SoundTestMix. Call after DxLib_Init and
// before loading sounds; in force until DxLib_End.
void SoundTestUseOfflineMixer(int rate);
// Mixes `frames` stereo frames (left, right interleaved) into out,
// overwriting it: exactly what the audio callback hands the device.
void SoundTestMix(float* out, int frames);
// Positions (ms) of the voices of a sound that play now, oldest start first.
std::vector<int64_t> SoundTestVoicePositionsMs(int handle);

}  // namespace plat
