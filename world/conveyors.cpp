// Conveyor belts.
//
// A belt is an animated sprite at a fixed world position, with no state: the
// push it seems to give is the push zone under it. Belts under a leftward
// zone show the strip's top row, those under a rightward zone its bottom
// row; every belt shows the same frame at the same moment (the clock picks
// it, 8 frames per second) and all are mirrored while the hero faces left.
#include "world/conveyors.h"

#include <cstdint>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/shake.h"

namespace {

// Which row of the belt strip a run shows.
enum BeltRow : uint8_t {
    BeltLeftward = 0,   // frames 0..3
    BeltRightward = 4,  // frames 4..7
};

// A run of `count` belts from (x, y), one every `step` pixels to the right.
// Constant data, in drawing order.
struct BeltRun {
    int16_t room;
    BeltRow row;
    int16_t x, y;
    int16_t count;
    int16_t step;
};

constexpr int16_t kBeltPitch = 60;

constexpr BeltRun kBeltRuns[] = {
    {47, BeltLeftward, 3076, 620, 13, kBeltPitch},
    {47, BeltLeftward, 3576, 100, 1, 0},
    {47, BeltLeftward, 3709, 380, 1, 0},
    {47, BeltLeftward, 3580, 505, 1, 0},
    {47, BeltRightward, 3404, 387, 1, 0},
    {49, BeltRightward, 710, 1065, 2, kBeltPitch},
    {49, BeltLeftward, 630, 910, 1, 0},
    {49, BeltLeftward, 1045, 1025, 2, kBeltPitch},
    {49, BeltLeftward, 1204, 495, 2, kBeltPitch},
    {49, BeltLeftward, 556, 356, 1, 0},
    {49, BeltLeftward, 1055, 200, 1, 0},
    {49, BeltLeftward, 1130, 870, 2, kBeltPitch},
    {49, BeltLeftward, 1130, 720, 2, kBeltPitch},
    {66, BeltRightward, 685, 970, 1, 0},
    {66, BeltRightward, 512, 970, 1, 0},
    {66, BeltLeftward, 351, 970, 1, 0},
    {74, BeltLeftward, 92, 316, 8, kBeltPitch},
};

constexpr int32_t kBeltFrames = 4;
constexpr float kBeltFps = 8.0f;

}  // namespace

void DrawConveyorBelts() {
    const int32_t room = gameState.roomId;
    const int32_t* strip = StripHandles(kImgConveyor);
    const float shakeX = static_cast<float>(screenShake.shakeOffsetX);
    const float shakeY = static_cast<float>(screenShake.shakeOffsetY);
    for (const BeltRun& run : kBeltRuns) {
        if (run.room != room) continue;
        for (int16_t k = 0; k < run.count; ++k) {
            float x = static_cast<float>(run.x + k * run.step) + shakeX;
            float y = static_cast<float>(run.y) + shakeY;
            DrawAnimAtWorld(x, y, hero.playerFacing, strip + run.row, kBeltFrames, kBeltFps, 1.0, 0.0);
        }
    }
}
