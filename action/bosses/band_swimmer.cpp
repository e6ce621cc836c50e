// The band swimmer of room 98.
#include "action/bosses/band_swimmer.h"

#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "world/enemy_kinds.h"

namespace {

// ---- The machine -----------------------------------------------------------------

// It sinks and rises 1.5 px a frame between these heights and dashes 5 px
// a frame between its two ends.
constexpr float kTopY = 300.0f;
constexpr float kBottomY = 520.0f;
constexpr float kLeftX = 100.0f;
constexpr float kRightX = 538.0f;
constexpr float kSwimStep = 1.5f;
constexpr float kDashStep = 5.0f;

// The heights it dashes at, chosen by aiCount 1..3 (both ends included).
struct Band {
    float top, bottom;
};
constexpr Band kBands[3] = {{300.0f, 320.0f}, {435.0f, 455.0f}, {515.0f, 535.0f}};
constexpr int32_t kFirstBand = 1;
constexpr int32_t kLastBand = 3;

// Whether it is inside the band aiCount names; a count naming no band
// never is.
bool InBand(const RoomEnemy& e) {
    if (e.aiCount < kFirstBand || e.aiCount > kLastBand) return false;
    const Band& band = kBands[e.aiCount - kFirstBand];
    return e.y >= band.top && e.y <= band.bottom;
}

void ChooseBand(RoomEnemy& e) {
    e.aiCount = RandomInt(kFirstBand, kLastBand);
}

// True once it is at the bottom (set exactly).
bool SinkToBottom(RoomEnemy& e) {
    e.y += kSwimStep;
    if (e.y < kBottomY) return false;
    e.y = kBottomY;
    return true;
}

// True once it is at the top (set exactly).
bool RiseToTop(RoomEnemy& e) {
    e.y -= kSwimStep;
    if (e.y > kTopY) return false;
    e.y = kTopY;
    return true;
}

void BehaveBandSwimmer(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    switch (e.aiState) {
    case BandSink:
        if (SinkToBottom(e)) e.aiState = BandRise;
        return;
    case BandRise:
        if (!RiseToTop(e)) return;
        ChooseBand(e);
        e.aiState = BandSinkToBand;
        return;
    case BandRiseLeft:
        if (RiseToTop(e)) e.aiState = BandSinkLeft;
        return;
    case BandSinkLeft:
        if (!SinkToBottom(e)) return;
        ChooseBand(e);
        e.aiState = BandRiseToBand;
        return;
    case BandSinkToBand:
        e.y += kSwimStep;
        if (InBand(e)) e.aiState = BandDashLeft;
        return;
    case BandRiseToBand:
        e.y -= kSwimStep;
        if (InBand(e)) e.aiState = BandDashRight;
        return;
    case BandDashLeft:
        e.x -= kDashStep;
        if (e.x > kLeftX) return;
        e.x = kLeftX;
        e.aiState = BandRiseLeft;
        return;
    case BandDashRight:
        e.x += kDashStep;
        if (e.x < kRightX) return;
        e.x = kRightX;
        e.aiState = BandSink;
        return;
    default:
        return;  // a state it does not know: it stays as it is
    }
}

// A falling spark below it and a ball toward the hero's side.
void FireGroundRunner(const FiringPass& f) {
    const RoomEnemy& e = f.e;
    Rearm(f, 2000);
    BulletCursor cursor = BulletRange(kEnemyBulletSlots);
    int32_t slot = TakeFreeBullet(cursor);
    if (slot >= 0) {
        LaunchBullet(slot, BulletStart{e.x, e.y + 30.0f, 10.0f, kBulletYellow, 15}, 150.0f, kHalfPiF, false);
        slot = TakeFreeBullet(cursor);
        if (slot >= 0) {
            LaunchBullet(slot, BulletStart{e.x, e.y, 15.0f, kBulletSmallBigBall, 20}, 350.0f, SideOf(e), false);
        }
    }
    PlayFieldSound(kSndLaser);
    PlayFieldSound(kSndEggBossLand);
}

// A bullet that enters the hero's column rises (a spark with a sound); one
// that reaches the floor slides along it toward him. Its ball is left alone.
void ApplyColumnRule(EnemyBullet& b) {
    if (b.kind == kBulletSmallBigBall) return;
    if (b.x >= hero.playerX - 20.0f && b.x <= hero.playerX + 20.0f) {
        if (b.kind == kBulletYellow) PlayFieldSound(kSndGanymedeDash);
        b.kind = kBulletRed;
        SendUp(b, 300.0f);
    }
    if (b.y >= 570.0f) {
        b.y = 570.0f;
        b.vx = hero.playerX > b.x ? 250.0f : -250.0f;
    }
}

constexpr BossKind kKinds[] = {
    {.kind = EnemyKind::GroundRunner, .fire = FireGroundRunner, .contactDamage = 35, .keepsActingWhileHurt = true},
};

constexpr BossBehaviour kBehaviours[] = {
    {EnemyBehaviour::BandSwimmer, BehaveBandSwimmer, nullptr},
};

constexpr GuardianRow kGuardian = {.test = SlotsAllDown, .downFirst = 0, .downLast = 0, .zeroFirst = 0,
                                   .zeroLast = 0, .flag = StoryFlag::Guardian98Beaten, .bulletsCleared = 100};

constexpr BossRoom kRooms[] = {
    {.roomId = kBandSwimmerRoom, .bulletRule = ApplyColumnRule, .guardian = &kGuardian},
};

}  // namespace

constinit const BossFamily kBandSwimmerFamily = {
    "the band swimmer of room 98", kKinds, kBehaviours, kRooms, nullptr, nullptr,
};
