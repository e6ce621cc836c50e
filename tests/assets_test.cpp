// The asset catalogue's tables, LoadAssets on stand-in data, and the
// stand-in data generator.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "events/event_steps.h"
#include "frame/assets.h"
#include "frame/scene.h"
#include "headless_fixture.h"
#include "screens/game_over.h"
#include "screens/staff_roll.h"
#include "screens/title.h"
#include "standin_folder.h"
#include "text_convert.h"
#include "world/room_arrival.h"
#include "world/room_table.h"

namespace {

namespace fs = std::filesystem;

// Compares only the first strlen(head) bytes, so it works byte-wise on code page 932 paths. A text
// shorter than head fails, because strncmp meets its terminator first.
bool StartsWith(const char* text, const char* head) {
    return std::strncmp(text, head, std::strlen(head)) == 0;
}

// The size check must come first. Without it, text.size() - tail.size() would wrap around for a
// short text and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// u8 literals have type char8_t here, which std::string does not accept. The pointer is
// reinterpreted so the same bytes form a std::string.
std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// ---- The tables ---------------------------------------------------------------

// Strips and single pictures per folder, as the catalogue lists them: the
// character folder holds the five forms, 23 people, 10 shots and the two face
// strips, and as pictures the 31 message faces, seven HUD pieces, the boss
// bar, the bubble and three vehicles.
struct FolderCount {
    const char* folder;  // code page 932, like the table's paths
    // Entries under this folder whose frames is not kSinglePicture.
    int strips;
    // Entries under this folder whose frames equals kSinglePicture.
    int pictures;
};

// The expected counts are written as sums of the groups named above. For ./dat/img/char/ that is 5
// + 23 + 10 + 2 = 40 strips and 31 + 7 + 1 + 1 + 3 = 43 pictures.
TEST(CatalogueTable, HoldsEachFoldersStripsAndPictures) {
    const FolderCount cases[] = {
        {"./dat/img/char/", 5 + 23 + 10 + 2, 31 + 7 + 1 + 1 + 3},
        {"./dat/img/bullet/", 29, 0},
        {"./dat/img/enemy/", 63, 4},
        {"./dat/img/map/", 2, 7},
        {"./dat/img/back/", 2, 4},
        {"./dat/img/item/", 2, 9 + 1},
        {"./dat/img/board/", 0, 9},
        {"./dat/img/effect/", 1, 0},
        {"./dat/img/num/", 1, 0},
        {"./dat/img/ゲームオーバー/", 0, 1},
    };
    int strips = 0;
    int pictures = 0;
    for (const FolderCount& c : cases) {
        int foundStrips = 0;
        int foundPictures = 0;
        for (const ImageEntry& e : kImageTable) {
            // No listed folder is a prefix of another, so each entry counts toward at most one
            // case.
            if (!StartsWith(e.path, c.folder)) continue;
            (e.frames == kSinglePicture ? foundPictures : foundStrips) += 1;
        }
        EXPECT_EQ(foundStrips, c.strips) << c.folder;
        EXPECT_EQ(foundPictures, c.pictures) << c.folder;
        // The running totals cover only the listed folders. If they equal kImageCount below, no
        // entry lies anywhere else.
        strips += c.strips;
        pictures += c.pictures;
    }
    EXPECT_EQ(strips + pictures, kImageCount) << "an image outside the folders above";
}

// Frame counts and sizes of strips whose layout drawing code depends on.
struct StripCase {
    ImageId id;
    // frames is the strip's frame count, across and down its grid, and width and height the size
    // of one frame.
    int frames, across, down, width, height;
};

TEST(CatalogueTable, StripsHaveTheirFrameLayouts) {
    const StripCase cases[] = {
        {kImgHeroNormal, 12, 12, 1, 32, 32},
        {kImgHeroSamurai, 12, 12, 1, 32, 32},
        {kImgHeroWestern, 12, 12, 1, 32, 32},
        {kImgHeroPrimitive, 12, 12, 1, 32, 32},
        {kImgHeroMafia, 12, 12, 1, 32, 32},
        {kImgConveyor, 8, 4, 2, 60, 15},  // the only strip of two rows
        {kImgHeroFace, 5, 5, 1, 96, 96},
        {kImgHeroHudFace, 5, 5, 1, 54, 51},
        {kImgGanymede, 9, 9, 1, 48, 48},
        {kImgGyokuro, 5, 5, 1, 32, 48},
        {kImgBulletLaser, 1, 1, 1, 32, 2},
        {kImgBulletMedo, 3, 3, 1, 100, 100},
        {kImgEnemySpiderSpecial, 1, 1, 1, 361, 361},
        {kImgEnemyLastBoss2, 10, 10, 1, 200, 200},
        {kImgArchiveMonitor, 2, 2, 1, 357, 128},
        {kImgSavePenpen, 6, 6, 1, 32, 32},
        {kImgDigits, 10, 10, 1, 8, 10},
        {kImgBurst, 1, 1, 1, 32, 32},
        {kImgLifeChip, 2, 2, 1, 10, 10},
        {kImgCoin, 2, 2, 1, 20, 20},
    };
    for (const StripCase& c : cases) {
        const ImageEntry& e = kImageTable[c.id];
        EXPECT_EQ(e.frames, c.frames) << c.id;
        EXPECT_EQ(e.across, c.across) << c.id;
        EXPECT_EQ(e.down, c.down) << c.id;
        EXPECT_EQ(e.width, c.width) << c.id;
        EXPECT_EQ(e.height, c.height) << c.id;
        // StripFrameCount must agree with the table's own frames value.
        EXPECT_EQ(StripFrameCount(c.id), c.frames) << c.id;
    }
    // Every other strip lies in one row.
    for (int id = 0; id < kImageCount; id++) {
        const ImageEntry& e = kImageTable[id];
        if (e.frames == kSinglePicture || id == kImgConveyor) continue;
        EXPECT_EQ(e.across, e.frames) << id;
        EXPECT_EQ(e.down, 1) << id;
    }
}

TEST(CatalogueTable, NamesEveryFileOnceWithItsKind) {
    std::set<std::string> images;
    for (const ImageEntry& e : kImageTable) {
        EXPECT_TRUE(StartsWith(e.path, "./dat/img/")) << e.path;
        EXPECT_TRUE(EndsWith(e.path, ".png")) << e.path;
        // set::insert returns false in .second when the path is already present, which is how a
        // duplicate is caught.
        EXPECT_TRUE(images.insert(e.path).second) << "twice: " << e.path;
    }
    std::set<std::string> sounds;
    for (const SoundEntry& e : kSoundTable) {
        EXPECT_TRUE(StartsWith(e.path, "./dat/se/")) << e.path;
        EXPECT_TRUE(EndsWith(e.path, ".wav")) << e.path;
        EXPECT_TRUE(sounds.insert(e.path).second) << "twice: " << e.path;
    }
    // The files loaded by name later are not the catalogue's: each is loaded
    // and released by its owner.
    for (const char* path : kRunTimeFiles) {
        // Checked against both sets, since a run-time file could be either an image or a sound.
        EXPECT_EQ(images.count(path), 0u) << path;
        EXPECT_EQ(sounds.count(path), 0u) << path;
    }
}

// 75 effects and the 6 door and exit sounds, all held in memory.
TEST(CatalogueTable, HoldsEightyOneSoundEffects) {
    EXPECT_EQ(kSoundCount, 75 + 6);
    std::set<int> doors(std::begin(kDoorSoundIds), std::end(kDoorSoundIds));
    EXPECT_EQ(doors.size(), 6u);
    // kDoorSoundIds[0] must be 81 - 6 = 75, and the loop below requires ids 76 to 80 in order.
    EXPECT_EQ(static_cast<int>(kDoorSoundIds[0]), kSoundCount - 6);  // after the effects, in index order
    for (int i = 1; i < 6; i++) EXPECT_EQ(kDoorSoundIds[i], kDoorSoundIds[0] + i);
}

TEST(CatalogueTable, NamedTablesLeaveTheirEmptySlotsWithoutPicture) {
    std::set<int> faces;
    // There are 33 face slots. Slots 0 and 31 have no picture. The other 31 must be distinct
    // single pictures in the character folder, matching the 31 message faces counted above.
    for (int face = 0; face < 33; face++) {
        int id = kFaceImageIds[face];
        if (face == 0 || face == 31) {
            EXPECT_EQ(id, kNoImage) << face;
            continue;
        }
        // ASSERT stops the test before kImageTable is indexed with an out-of-range id.
        ASSERT_GE(id, 0) << face;
        ASSERT_LT(id, kImageCount) << face;
        EXPECT_EQ(kImageTable[id].frames, kSinglePicture) << face;
        EXPECT_TRUE(StartsWith(kImageTable[id].path, "./dat/img/char/")) << face;
        faces.insert(id);
    }
    EXPECT_EQ(faces.size(), 31u);

    std::set<int> icons;
    // There are 10 item kinds, and kind 8 has no icon. The nine icons plus one more picture make
    // up the item folder's 9 + 1.
    for (int kind = 0; kind < 10; kind++) {
        int id = kItemIconIds[kind];
        if (kind == 8) {
            EXPECT_EQ(id, kNoImage);
            continue;
        }
        ASSERT_GE(id, 0) << kind;
        ASSERT_LT(id, kImageCount) << kind;
        EXPECT_EQ(kImageTable[id].frames, kSinglePicture) << kind;
        EXPECT_TRUE(StartsWith(kImageTable[id].path, "./dat/img/item/")) << kind;
        icons.insert(id);
    }
    EXPECT_EQ(icons.size(), 9u);
}

TEST(CatalogueTable, FontsHaveTheirSizeThicknessAndType) {
    // Each row is size, thickness and type, in font id order.
    const FontEntry expected[kFontCount] = {
        {23, 3, 3},  // message
        {15, 8, 3},  // plate
        {23, 3, 2},  // card: no edge
        {15, 6, 3},  // menu
        {19, 3, 3},  // slot
    };
    for (int id = 0; id < kFontCount; id++) {
        EXPECT_EQ(kFontTable[id].size, expected[id].size) << id;
        EXPECT_EQ(kFontTable[id].thickness, expected[id].thickness) << id;
        EXPECT_EQ(kFontTable[id].type, expected[id].type) << id;
    }
}

// The effects must be loaded before the switch to streaming; the table puts
// the images loaded after it behind kFirstImageAfterSounds.
TEST(CatalogueTable, BoardsHudAndItemsComeAfterTheSwitch) {
    const ImageId after[] = {kImgMessageWindow, kImgTitleLogo, kImgDigits, kImgHudHpBar, kImgItemDango, kImgCoin};
    for (ImageId id : after) EXPECT_GE(id, kFirstImageAfterSounds) << id;
    const ImageId before[] = {kImgHeroNormal, kImgFaceLunaNormal, kImgBulletLaser, kImgEnemyNinja, kImgConveyor};
    for (ImageId id : before) EXPECT_LT(id, kFirstImageAfterSounds) << id;
}

// ---- The generator ------------------------------------------------------------

fs::path GeneratorPath() {
    // The generator binary is expected next to the test binary. On Linux, /proc/self/exe gives the
    // path of the running program.
    return fs::read_symlink("/proc/self/exe").parent_path() / "zorne-standin-data";
}

// Runs the generator; its exit status, or -1 when it did not exit normally.
int RunGenerator(const std::string& dir, std::string* output = nullptr) {
    // The process id keeps the log name apart from other test processes running at the same time.
    fs::path log = fs::temp_directory_path() / ("zorne-standin-log-" + std::to_string(getpid()));
    // Both standard output and standard error go to the log, and each path is single-quoted for
    // the shell.
    std::string command = "'" + GeneratorPath().string() + "' '" + dir + "' >'" + log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    if (output) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        *output = text.str();
    }
    std::error_code ec;
    fs::remove(log, ec);
    // system returns a wait status. WIFEXITED and WEXITSTATUS turn it into the exit code, and a
    // process ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// mkdtemp replaces the trailing XXXXXX in place, so the pattern is copied into a writable buffer
// first.
std::string MakeTempDir(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // The terminator mkdtemp needs, since the vector copy of the string has none.
    buffer.push_back(0);
    return mkdtemp(buffer.data());
}

// A fresh stand-in data folder, removed again at the end.
struct StandInFolder {
    std::string dir;
    std::string output;
    int status;
    // Members are initialised in declaration order. So dir exists before RunGenerator writes into
    // it, and output is built before status is set.
    StandInFolder() : dir(MakeTempDir("zorne-standin")), output(), status(RunGenerator(dir, &output)) {}
    // remove_all is given an error_code, so the destructor does not throw on failure.
    ~StandInFolder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// The folder the tests that only read the data share.
const SharedStandIn& StandIn() {
    // The generator runs once for all the tests that call this. WritesTheSameBytesOnEveryRun
    // builds its second folder separately with StandInFolder.
    return SharedStandInFolder();
}

// Relative path -> bytes of every file under root.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    // Keys are paths relative to root, so trees under different folders compare by name.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Only regular files are read; directories themselves get no entry.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(StandInGenerator, WritesEveryFileUnderItsUtf8Name) {
    const SharedStandIn& standIn = StandIn();
    ASSERT_EQ(standIn.status, 0) << standIn.output;
    const char8_t* names[] = {
        u8"dat/img/effect/コピー ～ 爆発０４案０１.png",
        u8"dat/img/char/zud、、HP顔.png",
        u8"dat/img/char/ノーマルzud　繋ぎ.png",
        u8"dat/img/ゲームオーバー/ゲームオーバー画面０２案０２.png",
        u8"dat/se/ドア　ギィ～.wav",
        u8"dat/se/セーブする？.wav",
        u8"dat/music/タイトル.ogg",
        u8"dat/music/ロード.ogg",
        u8"dat/img/board/操作説明.png",
        u8"dat/img/map/ロード背景.png",
        u8"dat/img/board/オプション.png",
        u8"dat/ムービー.wmv",
    };
    for (const char8_t* name : names) {
        // Joined as UTF-8, so a file is found here only if it was written under its converted
        // name.
        fs::path file = fs::path(standIn.dir) / U8(name);
        EXPECT_TRUE(fs::is_regular_file(file)) << U8(name);
    }
    // Every catalogue entry, every file loaded by name and every file the
    // room tables name, each once, nothing else.
    std::set<std::string> expected;
    auto add = [&](const char* path) {
        // Table paths are in code page 932. Each is converted and has its ./dat/ head cut off to
        // match the names ReadTree gives under dat; for example, "./dat/se/x.wav" becomes
        // "se/x.wav". Null paths are skipped.
        if (path != nullptr) expected.insert(Cp932ToUtf8(path).substr(std::strlen("./dat/")));
    };
    for (const ImageEntry& e : kImageTable) add(e.path);
    for (const SoundEntry& e : kSoundTable) add(e.path);
    for (const char* path : kRunTimeFiles) add(path);
    for (const RoomRow& row : kRoomRows) {
        for (const char* path : {row.terrainFile, row.picture, row.layerA, row.layerB, row.layerC, row.layerFront}) add(path);
    }
    for (const char* path : kTreasureImageFiles) add(path);
    for (const char* path : kTutorialBoardFiles) add(path);
    for (const MusicFile& music : kMusicFiles) add(music.path);
    for (const RetryRoom& room : kRetryRooms) add(room.music);
    for (const MusicFile& music : kEventMusic) add(music.path);
    for (const char* path : kStaffRollPageFiles) add(path);
    std::set<std::string> written;
    for (const auto& [name, bytes] : ReadTree(fs::path(standIn.dir) / "dat")) written.insert(name);
    // Set equality fails on a missing file and on any extra one. A path named by two tables counts
    // only once.
    EXPECT_EQ(written, expected);
}

TEST(StandInGenerator, WritesTheSameBytesOnEveryRun) {
    const SharedStandIn& first = StandIn();
    ASSERT_EQ(first.status, 0) << first.output;
    // A second, independent generator run into a fresh folder.
    StandInFolder second;
    ASSERT_EQ(second.status, 0) << second.output;
    std::map<std::string, std::string> a = ReadTree(fs::path(first.dir) / "dat");
    std::map<std::string, std::string> b = ReadTree(fs::path(second.dir) / "dat");
    // Equal sizes, plus every name of a being found in b, means both runs wrote the same set of
    // names.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(other->second == bytes) << "differs: " << name;
    }
}

TEST(StandInGenerator, ReportsFilesItCannotWrite) {
    // A folder inside a plain file cannot be made.
    std::string dir = MakeTempDir("zorne-standin-blocked");
    // A plain file named file, so dir/file/inside would need a folder under a file.
    std::ofstream(dir + "/file") << "x";
    std::string output;
    // Exit status 1, together with this message, is how the generator reports a file it could not
    // write.
    EXPECT_EQ(RunGenerator(dir + "/file/inside", &output), 1);
    EXPECT_NE(output.find("could not be written"), std::string::npos) << output;
    std::error_code ec;
    fs::remove_all(dir, ec);

    EXPECT_EQ(RunGenerator("", &output), 2) << output;  // no folder given
}

// ---- LoadAssets on the stand-in data -------------------------------------------

class LoadAssetsTest : public HeadlessTest {
protected:
    // Every test links the shared generated dat folder into its own fresh work folder, so the
    // files are generated only once. If generation failed, the ASSERT ends SetUp before the link
    // is made.
    void SetUp() override {
        const SharedStandIn& standIn = StandIn();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        MakeWorkDir();
        fs::create_directory_symlink(fs::path(standIn.dir) / "dat", fs::path(dir_) / "dat");
        StartRun();
    }
};

// Both 0 and -1 count as no handle.
bool Live(int handle) {
    return handle != 0 && handle != -1;
}

TEST_F(LoadAssetsTest, LoadsEveryEntryWithoutAFailure) {
    // Log lines written before this test are ignored; any line LoadAssets adds fails the test.
    size_t linesBefore = HeadlessLogLines().size();
    EXPECT_EQ(LoadAssets(), 0);
    const std::vector<std::string>& lines = HeadlessLogLines();
    for (size_t i = linesBefore; i < lines.size(); i++) ADD_FAILURE() << "Log.txt: " << lines[i];

    for (int id = 0; id < kImageCount; id++) {
        const int32_t* handles = StripHandles(static_cast<ImageId>(id));
        for (int k = 0; k < StripFrameCount(static_cast<ImageId>(id)); k++) {
            EXPECT_TRUE(Live(handles[k])) << kImageTable[id].path << " frame " << k;
        }
    }
    for (int id = 0; id < kSoundCount; id++) EXPECT_TRUE(Live(soundHandles[id])) << kSoundTable[id].path;
    for (int id = 0; id < kFontCount; id++) EXPECT_TRUE(Live(fontHandles[id])) << "font " << id;

    // Five forms of 12 frames each. The form frame table must hold the very same handles as the
    // strips.
    for (int form = 0; form < 5; form++) {
        for (int k = 0; k < 12; k++) {
            EXPECT_TRUE(Live(playerFormFrames[form][k]));
            EXPECT_EQ(playerFormFrames[form][k], StripHandles(kPlayerFormStrips[form])[k]);
        }
        EXPECT_EQ(heroFaceImages[form], StripHandles(kImgHeroFace)[form]);
    }
    // Slots 0 and 31 stay 0, matching kNoImage in kFaceImageIds.
    for (int face = 0; face < 33; face++) {
        if (face == 0 || face == 31) {
            EXPECT_EQ(faceImages[face], 0) << face;
        } else {
            EXPECT_TRUE(Live(faceImages[face])) << face;
        }
    }
    for (int kind = 0; kind < 10; kind++) {
        if (kind == 8) {
            EXPECT_EQ(itemIcons[kind], 0);
        } else {
            EXPECT_TRUE(Live(itemIcons[kind])) << kind;
        }
    }
    for (int index = 0; index < 6; index++) EXPECT_EQ(doorSounds[index], soundHandles[kDoorSoundIds[index]]);
    // Listed in font id order, the same order as in FontsHaveTheirSizeThicknessAndType.
    const int32_t fonts[] = {messageFont, plateFont, cardFont, menuFont, slotFont};
    for (int id = 0; id < kFontCount; id++) EXPECT_EQ(fonts[id], fontHandles[id]) << id;
}

// Effects are decoded into memory; the music the title start loads after
// LoadAssets streams.
TEST_F(LoadAssetsTest, EffectsAreHeldInMemoryAndMusicStreams) {
    HeadlessClearCalls();
    LoadAssets();
    // Cleared so that the handle checked below can only come from RunTitleStart.
    musicHandle = 0;
    RunTitleStart();

    std::vector<HeadlessCall> loads;
    for (const HeadlessCall& call : HeadlessCalls()) {
        if (call.call == "LoadSoundMem") loads.push_back(call);
    }
    // One load per effect, plus the title music as the last load: 81 + 1 = 82 calls.
    ASSERT_EQ(loads.size(), static_cast<size_t>(kSoundCount + 1));
    for (int id = 0; id < kSoundCount; id++) {
        EXPECT_TRUE(EndsWith(loads[id].file, ".wav")) << loads[id].file;
        // The a argument is 0 for every effect and 1 for the music, which matches streamed being
        // false and true below.
        EXPECT_EQ(loads[id].a, 0) << loads[id].file;
        HeadlessSoundInfo info = HeadlessGetSound(soundHandles[id]);
        EXPECT_FALSE(info.streamed) << info.file;
        EXPECT_GT(info.lengthMs, 0) << info.file;
        EXPECT_LT(info.lengthMs, 300) << info.file;  // short enough to wait for
    }
    const HeadlessCall& music = loads.back();
    EXPECT_EQ(music.file, U8(u8"./dat/music/タイトル.ogg"));
    EXPECT_EQ(music.a, 1);
    HeadlessSoundInfo info = HeadlessGetSound(musicHandle);
    EXPECT_TRUE(info.streamed);
    // At least 3000 ms, far longer than the 300 ms any effect may last.
    EXPECT_GE(info.lengthMs, 3000);
}

// Each frame is cut at its table size, differs from its neighbour, and has an
// opaque centre inside a half-transparent band where the frame is big enough.
TEST_F(LoadAssetsTest, StripFramesHaveTheirSizeAndAreTellApart) {
    LoadAssets();
    for (int id = 0; id < kImageCount; id++) {
        const ImageEntry& e = kImageTable[id];
        if (e.frames == kSinglePicture) continue;
        const int32_t* handles = StripHandles(static_cast<ImageId>(id));
        std::vector<uint32_t> previous;
        for (int k = 0; k < e.frames; k++) {
            int width = 0, height = 0;
            std::vector<uint32_t> pixels;
            ASSERT_TRUE(HeadlessGraphPixels(handles[k], &width, &height, &pixels)) << e.path << " frame " << k;
            EXPECT_EQ(width, e.width) << e.path;
            EXPECT_EQ(height, e.height) << e.path;
            // On a size mismatch the pixel checks are skipped, so the indices below stay within
            // the buffer.
            if (width != e.width || height != e.height) continue;
            // Alpha is the top byte of each pixel. For a 32×32 frame, the centre is index 16 × 32
            // + 16 = 528.
            EXPECT_EQ(pixels[(height / 2) * width + width / 2] >> 24, 0xFFu) << e.path << " frame " << k;
            // Frames under 16 pixels on a side skip the band check, such as the 10×10 life chip or
            // the 32×2 laser.
            if (std::min(width, height) >= 16) {
                uint32_t alpha = pixels[1 * width + width / 2] >> 24;  // inside the band, below the outline
                EXPECT_GT(alpha, 0u) << e.path;
                EXPECT_LT(alpha, 0xFFu) << e.path;
            }
            if (k > 0) {
                // previous holds frame k - 1, so each frame is compared with the one before it. A
                // single-frame strip has no pair to compare.
                EXPECT_TRUE(pixels != previous) << e.path << " frames " << k - 1 << " and " << k;
            }
            previous = pixels;
        }
    }
}

}  // namespace
