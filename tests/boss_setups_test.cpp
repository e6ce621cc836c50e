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
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"
#include "world/field.h"

namespace {

// Every use of a row field is compared against N first, so -1 never reaches storyStage, eventFlags
// or playerX. A row whose stage is N, such as the Lady's, is set up and tested with no stage
// condition at all.
constexpr int N = -1;  // no such test

// One record as the set-up writes it: state, kind, behaviour, x, y,
// radius, innerRadius, facing, hp, ignoresTerrain, knockbackOnHit,
// dropKind, dropCount (no drop where a row leaves them out).
struct RecordRow {
    // Compared one to one with the RoomEnemy fields state, kind and behaviour of the same slot.
    int state, kind, behaviour;
    // Positions are compared with exact float equality, so each must be the very value the set-up
    // writes. Negative ones, like the inactive bats' -640, -310, are checked as written.
    float x, y;
    // inner is listed rather than derived. Most rows give radius minus 2, but the ruins boss has
    // 70 and 70, and the spider plunger has -12 and -12.
    float radius, inner;
    // ignores and knock are compared with ignoresTerrain and knockbackOnHit. hp also decides the
    // expected maxHp for the first maxHpSlots slots.
    int facing, hp, ignores, knock;
    // These default member initializers let a row of eleven values mean no drop. Only the second
    // and fourth bats of the bat boss give DropLifeChip with a count of 1.
    int dropKind = DropNothing, dropCount = 0;
};

// The set-up table: the set-up, room, stage, flag that must be 1, flag that
// must be 0, hero x, a phase pause first, a story boss (snapshot), all
// bullets removed, slots with maxHp, and its records slot by slot. Room
// 170's second form stands at actor slot 6 (the test puts it at 611, 377).
struct SetupRow {
    // The id must equal the row's index. The first test asserts this, so that indexing kSetupRows
    // by a BossSetupId, as the pause test does, reaches the matching row.
    BossSetupId id;
    // room is checked against kBossSetups[id].roomId. stage and the two flags feed MeetGuard and
    // the guard test. heroX is 320 only in rooms 96 and 97; everywhere else it is N.
    int room, stage, flagSet, flagClear, heroX;
    // pause is true only for KnightSecond, KnightFinal and LastBossSecond. story expects a heal
    // snapshot of 3 and 5. clears expects every enemy bullet removed.
    bool pause, story, clears;
    // Slots below this count expect maxHp equal to hp, later slots expect 0. For example, room 57
    // has two records but a count of 1, so its Blade, slot 1, expects maxHp 0. Room 79 has 4 of 4.
    int maxHpSlots;
    // Records are in slot order. Their count must match the set-up's own record table and the
    // roomEnemyCount left after a run.
    std::vector<RecordRow> records;
};
// Sized by kBossSetupCount, so a missing trailing row would be zero-filled with id 0, and the
// order assertion in the first test would stop there.
const SetupRow kSetupRows[kBossSetupCount] = {
    {SetupTrainerRematch, 10, 21, StoryFlag::TrainerDuel, StoryFlag::TrainerBeaten, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::Tekken, EnemyBehaviour::SwordMasterRematch, 400, 304, 16, 14, 0, 2500, 1, 0}}},
    {SetupEggBoss, 15, 4, StoryFlag::EggIntroSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::EggBoss, EnemyBehaviour::EggBoss, 537, 315, 70, 68, 1, 200, 1, 0}}},
    {SetupBatBoss, 25, 7, StoryFlag::BatIntroSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::BossBat, EnemyBehaviour::BatBoss, 640, 310, 60, 58, 0, 200, 1, 0},
      {EnemyInactive, EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1},
      {EnemyInactive, EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1, DropLifeChip, 1},
      {EnemyInactive, EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1},
      {EnemyInactive, EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1, DropLifeChip, 1}}},
    {SetupRobot, 33, 9, StoryFlag::GanymedeIntroSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::Ganymede, EnemyBehaviour::WallRunner, 516, 456, 24, 22, 0, 350, 1, 0}}},
    {SetupRuinsBoss, 53, 11, StoryFlag::RuinsBossIntroSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::Diver, EnemyBehaviour::Diver, 1100, 500, 70, 70, 0, 600, 1, 0}}},
    {SetupGuardian54, 54, 7, N, StoryFlag::Guardian54Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 526, 238, 60, 58, 1, 160, 1, 0}}},
    {SetupGuardian55, 55, 9, N, StoryFlag::Guardian55Beaten, N, false, false, false, 2,
     {{EnemyActive, EnemyKind::ToughEgg, EnemyBehaviour::FastChaser, 400, 263, 32, 30, 1, 120, 0, 0},
      {EnemyActive, EnemyKind::ToughEgg, EnemyBehaviour::Hopper, 313, 263, 32, 30, 1, 120, 0, 0}}},
    {SetupGuardian56, 56, 9, N, StoryFlag::Guardian56Beaten, N, false, false, false, 2,
     {{EnemyActive, EnemyKind::SpBall, EnemyBehaviour::BoxBouncer, 425, 107, 24, 22, 1, 100, 1, 0},
      {EnemyActive, EnemyKind::SpBall, EnemyBehaviour::BoxBouncer, 425, 238, 24, 22, 1, 100, 1, 0}}},
    {SetupGuardian57, 57, 11, N, StoryFlag::Guardian57Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::Blue03, EnemyBehaviour::Still, 400, 84, 36, 34, 1, 250, 1, 0},
      {EnemyActive, EnemyKind::Blade, EnemyBehaviour::Pursuer, 400, 84, 20, 18, 1, kNeverKilledHp, 1, 0}}},
    {SetupGuardian64, 64, 13, N, StoryFlag::Guardian64Beaten, N, false, false, false, 2,
     {{EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 61, 150, 60, 58, 1, 250, 1, 0},
      {EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 579, 335, 60, 58, 1, 250, 1, 0}}},
    {SetupGuardian67, 67, 13, N, StoryFlag::Guardian67Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::StaffGuardian, EnemyBehaviour::StaffGuardian, 560, 208, 30, 28, 1, 350, 1, 0},
      {EnemyActive, EnemyKind::Staff, EnemyBehaviour::Still, 2000, 150, 63, 61, 1, kNeverKilledHp, 1, 0}}},
    {SetupPeko, 69, 13, StoryFlag::PekoTalkSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::RingBoss, EnemyBehaviour::RingBoss, 727, 722, 75, 73, 0, 1000, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, kNeverKilledHp, 1, 0}}},
    {SetupGuardian74, 74, 15, N, StoryFlag::Guardian74Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::MeteorCore, EnemyBehaviour::Still, 572, 199, 16, 14, 1, 400, 1, 0}}},
    {SetupGuardian75, 75, 15, N, StoryFlag::Guardian75Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::VolcanoCore, EnemyBehaviour::Still, 320, 219, 16, 14, 1, 400, 1, 0}}},
    {SetupGuardian76, 76, 15, N, StoryFlag::Guardian76Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::BossUrchin, EnemyBehaviour::BlockTrain, 1500, 288, 32, 30, 1, 300, 1, 0},
      {EnemyActive, EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 700, 304, 16, 14, 1, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 900, 304, 16, 14, 1, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 1100, 304, 16, 14, 1, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 1300, 304, 16, 14, 1, kNeverKilledHp, 1, 0}}},
    {SetupGuardian78, 78, 15, N, StoryFlag::Guardian78Beaten, N, false, false, false, 3,
     {{EnemyActive, EnemyKind::ShaggyEgg, EnemyBehaviour::FastChaser, 400, 288, 32, 30, 1, 250, 0, 0},
      {EnemyActive, EnemyKind::ShaggyEgg, EnemyBehaviour::InertiaChaser, 320, 288, 32, 30, 1, 250, 0, 0},
      {EnemyActive, EnemyKind::ShaggyEgg, EnemyBehaviour::SlowChaser, 500, 288, 32, 30, 1, 250, 0, 0}}},
    {SetupGuardian79, 79, 15, N, StoryFlag::Guardian79Beaten, N, false, false, false, 4,
     {{EnemyActive, EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 500, 150, 24, 22, 1, 200, 1, 0},
      {EnemyActive, EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 80, 180, 24, 22, 1, 200, 1, 0},
      {EnemyActive, EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 560, 400, 24, 22, 1, 200, 1, 0},
      {EnemyActive, EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 320, 238, 24, 22, 1, 200, 1, 0}}},
    {SetupGuardian80, 80, 15, N, StoryFlag::Guardian80Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::ShootingStarCore, EnemyBehaviour::VerticalShuttle, 545, 208, 32, 30, 1, 300, 1, 0},
      {EnemyActive, EnemyKind::Blade, EnemyBehaviour::Pursuer, 500, 208, 20, 18, 1, kNeverKilledHp, 1, 0}}},
    {SetupGuardian81, 81, 15, N, StoryFlag::Guardian81Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::Propeller, EnemyBehaviour::HomingDrifter, 500, 280, 32, 30, 1, 350, 1, 1}}},
    {SetupGuardian83, 83, 15, N, StoryFlag::Guardian83Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::Box, EnemyBehaviour::BouncingGuardian, 450, 304, 20, 18, 1, 300, 1, 0}}},
    {SetupGuardian84, 84, 15, N, StoryFlag::Guardian84Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::Ninja, EnemyBehaviour::DroppingGuardian, 560, 208, 32, 30, 1, 400, 1, 0}}},
    {SetupGuardRobot, 86, 15, StoryFlag::GuardRobotMeetingSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::GanymedeGuard, EnemyBehaviour::LapRunner, 500, 456, 24, 22, 0, 1300, 1, 0}}},
    {SetupGuardian96, 96, 17, N, StoryFlag::Guardian96Beaten, 320, false, false, false, 4,
     {{EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 73, 224, 60, 58, 1, 450, 1, 0},
      {EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 73, 515, 60, 58, 1, 450, 1, 0},
      {EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 550, 224, 60, 58, 1, 450, 1, 0},
      {EnemyActive, EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 550, 515, 60, 58, 1, 450, 1, 0}}},
    {SetupGuardian97, 97, 17, N, StoryFlag::Guardian97Beaten, 320, false, false, false, 1,
     {{EnemyActive, EnemyKind::Slide, EnemyBehaviour::GridRunner, 1000, 1000, 40, 38, 1, 750, 1, 0}}},
    {SetupGuardian98, 98, 17, N, StoryFlag::Guardian98Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::GroundRunner, EnemyBehaviour::BandSwimmer, 538, 448, 50, 48, 1, 850, 1, 0}}},
    {SetupSpider, 102, 17, StoryFlag::SpiderSceneSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::Spider, EnemyBehaviour::Crusher, 500, 360, 75, 73, 0, 1500, 1, 0},
      {EnemyActive, EnemyKind::SpiderPlunger, EnemyBehaviour::Still, 500, 240, -12, -12, 0, kNeverKilledHp, 1, 0},
      {EnemyActive, EnemyKind::SpiderCrusher, EnemyBehaviour::Still, 500, -1000, 170, 168, 0, kNeverKilledHp, 1, 0}}},
    {SetupWarrior, 135, 19, StoryFlag::WarriorIntroSeen, N, N, false, true, false, 1,
     {{EnemyActive, EnemyKind::Horo, EnemyBehaviour::SwordMaster, 400, 425, 16, 14, 0, 2300, 1, 0}}},
    {SetupLady, 147, N, StoryFlag::LadyMeetingSeen, StoryFlag::LadyBeaten, N, false, true, true, 1,
     {{EnemyActive, EnemyKind::Lady, EnemyBehaviour::OrbCaster, 456, 278, 24, 22, 1, 2300, 1, 0},
      {EnemyActive, EnemyKind::LadyOrb, EnemyBehaviour::Still, 456, 2000, 24, 22, 0, 1, 1, 0},
      {EnemyActive, EnemyKind::LadyOrb, EnemyBehaviour::Still, 456, 2000, 24, 22, 0, 1, 1, 0},
      {EnemyActive, EnemyKind::LadyOrb, EnemyBehaviour::Still, 456, 2000, 24, 22, 0, 1, 1, 0}}},
    {SetupKnightFirst, 150, N, StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten, N, false, true, true, 1,
     {{EnemyActive, EnemyKind::KnightFirstForm, EnemyBehaviour::KnightFirstPhase, 530, 359, 30, 28, 1, 700, 1, 0}}},
    {SetupKnightSecond, 150, N, StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten, N, true, false, true, 1,
     {{EnemyActive, EnemyKind::KnightSecondForm, EnemyBehaviour::KnightSecondPhase, 400, 320, 60, 58, 1, 1700, 1, 0}}},
    {SetupKnightFinal, 150, N, StoryFlag::KnightSecondBeaten, StoryFlag::KnightFinalBeaten, N, true, false, true, 1,
     {{EnemyActive, EnemyKind::KnightFinalForm, EnemyBehaviour::KnightThirdPhase, 400, 190, 100, 98, 1, 2500, 1, 0},
      {EnemyActive, EnemyKind::KnightRightArm, EnemyBehaviour::Still, 510, 220, 50, 48, 1, 1700, 1, 0},
      {EnemyActive, EnemyKind::KnightLeftArm, EnemyBehaviour::Still, 290, 220, 50, 48, 1, 1700, 1, 0}}},
    {SetupMother, 153, N, StoryFlag::MotherIntroSeen, StoryFlag::MotherBeaten, N, false, true, true, 1,
     {{EnemyActive, EnemyKind::Mother, EnemyBehaviour::PillarStorm, 560, 430, 62, 60, 1, 4000, 1, 0}}},
    {SetupGuardian163, 163, 21, N, StoryFlag::Guardian163Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::Dt3, EnemyBehaviour::GuardianShuttle, 125, 224, 60, 58, 1, 1200, 1, 0}}},
    {SetupGuardian165, 165, 21, N, StoryFlag::Guardian165Beaten, N, false, false, false, 1,
     {{EnemyActive, EnemyKind::GoldEgg, EnemyBehaviour::WallLeaper, 74, 248, 75, 73, 1, 1300, 1, 0}}},
    {SetupLastBossFirst, 170, N, StoryFlag::LastHallIntroSeen, StoryFlag::LastBossFirstBeaten, N, false, true, true, 1,
     {{EnemyActive, EnemyKind::LastBossFirst, EnemyBehaviour::LastBossFirstPhase, 670, 440, 75, 73, 1, 2000, 1, 0}}},
    {SetupLastBossSecond, 170, N, StoryFlag::LastBossFirstBeaten, StoryFlag::LastBossSecondBeaten, N, true, false, true,
     1,
     {{EnemyActive, EnemyKind::LastBossSecond, EnemyBehaviour::LastBossSecondPhase, 611, 377, 75, 73, 1, 2500, 1, 0}}},
    {SetupLastBossThird, 171, N, StoryFlag::LastBattleBegun, StoryFlag::LastBossThirdBeaten, N, false, true, true, 1,
     {{EnemyActive, EnemyKind::LastBossFinal, EnemyBehaviour::LastBossFinal, 678, 600, 70, 68, 0, 2700, 1, 0}}},
};

// The helpers are static and write the shared globals gameState, eventState, hero, field and
// bossFight's inputs. Every MeetGuard starts from a reset, so one test can walk all the rows in
// turn.
class BossSetupTest : public EventTest {
protected:
    // The guard of a row made to hold (or a fight already running).
    static void MeetGuard(const SetupRow& row) {
        // Resetting first keeps the previous row's fight flag, story stage and flags from leaking
        // into this row's guard.
        ResetGameState();
        ClearEventState();
        // Without a stage in the row, storyStage keeps its reset value, so a set-up with a stage
        // check would not be met.
        if (row.stage != N) gameState.storyStage = row.stage;
        // Only the must-be-1 flag is written. The must-be-0 flag stays at its reset value of 0,
        // which already meets the guard.
        if (row.flagSet != N) gameState.eventFlags[row.flagSet] = 1;
        // The hero is put exactly at the row's threshold: 320 passes, while the guard test's 319.5
        // does not. Rows without a threshold get 0.
        hero.playerX = row.heroX != N ? static_cast<float>(row.heroX) : 0.0f;
        // Starting the cursor at kPhasePauseFrames makes a later phase's pause already spent, so
        // RunBossSetup returns Ran on the first call. The pause test sets it back to 0 to watch
        // the whole pause.
        if (row.pause) eventState.choiceCursor = kPhasePauseFrames;
        // Written for every row, but only the LastBossSecond record reads it. It expects 611, 377,
        // the position placed in actor slot 6.
        eventState.actorX[6] = 611.0f;
        eventState.actorY[6] = 377.0f;
        // The three counts 3, 4 and 5 differ so that the snapshot checks can tell the entries
        // apart. Index 0 should hold the Dango count, 3, and index 2 the ManDango count, 5.
        gameState.itemCounts[ItemKind::Dango] = 3;
        gameState.itemCounts[ItemKind::SuperDango] = 4;
        gameState.itemCounts[ItemKind::ManDango] = 5;
        // 30 is a marker. A run must overwrite it with the record count, and a held-back run must
        // leave it at 30.
        ClearField();
        field.roomEnemyCount = 30;
        // With every bullet live, a clearing set-up must bring the count to 0 and any other must
        // leave kEnemyBulletSlots.
        for (EnemyBullet& b : field.enemyBullets) b.active = 1;
    }
    // Sums the active fields. This counts live bullets because MeetGuard and the set-up leave
    // active at 0 or 1.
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
    // A running total over all rows. The closing check against 74 catches a row or record added or
    // dropped without the total being updated.
    int records = 0;
    for (int32_t id = 0; id < kBossSetupCount; ++id) {
        const SetupRow& row = kSetupRows[id];
        // ASSERT rather than EXPECT: a row out of order would make every later comparison in the
        // loop meaningless.
        ASSERT_EQ(row.id, id) << "the rows stand in the order of the set-ups";
        EXPECT_EQ(kBossSetups[id].roomId, row.room) << "set-up " << id;
        const int count = static_cast<int>(row.records.size());
        EXPECT_EQ(static_cast<int>(kBossSetups[id].records.size()), count) << "room " << row.room;
        MeetGuard(row);
        // ASSERT, because if the set-up did not run, the record checks below would only read the
        // cleared field.
        ASSERT_EQ(RunBossSetup(row.id), BossSetupResult::Ran) << "room " << row.room;
        EXPECT_EQ(field.roomEnemyCount, count) << "room " << row.room;
        for (int slot = 0; slot < count; ++slot, ++records) {
            const RecordRow& want = row.records[slot];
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
            // The maxHp expectation is taken from the slot index, as described on maxHpSlots.
            EXPECT_EQ(got.maxHp, slot < row.maxHpSlots ? want.hp : 0) << where;
            // The behaviour must start afresh: state, timer and horizontal speed are all 0 right
            // after the set-up.
            EXPECT_EQ(got.aiState, 0) << where;
            EXPECT_EQ(got.aiTimer, 0) << where;
            EXPECT_EQ(got.vx, 0.0f) << where;
        }
        EXPECT_EQ(bossFight.bossFightActive, 1) << "room " << row.room;
        // Non-story rows expect 0, since only story bosses take the snapshot and ResetGameState
        // leaves it empty.
        const int snapshot = row.story ? 3 : 0;
        EXPECT_EQ(bossFight.healItemSnapshot[0], snapshot) << "room " << row.room;
        EXPECT_EQ(bossFight.healItemSnapshot[2], row.story ? 5 : 0) << "room " << row.room;
        EXPECT_EQ(ActiveBullets(), row.clears ? 0 : kEnemyBulletSlots) << "room " << row.room;
        // A second call, with bossFightActive now 1 and the guard otherwise still met, must return
        // NotDue.
        EXPECT_EQ(RunBossSetup(row.id), BossSetupResult::NotDue) << "room " << row.room;
    }
    // Summing the record counts of all the rows must give 74.
    EXPECT_EQ(records, 74) << "the set-ups write 74 records in all";
}

// Each part of a guard keeps its set-up from running when it fails.
TEST_F(BossSetupTest, EachPartOfAGuardHoldsTheSetUpBack) {
    // For each row, each part of its guard is broken on its own after a full MeetGuard, so that
    // only that part can be what holds the set-up back.
    for (int32_t id = 0; id < kBossSetupCount; ++id) {
        const SetupRow& row = kSetupRows[id];
        const BossSetupId setup = static_cast<BossSetupId>(id);
        if (row.stage != N) {
            MeetGuard(row);
            // One stage past the row's, for example 21 to 22, must already fail the stage check.
            gameState.storyStage = row.stage + 1;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": stage";
        }
        if (row.flagSet != N) {
            MeetGuard(row);
            // Clears the intro flag that MeetGuard just set.
            gameState.eventFlags[row.flagSet] = 0;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": intro";
        }
        if (row.flagClear != N) {
            MeetGuard(row);
            // Sets the flag that must be 0, the one a fight already won leaves at 1.
            gameState.eventFlags[row.flagClear] = 1;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": won";
        }
        if (row.heroX != N) {
            MeetGuard(row);
            // Half a pixel short of the threshold, 319.5 against 320, fails the hero-x check.
            hero.playerX = static_cast<float>(row.heroX) - 0.5f;
            EXPECT_EQ(RunBossSetup(setup), BossSetupResult::NotDue) << "room " << row.room << ": hero x";
        }
        // These read the state left by the last part tried for the row. Every row has at least one
        // flag part, so at least one held-back run is always checked here.
        EXPECT_EQ(bossFight.bossFightActive, 0) << "room " << row.room;
        EXPECT_EQ(field.roomEnemyCount, 30) << "room " << row.room;
    }
}

// A later phase pauses 60 frames with its picture blinking (shown on even
// frame counts) and starts on the 61st, the count back at 0.
TEST_F(BossSetupTest, ALaterPhaseStartsAfterSixtyBlinkingFrames) {
    // MeetGuard sets the cursor to the end of the pause; setting it back to 0 here makes the whole
    // 60-frame pause play out.
    MeetGuard(kSetupRows[SetupKnightSecond]);
    eventState.choiceCursor = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        // frameCounter alone decides the blink. Frame 2 is shown, frame 3 is hidden.
        frameCounter = frame;
        const BossSetupResult result = RunBossSetup(SetupKnightSecond);
        ASSERT_EQ(result, frame % 2 == 0 ? BossSetupResult::PauseShown : BossSetupResult::PauseHidden) << frame;
        // The cursor advances by one per call, so it doubles as the pause's frame count.
        ASSERT_EQ(eventState.choiceCursor, frame);
    }
    EXPECT_EQ(bossFight.bossFightActive, 0);
    // The 61st call starts the fight, resets the cursor and writes the second form's 1700 hp.
    EXPECT_EQ(RunBossSetup(SetupKnightSecond), BossSetupResult::Ran);
    EXPECT_EQ(eventState.choiceCursor, 0);
    EXPECT_EQ(field.roomEnemies[0].hp, 1700);
    // KnightSecond is not a story row, so the snapshot left empty by the reset stays 0 even though
    // MeetGuard set a Dango count of 3.
    EXPECT_EQ(bossFight.healItemSnapshot[0], 0) << "a later phase keeps the first phase's snapshot";
}

// The lock scene of a guardian room: it waits for the hero to land, then
// freezes him, plays the lock's click to its end, tells of it, and sets
// the way's flag at its end; it runs once.
TEST_F(BossSetupTest, TheLockSceneOpensTheWayOnce) {
    // The click sound is registered and sound calls are recorded, so CountPlays and Calls can see
    // the click.
    GiveSound(kSndDoorClick);
    HeadlessSetRecordMask(kRecordSound);
    // Binds the scene to room 57's guardian flag and its unlock flag; only result changes between
    // frames.
    auto scene = [](LockSceneResult* result) {
        *result = RunGuardianLockScene(kGuardianLockTalk, StoryFlag::Guardian57Beaten, StoryFlag::Room57Unlocked);
    };
    LockSceneResult result = LockSceneResult::NotDue;
    // With Guardian57Beaten still 0, the scene reports NotDue.
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::NotDue) << "the guardian still stands";
    gameState.eventFlags[StoryFlag::Guardian57Beaten] = 1;
    // A jumping hero keeps the scene waiting, HeroInAir, without starting the event.
    hero.playerJumping = 1;
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::HeroInAir);
    EXPECT_EQ(eventState.eventActive, 0);
    hero.playerJumping = 0;
    // A nonzero speed, so that the scene's freeze of the hero shows as 0.
    hero.playerSpeedX = 40.0f;
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::Running);
    EXPECT_EQ(eventState.eventActive, 1);
    EXPECT_EQ(hero.playerSpeedX, 0.0f);
    EXPECT_EQ(CountPlays(kSndDoorClick), 1);
    // The first argument of the last PlaySoundMem call is checked to be 0, which this test reads
    // as the sound played to its end.
    EXPECT_EQ(Calls("PlaySoundMem").back().a, 0) << "played to its end";
    EXPECT_EQ(eventState.eventStep, 110);
    EventFrame([&] { scene(&result); });
    // The next frame shows the message, checked by its first text row.
    EXPECT_EQ(Row(0), U8(u8"ロ"));
    // Pressing Z advances past the message, to step 14.
    EventFrame([&] { scene(&result); }, {LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, 14);
    EventFrame([&] { scene(&result); });
    // The closing frame sets the way's flag and returns the event step and message window to 0.
    EXPECT_EQ(gameState.eventFlags[StoryFlag::Room57Unlocked], 1);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(eventState.messageWindowState, 0);
    // Run once more after it has finished, with Room57Unlocked now 1, the scene reports NotDue
    // again, so it does not replay.
    EventFrame([&] { scene(&result); });
    EXPECT_EQ(result, LockSceneResult::NotDue);
}
