// Writers of the sound formats the game reads: PCM WAV and Ogg Vorbis. The
// stand-in data generator and the tests make their sound files with these.
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <vector>

#include "encode.h"

namespace {

// Appends the low 16 bits of v, least significant byte first, as RIFF fields are stored; for
// example 0x1234 gives 0x34, then 0x12.
void PutLe16(std::vector<unsigned char>* out, unsigned v) {
    out->push_back(static_cast<unsigned char>(v & 0xFF));
    out->push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// A 32-bit little-endian field is written as two 16-bit halves, the low half first.
void PutLe32(std::vector<unsigned char>* out, uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

// Copies exactly four characters, so the tag needs no terminator and "fmt " keeps its trailing
// space.
void PutTag(std::vector<unsigned char>* out, const char* tag) {
    for (int i = 0; i < 4; i++) out->push_back(static_cast<unsigned char>(tag[i]));
}

// A size of zero counts as written, so an empty sample block is not reported as a failed write.
bool WriteAll(FILE* f, const void* data, size_t size) {
    return size == 0 || fwrite(data, 1, size, f) == size;
}

bool WritePage(FILE* f, const ogg_page& page) {
    return WriteAll(f, page.header, static_cast<size_t>(page.header_len)) &&
           WriteAll(f, page.body, static_cast<size_t>(page.body_len));
}

// Every file carries the same stream serial number, so the same samples
// always give the same bytes.
constexpr int kOggSerial = 0x5A4F524E;

}  // namespace

bool EncodeWav(const char* path, const int16_t* samples, int frames, int rate, int channels) {
    // Only 1 to 8 channels are accepted, and a positive rate.
    if (path == nullptr || frames < 0 || rate <= 0 || channels < 1 || channels > 8) return false;
    if (frames > 0 && samples == nullptr) return false;
    // For example, 44100 stereo frames give 44100 * 2 * 2 = 176400 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * static_cast<uint32_t>(channels) * 2u;
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(&out, "RIFF");
    // The RIFF size counts every byte after this field: "WAVE" (4), the fmt chunk (24) and the
    // data header (8) make 36, plus the samples.
    PutLe32(&out, 36u + dataBytes);
    PutTag(&out, "WAVE");
    PutTag(&out, "fmt ");
    PutLe32(&out, 16);
    PutLe16(&out, 1);  // PCM
    PutLe16(&out, static_cast<unsigned>(channels));
    PutLe32(&out, static_cast<uint32_t>(rate));
    // Byte rate, then block align, both for 16-bit samples: stereo at 22050 Hz gives 88200 and 4.
    PutLe32(&out, static_cast<uint32_t>(rate) * static_cast<uint32_t>(channels) * 2u);
    PutLe16(&out, static_cast<unsigned>(channels) * 2u);
    PutLe16(&out, 16);
    PutTag(&out, "data");
    PutLe32(&out, dataBytes);
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    // The cast to uint16_t keeps the two's-complement bits, so each signed sample is written
    // unchanged.
    for (size_t i = 0; i < count; i++) PutLe16(&out, static_cast<uint16_t>(samples[i]));
    // The whole file is built in memory first, so the file is opened only once every field is
    // known.
    FILE* f = fopen(path, "wb");
    if (f == nullptr) return false;
    bool ok = WriteAll(f, out.data(), out.size());
    // fclose runs even after a failed write, and a failing close also makes the result false,
    // since buffered bytes may not have reached the file.
    ok = (fclose(f) == 0) && ok;
    return ok;
}

bool EncodeOggVorbis(const char* path, const int16_t* samples, int frames, int rate, int channels) {
    if (path == nullptr || frames < 0 || rate <= 0 || channels < 1 || channels > 8) return false;
    if (frames > 0 && samples == nullptr) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    // Asks for VBR at quality 0.4. On failure only info is cleared, and the function returns
    // before any file is created.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    FILE* f = fopen(path, "wb");
    if (f == nullptr) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    bool ok = true;
    ogg_page page;
    ogg_packet header, headerComment, headerCode;
    // The three header packets (identification, comment, codebooks) must enter the stream before
    // any audio packet.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The headers end on a page of their own, as decoders expect.
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(f, page);

    // Hands finished blocks to the bitstream and writes whole pages.
    auto drain = [&]() {
        ogg_packet packet;
        // blockout returns 1 while a block is ready. Each analysed block passes through bitrate
        // management, which may release zero or more packets.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (ok && vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ok && ogg_stream_pageout(&stream, &page) != 0) ok = WritePage(f, page);
            }
        }
    };

    const int kChunk = 1024;
    // Feeds the encoder 1024 frames at a time; for example, 2500 frames go in as 1024, 1024 and
    // 452.
    for (int done = 0; ok && done < frames; done += kChunk) {
        int n = frames - done < kChunk ? frames - done : kChunk;
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        const int16_t* src = samples + static_cast<size_t>(done) * static_cast<size_t>(channels);
        for (int i = 0; i < n; i++) {
            // Interleaved samples are split into one float buffer per channel and scaled to [-1,
            // 1): -32768 becomes -1.0.
            for (int c = 0; c < channels; c++) buffer[c][i] = src[i * channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, n);
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    // The last drain takes out the final packets, and the flush below writes the partly filled
    // page that pageout held back.
    drain();
    while (ok && ogg_stream_flush(&stream, &page) != 0) ok = WritePage(f, page);

    // Every state is cleared even after a failed write, so a failure leaks no libvorbis or libogg
    // memory.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ok = (fclose(f) == 0) && ok;
    return ok;
}
