// The boss and guardian registry: what a family is made of, and how the
// enemy pass, the drawing, the firing, the bullet pass, combat and the
// defeat sequence find a family's pieces by kind, behaviour number, room or
// story stage.
//
// Each family lives in its own file in this folder and defines one
// BossFamily; registry.cpp lists them in one table. Adding a boss is its
// own file and one row of that table.
#pragma once

#include <cstdint>
#include <span>

#include "action/boss_defeat.h"
#include "action/bullet_patterns.h"
#include "action/combat.h"
#include "action/enemy_behaviours.h"
#include "action/enemy_bullets.h"
#include "world/field.h"

// One kind a family owns: how it is drawn, fires and fights. Constant data.
struct BossKind {
    int32_t kind;                         // EnemyKind
    // Draws the live record in `slot` (after the hurt blink); nullptr: the
    // kind's row of the plain kind pictures.
    void (*draw)(int32_t slot) = nullptr;
    // The kind's patterns, after the firing gate; nullptr: the kind never
    // fires (and does not pass the gate).
    void (*fire)(const FiringPass& f) = nullptr;
    int32_t contactDamage;                // hit points its touch takes from the hero
    bool keepsActingWhileHurt = false;    // its behaviour runs on during the hit stop
    bool keepsOwnFacing = false;          // the enemy pass never turns it
    bool shotProof = false;               // shots pass through it
    KillRule death = KillClearsRecord;
    std::span<const ShieldRow> shields = {};  // the states in which it guards or heals
    // Called when a shot hits it, before the damage; nullptr: nothing.
    void (*onShotHit)(int32_t slot) = nullptr;
};

// One behaviour routine a family owns. Constant data.
struct BossBehaviour {
    int32_t behaviour;  // EnemyBehaviour
    // The routine; nullptr while the fight is not built yet: the record
    // then stands still, but it is still turned, drawn and fires.
    BehaviourRoutine routine;
    // True while the enemy pass must leave the record's facing alone;
    // nullptr: it is turned toward the hero every frame.
    bool (*keepsFacing)(const RoomEnemy& e);
};

// One room a family fights in. Constant data.
struct BossRoom {
    int32_t roomId;
    // The room's bullet script, run after each live enemy's firing with
    // that enemy; nullptr: none.
    void (*bulletScript)(const RoomEnemy& enemy) = nullptr;
    // The room's rule for each active bullet in the bullet pass, after its
    // drawing; nullptr: none.
    void (*bulletRule)(EnemyBullet& b) = nullptr;
    // Whether a bullet has left the arena and is freed; nullptr: the view
    // test of the bullet pass applies instead.
    bool (*bulletGone)(const EnemyBullet& b) = nullptr;
    const GuardianRow* guardian = nullptr;     // nullptr: not a guardian room
    std::span<const RoomKillRow> kills = {};   // a boss that counts by flags, phase by phase
    const RoomDefeatRow* defeat = nullptr;     // its own defeat sequence; nullptr: none
};

// One boss or guardian family: its kinds, behaviours and rooms, and the
// story stage its boss's death advances. Constant data.
struct BossFamily {
    const char* name;
    std::span<const BossKind> kinds;
    std::span<const BossBehaviour> behaviours;
    std::span<const BossRoom> rooms;
    const StageKillRow* stageKill;        // nullptr: its death advances no stage
    const StageDefeatRow* stageDefeat;
};

// The families, in the order of the registry table.
std::span<const BossFamily* const> BossFamilies();

// The family rows of a kind, a behaviour number, a room or a story stage;
// nullptr when no family has one.
const BossKind* FindBossKind(int32_t kind);
const BossBehaviour* FindBossBehaviour(int32_t behaviour);
const BossRoom* FindBossRoom(int32_t roomId);
const StageKillRow* FindStageKill(int32_t stage);
const StageDefeatRow* FindStageDefeat(int32_t stage);

// A facing rule for routines that set the facing themselves.
bool AlwaysKeepsFacing(const RoomEnemy& e);
