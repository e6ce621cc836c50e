// The per-frame pass over the enemy bullets.
//
// Each frame every active bullet moves by its velocity, is drawn by its
// bullet kind, meets the rule of its room (turning, stopping or exploding
// in some boss arenas, given by the room's family in action/bosses/) and is
// freed once it has left the play area. The pass runs at the very end of
// the enemy pass, so a room without enemy slots leaves its bullets
// standing, undrawn.
#include "action/enemy_bullets.h"

#include "action/bosses/final_bosses.h"
#include "action/bosses/knight.h"
#include "action/bosses/orb_caster.h"
#include "action/bosses/pillar_storm.h"
#include "action/bosses/registry.h"
#include "action/bosses/sword_masters.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/enemy_kinds.h"
#include "world/field.h"

namespace {

// ---- Drawing ---------------------------------------------------------------------

// How a bullet picture turns: with the clock (one radian every c ms), by
// its own stored angle, or not at all.
enum BulletTurn : int32_t {
    TurnNone,
    TurnSpin50,
    TurnSpin100,
    TurnSpin200,
    TurnOwnAngle,
};

// The picture of each bullet kind: strip, first frame and frame count, the
// animation rate, the scale and the turning. Kinds with `special` set have
// more rules in DrawSpecialBullet. Constant data.
struct BulletLook {
    ImageId strip;
    int8_t firstFrame;
    int8_t frames;
    int8_t fps;
    float scale;
    BulletTurn turn;
    bool special;
};

constexpr BulletLook kBulletLooks[kBulletKindCount] = {
    {kImgBulletSmallBall8, 0, 1, 1, 1.0f, TurnSpin100, false},      // 0
    {kImgBulletSmallBall2, 0, 2, 6, 1.0f, TurnSpin200, false},      // 1
    {kImgBulletBomb, 0, 2, 6, 1.0f, TurnSpin200, false},            // 2
    {kImgBulletLaser, 0, 1, 1, 1.0f, TurnOwnAngle, false},          // 3
    {kImgBulletFfb, 0, 2, 6, 1.0f, TurnSpin100, false},             // 4
    {kImgStone, 0, 1, 1, 1.0f, TurnSpin100, false},                 // 5
    {kImgBulletGreen, 0, 2, 6, 1.0f, TurnSpin200, false},           // 6
    {kImgBulletMeteor, 0, 1, 1, 1.0f, TurnSpin200, false},          // 7
    {kImgBulletSmallBall2, 0, 2, 6, 1.0f, TurnSpin200, false},      // 8
    {kImgBulletGreen, 0, 2, 6, 1.0f, TurnSpin200, false},           // 9
    {kImgBulletRed, 0, 2, 6, 1.0f, TurnSpin200, true},              // 10: shrinks in room 153
    {kImgBulletYellow, 0, 2, 6, 1.0f, TurnSpin200, false},          // 11
    {kImgBulletThunder, 0, 2, 10, 1.0f, TurnNone, false},           // 12
    {kImgBulletShuriken, 0, 1, 1, 1.0f, TurnSpin100, false},        // 13
    {kImgBulletMeiru, 0, 1, 1, 1.0f, TurnNone, true},               // 14: faces the boss's side
    {kImgBulletDimensionBall, 0, 1, 1, 1.0f, TurnSpin100, false},   // 15
    {kImgBulletBigBall, 0, 1, 1, 1.0f, TurnNone, false},            // 16
    {kImgBulletGun3, 0, 2, 6, 1.0f, TurnSpin200, false},            // 17
    {kImgBulletBigBall, 0, 1, 1, 0.6f, TurnNone, false},            // 18
    {kImgEnemyBlade, 0, 1, 1, 1.0f, TurnSpin50, false},             // 19
    {kImgBulletBigBall, 0, 1, 1, 0.2f, TurnNone, false},            // 20
    {kImgBulletHadou, 0, 1, 1, 1.0f, TurnOwnAngle, false},          // 21
    {kImgBulletKamaitachi, 0, 1, 1, 1.0f, TurnOwnAngle, true},      // 22: trembles, doubled
    {kImgBulletShockwave, 0, 1, 1, 1.0f, TurnOwnAngle, true},       // 23: trails
    {kImgBulletPhoenix, 0, 1, 1, 1.0f, TurnOwnAngle, true},         // 24: trails
    {kImgBulletBigBall, 0, 1, 1, 8.0f, TurnNone, false},            // 25
    {kImgBulletIce, 0, 1, 1, 1.0f, TurnOwnAngle, false},            // 26
    {kImgBulletBeamCannon, 0, 1, 1, 1.0f, TurnOwnAngle, false},     // 27
    {kImgBulletMedo, 0, 1, 1, 1.0f, TurnOwnAngle, true},            // 28: only in three boss phases
    {kImgBulletLargeShot, 0, 1, 1, 1.0f, TurnSpin100, true},        // 29: grows in room 150
    {kImgBulletFfbBlue, 0, 2, 6, 1.0f, TurnSpin100, false},         // 30
    {kImgBulletFfbBlue, 1, 1, 1, 1.0f, TurnSpin100, false},         // 31: the second frame only
    {kImgBulletBlackPhoenix, 0, 1, 1, 1.0f, TurnOwnAngle, true},    // 32: every second frame
    {kImgBulletSlashWave, 0, 2, 10, 1.0f, TurnOwnAngle, false},     // 33
    {kImgBulletLastMedo, 0, 1, 1, 1.0f, TurnOwnAngle, true},        // 34: only in two boss phases
    {kImgBulletSmallBall2, 0, 2, 6, 1.6f, TurnSpin100, false},      // 35
    {kImgBulletSecondFormArm, 0, 1, 1, 1.0f, TurnOwnAngle, false},  // 36
    {kImgBulletThirdFormArm, 0, 1, 1, 1.0f, TurnOwnAngle, false},   // 37
};


bool EvenFrame() {
    return frameCounter % 2 == 0;
}

double LookAngle(const BulletLook& look, const EnemyBullet& b) {
    switch (look.turn) {
    case TurnSpin50: return GetNowCount() / 50.0;
    case TurnSpin100: return GetNowCount() / 100.0;
    case TurnSpin200: return GetNowCount() / 200.0;
    case TurnOwnAngle: return b.angle;
    default: return 0.0;
    }
}

void DrawLook(const BulletLook& look, float x, float y, int32_t flip, double scale, double angle) {
    DrawAnimAtWorld(x, y, flip, StripHandles(look.strip) + look.firstFrame, look.frames, look.fps, scale, angle);
}

// One picture of the "メド" strip: the k-th of its three pictures, k 1..3.
void DrawMedoPicture(const EnemyBullet& b, int32_t k, double scale) {
    DrawAnimAtWorld(b.x, b.y, 0, StripHandles(kImgBulletMedo) + (k - 1), 1, 1.0f, scale, b.angle);
}

// The standing pillars (kBulletMedo) show only while three boss phases run;
// elsewhere they are invisible but still hurt.
void DrawMedo(const EnemyBullet& b) {
    const RoomEnemy& boss = field.roomEnemies[0];
    const int32_t room = gameState.roomId;
    const int32_t t = boss.aiTimer;
    if (room == kOrbCasterRoom && boss.aiState == LadyPurpleWash) {
        // Fades in from the faintest picture to the fullest.
        if (t >= 100) {
            DrawMedoPicture(b, 1, 1.0);
        } else if (t >= 80) {
            DrawMedoPicture(b, 2, 1.0);
        } else if (t >= 50) {
            DrawMedoPicture(b, 3, 1.0);
        }
        return;
    }
    int32_t growth = -1;
    if (boss.kind == EnemyKind::KnightFinalForm && room == kKnightRoom) {
        if (boss.aiState != KnightPurpleWash) return;
        growth = boss.aiCount2;
    } else if (room == kPillarStormRoom) {
        if (boss.aiState != MotherPillarStorm) return;
        growth = boss.aiCount;
    } else {
        return;
    }
    if (t > 100) {
        DrawMedoPicture(b, 1, 1.0);
        return;
    }
    // Appears growing and fading in while the phase's timer runs up to 100.
    SetDrawBlendMode(1, 3 * t - 45);
    DrawMedoPicture(b, 1, growth / 20.0 + 1.0);
    SetDrawBlendMode(0, 0);
}

void DrawLastMedo(const BulletLook& look, const EnemyBullet& b) {
    const RoomEnemy& boss = field.roomEnemies[0];
    const int32_t room = gameState.roomId;
    const bool secondPhase =
        boss.kind == EnemyKind::LastBossSecond && room == kLastBossRoom && boss.aiState == SecondPillarRows;
    const bool finalForm =
        boss.kind == EnemyKind::LastBossFinal && room == kLastBossFinalRoom && boss.aiState == FinalPillarRow;
    const bool shown = secondPhase || finalForm;
    if (!shown) return;
    const int32_t t = boss.aiTimer;
    if ((t >= 216 && t <= 344) || t >= 516) {
        SetDrawBlendMode(1, 3 * boss.aiCount2 - 45);
        DrawLook(look, b.x, b.y, 0, boss.aiCount / 20.0 + 1.0, b.angle);
        SetDrawBlendMode(0, 0);
    } else {
        // The pillars tremble with the screen while they stand.
        DrawLook(look, b.x + screenShake.shakeOffsetX, b.y + screenShake.shakeOffsetY, 0, 1.0, b.angle);
    }
}

// The big shots of room 150 grow in as some phases begin and shrink away
// as one ends.
double LargeShotScale(const RoomEnemy& boss) {
    if (gameState.roomId != kKnightRoom) return 1.0;
    const int32_t t = boss.aiTimer;
    const bool growing = (boss.kind == EnemyKind::KnightSecondForm && boss.aiState == KnightRelease) ||
                         (boss.kind == EnemyKind::KnightFinalForm && boss.aiState == KnightPurpleWash);
    if (growing && t <= 100) return t / 100.0;
    const bool shrinking = boss.kind == EnemyKind::KnightFinalForm && boss.aiState == KnightLeftArmDashes;
    if (shrinking && t >= 530) return (630 - t) / 100.0;
    return 1.0;
}

// Copies trailing a bullet on even frames: behind it on its left when it
// flies with angle 0, else on its right.
void DrawTrail(const BulletLook& look, const EnemyBullet& b, const float* gaps, int32_t count) {
    if (!EvenFrame()) return;
    const float side = b.angle == 0.0f ? -1.0f : 1.0f;
    for (int32_t k = 0; k < count; ++k) DrawLook(look, b.x + side * gaps[k], b.y, 0, look.scale, b.angle);
}

void DrawSpecialBullet(const BulletLook& look, const EnemyBullet& b) {
    const RoomEnemy& boss = field.roomEnemies[0];
    const int32_t room = gameState.roomId;
    switch (b.kind) {
    case kBulletRed: {
        double scale = look.scale;
        if (room == kPillarStormRoom && boss.aiTimer >= 470) scale = boss.aiCount2 / 100.0;
        DrawLook(look, b.x, b.y, 0, scale, LookAngle(look, b));
        return;
    }
    case kBulletMeiru:
        DrawLook(look, b.x, b.y, boss.x >= 320.0f ? 1 : 0, look.scale, 0.0);
        return;
    case kBulletKamaitachi:
        DrawLook(look, b.x + RandomSpread(3.0), b.y + RandomSpread(3.0), 0, look.scale, b.angle);
        if (EvenFrame()) DrawLook(look, b.x + RandomSpread(3.0), b.y + RandomSpread(3.0), 0, look.scale, b.angle);
        return;
    case kBulletShockwave: {
        if (room == kLastBossFinalRoom && !EvenFrame()) return;
        DrawLook(look, b.x, b.y, 0, look.scale, b.angle);
        static constexpr float kGaps[2] = {30.0f, 70.0f};
        if (room == kHoroRoom || room == kLastBossRoom) DrawTrail(look, b, kGaps, 2);
        return;
    }
    case kBulletPhoenix: {
        DrawLook(look, b.x, b.y, 0, look.scale, b.angle);
        static constexpr float kGaps[3] = {80.0f, 150.0f, 260.0f};
        DrawTrail(look, b, kGaps, 3);
        return;
    }
    case kBulletMedo:
        DrawMedo(b);
        return;
    case kBulletLargeShot:
        DrawLook(look, b.x, b.y, 0, LargeShotScale(boss), LookAngle(look, b));
        return;
    case kBulletBlackPhoenix:
        if (EvenFrame()) DrawLook(look, b.x, b.y, 0, look.scale, b.angle);
        return;
    case kBulletLastMedo:
        DrawLastMedo(look, b);
        return;
    default:
        return;
    }
}

void DrawBullet(const EnemyBullet& b) {
    if (b.kind < 0 || b.kind >= kBulletKindCount) return;
    const BulletLook& look = kBulletLooks[b.kind];
    if (look.special) {
        DrawSpecialBullet(look, b);
        return;
    }
    DrawLook(look, b.x, b.y, 0, look.scale, LookAngle(look, b));
}

// ---- Rooms and culling ----------------------------------------------------------------

// The rule of the room's boss or guardian family, if it has one.
void ApplyRoomRule(EnemyBullet& b, const BossRoom* room) {
    if (room != nullptr && room->bulletRule != nullptr) room->bulletRule(b);
}

// An arena with bounds of its own frees its bullets by them alone; every
// other room frees them outside the view (the phoenix excepted: its own
// range bounds it).
void Cull(EnemyBullet& b, const BossRoom* room) {
    if (room != nullptr && room->bulletGone != nullptr) {
        if (room->bulletGone(b)) b.active = 0;
        return;
    }
    if (!PointInRect(cullRect, b.x, b.y) && b.kind != kBulletPhoenix) b.active = 0;
}

// The phoenix's range, in every room.
constexpr float kPhoenixLeft = -350.0f;
constexpr float kPhoenixRight = 990.0f;

}  // namespace

void UpdateEnemyBullets() {
    const BossRoom* room = FindBossRoom(gameState.roomId);
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1) continue;
        b.x = b.x + frameDelta * b.vx;
        b.y = b.y + frameDelta * b.vy;
        // Drawn at the new position, even in the frame that frees it.
        DrawBullet(b);
        if (b.active == 1) ApplyRoomRule(b, room);
        if (b.active == 1) Cull(b, room);
        if (b.kind == kBulletPhoenix && (b.x < kPhoenixLeft || b.x > kPhoenixRight)) b.active = 0;
    }
}
