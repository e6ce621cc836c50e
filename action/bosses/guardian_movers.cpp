// The guardians of stage 15 and the late movers.
#include "action/bosses/guardian_movers.h"

#include "action/bosses/boss_kit.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// ---- The block train (room 76) ------------------------------------------------------

// The head (slot 0) rolls a little higher and turns a little further right
// than its cars; all roll 4 px a frame.
constexpr int32_t kTrainHeadSlot = 0;
constexpr float kTrainStep = 4.0f;
constexpr float kHeadTurnX = 78.0f;
constexpr float kCarTurnX = 62.0f;
constexpr float kHeadTopY = 76.0f;
constexpr float kCarTopY = 60.0f;
constexpr float kTrainRightX = 575.0f;
constexpr float kTrainAboveHero = 5.0f;   // it drops once this near above him
constexpr float kTrainDropGain = 30.0f;   // px/s added every frame
constexpr float kTrainBottomY = 550.0f;
// Where the members start again: the head, then the cars of slots 1 to 4.
constexpr float kHeadHomeX = 1500.0f;
constexpr float kHeadHomeY = 288.0f;
constexpr float kCarHomeY = 304.0f;
constexpr float kCarHomeX[] = {700.0f, 900.0f, 1100.0f, 1300.0f};

// Back at the start once it has fallen out of the room.
void RestartTrainMember(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    e.y = kCarHomeY;
    StopMoving(e);
    e.aiState = TrainRollLeft;
    if (slot == kTrainHeadSlot) {
        e.x = kHeadHomeX;
        e.y = kHeadHomeY;
    } else if (slot <= 4) {
        e.x = kCarHomeX[slot - 1];
    }
}

void BehaveBlockTrain(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    const bool head = slot == kTrainHeadSlot;
    switch (e.aiState) {
    case TrainRollLeft: {
        const float turn = head ? kHeadTurnX : kCarTurnX;
        e.x -= kTrainStep;
        if (e.x <= turn) {
            e.x = turn;
            e.aiState = TrainClimb;
        }
        return;
    }
    case TrainClimb: {
        const float top = head ? kHeadTopY : kCarTopY;
        e.y -= kTrainStep;
        if (e.y <= top) {
            e.y = top;
            e.aiState = TrainRollRight;
        }
        return;
    }
    case TrainRollRight: {
        e.x += kTrainStep;
        const bool aboveHero = hero.playerX - kTrainAboveHero <= e.x && e.x <= hero.playerX + kTrainAboveHero;
        if (aboveHero || e.x >= kTrainRightX) e.aiState = TrainDrop;
        return;
    }
    case TrainDrop:
        e.vy += kTrainDropGain;
        if (e.y >= kTrainBottomY) RestartTrainMember(slot);
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- The diagonal bouncers (room 79) --------------------------------------------------

constexpr BounceBox kBouncerBox = {67.0f, 572.0f, 151.0f, 416.0f};

void BehaveDiagonalBouncer(int32_t slot) {
    BounceDiagonally(slot, kBouncerBox);
}

// ---- The shuttle of the shooting-star core (room 80) -------------------------------

constexpr float kShuttleTopY = 85.0f;
constexpr float kShuttleBottomY = 278.0f;
constexpr float kShuttleStep = 2.0f;

void BehaveVerticalShuttle(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    if (e.aiState == ShuttleRising) {
        e.y -= kShuttleStep;
        if (e.y <= kShuttleTopY) {
            e.y = kShuttleTopY;
            e.aiState = ShuttleSinking;
        }
    } else if (e.aiState == ShuttleSinking) {
        e.y += kShuttleStep;
        if (e.y >= kShuttleBottomY) {
            e.y = kShuttleBottomY;
            e.aiState = ShuttleRising;
        }
    }
}

// ---- The bouncing box (room 83) ----------------------------------------------------------

constexpr float kBoxChaseSpeed = 240.0f;
constexpr int32_t kBoxChaseFrames = 300;
constexpr int32_t kBoxHangFrames = 330;   // up high: it chases, then hangs still from 300
constexpr float kBoxRiseStep = 5.0f;
constexpr float kBoxHighY = 150.0f;
constexpr float kBoxFallStep = 10.0f;
constexpr float kBoxFloorY = 304.0f;
constexpr int32_t kBoxLandedFrames = 90;  // a stun lasts as long
constexpr int32_t kBoxShakeFrames = 60;
constexpr int32_t kBoxShakePixels = 7;

// Along the floor or up high toward the hero; the hero it stunned is free
// again.
void ChaseAlong(RoomEnemy& e) {
    playerStatus.playerStunned = 0;
    e.vx = e.x < hero.playerX ? kBoxChaseSpeed : -kBoxChaseSpeed;
    e.vy = 0.0f;
    e.aiTimer += 1;
}

void BehaveBouncingGuardian(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case BoxChase:
        ChaseAlong(e);
        if (e.aiTimer < kBoxChaseFrames) return;
        e.aiTimer = 0;
        StopMoving(e);
        PlayFieldSound(kSndEggBossJump);
        e.aiState = BoxRise;
        return;
    case BoxRise:
        e.y -= kBoxRiseStep;
        if (e.y <= kBoxHighY) {
            e.y = kBoxHighY;
            e.aiState = BoxChaseHigh;
        }
        return;
    case BoxChaseHigh:
        ChaseAlong(e);
        if (e.aiTimer >= kBoxChaseFrames) {
            StopMoving(e);
        }
        if (e.aiTimer < kBoxHangFrames) return;
        e.aiTimer = 0;
        e.aiState = BoxFall;
        return;
    case BoxFall:
        e.y += kBoxFallStep;
        if (e.y < kBoxFloorY) return;
        e.y = kBoxFloorY;
        e.aiState = BoxLanded;
        StartScreenShake(kBoxShakeFrames, kBoxShakePixels);
        PlayFieldSound(kSndEggBossWallCrash);
        StunStandingIdleHero();
        return;
    case BoxLanded:
        if (CountFrames(e, kBoxLandedFrames)) e.aiState = BoxChase;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- The late movers ---------------------------------------------------------------------

// The middle shaggy egg of room 78 and the placed ogre eggs: a chase with
// inertia.
constexpr ChaserGait kInertiaGait = {300.0f, 220.0f};

void BehaveInertiaChaser(int32_t slot) {
    ChaseHero(slot, kInertiaGait);
}

// The placed kingdom pizzas: a loop of 181 frames back to where it began,
// left, then up and right, then down and right.
constexpr int32_t kLoopLegFrames = 60;
constexpr float kLoopAcross = 3.0f;
constexpr float kLoopBack = 1.5f;
constexpr float kLoopRise = 3.0f;

void BehaveLoopingFlier(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    e.aiTimer += 1;
    const int32_t t = e.aiTimer;
    if (t <= kLoopLegFrames) {
        e.x -= kLoopAcross;
    } else if (t <= 2 * kLoopLegFrames) {
        e.x += kLoopBack;
        e.y -= kLoopRise;
    } else if (t <= 3 * kLoopLegFrames) {
        e.x += kLoopBack;
        e.y += kLoopRise;
    } else {
        e.aiTimer = 0;
    }
}

// The placed core cores: a hop toward the side it faces whenever it
// stands (the pass turns it toward the hero after every step).
constexpr float kHopAcross = 60.0f;
constexpr float kHopUp = -120.0f;

void BehaveFacingHopper(int32_t slot) {
    if (field.enemyOnGround[slot] != 1) return;
    RoomEnemy& e = field.roomEnemies[slot];
    e.vx = e.facing == 1 ? -kHopAcross : kHopAcross;
    e.vy = kHopUp;
    field.enemyJumping[slot] = 1;
    field.enemyOnGround[slot] = 0;
}

// ---- Drawing -------------------------------------------------------------------

// The pool the shooting-star core of room 80 floats over: a translucent box
// over the screen rectangle (512, 44)-(578, 319).
constexpr int32_t kPoolAlpha = 80;

void DrawShootingStarCore(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    Frames(BossPose{e, kImgEnemyShootingStarCore, e.y}, 0, 3, e.hurt != 0 ? 8.0f : 6.0f);
    SetDrawBlendMode(1, kPoolAlpha);
    DrawBox(512, 44, 578, 319, GetColor(112, 112, 255), 1);
    SetDrawBlendMode(0, 0);
}

// Shut while it falls and lands, and while it hangs still up high.
void DrawBouncingBox(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const int32_t s = e.aiState;
    const bool shut = s == BoxFall || s == BoxLanded || (s == BoxChaseHigh && e.aiTimer >= 300);
    Frame(BossPose{e, kImgEnemyBox, e.y}, shut ? 1 : 0);
}

// ---- Firing ---------------------------------------------------------------------

// The meteor core: meteors fall slantwise from above the view.
void FireMeteors(const FiringPass& f) {
    Rearm(f, 180);
    FireFromRandomX(BulletStart{400.0f, -32.0f, 16.0f, kBulletMeteor, 15}, 440.0, 300.0f, kMeteorSlantF, false,
                    kEnemyBulletSlots);
}

// The volcano core: lumps thrown up from above its centre, in the first 50
// slots.
void FireLava(const FiringPass& f) {
    Rearm(f, 150);
    const int32_t slot = FirstFreeBullet(50);
    if (slot < 0) return;
    const float vx2 = Spread(300.0);
    const float vy2 = Spread(300.0) - 320.0f;
    const BulletStart from{f.e.x, f.e.y - 30.0f, 10.0f, kBulletMixedFirst + GetRand(3), 10};
    ThrowBullet(slot, from, vx2, vy2);
}

// The shooting-star core: a column of six thunderbolts falls at one of four
// places.
void FireThunderColumn(const FiringPass& f) {
    static constexpr float kColumns[4] = {87.0f, 195.0f, 303.0f, 413.0f};
    Rearm(f, 1000);
    const float x = kColumns[GetRand(3)];
    BulletCursor cursor = BulletRange(50);
    FireLine(cursor, BulletStart{x, 16.0f, 16.0f, kBulletThunder, 20}, 6, 0.0f, -32.0f, 430.0f, kHalfPiF, false);
    PlayFieldSound(kSndGanymedeDash);
}

// The propeller: six bombs thrown toward the hero's side, in the first 16
// slots.
void FireBombs(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    Rearm(f, 2400);
    BulletCursor cursor = BulletRange(16);
    for (int32_t j = 0; j < 6; ++j) {
        const int32_t slot = TakeFreeBullet(cursor);
        if (slot < 0) break;
        const float vx2 = e.x < hero.playerX ? Spread(150.0) + 200.0f : Spread(150.0) - 200.0f;
        const float vy2 = Spread(50.0) - 70.0f;
        ThrowBullet(slot, BulletStart{e.x, e.y, 10.0f, kBulletYellow, 15}, vx2, vy2);
    }
    PlayFieldSound(kSndBombThrow);
}

// ---- The rooms' bullets ----------------------------------------------------------

// Room 74: the meteors are freed past the left edge or below the arena,
// never past the right or upper side.
bool LeavesMeteorArena(const EnemyBullet& b) {
    return b.x < -30.0f || b.y > 670.0f;
}

// Room 75: the lava falls.
void RunLavaScript(const RoomEnemy&) {
    MoveThrownBullets(50, kEveryBulletKind);
}

// Room 80: everything bursts at the pool's surface.
void ApplyPoolRule(EnemyBullet& b) {
    if (b.y >= 310.0f) Explode(b, kSndEggBossWallCrash);
}

// Room 81: the bombs fall; below the surface they turn into red shots that
// rise again (sound included, on every frame until they are above it).
void RunBombScript(const RoomEnemy&) {
    MoveThrownBullets(16, kBulletYellow);
}

void ApplySurfaceRule(EnemyBullet& b) {
    if (b.y >= 310.0f) {
        b.kind = kBulletRed;
        PlayFieldSound(kSndGanymedeDash);
        SendUp(b, 350.0f);
    }
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::BlueUrchin, .contactDamage = 20, .keepsActingWhileHurt = true, .shotProof = true},
    {.kind = EnemyKind::MeteorCore, .fire = FireMeteors, .contactDamage = 20},
    {.kind = EnemyKind::VolcanoCore, .fire = FireLava, .contactDamage = 20},
    {.kind = EnemyKind::BossUrchin, .contactDamage = 20, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::ShaggyEgg, .contactDamage = 25, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::HpBall, .contactDamage = 20, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::ShootingStarCore, .draw = DrawShootingStarCore, .fire = FireThunderColumn,
     .contactDamage = 20, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::Propeller, .fire = FireBombs, .contactDamage = 20, .keepsActingWhileHurt = true},
    {.kind = EnemyKind::Box, .draw = DrawBouncingBox, .contactDamage = 25, .keepsActingWhileHurt = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::BlockTrain, BehaveBlockTrain, nullptr},
    {EnemyBehaviour::DiagonalBouncer, BehaveDiagonalBouncer, nullptr},
    {EnemyBehaviour::VerticalShuttle, BehaveVerticalShuttle, nullptr},
    // The propeller drifts toward the hero as the simple pursuer does.
    {EnemyBehaviour::HomingDrifter, BehavePursuer, nullptr},
    {EnemyBehaviour::BouncingGuardian, BehaveBouncingGuardian, nullptr},
    {EnemyBehaviour::InertiaChaser, BehaveInertiaChaser, nullptr},
    {EnemyBehaviour::LoopingFlier, BehaveLoopingFlier, nullptr},
    {EnemyBehaviour::FacingHopper, BehaveFacingHopper, nullptr},
};

constexpr GuardianRow kRoom74 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 0,
                                 .flag = StoryFlag::Guardian74Beaten, .bulletsCleared = 300};
constexpr GuardianRow kRoom75 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 0,
                                 .flag = StoryFlag::Guardian75Beaten, .bulletsCleared = 300};
// The train's head takes its cars with it.
constexpr GuardianRow kRoom76 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 4,
                                 .flag = StoryFlag::Guardian76Beaten};
constexpr GuardianRow kRoom78 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 2, .zeroFirst = 0, .zeroLast = 2,
                                 .flag = StoryFlag::Guardian78Beaten};
constexpr GuardianRow kRoom79 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 3, .zeroFirst = 0, .zeroLast = 3,
                                 .flag = StoryFlag::Guardian79Beaten};
// The core takes its blade with it.
constexpr GuardianRow kRoom80 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 1,
                                 .flag = StoryFlag::Guardian80Beaten, .bulletsCleared = 50};
constexpr GuardianRow kRoom81 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 0,
                                 .flag = StoryFlag::Guardian81Beaten, .bulletsCleared = 50};
constexpr GuardianRow kRoom83 = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0, .zeroLast = 0,
                                 .flag = StoryFlag::Guardian83Beaten};

constexpr BossRoom kRooms[] = {
    {.roomId = 74, .bulletGone = LeavesMeteorArena, .guardian = &kRoom74},
    {.roomId = 75, .bulletScript = RunLavaScript, .guardian = &kRoom75},
    {.roomId = 76, .guardian = &kRoom76},
    {.roomId = 78, .guardian = &kRoom78},
    {.roomId = 79, .guardian = &kRoom79},
    {.roomId = 80, .bulletRule = ApplyPoolRule, .bulletGone = NeverLeavesArena, .guardian = &kRoom80},
    {.roomId = 81, .bulletScript = RunBombScript, .bulletRule = ApplySurfaceRule, .guardian = &kRoom81},
    {.roomId = 83, .guardian = &kRoom83},
};

}  // namespace

constinit const BossFamily kGuardianMoversFamily = {
    "the guardians of stage 15 (rooms 74 to 83) and the late movers", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
