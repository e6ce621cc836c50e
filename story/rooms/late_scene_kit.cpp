/*
 * Drawing and event-frame helpers for the late cut-scenes. Each figure drawn through DrawFigure or
 * DrawActorBobbing is offset by the current screen shake. The blended variants switch alpha
 * blending on around the draw and back to none afterwards. ConversationMayStep stops the hero and
 * marks the event frame on every call, whether or not the step may run.
 */
#include "story/rooms/late_scene_kit.h"

#include <cmath>

#include "action/enemy_drawing.h"
#include "dxlib.h"
#include "events/event_steps.h"
#include "frame/angles.h"
#include "frame/event_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "world/field.h"

namespace {

constexpr int32_t kAlphaBlend = 1;
constexpr int32_t kBeamCopies = 8;
// Eight copies at 100-pixel spacing from y 50 put the last at 50 + 700 = 750.
constexpr float kBeamTopY = 50.0f, kBeamSpacing = 100.0f;
constexpr double kUpright = kTwoPi / 4;

}  // namespace

float Bobbed(float y, float amplitude, int32_t period) {
    // A period of zero or less means no bobbing, and it also keeps the modulo below from dividing
    // by zero.
    if (period <= 0) return y;
    // Example: period 60 at frameCounter 15 gives sin(π/2) = 1, so the figure is drawn at y +
    // amplitude.
    return y + amplitude * static_cast<float>(std::sin(kTwoPi * (frameCounter % period) / period));
}

void DrawFigure(ImageId image, int32_t frame, float x, float y, int32_t flip, double scale, double angle) {
    DrawAnimAtWorld(x + static_cast<float>(screenShake.shakeOffsetX), y + static_cast<float>(screenShake.shakeOffsetY),
                    flip, StripHandles(image) + frame, 1, 1.0f, scale, angle);
}

void DrawFigureBlended(ImageId image, int32_t frame, float x, float y, int32_t flip, int32_t alpha, double scale,
                       double angle) {
    SetDrawBlendMode(kAlphaBlend, alpha);
    DrawFigure(image, frame, x, y, flip, scale, angle);
    // The mode is reset before returning so that later draws in the frame are not blended too.
    SetDrawBlendMode(0, 0);
}

void DrawActorBobbing(int32_t slot, ImageId strip, int32_t firstFrame, int32_t frameCount, float fps, float amplitude,
                      int32_t period) {
    DrawStripAtWorld(eventState.actorX[slot] + static_cast<float>(screenShake.shakeOffsetX),
                     Bobbed(eventState.actorY[slot], amplitude, period) + static_cast<float>(screenShake.shakeOffsetY),
                     eventState.actorFacing[slot], strip, firstFrame, frameCount, fps);
}

// The beam widens smoothly, a whole scale every 20 passes, as the bosses'
// own beam pictures do (real division, not steps).
double BeamColumnScale(int32_t growth) {
    return growth / 20.0 + 1.0;
}

void DrawBeamColumn(float x, int32_t flip, int32_t growth, int32_t alpha) {
    SetDrawBlendMode(kAlphaBlend, alpha);
    for (int32_t i = 0; i < kBeamCopies; ++i) {
        DrawFigure(kImgBulletMedo, 0, x, kBeamTopY + kBeamSpacing * i, flip, BeamColumnScale(growth), kUpright);
    }
    SetDrawBlendMode(0, 0);
}

bool ConversationMayStep(float floorY) {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    // Only jump state 0 lets the step run this frame.
    if (hero.playerJumping == 0) return true;
    HeroHasLanded(floorY);
    return false;
}

void FaceHeroAndActor(int32_t slot) {
    // When the x positions are equal, actorRight is false, so the actor gets facing 0 and the hero
    // facing 1.
    const bool actorRight = eventState.actorX[slot] > hero.playerX;
    eventState.actorFacing[slot] = actorRight ? 1 : 0;
    hero.playerFacing = actorRight ? 0 : 1;
}

void DrawNewBossRecords() {
    for (int32_t slot = 0; slot < field.roomEnemyCount; ++slot) DrawRoomEnemy(slot);
}
