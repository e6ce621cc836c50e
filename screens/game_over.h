// Game over: the death message over the still-running field, then either
// the way back to the title or, after a lost boss fight in one of the
// retry rooms, the menu that offers the fight again.
#pragma once

#include <cstdint>

// A room whose boss fight can be tried again: where the hero starts over,
// the fight's music with its loop point, and the phase flags of the fights
// of more than one phase, cleared so the fight starts from its first.
struct RetryRoom {
    int32_t roomId;
    float restartX, restartY;  // the hero's centre, world pixels
    const char* music;         // code page 932
    int32_t loopMs;
    int32_t phaseFlagCount;
    int32_t phaseFlags[3];     // indices of gameState.eventFlags
};

constexpr int32_t kRetryRoomCount = 14;
extern const RetryRoom kRetryRooms[kRetryRoomCount];

// The retry row of a room, or nullptr for a room without one.
const RetryRoom* FindRetryRoom(int32_t roomId);

// The retry menu's rows, held in eventState.eventStep while it shows.
namespace RetryRow {
enum : int32_t {
    Retry = 0,
    GiveUp = 1,
};
}

// Passes the retry menu has shown; 0 until its first. Both ways out set it
// back to 0. Lifetime: the whole run.
extern int32_t retryMenuFrames;

// How long after the death the message comes, and how long it stays: the
// overlay counts toward gameOver.deathTime, which the death sets this far
// ahead of the clock.
constexpr int32_t kDeathMessageShowMs = 3000;

// Scene GameOver, after the in-game frame in the same pass: draws over what
// that frame drew and neither clears nor flips the screen.
void UpdateGameOver();
