// Enemy streaming.
//
// Together with the kills of combat this gives the room's respawn rule: an
// enemy that is killed or lost stays away while its home point stays near
// the view, and is back, fresh, once the hero has gone far enough away and
// returned.
//
// A record cleared by a kill or by leaving the box is kind 0 at (0, 0). Such
// a record is never made active where it lies, even when the view is near
// the room's top-left corner and (0, 0) is in the box: that would bring a
// blank enemy to life. Only the copy from its template brings it back, and
// a cleared template (the slots a boss set-up wrote) brings back nothing.
#include "world/enemy_streaming.h"

#include <cstring>

#include "frame/camera.h"
#include "frame/game_state.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// Boss, guardian and story rooms: records keep whatever state their writer
// gave them. Constant data.
constexpr int16_t kRoomsWithoutStreaming[] = {10, 25, 33, 53, 64, 67, 69, 76, 84, 86, 96,
                                              97, 98, 102, 135, 147, 150, 153, 165, 170, 171};

bool StreamsIn(int32_t roomId) {
    for (int16_t room : kRoomsWithoutStreaming) {
        if (room == roomId) return false;
    }
    return true;
}

// The egg boss and the boss bat are left alone wherever they are.
bool NeverStreamed(int32_t kind) {
    return kind == EnemyKind::EggBoss || kind == EnemyKind::BossBat;
}

}  // namespace

bool IsInsideStreamingBox(float x, float y) {
    const float left = cameraX - kStreamingMargin;
    const float right = cameraX + 640.0f + kStreamingMargin;
    const float top = cameraY - kStreamingMargin;
    const float bottom = cameraY + 480.0f + kStreamingMargin;
    return left <= x && x <= right && top <= y && y <= bottom;
}

void UpdateEnemyRespawn() {
    if (field.roomEnemyCount <= 0 || !StreamsIn(gameState.roomId)) return;
    const int32_t count = field.roomEnemyCount > kRoomEnemySlots ? kRoomEnemySlots : field.roomEnemyCount;
    for (int32_t i = 0; i < count; ++i) {
        RoomEnemy& enemy = field.roomEnemies[i];
        const RoomEnemy& home = field.roomEnemyTemplates[i];
        if (NeverStreamed(enemy.kind)) continue;
        if (enemy.state == EnemyActive) {
            // Gone once it is out of the box; the slot and the count stay.
            if (!IsInsideStreamingBox(enemy.x, enemy.y)) memset(&enemy, 0, sizeof enemy);
            continue;
        }
        if (enemy.kind != EnemyKind::None && enemy.respawnArmed == 0 && IsInsideStreamingBox(enemy.x, enemy.y)) {
            enemy.state = EnemyActive;
        }
        if (home.kind == EnemyKind::None) continue;
        const bool homeInside = IsInsideStreamingBox(home.x, home.y);
        if (!homeInside) {
            enemy.respawnArmed = 1;
        } else if (enemy.respawnArmed == 1) {
            // Back as placed: position, hit points, drops, behaviour fields.
            memcpy(&enemy, &home, sizeof enemy);
            enemy.state = EnemyActive;
        }
    }
}
