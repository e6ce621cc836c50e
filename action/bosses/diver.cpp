// The diving boss of room 53.
#include "action/bosses/diver.h"

#include "action/bosses/boss_kit.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

// The sweep's fan and the stalk's diagonals draw free slots from this whole range; the other
// patterns pass their own counts.
constexpr int32_t kAll = kEnemyBulletSlots;

// ---- The machine -----------------------------------------------------------------

// Its charge ends once it has left this square (strict tests).
constexpr float kArenaLow = -150.0f;
constexpr float kArenaHigh = 1150.0f;

constexpr int32_t kChargeAimFrom = 30;    // the aiCount from which it aims
constexpr int32_t kChargeAimFrames = 3;   // frames it aims (aiTimer 0..2)
constexpr float kChargeSpeed = 250.0f;
constexpr float kDropInX = 218.0f;
constexpr float kDropInY = -100.0f;
constexpr float kFastDrop = 350.0f;
constexpr float kSlowDrop = 150.0f;
constexpr int32_t kFastDropFrames = 80;
constexpr float kDropInFloor = 512.0f;
constexpr int32_t kVolleyFrames = 240;
constexpr float kSweepSpeed = 95.0f;
constexpr float kSweepEndX = 782.0f;
constexpr float kSweepStep = 5.0f;
constexpr float kLoopStepX = 3.0f;
constexpr float kLoopStepY = 2.0f;
constexpr int32_t kDiveFrom = 551;        // of the loop
constexpr float kDiveStep = 10.0f;
constexpr float kDiveFloor = 770.0f;
constexpr int32_t kQuakeShakeFrames = 400;
constexpr int32_t kQuakeShakePixels = 4;
constexpr int32_t kStunFrames = 100;
constexpr int32_t kQuakeFrames = 460;
constexpr float kStalkSpeed = 100.0f;
constexpr int32_t kStalkFrames = 600;
constexpr float kStrafeX = 500.0f;
constexpr int32_t kWarpEvery = 100;       // frames of the strafe, up to 500
constexpr int32_t kStrafeFrames = 750;

// The tests are strict, so a diver exactly on an edge, such as x = 1150, still counts as inside.
bool OutsideArena(const RoomEnemy& e) {
    return e.x < kArenaLow || e.x > kArenaHigh || e.y < kArenaLow || e.y > kArenaHigh;
}

// The sweep's height by its frame: up, down, up, down, up.
float SweepStepY(int32_t t) {
    // With t counted from 1, it rises 42 frames, falls 89, rises 89, falls 89 and rises 61 at 5 px
    // each, so after frame 370 it sits 70 px above where it began (-210 + 445 - 445 + 445 - 305).
    // The sweep ends on x, not on time, so it may stop partway.
    if (t <= 42 || (t >= 132 && t <= 220) || (t >= 310 && t <= 370)) return -kSweepStep;
    if ((t >= 43 && t <= 131) || (t >= 221 && t <= 309)) return kSweepStep;
    return 0.0f;
}

// The loop: four legs of 100 frames around a diamond, a fifth that starts
// it again, a pause, then the dive.
void Loop(RoomEnemy& e, int32_t t) {
    // Each leg moves 300 px across and 200 px up or down, so the first four legs bring it back to
    // its start; the fifth repeats the first leg, it pauses for frames 501 to 550, then dives 10
    // px a frame.
    if (t <= 100) {
        e.x -= kLoopStepX;
        e.y -= kLoopStepY;
    } else if (t <= 200) {
        e.x -= kLoopStepX;
        e.y += kLoopStepY;
    } else if (t <= 300) {
        e.x += kLoopStepX;
        e.y += kLoopStepY;
    } else if (t <= 400) {
        e.x += kLoopStepX;
        e.y -= kLoopStepY;
    } else if (t <= 500) {
        e.x -= kLoopStepX;
        e.y -= kLoopStepY;
    } else if (t >= kDiveFrom) {
        e.y += kDiveStep;
    }
}

void BehaveDiver(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case DiverCharge:
        // aiCount counts the frames of the charge and aiTimer the frames spent aiming, so aiming
        // runs on aiCount 30, 31 and 32.
        e.aiCount += 1;
        // It aims in three frames and keeps that course out of the arena.
        if (e.aiCount >= kChargeAimFrom && e.aiTimer < kChargeAimFrames) {
            HeadForHero(e, kChargeSpeed);
            e.aiTimer += 1;
        }
        if (!OutsideArena(e)) return;
        // Both counters go back to zero because the drop counts aiTimer from 0 and the next charge
        // counts aiCount from 0.
        e.aiTimer = 0;
        e.aiCount = 0;
        e.x = kDropInX;
        e.y = kDropInY;
        e.aiState = DiverDropIn;
        return;
    case DiverDropIn:
        e.aiTimer += 1;
        e.vx = 0.0f;
        // Only velocities are set here: aiTimer 1 to 79 drops at 350, later frames at 150, until y
        // reaches 512.
        e.vy = e.aiTimer < kFastDropFrames ? kFastDrop : kSlowDrop;
        if (e.y < kDropInFloor) return;
        e.vy = 0.0f;
        e.aiTimer = 0;
        e.aiState = DiverVolley;
        return;
    case DiverVolley:
        // CountFrames signals the end of the 240-frame volley; the two volleys differ only in the
        // state that follows.
        if (CountFrames(e, kVolleyFrames)) e.aiState = DiverSweep;
        return;
    case DiverSweep:
        e.vx = kSweepSpeed;
        e.vy = 0.0f;
        e.aiTimer += 1;
        // The step is added directly to y, alongside the horizontal speed, so the wave rides on
        // the sweep to x = 782.
        e.y += SweepStepY(e.aiTimer);
        if (e.x < kSweepEndX) return;
        e.vx = 0.0f;
        e.aiTimer = 0;
        e.aiState = DiverVolleyAgain;
        return;
    case DiverVolleyAgain:
        if (CountFrames(e, kVolleyFrames)) e.aiState = DiverLoop;
        return;
    case DiverLoop:
        e.aiTimer += 1;
        Loop(e, e.aiTimer);
        // It needs both the dive frame (551 or later) and the floor at y 770, so the loop's legs
        // can pass y 770 without ending the state.
        if (e.aiTimer < kDiveFrom || e.y < kDiveFloor) return;
        e.aiTimer = 0;
        StartScreenShake(kQuakeShakeFrames, kQuakeShakePixels);
        PlayFieldSound(kSndEggBossWallCrash);
        StunStandingHero();
        e.aiState = DiverQuake;
        return;
    case DiverQuake:
        e.aiTimer += 1;
        // The hero stunned at the crash is freed after 100 of the 460 quake frames.
        if (e.aiTimer == kStunFrames) playerStatus.playerStunned = 0;
        if (e.aiTimer < kQuakeFrames) return;
        e.aiTimer = 0;
        e.aiState = DiverStalk;
        return;
    case DiverStalk:
        e.aiTimer += 1;
        HeadForHero(e, kStalkSpeed);
        if (e.aiTimer < kStalkFrames) return;
        StopMoving(e);
        e.aiTimer = 0;
        e.x = kStrafeX;
        // It appears at x = 500 level with the hero, then stands there, because StopMoving has
        // just cleared its charge of the stalk.
        e.y = hero.playerY;
        PlayFieldSound(kSndWarp);
        e.aiState = DiverWarpStrafe;
        return;
    case DiverWarpStrafe:
        e.aiTimer += 1;
        // Warps happen at aiTimer 100, 200, 300, 400 and 500; frames 600 and 700 pass the modulo
        // test but not the 500 limit.
        if (e.aiTimer % kWarpEvery == 0 && e.aiTimer <= 5 * kWarpEvery) {
            e.y = hero.playerY;
            PlayFieldSound(kSndWarp);
        }
        if (e.aiTimer < kStrafeFrames) return;
        e.aiTimer = 0;
        e.aiState = DiverCharge;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

void FireDiver(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    // The firing depends only on aiState and aiTimer, which BehaveDiver keeps; each branch picks
    // its pattern from them.
    if (s == DiverVolley || s == DiverVolleyAgain) {
        Rearm(f, 70);
        FireOne(BulletStart{e.x, e.y, 15.0f, kBulletFfb, 15}, 320.0f, AimAtHero(e.x, e.y) + Spread(kSpread30Deg9),
                false, 25);
        PlayFieldSound(kSndFfbIgnite);
    }
    if (s == DiverSweep) {
        // Straight down, then straight up.
        Rearm(f, 500);
        FireFan(BulletStart{e.x, e.y, 10.0f, kBulletSmallBall2, 15}, 2, kHalfPiF, -2.0f * kHalfPiF, 550.0f, false,
                kAll);
        PlayFieldSound(kSndGanymedeDash);
    }
    // Stones fall only in the first 400 quake frames, the length of the shake.
    if (s == DiverQuake && t <= 400) {
        // Stones raining from above the view.
        Rearm(f, 80);
        FireFallingFromRandomX(BulletStart{500.0f, -10.0f, 10.0f, kBulletStone, 10}, 500.0, 240.0f, 100.0, false, 30);
    }
    if (s == DiverStalk) {
        // The four diagonals.
        static constexpr float kDiagonals[4] = {kQuarterPiF, kThreeQuarterPiF, -kQuarterPiF, -kThreeQuarterPiF};
        Rearm(f, 1000);
        BulletCursor cursor = BulletRange(kAll);
        for (float direction : kDiagonals) {
            const int32_t slot = TakeFreeBullet(cursor);
            // A full bullet range cuts the burst short, leaving fewer than four diagonals.
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{e.x, e.y, 10.0f, kBulletSmallBall2, 15}, 260.0f, direction, false);
        }
        PlayFieldSound(kSndGanymedeDash);
    }
    // Each 50-frame window begins 30 frames after a warp (the entry at 0, then 100 to 500), so
    // frames 580 to 749 fire nothing.
    static constexpr int32_t kStrafeWindows[][2] = {{30, 79},   {130, 179}, {230, 279},
                                                    {330, 379}, {430, 479}, {530, 579}};
    if (s == DiverWarpStrafe && InWindows(t, kStrafeWindows)) {
        Rearm(f, 50);
        // The shot starts 80 px to the side facing the hero and flies level toward him: kPiF to
        // the left, 0 to the right.
        const bool left = e.x > hero.playerX;
        const BulletStart from{left ? e.x - 80.0f : e.x + 80.0f, e.y + 16.0f, 15.0f, kBulletFfb, 12};
        FireOne(from, 550.0f, left ? kPiF : 0.0f, false, 20);
        PlayFieldSound(kSndFfbIgnite);
    }
}

// It hurts 15 on contact and keeps acting while hurt; its death goes through KillEndsStoryFight.
constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Diver, .fire = FireDiver, .contactDamage = 15, .keepsActingWhileHurt = true,
     .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::Diver, BehaveDiver, nullptr},
};

// Its bullets fly until they leave the square arena.
constexpr BossRoom kRooms[] = {
    {.roomId = kDiverRoom, .bulletGone = OutsideSquareArena},
};

constexpr StageKillRow kStageKill = {11, kBossBulletsCleared, RecordsKept, kNoEntry, 12};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 12,
    .style = BossSpinsOut,
    .boss = {kImgEnemyBossTwoOne, 0, 1, 1.0f},
    .endY = 1200.0f,
    .nextStage = 13,
    .clearsEnemies = true,
};

}  // namespace

// The family gathers the diver's kind, behaviour, room and stage rows under one name for the
// registry.
constinit const BossFamily kDiverFamily = {
    "the diving boss of room 53", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
