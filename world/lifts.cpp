// Lifts and push zones: their tables and their per-frame updates.
#include "world/lifts.h"

#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "world/field.h"
#include "world/terrain.h"

// Grouped by room, slots in order. In room 30 and in room 95 slots 0, 1 and
// 3 the start timer differs from the half period, so the first leg is
// shorter or longer than the later ones.
const LiftRow kLiftRows[kLiftRowCount] = {
    {20, 0, HorizontalLift, 97, 240, 240, 285, 550},
    {20, 1, HorizontalLift, 98, 160, 160, 730, 550},
    {20, 2, HorizontalLift, 99, 200, 200, 1165, 450},
    {20, 3, VerticalLift, 100, 240, 240, 2020, 550},
    {21, 0, VerticalLift, 75, 240, 240, 150, 1205},
    {21, 1, VerticalLift, 76, 160, 160, 320, 1770},
    {21, 2, HorizontalLift, 77, 200, 200, 320, 2050},
    {21, 3, VerticalLift, 78, 250, 250, 150, 2340},
    {21, 4, HorizontalLift, 79, 200, 200, 300, 1300},
    {21, 5, VerticalLift, 80, 250, 250, 150, 2000},
    {22, 0, VerticalLift, 168, 250, 250, 940, 440},
    {22, 1, VerticalLift, 169, 250, 250, 1330, 400},
    {30, 0, HorizontalLift, 141, 250, 240, 1020, 560},
    {95, 0, HorizontalLift, 132, 250, 200, 840, 50},
    {95, 1, HorizontalLift, 133, 250, 240, 520, 50},
    {95, 2, VerticalLift, 134, 240, 240, 1654, 537},
    {95, 3, VerticalLift, 135, 240, 260, 1487, 388},
    {95, 4, VerticalLift, 136, 240, 240, 1487, 214},
};

// Each zone lies on a run of conveyor belts (60 pixels per belt) and the band
// of y just above or around them; the zones of a room do not overlap.
const PushZone kPushZones[kPushZoneCount] = {
    {47, 3046, 3826, 570, 640, -270.0f},
    {47, 3546, 3606, 60, 110, -16.0f},
    {47, 3679, 3739, 330, 390, -16.0f},
    {47, 3550, 3610, 468, 512, -270.0f},
    {47, 3374, 3434, 340, 400, 270.0f},
    {49, 680, 800, 1018, 1058, 50.0f},
    {49, 1025, 1085, 153, 193, -30.0f},
    {49, 1100, 1220, 823, 863, -16.0f},
    {49, 1100, 1220, 673, 713, -30.0f},
    {49, 600, 660, 863, 903, -16.0f},
    {49, 1015, 1135, 978, 1018, -16.0f},
    {49, 1174, 1294, 448, 488, -16.0f},
    {49, 526, 586, 309, 349, -30.0f},
    {66, 655, 715, 920, 990, 50.0f},
    {66, 482, 542, 920, 990, 30.0f},
    {66, 321, 381, 920, 990, -16.0f},
    {74, 59, 560, 288, 338, -16.0f},
};

void WriteLiftStartValues(int32_t roomId) {
    for (const LiftRow& row : kLiftRows) {
        if (row.roomId != roomId) continue;
        field.liftTimers[row.slot] = row.startTimer;
        field.liftPositions[row.slot] = LiftPosition{static_cast<float>(row.startX), static_cast<float>(row.startY)};
    }
}

namespace {

// Lifts step a fixed half pixel per frame; the carry they leave on their line
// is the same speed per second (30 px/s is 0.5 pixel per frame at 60 frames
// per second), which the movement code scales by the frame delta.
constexpr float kLiftStep = 0.5f;
constexpr float kLiftCarry = 30.0f;
constexpr float kLiftHalfWidth = 40.0f;

// Lays the lift's line flat under (px, py), 80 pixels wide, and draws the
// lift centred on the point (lifts do not shake with the screen). The angle
// stays as the terrain file gave it: a horizontal line.
void PlaceLift(int32_t lineIndex, float px, float py) {
    TerrainLine& line = field.terrainLines[lineIndex];
    line.x1 = px - kLiftHalfWidth;
    line.y1 = py;
    line.x2 = px + kLiftHalfWidth;
    line.y2 = py;
}

void DrawLift(float px, float py) {
    DrawAnimAtWorld(px, py, 0, StripHandles(kImgLift), 1, 1.0f, 1.0, 0.0);
}

}  // namespace

// The timer counts the current leg down: while it is above 0 the lift moves
// forward, down to -H it moves back, and at -H it rests one frame and starts
// over with H. So a period is H backward frames, a rest and H - 1 forward
// frames, and each period ends half a pixel behind its start.
void UpdateHorizontalLift(int32_t slot, int32_t lineIndex, int32_t halfPeriod, float x, float y) {
    (void)x;  // the stored x is stepped in place and used after the step
    field.liftTimers[slot] -= 1;
    int32_t t = field.liftTimers[slot];
    if (t > 0) {
        field.liftPositions[slot].x += kLiftStep;
        field.terrainLines[lineIndex].carryX = kLiftCarry;
    } else if (t > -halfPeriod) {
        field.liftPositions[slot].x -= kLiftStep;
        field.terrainLines[lineIndex].carryX = -kLiftCarry;
    } else {
        // The rest frame: no step, and the carry keeps the backward value.
        field.liftTimers[slot] = halfPeriod;
    }
    float px = field.liftPositions[slot].x;
    float py = y;
    PlaceLift(lineIndex, px, py);
    if (cameraX < 0.0f) cameraX = 0.0f;
    DrawLift(px, py);
}

void UpdateVerticalLift(int32_t slot, int32_t lineIndex, int32_t halfPeriod, float x, float y) {
    field.liftTimers[slot] -= 1;
    int32_t t = field.liftTimers[slot];
    if (t > 0) {
        field.liftPositions[slot].y -= kLiftStep;
        field.terrainLines[lineIndex].carryY = -kLiftCarry;
    } else if (t > -halfPeriod) {
        field.liftPositions[slot].y += kLiftStep;
        field.terrainLines[lineIndex].carryY = kLiftCarry;
    } else {
        field.liftTimers[slot] = halfPeriod;
    }
    // A vertical lift is placed where it stood before this step: its line and
    // picture trail the stored position by one step.
    PlaceLift(lineIndex, x, y);
    if (cameraY < 0.0f) cameraY = 0.0f;
    DrawLift(x, y);
}

void UpdateRoomLifts() {
    int32_t room = gameState.roomId;
    for (const LiftRow& row : kLiftRows) {
        if (row.roomId != room) continue;
        LiftPosition before = field.liftPositions[row.slot];
        if (row.kind == HorizontalLift) {
            UpdateHorizontalLift(row.slot, row.line, row.halfPeriod, before.x, before.y);
        } else {
            UpdateVerticalLift(row.slot, row.line, row.halfPeriod, before.x, before.y);
        }
    }
}

void ApplyPushZone(int32_t xMax, int32_t yMin, int32_t yMax, float push) {
    if (!(hero.playerX < static_cast<float>(xMax))) return;
    if (!(static_cast<float>(yMin) <= hero.playerY)) return;
    if (!(hero.playerY < static_cast<float>(yMax))) return;
    if (hero.playerJumping != 0) return;
    // A slide ends on the belt; the push then acts on the plain run.
    if (playerStatus.playerSliding == 1) {
        playerStatus.playerSliding = 0;
        hero.slideFrames = 20;
    }
    hero.playerSpeedX += push;
}

void UpdateRoomPushZones() {
    int32_t room = gameState.roomId;
    for (const PushZone& zone : kPushZones) {
        if (zone.roomId != room) continue;
        if (static_cast<float>(zone.xMin) <= hero.playerX) ApplyPushZone(zone.xMax, zone.yMin, zone.yMax, zone.push);
    }
}
