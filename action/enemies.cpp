// The enemy pass of the in-game frame.
//
// For every live room enemy, in slot order: the hurt gate, the behaviour
// step, the facing rule, the drawing by kind, the firing by kind and the
// room's bullet script; then, once, the enemy bullets. Movement by
// velocity, gravity and terrain is the terrain pass's work later in the
// frame; this pass moves an enemy only where a behaviour writes its
// position.
#include "action/enemies.h"

#include "action/bullet_scripts.h"
#include "action/enemy_behaviours.h"
#include "action/enemy_bullets.h"
#include "action/enemy_drawing.h"
#include "action/enemy_firing.h"
#include "frame/hero.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// The behaviour routines by behaviour number 0..48. The bosses' own
// routines (the null entries) arrive with the boss fights; until then their
// records stand still, but they are still turned, drawn and fire.
constexpr int32_t kBehaviourCount = 49;

constexpr BehaviourRoutine kBehaviourRoutines[kBehaviourCount] = {
    BehaveStill,              // 0
    BehaveSlowChaser,         // 1
    BehaveHomingFlier,        // 2
    BehaveJumper,             // 3
    BehaveFastChaser,         // 4
    BehaveTimedPacer,         // 5
    nullptr,                  // 6: the hopping and rolling egg boss of room 15
    BehaveDropper,            // 7
    BehaveStrongHomingFlier,  // 8
    nullptr,                  // 9: the bat boss of room 25, which launches its minions
    BehaveAimedMinion,        // 10: those minions
    BehaveHopper,             // 11
    BehaveSwimmer,            // 12
    BehaveRunner,             // 13
    nullptr,                  // 14: the wall-running Ganymede of room 33
    BehaveNearPursuer,        // 15
    BehaveLedgeWalker,        // 16
    BehaveVerticalPatroller,  // 17
    BehaveGuardianShuttle,    // 18
    BehaveBoxBouncer,         // 19
    BehavePursuer,            // 20
    nullptr,                  // 21: the diving boss of room 53
    nullptr,                  // 22: the staff guardian of room 67
    nullptr,                  // 23: the ring boss of room 69 with its orbs
    nullptr,                  // 24: no routine at all (an invisible record)
    nullptr,                  // 25: the block train of room 76
    nullptr,                  // 26: the diagonal bouncers of room 79
    nullptr,                  // 27: the shuttle of room 80
    nullptr,                  // 28: the homing drifter of room 81
    nullptr,                  // 29: the bouncing egg of room 83
    nullptr,                  // 30: the dropping guardian of room 84
    nullptr,                  // 31: the chaser with inertia (room 78, placed kind 41)
    nullptr,                  // 32: the wall-runner of room 86
    nullptr,                  // 33: the looping flier (placed kind 40)
    nullptr,                  // 34: the grid runner of room 97
    nullptr,                  // 35: the band swimmer of room 98
    nullptr,                  // 36: the crusher boss of room 102
    nullptr,                  // 37: the hopper of placed kind 49
    nullptr,                  // 38: the sword master of room 135
    nullptr,                  // 39: the sword master of room 10
    nullptr,                  // 40: the orb-casting boss of room 147
    nullptr,                  // 41: the knight of room 150, first phase
    nullptr,                  // 42: second phase
    nullptr,                  // 43: third phase
    nullptr,                  // 44: the pillar-storm boss of room 153
    nullptr,                  // 45: the wall-runner of room 165
    nullptr,                  // 46: the last boss of room 170, first phase
    nullptr,                  // 47: second phase
    nullptr,                  // 48: the last boss of room 171
};

// Kinds whose behaviour goes on while they are hurt; every other kind
// freezes until the hit stop ends (its drawing, turning and firing go on).
bool KeepsActingWhileHurt(int32_t kind) {
    switch (kind) {
    case 5: case 7: case 8: case 11: case 16: case 17: case 18: case 21: case 23: case 25: case 27:
    case 30: case 31: case 32: case 33: case 34: case 35: case 36: case 37: case 39: case 41: case 43:
    case 44: case 45: case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: case 58:
    case 59: case 62: case 63: case 64: case 65: case 66:
        return true;
    default:
        return false;
    }
}

void RunBehaviour(int32_t slot) {
    const int32_t behaviour = field.roomEnemies[slot].behaviour;
    if (behaviour < 0 || behaviour >= kBehaviourCount) return;
    const BehaviourRoutine routine = kBehaviourRoutines[behaviour];
    if (routine != nullptr) routine(slot);
}

// Records this pass never turns: kinds whose behaviour sets their facing
// or whose picture is never mirrored, and some behaviours in states where
// they face a fixed way.
bool KeepsItsFacing(const RoomEnemy& e) {
    switch (e.kind) {
    case 7: case 8: case 11: case 56: case 57: case 63: case 64:
        return true;
    default:
        break;
    }
    switch (e.behaviour) {
    case 16: case 23: case 32: case 36: case 39:
        return true;
    case 22:
        return e.aiState == 1;
    case 48:
        return e.aiState == 12;
    case 47:
        return e.aiState == 10 && (e.aiTimer <= 45 || e.aiTimer >= 345);
    default:
        return false;
    }
}

// Turned toward the hero: mirrored (facing left) while at or right of him.
void FaceHero(RoomEnemy& e) {
    if (KeepsItsFacing(e)) return;
    e.facing = e.x >= hero.playerX ? 1 : 0;
}

}  // namespace

void UpdateRoomEnemies() {
    // A room without enemy slots runs neither its enemies nor its bullets.
    if (field.roomEnemyCount <= 0) return;
    // The count is read again for every slot: a routine that changes it
    // changes the pass.
    for (int32_t slot = 0; slot < field.roomEnemyCount && slot < kRoomEnemySlots; ++slot) {
        RoomEnemy& e = field.roomEnemies[slot];
        if (e.state != EnemyActive) continue;
        if (e.hurt == 0 || KeepsActingWhileHurt(e.kind)) RunBehaviour(slot);
        FaceHero(e);
        DrawRoomEnemy(slot);
        FireRoomEnemy(slot);
        RunRoomBulletScript(slot);
    }
    UpdateEnemyBullets();
}
