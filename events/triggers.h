// The room triggers: hazards, talk zones, chests, save points, doors,
// walk-off and touch exits and the vehicle swap. Each is a stateless
// function that a room's script calls once per in-game frame with the
// room's constants.
//
// Zones are half-open: left <= playerX < right and top <= playerY < bottom,
// the position compared as the float it is. Triggers with a single x bound
// (exits, the vehicle, the save point, the floor hazard) leave the left
// bound to their caller. A trigger whose zone or conditions fail changes
// nothing and is tried again in the next frame.
//
// The triggers that change the scene (chests, save points, doors, exits,
// the vehicle, the elevator) act only while the game is not over: the dead
// hero lying in a zone under the game-over overlay opens, saves and leaves
// nothing.
#pragma once

#include <cstdint>

// The item the last opened chest gave: 0..9 an ItemKind, 10..55 a treasure.
// Written only by TryOpenChest; the item-obtained screen shows it.
extern int32_t obtainedItemIndex;

// ---- The shared tests -----------------------------------------------------

// left <= playerX < right and top <= playerY < bottom.
bool HeroInZone(int32_t left, int32_t right, int32_t top, int32_t bottom);
// playerX < right and top <= playerY < bottom (the caller tested the left bound).
bool HeroLeftOf(int32_t right, int32_t top, int32_t bottom);
// On the ground, Up pressed this frame, not sliding, no special attack: what
// a door, a talk, a chest, a save point, the vehicle and the elevator ask.
bool HeroPressesUpStanding();
// A trigger may change the scene: the game is not over.
bool SceneMayChange();

// ---- Hazards -----------------------------------------------------------------

// A floor zone: acts while playerX < right, the hero's feet (playerY + 16) at
// or below the surface and the hero alive. Hurts a hero not already hurt and
// throws him to the left; a hero brought to 0 or below dies.
void HurtInFloorZone(int32_t right, int32_t surfaceY, int32_t damage);
// A wall line: side 0 hurts a hero whose left edge (playerX - 16) has reached
// x from the right, any other side one whose right edge has reached it from
// the left, while top <= playerY <= bottom (both ends inside). The hero is
// thrown away from the wall's side (0 to the left, else to the right).
void HurtBeyondWall(int32_t side, int32_t x, int32_t top, int32_t bottom, int32_t damage);

// ---- Talk, chest, save point -------------------------------------------------

// Up pressed in the zone, standing: the actor and the hero turn to each
// other, talkStarted is set and the talk sound plays; returns 1. Else 0 and
// nothing changes. The caller tests eventActive and sets talkZone.
int32_t TryTalkToActor(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t actorSlot);
// Up pressed in the zone, standing, the chest not yet opened: the chest sound
// plays to its end, the item is recorded (a costume set records nothing, so
// its chest stays closed; a life fragment also raises the hit points and
// their maximum by 5), obtainedItemIndex is set and the item-obtained scene
// follows.
void TryOpenChest(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t chestId, int32_t itemIndex);
// Up pressed in the zone, standing: full hit points, the save prompt sound to
// its end, the frame drawn so far captured for the save screen, scene Save.
void TryUseSavePoint(int32_t right, int32_t top, int32_t bottom);

// ---- Room changes ------------------------------------------------------------

// Up pressed in the zone, standing, and no event ran earlier in this frame:
// the door sound and a room change with an entry point.
void TryEnterDoor(int32_t left, int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom,
                  int32_t doorSound, int32_t entryPoint);
// On the ground with the direction held: the sound and a room change. No
// test of sliding, special attacks or events.
void TryExitRight(int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom, int32_t doorSound);
void TryExitLeft(int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom, int32_t doorSound);
// Touching the zone is enough: the running steps and a room change.
void ExitOnTouch(int32_t right, int32_t top, int32_t bottom, int32_t fromRoom, int32_t toRoom);
// The vehicle between rooms 157 and 167: Up pressed in the zone, standing.
// From room 157 it goes to 167; from anywhere else to 157 (as if from 167).
void TrySwapVehicleRooms(int32_t right, int32_t top, int32_t bottom);

// Asks the room loader for another room at the next pass.
void RequestRoomChange(int32_t fromRoom, int32_t toRoom);
