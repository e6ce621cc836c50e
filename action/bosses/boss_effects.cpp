// What the late bosses do to the screen.
#include "action/bosses/boss_effects.h"

#include "action/bosses/boss_kit.h"
#include "action/enemy_bullets.h"
#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/scene.h"

void DrawWash(ScreenColour colour, int32_t alpha) {
    WashScreen(GetColor(colour.red, colour.green, colour.blue), alpha);
}

void DrawWhiteOverlay(int32_t alpha) {
    // Blending goes back to none right after, so the rest of the frame draws opaque.
    SetDrawBlendMode(1, alpha);
    DrawGraph(0, 0, ImageHandle(kImgWhite), 1);
    SetDrawBlendMode(0, 0);
}

int32_t RampUp(int32_t alpha, int32_t step) {
    // Example: RampUp(250, 10) returns 255 rather than 260.
    return alpha + step > 255 ? 255 : alpha + step;
}

int32_t RampDown(int32_t alpha, int32_t step) {
    // Example: RampDown(5, 10) returns 0 rather than -5.
    return alpha - step < 0 ? 0 : alpha - step;
}

void DrawChargeCircle(int32_t screenX, int32_t screenY, int32_t radius, ScreenColour colour) {
    // Odd frames draw nothing, so the circle flickers; a radius counted down below 0 ends it.
    if (frameCounter % 2 != 0 || radius < 0) return;
    DrawCircle(screenX, screenY, radius, GetColor(colour.red, colour.green, colour.blue), 1);
}

void DrawChargeCircleAtWorld(float x, float y, int32_t radius, ScreenColour colour) {
    DrawChargeCircle(WorldToScreenX(x), WorldToScreenY(y), radius, colour);
}

void DefuseEnemyBullets(float radius) {
    for (EnemyBullet& b : field.enemyBullets) {
        if (b.active == 1) b.radius = radius;
    }
}

void ClearAllEnemyBullets() {
    ClearFirstEnemyBullets(kEnemyBulletSlots);
}

bool StepTo(float& value, float step, float target) {
    // A step pointing away from the target snaps the value to it at once, and a zero step moves
    // nothing. Example: 10 by 3 toward 14 gives 13, then 16 held at 14, and true.
    if (step > 0.0f) {
        value += step;
        if (value >= target) value = target;
    } else if (step < 0.0f) {
        value += step;
        if (value <= target) value = target;
    }
    return value == target;
}

bool MoveToPoint(RoomEnemy& e, float stepX, float stepY, float targetX, float targetY) {
    // Both steps run before the test, so y keeps moving after x has arrived.
    const bool atX = StepTo(e.x, stepX, targetX);
    const bool atY = StepTo(e.y, stepY, targetY);
    return atX && atY;
}
