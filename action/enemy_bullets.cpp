// The enemy bullet table and its per-frame pass.
//
// Each frame every active bullet moves by its velocity, is drawn by its
// bullet kind, meets the few rules of its room (turning, stopping or
// exploding in some boss arenas) and is freed once it has left the play
// area. The pass runs at the very end of the enemy pass, so a room without
// enemy slots leaves its bullets standing, undrawn.
#include "action/enemy_bullets.h"

#include <cmath>
#include <cstring>

#include "action/effects.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"
#include "world/room_enemies.h"

// ---- Placing -------------------------------------------------------------------

BulletCursor BulletRange(int32_t limit) {
    if (limit > kEnemyBulletSlots) limit = kEnemyBulletSlots;
    return BulletCursor{0, limit};
}

int32_t TakeFreeBullet(BulletCursor& cursor) {
    while (cursor.next < cursor.limit) {
        const int32_t slot = cursor.next++;
        if (field.enemyBullets[slot].active == 0) return slot;
    }
    return -1;
}

namespace {
// A fresh bullet in the slot, every field but the start's zero.
EnemyBullet& StartBullet(int32_t slot, const BulletStart& from) {
    EnemyBullet& b = field.enemyBullets[slot];
    b = EnemyBullet{};
    b.active = 1;
    b.x = from.x;
    b.y = from.y;
    b.radius = from.radius;
    b.kind = from.kind;
    b.damage = from.damage;
    return b;
}
}  // namespace

void LaunchBullet(int32_t slot, const BulletStart& from, float speed, float direction, bool aimedByAngle) {
    EnemyBullet& b = StartBullet(slot, from);
    b.vx = speed * std::cos(direction);
    b.vy = speed * std::sin(direction);
    if (aimedByAngle) b.angle = direction;
}

void ThrowBullet(int32_t slot, const BulletStart& from, float vx2, float vy2) {
    EnemyBullet& b = StartBullet(slot, from);
    b.vx2 = vx2;
    b.vy2 = vy2;
}

float AimAtHero(float x, float y) {
    return std::atan2(hero.playerY - y, hero.playerX - x);
}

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

// Rooms whose boss phases change some bullet pictures.
constexpr int32_t kRoomOrbCaster = 147;
constexpr int32_t kRoomThreePhases = 150;
constexpr int32_t kRoomPillarStorm = 153;
constexpr int32_t kRoomFinalFirst = 170;
constexpr int32_t kRoomFinalLast = 171;
constexpr int32_t kRoomSwordMaster = 135;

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

// The standing pillars of kind 28 show only while three boss phases run;
// elsewhere they are invisible but still hurt.
void DrawMedo(const EnemyBullet& b) {
    const RoomEnemy& boss = field.roomEnemies[0];
    const int32_t room = gameState.roomId;
    const int32_t t = boss.aiTimer;
    if (room == kRoomOrbCaster && boss.aiState == 12) {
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
    if (boss.kind == 55 && room == kRoomThreePhases) {
        if (boss.aiState != 7) return;
        growth = boss.aiCount2;
    } else if (room == kRoomPillarStorm) {
        if (boss.aiState != 14) return;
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
    const bool shown = (boss.kind == 65 && room == kRoomFinalFirst && boss.aiState == 10) ||
                       (boss.kind == 66 && room == kRoomFinalLast && boss.aiState == 12);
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
    if (gameState.roomId != kRoomThreePhases) return 1.0;
    const int32_t t = boss.aiTimer;
    const bool growing = (boss.kind == 54 && boss.aiState == 6) || (boss.kind == 55 && boss.aiState == 7);
    if (growing && t <= 100) return t / 100.0;
    if (boss.kind == 55 && boss.aiState == 4 && t >= 530) return (630 - t) / 100.0;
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
    case 10: {
        double scale = look.scale;
        if (room == kRoomPillarStorm && boss.aiTimer >= 470) scale = boss.aiCount2 / 100.0;
        DrawLook(look, b.x, b.y, 0, scale, LookAngle(look, b));
        return;
    }
    case 14:
        DrawLook(look, b.x, b.y, boss.x >= 320.0f ? 1 : 0, look.scale, 0.0);
        return;
    case 22:
        DrawLook(look, b.x + RandomSpread(3.0), b.y + RandomSpread(3.0), 0, look.scale, b.angle);
        if (EvenFrame()) DrawLook(look, b.x + RandomSpread(3.0), b.y + RandomSpread(3.0), 0, look.scale, b.angle);
        return;
    case 23: {
        if (room == kRoomFinalLast && !EvenFrame()) return;
        DrawLook(look, b.x, b.y, 0, look.scale, b.angle);
        static constexpr float kGaps[2] = {30.0f, 70.0f};
        if (room == kRoomSwordMaster || room == kRoomFinalFirst) DrawTrail(look, b, kGaps, 2);
        return;
    }
    case 24: {
        DrawLook(look, b.x, b.y, 0, look.scale, b.angle);
        static constexpr float kGaps[3] = {80.0f, 150.0f, 260.0f};
        DrawTrail(look, b, kGaps, 3);
        return;
    }
    case 28:
        DrawMedo(b);
        return;
    case 29:
        DrawLook(look, b.x, b.y, 0, LargeShotScale(boss), LookAngle(look, b));
        return;
    case 32:
        if (EvenFrame()) DrawLook(look, b.x, b.y, 0, look.scale, b.angle);
        return;
    case 34:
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

// ---- Room rules --------------------------------------------------------------------

// Straight up, as the rooms send bullets they turn: 3π/2 as the float the
// arenas use.
constexpr float kStraightUp = 4.71238899f;

void SendUp(EnemyBullet& b, float speed) {
    b.vx = speed * std::cos(kStraightUp);
    b.vy = speed * std::sin(kStraightUp);
}

// The explosion picture, shown for a quarter of a second.
constexpr int32_t kExplosionMs = 250;
constexpr float kExplosionScale = 0.7f;
constexpr float kExplosionLevel = 150.0f;

void Explode(EnemyBullet& b, SoundId sound) {
    b.active = 0;
    PlayFieldSound(sound);
    SpawnBurstEffect(BurstEffect{1, kExplosionMs, 0, b.x, b.y, StripHandles(kImgBurst), 1, 1.0f, 0, kExplosionScale,
                                 kExplosionLevel});
}

// Room 86: while the wall-runner's chase phases run, its shots bounce off
// the floor upward and off the left wall to the right; its bombs blow up at
// the arena's edges.
void ApplyWallRunnerRoom(EnemyBullet& b) {
    const int32_t state = field.roomEnemies[0].aiState;
    if (b.kind >= 8 && b.kind <= 11 && (state == 5 || state == 6)) {
        if (b.y >= 470.0f) {
            b.kind = kBulletRed;
            PlayFieldSound(kSndGanymedeDash);
            SendUp(b, 550.0f);
        }
        if (b.x <= 27.0f) {
            b.kind = kBulletYellow;
            PlayFieldSound(kSndGanymedeDash);
            b.vx = 550.0f;
            b.vy = 0.0f;
        }
    }
    if (b.kind == kBulletBomb && (b.x >= 623.0f || b.y <= 189.0f || b.y >= 480.0f)) Explode(b, kSndBomb);
}

// Room 98: a bullet that enters the hero's column rises; one that reaches
// the floor slides along it toward the hero.
void ApplyColumnRoom(EnemyBullet& b) {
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

void ApplyRoomRule(EnemyBullet& b) {
    switch (gameState.roomId) {
    case 33:
        if (b.kind == kBulletBomb && (b.x <= 68.0f || b.x >= 570.0f || b.y >= 480.0f)) Explode(b, kSndBomb);
        return;
    case 80:
        if (b.y >= 310.0f) Explode(b, kSndEggBossWallCrash);
        return;
    case 81:
        // Repeats, sound included, until the bullet has risen above 310.
        if (b.y >= 310.0f) {
            b.kind = kBulletRed;
            PlayFieldSound(kSndGanymedeDash);
            SendUp(b, 350.0f);
        }
        return;
    case 84: {
        if (b.kind == kBulletFfb) {
            const bool bossLeft = field.roomEnemies[0].x < 320.0f;
            const bool inWindow = bossLeft ? (b.x >= 250.0f && b.x <= 270.0f) : (b.x >= 370.0f && b.x <= 390.0f);
            if (inWindow) {
                const float aim = AimAtHero(b.x, b.y);
                b.vx = 400.0f * std::cos(aim);
                b.vy = 400.0f * std::sin(aim);
            }
        }
        if (b.kind == kBulletThunder && b.y >= 310.0f) Explode(b, kSndEggBossWallCrash);
        return;
    }
    case 86:
        ApplyWallRunnerRoom(b);
        return;
    case 98:
        ApplyColumnRoom(b);
        return;
    case 171:
        if (b.kind == kBulletThunder && b.y >= 700.0f) Explode(b, kSndEggBossWallCrash);
        return;
    default:
        return;
    }
}

// ---- Culling -------------------------------------------------------------------------

// Arenas whose bullets are not tested against the view: they are freed only
// by their room's own bounds, their explosions or the clears.
bool HasNoViewCull(int32_t room) {
    switch (room) {
    case 10: case 53: case 69: case 74: case 80: case 84: case 86:
    case 147: case 150: case 153: case 170: case 171:
        return true;
    default:
        return false;
    }
}

void Cull(EnemyBullet& b) {
    const int32_t room = gameState.roomId;
    if (room == 53 || room == 69) {
        if (b.x < -20.0f || b.x > 1020.0f || b.y < -20.0f || b.y >= 1020.0f) b.active = 0;
    } else if (room == 74) {
        if (b.x < -30.0f || b.y > 670.0f) b.active = 0;
    }
    if (HasNoViewCull(room)) return;
    // The phoenix flies far beyond the view; its own range bounds it.
    if (!PointInRect(cullRect, b.x, b.y) && b.kind != kBulletPhoenix) b.active = 0;
}

// The phoenix's range, in every room.
constexpr float kPhoenixLeft = -350.0f;
constexpr float kPhoenixRight = 990.0f;

}  // namespace

void UpdateEnemyBullets() {
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active != 1) continue;
        b.x = b.x + frameDelta * b.vx;
        b.y = b.y + frameDelta * b.vy;
        // Drawn at the new position, even in the frame that frees it.
        DrawBullet(b);
        if (b.active == 1) ApplyRoomRule(b);
        if (b.active == 1) Cull(b);
        if (b.kind == kBulletPhoenix && (b.x < kPhoenixLeft || b.x > kPhoenixRight)) b.active = 0;
    }
}
