// The simple enemy behaviours: the walkers, jumpers, fliers, pacers and
// guardian shuttles that steer the placed enemies and a few boss
// companions. Each routine runs once per frame for one live enemy, inside
// the enemy pass, and mostly only sets the enemy's velocity: the in-game
// frame's terrain pass then applies gravity, terrain contact and motion.
#pragma once

#include <cstdint>

// One behaviour routine, given the enemy's slot in roomEnemies.
using BehaviourRoutine = void (*)(int32_t slot);

void BehaveStill(int32_t slot);            // 0: stands; some kinds keep a beat
void BehaveSlowChaser(int32_t slot);       // 1: walks toward the hero
void BehaveHomingFlier(int32_t slot);      // 2: pulled toward the hero
void BehaveJumper(int32_t slot);           // 3: jumps when the hero is near
void BehaveFastChaser(int32_t slot);       // 4: runs toward the hero
void BehaveTimedPacer(int32_t slot);       // 5: paces left and right by the clock of its frames
void BehaveDropper(int32_t slot);          // 7: falls on a hero beneath it
void BehaveStrongHomingFlier(int32_t slot);  // 8
void BehaveAimedMinion(int32_t slot);      // 10: aims in its first frames, then flies straight
void BehaveHopper(int32_t slot);           // 11: hops toward the side it faces
void BehaveSwimmer(int32_t slot);          // 12: pursues within 250 px, stays under water
void BehaveRunner(int32_t slot);           // 13: runs until a wall turns it
void BehaveNearPursuer(int32_t slot);      // 15: pursues within 300 px
void BehaveLedgeWalker(int32_t slot);      // 16: walks its floor and turns at its ends
void BehaveVerticalPatroller(int32_t slot);  // 17: up and down between floor and ceiling
void BehaveGuardianShuttle(int32_t slot);  // 18: up and down between fixed heights
void BehaveBoxBouncer(int32_t slot);       // 19: bounces diagonally inside a box
void BehavePursuer(int32_t slot);          // 20: pursues wherever the hero is

// The moves some guardians share with the simple behaviours.

// How a walker chases the hero along its floor. Constant data.
struct ChaserGait {
    float speedCap;      // px/s, applied before the acceleration
    float acceleration;  // px/s²
};

// The chase: the side flag toward the hero, the speed held within the cap
// before the acceleration is added toward him, so it may pass the cap by
// one frame's gain.
void ChaseHero(int32_t slot, const ChaserGait& gait);

// The last wall a diagonal bouncer met, in aiState: it decides the next
// diagonal.
enum BounceWall : int32_t {
    BounceRightWall = 0,
    BounceCeiling = 1,
    BounceFloor = 2,
    BounceLeftWall = 3,
};

// The box a diagonal bouncer turns in. Constant data.
struct BounceBox {
    float left, right, top, bottom;
};

// A diagonal bouncer: strict tests against the box's sides (a later side
// overriding an earlier one), then the velocity renewed from the last wall
// at 170 px/s, or 270 below 41 % of its maxHp.
void BounceDiagonally(int32_t slot, const BounceBox& box);
