// zorne-standin-data DIR: writes a complete stand-in data folder DIR/dat/.
//
// Every file the game loads by name gets a small synthetic stand-in, made
// from the game's own tables (the asset catalogue, the files loaded at run
// time, the room table and the arrival tables), so the game starts and plays
// without its real data and a screenshot shows what is drawn where:
//  - strips and pictures: PNG with alpha; each frame filled with a colour
//    taken from a hash of the file name (shifted per frame), an opaque centre
//    inside a half-transparent border band, a one-pixel outline and the frame
//    number in small digits in the top right corner (a treasure picture or a
//    tutorial board shows its index instead; a frame too small for that, as
//    the HUD's digit tiles, is its number, as large as it fits); the boards
//    and menu rows whose real pictures carry texts get those as labels
//    (standin_labels.h);
//  - sound effects: WAV, one short tone per name (all well under 0.3 s, so
//    the sounds the game waits for never hold it up);
//  - music: Ogg Vorbis at 11025 Hz mono, a few notes per name, 3 s unless a
//    table gives a loop point (then 3 s past it);
//  - the room events' music and the staff roll's pages (numbered);
//  - the movie: WMV, 160 x 120, 2 s at 10 frames per second, with a tone;
//  - rooms: every terrain file, laid out from the arrivals of the rooms that
//    read it (standin_terrain.h); every room picture at the room's size,
//    opaque, with the room id, a grid with coordinates, the terrain lines and
//    the arrivals drawn on it; every background layer at 640 x 480 and every
//    front layer at its room's size, transparent but for a few numbered
//    discs, only rings where the layer lies over the hero and the HUD
//    (standin_rooms.h).
// The output is the same, byte for byte, on every run: no clock, no random
// source, only integer synthesis. File names on disk are the UTF-8 form of
// the game's code page 932 paths.
//
// Exit status: 0 when every file was written, 1 when any could not be, 2 for
// a wrong command line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "encode.h"
#include "events/event_steps.h"
#include "frame/assets.h"
#include "screens/game_over.h"
#include "text_convert.h"
#include "tools/standin_labels.h"
#include "tools/standin_rooms.h"
#include "world/room_arrival.h"
#include "world/room_table.h"

namespace {

using namespace standin;

// ---- What to write ----------------------------------------------------------

enum class Kind { Picture, Sound, Music, Movie, Terrain, RoomPicture, Layer };

// One stand-in file. Pictures are a grid of across x down frames of
// width x height (a single picture is a grid of one).
struct StandIn {
    const char* path;  // code page 932, as the game names it
    Kind kind;
    int frames = 1;
    int across = 1;
    int down = 1;
    int width = 0;
    int height = 0;
    int lengthMs = 0;   // music
    int number = -1;    // a single picture's number in place of its frame number
    const RoomRow* room = nullptr;           // room picture
    const TerrainLayout* terrain = nullptr;  // terrain file; the lines drawn on a room picture
};

constexpr int kMusicTailMs = 3000;  // music runs this long past its loop point

bool EndsWith(const std::string& text, const char* tail) {
    size_t n = std::strlen(tail);
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

bool Contains(const char* text, const char* part) {
    return std::strstr(text, part) != nullptr;
}

// Stand-in size of a picture the game loads whole (its size is the data's,
// not the game's). Full-screen boards and backgrounds are 640 x 480; windows,
// plates and props get a size that fits where the game draws them, so the
// screen behind stays visible; the HUD's bars are one-pixel columns, as the
// HUD draws one column per point; anything else is 64 x 64.
void PictureSize(const char* path, int* width, int* height) {
    struct Size {
        int width, height;
    };
    Size size{64, 64};
    if (Contains(path, "/img/board/") || Contains(path, "/img/map/") || Contains(path, "/ゲームオーバー/")) {
        size = {640, 480};
    }
    *width = size.width;
    *height = size.height;
}

void CatalogueImageSize(ImageId id, int* width, int* height) {
    struct Size {
        int width, height;
    };
    Size size{0, 0};
    switch (id) {
    // Windows and plates (message window at (80, 350), plates and the
    // prompt window of the confirm boards and the area card).
    case kImgMessageWindow: size = {480, 120}; break;
    case kImgPlaceWindow1: size = {120, 40}; break;
    case kImgPlaceWindow2: size = {200, 140}; break;
    case kImgMenuPanel: size = {640, 420}; break;   // drawn at (0, 60)
    case kImgMenuFormFrame: size = {40, 40}; break;
    case kImgArrow: size = {32, 32}; break;
    case kImgTitleLogo: size = {kTitleLogoWidth, kTitleLogoHeight}; break;  // over the title backdrop, down to its last row
    case kImgLogoBoard: size = {320, 240}; break;
    case kImgGameOverBoard: size = {640, 290}; break;  // drawn at (0, 190)
    // Title backdrop and event scenery: the layers scroll sideways, the
    // pillars up and down.
    case kImgFarForeground2: size = {800, 480}; break;
    case kImgFarForeground1: size = {800, 133}; break;  // drawn at y 347
    case kImgPillars2: size = {160, 480}; break;
    case kImgPillar: size = {160, 580}; break;
    case kImgSkyGardenView: size = {200, 150}; break;
    case kImgPillar3: size = {150, 300}; break;
    // HUD columns: frame rows 28 and 15, bars rows 30 and 17.
    case kImgHudHp: size = {24, 12}; break;
    case kImgHudHpFrame: size = {1, 8}; break;
    case kImgHudHpBar: size = {1, 4}; break;
    case kImgHudSpecialFrame: size = {1, 6}; break;
    case kImgHudSpecialBar:
    case kImgHudSpecialBar2:
    case kImgHudSpecialBar3: size = {1, 2}; break;
    case kImgBossHpBar: size = {1, 10}; break;
    // Props of the rooms and the events.
    case kImgBubble: size = {32, 32}; break;
    case kImgVehicle:
    case kImgVehicle2:
    case kImgVehicle3: size = {96, 64}; break;
    case kImgLift: size = {96, 16}; break;
    case kImgPalaceDoorOpen:
    case kImgElevatorOpen: size = {64, 96}; break;
    case kImgDarkDoor: size = {32, 48}; break;
    case kImgTreasureChest: size = {32, 32}; break;
    case kImgWhiteKnight: size = {56, 72}; break;
    case kImgWhiteMother: size = {142, 164}; break;
    case kImgWhiteLastBoss:
    case kImgLastWhite: size = {200, 200}; break;
    default: break;
    }
    for (int32_t face : kFaceImageIds) {
        if (face == id) size = {96, 96};  // inside the message window
    }
    for (int32_t icon : kItemIconIds) {
        if (icon == id) size = {32, 32};  // one row of a menu list
    }
    if (size.width == 0) {
        PictureSize(kImageTable[id].path, width, height);
        return;
    }
    *width = size.width;
    *height = size.height;
}

void CollectCatalogue(std::vector<StandIn>* out) {
    for (int32_t id = 0; id < kImageCount; id++) {
        const ImageEntry& e = kImageTable[id];
        StandIn s{e.path, Kind::Picture};
        if (e.frames == kSinglePicture) {
            CatalogueImageSize(static_cast<ImageId>(id), &s.width, &s.height);
        } else {
            s.frames = e.frames;
            s.across = e.across;
            s.down = e.down;
            s.width = e.width;
            s.height = e.height;
        }
        out->push_back(s);
    }
    for (const SoundEntry& e : kSoundTable) out->push_back(StandIn{e.path, Kind::Sound});
}

// Files of kRunTimeFiles, by the kind their name ends in.
void CollectByName(const char* path, int loopMs, std::vector<StandIn>* out) {
    std::string name(path);
    StandIn s{path, Kind::Picture};
    if (EndsWith(name, ".png") || EndsWith(name, ".jpg")) {
        PictureSize(path, &s.width, &s.height);
    } else if (EndsWith(name, ".wav")) {
        s.kind = Kind::Sound;
    } else if (EndsWith(name, ".ogg")) {
        s.kind = Kind::Music;
        s.lengthMs = loopMs + kMusicTailMs;
    } else if (EndsWith(name, ".wmv")) {
        s.kind = Kind::Movie;
    } else {
        std::fprintf(stderr, "zorne-standin-data: no stand-in for the kind of %s\n", Cp932ToUtf8(path).c_str());
        s.kind = Kind::Picture;
        s.width = 0;  // written as a failure
    }
    out->push_back(s);
}

void CollectRunTimeFiles(std::vector<StandIn>* out) {
    // The title and load music loop from 0 ms.
    for (const char* path : kRunTimeFiles) CollectByName(path, 0, out);
}

// What the room events load by name: their music and the staff roll's
// pages.
void CollectEventFiles(std::vector<StandIn>* out) {
    for (const MusicFile& music : kEventMusic) CollectByName(music.path, music.loopMs, out);
    for (int32_t i = 0; i < kStaffRollPageCount; i++) {
        StandIn s{kStaffRollPageFiles[i], Kind::Picture};
        PictureSize(s.path, &s.width, &s.height);
        s.number = i;
        out->push_back(s);
    }
}

// What the screens load by name: the music of the fights a retry starts
// again.
void CollectScreenFiles(std::vector<StandIn>* out) {
    for (const RetryRoom& room : kRetryRooms) CollectByName(room.music, room.loopMs, out);
}

// The terrain of every room, laid out once per file.
struct RoomWorld {
    std::vector<TerrainFile> files;
    std::vector<TerrainLayout> layouts;  // by file
    std::vector<std::string> notes;

    RoomWorld() : files(TerrainFiles(&notes)) {
        for (const TerrainFile& file : files) {
            layouts.push_back(LayOutTerrain(file.plan));
            for (const std::string& text : layouts.back().notes) {
                notes.push_back("room " + std::to_string(file.rooms.front()->roomId) + ": " + text);
            }
        }
    }

    const TerrainLayout* LayoutOf(const char* path) const {
        for (size_t i = 0; i < files.size(); i++) {
            if (path != nullptr && std::strcmp(files[i].path, path) == 0) return &layouts[i];
        }
        return nullptr;
    }
};

// Everything the room table, the arrival tables and the room loader's
// extra pictures name: terrain files, room pictures, layers, treasure
// pictures, the tutorial boards and the room music.
void CollectRooms(const RoomWorld& world, std::vector<StandIn>* out) {
    for (size_t i = 0; i < world.files.size(); i++) {
        StandIn s{world.files[i].path, Kind::Terrain};
        s.terrain = &world.layouts[i];
        out->push_back(s);
    }
    // Background layers are drawn around fixed points and tiled, so one
    // screen's worth is enough; a front layer covers its room. A file used
    // by several rooms or slots gets the largest size any of them needs.
    std::map<std::string, std::pair<int, int>> layerSize;
    for (const RoomRow& row : kRoomRows) {
        for (const char* layer : {row.layerA, row.layerB, row.layerC}) {
            if (layer == nullptr) continue;
            auto& size = layerSize[layer];
            size = {std::max(size.first, 640), std::max(size.second, 480)};
        }
        if (row.layerFront != nullptr) {
            auto& size = layerSize[row.layerFront];
            size = {std::max(size.first, row.width), std::max(size.second, row.height)};
        }
    }
    for (const RoomRow& row : kRoomRows) {
        if (row.picture != nullptr) {
            StandIn s{row.picture, Kind::RoomPicture};
            s.room = &row;
            s.terrain = world.LayoutOf(row.terrainFile);
            s.width = row.width;
            s.height = row.height;
            out->push_back(s);
        }
        for (const char* layer : {row.layerA, row.layerB, row.layerC, row.layerFront}) {
            if (layer == nullptr) continue;
            StandIn s{layer, Kind::Layer};
            s.width = layerSize[layer].first;
            s.height = layerSize[layer].second;
            out->push_back(s);
        }
    }
    for (int32_t i = 0; i < kTreasureCount; i++) {
        StandIn s{kTreasureImageFiles[i], Kind::Picture};
        PictureSize(s.path, &s.width, &s.height);
        s.number = i;
        out->push_back(s);
    }
    for (int32_t i = 0; i < kTutorialBoardCount; i++) {
        StandIn s{kTutorialBoardFiles[i], Kind::Picture};
        PictureSize(s.path, &s.width, &s.height);
        s.number = i;
        out->push_back(s);
    }
    for (const MusicFile& music : kMusicFiles) CollectByName(music.path, music.loopMs, out);
}

bool WritePicture(const std::string& file, const StandIn& s) {
    if (s.width <= 0 || s.height <= 0) return false;
    Canvas canvas = TakeCanvas(s.across * s.width, s.down * s.height);
    uint32_t hash = HashName(s.path);
    for (int frame = 0; frame < s.frames; frame++) {
        int column = frame % s.across;
        int row = frame / s.across;
        PaintFrame(&canvas, column * s.width, row * s.height, s.width, s.height, FrameColour(hash, frame),
                   s.number >= 0 ? s.number : frame);
    }
    // The texts a board or a menu's rows carry, over its opaque centre.
    const uint32_t ink = 0xFF000000u | InkFor(FrameColour(hash, 0));
    for (const Label& label : LabelsOf(s.path)) {
        int width = TextWidth(label.text, label.scale);
        int left = label.align == Align::Left ? label.x : label.align == Align::Centre ? label.x - width / 2 : label.x - width;
        DrawText(&canvas, left, label.y - 7 * label.scale / 2, label.text, label.scale, ink);
    }
    bool ok;
    if (EndsWith(file, ".jpg")) {
        for (uint32_t& p : canvas.pixels) p &= 0x00FFFFFFu;
        ok = EncodeJpeg(file.c_str(), canvas.pixels.data(), canvas.width, canvas.height);
    } else {
        ok = EncodePng(file.c_str(), canvas.pixels.data(), canvas.width, canvas.height, true);
    }
    GiveBack(&canvas);
    return ok;
}

// The room picture: opaque, so written without alpha.
bool WriteRoomPicture(const std::string& file, const StandIn& s) {
    if (s.width <= 0 || s.height <= 0) return false;
    Canvas canvas = TakeCanvas(s.width, s.height);
    PaintRoomPicture(&canvas, *s.room, s.terrain, ArrivalPoints(*s.room));
    bool ok = EncodePng(file.c_str(), canvas.pixels.data(), canvas.width, canvas.height, false);
    GiveBack(&canvas);
    return ok;
}

// A layer: PNG with alpha, or an opaque JPEG when the room table names one.
bool WriteLayer(const std::string& file, const StandIn& s) {
    bool jpeg = EndsWith(file, ".jpg");
    Canvas canvas = TakeCanvas(s.width, s.height);
    PaintLayer(&canvas, s.path, jpeg, IsLayerOverHero(s.path));
    bool ok;
    if (jpeg) {
        for (uint32_t& p : canvas.pixels) p &= 0x00FFFFFFu;
        ok = EncodeJpeg(file.c_str(), canvas.pixels.data(), canvas.width, canvas.height);
    } else {
        ok = EncodePng(file.c_str(), canvas.pixels.data(), canvas.width, canvas.height, true);
    }
    GiveBack(&canvas);
    return ok;
}

bool WriteTerrain(const std::string& file, const StandIn& s) {
    std::string text = TerrainFileText(*s.terrain);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// ---- Sounds -------------------------------------------------------------------

constexpr int kRate = 22050;
constexpr int kMusicRate = 11025;  // music is long: a low rate keeps its encoding quick

// A triangle wave from a 32-bit phase, amplitude +-amplitude.
int16_t Triangle(uint32_t phase, int amplitude) {
    int32_t ramp = static_cast<int32_t>(phase >> 16) - 32768;  // -32768..32767
    int32_t tri = (ramp < 0 ? -ramp : ramp) * 2 - 32768;       // -32768..32766
    return static_cast<int16_t>(tri * amplitude / 32768);
}

uint32_t PhaseStep(int hz, int rate) {
    return static_cast<uint32_t>((static_cast<uint64_t>(hz) << 32) / static_cast<uint64_t>(rate));
}

// Appends `ms` of a tone with a short fade at both ends (no clicks).
void AppendTone(std::vector<int16_t>* samples, int hz, int ms, int amplitude, int rate = kRate) {
    int count = rate * ms / 1000;
    int fade = std::min(count / 4, rate / 200);
    uint32_t phase = 0;
    uint32_t step = PhaseStep(hz, rate);
    for (int i = 0; i < count; i++) {
        int gain = 256;
        if (i < fade) gain = 256 * i / fade;
        if (count - 1 - i < fade) gain = 256 * (count - 1 - i) / fade;
        samples->push_back(static_cast<int16_t>(Triangle(phase, amplitude) * gain / 256));
        phase += step;
    }
}

// A note of the scale from 220 Hz, 3 octaves: 220 * 2^(n/12), integer.
int NoteHz(uint32_t n) {
    static constexpr int kSemitone[12] = {220, 233, 247, 262, 277, 294, 311, 330, 349, 370, 392, 415};
    return kSemitone[n % 12] << (n / 12 % 3);
}

// 80..219 ms: even the sounds the game waits for pass quickly.
bool WriteSound(const std::string& file, const StandIn& s) {
    uint32_t hash = HashName(s.path);
    std::vector<int16_t> samples;
    AppendTone(&samples, NoteHz(hash % 36), 80 + static_cast<int>(hash / 36 % 140), 12000);
    return EncodeWav(file.c_str(), samples.data(), static_cast<int>(samples.size()), kRate, 1);
}

// Quarter-second notes, a tune of eight that repeats, to the given length.
bool WriteMusic(const std::string& file, const StandIn& s) {
    uint32_t hash = HashName(s.path);
    std::vector<int16_t> samples;
    int total = static_cast<int>(static_cast<int64_t>(kMusicRate) * s.lengthMs / 1000);
    for (int note = 0; static_cast<int>(samples.size()) < total; note++) {
        uint32_t n = (hash >> (note % 8 * 3)) % 24;
        AppendTone(&samples, NoteHz(n), 250, 9000, kMusicRate);
    }
    samples.resize(static_cast<size_t>(total));
    return EncodeOggVorbis(file.c_str(), samples.data(), total, kMusicRate, 1);
}

// 160 x 120, 2 s at 10 frames per second: each frame in its own colour with
// its number, a box crossing the picture, and one tone throughout.
bool WriteMovie(const std::string& file, const StandIn& s) {
    constexpr int kWidth = 160, kHeight = 120, kFps = 10, kFrames = 20;
    uint32_t hash = HashName(s.path);
    std::vector<std::vector<uint32_t>> frames(kFrames);
    std::vector<const uint32_t*> framePointers;
    for (int f = 0; f < kFrames; f++) {
        Canvas canvas{kWidth, kHeight, std::vector<uint32_t>(kWidth * kHeight, 0)};
        uint32_t rgb = FrameColour(hash, f);
        PaintFrame(&canvas, 0, 0, kWidth, kHeight, rgb, f);
        for (int y = 90; y < 110; y++) {
            for (int x = 0; x < 20; x++) canvas.Put(f * 7 + x, y, 0xFF000000u | InkFor(rgb));
        }
        frames[f].resize(canvas.pixels.size());
        for (size_t i = 0; i < canvas.pixels.size(); i++) frames[f][i] = canvas.pixels[i] & 0x00FFFFFFu;
        framePointers.push_back(frames[f].data());
    }
    std::vector<int16_t> samples;
    AppendTone(&samples, NoteHz(hash % 24), 1000 * kFrames / kFps, 8000);
    return EncodeWmv(file.c_str(), framePointers.data(), kFrames, kWidth, kHeight, kFps, samples.data(),
                     static_cast<int>(samples.size()), kRate, 1);
}

// ---- Writing ------------------------------------------------------------------

struct Tally {
    int pictures = 0, sounds = 0, music = 0, movies = 0, terrain = 0;
    std::vector<std::string> failed;
};

void Write(const std::string& root, const StandIn& s, std::set<std::string>* done, Tally* tally) {
    std::string name = Cp932ToUtf8(s.path);
    if (name.rfind("./", 0) == 0) name.erase(0, 2);
    if (!done->insert(name).second) return;  // named by two tables: written once
    std::filesystem::path file = std::filesystem::path(root) / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    bool ok = false;
    switch (s.kind) {
    case Kind::Picture: ok = WritePicture(file.string(), s); tally->pictures += ok; break;
    case Kind::Sound: ok = WriteSound(file.string(), s); tally->sounds += ok; break;
    case Kind::Music: ok = WriteMusic(file.string(), s); tally->music += ok; break;
    case Kind::Movie: ok = WriteMovie(file.string(), s); tally->movies += ok; break;
    case Kind::Terrain: ok = WriteTerrain(file.string(), s); tally->terrain += ok; break;
    case Kind::RoomPicture: ok = WriteRoomPicture(file.string(), s); tally->pictures += ok; break;
    case Kind::Layer: ok = WriteLayer(file.string(), s); tally->pictures += ok; break;
    }
    if (!ok) tally->failed.push_back(name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == 0) {
        std::fprintf(stderr, "usage: zorne-standin-data DIR\n"
                             "Writes stand-in game data for every file the game loads into DIR/dat/.\n");
        return 2;
    }
    std::string root = argv[1];

    RoomWorld world;
    std::vector<StandIn> files;
    CollectCatalogue(&files);
    CollectRunTimeFiles(&files);
    CollectRooms(world, &files);
    CollectEventFiles(&files);
    CollectScreenFiles(&files);

    std::set<std::string> done;
    Tally tally;
    for (const StandIn& s : files) Write(root, s, &done, &tally);

    int written = tally.pictures + tally.sounds + tally.music + tally.movies + tally.terrain;
    std::printf("zorne-standin-data: wrote %d files under %s/dat (%d pictures, %d sounds, %d music, %d movies, "
                "%d terrain files)\n",
                written, root.c_str(), tally.pictures, tally.sounds, tally.music, tally.movies, tally.terrain);
    // What the terrain layout could not do as planned: the rooms still load,
    // but a hero may not reach every arrival there.
    for (const std::string& text : world.notes) std::printf("zorne-standin-data: note: %s\n", text.c_str());
    if (!tally.failed.empty()) {
        for (const std::string& name : tally.failed) std::fprintf(stderr, "zorne-standin-data: could not write %s\n", name.c_str());
        std::fprintf(stderr, "zorne-standin-data: %zu files could not be written\n", tally.failed.size());
        return 1;
    }
    return 0;
}
