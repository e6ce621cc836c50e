// The wall-running robot of room 33.
#include "action/bosses/wall_runner.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

// ---- The machine -----------------------------------------------------------------

// Its box; its dashes reach a little further on both sides.
constexpr float kBoxLeft = 94.0f;
constexpr float kBoxRight = 547.0f;
constexpr float kBoxTop = 170.0f;
constexpr float kFloor = 456.0f;
constexpr float kDashLeft = 92.0f;
constexpr float kDashRight = 616.0f;

constexpr float kRunStep = 8.0f;     // px a frame around the box
constexpr float kDashStep = 12.0f;
constexpr float kBounceStepX = 10.0f;
constexpr float kBounceStepY = 2.5f;
constexpr float kLeapStepX = 5.0f;
constexpr float kLeapStepY = 7.0f;
constexpr float kLeapTurnX = 204.0f;    // it rises until here, then falls
constexpr float kLeapLandFromX = 150.0f;
constexpr float kRiseStep = 7.0f;       // after the slam, up to its hover
constexpr float kHoverY = 250.0f;
constexpr float kDescendStep = 4.0f;
constexpr float kCreepStep = 3.0f;

// Frames of its waits.
constexpr int32_t kStartWait = 60;
constexpr int32_t kLandWait = 30;
constexpr int32_t kThrowFrames = 150;
constexpr int32_t kCrouchFrames = 30;
constexpr int32_t kRiseFromFrame = 30;   // of the slam
constexpr int32_t kHoverFrames = 200;
constexpr int32_t kDashSoundFrame = 130;  // of the descent, on the floor
constexpr int32_t kDescendFrames = 160;
constexpr int32_t kCreepFromFrame = 60;
constexpr int32_t kRecoverFrames = 100;

constexpr int32_t kWallShakeFrames = 40;
constexpr int32_t kSlamShakeFrames = 60;
constexpr int32_t kShakePixels = 5;

// The runs around the box, a leg a quarter turn: state 1 clockwise (as the
// screen shows it, y downward) from the right end of the floor, state 13
// anticlockwise from wherever it came down.
constexpr ArenaLeg kRunAround[4] = {
    {true, kBoxLeft, -kRunStep}, {false, kBoxTop, -kRunStep}, {true, kBoxRight, kRunStep}, {false, kFloor, kRunStep}};
constexpr ArenaLeg kRunAroundBack[4] = {
    {true, kBoxRight, kRunStep}, {false, kBoxTop, -kRunStep}, {true, kBoxLeft, -kRunStep}, {false, kFloor, kRunStep}};

void PlayDash() {
    PlayFieldSound(kSndGanymedeDash);
}

// One frame of a run around the box; true after the fourth leg (aiTimer
// back at 0).
bool RunAroundBox(RoomEnemy& e, const ArenaLeg (&legs)[4]) {
    if (!RunAlongLegs(e, legs, kSndGanymedeDash)) return false;
    e.aiTimer = 0;
    return true;
}

// The dash to the right wall and back to the left, its leg in aiTimer;
// true in the frame after it is back.
bool Dash(RoomEnemy& e) {
    switch (e.aiTimer) {
    case 0:
        e.x += kDashStep;
        if (e.x >= kDashRight) {
            e.x = kDashRight;
            PlayDash();
            e.facing = 0;
            e.aiTimer = 1;
        }
        return false;
    case 1:
        e.x -= kDashStep;
        if (e.x <= kDashLeft) {
            e.x = kDashLeft;
            e.facing = 1;
            e.aiTimer = 2;
        }
        return false;
    case 2:
        e.aiTimer = 0;
        return true;
    default:
        return false;
    }
}

// It waits until enemy-bullet slot 0 is free (the bullets in the slots
// after it may still fly); true when it is.
bool BulletsGone(RoomEnemy& e) {
    if (field.enemyBullets[0].active != 0) return false;
    e.aiTimer = 0;
    PlayDash();
    return true;
}

// The sub-step of the bounce, in aiTimer: its diagonal.
enum BounceStep : int32_t {
    BounceUpLeft = 0,
    BounceUpRight = 1,
    BounceDownLeft = 2,
    BounceDownRight = 3,
};

// From wall to wall, rising until it meets the top of the box, then
// falling to the floor; true once it is on the floor.
bool Bounce(RoomEnemy& e) {
    if (e.y <= kBoxTop) e.aiTimer = BounceDownLeft;
    const bool left = e.aiTimer == BounceUpLeft || e.aiTimer == BounceDownLeft;
    const bool up = e.aiTimer == BounceUpLeft || e.aiTimer == BounceUpRight;
    if (e.aiTimer < BounceUpLeft || e.aiTimer > BounceDownRight) return false;
    e.x += left ? -kBounceStepX : kBounceStepX;
    e.y += up ? -kBounceStepY : kBounceStepY;
    e.facing = left ? 0 : 1;
    const bool atWall = left ? e.x <= kBoxLeft : e.x >= kBoxRight;
    if (atWall) {
        StartScreenShake(kWallShakeFrames, kShakePixels);
        PlayFieldSound(kSndEggBossLand);
        e.x = left ? kBoxLeft : kBoxRight;
        // The other side, the same way up or down.
        static constexpr int32_t kTurned[4] = {BounceUpRight, BounceUpLeft, BounceDownRight, BounceDownLeft};
        e.aiTimer = kTurned[e.aiTimer];
    }
    if (up || e.y < kFloor) return false;
    e.y = kFloor;
    e.aiTimer = 0;
    e.facing = 1;
    return true;
}

void BehaveWallRunner(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case RunnerWait:
        if (!CountFrames(e, kStartWait)) return;
        PlayDash();
        e.aiState = RunnerBoxRun;
        return;
    case RunnerBoxRun:
        if (RunAroundBox(e, kRunAround)) e.aiState = RunnerBounce;
        return;
    case RunnerBounce:
        if (Bounce(e)) e.aiState = RunnerLand;
        return;
    case RunnerLand:
        if (CountFrames(e, kLandWait)) e.aiState = RunnerThrowRight;
        return;
    case RunnerThrowRight:
        if (CountFrames(e, kThrowFrames)) e.aiState = RunnerWaitForBullets;
        return;
    case RunnerWaitForBullets:
        if (BulletsGone(e)) e.aiState = RunnerDash;
        return;
    case RunnerDash:
        if (Dash(e)) e.aiState = RunnerCrouch;
        return;
    case RunnerCrouch:
        if (!CountFrames(e, kCrouchFrames)) return;
        PlayFieldSound(kSndEggBossJump);
        e.aiState = RunnerLeap;
        return;
    case RunnerLeap:
        e.x += kLeapStepX;
        e.y += e.x < kLeapTurnX ? -kLeapStepY : kLeapStepY;
        if (e.y >= kFloor && e.x > kLeapLandFromX) {
            e.y = kFloor;
            e.aiState = RunnerSlam;
        }
        return;
    case RunnerSlam:
        e.aiTimer += 1;
        if (e.aiTimer == 1) {
            StartScreenShake(kSlamShakeFrames, kShakePixels);
            PlayFieldSound(kSndEggBossWallCrash);
            StunStandingHero();
        }
        if (e.aiTimer == kRiseFromFrame) PlayDash();
        if (e.aiTimer >= kRiseFromFrame) e.y -= kRiseStep;
        if (e.y <= kHoverY) {
            e.y = kHoverY;
            e.aiTimer = 0;
            e.aiState = RunnerHover;
        }
        return;
    case RunnerHover:
        playerStatus.playerStunned = 0;
        e.facing = hero.playerX > e.x ? 1 : 0;
        if (CountFrames(e, kHoverFrames)) e.aiState = RunnerWaitForBulletsHigh;
        return;
    case RunnerWaitForBulletsHigh:
        if (!BulletsGone(e)) return;
        e.facing = 1;
        e.aiState = RunnerDescend;
        return;
    case RunnerDescend:
        e.y += kDescendStep;
        if (e.y >= kFloor) {
            e.y = kFloor;
            e.aiTimer += 1;
            if (e.aiTimer == kDashSoundFrame) PlayDash();
        }
        if (e.aiTimer < kDescendFrames) return;
        e.aiTimer = 0;
        e.facing = 1;
        PlayDash();
        e.aiState = RunnerBoxRunBack;
        return;
    case RunnerBoxRunBack:
        if (RunAroundBox(e, kRunAroundBack)) e.aiState = RunnerWaitBeforeDash;
        return;
    case RunnerWaitBeforeDash:
        if (!CountFrames(e, kStartWait)) return;
        PlayDash();
        e.aiState = RunnerDashBack;
        return;
    case RunnerDashBack:
        if (Dash(e)) e.aiState = RunnerCreep;
        return;
    case RunnerCreep:
        e.aiTimer += 1;
        if (e.aiTimer >= kCreepFromFrame) e.x += kCreepStep;
        if (e.x >= kBoxRight) {
            e.x = kBoxRight;
            e.aiTimer = 0;
            e.facing = 0;
            e.aiState = RunnerThrowLeft;
        }
        return;
    case RunnerThrowLeft:
        if (CountFrames(e, kThrowFrames)) e.aiState = RunnerRecover;
        return;
    case RunnerRecover:
        if (!CountFrames(e, kRecoverFrames)) return;
        e.facing = 0;
        PlayDash();
        e.aiState = RunnerWait;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

void DrawWallRunner(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgGanymede, e.y};
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    static constexpr Somersault kRoll = {{0, 0, 0, 2}, {8.0f, 8.0f, 8.0f, 12.0f}};
    if (IsOneOf(s, {RunnerWait, RunnerBounce, RunnerDash, RunnerSlam, RunnerHover, RunnerWaitForBulletsHigh,
                    RunnerDashBack, RunnerCreep})) {
        Frames(p, 0, 2, 8.0f);
    } else if (s == RunnerThrowRight || s == RunnerThrowLeft) {
        Frames(p, 6, 2, 10.0f);
    } else if (s == RunnerWaitForBullets || s == RunnerWaitBeforeDash) {
        // Trembling with a dash about to start.
        DrawEnemyFrames(p.strip, static_cast<float>(e.x + RandomSpread(4.0)), p.y, e.facing, 0, 2, 15.0f, 0.0);
    } else if (s == RunnerLand || s == RunnerLeap) {
        Frame(p, 7);
    } else if (s == RunnerCrouch) {
        Frame(p, 6);
    } else if (s == RunnerDescend) {
        if (t < 130) {
            DrawTinted(p, 2 * t, 8, 1, 1.0f);
        } else {
            DrawTinted(p, 2 * t, 0, 2, 8.0f);
        }
    } else if (s == RunnerRecover) {
        DrawTinted(p, 2 * t + 55, 8, 1, 1.0f);
    } else if (s == RunnerBoxRun || s == RunnerBoxRunBack) {
        DrawSomersault(p, kRoll, t, s == RunnerBoxRunBack);
    }
}

// ---- Firing (bombs and shots in the first 12 to 15 slots) ------------------------

void FireWallRunner(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    if ((s == RunnerBoxRun || s == RunnerBoxRunBack) && e.aiTimer == RunLegDownWall) {
        Rearm(f, 70);
        FireOne(BulletStart{e.x, e.y, 10.0f, kBulletSmallBall2, 15}, 260.0f,
                AimAtHero(e.x, e.y) + Spread(kSpread22HalfDeg9), false, 12);
        PlayFieldSound(kSndGanymedeDash);
    }
    if (s == RunnerThrowRight || s == RunnerThrowLeft) {
        Rearm(f, 250);
        const float vx2 = s == RunnerThrowRight ? Spread(300.0) + 400.0f : Spread(300.0) - 400.0f;
        const float vy2 = Spread(270.0) - 420.0f;
        ThrowOne(BulletStart{e.x, e.y, 15.0f, kBulletBomb, 20}, vx2, vy2, 12);
        PlayFieldSound(kSndBombThrow);
    }
    if (s == RunnerHover) {
        Rearm(f, 150);
        const float direction =
            e.x > hero.playerX ? kThreeQuarterPiF + Spread(kSpread30Deg9) : kQuarterPiF + Spread(kSpread30Deg9);
        FireOne(BulletStart{e.x, e.y, 10.0f, kBulletSmallBall2, 12}, 300.0f, direction, false, 15);
        PlayFieldSound(kSndGanymedeDash);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// The thrown bombs use the first 12 slots; all of them fall, so no bomb
// hangs in the air.
constexpr int32_t kThrownSlots = 12;

void RunBulletScript(const RoomEnemy& enemy) {
    if (IsOneOf(enemy.aiState, {RunnerWait, RunnerThrowRight, RunnerWaitForBullets, RunnerDash, RunnerThrowLeft,
                                RunnerRecover})) {
        MoveThrownBullets(kThrownSlots, kEveryBulletKind);
    }
}

// Bombs blow up at the walls and the floor of the box.
void ApplyBulletRule(EnemyBullet& b) {
    if (b.kind == kBulletBomb && (b.x <= 68.0f || b.x >= 570.0f || b.y >= 480.0f)) Explode(b, kSndBomb);
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Ganymede, .draw = DrawWallRunner, .fire = FireWallRunner, .contactDamage = 15,
     .keepsActingWhileHurt = true, .keepsOwnFacing = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::WallRunner, BehaveWallRunner, nullptr},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kWallRunnerRoom, .bulletScript = RunBulletScript, .bulletRule = ApplyBulletRule},
};

constexpr StageKillRow kStageKill = {9, kBossBulletsCleared, RecordsKept, kNoEntry, 10};

constexpr StageDefeatRow kStageDefeat = {
    .stage = 10,
    .style = BossSpinsOut,
    .boss = {kImgGanymede, 8, 1, 1.0f},
    .endY = 700.0f,
    .nextStage = 11,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kWallRunnerFamily = {
    "the wall-running robot of room 33", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
