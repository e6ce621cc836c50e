// The room's enemies: the enemy record, the tables of the current room and
// the built-in placement table that fills them at every room load.
#pragma once

#include <cstdint>

constexpr int kRoomEnemySlots = 50;

// Whether a slot takes part in the enemy frame, the terrain pass and combat.
// Streaming makes a placed record active near the view and inactive away
// from it; every value but 1 counts as inactive.
enum EnemySlotState : int32_t {
    EnemyInactive = 0,
    EnemyActive = 1,
};

// One placed or spawned enemy. A cleared record (every field 0) is a free
// slot. Lifetime: one room; every room load replaces the whole table (see
// SetupRoomEnemies), kills clear a record, streaming restores it from its
// template.
struct RoomEnemy {
    int32_t state;            // EnemySlotState
    int32_t kind;             // species 1..67: strip, firing, contact damage, kill handling
    int32_t behaviour;        // behaviour routine 0..48
    float x, y;               // world centre
    float radius;             // hit circle; the player is touched within radius + 12
    float innerRadius;        // radius - 2; nothing reads it
    int32_t facing;           // 1 drawn mirrored, facing left
    int32_t hp;               // a hit leaving -299..0 kills; -310 is hurt but never killed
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

// Lifetime: one room. SetupRoomEnemies replaces both tables and the count
// at every room load; boss and guardian set-ups write roomEnemies and the
// count, never the templates. Slots 0..roomEnemyCount - 1 are the room's
// enemies, active or not; higher slots are never visited.
extern RoomEnemy roomEnemies[kRoomEnemySlots];
// Each placed record as it was placed, for streaming to restore from.
extern RoomEnemy roomEnemyTemplates[kRoomEnemySlots];
extern int32_t roomEnemyCount;

// One record of a placement list: the listed fields of the RoomEnemy it
// becomes (state 0, innerRadius = radius - 2, facing 1, everything else 0).
// Whole pixels. Constant data.
struct EnemyPlacement {
    int16_t kind;
    int16_t behaviour;
    int16_t x, y;
    int16_t radius;
    int16_t hp;
    uint8_t ignoresTerrain;
    uint8_t knockbackOnHit;
    uint8_t dropKind;
    uint8_t dropCount;
};

// A room's list; the position of a record in the list is its slot.
// Constant data.
struct PlacementList {
    int16_t roomId;
    int16_t count;
    const EnemyPlacement* records;
    bool laidOut;  // the positions were laid out by us on the stand-in floor
};

constexpr int32_t kPlacementListCount = 48;
extern const PlacementList kPlacementLists[kPlacementListCount];

// The list of a room, or nullptr for a room without one (every boss and
// guardian room among them).
const PlacementList* FindPlacementList(int32_t roomId);

// The usual values of a placed kind; a few records differ (see the
// placement table). Constant data.
struct PlacedKindRow {
    int16_t kind;
    const char* strip;  // the strip the enemy frame draws it with
    int16_t radius;
    int16_t hp;
    uint8_t ignoresTerrain;
    uint8_t knockbackOnHit;
};

constexpr int32_t kPlacedKindCount = 23;
extern const PlacedKindRow kPlacedKinds[kPlacedKindCount];

// Clears both tables and fills them from the placement list of
// gameState.roomId; roomEnemyCount becomes the list's length, or 0.
void SetupRoomEnemies();
