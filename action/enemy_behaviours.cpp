// The simple enemy behaviours.
//
// A routine reads the hero's position and the enemy's record and writes the
// enemy's velocity (px/s) and its behaviour fields; a few move the position
// directly by whole steps per frame. Gravity, terrain contact and the
// motion by velocity come afterwards from the in-game frame's terrain pass,
// which also reports `enemyOnGround` (read here as the last pass left it)
// and lands the jumps started here through `enemyJumping`.
#include "action/enemy_behaviours.h"

#include <cmath>

#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// The direction from the enemy toward the hero, radians.
float AimFrom(const RoomEnemy& e) {
    return std::atan2(hero.playerY - e.y, hero.playerX - e.x);
}

// Squared distance between the enemy and the hero.
float DistanceSqToHero(const RoomEnemy& e) {
    const float dx = e.x - hero.playerX;
    const float dy = e.y - hero.playerY;
    return dx * dx + dy * dy;
}

// ---- Behaviour 0: the beats some still kinds keep -----------------------------------

// A still kind that counts its frames: at `period` the counter restarts at
// 0 and the sound (if any) plays. The cannon's 120-frame cycle drives its
// drawing and firing. Constant data.
struct StillBeat {
    int32_t kind;
    int32_t period;
    int32_t sound;  // SoundId, or -1 for none
};

constexpr StillBeat kStillBeats[] = {
    {EnemyKind::MeteorCore, 60, kSndFfbIgnite},   // the guardian of room 74
    {EnemyKind::VolcanoCore, 30, kSndBombThrow},  // the guardian of room 75
    {EnemyKind::Cannon, 120, -1},
};

// ---- Behaviours 1 and 4: chasers on the ground --------------------------------------

constexpr ChaserGait kSlowChaser = {50.0f, 50.0f};
constexpr ChaserGait kFastChaser = {220.0f, 180.0f};

// ---- Behaviours 2 and 8: homing fliers -------------------------------------------------

// The pull of s px/s per second is applied twice a frame, so the flier
// gains 2s px/s per second toward the hero; nothing caps its speed.
void Home(int32_t slot, float pull) {
    RoomEnemy& e = field.roomEnemies[slot];
    const float a = AimFrom(e);
    const float step = pull * frameDelta;
    for (int32_t k = 0; k < 2; ++k) {
        e.vx += step * std::cos(a);
        e.vy += step * std::sin(a);
    }
}

// ---- Behaviours 12, 15 and 20: pursuers ------------------------------------------------

struct PursuerGait {
    float speed;
    float rangeSq;  // 0: pursues at any distance
};

constexpr PursuerGait kSwimmerGait = {70.0f, 62500.0f};    // 250 px
constexpr PursuerGait kNearPursuerGait = {50.0f, 90000.0f};  // 300 px
constexpr PursuerGait kPursuerGait = {90.0f, 0.0f};

// Whether a pursuer took its step toward the hero in the frame before.
enum PursuitStep : int32_t {
    PursuitIdle = 0,
    PursuitStepped = 1,
};

// Out of range it drifts up at 2 px/s; in range its velocity is renewed
// every frame as that drift plus its speed toward the hero (the first
// frame of a pursuit adds the step to whatever velocity it had).
void Pursue(int32_t slot, const PursuerGait& gait) {
    RoomEnemy& e = field.roomEnemies[slot];
    const bool inRange = gait.rangeSq == 0.0f || DistanceSqToHero(e) < gait.rangeSq;
    if (!inRange) {
        e.vx = 0.0f;
        e.vy = -2.0f;
        e.aiTimer = PursuitIdle;
        return;
    }
    if (e.aiTimer == PursuitStepped) {
        e.vx = 0.0f;
        e.vy = -2.0f;
        e.aiTimer = PursuitIdle;
    }
    if (e.aiTimer == PursuitIdle) {
        const float a = AimFrom(e);
        e.vx += gait.speed * std::cos(a);
        e.vy += gait.speed * std::sin(a);
        e.aiTimer = PursuitStepped;
    }
}

// The water surfaces the swimmer stays under, by room; no limit elsewhere.
// Constant data.
struct WaterSurface {
    int32_t roomId;
    float surfaceY;
};

constexpr WaterSurface kSwimmerSurfaces[] = {
    {28, 400.0f},
    {30, 366.0f},
    {51, 700.0f},
    {53, 480.0f},
};

// ---- Behaviour 18: guardian shuttle -------------------------------------------------------

enum ShuttleDirection : int32_t {
    ShuttleUp = 0,
    ShuttleDown = 1,
};

// The heights a shuttle turns at, by room: it goes down once at or above
// `top` and up once at or below `bottom`. Constant data.
struct ShuttleTurns {
    int32_t roomId;
    float top;
    float bottom;
};

constexpr ShuttleTurns kShuttleTurns[] = {
    {54, 109.0f, 358.0f},
    {64, 50.0f, 430.0f},
    {96, 200.0f, 526.0f},
    {163, 150.0f, 300.0f},
};

// ---- Behaviour 19: guardian box bouncer ----------------------------------------------------

constexpr BounceBox kGuardianBox = {125.0f, 515.0f, 68.0f, 275.0f};

}  // namespace

void BehaveStill(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    for (const StillBeat& beat : kStillBeats) {
        if (beat.kind != e.kind) continue;
        e.aiTimer += 1;
        if (e.aiTimer >= beat.period) {
            if (beat.sound >= 0) PlayFieldSound(beat.sound);
            e.aiTimer = 0;
        }
        return;
    }
}

void ChaseHero(int32_t slot, const ChaserGait& gait) {
    RoomEnemy& e = field.roomEnemies[slot];
    e.sideFlag = hero.playerX > e.x ? 1 : 0;
    // The cap comes first, so the speed may pass it by one frame's gain.
    if (e.vx >= gait.speedCap) {
        e.vx = gait.speedCap;
    } else if (e.vx <= -gait.speedCap) {
        e.vx = -gait.speedCap;
    }
    const float gain = gait.acceleration * frameDelta;
    e.vx += e.sideFlag == 1 ? gain : -gain;
}

void BehaveSlowChaser(int32_t slot) {
    ChaseHero(slot, kSlowChaser);
}

void BehaveFastChaser(int32_t slot) {
    ChaseHero(slot, kFastChaser);
}

void BehaveHomingFlier(int32_t slot) {
    Home(slot, 20.0f);
}

void BehaveStrongHomingFlier(int32_t slot) {
    Home(slot, 30.0f);
}

void BehaveJumper(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    // Within 200 px, once per landing.
    if (DistanceSqToHero(e) < 40000.0f && field.enemyOnGround[slot] == 1) {
        field.enemyJumping[slot] = 1;
        field.enemyOnGround[slot] = 0;
        e.vy -= 200.0f;
    }
    // The black cannon keeps the cannon's 120-frame cycle while it jumps.
    if (e.kind == EnemyKind::BlackCannon) {
        e.aiTimer += 1;
        if (e.aiTimer >= 120) e.aiTimer = 0;
    }
}

void BehaveTimedPacer(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    // From 0: 119 frames left, then 239 right and 239 left by turns, with a
    // still frame at each turn (t = -120 and t = -360).
    e.aiTimer -= 1;
    const int32_t t = e.aiTimer;
    if (t > -120 && t < 120) {
        e.x -= 1.25f;
    } else if (t > -360 && t < -120) {
        e.x += 1.25f;
    } else if (t <= -360) {
        e.aiTimer = 120;
    }
}

void BehaveDropper(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    // Not scaled by the frame time: the longer the hero stays beneath, the
    // faster it falls.
    if (e.x - 40.0f <= hero.playerX && hero.playerX <= e.x + 40.0f) e.vy += 10.0f;
}

void BehaveAimedMinion(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    // The spread is drawn every frame, aiming or not.
    const double aim = AimFrom(e) + RandomSpread(kEighthPi);
    const float a = static_cast<float>(aim);
    if (e.aiTimer <= 2) {
        e.vx = 170.0f * std::cos(a);
        e.vy = 170.0f * std::sin(a);
        e.aiTimer += 1;
    }
}

void BehaveHopper(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    if (field.enemyOnGround[slot] == 1) {
        e.vx = 0.0f;
        e.vy = 0.0f;
    }
    // Within 340 px it hops toward the side it faces.
    if (DistanceSqToHero(e) < 115600.0f && field.enemyOnGround[slot] == 1) {
        field.enemyJumping[slot] = 1;
        field.enemyOnGround[slot] = 0;
        e.vx = e.facing == 1 ? -50.0f : 50.0f;
        e.vy = -120.0f;
    }
}

void BehaveSwimmer(int32_t slot) {
    Pursue(slot, kSwimmerGait);
    RoomEnemy& e = field.roomEnemies[slot];
    for (const WaterSurface& water : kSwimmerSurfaces) {
        if (water.roomId == gameState.roomId && e.y <= water.surfaceY) e.y = water.surfaceY;
    }
}

void BehaveNearPursuer(int32_t slot) {
    Pursue(slot, kNearPursuerGait);
}

void BehavePursuer(int32_t slot) {
    Pursue(slot, kPursuerGait);
}

void BehaveRunner(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    // Only the terrain pass's wall and floor contacts turn it.
    e.vx = e.sideFlag == 1 ? -200.0f : 200.0f;
    e.vy = 0.0f;
}

void BehaveLedgeWalker(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    if (field.enemyOnGround[slot] == 0) {
        // It has walked off its floor: a step back, and the other way.
        if (e.vx > 0.0f) {
            e.x -= 3.0f;
        } else if (e.vx < 0.0f) {
            e.x += 3.0f;
        }
        field.enemyOnGround[slot] = 1;
        e.sideFlag ^= 1;
        e.facing = e.sideFlag == 0 ? 1 : 0;
    }
    e.vx = e.sideFlag == 1 ? 50.0f : -50.0f;
    e.vy = 0.0f;
}

void BehaveVerticalPatroller(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    e.vx = 0.0f;
    e.vy = e.sideFlag == 1 ? 60.0f : -60.0f;
}

void BehaveGuardianShuttle(int32_t slot) {
    RoomEnemy& e = field.roomEnemies[slot];
    // In a room without turning heights it keeps its direction.
    for (const ShuttleTurns& turns : kShuttleTurns) {
        if (turns.roomId != gameState.roomId) continue;
        if (e.y <= turns.top) e.aiState = ShuttleDown;
        if (e.y >= turns.bottom) e.aiState = ShuttleUp;
    }
    // Faster as it loses its hit points (integer thirds of the maximum).
    float speed = 100.0f;
    if (e.hp < e.maxHp * 33 / 100) {
        speed = 240.0f;
    } else if (e.hp < e.maxHp * 66 / 100) {
        speed = 170.0f;
    }
    e.vx = 0.0f;
    e.vy = e.aiState == ShuttleDown ? speed : -speed;
}

void BehaveBoxBouncer(int32_t slot) {
    BounceDiagonally(slot, kGuardianBox);
}

void BounceDiagonally(int32_t slot, const BounceBox& box) {
    RoomEnemy& e = field.roomEnemies[slot];
    const float s = e.hp < e.maxHp * 41 / 100 ? 270.0f : 170.0f;
    // Strict tests, a later wall overriding an earlier one.
    if (e.y < box.top) e.aiState = BounceCeiling;
    if (e.y > box.bottom) e.aiState = BounceFloor;
    if (e.x < box.left) e.aiState = BounceLeftWall;
    if (e.x > box.right) e.aiState = BounceRightWall;
    // The velocity is renewed every frame from the last wall, keeping the
    // other component's direction.
    switch (e.aiState) {
    case BounceRightWall:
        e.vx = -s;
        e.vy = e.vy <= 0.0f ? -s : s;
        break;
    case BounceCeiling:
        e.vy = s;
        e.vx = e.vx <= 0.0f ? -s : s;
        break;
    case BounceFloor:
        e.vy = -s;
        e.vx = e.vx <= 0.0f ? -s : s;
        break;
    case BounceLeftWall:
        e.vx = s;
        e.vy = e.vy <= 0.0f ? -s : s;
        break;
    default:
        break;
    }
}
