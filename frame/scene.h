// The scene ids and the values every scene shares: the frame loop's
// counters, the clock, the music and the last screen still.
#pragma once

#include <cstdint>

// The scene the next pass runs; any code changes scene by writing sceneId.
namespace SceneId {
enum : int32_t {
    TitleStart = 0,
    Title = 1,
    RoomLoad = 2,
    InGame = 3,
    GameOver = 4,
    StatusMenu = 5,
    ItemObtained = 6,
    Save = 7,
    Load = 8,
    ReturnToTitle = 9,
    StaffRoll = 10,
    Options = 11,
    TrialEnd = 12,
};
constexpr int32_t kCount = 13;
}

// Program-wide values of the frame loop; live for the whole run.
extern int32_t sceneId;        // starts at TitleStart
extern int32_t frameCounter;   // passes since the last game-state reset
extern float frameDelta;       // seconds the previous pass took, at most 0.03
extern int32_t lastFrameClock; // clock at the end of the previous pass
extern int32_t musicHandle;    // the music that plays; 0 = none
// The last screen still (a graph handle): taken by whoever opens a screen
// over the field, deleted by the screen that shows it.
extern int32_t sceneSnapshot;

// The millisecond clock: the library's count with its top bit cleared.
int32_t ReadClock();

// The screen as drawn so far becomes a new sceneSnapshot; the previous
// snapshot is left to the screen that shows it.
void TakeSceneSnapshot();
