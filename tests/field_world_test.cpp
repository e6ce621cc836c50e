// The hero in the stand-in world: in every room, at every place the hero
// arrives, the real in-game frame lets him land and stand, and walking moves
// him along the floor.
#include <filesystem>

#include "field_fixture.h"
#include "standin_folder.h"

#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "action/field_steps.h"
#include "action/player_move.h"
#include "story/rooms/fixture_registry.h"
#include "game/in_game_frame.h"
#include "screens/game_over.h"
#include "tools/standin_rooms.h"
#include "world/field.h"
#include "world/room_arrival.h"
#include "world/room_loader.h"
#include "world/room_table.h"
#include "world/standin_floor.h"

namespace {

class FieldWorldTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        const SharedStandIn& standIn = SharedStandInFolder();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
        LoadAssets();
        // The cards and boards of a load are not what this test is about.
        HeadlessRequestClose();
    }

    // Sets the hero down at (x, y), still and not jumping.
    static void PutHeroAt(float x, float y) {
        hero.playerX = x;
        hero.playerY = y;
        hero.playerSpeedX = hero.playerMoveX = hero.playerVelocityY = 0.0f;
        hero.playerJumping = 0;
        playerStatus.jumpCount = 0;
    }

    // A second of only his physics, the view following him as the in-game
    // frame's camera does (the terrain answers only near the view), so no
    // event moves him.
    static void RunHisPhysicsForASecond() {
        for (int frame = 0; frame < 60; frame++) {
            FollowPlayerWithCamera(hero.playerX, hero.playerY);
            BeginFrameMotion();
            RunPhysics();
        }
    }
};

// Where the hero arrives in a room and is meant to stand: entry rows that
// put him inside the room, and the save point.
std::vector<std::pair<int32_t, int32_t>> ArrivalsOf(const RoomRow& row) {
    std::vector<std::pair<int32_t, int32_t>> points;
    auto add = [&](int32_t x, int32_t y) {
        if (x >= 0 && y >= 0 && x < row.width && y < row.height) points.emplace_back(x, y);
    };
    for (int32_t i = 0; i < kEntryRowCount; i++) {
        // An arrival by a drop falls on: the drop's own test follows it.
        if (standin::IsDropArrival(kEntryRows[i])) continue;
        if (kEntryRows[i].roomId == row.roomId && kEntryRows[i].keep == 0) add(kEntryRows[i].x, kEntryRows[i].y);
    }
    if (const SavePoint* save = FindSavePoint(row.roomId)) add(save->x, save->y);
    return points;
}

}  // namespace

// The story stands at stage 3, when no scene of the opening rooms holds the
// hero (the opening parks him below the room at stage 0), and no event of
// one room is left running into the next.
TEST_F(FieldWorldTest, TheHeroLandsAndStandsWhereverHeArrives) {
    int stands = 0;
    gameState.storyStage = 3;
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        ClearEventState();
        gameState.roomId = row.roomId;
        gameState.previousRoomId = row.roomId;
        sceneId = SceneId::RoomLoad;
        LoadRoom();
        ASSERT_EQ(sceneId, SceneId::InGame) << "room " << row.roomId;
        // Only the hero and the terrain: no enemy to push him about, and
        // no event carried over from the room tried before.
        field.roomEnemyCount = 0;
        ClearEventState();
        for (const auto& [x, y] : ArrivalsOf(row)) {
            PutHeroAt(static_cast<float>(x), static_cast<float>(y));
            // A fall of a few pixels, then a second of standing.
            for (int frame = 0; frame < 60; frame++) UpdateInGame();
            EXPECT_EQ(hero.playerVelocityY, 0.0f) << "room " << row.roomId << " at " << x << "," << y;
            EXPECT_EQ(hero.playerJumping, 0) << "room " << row.roomId << " at " << x << "," << y;
            EXPECT_LE(std::abs(hero.playerY - static_cast<float>(y)), 16.0f)
                << "room " << row.roomId << " at " << x << "," << y << " came to " << hero.playerY;
            stands++;
        }
    }
    EXPECT_GT(stands, 0);
}

// Every trigger the room scripts place (doors, exits, chests, save points,
// talk zones) and every place an event starts can be reached: the hero put
// there lands within a short drop and stands. Only his physics and the
// camera run (the terrain counts only near the view), so no event moves him.
TEST_F(FieldWorldTest, TheHeroStandsAtEveryTriggerOfTheRoomScripts) {
    int stands = 0;
    for (const RoomFixtures* fixtures : AllRoomFixtures()) {
        gameState.roomId = fixtures->roomId;
        gameState.previousRoomId = fixtures->roomId;
        sceneId = SceneId::RoomLoad;
        LoadRoom();
        ASSERT_EQ(sceneId, SceneId::InGame) << "room " << fixtures->roomId;
        field.roomEnemyCount = 0;
        for (const standin::StandPoint& p : standin::TriggerPoints(fixtures->roomId)) {
            PutHeroAt(static_cast<float>(p.x), static_cast<float>(p.y));
            RunHisPhysicsForASecond();
            EXPECT_EQ(hero.playerVelocityY, 0.0f) << "room " << fixtures->roomId << " at " << p.x << "," << p.y;
            // Within the drop that the generator counts as standing on a
            // floor, as for the arrivals above.
            EXPECT_LE(std::abs(hero.playerY - static_cast<float>(p.y)), 16.0f)
                << "room " << fixtures->roomId << " at " << p.x << "," << p.y << " came to " << hero.playerY;
            stands++;
        }
    }
    EXPECT_GT(stands, 0);
}

// Where a boss fight restarts after a lost fight is where the fight takes
// place: the hero put there lands within a short drop and stands, as at
// the arrivals. (The deck's last fight, for one, is fought where its intro
// sets the hero down after his leap, on the floor of its restart place.)
TEST_F(FieldWorldTest, TheHeroStandsWhereEveryBossFightRestarts) {
    for (const RetryRoom& retry : kRetryRooms) {
        gameState.roomId = retry.roomId;
        gameState.previousRoomId = retry.roomId;
        sceneId = SceneId::RoomLoad;
        LoadRoom();
        ASSERT_EQ(sceneId, SceneId::InGame) << "room " << retry.roomId;
        field.roomEnemyCount = 0;
        PutHeroAt(retry.restartX, retry.restartY);
        RunHisPhysicsForASecond();
        EXPECT_EQ(hero.playerVelocityY, 0.0f) << "room " << retry.roomId;
        EXPECT_LE(std::abs(hero.playerY - retry.restartY), 16.0f)
            << "room " << retry.roomId << " came to " << hero.playerY;
    }
}

// Every drop (a touch exit under a room's floor) is reached by falling: a
// hero let go over the middle of its hole falls through the room's floor
// and out of its bottom into the exit, which takes him to the room below,
// where he falls on from his arrival onto a floor.
TEST_F(FieldWorldTest, EveryDropTakesTheFallingHeroToTheRoomBelow) {
    int drops = 0;
    for (const RoomFixtures* fixtures : AllRoomFixtures()) {
        for (const ExitFixture& exit : fixtures->exits) {
            if (!standin::IsDropExit(fixtures->roomId, exit)) continue;
            gameState.roomId = fixtures->roomId;
            gameState.previousRoomId = fixtures->roomId;
            gameState.storyStage = 0;
            sceneId = SceneId::RoomLoad;
            LoadRoom();
            ASSERT_EQ(sceneId, SceneId::InGame) << "room " << fixtures->roomId;
            field.roomEnemyCount = 0;
            // Over the middle of the widest open part of the drop's range.
            const std::vector<standin::DropHole> holes =
                standin::DropHoles(fixtures->roomId, FindRoomRow(fixtures->roomId)->width);
            const standin::DropHole* hole = nullptr;
            for (const standin::DropHole& h : holes) {
                if (h.x1 >= exit.leftLimit && h.x2 <= exit.right && (hole == nullptr || h.x2 - h.x1 > hole->x2 - hole->x1)) {
                    hole = &h;
                }
            }
            ASSERT_NE(hole, nullptr) << "room " << fixtures->roomId;
            hero.playerX = static_cast<float>(hole->x1 + hole->x2) / 2.0f;
            hero.playerY = static_cast<float>(StandInFloorY(fixtures->roomId) - 40);
            hero.playerSpeedX = hero.playerMoveX = hero.playerVelocityY = 0.0f;
            hero.playerJumping = 0;
            // A fall through a deep room takes a few seconds.
            for (int frame = 0; frame < 600 && sceneId == SceneId::InGame; frame++) UpdateInGame();
            EXPECT_EQ(sceneId, SceneId::RoomLoad) << "room " << fixtures->roomId << " came to " << hero.playerY;
            EXPECT_EQ(gameState.roomId, exit.toRoom) << "room " << fixtures->roomId;
            // In the room below he falls from where he arrives onto a floor.
            LoadRoom();
            ASSERT_EQ(sceneId, SceneId::InGame) << "room " << exit.toRoom;
            field.roomEnemyCount = 0;
            for (int frame = 0; frame < 180; frame++) {
                FollowPlayerWithCamera(hero.playerX, hero.playerY);
                BeginFrameMotion();
                RunPhysics();
            }
            EXPECT_EQ(hero.playerVelocityY, 0.0f) << "room " << exit.toRoom << " came to " << hero.playerY;
            EXPECT_LT(hero.playerY, worldBounds.bottom) << "room " << exit.toRoom;
            drops++;
        }
    }
    EXPECT_GT(drops, 0);
}

// Room 2 from the hero's house: three seconds of Right run him along the
// floor past the middle of the view, and the camera follows.
TEST_F(FieldWorldTest, WalkingRightRunsAlongTheFloor) {
    gameState.roomId = 2;
    gameState.previousRoomId = 1;
    gameState.storyStage = 3;
    sceneId = SceneId::RoomLoad;
    LoadRoom();
    ASSERT_EQ(sceneId, SceneId::InGame);
    field.roomEnemyCount = 0;
    for (int frame = 0; frame < 30; frame++) UpdateInGame();
    float startX = hero.playerX;
    float startY = hero.playerY;
    HeadlessInput right{};
    right.keys[kButtonKeys[LogicalButton::Right]] = 1;
    for (int frame = 0; frame < 150; frame++) {
        HeadlessSetInput(right);
        UpdateKeyHoldCounts();
        UpdatePadHoldCounts();
        UpdateInGame();
    }
    EXPECT_GT(hero.playerX, startX + 400.0f);
    EXPECT_EQ(hero.playerY, startY);
    EXPECT_EQ(hero.playerJumping, 0);
    EXPECT_GT(cameraX, 0.0f);
}

// Rooms whose main floor has short raised steps: 20 seconds of random
// running, jumping, sliding and attacking from the room's first arrival,
// with no enemy about, keeps the hero
// inside the room: no step lets him through into the hollow under it and
// out of the room's bottom (only a drop's hole lets him out, by its exit).
TEST_F(FieldWorldTest, RandomPlayKeepsTheHeroInsideTheRoomsWithShortSteps) {
    const int32_t buttons[] = {LogicalButton::Left, LogicalButton::Right, LogicalButton::Z, LogicalButton::Down,
                               LogicalButton::X};
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int32_t room : {12, 30, 73, 77, 85}) {
        const RoomRow* row = FindRoomRow(room);
        ASSERT_NE(row, nullptr);
        gameState.roomId = room;
        gameState.previousRoomId = room;
        sceneId = SceneId::RoomLoad;
        LoadRoom();
        ASSERT_EQ(sceneId, SceneId::InGame) << "room " << room;
        // Only the terrain matters here: the pictures are left undrawn.
        field.roomImage = field.roomLayerA = field.roomLayerB = field.roomLayerC = field.roomLayerFront = 0;
        const std::vector<std::pair<int32_t, int32_t>> arrivals = ArrivalsOf(*row);
        ASSERT_FALSE(arrivals.empty()) << "room " << room;
        {
            const auto& [x, y] = arrivals.front();
            field.roomEnemyCount = 0;
            hero.playerX = static_cast<float>(x);
            hero.playerY = static_cast<float>(y);
            hero.playerSpeedX = hero.playerMoveX = hero.playerVelocityY = 0.0f;
            HeadlessInput input{};
            float lowest = hero.playerY;
            for (int frame = 0; frame < 1200; frame++) {
                if (frame % 12 == 0) {
                    input = HeadlessInput{};
                    for (int32_t button : buttons) {
                        if (next() % 3 == 0) input.keys[kButtonKeys[button]] = 1;
                    }
                }
                HeadlessSetInput(input);
                UpdateKeyHoldCounts();
                UpdatePadHoldCounts();
                UpdateInGame();
                // A drop's hole takes him out of the room by its exit: the
                // run ends there.
                if (gameState.roomId != room) break;
                playerStatus.playerHp = 60;
                sceneId = SceneId::InGame;
                lowest = std::max(lowest, hero.playerY);
            }
            EXPECT_LE(lowest, worldBounds.bottom) << "room " << room << " from " << x << "," << y;
            EXPECT_GE(hero.playerX, -32.0f) << "room " << room;
            EXPECT_LE(hero.playerX, worldBounds.right + 32.0f) << "room " << room;
        }
    }
}
