// The field: the tables of the room being played. What lies and flies in
// the room (the hero's shots, the enemies and their bullets, the drops and
// the burst effects) lives here beside the room's terrain, lifts and
// pictures, so the room loader can clear what must not cross rooms and a
// fresh field is one call away. The code that moves, draws and resolves
// these records lives with the field's action; this is their home.
#pragma once

#include <cstdint>

#include "frame/terrain_line.h"
#include "world/room_table.h"

constexpr int kTerrainLineSlots = 500;

constexpr int kRoomEnemySlots = 50;

// Whether a slot takes part in the enemy frame, the terrain pass and combat.
// Streaming makes a placed record active near the view and inactive away
// from it; every value but 1 counts as inactive.
enum EnemySlotState : int32_t {
    EnemyInactive = 0,
    EnemyActive = 1,
};

// One placed or spawned enemy. A cleared record (every field 0) is a free
// slot: every room load replaces the whole table (see SetupRoomEnemies),
// kills clear a record, streaming restores it from its template.
struct RoomEnemy {
    int32_t state;            // EnemySlotState
    int32_t kind;             // species 1..67: strip, firing, contact damage, kill handling
    int32_t behaviour;        // behaviour routine 0..48
    float x, y;               // world centre
    float radius;             // hit circle; the player is touched within radius + 12
    float innerRadius;        // radius - 2; nothing reads it
    int32_t facing;           // 1 drawn mirrored, facing left
    int32_t hp;               // a hit leaving -299..0 kills; kNeverKilledHp is hurt but never killed
    uint8_t ignoresTerrain;   // 1: no gravity, no terrain contact
    uint8_t knockbackOnHit;
    int32_t dropKind;         // 0 none, 1 life chip, 2 coin; some bosses count with it
    int32_t dropCount;
    int32_t nextShotTime;     // clock value from which it may fire again
    uint8_t hurt;
    uint8_t knockbackDir;
    float vx, vy;             // px/s
    uint8_t sideFlag;         // direction flag of the behaviours
    uint8_t knockbackReversed;
    uint8_t respawnArmed;     // streaming: home point left the box while inactive
    int32_t aiState;
    int32_t aiTimer;
    int32_t aiCount;
    int32_t aiCount2;
    int32_t maxHp;            // shown by the boss bar; written by the boss set-ups
};

// The hit points of a record that every hit hurts and none kills: a kill
// needs a hit to leave the hit points in -299..0, and hits only take these
// lower (the urchins, and the invulnerable parts and props of the fights).
constexpr int32_t kNeverKilledHp = -310;

constexpr int32_t kLiftSlots = 6;

struct LiftPosition {
    float x, y;  // centre of the lift, world pixels
};

constexpr int kPlayerShotSlots = 30;
// The repeat-fire gun searches only the first 27 slots.
constexpr int kGunShotSlots = 27;

// One attack object of the hero. A form switch zeroes `active` and `age` of
// every slot, and a shot ends by `active` = 0 and `age` = 0. No firing
// writes `age`, so a new shot starts with whatever age its slot holds.
struct PlayerShot {
    int32_t active;  // 1 in use, 0 free
    int32_t age;     // updates counted since the slot was last zeroed
    float x, y;      // world position of the hit point
    float vx, vy;    // px/s
    int32_t facing;  // playerFacing when fired (1 = left); mirrors the drawing
};

constexpr int kEnemyBulletSlots = 500;

// One bullet of an enemy. Freeing a bullet writes `active` = 0 only, so a
// free slot keeps its last values until a spawner overwrites them.
struct EnemyBullet {
    uint8_t active;   // 1 in use
    float x, y;       // world centre
    float radius;     // the hero is hit within radius + 12
    float vx, vy;     // px/s, integrated by the bullet pass
    int32_t kind;     // 0..37: picture and special handling
    int32_t damage;   // hit points taken from the hero on contact
    float vx2, vy2;   // second velocity of the room bullet scripts
    int32_t counter;  // frame counter of some room scripts
    float angle;      // drawing angle of some kinds, steering of some scripts
};

// One additive flash, passed by value when spawned.
struct BurstEffect {
    uint8_t active;         // slot in use
    int32_t duration;       // lifetime in ms
    int32_t start;          // clock when spawned
    float x, y;             // world centre
    const int32_t* frames;  // the animation strip
    int32_t frameCount;
    float fps;
    uint8_t flip;           // drawn mirrored
    float scale;            // grows every frame
    float level;            // additive level 0..255
};

constexpr int kBurstEffectSlots = 16;

// One life chip (kind 1) or coin (kind 2) lying in the room.
struct ItemDrop {
    uint8_t active;
    float x, y;
    int32_t lifetime;  // frames left; 300 at spawn
    int32_t kind;      // DropKind
};

constexpr int kItemDropSlots = 10;

// The enemy slots' terrain flags cover every one of the 50 slots.
constexpr int kEnemyFlagSlots = 50;

// Lifetime: one room, as each group says. Never saved.
struct Field {
    // Cleared before each room's terrain file is read; the reader replaces
    // lines 0..count - 1, the lifts rewrite their lines every frame, and
    // giving up, the return to the title and the trial end clear the table.
    // Only lines 0..terrainLineCount - 1 are tested by the physics.
    TerrainLine terrainLines[kTerrainLineSlots];
    int32_t terrainLineCount;

    // Replaced at every room load (SetupRoomEnemies); the boss and guardian
    // set-ups write roomEnemies and the count, never the templates. Slots
    // 0..roomEnemyCount - 1 are the room's enemies, active or not; higher
    // slots are never visited. The templates keep each placed record as it
    // was placed, for streaming to restore from.
    RoomEnemy roomEnemies[kRoomEnemySlots];
    RoomEnemy roomEnemyTemplates[kRoomEnemySlots];
    int32_t roomEnemyCount;
    // By enemy slot: the terrain pass's landing report, and the jumps the
    // behaviours start (cleared for the room's slots at each room load).
    int32_t enemyOnGround[kEnemyFlagSlots];
    int32_t enemyJumping[kEnemyFlagSlots];

    // One stay in a lift room: the room loader writes the start values of
    // the room's slots, the lift updaters change them every frame; slots a
    // room does not use keep stale values and are never read there.
    int32_t liftTimers[kLiftSlots];  // frames left in the current leg
    LiftPosition liftPositions[kLiftSlots];

    // Cleared whole by every room load, the game-over retry and the returns
    // to the title.
    PlayerShot playerShots[kPlayerShotSlots];
    EnemyBullet enemyBullets[kEnemyBulletSlots];

    // Nothing clears these as a whole: a room change, a new game or a load
    // leave them, and entries expire on their own timers.
    ItemDrop itemDrops[kItemDropSlots];
    BurstEffect burstEffects[kBurstEffectSlots];

    // The room's pictures (graph handles; 0 = none, -1 = a file that failed
    // to load): the room loader releases them before it builds the next
    // room, and giving up, the return to the title and the trial end
    // release them through ReleaseRoomPictures.
    int32_t roomImage;       // the room picture
    int32_t roomLayerA;      // background layers, drawn with parallax
    int32_t roomLayerB;
    int32_t roomLayerC;
    int32_t roomLayerFront;  // drawn over the player in some rooms
    // By treasure index (item index - 10): the pictures of the room's
    // chests; room 4 (the treasure book's room) loads all 46.
    int32_t treasureImages[kTreasureCount];
};

extern Field field;

// The field of a program that has built no room yet: every table empty and
// every picture handle 0 (nothing is released).
void ClearField();
// All 30 player shots, every field 0.
void ClearPlayerShots();
// All 500 enemy bullets, every field 0.
void ClearEnemyBullets();
