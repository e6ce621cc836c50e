/*
 * Defines the frame loop's shared values, the clock read and the screen snapshot.
 */
#include "frame/scene.h"

#include "dxlib.h"

int32_t sceneId = SceneId::TitleStart;
int32_t frameCounter = 0;
float frameDelta = 0.017f;
int32_t lastFrameClock = 0;
int32_t musicHandle = 0;
int32_t sceneSnapshot = 0;

int32_t ReadClock() {
    // Clearing the top bit keeps the count non-negative.
    return GetNowCount() & 0x7FFFFFFF;
}

void TakeSceneSnapshot() {
    sceneSnapshot = MakeGraph(640, 480);
    GetDrawScreenGraph(0, 0, 640, 480, sceneSnapshot);
}
