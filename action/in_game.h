// The in-game frame: one complete frame of play in the scenes InGame and
// GameOver, and the values of it that other scenes read.
#pragma once

#include <cstdint>

// Program lifetime.
extern int32_t sceneSnapshot;  // graph of the last screen still; the screen showing it deletes it
extern int32_t menuOpenTime;   // clock when C opened the status menu
extern int32_t deathTime;      // clock at which the death message stops showing
extern uint8_t worldSuspended; // the game-over retry menu shows: the world stands still
extern uint8_t bossDefeatActive;

// How long the death message takes to come: the game-over overlay counts
// toward clock + this.
constexpr int32_t kDeathMessageDelayMs = 5000;
// Below this (a fall out of the world) the hero is dead.
constexpr float kFallOutOfWorldY = 1000000.0f;

// Reads of a logical button through its hold count: held is a count above
// 0, pressed a count of exactly 1. A button mapped to a bad pad bit reads
// -1 (and prints the error line), so it is neither.
bool IsButtonHeld(int32_t button);
bool IsButtonPressed(int32_t button);

// An event has run in this frame: run input, jumps, attacks, menus and form
// switching are off.
bool EventRuns();

// The current form as an index of the per-form tables. A form outside 0..4
// (a save written elsewhere) counts as the normal form.
int32_t HeroForm();
// The weapon level of a form as a table index; a level outside 0..2 counts
// as the nearest of them.
int32_t WeaponLevel(int32_t form);

// The screen as drawn so far becomes a new sceneSnapshot; the previous
// snapshot is left to the screen that shows it.
void TakeSceneSnapshot();

// Plays a catalogue sound in the background from its start.
void PlayFieldSound(int32_t soundId);
