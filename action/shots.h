// The hero's attacks: the table of player shots, the firing of the five
// forms' normal, repeat and special attacks, and the per-frame update that
// moves, homes, draws and ends the shots.
#pragma once

#include <cstdint>

constexpr int kPlayerShotSlots = 30;
// The repeat-fire gun searches only the first 27 slots.
constexpr int kGunShotSlots = 27;

// One attack object of the hero. Lifetime: the table lives for the whole
// run; a room load and every screen that resets the field clear it whole,
// a form switch zeroes `active` and `age` of every slot, and a shot ends by
// `active` = 0 and `age` = 0. No firing writes `age`, so a new shot starts
// with whatever age its slot holds.
struct PlayerShot {
    int32_t active;  // 1 in use, 0 free
    int32_t age;     // updates counted since the slot was last zeroed
    float x, y;      // world position of the hit point
    float vx, vy;    // px/s
    int32_t facing;  // playerFacing when fired (1 = left); mirrors the drawing
};

extern PlayerShot playerShots[kPlayerShotSlots];

// Frames of the running special phase. Program lifetime; zeroed by a form
// switch, in every frame in which an event runs and by the game-over retry;
// a gun special leaves it at 15 until its bullet leaves the view.
extern int32_t shotTimer;

// The normal attack of the current form (every form but the gun).
void FireAttack();
// One repeat-fire shot of the gun form.
void FireGunRepeat();
// The special attack of the current form; clears every shot in flight.
void FireSpecialAttack();
// Steers one boomerang toward the hero once it is old enough.
void HomeBoomerang(int32_t shot);
// Moves, ages, draws and ends the shots; once per in-game frame.
void UpdatePlayerShots();

// Clears the whole table (every field 0).
void ClearPlayerShots();
// What a form switch does to the table: every slot free, with age 0.
void EndShotsForFormSwitch();
// Slots whose `active` is 1.
int32_t CountActivePlayerShots();
