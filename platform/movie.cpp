// Movie playback: PlayMovie opens a Windows Media file (or anything else
// libavformat reads), decodes its picture with libavcodec and shows each
// frame centred on a black 640 x 480 screen at the movie's own frame times,
// while its sound is decoded and queued on the mixer. The call blocks until
// the movie has ended or the window was closed; keys never cut it short.
//
// In headless mode nothing waits on the real clock: every frame is still
// decoded and presented (the flip hook sees it), and the virtual clock moves
// on by each frame's time, so the whole call advances it by the movie's
// duration. A close latched meanwhile ends the movie before its next frame.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <dlfcn.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "dxlib.h"
#include "internal.h"

namespace {

// Every libav function this file calls.
#define ZORNE_AV_FUNCTIONS(X) \
    X(av_channel_layout_compare) \
    X(av_channel_layout_copy) \
    X(av_channel_layout_default) \
    X(av_channel_layout_uninit) \
    X(av_find_best_stream) \
    X(av_frame_alloc) \
    X(av_frame_free) \
    X(av_frame_move_ref) \
    X(av_frame_unref) \
    X(av_log_set_level) \
    X(av_packet_alloc) \
    X(av_packet_free) \
    X(av_packet_unref) \
    X(av_read_frame) \
    X(av_rescale) \
    X(av_rescale_q) \
    X(av_strerror) \
    X(avcodec_alloc_context3) \
    X(avcodec_free_context) \
    X(avcodec_get_name) \
    X(avcodec_open2) \
    X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame) \
    X(avcodec_send_packet) \
    X(avformat_close_input) \
    X(avformat_find_stream_info) \
    X(avformat_open_input) \
    X(swr_alloc_set_opts2) \
    X(swr_convert) \
    X(swr_free) \
    X(swr_get_out_samples) \
    X(swr_init) \
    X(sws_freeContext) \
    X(sws_getCachedContext) \
    X(sws_scale)

// The movie libraries are opened at the first PlayMovie, not linked: they
// and the codec libraries they pull in would otherwise cost every start of
// the program a good share of its start-up time in the dynamic loader.
// Their functions are reached through this table, filled once per process.
struct AvLibraries {
    bool tried = false;
    bool ready = false;
    std::string missing;  // the first library or function not found, for the log
#define ZORNE_AV_FUNCTION(name) decltype(&::name) name = nullptr;
    ZORNE_AV_FUNCTIONS(ZORNE_AV_FUNCTION)
#undef ZORNE_AV_FUNCTION
};
AvLibraries g_av;

// Opens one library by the major version these sources were built against.
void* OpenAvLibrary(const char* stem, int major) {
    std::string soname = std::string(stem) + ".so." + std::to_string(major);
    void* library = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr && g_av.missing.empty()) g_av.missing = soname;
    return library;
}

// True when every function of the table was found. Tried once per process;
// the libraries stay loaded until it ends.
bool LoadAvLibraries() {
    if (g_av.tried) return g_av.ready;
    g_av.tried = true;
    void* const libraries[] = {
        OpenAvLibrary("libavutil", LIBAVUTIL_VERSION_MAJOR),
        OpenAvLibrary("libswresample", LIBSWRESAMPLE_VERSION_MAJOR),
        OpenAvLibrary("libswscale", LIBSWSCALE_VERSION_MAJOR),
        OpenAvLibrary("libavcodec", LIBAVCODEC_VERSION_MAJOR),
        OpenAvLibrary("libavformat", LIBAVFORMAT_VERSION_MAJOR),
    };
    if (!g_av.missing.empty()) return false;
    auto find = [&](const char* name) -> void* {
        for (void* library : libraries) {
            if (void* symbol = dlsym(library, name)) return symbol;
        }
        if (g_av.missing.empty()) g_av.missing = name;
        return nullptr;
    };
#define ZORNE_AV_FUNCTION(name) g_av.name = reinterpret_cast<decltype(&::name)>(find(#name));
    ZORNE_AV_FUNCTIONS(ZORNE_AV_FUNCTION)
#undef ZORNE_AV_FUNCTION
    g_av.ready = g_av.missing.empty();
    return g_av.ready;
}

// How much decoded sound the mixer should hold in real mode: reading goes on
// while less than the low mark is queued.
constexpr int kAudioLowMs = 300;
// Decoded pictures held ahead of the one on screen, at most; bounds memory
// when the sound needs reading far ahead.
constexpr size_t kMaxPendingFrames = 16;
// Sound that would start later than this behind its picture is cut.
constexpr int kAudioLateMs = 80;
// After the last picture, how long the remaining queued sound may play on.
constexpr int kAudioDrainMaxMs = 1000;

constexpr AVRational kMs = {1, 1000};

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    g_av.av_strerror(code, text, sizeof text);
    return text;
}

// What a quick pass over the packets tells before playing: where the picture
// starts and how long the movie lasts, from the packets' own time stamps
// (container headers often round, or count lead-in before the first picture).
struct Timeline {
    int64_t firstMs = 0;     // the first picture's time stamp: movie time 0
    int64_t durationMs = 0;  // until the last picture has had its time
    int64_t videoPackets = 0;
};

// The opened file with its decoders and converters. The destructor frees
// everything, so each failure path can simply return.
struct Movie {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    std::deque<AVFrame*> pending;  // decoded pictures not yet shown
    bool endOfFile = false;

    // Sound conversion state: the input the resampler was made for.
    int swrRate = 0;
    int swrFormat = -1;
    AVChannelLayout swrLayout{};
    int outChannels = 0;
    std::vector<int16_t> pcm;

    ~Movie() {
        for (AVFrame* f : pending) g_av.av_frame_free(&f);
        g_av.av_frame_free(&frame);
        g_av.av_packet_free(&packet);
        g_av.sws_freeContext(sws);
        g_av.swr_free(&swr);
        g_av.av_channel_layout_uninit(&swrLayout);
        g_av.avcodec_free_context(&video);
        g_av.avcodec_free_context(&audio);
        g_av.avformat_close_input(&format);
    }
};

// Opens the container and reads its stream information. On failure logs why
// and returns false.
bool OpenInput(const std::string& fsPath, const std::string& name, AVFormatContext** format) {
    // "file:" keeps a name with a colon from being taken for a protocol.
    std::string url = "file:" + fsPath;
    int r = g_av.avformat_open_input(format, url.c_str(), nullptr, nullptr);
    if (r < 0) {
        plat::Log("Could not play %s: not a movie (%s)", name.c_str(), AvError(r).c_str());
        return false;
    }
    r = g_av.avformat_find_stream_info(*format, nullptr);
    if (r < 0) {
        plat::Log("Could not play %s: unreadable movie (%s)", name.c_str(), AvError(r).c_str());
        return false;
    }
    return true;
}

int64_t PacketMs(const AVPacket* p, AVRational timeBase) {
    int64_t ts = p->pts != AV_NOPTS_VALUE ? p->pts : p->dts;
    return ts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : g_av.av_rescale_q(ts, timeBase, kMs);
}

// The length of one picture when the file does not say: the stream's frame
// rate, or 0 when even that is unknown.
int64_t NominalFrameMs(const AVStream* s) {
    AVRational rate = s->avg_frame_rate.num > 0 && s->avg_frame_rate.den > 0 ? s->avg_frame_rate : s->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) return 0;
    return g_av.av_rescale(1000, rate.den, rate.num);
}

// Reads every packet once (no decoding) to find the first picture's time and
// the end of the last. A picture whose packet carries no length lasts the
// mean spacing of the pictures (a lone picture: the stream's nominal rate).
// The sound does not lengthen the movie: whatever of it is still queued at
// the end plays out (real mode) before the call returns.
Timeline ScanTimeline(AVFormatContext* format, int videoIndex) {
    Timeline t;
    const AVStream* vs = format->streams[videoIndex];
    AVPacket* p = g_av.av_packet_alloc();
    if (p == nullptr) return t;
    int64_t first = AV_NOPTS_VALUE, last = AV_NOPTS_VALUE, lastLength = 0, stamped = 0;
    while (g_av.av_read_frame(format, p) >= 0) {
        if (p->stream_index == videoIndex) {
            t.videoPackets++;
            int64_t ms = PacketMs(p, vs->time_base);
            if (ms != AV_NOPTS_VALUE) {
                stamped++;
                if (first == AV_NOPTS_VALUE || ms < first) first = ms;
                if (last == AV_NOPTS_VALUE || ms >= last) {
                    last = ms;
                    lastLength = p->duration > 0 ? g_av.av_rescale_q(p->duration, vs->time_base, kMs) : 0;
                }
            }
        }
        g_av.av_packet_unref(p);
    }
    g_av.av_packet_free(&p);
    if (first == AV_NOPTS_VALUE) {
        // No time stamps at all: count pictures at the nominal rate.
        t.durationMs = t.videoPackets * NominalFrameMs(vs);
        return t;
    }
    t.firstMs = first;
    int64_t videoEnd;
    if (lastLength > 0) {
        videoEnd = last + lastLength;
    } else if (stamped > 1) {
        videoEnd = first + (last - first) * stamped / (stamped - 1);
    } else {
        videoEnd = last + NominalFrameMs(vs);
    }
    t.durationMs = videoEnd - first;
    return t;
}

// Finds the streams and opens their decoders. The picture is required; a
// sound that cannot be decoded only leaves the movie silent.
bool OpenDecoders(Movie& m, const std::string& name) {
    const AVCodec* videoCodec = nullptr;
    int r = g_av.av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
    if (r == AVERROR_DECODER_NOT_FOUND) {
        int index = g_av.av_find_best_stream(m.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const char* codecName =
            index >= 0 ? g_av.avcodec_get_name(m.format->streams[index]->codecpar->codec_id) : "unknown";
        plat::Log("Could not play %s: no decoder for its %s picture", name.c_str(), codecName);
        return false;
    }
    if (r < 0 || videoCodec == nullptr) {
        plat::Log("Could not play %s: no picture stream", name.c_str());
        return false;
    }
    m.videoIndex = r;
    m.video = g_av.avcodec_alloc_context3(videoCodec);
    if (m.video == nullptr ||
        g_av.avcodec_parameters_to_context(m.video, m.format->streams[m.videoIndex]->codecpar) < 0) {
        plat::Log("Could not play %s: out of memory", name.c_str());
        return false;
    }
    m.video->thread_count = 1;  // the game runs on one thread
    m.video->pkt_timebase = m.format->streams[m.videoIndex]->time_base;
    r = g_av.avcodec_open2(m.video, videoCodec, nullptr);
    if (r < 0) {
        plat::Log("Could not play %s: the %s decoder failed (%s)", name.c_str(), videoCodec->name,
                  AvError(r).c_str());
        return false;
    }

    const AVCodec* audioCodec = nullptr;
    r = g_av.av_find_best_stream(m.format, AVMEDIA_TYPE_AUDIO, -1, m.videoIndex, &audioCodec, 0);
    if (r == AVERROR_DECODER_NOT_FOUND) {
        plat::Log("Playing %s without sound: no decoder for its sound", name.c_str());
    } else if (r >= 0 && audioCodec != nullptr) {
        m.audio = g_av.avcodec_alloc_context3(audioCodec);
        if (m.audio != nullptr && g_av.avcodec_parameters_to_context(m.audio, m.format->streams[r]->codecpar) >= 0) {
            m.audio->thread_count = 1;
            m.audio->pkt_timebase = m.format->streams[r]->time_base;
            if (g_av.avcodec_open2(m.audio, audioCodec, nullptr) >= 0) m.audioIndex = r;
        }
        if (m.audioIndex < 0) {
            plat::Log("Playing %s without sound: its sound decoder failed", name.c_str());
            g_av.avcodec_free_context(&m.audio);
        }
    }
    m.packet = g_av.av_packet_alloc();
    m.frame = g_av.av_frame_alloc();
    if (m.packet == nullptr || m.frame == nullptr) {
        plat::Log("Could not play %s: out of memory", name.c_str());
        return false;
    }
    return true;
}

// ---- playback ----------------------------------------------------------------

// One run of the movie: the decoders, the screen it draws on and its clock.
class Player {
public:
    Player(Movie& movie, const Timeline& timeline, int exRate)
        : m_(movie), timeline_(timeline), exRate_(exRate < 1 ? 1 : exRate),
          screen_(kScreenWidth * kScreenHeight, 0u), headless_(plat::Headless()) {}

    // Plays to the end or until the window is closed. Returns the number of
    // pictures shown.
    int Play();
    const std::vector<uint32_t>& Screen() const { return screen_; }

private:
    int64_t ElapsedMs() const;
    bool ReadPacket();
    void Drain(AVCodecContext* codec, bool isVideo);
    void QueueSound(const AVFrame* f);
    bool SoundWanted() const;
    void Feed();
    bool WaitUntil(int64_t movieMs);
    void Draw(const AVFrame* f);
    int64_t StampMs(const AVFrame* f) const;
    int64_t FrameMs(const AVFrame* f);

    Movie& m_;
    Timeline timeline_;
    int exRate_;
    std::vector<uint32_t> screen_;
    bool headless_;
    bool closed_ = false;
    uint32_t startClock_ = 0;
    int64_t virtualElapsed_ = 0;  // headless: how far Wait has moved the clock
    int64_t lastFrameMs_ = -1;
    int64_t audioQueuedUs_ = 0;  // movie time up to which sound was queued (or dropped)
    int drawX_ = -1, drawY_ = -1, drawW_ = 0, drawH_ = 0;
};

// Movie time since the first picture was due.
int64_t Player::ElapsedMs() const {
    if (headless_) return virtualElapsed_;
    return static_cast<int32_t>(plat::NowMs() - startClock_);
}

// Reads one packet and decodes it. False at the end of the file (the
// decoders are flushed then).
bool Player::ReadPacket() {
    if (m_.endOfFile) return false;
    int r = g_av.av_read_frame(m_.format, m_.packet);
    if (r < 0) {
        // The end, or a damaged file: either way what was decoded is shown.
        m_.endOfFile = true;
        g_av.avcodec_send_packet(m_.video, nullptr);
        Drain(m_.video, true);
        if (m_.audio != nullptr) {
            g_av.avcodec_send_packet(m_.audio, nullptr);
            Drain(m_.audio, false);
        }
        return false;
    }
    if (m_.packet->stream_index == m_.videoIndex) {
        if (g_av.avcodec_send_packet(m_.video, m_.packet) >= 0) Drain(m_.video, true);
    } else if (m_.packet->stream_index == m_.audioIndex) {
        if (g_av.avcodec_send_packet(m_.audio, m_.packet) >= 0) Drain(m_.audio, false);
    }
    g_av.av_packet_unref(m_.packet);
    return true;
}

// Takes every frame the decoder has ready: pictures wait in the queue, sound
// goes to the mixer.
void Player::Drain(AVCodecContext* codec, bool isVideo) {
    while (g_av.avcodec_receive_frame(codec, m_.frame) >= 0) {
        if (isVideo) {
            AVFrame* keep = g_av.av_frame_alloc();
            if (keep != nullptr) {
                g_av.av_frame_move_ref(keep, m_.frame);
                m_.pending.push_back(keep);
            }
        } else {
            QueueSound(m_.frame);
        }
        g_av.av_frame_unref(m_.frame);
    }
}

// Converts a decoded sound frame to interleaved 16-bit mono or stereo at its
// own rate and queues it. The sound runs as one continuous stream from the
// first picture on: the frames' own time stamps are not trusted (the WMA
// decoder hands out its lead-in differently from the time stamps). In real
// mode, sound that comes later than the picture already shown (after a
// stall) is dropped, so it never trails the picture.
void Player::QueueSound(const AVFrame* f) {
    const int rate = f->sample_rate;
    if (rate <= 0 || f->nb_samples <= 0 || f->ch_layout.nb_channels <= 0) return;
    if (m_.swr == nullptr || m_.swrRate != rate || m_.swrFormat != f->format ||
        g_av.av_channel_layout_compare(&m_.swrLayout, &f->ch_layout) != 0) {
        g_av.swr_free(&m_.swr);
        g_av.av_channel_layout_uninit(&m_.swrLayout);
        if (g_av.av_channel_layout_copy(&m_.swrLayout, &f->ch_layout) < 0) return;
        m_.outChannels = f->ch_layout.nb_channels == 1 ? 1 : 2;
        AVChannelLayout out;
        g_av.av_channel_layout_default(&out, m_.outChannels);
        int r = g_av.swr_alloc_set_opts2(&m_.swr, &out, AV_SAMPLE_FMT_S16, rate, &m_.swrLayout,
                                    static_cast<AVSampleFormat>(f->format), rate, 0, nullptr);
        g_av.av_channel_layout_uninit(&out);
        if (r < 0 || g_av.swr_init(m_.swr) < 0) {
            g_av.swr_free(&m_.swr);
            return;
        }
        m_.swrRate = rate;
        m_.swrFormat = f->format;
    }
    int capacity = g_av.swr_get_out_samples(m_.swr, f->nb_samples);
    if (capacity <= 0) return;
    m_.pcm.resize(static_cast<size_t>(capacity) * m_.outChannels);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_.pcm.data())};
    int frames = g_av.swr_convert(m_.swr, out, capacity, const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
    if (frames <= 0) return;

    // Where this sound lies on the movie's time line.
    int64_t startMs = audioQueuedUs_ / 1000;
    int skip = 0;
    if (!headless_) {
        // Queued now, it starts once the queue ahead of it has played.
        int64_t lateMs = ElapsedMs() + plat::MovieAudioQueuedMs() - startMs;
        if (lateMs > kAudioLateMs) skip = static_cast<int>(std::min<int64_t>(frames, lateMs * rate / 1000));
    }
    audioQueuedUs_ += static_cast<int64_t>(frames) * 1000000 / rate;
    if (skip >= frames) return;
    plat::MovieAudioPush(m_.pcm.data() + static_cast<size_t>(skip) * m_.outChannels, frames - skip, rate,
                         m_.outChannels);
}

// Real mode: whether the mixer is running low on movie sound.
bool Player::SoundWanted() const {
    return !headless_ && m_.audioIndex >= 0 && plat::MovieAudioQueuedMs() < kAudioLowMs;
}

// Reads on until a picture is waiting, and in real mode until the mixer holds
// enough sound (within the limit of pictures held).
void Player::Feed() {
    while (!m_.endOfFile &&
           (m_.pending.empty() || (SoundWanted() && m_.pending.size() < kMaxPendingFrames))) {
        ReadPacket();
    }
}

// Waits until the given movie time, keeping the sound fed and the window
// responsive. Headless: one virtual wait. True when the window was closed.
bool Player::WaitUntil(int64_t movieMs) {
    if (headless_) {
        int64_t step = std::max<int64_t>(0, movieMs - virtualElapsed_);
        if (plat::Wait(static_cast<uint32_t>(step))) return true;
        virtualElapsed_ += step;
        return false;
    }
    for (;;) {
        Feed();
        int64_t left = movieMs - ElapsedMs();
        if (left <= 0) return plat::PumpEvents();
        if (plat::Wait(static_cast<uint32_t>(std::min<int64_t>(left, 10)))) return true;
    }
}

// A decoded picture's own time stamp as movie time, or AV_NOPTS_VALUE.
int64_t Player::StampMs(const AVFrame* f) const {
    if (f->best_effort_timestamp == AV_NOPTS_VALUE) return AV_NOPTS_VALUE;
    const AVStream* s = m_.format->streams[m_.videoIndex];
    return g_av.av_rescale_q(f->best_effort_timestamp, s->time_base, kMs) - timeline_.firstMs;
}

// When a picture is due: its time stamp, never earlier than the picture
// before it; one without a time stamp follows the one before it at the
// nominal frame rate.
int64_t Player::FrameMs(const AVFrame* f) {
    int64_t ms = StampMs(f);
    if (ms == AV_NOPTS_VALUE) {
        ms = lastFrameMs_ < 0 ? 0 : lastFrameMs_ + NominalFrameMs(m_.format->streams[m_.videoIndex]);
    }
    ms = std::max<int64_t>(ms, std::max<int64_t>(lastFrameMs_, 0));
    lastFrameMs_ = ms;
    return ms;
}

// Converts a picture to 0x00RRGGBB, centred at its own size times exRate,
// scaled down (aspect kept) only when that does not fit the screen.
void Player::Draw(const AVFrame* f) {
    if (f->width <= 0 || f->height <= 0) return;
    int64_t w = static_cast<int64_t>(f->width) * exRate_;
    int64_t h = static_cast<int64_t>(f->height) * exRate_;
    if (w > kScreenWidth || h > kScreenHeight) {
        if (w * kScreenHeight >= h * kScreenWidth) {
            h = std::max<int64_t>(1, (h * kScreenWidth + w / 2) / w);
            w = kScreenWidth;
        } else {
            w = std::max<int64_t>(1, (w * kScreenHeight + h / 2) / h);
            h = kScreenHeight;
        }
    }
    int x = static_cast<int>((kScreenWidth - w) / 2);
    int y = static_cast<int>((kScreenHeight - h) / 2);
    if (x != drawX_ || y != drawY_ || w != drawW_ || h != drawH_) {
        // The picture changed size: what lay outside the new area goes black.
        std::fill(screen_.begin(), screen_.end(), 0u);
        drawX_ = x;
        drawY_ = y;
        drawW_ = static_cast<int>(w);
        drawH_ = static_cast<int>(h);
    }
    m_.sws = g_av.sws_getCachedContext(m_.sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), drawW_,
                                  drawH_, AV_PIX_FMT_BGR0, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT,
                                  nullptr, nullptr, nullptr);
    if (m_.sws == nullptr) return;
    // 0x00RRGGBB words are B, G, R, X bytes on a little-endian machine.
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(screen_.data() + y * kScreenWidth + x), nullptr, nullptr,
                       nullptr};
    int dstStride[4] = {kScreenWidth * 4, 0, 0, 0};
    g_av.sws_scale(m_.sws, f->data, f->linesize, 0, f->height, dst, dstStride);
    for (int row = 0; row < drawH_; row++) {
        uint32_t* p = screen_.data() + (y + row) * kScreenWidth + x;
        for (int col = 0; col < drawW_; col++) p[col] &= 0x00FFFFFFu;
    }
}

int Player::Play() {
    startClock_ = plat::NowMs();
    int shown = 0;
    for (;;) {
        Feed();
        if (m_.pending.empty()) break;
        AVFrame* f = m_.pending.front();
        m_.pending.pop_front();
        int64_t due = FrameMs(f);
        if (!headless_ && !m_.pending.empty() && shown > 0) {
            // Running late (a slow machine): skip a picture whose successor
            // is already due, so the picture keeps up with the sound.
            int64_t next = StampMs(m_.pending.front());
            if (next != AV_NOPTS_VALUE && next <= ElapsedMs()) {
                g_av.av_frame_free(&f);
                continue;
            }
        }
        if (WaitUntil(due)) {
            closed_ = true;
            g_av.av_frame_free(&f);
            break;
        }
        Draw(f);
        g_av.av_frame_free(&f);
        plat::Present(screen_.data());
        shown++;
        if (plat::CloseLatched()) {
            closed_ = true;
            break;
        }
    }
    if (!closed_ && shown > 0) {
        // The last picture stays for its own time; the sound plays out.
        if (WaitUntil(std::max(timeline_.durationMs, lastFrameMs_))) closed_ = true;
        if (!closed_ && !headless_) {
            uint32_t drainStart = plat::NowMs();
            while (plat::MovieAudioQueuedMs() > 0 &&
                   static_cast<int32_t>(plat::NowMs() - drainStart) < kAudioDrainMaxMs) {
                if (plat::Wait(10)) break;
            }
        }
    }
    plat::MovieAudioStop();
    return shown;
}

}  // namespace

int PlayMovie(const char* path, int exRate, int playType) {
    if (!plat::Running()) return -1;
    std::string name = path != nullptr ? plat::Cp932ToUtf8(path) : std::string();

    auto record = [&](int64_t durationMs) {
        if (!plat::Recording(kRecordWait)) return;
        HeadlessCall c;
        c.call = "PlayMovie";
        c.file = name;
        c.a = exRate;
        c.b = playType;
        c.c = static_cast<int>(std::min<int64_t>(durationMs, INT32_MAX));
        plat::Record(std::move(c));
    };

    std::string fsPath = path != nullptr ? plat::ResolvePath(path) : std::string();
    if (fsPath.empty()) {
        plat::Log("Could not play %s: file not found", name.c_str());
        record(0);
        return -1;
    }

    if (!LoadAvLibraries()) {
        plat::Log("Could not play %s: the movie libraries cannot be loaded (%s)", name.c_str(), g_av.missing.c_str());
        record(0);
        return -1;
    }
    // Failures reach Log.txt through our own lines; libav stays quiet.
    g_av.av_log_set_level(AV_LOG_FATAL);

    Movie movie;
    if (!OpenInput(fsPath, name, &movie.format) || !OpenDecoders(movie, name)) {
        record(0);
        return -1;
    }
    // A first pass over the packets, on a second opening of the file, gives
    // the exact time line.
    Timeline timeline;
    {
        AVFormatContext* scan = nullptr;
        bool opened = OpenInput(fsPath, name, &scan);
        if (opened) timeline = ScanTimeline(scan, movie.videoIndex);
        g_av.avformat_close_input(&scan);
        if (!opened) {
            record(0);
            return -1;
        }
    }
    if (timeline.videoPackets == 0) {
        plat::Log("Could not play %s: its picture stream is empty", name.c_str());
        record(0);
        return -1;
    }
    record(timeline.durationMs);

    Player player(movie, timeline, exRate);
    int shown = player.Play();
    if (shown == 0) {
        if (!plat::CloseLatched()) {
            plat::Log("Could not play %s: no picture could be decoded", name.c_str());
            return -1;
        }
        return 0;
    }
    // The movie's last picture stays in the back buffer.
    std::copy(player.Screen().begin(), player.Screen().end(), plat::BackBuffer());
    return 0;
}
