// Sound file decoding: PCM WAV read straight from the file and Ogg Vorbis
// through libvorbisfile, both as interleaved signed 16-bit frames. The same
// readers serve sounds decoded into memory at load and sounds streamed from
// their file while they play.
#include <vorbis/vorbisfile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sound_internal.h"

namespace plat {

namespace {

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

unsigned Le16(const unsigned char* p) {
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
}

// ---- WAV ----------------------------------------------------------------------

// A RIFF WAVE file of PCM frames. The file stays open; frames are read from
// the data chunk as asked for.
class WavSource : public SoundSource {
public:
    ~WavSource() override {
        if (file_ != nullptr) fclose(file_);
    }

    // Reads the header chunks. The data chunk may be cut short by the end of
    // the file; what is there is used.
    bool Open(FILE* file, std::string* error) {
        file_ = file;
        if (fseek(file_, 0, SEEK_END) != 0) return Fail(error, "cannot be read");
        const long fileSize = ftell(file_);
        if (fileSize < 0 || fseek(file_, 12, SEEK_SET) != 0) return Fail(error, "cannot be read");

        bool haveFormat = false, haveData = false;
        unsigned tag = 0, channels = 0, bits = 0;
        uint32_t rate = 0;
        long dataOffset = 0;
        uint32_t dataBytes = 0;
        uint32_t statedBytes = 0;
        unsigned char chunk[8];
        long at = 12;
        while (!(haveFormat && haveData) && at + 8 <= fileSize) {
            if (fseek(file_, at, SEEK_SET) != 0 || fread(chunk, 1, 8, file_) != 8) break;
            const uint32_t size = Le32(chunk + 4);
            const long body = at + 8;
            if (memcmp(chunk, "fmt ", 4) == 0) {
                unsigned char fmt[40];
                const size_t want = size >= 40 ? 40 : size;
                if (size < 16 || fread(fmt, 1, want, file_) != want) return Fail(error, "has a broken format chunk");
                tag = Le16(fmt);
                channels = Le16(fmt + 2);
                rate = Le32(fmt + 4);
                bits = Le16(fmt + 14);
                // WAVE_FORMAT_EXTENSIBLE names its real format in a GUID whose
                // first two bytes are the plain format tag.
                if (tag == 0xFFFE && want >= 26) tag = Le16(fmt + 24);
                haveFormat = true;
            } else if (memcmp(chunk, "data", 4) == 0) {
                dataOffset = body;
                const long left = fileSize - body;
                dataBytes = static_cast<long>(size) > left ? static_cast<uint32_t>(left) : size;
                statedBytes = size;
                haveData = true;
            }
            // Chunks are padded to an even size.
            at = body + static_cast<long>(size) + static_cast<long>(size & 1u);
        }
        if (!haveFormat) return Fail(error, "has no format chunk (not a complete WAV file)");
        if (!haveData) return Fail(error, "has no sound data (not a complete WAV file)");
        if (tag != 1) return Fail(error, "is not PCM (only PCM WAV files are supported)");
        if (channels != 1 && channels != 2) return Fail(error, "has an unsupported channel count");
        if (bits != 8 && bits != 16) return Fail(error, "has an unsupported sample size");
        if (rate < 1000 || rate > 384000) return Fail(error, "has an unsupported sample rate");
        bytesPerSample_ = static_cast<int>(bits / 8);
        frameBytes_ = static_cast<int>(channels) * bytesPerSample_;
        dataOffset_ = dataOffset;
        format.rate = static_cast<int>(rate);
        format.channels = static_cast<int>(channels);
        format.frames = dataBytes / static_cast<uint32_t>(frameBytes_);
        statedFrames = statedBytes / static_cast<uint32_t>(frameBytes_);
        if (format.frames == 0) return Fail(error, "holds no sound");
        return fseek(file_, dataOffset_, SEEK_SET) == 0 || Fail(error, "cannot be read");
    }

    bool Seek(int64_t frame) override {
        if (frame < 0 || frame > format.frames) return false;
        if (fseek(file_, dataOffset_ + static_cast<long>(frame * frameBytes_), SEEK_SET) != 0) return false;
        position = frame;
        return true;
    }

    int Read(int16_t* out, int frames) override {
        const int64_t left = format.frames - position;
        if (frames > left) frames = static_cast<int>(left);
        if (frames <= 0) return 0;
        const int samples = frames * format.channels;
        size_t got;
        if (bytesPerSample_ == 2) {
            unsigned char* bytes = reinterpret_cast<unsigned char*>(out);
            got = fread(bytes, static_cast<size_t>(frameBytes_), static_cast<size_t>(frames), file_);
            // Little-endian on disk; convert in place.
            for (size_t i = 0; i < got * static_cast<size_t>(format.channels); i++) {
                out[i] = static_cast<int16_t>(static_cast<uint16_t>(Le16(bytes + i * 2)));
            }
        } else {
            // 8-bit samples are unsigned around 128; they become the upper
            // byte of a signed 16-bit sample. Read into the back half of the
            // buffer and widen front to back.
            unsigned char* bytes = reinterpret_cast<unsigned char*>(out) + samples;
            got = fread(bytes, static_cast<size_t>(frameBytes_), static_cast<size_t>(frames), file_);
            for (size_t i = 0; i < got * static_cast<size_t>(format.channels); i++) {
                out[i] = static_cast<int16_t>((static_cast<int>(bytes[i]) - 128) * 256);
            }
        }
        position += static_cast<int64_t>(got);
        return static_cast<int>(got);
    }

private:
    static bool Fail(std::string* error, const char* why) {
        *error = why;
        return false;
    }

    FILE* file_ = nullptr;
    long dataOffset_ = 0;
    int bytesPerSample_ = 2;
    int frameBytes_ = 2;
};

// ---- Ogg Vorbis -----------------------------------------------------------------

class VorbisSource : public SoundSource {
public:
    ~VorbisSource() override {
        if (open_) ov_clear(&file_);
    }

    bool Open(FILE* file, std::string* error) {
        cutAtEnd = !EndsWithLastPage(file);
        // On success libvorbisfile owns the FILE and closes it in ov_clear.
        if (fseek(file, 0, SEEK_SET) != 0 || ov_open_callbacks(file, &file_, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
            fclose(file);
            *error = "is not a valid Ogg Vorbis file";
            return false;
        }
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        const ogg_int64_t total = ov_pcm_total(&file_, -1);
        if (info == nullptr || (info->channels != 1 && info->channels != 2)) {
            *error = "has an unsupported channel count";
            return false;
        }
        if (info->rate < 1000 || info->rate > 384000) {
            *error = "has an unsupported sample rate";
            return false;
        }
        if (total <= 0) {
            *error = "holds no sound";
            return false;
        }
        format.rate = static_cast<int>(info->rate);
        format.channels = info->channels;
        format.frames = total;
        statedFrames = total;
        return true;
    }

    bool Seek(int64_t frame) override {
        if (frame < 0 || frame > format.frames) return false;
        if (ov_pcm_seek(&file_, frame) != 0) return false;
        position = frame;
        return true;
    }

    int Read(int16_t* out, int frames) override {
        // Never past the stated length, as the WAV reader: after a seek in a
        // damaged file the decoder may go on beyond it.
        const int64_t left = format.frames - position;
        if (frames > left) frames = static_cast<int>(left);
        if (frames <= 0) return 0;
        const int frameBytes = format.channels * 2;
        char* bytes = reinterpret_cast<char*>(out);
        int want = frames * frameBytes;
        int done = 0;
        int failures = 0;
        while (done < want) {
            int section = 0;
            long got = ov_read(&file_, bytes + done, want - done, 0, 2, 1, &section);
            if (got == 0) break;  // end of the stream
            if (got < 0) {
                // A hole in the data: skip it, but give up on a damaged file.
                if (got == OV_HOLE && ++failures < 8) continue;
                break;
            }
            done += static_cast<int>(got);
        }
        const int read = done / frameBytes;
        position += read;
        return read;
    }

private:
    // Whether the file ends with the stream's last page, whole: an Ogg
    // stream states no length of its own, so a file whose end is gone is, to
    // the decoder, a shorter stream; only its missing end-of-stream page
    // tells it was cut. A page is at most 65307 bytes long, so the last one
    // lies within the file's last 64 KiB.
    static bool EndsWithLastPage(FILE* file) {
        constexpr long kTail = 65536;
        if (fseek(file, 0, SEEK_END) != 0) return false;
        const long size = ftell(file);
        const long start = size > kTail ? size - kTail : 0;
        std::vector<unsigned char> tail(static_cast<size_t>(size - start));
        if (fseek(file, start, SEEK_SET) != 0 || fread(tail.data(), 1, tail.size(), file) != tail.size()) return false;
        // The last page: a capture pattern whose header and body end exactly
        // at the end of the file.
        const size_t n = tail.size();
        for (size_t at = n >= 27 ? n - 27 : 0; n >= 27; --at) {
            const unsigned char* page = tail.data() + at;
            if (memcmp(page, "OggS", 4) == 0 && page[4] == 0) {
                const size_t segments = page[26];
                if (at + 27 + segments <= n) {
                    size_t body = 0;
                    for (size_t k = 0; k < segments; ++k) body += page[27 + k];
                    if (at + 27 + segments + body == n) return (page[5] & 0x04) != 0;  // end of stream
                }
            }
            if (at == 0) break;
        }
        return false;
    }

    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace

std::unique_ptr<SoundSource> OpenSoundSource(const std::string& fsPath, std::string* error) {
    FILE* file = fsPath.empty() ? nullptr : fopen(fsPath.c_str(), "rb");
    if (file == nullptr) {
        *error = fsPath.empty() || errno == ENOENT ? "file not found" : "file cannot be opened";
        return nullptr;
    }
    unsigned char magic[12];
    const size_t got = fread(magic, 1, sizeof magic, file);
    if (got >= 12 && memcmp(magic, "RIFF", 4) == 0 && memcmp(magic + 8, "WAVE", 4) == 0) {
        auto wav = std::make_unique<WavSource>();
        if (!wav->Open(file, error)) return nullptr;
        return wav;
    }
    if (got >= 4 && memcmp(magic, "OggS", 4) == 0 && fseek(file, 0, SEEK_SET) == 0) {
        auto vorbis = std::make_unique<VorbisSource>();
        if (!vorbis->Open(file, error)) return nullptr;
        return vorbis;
    }
    fclose(file);
    *error = "not a WAV or Ogg Vorbis file";
    return nullptr;
}

bool DecodeWhole(SoundSource* source, std::vector<int16_t>* pcm, PcmFormat* format, std::string* error) {
    *format = source->format;
    const size_t channels = static_cast<size_t>(format->channels);
    pcm->assign(static_cast<size_t>(format->frames) * channels, 0);
    int64_t done = 0;
    while (done < format->frames) {
        const int64_t left = format->frames - done;
        const int chunk = left > 65536 ? 65536 : static_cast<int>(left);
        const int got = source->Read(pcm->data() + static_cast<size_t>(done) * channels, chunk);
        if (got <= 0) break;
        done += got;
    }
    if (done == 0) {
        *error = "holds no sound that can be decoded";
        return false;
    }
    // A stream that ends early keeps what was decoded.
    format->frames = done;
    pcm->resize(static_cast<size_t>(done) * channels);
    pcm->shrink_to_fit();
    return true;
}

}  // namespace plat
