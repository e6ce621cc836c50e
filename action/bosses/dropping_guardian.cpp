// The dropping guardian of room 84.
#include "action/bosses/dropping_guardian.h"

#include <cmath>

#include "action/bosses/boss_kit.h"
#include "action/enemy_pictures.h"
#include "dxlib.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

NinjaFlashValues ninjaFlash;

namespace {

// Its shots use the first 100 slots.
constexpr int32_t kShotSlots = 100;

// The middle of the arena: the shuriken fan away from it.
constexpr float kArenaMiddle = 320.0f;

// ---- The machine -----------------------------------------------------------------

// The two ends it drops at, its floor and the height above the view it
// rises to, 10 px a frame either way.
constexpr float kEndX[2] = {80.0f, 560.0f};  // by bossSideChoice
constexpr int32_t kLeftEnd = 0;
constexpr int32_t kRightEnd = 1;
constexpr float kFloorY = 288.0f;
constexpr float kAboveViewY = -60.0f;
constexpr float kDropStep = 10.0f;
constexpr float kParkedY = -100.0f;
constexpr float kDropOnChoiceY = 60.0f;

constexpr int32_t kEndLandingFrames = 40;
constexpr int32_t kChosenLandingFrames = 30;
constexpr int32_t kFlashFrames = 250;
constexpr int32_t kFlashPeakFrame = 125;   // the level climbs until here, then falls
constexpr int32_t kFlashStep = 2;
constexpr int32_t kFlashAlpha = 170;
constexpr int32_t kParkedFrames = 80;
constexpr int32_t kDropOnChoiceFrom = 40;
constexpr int32_t kLandedFrames = 60;

// One frame of rising at the speed of its drops; true once above the view.
bool RiseAboveView(RoomEnemy& e) {
    e.y -= kDropStep;
    return e.y <= kAboveViewY;
}

// One frame of falling; true on a frame it stands on the floor (a fall may
// pass the floor by up to 9 px for one frame).
bool FallToFloor(RoomEnemy& e) {
    if (e.y < kFloorY) {
        e.y += kDropStep;
        return false;
    }
    e.y = kFloorY;
    return true;
}

// A fall that ends after `frames` counted on the floor (aiCount); true then.
bool FallAndStand(RoomEnemy& e, int32_t frames) {
    if (FallToFloor(e)) e.aiCount += 1;
    if (e.aiCount < frames) return false;
    e.aiCount = 0;
    return true;
}

void PlaySlash() {
    PlayFieldSound(kSndSpecialSamurai);
}

void Flash(const RoomEnemy& e) {
    ninjaFlash.flashLevel += e.aiCount < kFlashPeakFrame ? kFlashStep : -kFlashStep;
    const int32_t level = ninjaFlash.flashLevel;
    ninjaFlash.flashColours[NinjaFlashRed] = GetColor(level, 0, 0);
    ninjaFlash.flashColours[NinjaFlashBlue] = GetColor(0, 0, level);
    ninjaFlash.flashColours[NinjaFlashYellow] = GetColor(level, level, 0);
    if (e.aiTimer >= NinjaFlashRed && e.aiTimer <= NinjaFlashYellow) {
        WashScreen(ninjaFlash.flashColours[e.aiTimer], kFlashAlpha);
    }
}

void EndFlash() {
    ninjaFlash.flashLevel = 0;
    for (uint32_t& colour : ninjaFlash.flashColours) colour = 0;
}

// The three drops of state 0: the left end, the right end, then an end
// chosen at random; the sub-step in aiTimer.
void Drop(RoomEnemy& e) {
    switch (e.aiTimer) {
    case NinjaRiseFirst:
        if (!RiseAboveView(e)) return;
        e.x = kEndX[kLeftEnd];
        e.aiTimer = NinjaFallLeft;
        PlaySlash();
        ClearFirstEnemyBullets(kShotSlots);
        return;
    case NinjaFallLeft:
        if (!FallAndStand(e, kEndLandingFrames)) return;
        e.aiTimer = NinjaRiseSecond;
        PlaySlash();
        return;
    case NinjaRiseSecond:
        if (!RiseAboveView(e)) return;
        e.x = kEndX[kRightEnd];
        e.aiTimer = NinjaFallRight;
        PlaySlash();
        return;
    case NinjaFallRight:
        if (!FallAndStand(e, kEndLandingFrames)) return;
        ninjaFlash.bossSideChoice = RandomInt(kLeftEnd, kRightEnd);
        e.aiTimer = NinjaRiseThird;
        PlaySlash();
        return;
    case NinjaRiseThird:
        if (!RiseAboveView(e)) return;
        e.x = kEndX[ninjaFlash.bossSideChoice == kRightEnd ? kRightEnd : kLeftEnd];
        e.aiTimer = NinjaFallChosen;
        PlaySlash();
        return;
    case NinjaFallChosen:
        if (!FallAndStand(e, kChosenLandingFrames)) return;
        e.aiTimer = RandomInt(NinjaFlashRed, NinjaFlashYellow);
        e.aiState = NinjaFlash;
        return;
    default:
        return;
    }
}

void BehaveNinja(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case NinjaDrops:
        Drop(e);
        return;
    case NinjaFlash:
        Flash(e);
        e.aiCount += 1;
        if (e.aiCount < kFlashFrames) return;
        e.aiState = NinjaParked;
        e.aiTimer = 0;
        e.aiCount = 0;
        EndFlash();
        PlayFieldSound(kSndSpecialBoomerang);
        return;
    case NinjaParked:
        e.y = kParkedY;
        e.aiCount += 1;
        if (e.aiCount < kParkedFrames) return;
        ninjaFlash.bossSideChoice = RandomInt(kLeftEnd, kRightEnd);
        e.aiState = NinjaDropOnChoice;
        e.aiCount = 0;
        PlayFieldSound(kSndSamuraiAttack);
        e.y = kDropOnChoiceY;
        return;
    case NinjaDropOnChoice:
        e.x = kEndX[ninjaFlash.bossSideChoice == kRightEnd ? kRightEnd : kLeftEnd];
        e.aiCount += 1;
        if (e.aiCount == kDropOnChoiceFrom) PlaySlash();
        if (e.aiCount < kDropOnChoiceFrom || !FallToFloor(e)) return;
        e.aiCount = 0;
        e.aiState = NinjaLanded;
        return;
    case NinjaLanded:
        e.y = kFloorY;
        e.aiCount += 1;
        if (e.aiCount < kLandedFrames) return;
        e.aiState = NinjaDrops;
        e.aiTimer = NinjaRiseFirst;
        e.aiCount = 0;
        PlaySlash();
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// ---- Drawing -------------------------------------------------------------------

// Poses by the frames counted on the floor (aiCount).
constexpr FrameRange kLandingAtAnEnd[] = {{0, 0, 3}, {1, 19, 2}, {20, 25, 4}, {26, 32, 5}, {33, 39, 6}};
constexpr FrameRange kLandingAtTheChosenEnd[] = {{0, 0, 3}, {1, 30, 2}};
constexpr FrameRange kFlashing[] = {{0, 9, 4}, {10, 14, 5}, {15, 249, 6}};
constexpr FrameRange kDroppingOnTheChoice[] = {{0, 14, 3}, {15, 39, 6}, {40, kNoEnd, 3}};
constexpr FrameRange kLanded[] = {{0, 9, 4}, {10, 14, 5}, {15, 39, 6}, {40, 59, 2}};

void DrawNinja(int32_t slot) {
    const RoomEnemy& e = field.roomEnemies[slot];
    const BossPose p{e, kImgEnemyNinja, e.y};
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    switch (e.aiState) {
    case NinjaDrops:
        if (t == NinjaRiseFirst || t == NinjaRiseSecond || t == NinjaRiseThird) {
            Frame(p, 3);
        } else if (t == NinjaFallLeft || t == NinjaFallRight) {
            FrameByRange(p, c, kLandingAtAnEnd);
        } else if (t == NinjaFallChosen) {
            FrameByRange(p, c, kLandingAtTheChosenEnd);
        }
        return;
    case NinjaFlash:
        FrameByRange(p, c, kFlashing);
        return;
    case NinjaParked: {
        // Shadows at random places while it darts about.
        const int32_t x = RandomInt(80, 562);
        const int32_t y = RandomInt(40, 288);
        DrawEnemyFrame(p.strip, static_cast<float>(x), static_cast<float>(y), e.facing, 2, 0.0);
        return;
    }
    case NinjaDropOnChoice:
        FrameByRange(p, c, kDroppingOnTheChoice);
        return;
    case NinjaLanded:
        FrameByRange(p, c, kLanded);
        return;
    default:
        return;
    }
}

// ---- Firing ---------------------------------------------------------------------

void FireNinja(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    const int32_t s = e.aiState;
    const int32_t t = e.aiTimer;
    const int32_t c = e.aiCount;
    const bool landingAtAnEnd = s == NinjaDrops && (t == NinjaFallLeft || t == NinjaFallRight);
    if ((landingAtAnEnd || s == NinjaDropOnChoice || s == NinjaLanded) && c == 15) {
        // Three shuriken fanning away from the middle of the room.
        const float step = e.x > kArenaMiddle ? kTwelfthPiF : -kTwelfthPiF;
        FireFan(BulletStart{e.x, e.y, 8.0f, kBulletShuriken, 15}, 3, AimAtHero(e.x, e.y), step, 550.0f, false,
                kShotSlots);
        PlayFieldSound(kSndSamuraiAttack);
        return;
    }
    if (s != NinjaFlash) return;
    if (t == NinjaFlashRed) {
        Rearm(f, 600);
        BulletCursor cursor = BulletRange(kShotSlots);
        for (int32_t j = 0; j < 4; ++j) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{e.x, e.y, 10.0f, kBulletFfb, 15}, 400.0f,
                         AimAtHero(e.x, e.y) + Spread(kSpread30Deg13), false);
        }
        PlayFieldSound(kSndFfbIgnite);
    } else if (t == NinjaFlashBlue && c == 15) {
        // Two waves of mail sweeping across the floor and the middle.
        const bool fromRight = e.x >= kArenaMiddle;
        const float x = fromRight ? 800.0f : -160.0f;
        const float direction = fromRight ? kPiF : 0.0f;
        static constexpr float kHeights[2] = {280.0f, 480.0f};
        BulletCursor cursor = BulletRange(kShotSlots);
        for (float y : kHeights) {
            const int32_t slot = TakeFreeBullet(cursor);
            if (slot < 0) break;
            LaunchBullet(slot, BulletStart{x, y, 100.0f, kBulletMeiru, 40}, 500.0f, direction, false);
        }
        PlayFieldSound(kSndMeiruFall);
    } else if (t == NinjaFlashYellow) {
        Rearm(f, 500);
        const float x = static_cast<float>(RandomInt(59, 581));
        BulletCursor cursor = BulletRange(kShotSlots);
        FireLine(cursor, BulletStart{x, 16.0f, 16.0f, kBulletThunder, 20}, 8, 0.0f, -32.0f, 590.0f, kHalfPiF, false);
        PlayFieldSound(kSndGanymedeDash);
    }
}

// ---- The room's bullets ----------------------------------------------------------

// Its shots turn at the hero as they pass a window on the far side of the
// middle; its thunderbolts burst at the floor.
void ApplyBulletRule(EnemyBullet& b) {
    if (b.kind == kBulletFfb) {
        const bool bossLeft = field.roomEnemies[0].x < kArenaMiddle;
        const bool inWindow = bossLeft ? (b.x >= 250.0f && b.x <= 270.0f) : (b.x >= 370.0f && b.x <= 390.0f);
        if (inWindow) {
            const float aim = AimAtHero(b.x, b.y);
            b.vx = 400.0f * std::cos(aim);
            b.vy = 400.0f * std::sin(aim);
        }
    }
    if (b.kind == kBulletThunder && b.y >= 310.0f) Explode(b, kSndEggBossWallCrash);
}

// ---- The registry's rows ----------------------------------------------------------

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::Ninja, .draw = DrawNinja, .fire = FireNinja, .contactDamage = 20,
     .keepsActingWhileHurt = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::DroppingGuardian, BehaveNinja, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = StoryFlag::Guardian84Beaten, .bulletsCleared = 100};

constexpr BossRoom kRooms[] = {
    {.roomId = kDroppingGuardianRoom, .bulletRule = ApplyBulletRule, .bulletGone = NeverLeavesArena,
     .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kDroppingGuardianFamily = {
    "the dropping guardian of room 84", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
