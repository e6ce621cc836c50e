// The movie writer: a Windows Media file (ASF holding WMV2 video and, when
// sound is given, WMA2 audio) made with libavformat and libavcodec. The
// stand-in data generator uses it for the demo movie and the tests use it for
// small movies whose frames they know. Muxer and encoders run bit-exact, so
// the same input gives the same bytes.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "encode.h"

namespace {

// Everything one encode allocates; the destructor frees what was made, so
// every failure path can simply return.
struct Writer {
    AVFormatContext* format = nullptr;
    bool fileOpen = false;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    ~Writer() {
        sws_freeContext(sws);
        swr_free(&swr);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format != nullptr) {
            if (fileOpen) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

// Sends one frame (nullptr = flush) to an encoder and writes every packet it
// gives back.
bool EncodeAndWrite(Writer& w, AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    if (avcodec_send_frame(codec, frame) < 0) return false;
    for (;;) {
        int r = avcodec_receive_packet(codec, w.packet);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        av_packet_rescale_ts(w.packet, codec->time_base, stream->time_base);
        w.packet->stream_index = stream->index;
        if (av_interleaved_write_frame(w.format, w.packet) < 0) return false;
    }
}

bool OpenVideo(Writer& w, int width, int height, int fps) {
    const AVCodec* codec = avcodec_find_encoder_by_name("wmv2");
    if (codec == nullptr) return false;
    w.videoStream = avformat_new_stream(w.format, nullptr);
    w.video = avcodec_alloc_context3(codec);
    if (w.videoStream == nullptr || w.video == nullptr) return false;
    AVCodecContext* c = w.video;
    c->width = width;
    c->height = height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = AVRational{1, fps};
    c->framerate = AVRational{fps, 1};
    c->gop_size = fps;  // a key frame every second
    c->max_b_frames = 0;
    // A small stream: the stand-in movie only has to play, not look good.
    c->bit_rate = std::max<int64_t>(200000, static_cast<int64_t>(width) * height * fps / 4);
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0) return false;
    if (avcodec_parameters_from_context(w.videoStream->codecpar, c) < 0) return false;
    w.videoStream->time_base = c->time_base;
    w.videoStream->avg_frame_rate = c->framerate;
    // Our pixels are 0x00RRGGBB words: B, G, R, X bytes on a little-endian machine.
    w.sws = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P,
                           SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    return w.sws != nullptr;
}

bool OpenAudio(Writer& w, int rate, int channels) {
    const AVCodec* codec = avcodec_find_encoder_by_name("wmav2");
    if (codec == nullptr) return false;
    w.audioStream = avformat_new_stream(w.format, nullptr);
    w.audio = avcodec_alloc_context3(codec);
    if (w.audioStream == nullptr || w.audio == nullptr) return false;
    AVCodecContext* c = w.audio;
    c->sample_fmt = AV_SAMPLE_FMT_FLTP;
    c->sample_rate = rate;
    av_channel_layout_default(&c->ch_layout, channels);
    c->bit_rate = channels == 1 ? 64000 : 128000;
    c->time_base = AVRational{1, rate};
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    if (w.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0) return false;
    if (avcodec_parameters_from_context(w.audioStream->codecpar, c) < 0) return false;
    w.audioStream->time_base = c->time_base;
    // Interleaved 16-bit in, planar float (the encoder's format) out, same rate.
    if (swr_alloc_set_opts2(&w.swr, &c->ch_layout, AV_SAMPLE_FMT_FLTP, rate, &c->ch_layout, AV_SAMPLE_FMT_S16,
                            rate, 0, nullptr) < 0) {
        return false;
    }
    return swr_init(w.swr) >= 0;
}

bool WriteVideoFrame(Writer& w, const uint32_t* pixels, int index) {
    AVCodecContext* c = w.video;
    av_frame_unref(w.frame);
    w.frame->format = c->pix_fmt;
    w.frame->width = c->width;
    w.frame->height = c->height;
    if (av_frame_get_buffer(w.frame, 0) < 0) return false;
    const uint8_t* src[4] = {reinterpret_cast<const uint8_t*>(pixels), nullptr, nullptr, nullptr};
    const int srcStride[4] = {c->width * 4, 0, 0, 0};
    sws_scale(w.sws, src, srcStride, 0, c->height, w.frame->data, w.frame->linesize);
    w.frame->pts = index;
    return EncodeAndWrite(w, c, w.videoStream, w.frame);
}

// The sound still to be written and how far it has gone.
struct AudioSource {
    const int16_t* samples;
    int frames;  // may run past the samples given: silence there
    int given;
    int channels;
    int written = 0;
};

// Encodes the sound up to sample frame `until` in the encoder's frame size,
// so audio and video reach the muxer in about the order they play; the last
// frame is padded with silence when the encoder takes only whole frames.
bool WriteAudioUntil(Writer& w, AudioSource& a, int64_t until) {
    AVCodecContext* c = w.audio;
    const int frameSize = c->frame_size > 0 ? c->frame_size : 2048;
    const bool smallLast = (c->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
    std::vector<int16_t> chunk(static_cast<size_t>(frameSize) * a.channels);
    while (a.written < a.frames && a.written < until) {
        int n = std::min(frameSize, a.frames - a.written);
        int real = std::max(0, std::min(n, a.given - a.written));
        std::fill(chunk.begin(), chunk.end(), 0);
        memcpy(chunk.data(), a.samples + static_cast<size_t>(a.written) * a.channels,
               sizeof(int16_t) * real * a.channels);
        int count = smallLast ? n : frameSize;
        av_frame_unref(w.frame);
        w.frame->format = c->sample_fmt;
        w.frame->sample_rate = c->sample_rate;
        w.frame->nb_samples = count;
        if (av_channel_layout_copy(&w.frame->ch_layout, &c->ch_layout) < 0) return false;
        if (av_frame_get_buffer(w.frame, 0) < 0) return false;
        const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(chunk.data())};
        if (swr_convert(w.swr, w.frame->data, count, in, count) != count) return false;
        w.frame->pts = a.written;
        if (!EncodeAndWrite(w, c, w.audioStream, w.frame)) return false;
        a.written += n;
    }
    return true;
}

}  // namespace

bool EncodeWmv(const char* path, const uint32_t* const* frames, int frameCount, int width, int height, int fps,
               const int16_t* samples, int sampleFrames, int rate, int channels) {
    if (path == nullptr || frames == nullptr || frameCount <= 0 || width <= 0 || height <= 0 || fps <= 0) {
        return false;
    }
    const bool withAudio = samples != nullptr && sampleFrames > 0;
    if (withAudio && (rate <= 0 || channels < 1 || channels > 2)) return false;
    for (int i = 0; i < frameCount; i++) {
        if (frames[i] == nullptr) return false;
    }

    Writer w;
    if (avformat_alloc_output_context2(&w.format, nullptr, "asf", path) < 0 || w.format == nullptr) return false;
    w.format->flags |= AVFMT_FLAG_BITEXACT;
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    if (w.frame == nullptr || w.packet == nullptr) return false;
    if (!OpenVideo(w, width, height, fps)) return false;
    if (withAudio && !OpenAudio(w, rate, channels)) return false;

    // "file:" keeps a name with a colon from being taken for a protocol.
    std::string target = std::string("file:") + path;
    if (avio_open(&w.format->pb, target.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    w.fileOpen = true;
    if (avformat_write_header(w.format, nullptr) < 0) return false;

    AudioSource sound{samples, withAudio ? sampleFrames : 0, withAudio ? sampleFrames : 0, channels};
    for (int i = 0; i < frameCount; i++) {
        if (withAudio && !WriteAudioUntil(w, sound, static_cast<int64_t>(i + 1) * rate / fps)) return false;
        if (!WriteVideoFrame(w, frames[i], i)) return false;
    }
    if (!EncodeAndWrite(w, w.video, w.videoStream, nullptr)) return false;
    if (withAudio) {
        // The encoder's lead-in delays its output; a little silence after
        // the sound pushes the sound's own end out of the encoder.
        int64_t tail = w.audio->initial_padding > 0 ? w.audio->initial_padding : 0;
        sound.frames += static_cast<int>(tail);
        if (!WriteAudioUntil(w, sound, sound.frames)) return false;
        if (!EncodeAndWrite(w, w.audio, w.audioStream, nullptr)) return false;
    }
    if (av_write_trailer(w.format) < 0) return false;
    return true;
}
