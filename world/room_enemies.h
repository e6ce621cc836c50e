// The room's enemies: the enemy record, the tables of the current room and
// the built-in placement table that fills them at every room load.
#pragma once

#include <cstdint>

#include "world/field.h"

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
