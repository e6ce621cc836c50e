// The room loader: the order of one load, the controls board of a new game,
// the area card, the room block (bounds, terrain, pictures, entry, water,
// music, save-point arrival, ambient loop), releasing the previous room, and
// a closed window during the cards. Small data files are written into the
// test's working directory; the last test loads every room on the generated
// stand-in world.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "exit_code.h"
#include "room_fixture.h"

#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"
#include "world/room_arrival.h"
#include "world/room_coins.h"
#include "world/room_loader.h"
#include "world/room_table.h"

namespace {

constexpr unsigned kAllRecords = kDefaultRecordMask | kRecordImage;

class RoomLoaderTest : public RoomTest {
protected:
    // The arrival the next LoadRoom builds.
    static void Arrive(int32_t room, int32_t from, int32_t stage = 5, int32_t entryPoint = 0) {
        gameState.roomId = room;
        gameState.previousRoomId = from;
        gameState.storyStage = stage;
        gameState.entryPointId = entryPoint;
        sceneId = SceneId::RoomLoad;
    }

    // Loads a music file and plays it looping, as if an earlier room had
    // started it.
    int StartMusicFile(const char* cp932) {
        int handle = LoadSoundMem(cp932, 3, -1);
        PlaySoundMem(handle, 3, 1);
        musicHandle = handle;
        return handle;
    }

    // A fresh run of the platform (a close request stays latched until then).
    void Restart() {
        DxLib_End();
        ForgetWorld();
        PlatformSetHeadless(true);
        ASSERT_EQ(DxLib_Init(), 0);
        SetCreateSoundDataType(3);
    }

    static int64_t Flips() { return HeadlessGetCounters().flips; }
};

}  // namespace

// ---- The new game and the card -------------------------------------------

TEST_F(RoomLoaderTest, NewGameFadesTheControlsBoardInHoldsAndOutThenShowsTheCard) {
    WriteMusic("./dat/music/タイトル.ogg");
    WritePicture("./dat/img/board/操作説明.png", 8, 8, 0xFFFFFFFFu);
    int title = StartMusicFile("./dat/music/タイトル.ogg");
    ASSERT_GT(title, 0);
    controlsBoard = LoadGraph("./dat/img/board/操作説明.png", 0);
    int board = controlsBoard;
    ASSERT_GT(board, 0);
    cardFont = CreateFontToHandle(kFontName, 23, 3, 2);
    // Scratch the board's end must clear along with the rest of the event state.
    eventState.eventCounters[3] = 7;
    eventState.arrivedByElevator = 1;
    Arrive(0, 0, 0);
    HeadlessSetRecordMask(kAllRecords);
    HeadlessClearCalls();
    HeadlessCounters before = HeadlessGetCounters();

    LoadRoom();

    HeadlessCounters after = HeadlessGetCounters();
    // 128 frames fading in (2, 4, ... 254, 255), 500 held, 127 fading out
    // (253 ... 1); the frame drawn at 0 is not shown. Then 74 card flips.
    EXPECT_EQ(after.flips - before.flips, 755 + 74);
    // One test before each loop and one after each flip.
    EXPECT_EQ(after.processMessageCalls - before.processMessageCalls, 1 + 755 + 1 + 74);

    std::vector<int> expected;
    for (int b = 2; b <= 254; b += 2) expected.push_back(b);
    for (int k = 0; k < 501; ++k) expected.push_back(255);
    for (int b = 253; b >= 1; b -= 2) expected.push_back(b);
    expected.push_back(0);
    std::vector<HeadlessCall> draws = CallsNamed("DrawGraph", board);
    ASSERT_EQ(draws.size(), expected.size());
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].brightR, expected[i]) << "board frame " << i;
        EXPECT_EQ(draws[i].brightB, expected[i]) << "board frame " << i;
        EXPECT_EQ(draws[i].x, 0);
        EXPECT_EQ(draws[i].y, 0);
        EXPECT_EQ(draws[i].a, 0) << "drawn opaque";
    }

    // The title music ended and room 0 at stage 0 starts none.
    EXPECT_FALSE(HeadlessGetSound(title).live);
    EXPECT_EQ(musicHandle, 0);
    EXPECT_TRUE(CallsNamed("LoadSoundMem").empty());
    // The board is gone and the event state cleared.
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    EXPECT_FALSE(HeadlessGraphPixels(board, &w, &h, &px));
    EXPECT_EQ(controlsBoard, 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(eventState.eventCounters[k], 0) << k;
    EXPECT_EQ(eventState.arrivedByElevator, 0);

    // The card: 75 frames with room 0's texts in white.
    std::vector<HeadlessCall> texts = CallsNamed("DrawFormatStringToHandle");
    ASSERT_EQ(texts.size(), 150u);
    for (size_t i = 0; i < texts.size(); i += 2) {
        EXPECT_EQ(texts[i].text, U8(u8" 王  宮"));
        EXPECT_EQ(texts[i].x, 270);
        EXPECT_EQ(texts[i].y, 158);
        EXPECT_EQ(texts[i + 1].text, U8(u8"秘 密 の 部 屋"));
        EXPECT_EQ(texts[i + 1].x, 235);
        EXPECT_EQ(texts[i + 1].y, 208);
        EXPECT_EQ(texts[i].c, 0xFFFFFF);
        EXPECT_EQ(texts[i].handle, cardFont);
        EXPECT_EQ(texts[i].brightR, 255);
    }

    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_EQ(gameState.roomId, 0);
    EXPECT_EQ(hero.playerX, 85.0f);
    EXPECT_EQ(hero.playerY, 304.0f);
    EXPECT_EQ(worldBounds.right, 799.0f);
    EXPECT_EQ(worldBounds.height, 480.0f);
}

TEST_F(RoomLoaderTest, OrdinaryLoadFlips74CardFramesAndLeavesTheLastInTheBackBuffer) {
    WritePicture("./dat/img/board/場所ウィンドウ1.png", 120, 40, 0xFFFF0000u);
    WritePicture("./dat/img/board/場所ウィンドウ2.png", 200, 140, 0xFF0000FFu);
    SetCatalogueImage(kImgPlaceWindow1, LoadGraph("./dat/img/board/場所ウィンドウ1.png", 0));
    SetCatalogueImage(kImgPlaceWindow2, LoadGraph("./dat/img/board/場所ウィンドウ2.png", 0));
    cardFont = CreateFontToHandle(kFontName, 23, 3, 2);
    Arrive(12, 11);
    HeadlessSetRecordMask(kAllRecords);
    HeadlessClearCalls();
    HeadlessCounters before = HeadlessGetCounters();

    LoadRoom();

    HeadlessCounters after = HeadlessGetCounters();
    EXPECT_EQ(after.flips - before.flips, 74);
    EXPECT_EQ(after.processMessageCalls - before.processMessageCalls, 75);
    EXPECT_EQ(CallsNamed("DrawGraph", ImageHandle(kImgPlaceWindow1)).size(), 75u);
    EXPECT_EQ(CallsNamed("DrawGraph", ImageHandle(kImgPlaceWindow2)).size(), 75u);
    std::vector<HeadlessCall> texts = CallsNamed("DrawFormatStringToHandle");
    ASSERT_EQ(texts.size(), 150u);
    EXPECT_EQ(texts[0].text, U8(u8"忘却ゾルネ"));
    EXPECT_EQ(texts[1].text, U8(u8"　大　空　洞　"));
    // The 75th frame waits in the back buffer for the frame loop's flip:
    // board 1 at (260, 150), board 2 at (225, 200), in front of a cleared screen.
    const uint32_t* back = HeadlessBackBuffer();
    EXPECT_EQ(back[151 * kScreenWidth + 261] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(back[330 * kScreenWidth + 300] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(back[10 * kScreenWidth + 10] & 0xFFFFFF, 0u);
    EXPECT_EQ(sceneId, SceneId::InGame);
}

// ---- Entry, camera and music by arrival ----------------------------------

TEST_F(RoomLoaderTest, EntryCameraAndMusicFollowTheArrival) {
    WriteAllMusic();
    WriteMusic("./dat/music/ギョクロ.ogg");
    struct Case {
        int32_t room, from, stage, entryPoint;
        MusicAction music;
        const char8_t* file;  // StartMusic only
        int loopMs;
        float x, y;           // player afterwards (from (100, 200))
        float cameraX, cameraY;
    };
    const Case cases[] = {
        {2, 6, 14, 0, StartMusic, u8"./dat/music/村.ogg", 0, 242, 387, 0, 147},
        {2, 6, 15, 0, StartMusic, u8"./dat/music/ルナのいない村.ogg", 0, 242, 387, 0, 147},
        {2, 70, 16, 0, StopMusic, nullptr, 0, 428, 452, 101, 212},
        {12, 11, 3, 0, StartMusic, u8"./dat/music/忘却.ogg", 150, 32, 644, 0, 320},
        {12, 13, 3, 0, KeepMusic, nullptr, 0, 3880, 673, 3360, 320},
        {0, 7, 3, 0, StartMusic, u8"./dat/music/城.ogg", 20095, 751, 20000, 160, 0},
        {49, 50, 10, 2, KeepMusic, nullptr, 0, 1433, 252, 860, 0},
        // A room that no row names: the player stays, the camera is (0, 0).
        {12, 99, 3, 0, KeepMusic, nullptr, 0, 100, 200, 0, 0},
        // Room 58 from an unnamed room sets x only; its rule stops the music.
        {58, 99, 10, 0, StopMusic, nullptr, 0, 534, 200, 0, 0},
        // An entry point none of room 63's rows from 62 lists.
        {63, 62, 10, 9, KeepMusic, nullptr, 0, 100, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " from " << c.from << " stage " << c.stage
                                        << " entry " << c.entryPoint);
        int before = StartMusicFile("./dat/music/ギョクロ.ogg");
        ASSERT_GT(before, 0);
        hero.playerX = 100.0f;
        hero.playerY = 200.0f;
        cameraX = cameraY = -5.0f;
        Arrive(c.room, c.from, c.stage, c.entryPoint);
        LoadRoom();
        EXPECT_EQ(sceneId, SceneId::InGame);
        EXPECT_EQ(gameState.entryPointId, 0) << "cleared after every load";
        EXPECT_EQ(hero.playerX, c.x);
        EXPECT_EQ(hero.playerY, c.y);
        EXPECT_EQ(cameraX, c.cameraX);
        EXPECT_EQ(cameraY, c.cameraY);
        switch (c.music) {
        case KeepMusic:
            EXPECT_EQ(musicHandle, before);
            EXPECT_TRUE(HeadlessGetSound(before).playing);
            break;
        case StopMusic:
            EXPECT_EQ(musicHandle, 0);
            EXPECT_FALSE(HeadlessGetSound(before).live);
            break;
        case StartMusic: {
            EXPECT_FALSE(HeadlessGetSound(before).live);
            HeadlessSoundInfo info = HeadlessGetSound(musicHandle);
            EXPECT_TRUE(info.live);
            EXPECT_EQ(info.file, U8(c.file));
            EXPECT_EQ(info.loopPointMs, c.loopMs);
            EXPECT_TRUE(info.playing);
            EXPECT_EQ(info.playType, 3);
            EXPECT_TRUE(info.streamed);
            break;
        }
        }
        if (musicHandle != 0) DeleteSoundMem(musicHandle, 0);
        musicHandle = 0;
    }
}

TEST_F(RoomLoaderTest, SaveArrivalPutsThePlayerAtTheSavePointWithItsMusic) {
    WriteAllMusic();
    struct Case {
        int32_t room, from, stage;
        float x, y, cameraX, cameraY;
        const char8_t* file;  // nullptr: the room's own rule stops the music
        int loopMs;
        size_t loads;         // how often the file was started
    };
    const Case cases[] = {
        {22, 21, 7, 2950, 456, 2360, 120, u8"./dat/music/忘却.ogg", 150, 1},
        {22, 99, 7, 2950, 456, 2360, 120, u8"./dat/music/忘却.ogg", 150, 1},
        // The entry rule from 71 starts the ruins music, the save point again.
        {72, 71, 12, 760, 72, 360, 0, u8"./dat/music/遺跡.ogg", 22665, 2},
        {1, 0, 15, 510, 304, 0, 0, u8"./dat/music/ルナのいない村.ogg", 0, 1},
        {11, 12, 5, 489, 304, 0, 0, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " from " << c.from);
        musicHandle = 0;
        HeadlessClearCalls();
        Arrive(c.room, c.from, c.stage);
        loadedFromSave = 1;
        LoadRoom();
        EXPECT_EQ(loadedFromSave, 0);
        EXPECT_EQ(hero.playerX, c.x);
        EXPECT_EQ(hero.playerY, c.y);
        EXPECT_EQ(cameraX, c.cameraX);
        EXPECT_EQ(cameraY, c.cameraY);
        if (c.file == nullptr) {
            EXPECT_EQ(musicHandle, 0);
            EXPECT_TRUE(CallsNamed("LoadSoundMem").empty());
        } else {
            HeadlessSoundInfo info = HeadlessGetSound(musicHandle);
            EXPECT_EQ(info.file, U8(c.file));
            EXPECT_EQ(info.loopPointMs, c.loopMs);
            EXPECT_TRUE(info.playing);
            size_t loads = 0;
            for (const HeadlessCall& call : CallsNamed("LoadSoundMem")) loads += call.file == U8(c.file);
            EXPECT_EQ(loads, c.loads);
        }
        if (musicHandle != 0) DeleteSoundMem(musicHandle, 0);
    }
    // A room without a save point leaves the flag for the next one.
    musicHandle = 0;
    Arrive(12, 11);
    loadedFromSave = 1;
    LoadRoom();
    EXPECT_EQ(loadedFromSave, 1);
    EXPECT_EQ(hero.playerX, 32.0f);
    EXPECT_EQ(hero.playerY, 644.0f);
}

TEST_F(RoomLoaderTest, Room44LoopsTheAmbientSoundUntilRoom47StartsTheRuinsMusic) {
    WriteAllMusic();
    WriteSoundEffect("./dat/se/空.wav");
    int ambient = LoadSoundMem("./dat/se/空.wav", 3, -1);
    ASSERT_GT(ambient, 0);
    soundHandles[kSndSky] = ambient;
    int oblivion = StartMusicFile("./dat/music/忘却.ogg");
    HeadlessClearCalls();

    Arrive(44, 33, 8);
    LoadRoom();
    EXPECT_TRUE(CallsNamed("StopSoundMem").empty()) << "nothing to stop while the ambient sound is silent";
    EXPECT_EQ(musicHandle, 0);
    EXPECT_FALSE(HeadlessGetSound(oblivion).live);
    HeadlessSoundInfo info = HeadlessGetSound(ambient);
    EXPECT_TRUE(info.playing);
    EXPECT_EQ(info.playType, 3);
    EXPECT_EQ(hero.playerX, 32.0f);
    EXPECT_EQ(hero.playerY, 304.0f);

    Arrive(47, 44, 8);
    LoadRoom();
    EXPECT_EQ(CallsNamed("StopSoundMem", ambient).size(), 1u);
    info = HeadlessGetSound(ambient);
    EXPECT_TRUE(info.live) << "a sound of the catalogue, kept";
    EXPECT_FALSE(info.playing);
    HeadlessSoundInfo music = HeadlessGetSound(musicHandle);
    EXPECT_EQ(music.file, U8(u8"./dat/music/遺跡.ogg"));
    EXPECT_EQ(music.loopPointMs, 22665);
    EXPECT_TRUE(music.playing);
}

TEST_F(RoomLoaderTest, AnIdWithoutABlockKeepsBoundsCountPositionAndMusic) {
    WriteAllMusic();
    WriteText("./dat/忘却ゾルネ１.txt", "0,700,4000,700\r\n10,20,30,40\r\n");
    cardFont = CreateFontToHandle(kFontName, 23, 3, 2);
    Arrive(12, 11);
    LoadRoom();
    ASSERT_EQ(field.terrainLineCount, 2);
    int music = musicHandle;
    ASSERT_GT(music, 0);

    for (int32_t id : {3, 200}) {
        SCOPED_TRACE(testing::Message() << "id " << id);
        hero.playerX = 500.0f;
        hero.playerY = 600.0f;
        cameraX = 77.0f;
        HeadlessClearCalls();
        int64_t flips = Flips();
        Arrive(id, 12);
        LoadRoom();
        EXPECT_EQ(Flips() - flips, 74);
        EXPECT_TRUE(CallsNamed("DrawFormatStringToHandle").empty()) << "the boards only";
        EXPECT_EQ(worldBounds.left, 0.0f);
        EXPECT_EQ(worldBounds.right, 3999.0f);
        EXPECT_EQ(worldBounds.bottom, 799.0f);
        EXPECT_EQ(worldBounds.width, 4000.0f);
        EXPECT_EQ(worldBounds.height, 800.0f);
        EXPECT_EQ(field.terrainLineCount, 2) << "kept over a cleared table";
        EXPECT_EQ(field.terrainLines[0].x2, 0.0f);
        EXPECT_EQ(field.terrainLines[1].x1, 0.0f);
        EXPECT_EQ(musicHandle, music);
        EXPECT_TRUE(HeadlessGetSound(music).playing);
        EXPECT_EQ(hero.playerX, 500.0f);
        EXPECT_EQ(hero.playerY, 600.0f);
        EXPECT_EQ(cameraX, 0.0f);
        EXPECT_EQ(field.roomImage, 0);
        EXPECT_EQ(field.roomEnemyCount, 0);
        EXPECT_EQ(eventState.coinX[0], kNoCoinX);
        EXPECT_EQ(sceneId, SceneId::InGame);
    }
}

// ---- Terrain, field reset, water ------------------------------------------

TEST_F(RoomLoaderTest, ReadsTheTerrainFileAndResetsTheFieldState) {
    WriteText("./dat/忘却ゾルネ１.txt", "0,700,4000,700\r\n100,600,300,600\r\n4000,0,4000,800");
    for (TerrainLine& line : field.terrainLines) line = TerrainLine{-7, -7, -7, -7, 9, 11, 13, 1};
    hero.playerJumping = 1;
    hero.playerSpeedX = 120.0f;
    hero.playerMoveX = 3.0f;
    hero.playerVelocityY = -400.0f;
    for (int32_t& flag : field.enemyJumping) flag = 1;
    Arrive(12, 11);
    LoadRoom();

    ASSERT_EQ(field.terrainLineCount, 3);
    EXPECT_EQ(field.terrainLines[1].x1, 100.0f);
    EXPECT_EQ(field.terrainLines[1].y2, 600.0f);
    EXPECT_EQ(field.terrainLines[2].x2, 4000.0f);
    for (int i = 3; i < kTerrainLineSlots; ++i) {
        ASSERT_EQ(field.terrainLines[i].x1, 0.0f) << i;
        ASSERT_EQ(field.terrainLines[i].carryX, 0.0f) << i;
        ASSERT_EQ(field.terrainLines[i].nearView, 0) << i;
    }
    EXPECT_EQ(hero.playerJumping, 0);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
    EXPECT_EQ(hero.playerMoveX, 0.0f);
    EXPECT_EQ(hero.playerVelocityY, 0.0f);
    const PlacementList* list = FindPlacementList(12);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(field.roomEnemyCount, list->count);
    for (int i = 0; i < kEnemyFlagSlots; ++i) {
        EXPECT_EQ(field.enemyJumping[i], i < field.roomEnemyCount ? 0 : 1) << "slot " << i;
    }
    EXPECT_EQ(field.roomEnemies[0].state, EnemyInactive);

    // A file that does not open leaves the preset count of cleared lines.
    Arrive(13, 12);
    LoadRoom();
    EXPECT_EQ(field.terrainLineCount, 248);
    EXPECT_EQ(field.terrainLines[0].x2, 0.0f);
    EXPECT_EQ(worldBounds.width, 1100.0f);
    EXPECT_EQ(worldBounds.bottom, 1999.0f);
}

TEST_F(RoomLoaderTest, WaterCarriesOnlyBetweenRooms30And55) {
    struct Case {
        int32_t room, from;
        uint8_t before, after;
    };
    const Case cases[] = {{30, 55, 0, 1}, {55, 30, 1, 0}, {28, 27, 1, 1}, {30, 29, 0, 0}, {30, 29, 1, 1}};
    for (const Case& c : cases) {
        hero.inWater = c.before;
        Arrive(c.room, c.from);
        LoadRoom();
        EXPECT_EQ(hero.inWater, c.after) << c.room << " from " << c.from;
    }
}

// ---- Pictures -------------------------------------------------------------

TEST_F(RoomLoaderTest, RoomPicturesAreReleasedOnTheNextLoadButTheBoardsStay) {
    for (int32_t room : {2, 4, 10, 12}) {
        const RoomRow* row = FindRoomRow(room);
        for (const char* p : {row->picture, row->layerA, row->layerB, row->layerC, row->layerFront}) {
            if (p != nullptr) WritePicture(p);
        }
    }
    for (const char* p : kTreasureImageFiles) WritePicture(p);
    for (const char* p : kTutorialBoardFiles) WritePicture(p);
    HeadlessClearCalls();
    const int base = HeadlessGetCounters().liveGraphs;
    auto live = [&] { return HeadlessGetCounters().liveGraphs - base; };
    auto alive = [](int handle) {
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        return HeadlessGraphPixels(handle, &w, &h, &px);
    };

    Arrive(2, 1);
    LoadRoom();
    EXPECT_EQ(live(), 5);
    // Room 2's five pictures, in the order of the room block.
    std::vector<HeadlessCall> loads = CallsNamed("LoadGraph");
    ASSERT_EQ(loads.size(), 5u);
    EXPECT_EQ(loads[0].file, U8(u8"./dat/img/map/マップ　村.png"));
    EXPECT_EQ(loads[1].file, U8(u8"./dat/img/map/マップ　村背景.png"));
    EXPECT_EQ(loads[2].file, U8(u8"./dat/img/map/マップ　村背景3.png"));
    EXPECT_EQ(loads[3].file, U8(u8"./dat/img/map/マップ　村背景2.png"));
    EXPECT_EQ(loads[4].file, U8(u8"./dat/img/map/村草.png"));
    EXPECT_EQ(loads[0].handle, field.roomImage);
    EXPECT_EQ(loads[4].handle, field.roomLayerFront);
    const int village[5] = {field.roomImage, field.roomLayerA, field.roomLayerB, field.roomLayerC, field.roomLayerFront};

    Arrive(12, 11);
    LoadRoom();
    EXPECT_EQ(live(), 4) << "picture, two layers, one chest";
    for (int h : village) EXPECT_FALSE(alive(h));
    EXPECT_TRUE(alive(field.treasureImages[11]));
    EXPECT_TRUE(alive(field.roomLayerB));
    EXPECT_EQ(field.roomLayerC, 0);
    EXPECT_EQ(field.roomLayerFront, 0);
    int chest = field.treasureImages[11];

    Arrive(10, 2);
    LoadRoom();
    EXPECT_EQ(live(), 4 + 11);
    EXPECT_FALSE(alive(chest));
    EXPECT_EQ(field.treasureImages[11], 0);
    int firstBoards[kTutorialBoardCount];
    for (int k = 0; k < kTutorialBoardCount; ++k) {
        firstBoards[k] = tutorialBoards[k];
        EXPECT_TRUE(alive(tutorialBoards[k])) << k;
    }

    Arrive(2, 10);
    LoadRoom();
    EXPECT_EQ(live(), 5 + 11) << "the boards outlive the room";

    // Entering room 10 again releases the set still loaded before loading it.
    Arrive(10, 2);
    LoadRoom();
    EXPECT_EQ(live(), 4 + 11);
    for (int k = 0; k < kTutorialBoardCount; ++k) EXPECT_FALSE(alive(firstBoards[k])) << k;

    Arrive(4, 2);
    LoadRoom();
    EXPECT_EQ(live(), 1 + kTreasureCount + 11);
    for (int t = 0; t < kTreasureCount; ++t) EXPECT_TRUE(alive(field.treasureImages[t])) << t;

    Arrive(3, 2);
    LoadRoom();
    EXPECT_EQ(live(), 11);
    EXPECT_EQ(field.roomImage, 0);
    for (int t = 0; t < kTreasureCount; ++t) EXPECT_EQ(field.treasureImages[t], 0) << t;

    // Giving up or returning to the title releases the pictures alike.
    Arrive(2, 1);
    LoadRoom();
    ReleaseRoomPictures();
    EXPECT_EQ(live(), 11);
    EXPECT_EQ(field.roomLayerA, 0);
}

// ---- A closed window ------------------------------------------------------

TEST_F(RoomLoaderTest, AClosedWindowEndsTheCardsButTheRoomStillLoads) {
    struct Case {
        const char* what;
        bool newGame;
        int closeAtFlip;      // 0: closed before the load
        int64_t flips;
        size_t boardDraws;
        bool boardEnded;      // deleted, event state cleared
        size_t cardTexts;     // both texts per card frame drawn
    };
    const Case cases[] = {
        {"before the card", false, 0, 0, 0, false, 0},
        {"at the 10th card flip", false, 10, 10, 0, false, 20},
        {"before the board", true, 0, 0, 0, false, 0},
        {"at the 200th board flip", true, 200, 200, 200, false, 0},
        {"at the last board flip", true, 755, 755, 755, false, 0},
        {"at the 45th card flip after the board", true, 800, 800, 756, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        WritePicture("./dat/img/board/操作説明.png");
        cardFont = CreateFontToHandle(kFontName, 23, 3, 2);
        controlsBoard = LoadGraph("./dat/img/board/操作説明.png", 0);
        int board = controlsBoard;
        eventState.eventCounters[3] = 7;
        if (c.newGame) {
            Arrive(0, 0, 0);
        } else {
            Arrive(12, 11);
        }
        HeadlessSetRecordMask(kAllRecords);
        HeadlessClearCalls();
        if (c.closeAtFlip == 0) {
            HeadlessRequestClose();
        } else {
            HeadlessCloseAtFlip(c.closeAtFlip);
        }
        int64_t flips = Flips();
        LoadRoom();
        EXPECT_EQ(Flips() - flips, c.flips);
        EXPECT_EQ(CallsNamed("DrawGraph", board).size(), c.boardDraws);
        EXPECT_EQ(CallsNamed("DrawFormatStringToHandle").size(), c.cardTexts);
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        if (c.newGame) {
            EXPECT_EQ(HeadlessGraphPixels(board, &w, &h, &px), !c.boardEnded);
            EXPECT_EQ(eventState.eventCounters[3], c.boardEnded ? 0 : 7);
        }
        // The loading went on and the frame loop will end at its next test.
        EXPECT_EQ(sceneId, SceneId::InGame);
        EXPECT_NE(ProcessMessage(), 0);
        if (c.newGame) {
            EXPECT_EQ(hero.playerX, 85.0f);
            EXPECT_EQ(worldBounds.width, 800.0f);
        } else {
            EXPECT_EQ(hero.playerX, 32.0f);
            EXPECT_EQ(worldBounds.width, 4000.0f);
        }
    }
}

// ---- Through the runner -----------------------------------------------------

namespace {

class RoomLoaderRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zorne-loader-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The rooms load from an empty dat/: every file fails, the room plays on.
    int Run(const std::string& args) {
        std::filesystem::create_directory(dir_ + "/dat");
        std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " " + args + " >" +
                              dir_ + "/out.txt 2>&1";
        return ExitCodeOf(system(command.c_str()));
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    std::string dir_;
};

int PlacedCount(int32_t room) {
    const PlacementList* list = FindPlacementList(room);
    return list == nullptr ? 0 : list->count;
}

}  // namespace

TEST_F(RoomLoaderRunTest, ANewGameEndsItsLoadingPassInRoom0WithoutMusic) {
    ASSERT_EQ(Run("--frames 1 --set sceneId=2 --dump " + dir_ + "/d.json"), 0) << Read("out.txt");
    std::string dump = Read("d.json");
    // 755 board frames, 74 card frames, then the frame loop's flip of the 75th.
    EXPECT_TRUE(Has(dump, "\"flips\":830")) << dump;
    EXPECT_TRUE(Has(dump, "\"sceneId\":3")) << dump;
    EXPECT_TRUE(Has(dump, "\"roomId\":0,")) << dump;
    EXPECT_TRUE(Has(dump, "\"music\":null")) << dump;
    // No terrain file in an empty folder: the preset count stays.
    EXPECT_TRUE(Has(dump, "\"terrainLineCount\":5,")) << dump;
    EXPECT_TRUE(Has(dump, "\"enemyCount\":" + std::to_string(PlacedCount(0)) + ",")) << dump;
}

TEST_F(RoomLoaderRunTest, ASaveArrivalInRoom22ThroughTheRunner) {
    std::filesystem::create_directories(dir_ + "/dat/music");
    std::vector<int16_t> samples(11025, 0);
    ASSERT_TRUE(EncodeOggVorbis((dir_ + reinterpret_cast<const char*>(u8"/dat/music/忘却.ogg")).c_str(),
                                samples.data(), 11025, 22050, 1));
    std::ofstream(dir_ + reinterpret_cast<const char*>(u8"/dat/忘却ゾルネ2-03.txt"), std::ios::binary)
        << "0,560,3000,560\r\n0,0,0,600\r\n2999,600,2999,0\r\n";
    ASSERT_EQ(Run("--frames 2 --set sceneId=2 --set roomId=22 --set previousRoomId=21 --set storyStage=7 "
                  "--set loadedFromSave=1 --set arrivedByElevator=1 --set cameraX=9 --dump " +
                  dir_ + "/d.json"),
              0)
        << Read("out.txt");
    std::string dump = Read("d.json");
    EXPECT_TRUE(Has(dump, "\"sceneId\":3")) << dump;
    EXPECT_TRUE(Has(dump, "\"flips\":76")) << dump;
    EXPECT_TRUE(Has(dump, "\"playerX\":2950,\"playerY\":456")) << dump;
    EXPECT_TRUE(Has(dump, "\"cameraX\":2360,\"cameraY\":120")) << dump;
    EXPECT_TRUE(Has(dump, "\"terrainLineCount\":3,")) << dump;
    EXPECT_TRUE(Has(dump, "\"enemyCount\":" + std::to_string(PlacedCount(22)) + ",")) << dump;
    EXPECT_TRUE(Has(dump, "\"loadedFromSave\":0")) << dump;
    EXPECT_TRUE(Has(dump, reinterpret_cast<const char*>(u8"\"music\":\"./dat/music/忘却.ogg\""))) << dump;
}

// ---- Every room on the stand-in world ----------------------------------------

namespace {

// Rows that put the player below the room (or above it) on purpose, out of
// sight until a room event moves him: the halls and room 0 after an
// elevator ride, room 7 from below, room 137 before its scene, room 175.
bool IsParkedRow(const EntryRow& row) {
    if (row.origin != EntryGiven) return false;
    return row.y == 20000 || (row.roomId == 7 && row.y == 2000) || (row.roomId == 137 && row.y == 800) ||
           (row.roomId == 175 && row.y == -100);
}

// A room id that no entry row names: it has no block.
constexpr int32_t kNamelessRoom = 174;

struct Way {
    int32_t from, entryPoint, stage;
    int32_t setFlags[4];  // flags set to 1; -1 ends
};

// An arrival for which the row holds, and for which no flag row of the same
// room that comes before it holds.
Way WayFor(const EntryRow& row) {
    Way way{kNamelessRoom, 0, 10, {-1, -1, -1, -1}};
    ArrivalCondition w = row.when;
    switch (w.test) {
    case FromRoom: way.from = w.a; break;
    case FromRoomAtEntry: way.from = w.a; way.entryPoint = w.b; break;
    case FromRoomsBetween: way.from = w.a; break;
    case FromRoomsOutside: way.from = w.b + 1; break;
    case FromRoomAtStage: way.from = w.a; way.stage = w.b; break;
    case FromRoomAtStageFrom: way.from = w.a; way.stage = w.b; break;
    case StageIs: way.stage = w.a; break;
    case StageFrom: way.stage = w.a; break;
    case FlagIs: if (w.b != 0) way.setFlags[0] = w.a; break;
    case EitherFlagClear: break;
    case Always: break;
    }
    if (w.test != EitherFlagClear && w.test != FlagIs) {
        int n = 0;
        for (int32_t i = 0; i < kEntryRowCount; ++i) {
            const EntryRow& other = kEntryRows[i];
            if (other.roomId == row.roomId && other.when.test == EitherFlagClear && n < 3) {
                way.setFlags[n++] = other.when.a;
                way.setFlags[n++] = other.when.b;
            }
        }
    }
    return way;
}

}  // namespace

// Needs the complete stand-in world (every room's terrain file, pictures and
// music written by the generator): loads every id 0..175 from every way in
// that the entry table gives, and from a save in every save-point room.
TEST_F(RoomLoaderTest, EveryRoomLoadsFromEveryWayInOnTheStandInWorld) {
    std::string generate = std::string(ZORNE_BUILD_DIR) + "/zorne-standin-data " + dir_ + " >/dev/null";
    ASSERT_EQ(system(generate.c_str()), 0);
    LoadAssets();
    ASSERT_TRUE(HeadlessLogLines().empty()) << HeadlessLogLines().front();
    // A closed window skips the cards; everything else of a load runs.
    HeadlessRequestClose();

    // Inside the room and inside the view. A camera we laid out also keeps
    // the view inside the room; some given cameras reach past the room's
    // bottom (room 61 from 62 at entry point 9, room 77's save point), which
    // the camera's follow rule then corrects.
    auto check = [](const char* what, float x, float y, bool cameraLaidOut) {
        EXPECT_GE(x, 0.0f) << what;
        EXPECT_LE(x, worldBounds.right) << what;
        EXPECT_GE(y, 0.0f) << what;
        EXPECT_LE(y, worldBounds.bottom) << what;
        EXPECT_GE(cameraX, 0.0f) << what;
        EXPECT_GE(cameraY, 0.0f) << what;
        if (cameraLaidOut) {
            EXPECT_LE(cameraX, std::max(0.0f, worldBounds.width - 640.0f)) << what;
            EXPECT_LE(cameraY, std::max(0.0f, worldBounds.height - 480.0f)) << what;
        }
        EXPECT_GE(x - cameraX, 0.0f) << what;
        EXPECT_LT(x - cameraX, 640.0f) << what;
        EXPECT_GE(y - cameraY, 0.0f) << what;
        EXPECT_LT(y - cameraY, 480.0f) << what;
    };

    int loads = 0;
    for (int32_t id = 0; id < kRoomIdCount; ++id) {
        bool anyRow = false;
        for (int32_t i = 0; i < kEntryRowCount; ++i) {
            const EntryRow& row = kEntryRows[i];
            if (row.roomId != id) continue;
            anyRow = true;
            Way way = WayFor(row);
            memset(gameState.eventFlags, 0, sizeof gameState.eventFlags);
            for (int32_t flag : way.setFlags) {
                if (flag >= 0) gameState.eventFlags[flag] = 1;
            }
            hero.playerX = 100.0f;
            hero.playerY = 200.0f;
            Arrive(id, way.from, way.stage, way.entryPoint);
            ArrivalContext arrival = CurrentArrival();
            ASSERT_EQ(FindEntryRow(arrival), &row) << "room " << id << " row " << i;
            LoadRoom();
            ++loads;
            std::string what = "room " + std::to_string(id) + " from " + std::to_string(way.from) + " entry " +
                               std::to_string(way.entryPoint);
            ASSERT_EQ(sceneId, SceneId::InGame) << what;
            if (!(row.keep & kKeepX)) {
                EXPECT_EQ(hero.playerX, static_cast<float>(row.x)) << what;
            }
            if (!(row.keep & kKeepY)) {
                EXPECT_EQ(hero.playerY, static_cast<float>(row.y)) << what;
            }
            if (!IsParkedRow(row)) check(what.c_str(), hero.playerX, hero.playerY, row.origin != EntryGiven);
            if (FindRoomRow(id) != nullptr && FindRoomRow(id)->terrainFile != nullptr) {
                EXPECT_GT(field.terrainLineCount, 0) << what;
            }
            // Each lift owns a flat line that the physics tests.
            for (const LiftRow& lift : kLiftRows) {
                if (lift.roomId != id) continue;
                EXPECT_LT(lift.line, field.terrainLineCount) << what << " lift " << lift.slot;
                EXPECT_EQ(field.terrainLines[lift.line].y1, field.terrainLines[lift.line].y2) << what << " lift " << lift.slot;
            }
        }
        if (!anyRow) {
            Arrive(id, id == 0 ? 1 : id - 1, 10);
            LoadRoom();
            ++loads;
            EXPECT_EQ(sceneId, SceneId::InGame) << "room " << id;
        }
    }
    memset(gameState.eventFlags, 0, sizeof gameState.eventFlags);
    for (const SavePoint& point : kSavePoints) {
        Arrive(point.roomId, kNamelessRoom, 10);
        loadedFromSave = 1;
        LoadRoom();
        ++loads;
        std::string what = "save point of room " + std::to_string(point.roomId);
        EXPECT_EQ(loadedFromSave, 0) << what;
        EXPECT_EQ(hero.playerX, static_cast<float>(point.x)) << what;
        EXPECT_EQ(hero.playerY, static_cast<float>(point.y)) << what;
        check(what.c_str(), hero.playerX, hero.playerY, false);
    }
    EXPECT_GT(loads, 300);
    // Every file a room names is part of the stand-in world.
    for (const std::string& line : HeadlessLogLines()) ADD_FAILURE() << line;
}
