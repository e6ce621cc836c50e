/*
 * Holds the table of boss and guardian set-ups and the code that starts a fight from one row of
 * it. Each row pairs a guard (story stage, a flag that must be 1, a flag that must be 0, a hero x)
 * with a span of constant enemy records, and RunBossSetup, indexed by BossSetupId, checks the
 * fight flag and then the guard through BossSetupGuardHolds. It counts the pause of a later phase,
 * then turns each record into the room's enemy table through MakeBossEnemy, resets slot 0's AI,
 * raises bossFightActive and copies hp into maxHp. A compile-time check makes the row order and
 * the record counts hold before any of this runs.
 */
#include "events/boss_setups.h"

#include "events/event_steps.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// Short local name for kNoTest (-1). BossSetupGuardHolds reads it as "skip this test", and
// MakeBossEnemy reads it as "no position slot"; the int8_t positionSlot and this int16_t both
// promote to int, so -1 still equals -1.
constexpr int16_t kNone = kNoTest;

// Each set-up's records, slot by slot: slot 0 is the boss or the first
// guardian, the slots after it its fellows, parts and props.

// Room 10, the trainer's rematch.
constexpr BossRecord kTrainerRematchRecords[] = {
    {.kind = EnemyKind::Tekken, .behaviour = EnemyBehaviour::SwordMasterRematch, .x = 400, .y = 304,
     .radius = 16, .innerRadius = 14, .facing = 0, .hp = 2500},
};

// Room 15, the egg boss.
constexpr BossRecord kEggBossRecords[] = {
    {.kind = EnemyKind::EggBoss, .behaviour = EnemyBehaviour::EggBoss, .x = 537, .y = 315,
     .radius = 70, .innerRadius = 68, .facing = 1, .hp = 200},
};

// Room 25, the bat boss and four bats that wait outside the room; the second
// and the fourth leave a life chip.
constexpr BossRecord kBatBossRecords[] = {
    {.kind = EnemyKind::BossBat, .behaviour = EnemyBehaviour::BatBoss, .x = 640, .y = 310,
     .radius = 60, .innerRadius = 58, .facing = 0, .hp = 200},
    {.state = EnemyInactive, .kind = EnemyKind::Bat, .behaviour = EnemyBehaviour::AimedMinion, .x = -640, .y = -310,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = 10, .knockbackOnHit = 1},
    {.state = EnemyInactive, .kind = EnemyKind::Bat, .behaviour = EnemyBehaviour::AimedMinion, .x = -640, .y = -310,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = 10, .knockbackOnHit = 1,
     .dropKind = DropLifeChip, .dropCount = 1},
    {.state = EnemyInactive, .kind = EnemyKind::Bat, .behaviour = EnemyBehaviour::AimedMinion, .x = -640, .y = -310,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = 10, .knockbackOnHit = 1},
    {.state = EnemyInactive, .kind = EnemyKind::Bat, .behaviour = EnemyBehaviour::AimedMinion, .x = -640, .y = -310,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = 10, .knockbackOnHit = 1,
     .dropKind = DropLifeChip, .dropCount = 1},
};

// Room 33, the robot.
constexpr BossRecord kRobotRecords[] = {
    {.kind = EnemyKind::Ganymede, .behaviour = EnemyBehaviour::WallRunner, .x = 516, .y = 456,
     .radius = 24, .innerRadius = 22, .facing = 0, .hp = 350},
};

// Room 53, the first ruins boss.
constexpr BossRecord kRuinsBossRecords[] = {
    {.kind = EnemyKind::Diver, .behaviour = EnemyBehaviour::Diver, .x = 1100, .y = 500,
     .radius = 70, .innerRadius = 70, .facing = 0, .hp = 600},
};

// Room 54.
constexpr BossRecord kGuardian54Records[] = {
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 526, .y = 238,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 160},
};

// Room 55.
constexpr BossRecord kGuardian55Records[] = {
    {.kind = EnemyKind::ToughEgg, .behaviour = EnemyBehaviour::FastChaser, .x = 400, .y = 263,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 120, .ignoresTerrain = 0},
    {.kind = EnemyKind::ToughEgg, .behaviour = EnemyBehaviour::Hopper, .x = 313, .y = 263,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 120, .ignoresTerrain = 0},
};

// Room 56.
constexpr BossRecord kGuardian56Records[] = {
    {.kind = EnemyKind::SpBall, .behaviour = EnemyBehaviour::BoxBouncer, .x = 425, .y = 107,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 100},
    {.kind = EnemyKind::SpBall, .behaviour = EnemyBehaviour::BoxBouncer, .x = 425, .y = 238,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 100},
};

// Room 57, the guardian and its invulnerable core.
constexpr BossRecord kGuardian57Records[] = {
    {.kind = EnemyKind::Blue03, .behaviour = EnemyBehaviour::Still, .x = 400, .y = 84,
     .radius = 36, .innerRadius = 34, .facing = 1, .hp = 250},
    {.kind = EnemyKind::Blade, .behaviour = EnemyBehaviour::Pursuer, .x = 400, .y = 84,
     .radius = 20, .innerRadius = 18, .facing = 1, .hp = kNeverKilledHp},
};

// Room 64.
constexpr BossRecord kGuardian64Records[] = {
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 61, .y = 150,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 250},
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 579, .y = 335,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 250},
};

// Room 67, the guardian and an invulnerable part far right.
constexpr BossRecord kGuardian67Records[] = {
    {.kind = EnemyKind::StaffGuardian, .behaviour = EnemyBehaviour::StaffGuardian, .x = 560, .y = 208,
     .radius = 30, .innerRadius = 28, .facing = 1, .hp = 350},
    {.kind = EnemyKind::Staff, .behaviour = EnemyBehaviour::Still, .x = 2000, .y = 150,
     .radius = 63, .innerRadius = 61, .facing = 1, .hp = kNeverKilledHp},
};

// Room 69, the boss and eight invulnerable parts, all alike, far right.
constexpr BossRecord kRingOrb = {.kind = EnemyKind::RingOrb, .behaviour = EnemyBehaviour::Still, .x = 2000, .y = 456,
                                 .radius = 16, .innerRadius = 14, .facing = 0, .hp = kNeverKilledHp};
// Nine records: the boss in slot 0 and eight copies of kRingOrb in slots 1 to 8. Nine must not
// exceed kRoomEnemySlots, which the compile-time check enforces, and with maxHpSlots 1 only the
// boss gets maxHp written.
constexpr BossRecord kPekoRecords[] = {
    {.kind = EnemyKind::RingBoss, .behaviour = EnemyBehaviour::RingBoss, .x = 727, .y = 722,
     .radius = 75, .innerRadius = 73, .facing = 0, .hp = 1000},
    kRingOrb, kRingOrb, kRingOrb, kRingOrb, kRingOrb, kRingOrb, kRingOrb, kRingOrb,
};

// Room 74.
constexpr BossRecord kGuardian74Records[] = {
    {.kind = EnemyKind::MeteorCore, .behaviour = EnemyBehaviour::Still, .x = 572, .y = 199,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = 400},
};

// Room 75.
constexpr BossRecord kGuardian75Records[] = {
    {.kind = EnemyKind::VolcanoCore, .behaviour = EnemyBehaviour::Still, .x = 320, .y = 219,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = 400},
};

// Room 76, the guardian and four invulnerable parts.
constexpr BossRecord kGuardian76Records[] = {
    {.kind = EnemyKind::BossUrchin, .behaviour = EnemyBehaviour::BlockTrain, .x = 1500, .y = 288,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 300},
    {.kind = EnemyKind::BlueUrchin, .behaviour = EnemyBehaviour::BlockTrain, .x = 700, .y = 304,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = kNeverKilledHp},
    {.kind = EnemyKind::BlueUrchin, .behaviour = EnemyBehaviour::BlockTrain, .x = 900, .y = 304,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = kNeverKilledHp},
    {.kind = EnemyKind::BlueUrchin, .behaviour = EnemyBehaviour::BlockTrain, .x = 1100, .y = 304,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = kNeverKilledHp},
    {.kind = EnemyKind::BlueUrchin, .behaviour = EnemyBehaviour::BlockTrain, .x = 1300, .y = 304,
     .radius = 16, .innerRadius = 14, .facing = 1, .hp = kNeverKilledHp},
};

// Room 78.
constexpr BossRecord kGuardian78Records[] = {
    {.kind = EnemyKind::ShaggyEgg, .behaviour = EnemyBehaviour::FastChaser, .x = 400, .y = 288,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 250, .ignoresTerrain = 0},
    {.kind = EnemyKind::ShaggyEgg, .behaviour = EnemyBehaviour::InertiaChaser, .x = 320, .y = 288,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 250, .ignoresTerrain = 0},
    {.kind = EnemyKind::ShaggyEgg, .behaviour = EnemyBehaviour::SlowChaser, .x = 500, .y = 288,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 250, .ignoresTerrain = 0},
};

// Room 79.
constexpr BossRecord kGuardian79Records[] = {
    {.kind = EnemyKind::HpBall, .behaviour = EnemyBehaviour::DiagonalBouncer, .x = 500, .y = 150,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 200},
    {.kind = EnemyKind::HpBall, .behaviour = EnemyBehaviour::DiagonalBouncer, .x = 80, .y = 180,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 200},
    {.kind = EnemyKind::HpBall, .behaviour = EnemyBehaviour::DiagonalBouncer, .x = 560, .y = 400,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 200},
    {.kind = EnemyKind::HpBall, .behaviour = EnemyBehaviour::DiagonalBouncer, .x = 320, .y = 238,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 200},
};

// Room 80, the guardian and its invulnerable core.
constexpr BossRecord kGuardian80Records[] = {
    {.kind = EnemyKind::ShootingStarCore, .behaviour = EnemyBehaviour::VerticalShuttle, .x = 545, .y = 208,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 300},
    {.kind = EnemyKind::Blade, .behaviour = EnemyBehaviour::Pursuer, .x = 500, .y = 208,
     .radius = 20, .innerRadius = 18, .facing = 1, .hp = kNeverKilledHp},
};

// Room 81.
constexpr BossRecord kGuardian81Records[] = {
    {.kind = EnemyKind::Propeller, .behaviour = EnemyBehaviour::HomingDrifter, .x = 500, .y = 280,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 350, .knockbackOnHit = 1},
};

// Room 83.
constexpr BossRecord kGuardian83Records[] = {
    {.kind = EnemyKind::Box, .behaviour = EnemyBehaviour::BouncingGuardian, .x = 450, .y = 304,
     .radius = 20, .innerRadius = 18, .facing = 1, .hp = 300},
};

// Room 84.
constexpr BossRecord kGuardian84Records[] = {
    {.kind = EnemyKind::Ninja, .behaviour = EnemyBehaviour::DroppingGuardian, .x = 560, .y = 208,
     .radius = 32, .innerRadius = 30, .facing = 1, .hp = 400},
};

// Room 86, the guard robot.
constexpr BossRecord kGuardRobotRecords[] = {
    {.kind = EnemyKind::GanymedeGuard, .behaviour = EnemyBehaviour::LapRunner, .x = 500, .y = 456,
     .radius = 24, .innerRadius = 22, .facing = 0, .hp = 1300},
};

// Room 96.
constexpr BossRecord kGuardian96Records[] = {
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 73, .y = 224,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 450},
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 73, .y = 515,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 450},
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 550, .y = 224,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 450},
    {.kind = EnemyKind::Blue04, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 550, .y = 515,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 450},
};

// Room 97.
constexpr BossRecord kGuardian97Records[] = {
    {.kind = EnemyKind::Slide, .behaviour = EnemyBehaviour::GridRunner, .x = 1000, .y = 1000,
     .radius = 40, .innerRadius = 38, .facing = 1, .hp = 750},
};

// Room 98.
constexpr BossRecord kGuardian98Records[] = {
    {.kind = EnemyKind::GroundRunner, .behaviour = EnemyBehaviour::BandSwimmer, .x = 538, .y = 448,
     .radius = 50, .innerRadius = 48, .facing = 1, .hp = 850},
};

// Room 102, the spider, its rod and its joint.
constexpr BossRecord kSpiderRecords[] = {
    {.kind = EnemyKind::Spider, .behaviour = EnemyBehaviour::Crusher, .x = 500, .y = 360,
     .radius = 75, .innerRadius = 73, .facing = 0, .hp = 1500},
    {.kind = EnemyKind::SpiderPlunger, .behaviour = EnemyBehaviour::Still, .x = 500, .y = 240,
     .radius = -12, .innerRadius = -12, .facing = 0, .hp = kNeverKilledHp},
    {.kind = EnemyKind::SpiderCrusher, .behaviour = EnemyBehaviour::Still, .x = 500, .y = -1000,
     .radius = 170, .innerRadius = 168, .facing = 0, .hp = kNeverKilledHp},
};

// Room 135, the warrior.
constexpr BossRecord kWarriorRecords[] = {
    {.kind = EnemyKind::Horo, .behaviour = EnemyBehaviour::SwordMaster, .x = 400, .y = 425,
     .radius = 16, .innerRadius = 14, .facing = 0, .hp = 2300},
};

// Room 147, the guardian レディ and three pieces, all alike, below the room.
constexpr BossRecord kLadyOrb = {.kind = EnemyKind::LadyOrb, .behaviour = EnemyBehaviour::Still, .x = 456, .y = 2000,
                                 .radius = 24, .innerRadius = 22, .facing = 0, .hp = 1};
// Four records. The three orbs carry hp 1 rather than kNeverKilledHp, so unlike the parts of the
// other rows they can be brought down; maxHpSlots 1 still leaves their maxHp unwritten.
constexpr BossRecord kLadyRecords[] = {
    {.kind = EnemyKind::Lady, .behaviour = EnemyBehaviour::OrbCaster, .x = 456, .y = 278,
     .radius = 24, .innerRadius = 22, .facing = 1, .hp = 2300},
    kLadyOrb, kLadyOrb, kLadyOrb,
};

// Room 150, the knight's first form.
constexpr BossRecord kKnightFirstRecords[] = {
    {.kind = EnemyKind::KnightFirstForm, .behaviour = EnemyBehaviour::KnightFirstPhase, .x = 530, .y = 359,
     .radius = 30, .innerRadius = 28, .facing = 1, .hp = 700},
};

// Room 150, the second form.
constexpr BossRecord kKnightSecondRecords[] = {
    {.kind = EnemyKind::KnightSecondForm, .behaviour = EnemyBehaviour::KnightSecondPhase, .x = 400, .y = 320,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 1700},
};

// Room 150, the final form and its two hands.
constexpr BossRecord kKnightFinalRecords[] = {
    {.kind = EnemyKind::KnightFinalForm, .behaviour = EnemyBehaviour::KnightThirdPhase, .x = 400, .y = 190,
     .radius = 100, .innerRadius = 98, .facing = 1, .hp = 2500},
    {.kind = EnemyKind::KnightRightArm, .behaviour = EnemyBehaviour::Still, .x = 510, .y = 220,
     .radius = 50, .innerRadius = 48, .facing = 1, .hp = 1700},
    {.kind = EnemyKind::KnightLeftArm, .behaviour = EnemyBehaviour::Still, .x = 290, .y = 220,
     .radius = 50, .innerRadius = 48, .facing = 1, .hp = 1700},
};

// Room 153, the mother.
constexpr BossRecord kMotherRecords[] = {
    {.kind = EnemyKind::Mother, .behaviour = EnemyBehaviour::PillarStorm, .x = 560, .y = 430,
     .radius = 62, .innerRadius = 60, .facing = 1, .hp = 4000},
};

// Room 163.
constexpr BossRecord kGuardian163Records[] = {
    {.kind = EnemyKind::Dt3, .behaviour = EnemyBehaviour::GuardianShuttle, .x = 125, .y = 224,
     .radius = 60, .innerRadius = 58, .facing = 1, .hp = 1200},
};

// Room 165.
constexpr BossRecord kGuardian165Records[] = {
    {.kind = EnemyKind::GoldEgg, .behaviour = EnemyBehaviour::WallLeaper, .x = 74, .y = 248,
     .radius = 75, .innerRadius = 73, .facing = 1, .hp = 1300},
};

// Room 170, the last boss's first form.
constexpr BossRecord kLastBossFirstRecords[] = {
    {.kind = EnemyKind::LastBossFirst, .behaviour = EnemyBehaviour::LastBossFirstPhase, .x = 670, .y = 440,
     .radius = 75, .innerRadius = 73, .facing = 1, .hp = 2000},
};

// Room 170, the second form where the first one fell: at actor slot 6, its
// own x and y unused.
constexpr BossRecord kLastBossSecondRecords[] = {
    {.kind = EnemyKind::LastBossSecond, .behaviour = EnemyBehaviour::LastBossSecondPhase, .positionSlot = 6,
     .x = 0, .y = 0, .radius = 75, .innerRadius = 73, .facing = 1, .hp = 2500},
};

// Room 171, the last form.
constexpr BossRecord kLastBossThirdRecords[] = {
    {.kind = EnemyKind::LastBossFinal, .behaviour = EnemyBehaviour::LastBossFinal, .x = 678, .y = 600,
     .radius = 70, .innerRadius = 68, .facing = 0, .hp = 2700},
};

}  // namespace

// In the order of BossSetupId; a guard a row leaves out is not tested.
constexpr BossSetup kBossSetups[kBossSetupCount] = {
    {.id = SetupTrainerRematch, .roomId = 10, .stage = 21, .flagSet = StoryFlag::TrainerDuel,
     .flagClear = StoryFlag::TrainerBeaten, .storyBoss = true, .records = kTrainerRematchRecords, .maxHpSlots = 1},
    {.id = SetupEggBoss, .roomId = 15, .stage = 4, .flagSet = StoryFlag::EggIntroSeen,
     .storyBoss = true, .records = kEggBossRecords, .maxHpSlots = 1},
    {.id = SetupBatBoss, .roomId = 25, .stage = 7, .flagSet = StoryFlag::BatIntroSeen,
     .storyBoss = true, .records = kBatBossRecords, .maxHpSlots = 1},
    {.id = SetupRobot, .roomId = 33, .stage = 9, .flagSet = StoryFlag::GanymedeIntroSeen,
     .storyBoss = true, .records = kRobotRecords, .maxHpSlots = 1},
    {.id = SetupRuinsBoss, .roomId = 53, .stage = 11, .flagSet = StoryFlag::RuinsBossIntroSeen,
     .storyBoss = true, .records = kRuinsBossRecords, .maxHpSlots = 1},
    {.id = SetupGuardian54, .roomId = 54, .stage = 7, .flagClear = StoryFlag::Guardian54Beaten,
     .records = kGuardian54Records, .maxHpSlots = 1},
    {.id = SetupGuardian55, .roomId = 55, .stage = 9, .flagClear = StoryFlag::Guardian55Beaten,
     .records = kGuardian55Records, .maxHpSlots = 2},
    {.id = SetupGuardian56, .roomId = 56, .stage = 9, .flagClear = StoryFlag::Guardian56Beaten,
     .records = kGuardian56Records, .maxHpSlots = 2},
    {.id = SetupGuardian57, .roomId = 57, .stage = 11, .flagClear = StoryFlag::Guardian57Beaten,
     .records = kGuardian57Records, .maxHpSlots = 1},
    {.id = SetupGuardian64, .roomId = 64, .stage = 13, .flagClear = StoryFlag::Guardian64Beaten,
     .records = kGuardian64Records, .maxHpSlots = 2},
    {.id = SetupGuardian67, .roomId = 67, .stage = 13, .flagClear = StoryFlag::Guardian67Beaten,
     .records = kGuardian67Records, .maxHpSlots = 1},
    {.id = SetupPeko, .roomId = 69, .stage = 13, .flagSet = StoryFlag::PekoTalkSeen,
     .storyBoss = true, .records = kPekoRecords, .maxHpSlots = 1},
    {.id = SetupGuardian74, .roomId = 74, .stage = 15, .flagClear = StoryFlag::Guardian74Beaten,
     .records = kGuardian74Records, .maxHpSlots = 1},
    {.id = SetupGuardian75, .roomId = 75, .stage = 15, .flagClear = StoryFlag::Guardian75Beaten,
     .records = kGuardian75Records, .maxHpSlots = 1},
    {.id = SetupGuardian76, .roomId = 76, .stage = 15, .flagClear = StoryFlag::Guardian76Beaten,
     .records = kGuardian76Records, .maxHpSlots = 1},
    {.id = SetupGuardian78, .roomId = 78, .stage = 15, .flagClear = StoryFlag::Guardian78Beaten,
     .records = kGuardian78Records, .maxHpSlots = 3},
    {.id = SetupGuardian79, .roomId = 79, .stage = 15, .flagClear = StoryFlag::Guardian79Beaten,
     .records = kGuardian79Records, .maxHpSlots = 4},
    {.id = SetupGuardian80, .roomId = 80, .stage = 15, .flagClear = StoryFlag::Guardian80Beaten,
     .records = kGuardian80Records, .maxHpSlots = 1},
    {.id = SetupGuardian81, .roomId = 81, .stage = 15, .flagClear = StoryFlag::Guardian81Beaten,
     .records = kGuardian81Records, .maxHpSlots = 1},
    {.id = SetupGuardian83, .roomId = 83, .stage = 15, .flagClear = StoryFlag::Guardian83Beaten,
     .records = kGuardian83Records, .maxHpSlots = 1},
    {.id = SetupGuardian84, .roomId = 84, .stage = 15, .flagClear = StoryFlag::Guardian84Beaten,
     .records = kGuardian84Records, .maxHpSlots = 1},
    {.id = SetupGuardRobot, .roomId = 86, .stage = 15, .flagSet = StoryFlag::GuardRobotMeetingSeen,
     .storyBoss = true, .records = kGuardRobotRecords, .maxHpSlots = 1},
    {.id = SetupGuardian96, .roomId = 96, .stage = 17, .flagClear = StoryFlag::Guardian96Beaten, .heroReachesX = 320,
     .records = kGuardian96Records, .maxHpSlots = 4},
    {.id = SetupGuardian97, .roomId = 97, .stage = 17, .flagClear = StoryFlag::Guardian97Beaten, .heroReachesX = 320,
     .records = kGuardian97Records, .maxHpSlots = 1},
    {.id = SetupGuardian98, .roomId = 98, .stage = 17, .flagClear = StoryFlag::Guardian98Beaten,
     .records = kGuardian98Records, .maxHpSlots = 1},
    {.id = SetupSpider, .roomId = 102, .stage = 17, .flagSet = StoryFlag::SpiderSceneSeen,
     .storyBoss = true, .records = kSpiderRecords, .maxHpSlots = 1},
    {.id = SetupWarrior, .roomId = 135, .stage = 19, .flagSet = StoryFlag::WarriorIntroSeen,
     .storyBoss = true, .records = kWarriorRecords, .maxHpSlots = 1},
    {.id = SetupLady, .roomId = 147, .flagSet = StoryFlag::LadyMeetingSeen, .flagClear = StoryFlag::LadyBeaten,
     .storyBoss = true, .clearsBullets = true, .records = kLadyRecords, .maxHpSlots = 1},
    {.id = SetupKnightFirst, .roomId = 150, .flagSet = StoryFlag::KnightIntroSeen,
     .flagClear = StoryFlag::KnightFirstBeaten, .storyBoss = true, .clearsBullets = true,
     .records = kKnightFirstRecords, .maxHpSlots = 1},
    {.id = SetupKnightSecond, .roomId = 150, .flagSet = StoryFlag::KnightFirstBeaten,
     .flagClear = StoryFlag::KnightSecondBeaten, .pauseFirst = true, .clearsBullets = true,
     .records = kKnightSecondRecords, .maxHpSlots = 1},
    {.id = SetupKnightFinal, .roomId = 150, .flagSet = StoryFlag::KnightSecondBeaten,
     .flagClear = StoryFlag::KnightFinalBeaten, .pauseFirst = true, .clearsBullets = true,
     .records = kKnightFinalRecords, .maxHpSlots = 1},
    {.id = SetupMother, .roomId = 153, .flagSet = StoryFlag::MotherIntroSeen, .flagClear = StoryFlag::MotherBeaten,
     .storyBoss = true, .clearsBullets = true, .records = kMotherRecords, .maxHpSlots = 1},
    {.id = SetupGuardian163, .roomId = 163, .stage = 21, .flagClear = StoryFlag::Guardian163Beaten,
     .records = kGuardian163Records, .maxHpSlots = 1},
    {.id = SetupGuardian165, .roomId = 165, .stage = 21, .flagClear = StoryFlag::Guardian165Beaten,
     .records = kGuardian165Records, .maxHpSlots = 1},
    {.id = SetupLastBossFirst, .roomId = 170, .flagSet = StoryFlag::LastHallIntroSeen,
     .flagClear = StoryFlag::LastBossFirstBeaten, .storyBoss = true, .clearsBullets = true,
     .records = kLastBossFirstRecords, .maxHpSlots = 1},
    {.id = SetupLastBossSecond, .roomId = 170, .flagSet = StoryFlag::LastBossFirstBeaten,
     .flagClear = StoryFlag::LastBossSecondBeaten, .pauseFirst = true, .clearsBullets = true,
     .records = kLastBossSecondRecords, .maxHpSlots = 1},
    {.id = SetupLastBossThird, .roomId = 171, .flagSet = StoryFlag::LastBattleBegun,
     .flagClear = StoryFlag::LastBossThirdBeaten, .storyBoss = true, .clearsBullets = true,
     .records = kLastBossThirdRecords, .maxHpSlots = 1},
};

namespace {

// The rows stand in the order of their ids, and each writes what the enemy
// table holds and the HP bar reads.
constexpr bool SetupsAreWellFormed() {
    // Runs at compile time over every index from 0 to kBossSetupCount - 1, reading the constexpr
    // table defined above, so a bad row stops the build instead of misbehaving in a fight.
    for (int32_t id = 0; id < kBossSetupCount; ++id) {
        const BossSetup& setup = kBossSetups[id];
        // RunBossSetup indexes kBossSetups by id with no search, so row n must carry id n. For
        // example, leaving out the SetupEggBoss row would put the row with id 2 at index 1, and 2
        // != 1 fails here.
        if (setup.id != id) return false;
        // An empty span would leave slot 0 unwritten, yet RunBossSetup always writes slot 0's
        // aiState and aiTimer. The upper bound keeps the write loop within kRoomEnemySlots; the
        // largest row here, room 69, has nine records.
        if (setup.records.empty() || setup.records.size() > static_cast<size_t>(kRoomEnemySlots)) return false;
        // The maxHp loop reads hp from slots 0 .. maxHpSlots - 1, so it may only reach slots this
        // set-up has just written. For example, room 79 has four records and a maxHpSlots of 4,
        // which passes, while 5 would fail.
        if (setup.maxHpSlots < 1 || static_cast<size_t>(setup.maxHpSlots) > setup.records.size()) return false;
    }
    // Reached only when every row passed all three tests.
    return true;
}
// Turns any broken row into a compile error, so the runtime code can index and loop without
// checks.
static_assert(SetupsAreWellFormed());

}  // namespace

// Applies up to four tests in turn and returns false at the first one that fails. A test whose
// field still holds kNone is skipped. For example, room 96's row needs storyStage 17,
// eventFlags[Guardian96Beaten] at 0 and playerX at least 320, and it does not test flagSet.
bool BossSetupGuardHolds(const BossSetup& setup) {
    // Needs an exact match, so a stage after the row's stage fails just like one before it.
    if (setup.stage != kNone && gameState.storyStage != setup.stage) return false;
    // The flag must be exactly 1. Any other value, including 2, fails.
    if (setup.flagSet != kNone && gameState.eventFlags[setup.flagSet] != 1) return false;
    // The flag must be exactly 0. Once the beaten flag or the next phase's flag is set to any
    // other value, the row never passes again.
    if (setup.flagClear != kNone && gameState.eventFlags[setup.flagClear] != 0) return false;
    // The int16_t threshold is widened to float before comparing. The negated >= means a playerX
    // that compares unordered (NaN) fails the guard instead of passing it.
    if (setup.heroReachesX != kNone && !(hero.playerX >= static_cast<float>(setup.heroReachesX))) return false;
    return true;
}

// Copies a record field by field into a value-initialized RoomEnemy. The int16_t position and
// radii become floats, and every RoomEnemy field the record does not name keeps the value that the
// value initialization gives it.
RoomEnemy MakeBossEnemy(const BossRecord& record) {
    RoomEnemy enemy{};
    enemy.state = record.state;
    enemy.kind = record.kind;
    enemy.behaviour = record.behaviour;
    // With a positionSlot, the enemy starts where that event actor stands this frame. The row with
    // slot 6 therefore appears at eventState.actorX[6] and actorY[6], and its 0, 0 is never read.
    // The slot must index inside those arrays.
    if (record.positionSlot != kNone) {
        enemy.x = eventState.actorX[record.positionSlot];
        enemy.y = eventState.actorY[record.positionSlot];
    } else {
        enemy.x = static_cast<float>(record.x);
        enemy.y = static_cast<float>(record.y);
    }
    // Widened unchanged, sign included: the spider's rod has -12, which becomes -12.0f in both
    // radius and innerRadius.
    enemy.radius = static_cast<float>(record.radius);
    enemy.innerRadius = static_cast<float>(record.innerRadius);
    enemy.facing = record.facing;
    // Copied as is, so kNeverKilledHp and the orbs' 1 reach the enemy exactly as the rows give
    // them.
    enemy.hp = record.hp;
    enemy.ignoresTerrain = record.ignoresTerrain;
    enemy.knockbackOnHit = record.knockbackOnHit;
    enemy.dropKind = record.dropKind;
    enemy.dropCount = record.dropCount;
    return enemy;
}

// Called each frame for one id. A set-up does its work once per fight: after it runs,
// bossFightActive makes later calls return NotDue until something writes that flag back to 0. The
// returned value tells the caller which of the four things happened this frame.
BossSetupResult RunBossSetup(BossSetupId id) {
    // There is no bounds check, so id must lie in 0 .. kBossSetupCount - 1. The compile-time check
    // makes the row found there carry that same id.
    const BossSetup& setup = kBossSetups[id];
    // The fight flag is tested first, and the || short-circuits, so the guard is not even read
    // while a fight runs. The guard is rechecked every frame, so if a flag changes during a phase
    // pause, the pause stops counting.
    if (bossFight.bossFightActive != 0 || !BossSetupGuardHolds(setup)) return BossSetupResult::NotDue;
    // Counts choiceCursor up by one per call while it is below 60 and writes nothing else.
    // Starting from 0, the first 60 due calls each return a pause result and the 61st, seeing 60,
    // falls through and starts the fight.
    if (setup.pauseFirst && eventState.choiceCursor < kPhasePauseFrames) {
        eventState.choiceCursor += 1;
        // Even frameCounter gives PauseShown and odd gives PauseHidden, so the next phase blinks
        // on alternate frames during the pause.
        return frameCounter % 2 == 0 ? BossSetupResult::PauseShown : BossSetupResult::PauseHidden;
    }
    // Done before any record is written, and only for rows flagged storyBoss. Guardians and the
    // pauseFirst phases skip it, so a later phase leaves the snapshot holding whatever it held
    // before that phase began.
    if (setup.storyBoss) {
        // The three snapshot entries are in a fixed order: Dango, then SuperDango, then ManDango.
        bossFight.healItemSnapshot[0] = gameState.itemCounts[ItemKind::Dango];
        bossFight.healItemSnapshot[1] = gameState.itemCounts[ItemKind::SuperDango];
        bossFight.healItemSnapshot[2] = gameState.itemCounts[ItemKind::ManDango];
    }
    // The narrowing to int32_t is exact because the compile-time check caps the size at
    // kRoomEnemySlots. Only slots 0 .. count - 1 are rewritten below; entries past count stay in
    // the table untouched but fall outside roomEnemyCount.
    const int32_t count = static_cast<int32_t>(setup.records.size());
    field.roomEnemyCount = count;
    // Happens before the new records go in. Eight rows set clearsBullets, from room 147 onward,
    // excluding the guardians of rooms 163 and 165.
    if (setup.clearsBullets) ClearEnemyBulletsUpTo(kEnemyBulletSlots);
    // Each slot is replaced as a whole by a fresh enemy, so nothing from the slot's previous
    // occupant survives.
    for (int32_t slot = 0; slot < count; ++slot) field.roomEnemies[slot] = MakeBossEnemy(setup.records[slot]);
    // Resets only slot 0's AI step and timer, so the boss's behaviour starts from its first step.
    // The other slots keep what MakeBossEnemy gave them.
    field.roomEnemies[0].aiState = 0;
    field.roomEnemies[0].aiTimer = 0;
    // From here on, the first test of this function returns NotDue for every id, so no second
    // set-up can overwrite the table during this fight.
    bossFight.bossFightActive = 1;
    // Must follow the record loop, because it reads the hp just written. For example, in room
    // 150's final phase only slot 0 gets maxHp 2500, and the two hands at 1700 keep the maxHp
    // MakeBossEnemy gave them; in room 55, both eggs get 120.
    for (int32_t slot = 0; slot < setup.maxHpSlots; ++slot) field.roomEnemies[slot].maxHp = field.roomEnemies[slot].hp;
    // Only pauseFirst rows do this: once their pause has run out, they leave choiceCursor at 0, so
    // the next pauseFirst row's pause counts its 60 frames from 0.
    if (setup.pauseFirst) eventState.choiceCursor = 0;
    // Ran is returned only here, after the records, the fight flag and maxHp are all written.
    return BossSetupResult::Ran;
}
