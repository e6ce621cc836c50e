// The working state of the room events, which the field, the screens and
// the room loader read too, and the state of a boss fight.
#pragma once

#include <cstdint>

// Lifetime: the whole run. Cleared whole at every event end, by the
// new-game reset, by each title choice, by the room loader when a new game
// starts, and by the staff roll, the options screen and the trial end; an
// ordinary room load leaves it untouched. Screens use some fields as
// scratch while no event runs.
struct EventState {
    uint8_t eventActive;        // an event ran in this frame
    uint8_t talkStarted;
    uint8_t actorFacing[20];    // 1 faces left
    uint8_t arrivedByElevator;
    int32_t talkZone;
    int32_t eventStep;
    int32_t choiceCursor;       // also a frame counter of some events
    float actorX[20];
    float actorY[20];
    int32_t messageWindowState; // 0 none, 1..3 message, 4 choice
    float coinX[30];            // -100 for an empty coin slot
    float coinY[30];
    uint8_t exchangeOpen;
    int32_t eventCounters[4];
};

extern EventState eventState;

// Every byte 0.
void ClearEventState();

// An event has run in this frame: run input, jumps, attacks, menus and form
// switching are off.
bool EventRuns();

// A boss or guardian fight. Lifetime: the whole run; the boss set-ups start
// a fight, a boss's death, a guardian room's last kill and the retry end
// it; the new-game reset clears the record.
struct BossFight {
    uint8_t bossFightActive;      // 1 while a boss or guardian fight runs
    uint8_t bossDefeatActive;     // 1 while a beaten boss's defeat sequence runs
    int32_t healItemSnapshot[3];  // the dumpling counts at the fight's start, restored by a retry
};

extern BossFight bossFight;

void ResetBossFight();
