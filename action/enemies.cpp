// The enemy pass of the in-game frame.
//
// For every live room enemy, in slot order: the hurt gate, the behaviour
// step, the facing rule, the drawing by kind, the firing by kind and the
// room's bullet script; then, once, the enemy bullets. Movement by
// velocity, gravity and terrain is the terrain pass's work later in the
// frame; this pass moves an enemy only where a behaviour writes its
// position. The bosses and guardians bring their routines, facing rules
// and bullet scripts from their families (action/bosses/).
#include "action/enemies.h"

#include "action/bosses/registry.h"
#include "action/enemy_behaviours.h"
#include "action/enemy_bullets.h"
#include "action/enemy_drawing.h"
#include "action/enemy_firing.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// A simple routine by its behaviour number. Constant data.
struct SimpleBehaviour {
    int32_t behaviour;  // EnemyBehaviour
    BehaviourRoutine routine;
    bool keepsOwnFacing;  // the routine sets the facing itself
};

// The simple routines. The other numbers are the bosses' routines (rows of
// their families), and behaviour 24, which has none: a record without a
// routine stands still, but it is still turned, drawn and fires.
constexpr SimpleBehaviour kSimpleBehaviours[] = {
    {EnemyBehaviour::Still, BehaveStill, false},
    {EnemyBehaviour::SlowChaser, BehaveSlowChaser, false},
    {EnemyBehaviour::HomingFlier, BehaveHomingFlier, false},
    {EnemyBehaviour::Jumper, BehaveJumper, false},
    {EnemyBehaviour::FastChaser, BehaveFastChaser, false},
    {EnemyBehaviour::TimedPacer, BehaveTimedPacer, false},
    {EnemyBehaviour::Dropper, BehaveDropper, false},
    {EnemyBehaviour::StrongHomingFlier, BehaveStrongHomingFlier, false},
    {EnemyBehaviour::AimedMinion, BehaveAimedMinion, false},
    {EnemyBehaviour::Hopper, BehaveHopper, false},
    {EnemyBehaviour::Swimmer, BehaveSwimmer, false},
    {EnemyBehaviour::Runner, BehaveRunner, false},
    {EnemyBehaviour::NearPursuer, BehaveNearPursuer, false},
    {EnemyBehaviour::LedgeWalker, BehaveLedgeWalker, true},
    {EnemyBehaviour::VerticalPatroller, BehaveVerticalPatroller, false},
    {EnemyBehaviour::GuardianShuttle, BehaveGuardianShuttle, false},
    {EnemyBehaviour::BoxBouncer, BehaveBoxBouncer, false},
    {EnemyBehaviour::Pursuer, BehavePursuer, false},
};

const SimpleBehaviour* FindSimpleBehaviour(int32_t behaviour) {
    for (const SimpleBehaviour& row : kSimpleBehaviours) {
        if (row.behaviour == behaviour) return &row;
    }
    return nullptr;
}

// The plain kinds whose behaviour goes on while they are hurt; the bosses
// and guardians say so in their families' rows. Every other kind freezes
// until the hit stop ends (its drawing, turning and firing go on).
bool KeepsActingWhileHurt(int32_t kind) {
    if (const BossKind* boss = FindBossKind(kind)) return boss->keepsActingWhileHurt;
    return kind == EnemyKind::BigEgg || kind == EnemyKind::Cannon || kind == EnemyKind::OgreEgg ||
           kind == EnemyKind::BlackCannon;
}

void RunBehaviour(int32_t slot) {
    const int32_t behaviour = field.roomEnemies[slot].behaviour;
    if (const SimpleBehaviour* simple = FindSimpleBehaviour(behaviour)) {
        simple->routine(slot);
        return;
    }
    const BossBehaviour* boss = FindBossBehaviour(behaviour);
    if (boss != nullptr && boss->routine != nullptr) boss->routine(slot);
}

// Records this pass never turns: kinds whose behaviour sets their facing
// or whose picture is never mirrored, and some behaviours in states where
// they face a fixed way.
bool KeepsItsFacing(const RoomEnemy& e) {
    const BossKind* kind = FindBossKind(e.kind);
    if (kind != nullptr && kind->keepsOwnFacing) return true;
    if (const SimpleBehaviour* simple = FindSimpleBehaviour(e.behaviour)) return simple->keepsOwnFacing;
    const BossBehaviour* boss = FindBossBehaviour(e.behaviour);
    return boss != nullptr && boss->keepsFacing != nullptr && boss->keepsFacing(e);
}

// Turned toward the hero: mirrored (facing left) while at or right of him.
void FaceHero(RoomEnemy& e) {
    if (KeepsItsFacing(e)) return;
    e.facing = e.x >= hero.playerX ? 1 : 0;
}

// The room's bullet script, after the enemy's firing.
void RunRoomBulletScript(int32_t slot) {
    const BossRoom* room = FindBossRoom(gameState.roomId);
    if (room != nullptr && room->bulletScript != nullptr) room->bulletScript(field.roomEnemies[slot]);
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
