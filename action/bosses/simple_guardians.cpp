// The guardians that fight with the simple routines.
#include "action/bosses/simple_guardians.h"

#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// ---- Firing -----------------------------------------------------------------------

// The lasers of the shuttles, sideways, faster below half their hit points.
constexpr SimplePattern kShuttleLaser = {
    EnemyKind::Blue04, 0.0f, 1000, 500, 1, 0.0f, FireSideways, 350.0f, 2.0f, kBulletLaser, 18, kSndLaser};
constexpr SimplePattern kDt3Laser = {
    EnemyKind::Dt3, 0.0f, 700, 400, 1, 0.0f, FireSideways, 350.0f, 2.0f, kBulletLaser, 50, kSndLaser};
// The still guardian of room 57: a fan of ten at a hero within 300 px.
constexpr SimplePattern kStillGuardianFan = {
    EnemyKind::Blue03, kRange300, 1700, 0, 10, kFifthPiF, FireAtHero, 250.0f, 10.0f, kBulletSmallBall2, 15,
    kSndGanymedeDash};

// The shuttles of rooms 64 and 96 hit harder.
constexpr int32_t kHardLaserDamage = 30;

void FireShuttleLaser(const FiringPass& f) {
    SimplePattern laser = kShuttleLaser;
    if (gameState.roomId == 64 || gameState.roomId == 96) laser.damage = kHardLaserDamage;
    FireSimplePattern(f, laser);
}

void FireDt3Laser(const FiringPass& f) {
    FireSimplePattern(f, kDt3Laser);
}

void FireStillGuardian(const FiringPass& f) {
    FireSimplePattern(f, kStillGuardianFan);
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Blue04, .fire = FireShuttleLaser, .contactDamage = 25, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::ToughEgg, .contactDamage = 12, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::SpBall, .contactDamage = 12, .keepsActingWhileHurt = true},
    // Also the blade beside the shuttle guardian of room 80.
    {.kind = EnemyKind::Blade, .contactDamage = 20, .shotProof = true},
    {.kind = EnemyKind::Blue03, .fire = FireStillGuardian, .contactDamage = 10},
    {.kind = EnemyKind::Dt3, .fire = FireDt3Laser, .contactDamage = 40, .keepsActingWhileHurt = true},
};

// Room 54's single shuttle wins as it dies.
constexpr GuardianRow kRoom54 = {.test = DyingIsOfKind, .dyingKind = EnemyKind::Blue04, .zeroDying = true,
                                 .flag = StoryFlag::Guardian54Beaten};
// The pairs of rooms 55 and 56 win when both are down; the last one dies
// cleared, both leave play.
constexpr GuardianRow kRoom55 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 1, .zeroDying = true,
                                 .offFirst = 0, .offLast = 1, .flag = StoryFlag::Guardian55Beaten};
constexpr GuardianRow kRoom56 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 1, .zeroDying = true,
                                 .offFirst = 0, .offLast = 1, .flag = StoryFlag::Guardian56Beaten};
// Room 57's guardian takes its blade with it.
constexpr GuardianRow kRoom57 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 1,
                                 .flag = StoryFlag::Guardian57Beaten};
constexpr GuardianRow kRoom64 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 1, .zeroFirst = 0, .zeroLast = 1,
                                 .flag = StoryFlag::Guardian64Beaten};
constexpr GuardianRow kRoom96 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 3, .zeroFirst = 0, .zeroLast = 3,
                                 .flag = StoryFlag::Guardian96Beaten, .bulletsCleared = 100};
constexpr GuardianRow kRoom163 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                  .zeroLast = 0, .flag = StoryFlag::Guardian163Beaten, .bulletsCleared = 400};

constexpr BossRoom kRooms[] = {
    {.roomId = 54, .guardian = &kRoom54},
    {.roomId = 55, .guardian = &kRoom55},
    {.roomId = 56, .guardian = &kRoom56},
    {.roomId = 57, .guardian = &kRoom57},
    {.roomId = 64, .guardian = &kRoom64},
    {.roomId = 96, .guardian = &kRoom96},
    {.roomId = 163, .guardian = &kRoom163},
};

}  // namespace

constinit const BossFamily kSimpleGuardiansFamily = {
    "the guardians of rooms 54 to 57, 64, 96 and 163", kKinds, {}, kRooms, nullptr, nullptr,
};
