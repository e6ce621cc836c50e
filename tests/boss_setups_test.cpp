// The 37 boss and guardian set-ups, guard by guard and record by record,
// written out again here and run through the set-up routine itself; the
// routine's once-only rule, its dumpling snapshot and bullet clearing, the
// phase pauses, and the guardian rooms' lock scene.
#include <string>
#include <vector>

#include "event_fixture.h"

#include "events/boss_setups.h"
#include "story/talk/shared_talks.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/field.h"

namespace {

constexpr int N = -1;  // no such test

// The set-up table: room, stage, flag that must be 1, flag that must be 0,
// hero x, a phase pause first, a story boss (snapshot), all bullets
// removed, records, slots with maxHp.
struct SetupRow {
    int room, stage, flagSet, flagClear, heroX;
    bool pause, story, clears;
    int records, maxHpSlots;
};
const SetupRow kSetupRows[kBossSetupCount] = {
    {10, 21, 144, 143, N, false, true, false, 1, 1},
    {15, 4, 9, N, N, false, true, false, 1, 1},
    {25, 7, 20, N, N, false, true, false, 5, 1},
    {33, 9, 30, N, N, false, true, false, 1, 1},
    {53, 11, 48, N, N, false, true, false, 1, 1},
    {54, 7, N, 40, N, false, false, false, 1, 1},
    {55, 9, N, 42, N, false, false, false, 2, 2},
    {56, 9, N, 44, N, false, false, false, 2, 2},
    {57, 11, N, 46, N, false, false, false, 2, 1},
    {64, 13, N, 60, N, false, false, false, 2, 2},
    {67, 13, N, 62, N, false, false, false, 2, 1},
    {69, 13, 64, N, N, false, true, false, 9, 1},
    {74, 15, N, 77, N, false, false, false, 1, 1},
    {75, 15, N, 79, N, false, false, false, 1, 1},
    {76, 15, N, 81, N, false, false, false, 5, 1},
    {78, 15, N, 83, N, false, false, false, 3, 3},
    {79, 15, N, 85, N, false, false, false, 4, 4},
    {80, 15, N, 87, N, false, false, false, 2, 1},
    {81, 15, N, 89, N, false, false, false, 1, 1},
    {83, 15, N, 91, N, false, false, false, 1, 1},
    {84, 15, N, 93, N, false, false, false, 1, 1},
    {86, 15, 95, N, N, false, true, false, 1, 1},
    {96, 17, N, 105, 320, false, false, false, 4, 4},
    {97, 17, N, 107, 320, false, false, false, 1, 1},
    {98, 17, N, 109, N, false, false, false, 1, 1},
    {102, 17, 111, N, N, false, true, false, 3, 1},
    {135, 19, 124, N, N, false, true, false, 1, 1},
    {147, N, 147, 148, N, false, true, true, 4, 1},
    {150, N, 153, 154, N, false, true, true, 1, 1},
    {150, N, 154, 155, N, true, false, true, 1, 1},
    {150, N, 155, 156, N, true, false, true, 3, 1},
    {153, N, 160, 161, N, false, true, true, 1, 1},
    {163, 21, N, 169, N, false, false, false, 1, 1},
    {165, 21, N, 171, N, false, false, false, 1, 1},
    {170, N, 173, 174, N, false, true, true, 1, 1},
    {170, N, 174, 175, N, true, false, true, 1, 1},
    {171, N, 178, 179, N, false, true, true, 1, 1},
};

// The records table, set-up by set-up and slot by slot: state, kind,
// behaviour, x, y, radius, innerRadius, facing, hp, ignoresTerrain,
// knockbackOnHit, dropKind, dropCount. Room 170's second form stands at
// actor slot 6 (the test puts it at 611, 377).
struct RecordRow {
    int state, kind, behaviour;
    float x, y;
    float radius, inner;
    int facing, hp, ignores, knock, dropKind, dropCount;
};
const RecordRow kRecordRows[kBossRecordCount] = {
    {1, 51, 39, 400, 304, 16, 14, 0, 2500, 1, 0, 0, 0},
    {1, 7, 6, 537, 315, 70, 68, 1, 200, 1, 0, 0, 0},
    {1, 8, 9, 640, 310, 60, 58, 0, 200, 1, 0, 0, 0},
    {0, 2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 0, 0},
    {0, 2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 1, 1},
    {0, 2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 0, 0},
    {0, 2, 10, -640, -310, 16, 14, 1, 10, 1, 1, 1, 1},
    {1, 11, 14, 516, 456, 24, 22, 0, 350, 1, 0, 0, 0},
    {1, 21, 21, 1100, 500, 70, 70, 0, 600, 1, 0, 0, 0},
    {1, 16, 18, 526, 238, 60, 58, 1, 160, 1, 0, 0, 0},
    {1, 17, 4, 400, 263, 32, 30, 1, 120, 0, 0, 0, 0},
    {1, 17, 11, 313, 263, 32, 30, 1, 120, 0, 0, 0, 0},
    {1, 18, 19, 425, 107, 24, 22, 1, 100, 1, 0, 0, 0},
    {1, 18, 19, 425, 238, 24, 22, 1, 100, 1, 0, 0, 0},
    {1, 20, 0, 400, 84, 36, 34, 1, 250, 1, 0, 0, 0},
    {1, 19, 20, 400, 84, 20, 18, 1, -310, 1, 0, 0, 0},
    {1, 16, 18, 61, 150, 60, 58, 1, 250, 1, 0, 0, 0},
    {1, 16, 18, 579, 335, 60, 58, 1, 250, 1, 0, 0, 0},
    {1, 23, 22, 560, 208, 30, 28, 1, 350, 1, 0, 0, 0},
    {1, 24, 0, 2000, 150, 63, 61, 1, -310, 1, 0, 0, 0},
    {1, 25, 23, 727, 722, 75, 73, 0, 1000, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 26, 0, 2000, 456, 16, 14, 0, -310, 1, 0, 0, 0},
    {1, 28, 0, 572, 199, 16, 14, 1, 400, 1, 0, 0, 0},
    {1, 29, 0, 320, 219, 16, 14, 1, 400, 1, 0, 0, 0},
    {1, 30, 25, 1500, 288, 32, 30, 1, 300, 1, 0, 0, 0},
    {1, 27, 25, 700, 304, 16, 14, 1, -310, 1, 0, 0, 0},
    {1, 27, 25, 900, 304, 16, 14, 1, -310, 1, 0, 0, 0},
    {1, 27, 25, 1100, 304, 16, 14, 1, -310, 1, 0, 0, 0},
    {1, 27, 25, 1300, 304, 16, 14, 1, -310, 1, 0, 0, 0},
    {1, 31, 4, 400, 288, 32, 30, 1, 250, 0, 0, 0, 0},
    {1, 31, 31, 320, 288, 32, 30, 1, 250, 0, 0, 0, 0},
    {1, 31, 1, 500, 288, 32, 30, 1, 250, 0, 0, 0, 0},
    {1, 32, 26, 500, 150, 24, 22, 1, 200, 1, 0, 0, 0},
    {1, 32, 26, 80, 180, 24, 22, 1, 200, 1, 0, 0, 0},
    {1, 32, 26, 560, 400, 24, 22, 1, 200, 1, 0, 0, 0},
    {1, 32, 26, 320, 238, 24, 22, 1, 200, 1, 0, 0, 0},
    {1, 33, 27, 545, 208, 32, 30, 1, 300, 1, 0, 0, 0},
    {1, 19, 20, 500, 208, 20, 18, 1, -310, 1, 0, 0, 0},
    {1, 34, 28, 500, 280, 32, 30, 1, 350, 1, 1, 0, 0},
    {1, 35, 29, 450, 304, 20, 18, 1, 300, 1, 0, 0, 0},
    {1, 36, 30, 560, 208, 32, 30, 1, 400, 1, 0, 0, 0},
    {1, 37, 32, 500, 456, 24, 22, 0, 1300, 1, 0, 0, 0},
    {1, 16, 18, 73, 224, 60, 58, 1, 450, 1, 0, 0, 0},
    {1, 16, 18, 73, 515, 60, 58, 1, 450, 1, 0, 0, 0},
    {1, 16, 18, 550, 224, 60, 58, 1, 450, 1, 0, 0, 0},
    {1, 16, 18, 550, 515, 60, 58, 1, 450, 1, 0, 0, 0},
    {1, 43, 34, 1000, 1000, 40, 38, 1, 750, 1, 0, 0, 0},
    {1, 44, 35, 538, 448, 50, 48, 1, 850, 1, 0, 0, 0},
    {1, 45, 36, 500, 360, 75, 73, 0, 1500, 1, 0, 0, 0},
    {1, 46, 0, 500, 240, -12, -12, 0, -310, 1, 0, 0, 0},
    {1, 47, 0, 500, -1000, 170, 168, 0, -310, 1, 0, 0, 0},
    {1, 50, 38, 400, 425, 16, 14, 0, 2300, 1, 0, 0, 0},
    {1, 52, 40, 456, 278, 24, 22, 1, 2300, 1, 0, 0, 0},
    {1, 67, 0, 456, 2000, 24, 22, 0, 1, 1, 0, 0, 0},
    {1, 67, 0, 456, 2000, 24, 22, 0, 1, 1, 0, 0, 0},
    {1, 67, 0, 456, 2000, 24, 22, 0, 1, 1, 0, 0, 0},
    {1, 53, 41, 530, 359, 30, 28, 1, 700, 1, 0, 0, 0},
    {1, 54, 42, 400, 320, 60, 58, 1, 1700, 1, 0, 0, 0},
    {1, 55, 43, 400, 190, 100, 98, 1, 2500, 1, 0, 0, 0},
    {1, 56, 0, 510, 220, 50, 48, 1, 1700, 1, 0, 0, 0},
    {1, 57, 0, 290, 220, 50, 48, 1, 1700, 1, 0, 0, 0},
    {1, 58, 44, 560, 430, 62, 60, 1, 4000, 1, 0, 0, 0},
    {1, 62, 18, 125, 224, 60, 58, 1, 1200, 1, 0, 0, 0},
    {1, 63, 45, 74, 248, 75, 73, 1, 1300, 1, 0, 0, 0},
    {1, 64, 46, 670, 440, 75, 73, 1, 2000, 1, 0, 0, 0},
    {1, 65, 47, 611, 377, 75, 73, 1, 2500, 1, 0, 0, 0},
    {1, 66, 48, 678, 600, 70, 68, 0, 2700, 1, 0, 0, 0},
};

class BossSetupTest : public EventTest {
protected:
    // The guard of a row made to hold (or a fight already running).
    static void MeetGuard(const SetupRow& row) {
        ResetGameState();
        ClearEventState();
        if (row.stage != N) gameState.storyStage = row.stage;
        if (row.flagSet != N) gameState.eventFlags[row.flagSet] = 1;
        hero.playerX = row.heroX != N ? static_cast<float>(row.heroX) : 0.0f;
        if (row.pause) eventState.choiceCursor = kPhasePauseFrames;
        eventState.actorX[6] = 611.0f;
        eventState.actorY[6] = 377.0f;
        gameState.itemCounts[ItemKind::Dango] = 3;
        gameState.itemCounts[ItemKind::SuperDango] = 4;
        gameState.itemCounts[ItemKind::ManDango] = 5;
        ClearField();
        field.roomEnemyCount = 30;
        for (EnemyBullet& b : field.enemyBullets) b.active = 1;
    }
    static int ActiveBullets() {
        int n = 0;
        for (const EnemyBullet& b : field.enemyBullets) n += b.active;
        return n;
    }
};

}  // namespace

// Every set-up, its guard met, writes its records slot by slot with the
// count, maxHp in its slots, the behaviour started afresh, the fight flag,
// the snapshot (story bosses only) and the bullets cleared (late set-ups
// only); it then does not run again while the fight lasts.
TEST_F(BossSetupTest, EverySetUpWritesItsRecordsOnce) {
    int record = 0;
    for (int32_t id = 0; id < kBossSetupCount; ++id) {
        const SetupRow& row = kSetupRows[id];
        EXPECT_EQ(kBossSetups[id].roomId, row.room) << "set-up " << id;
        MeetGuard(row);
        ASSERT_EQ(RunBossSetup(static_cast<BossSetupId>(id)), BossSetupResult::Ran) << "room " << row.room;
        EXPECT_EQ(field.roomEnemyCount, row.records) << "room " << row.room;
        for (int slot = 0; slot < row.records; ++slot, ++record) {
            const RecordRow& want = kRecordRows[record];
            const RoomEnemy& got = field.roomEnemies[slot];
            const std::string where = "room " + std::to_string(row.room) + " slot " + std::to_string(slot);
            EXPECT_EQ(got.state, want.state) << where;
            EXPECT_EQ(got.kind, want.kind) << where;
            EXPECT_EQ(got.behaviour, want.behaviour) << where;
            EXPECT_EQ(got.x, want.x) << where;
            EXPECT_EQ(got.y, want.y) << where;
            EXPECT_EQ(got.radius, want.radius) << where;
            EXPECT_EQ(got.innerRadius, want.inner) << where;
            EXPECT_EQ(got.facing, want.facing) << where;
            EXPECT_EQ(got.hp, want.hp) << where;
            EXPECT_EQ(got.ignoresTerrain, want.ignores) << where;
            EXPECT_EQ(got.knockbackOnHit, want.knock) << where;
            EXPECT_EQ(got.dropKind, want.dropKind) << where;
            EXPECT_EQ(got.dropCount, want.dropCount) << where;
            EXPECT_EQ(got.maxHp, slot < row.maxHpSlots ? want.hp : 0) << where;
            EXPECT_EQ(got.aiState, 0) << where;
            EXPECT_EQ(got.aiTimer, 0) << where;
            EXPECT_EQ(got.vx, 0.0f) << where;
        }
        EXPECT_EQ(bossFight.bossFightActive, 1) << "room " << row.room;
        const int snapshot = row.story ? 3 : 0;
        EXPECT_EQ(bossFight.healItemSnapshot[0], snapshot) << "room " << row.room;
        EXPECT_EQ(bossFight.healItemSnapshot[2], row.story ? 5 : 0) << "room " << row.room;
        EXPECT_EQ(ActiveBullets(), row.clears ? 0 : kEnemyBulletSlots) << "room " << row.room;
        EXPECT_EQ(RunBossSetup(static_cast<BossSetupId>(id)), BossSetupResult::NotDue) << "room " << row.room;
    }
    EXPECT_EQ(record, kBossRecordCount);
}

// Each part of a guard keeps its set-up from running when it fails.
TEST_F(BossSetupTest, EachPartOfAGuardHoldsTheSetUpBack) {
    for (int32_t id = 0; id < kBossSetupCount; ++id) {
        const SetupRow& row = kSetupRows[id];
        const BossSetupId setup = static_cast<BossSetupId>(id);
        if (row.stage != N) {
            MeetGuard(row);
            gameState.storyStage = row.stage + 1;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": stage";
        }
        if (row.flagSet != N) {
            MeetGuard(row);
            gameState.eventFlags[row.flagSet] = 0;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": intro";
        }
        if (row.flagClear != N) {
            MeetGuard(row);
            gameState.eventFlags[row.flagClear] = 1;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": won";
        }
        if (row.heroX != N) {
            MeetGuard(row);
            hero.playerX = static_cast<float>(row.heroX) - 0.5f;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": hero x";
        }
        EXPECT_EQ(bossFight.bossFightActive, 0) << "room " << row.room;
        EXPECT_EQ(field.roomEnemyCount, 30) << "room " << row.room;
    }
}

// A later phase pauses 60 frames with its picture blinking (shown on even
// frame counts) and starts on the 61st, the count back at 0.
TEST_F(BossSetupTest, ALaterPhaseStartsAfterSixtyBlinkingFrames) {
    MeetGuard(kSetupRows[SetupKnightSecond]);
    eventState.choiceCursor = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        frameCounter = frame;
        const BossSetupResult result = RunBossSetup(SetupKnightSecond);
        ASSERT_EQ(result, frame % 2 == 0 ? BossSetupResult::PauseShown : BossSetupResult::PauseHidden) << frame;
        ASSERT_EQ(eventState.choiceCursor, frame);
    }
    EXPECT_EQ(bossFight.bossFightActive, 0);
    EXPECT_EQ(RunBossSetup(SetupKnightSecond), BossSetupResult::Ran);
    EXPECT_EQ(eventState.choiceCursor, 0);
    EXPECT_EQ(field.roomEnemies[0].hp, 1700);
    EXPECT_EQ(bossFight.healItemSnapshot[0], 0) << "a later phase keeps the first phase's snapshot";
}

// The lock scene of a guardian room: it waits for the hero to land, then
// freezes him, plays the lock's click to its end, tells of it, and sets
// the way's flag at its end; it runs once.
TEST_F(BossSetupTest, TheLockSceneOpensTheWayOnce) {
    GiveSound(kSndDoorClick);
    HeadlessSetRecordMask(kRecordSound);
    auto scene = [](LockSceneResult* result) { *result = RunGuardianLockScene(kGuardianLockTalk, 46, 47); };
    LockSceneResult result = LockSceneResult::NotDue;
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::NotDue) << "the guardian still stands";
    gameState.eventFlags[46] = 1;
    hero.playerJumping = 1;
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::HeroInAir);
    EXPECT_EQ(eventState.eventActive, 0);
    hero.playerJumping = 0;
    hero.playerSpeedX = 40.0f;
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::Running);
    EXPECT_EQ(eventState.eventActive, 1);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
    EXPECT_EQ(CountPlays(kSndDoorClick), 1);
    EXPECT_EQ(Calls("PlaySoundMem").back().a, 0) << "played to its end";
    EXPECT_EQ(eventState.eventStep, 110);
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(Row(0), U8(u8"ロ"));
    EventFrame([&] { scene(&result); }, {LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, 14);
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(gameState.eventFlags[47], 1);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(eventState.messageWindowState, 0);
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::NotDue);
}
