#include "events/boss_setups.h"

#include "events/event_steps.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// A live record at a fixed place.
constexpr BossRecord Live(int8_t kind, int8_t behaviour, int16_t x, int16_t y, int16_t radius, int16_t innerRadius,
                          uint8_t facing, int16_t hp, uint8_t ignoresTerrain, uint8_t knockbackOnHit,
                          uint8_t dropKind = 0, uint8_t dropCount = 0) {
    return BossRecord{1,  kind, behaviour, static_cast<int8_t>(kNoTest), x, y, radius, innerRadius, facing, hp,
                      ignoresTerrain, knockbackOnHit, dropKind, dropCount};
}

// A record written inactive, outside the room, for the fight to call in.
constexpr BossRecord Waiting(BossRecord record) {
    record.state = 0;
    return record;
}

// A record placed where an actor slot stands (the scene left the boss there).
constexpr BossRecord AtSlot(int8_t slot, BossRecord record) {
    record.positionSlot = slot;
    record.x = 0;
    record.y = 0;
    return record;
}

constexpr int16_t kNone = kNoTest;

}  // namespace

// By set-up, in the order of kBossSetups; each set-up's records in slot order.
const BossRecord kBossRecords[kBossRecordCount] = {
    // 0: room 10, the trainer's rematch
    Live(EnemyKind::Tekken, EnemyBehaviour::SwordMasterRematch, 400, 304, 16, 14, 0, 2500, 1, 0),
    // 1: room 15, the egg boss
    Live(EnemyKind::EggBoss, EnemyBehaviour::EggBoss, 537, 315, 70, 68, 1, 200, 1, 0),
    // 2: room 25, the bat boss and four bats that wait outside the room
    Live(EnemyKind::BossBat, EnemyBehaviour::BatBoss, 640, 310, 60, 58, 0, 200, 1, 0),
    Waiting(Live(EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1, 0, 0)),
    Waiting(Live(EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1, 1, 1)),
    Waiting(Live(EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1, 0, 0)),
    Waiting(Live(EnemyKind::Bat, EnemyBehaviour::AimedMinion, -640, -310, 16, 14, 1, 10, 1, 1, 1, 1)),
    // 7: room 33, the robot
    Live(EnemyKind::Ganymede, EnemyBehaviour::WallRunner, 516, 456, 24, 22, 0, 350, 1, 0),
    // 8: room 53, the first ruins boss
    Live(EnemyKind::Diver, EnemyBehaviour::Diver, 1100, 500, 70, 70, 0, 600, 1, 0),
    // 9: room 54
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 526, 238, 60, 58, 1, 160, 1, 0),
    // 10: room 55
    Live(EnemyKind::ToughEgg, EnemyBehaviour::FastChaser, 400, 263, 32, 30, 1, 120, 0, 0),
    Live(EnemyKind::ToughEgg, EnemyBehaviour::Hopper, 313, 263, 32, 30, 1, 120, 0, 0),
    // 12: room 56
    Live(EnemyKind::SpBall, EnemyBehaviour::BoxBouncer, 425, 107, 24, 22, 1, 100, 1, 0),
    Live(EnemyKind::SpBall, EnemyBehaviour::BoxBouncer, 425, 238, 24, 22, 1, 100, 1, 0),
    // 14: room 57, the guardian and its invulnerable core
    Live(EnemyKind::Blue03, EnemyBehaviour::Still, 400, 84, 36, 34, 1, 250, 1, 0),
    Live(EnemyKind::Blade, EnemyBehaviour::Pursuer, 400, 84, 20, 18, 1, -310, 1, 0),
    // 16: room 64
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 61, 150, 60, 58, 1, 250, 1, 0),
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 579, 335, 60, 58, 1, 250, 1, 0),
    // 18: room 67, the guardian and an invulnerable part far right
    Live(EnemyKind::StaffGuardian, EnemyBehaviour::StaffGuardian, 560, 208, 30, 28, 1, 350, 1, 0),
    Live(EnemyKind::Staff, EnemyBehaviour::Still, 2000, 150, 63, 61, 1, -310, 1, 0),
    // 20: room 69, the boss and eight invulnerable parts
    Live(EnemyKind::RingBoss, EnemyBehaviour::RingBoss, 727, 722, 75, 73, 0, 1000, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    Live(EnemyKind::RingOrb, EnemyBehaviour::Still, 2000, 456, 16, 14, 0, -310, 1, 0),
    // 29: room 74
    Live(EnemyKind::MeteorCore, EnemyBehaviour::Still, 572, 199, 16, 14, 1, 400, 1, 0),
    // 30: room 75
    Live(EnemyKind::VolcanoCore, EnemyBehaviour::Still, 320, 219, 16, 14, 1, 400, 1, 0),
    // 31: room 76, the guardian and four invulnerable parts
    Live(EnemyKind::BossUrchin, EnemyBehaviour::BlockTrain, 1500, 288, 32, 30, 1, 300, 1, 0),
    Live(EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 700, 304, 16, 14, 1, -310, 1, 0),
    Live(EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 900, 304, 16, 14, 1, -310, 1, 0),
    Live(EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 1100, 304, 16, 14, 1, -310, 1, 0),
    Live(EnemyKind::BlueUrchin, EnemyBehaviour::BlockTrain, 1300, 304, 16, 14, 1, -310, 1, 0),
    // 36: room 78
    Live(EnemyKind::ShaggyEgg, EnemyBehaviour::FastChaser, 400, 288, 32, 30, 1, 250, 0, 0),
    Live(EnemyKind::ShaggyEgg, EnemyBehaviour::InertiaChaser, 320, 288, 32, 30, 1, 250, 0, 0),
    Live(EnemyKind::ShaggyEgg, EnemyBehaviour::SlowChaser, 500, 288, 32, 30, 1, 250, 0, 0),
    // 39: room 79
    Live(EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 500, 150, 24, 22, 1, 200, 1, 0),
    Live(EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 80, 180, 24, 22, 1, 200, 1, 0),
    Live(EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 560, 400, 24, 22, 1, 200, 1, 0),
    Live(EnemyKind::HpBall, EnemyBehaviour::DiagonalBouncer, 320, 238, 24, 22, 1, 200, 1, 0),
    // 43: room 80, the guardian and its invulnerable core
    Live(EnemyKind::ShootingStarCore, EnemyBehaviour::VerticalShuttle, 545, 208, 32, 30, 1, 300, 1, 0),
    Live(EnemyKind::Blade, EnemyBehaviour::Pursuer, 500, 208, 20, 18, 1, -310, 1, 0),
    // 45: room 81
    Live(EnemyKind::Propeller, EnemyBehaviour::HomingDrifter, 500, 280, 32, 30, 1, 350, 1, 1),
    // 46: room 83
    Live(EnemyKind::Box, EnemyBehaviour::BouncingGuardian, 450, 304, 20, 18, 1, 300, 1, 0),
    // 47: room 84
    Live(EnemyKind::Ninja, EnemyBehaviour::DroppingGuardian, 560, 208, 32, 30, 1, 400, 1, 0),
    // 48: room 86, the guard robot
    Live(EnemyKind::GanymedeGuard, EnemyBehaviour::LapRunner, 500, 456, 24, 22, 0, 1300, 1, 0),
    // 49: room 96
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 73, 224, 60, 58, 1, 450, 1, 0),
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 73, 515, 60, 58, 1, 450, 1, 0),
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 550, 224, 60, 58, 1, 450, 1, 0),
    Live(EnemyKind::Blue04, EnemyBehaviour::GuardianShuttle, 550, 515, 60, 58, 1, 450, 1, 0),
    // 53: room 97
    Live(EnemyKind::Slide, EnemyBehaviour::GridRunner, 1000, 1000, 40, 38, 1, 750, 1, 0),
    // 54: room 98
    Live(EnemyKind::GroundRunner, EnemyBehaviour::BandSwimmer, 538, 448, 50, 48, 1, 850, 1, 0),
    // 55: room 102, the spider, its rod and its joint
    Live(EnemyKind::Spider, EnemyBehaviour::Crusher, 500, 360, 75, 73, 0, 1500, 1, 0),
    Live(EnemyKind::SpiderPlunger, EnemyBehaviour::Still, 500, 240, -12, -12, 0, -310, 1, 0),
    Live(EnemyKind::SpiderCrusher, EnemyBehaviour::Still, 500, -1000, 170, 168, 0, -310, 1, 0),
    // 58: room 135, the warrior
    Live(EnemyKind::Horo, EnemyBehaviour::SwordMaster, 400, 425, 16, 14, 0, 2300, 1, 0),
    // 59: room 147, the guardian レディ and three pieces below the room
    Live(EnemyKind::Lady, EnemyBehaviour::OrbCaster, 456, 278, 24, 22, 1, 2300, 1, 0),
    Live(EnemyKind::LadyOrb, EnemyBehaviour::Still, 456, 2000, 24, 22, 0, 1, 1, 0),
    Live(EnemyKind::LadyOrb, EnemyBehaviour::Still, 456, 2000, 24, 22, 0, 1, 1, 0),
    Live(EnemyKind::LadyOrb, EnemyBehaviour::Still, 456, 2000, 24, 22, 0, 1, 1, 0),
    // 63: room 150, the knight's first form
    Live(EnemyKind::KnightFirstForm, EnemyBehaviour::KnightFirstPhase, 530, 359, 30, 28, 1, 700, 1, 0),
    // 64: room 150, the second form
    Live(EnemyKind::KnightSecondForm, EnemyBehaviour::KnightSecondPhase, 400, 320, 60, 58, 1, 1700, 1, 0),
    // 65: room 150, the final form and its two hands
    Live(EnemyKind::KnightFinalForm, EnemyBehaviour::KnightThirdPhase, 400, 190, 100, 98, 1, 2500, 1, 0),
    Live(EnemyKind::KnightRightArm, EnemyBehaviour::Still, 510, 220, 50, 48, 1, 1700, 1, 0),
    Live(EnemyKind::KnightLeftArm, EnemyBehaviour::Still, 290, 220, 50, 48, 1, 1700, 1, 0),
    // 68: room 153, the mother
    Live(EnemyKind::Mother, EnemyBehaviour::PillarStorm, 560, 430, 62, 60, 1, 4000, 1, 0),
    // 69: room 163
    Live(EnemyKind::Dt3, EnemyBehaviour::GuardianShuttle, 125, 224, 60, 58, 1, 1200, 1, 0),
    // 70: room 165
    Live(EnemyKind::GoldEgg, EnemyBehaviour::WallLeaper, 74, 248, 75, 73, 1, 1300, 1, 0),
    // 71: room 170, the last boss's first form
    Live(EnemyKind::LastBossFirst, EnemyBehaviour::LastBossFirstPhase, 670, 440, 75, 73, 1, 2000, 1, 0),
    // 72: room 170, the second form where the first one fell (actor slot 6)
    AtSlot(6, Live(EnemyKind::LastBossSecond, EnemyBehaviour::LastBossSecondPhase, 0, 0, 75, 73, 1, 2500, 1, 0)),
    // 73: room 171, the last form
    Live(EnemyKind::LastBossFinal, EnemyBehaviour::LastBossFinal, 678, 600, 70, 68, 0, 2700, 1, 0),
};

// room, stage, flag set, flag clear, hero x, pause, story boss, clears
// bullets, first record, records, maxHp slots
const BossSetup kBossSetups[kBossSetupCount] = {
    {10, 21, StoryFlag::TrainerDuel, StoryFlag::TrainerBeaten, kNone, false, true, false, 0, 1, 1},                    // SetupTrainerRematch
    {15, 4, StoryFlag::EggIntroSeen, kNone, kNone, false, true, false, 1, 1, 1},                                       // SetupEggBoss
    {25, 7, StoryFlag::BatIntroSeen, kNone, kNone, false, true, false, 2, 5, 1},                                       // SetupBatBoss
    {33, 9, StoryFlag::GanymedeIntroSeen, kNone, kNone, false, true, false, 7, 1, 1},                                  // SetupRobot
    {53, 11, StoryFlag::RuinsBossIntroSeen, kNone, kNone, false, true, false, 8, 1, 1},                                // SetupRuinsBoss
    {54, 7, kNone, StoryFlag::Guardian54Beaten, kNone, false, false, false, 9, 1, 1},                                  // SetupGuardian54
    {55, 9, kNone, StoryFlag::Guardian55Beaten, kNone, false, false, false, 10, 2, 2},                                 // SetupGuardian55
    {56, 9, kNone, StoryFlag::Guardian56Beaten, kNone, false, false, false, 12, 2, 2},                                 // SetupGuardian56
    {57, 11, kNone, StoryFlag::Guardian57Beaten, kNone, false, false, false, 14, 2, 1},                                // SetupGuardian57
    {64, 13, kNone, StoryFlag::Guardian64Beaten, kNone, false, false, false, 16, 2, 2},                                // SetupGuardian64
    {67, 13, kNone, StoryFlag::Guardian67Beaten, kNone, false, false, false, 18, 2, 1},                                // SetupGuardian67
    {69, 13, StoryFlag::PekoTalkSeen, kNone, kNone, false, true, false, 20, 9, 1},                                     // SetupPeko
    {74, 15, kNone, StoryFlag::Guardian74Beaten, kNone, false, false, false, 29, 1, 1},                                // SetupGuardian74
    {75, 15, kNone, StoryFlag::Guardian75Beaten, kNone, false, false, false, 30, 1, 1},                                // SetupGuardian75
    {76, 15, kNone, StoryFlag::Guardian76Beaten, kNone, false, false, false, 31, 5, 1},                                // SetupGuardian76
    {78, 15, kNone, StoryFlag::Guardian78Beaten, kNone, false, false, false, 36, 3, 3},                                // SetupGuardian78
    {79, 15, kNone, StoryFlag::Guardian79Beaten, kNone, false, false, false, 39, 4, 4},                                // SetupGuardian79
    {80, 15, kNone, StoryFlag::Guardian80Beaten, kNone, false, false, false, 43, 2, 1},                                // SetupGuardian80
    {81, 15, kNone, StoryFlag::Guardian81Beaten, kNone, false, false, false, 45, 1, 1},                                // SetupGuardian81
    {83, 15, kNone, StoryFlag::Guardian83Beaten, kNone, false, false, false, 46, 1, 1},                                // SetupGuardian83
    {84, 15, kNone, StoryFlag::Guardian84Beaten, kNone, false, false, false, 47, 1, 1},                                // SetupGuardian84
    {86, 15, StoryFlag::GuardRobotMeetingSeen, kNone, kNone, false, true, false, 48, 1, 1},                            // SetupGuardRobot
    {96, 17, kNone, StoryFlag::Guardian96Beaten, 320, false, false, false, 49, 4, 4},                                  // SetupGuardian96
    {97, 17, kNone, StoryFlag::Guardian97Beaten, 320, false, false, false, 53, 1, 1},                                  // SetupGuardian97
    {98, 17, kNone, StoryFlag::Guardian98Beaten, kNone, false, false, false, 54, 1, 1},                                // SetupGuardian98
    {102, 17, StoryFlag::SpiderSceneSeen, kNone, kNone, false, true, false, 55, 3, 1},                                 // SetupSpider
    {135, 19, StoryFlag::WarriorIntroSeen, kNone, kNone, false, true, false, 58, 1, 1},                                // SetupWarrior
    {147, kNone, StoryFlag::LadyMeetingSeen, StoryFlag::LadyBeaten, kNone, false, true, true, 59, 4, 1},               // SetupLady
    {150, kNone, StoryFlag::KnightIntroSeen, StoryFlag::KnightFirstBeaten, kNone, false, true, true, 63, 1, 1},        // SetupKnightFirst
    {150, kNone, StoryFlag::KnightFirstBeaten, StoryFlag::KnightSecondBeaten, kNone, true, false, true, 64, 1, 1},     // SetupKnightSecond
    {150, kNone, StoryFlag::KnightSecondBeaten, StoryFlag::KnightFinalBeaten, kNone, true, false, true, 65, 3, 1},     // SetupKnightFinal
    {153, kNone, StoryFlag::MotherIntroSeen, StoryFlag::MotherBeaten, kNone, false, true, true, 68, 1, 1},             // SetupMother
    {163, 21, kNone, StoryFlag::Guardian163Beaten, kNone, false, false, false, 69, 1, 1},                              // SetupGuardian163
    {165, 21, kNone, StoryFlag::Guardian165Beaten, kNone, false, false, false, 70, 1, 1},                              // SetupGuardian165
    {170, kNone, StoryFlag::LastHallIntroSeen, StoryFlag::LastBossFirstBeaten, kNone, false, true, true, 71, 1, 1},    // SetupLastBossFirst
    {170, kNone, StoryFlag::LastBossFirstBeaten, StoryFlag::LastBossSecondBeaten, kNone, true, false, true, 72, 1, 1}, // SetupLastBossSecond
    {171, kNone, StoryFlag::LastBattleBegun, StoryFlag::LastBossThirdBeaten, kNone, false, true, true, 73, 1, 1},      // SetupLastBossThird
};

bool BossSetupGuardHolds(const BossSetup& setup) {
    if (setup.stage != kNone && gameState.storyStage != setup.stage) return false;
    if (setup.flagSet != kNone && gameState.eventFlags[setup.flagSet] != 1) return false;
    if (setup.flagClear != kNone && gameState.eventFlags[setup.flagClear] != 0) return false;
    if (setup.heroReachesX != kNone && !(hero.playerX >= static_cast<float>(setup.heroReachesX))) return false;
    return true;
}

RoomEnemy MakeBossEnemy(const BossRecord& record) {
    RoomEnemy enemy{};
    enemy.state = record.state;
    enemy.kind = record.kind;
    enemy.behaviour = record.behaviour;
    if (record.positionSlot != kNone) {
        enemy.x = eventState.actorX[record.positionSlot];
        enemy.y = eventState.actorY[record.positionSlot];
    } else {
        enemy.x = static_cast<float>(record.x);
        enemy.y = static_cast<float>(record.y);
    }
    enemy.radius = static_cast<float>(record.radius);
    enemy.innerRadius = static_cast<float>(record.innerRadius);
    enemy.facing = record.facing;
    enemy.hp = record.hp;
    enemy.ignoresTerrain = record.ignoresTerrain;
    enemy.knockbackOnHit = record.knockbackOnHit;
    enemy.dropKind = record.dropKind;
    enemy.dropCount = record.dropCount;
    return enemy;
}

BossSetupResult RunBossSetup(BossSetupId id) {
    const BossSetup& setup = kBossSetups[id];
    if (bossFight.bossFightActive != 0 || !BossSetupGuardHolds(setup)) return BossSetupResult::NotDue;
    if (setup.pauseFirst && eventState.choiceCursor < kPhasePauseFrames) {
        eventState.choiceCursor += 1;
        return frameCounter % 2 == 0 ? BossSetupResult::PauseShown : BossSetupResult::PauseHidden;
    }
    if (setup.storyBoss) {
        bossFight.healItemSnapshot[0] = gameState.itemCounts[ItemKind::Dango];
        bossFight.healItemSnapshot[1] = gameState.itemCounts[ItemKind::SuperDango];
        bossFight.healItemSnapshot[2] = gameState.itemCounts[ItemKind::ManDango];
    }
    field.roomEnemyCount = setup.recordCount;
    if (setup.clearsBullets) ClearEnemyBulletsUpTo(kEnemyBulletSlots);
    for (int32_t slot = 0; slot < setup.recordCount; ++slot) {
        field.roomEnemies[slot] = MakeBossEnemy(kBossRecords[setup.firstRecord + slot]);
    }
    field.roomEnemies[0].aiState = 0;
    field.roomEnemies[0].aiTimer = 0;
    bossFight.bossFightActive = 1;
    for (int32_t slot = 0; slot < setup.maxHpSlots; ++slot) field.roomEnemies[slot].maxHp = field.roomEnemies[slot].hp;
    if (setup.pauseFirst) eventState.choiceCursor = 0;
    return BossSetupResult::Ran;
}
