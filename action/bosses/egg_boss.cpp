// The egg boss of room 15.
#include "action/bosses/egg_boss.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"

namespace {

// ---- The machine -----------------------------------------------------------------

// It lands on this line; the rolls turn at the walls.
constexpr float kFloorY = 315.0f;
constexpr float kRightWallX = 570.0f;
constexpr float kLeftWallX = 60.0f;

// In the air it falls by its own gravity, at most at the fall limit.
constexpr float kGravity = 350.0f;    // px/s²
constexpr float kFallLimit = 260.0f;  // px/s

// The impulses (px/s) added to its velocity.
constexpr float kHopLeftVx = -90.0f;   // a hop to the left, and the bounce off the right wall
constexpr float kHopRightVx = 70.0f;   // a hop to the right, and the bounce off the left wall
constexpr float kHopVy = -280.0f;
constexpr float kRollSpeed = 270.0f;

constexpr int32_t kHopsInARow = 3;
constexpr int32_t kLandingPause = 40;  // frames; a stun lasts as long
constexpr int32_t kWaitFrames = 60;    // before a roll and between the rounds

// The shake of a landing or a wall hit.
constexpr int32_t kShakeFrames = 40;
constexpr int32_t kShakePixels = 5;

void Impulse(RoomEnemy& e, float vx, float vy) {
    e.vx += vx;
    e.vy += vy;
}

// One frame in the air; true when it has landed (at rest on the floor).
bool FlyAndLand(RoomEnemy& e) {
    e.vy += kGravity * frameDelta;
    if (e.vy > kFallLimit) e.vy = kFallLimit;
    if (e.y < kFloorY) return false;
    StopMoving(e);
    e.y = kFloorY;
    return true;
}

// The pause after a hop's landing: the floor shakes and a standing hero is
// stunned in its first frame and freed in its last. True when it is over
// (one more hop counted).
bool PauseAfterLanding(RoomEnemy& e) {
    if (e.aiTimer == 0) {
        StartScreenShake(kShakeFrames, kShakePixels);
        PlayFieldSound(kSndEggBossWallCrash);
        StunStandingHero();
    }
    if (!CountFrames(e, kLandingPause)) return false;
    e.aiCount += 1;
    playerStatus.playerStunned = 0;
    return true;
}

// A wall hit at the end of a roll throws it back up into the air.
void HitWall(RoomEnemy& e, float bounceVx) {
    StartScreenShake(kShakeFrames, kShakePixels);
    e.vx = 0.0f;
    Impulse(e, bounceVx, kHopVy);
    PlayFieldSound(kSndEggBossLand);
}

void BehaveEggBoss(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case EggHopLeft:
        Impulse(e, kHopLeftVx, kHopVy);
        PlayFieldSound(kSndEggBossJump);
        e.aiState = EggHopLeftAir;
        return;
    case EggHopLeftAir:
        if (FlyAndLand(e)) e.aiState = EggHopLeftLanding;
        return;
    case EggHopLeftLanding:
        if (!PauseAfterLanding(e)) return;
        e.aiState = EggHopLeft;
        if (e.aiCount == kHopsInARow) {
            e.aiTimer = 0;
            e.aiCount = 0;
            e.facing = 0;
            e.aiState = EggWaitToRollRight;
        }
        return;
    case EggWaitToRollRight:
        if (!CountFrames(e, kWaitFrames)) return;
        Impulse(e, kRollSpeed, 0.0f);
        e.aiState = EggRollRight;
        return;
    case EggRollRight:
        if (e.x < kRightWallX) return;
        HitWall(e, kHopLeftVx);
        e.aiState = EggBounceOffRight;
        return;
    case EggBounceOffRight:
        if (!FlyAndLand(e)) return;
        PlayFieldSound(kSndEggBossJump);
        e.facing = 1;
        e.aiState = EggWaitToRollLeft;
        return;
    case EggWaitToRollLeft:
        if (!CountFrames(e, kWaitFrames)) return;
        Impulse(e, -kRollSpeed, 0.0f);
        e.aiState = EggRollLeft;
        return;
    case EggRollLeft:
        if (e.x > kLeftWallX) return;
        HitWall(e, kHopRightVx);
        e.aiState = EggBounceOffLeft;
        return;
    case EggBounceOffLeft:
        if (!FlyAndLand(e)) return;
        PlayFieldSound(kSndEggBossJump);
        e.facing = 0;
        e.aiState = EggWaitAfterBounce;
        return;
    case EggWaitAfterBounce:
        if (CountFrames(e, kWaitFrames)) e.aiState = EggHopRight;
        return;
    case EggHopRight:
        e.aiTimer = 0;
        Impulse(e, kHopRightVx, kHopVy);
        PlayFieldSound(kSndEggBossJump);
        e.aiState = EggHopRightAir;
        return;
    case EggHopRightAir:
        if (FlyAndLand(e)) e.aiState = EggHopRightLanding;
        return;
    case EggHopRightLanding:
        if (!PauseAfterLanding(e)) return;
        e.aiState = EggHopRight;
        if (e.aiCount == kHopsInARow) {
            e.aiTimer = 0;
            e.aiCount = 0;
            e.facing = 1;
            e.aiState = EggWaitToRestart;
        }
        return;
    case EggWaitToRestart:
        if (CountFrames(e, kWaitFrames)) e.aiState = EggHopLeft;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

// Rolling between the walls; curled up in the air; standing otherwise.
void DrawEggBoss(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyEggBoss, e.y};
    const int32_t s = e.aiState;
    if (InRange(s, EggWaitToRollRight, EggBounceOffLeft)) {
        Frames(p, 0, 3, 8.0f);
    } else if (IsOneOf(s, {EggHopLeft, EggHopLeftAir, EggHopRight, EggHopRightAir})) {
        Frame(p, 4);
    } else if (IsOneOf(s, {EggHopLeftLanding, EggHopRightLanding, EggWaitAfterBounce, EggWaitToRestart})) {
        Frame(p, 3);
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::EggBoss, .draw = DrawEggBoss, .contactDamage = 12, .keepsActingWhileHurt = true,
     .keepsOwnFacing = true, .death = KillEndsStoryFight},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::EggBoss, BehaveEggBoss, nullptr},
};

constexpr BossRoom kRooms[] = {
    {.roomId = kEggBossRoom},
};

// Its death ends stage 4 and leaves the fall position for the chest.
constexpr StageKillRow kStageKill = {4, 0, RecordsKept, 4, 5};

// It spins out of the room while the costume chest drops where it died.
constexpr StageDefeatRow kStageDefeat = {
    .stage = 5,
    .style = BossSpinsOutWithChest,
    .boss = {kImgEnemyEggBoss, 0, 3, 8.0f},
    .endY = 700.0f,
    .dropped = {{kImgTreasureChest, 0, 1, 1.0f}, 4, 1.0f, 374.0f, false},
    .nextStage = 6,
    .clearsEnemies = true,
};

}  // namespace

constinit const BossFamily kEggBossFamily = {
    "the egg boss of room 15", kKinds, kBehaviours, kRooms, &kStageKill, &kStageDefeat,
};
