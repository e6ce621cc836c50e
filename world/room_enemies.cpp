// The room enemy tables and their set-up from the placement table.
#include "world/room_enemies.h"

#include <cstring>

#include "frame/game_state.h"
#include "world/field.h"

const PlacementList* FindPlacementList(int32_t roomId) {
    for (const PlacementList& list : kPlacementLists) {
        if (list.roomId == roomId) return &list;
    }
    return nullptr;
}

namespace {

// Fills a cleared slot from a placement record. A placed record starts
// inactive, facing left, with every working field 0; streaming activates it
// once it comes near the view.
void FillPlacedEnemy(RoomEnemy& enemy, const EnemyPlacement& placement) {
    enemy.state = EnemyInactive;
    enemy.kind = placement.kind;
    enemy.behaviour = placement.behaviour;
    enemy.x = static_cast<float>(placement.x);
    enemy.y = static_cast<float>(placement.y);
    enemy.radius = static_cast<float>(placement.radius);
    enemy.innerRadius = enemy.radius - 2.0f;
    enemy.facing = 1;
    enemy.hp = placement.hp;
    enemy.ignoresTerrain = placement.ignoresTerrain;
    enemy.knockbackOnHit = placement.knockbackOnHit;
    enemy.dropKind = placement.dropKind;
    enemy.dropCount = placement.dropCount;
}

}  // namespace

void SetupRoomEnemies() {
    // Nothing of an earlier stay survives: both tables are cleared whole,
    // also the slots a boss fight or the previous room used.
    memset(field.roomEnemies, 0, sizeof field.roomEnemies);
    memset(field.roomEnemyTemplates, 0, sizeof field.roomEnemyTemplates);
    const PlacementList* list = FindPlacementList(gameState.roomId);
    if (list == nullptr) {
        field.roomEnemyCount = 0;
        return;
    }
    field.roomEnemyCount = list->count;
    for (int32_t k = 0; k < list->count; ++k) {
        FillPlacedEnemy(field.roomEnemies[k], list->records[k]);
        // The template is the same record byte for byte.
        memcpy(&field.roomEnemyTemplates[k], &field.roomEnemies[k], sizeof(RoomEnemy));
    }
}
