/*
 * Runs a room's fixture tables once per frame by handing each row's numbers to the trigger
 * routines. Chests and the save point first write their places into actor slots, which every event
 * end clears. A bound equal to kNoBound passes every test, so a row can leave a guard out. Exits
 * and floor hazards test their left limits here and pass the rest of their zones on to the
 * triggers.
 */
#include "events/room_fixtures.h"

#include "events/event_steps.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"

namespace {

// The penguin's six frames at 3 frames per second; the chest's one frame.
constexpr int32_t kPenguinFrames = 6;
constexpr float kPenguinFps = 3.0f;
// A chest's or save point's box around its place.
constexpr int32_t kBoxHalfWidth = 10;
constexpr int32_t kBoxAbove = 10;
constexpr int32_t kBoxBelow = 30;

// kNoBound passes any value: AtLeast(-5000, kNoBound) is true, while AtLeast(100, 150) is false.
bool AtLeast(float value, int16_t bound) {
    return bound == kNoBound || value >= static_cast<float>(bound);
}

bool AtMost(float value, int16_t bound) {
    return bound == kNoBound || value <= static_cast<float>(bound);
}

}  // namespace

void RunSavePoint(const SavePointFixture& point) {
    eventState.actorX[point.slot] = point.x;
    eventState.actorY[point.slot] = point.y;
    DrawStripAtWorld(point.x, point.y, 0, kImgSavePenpen, 0, kPenguinFrames, kPenguinFps);
    // Only the left edge is tested here; the right edge and the height band go to the trigger. For
    // a point at (510, 304) that is x from 500, box right 520, y 294 .. 334.
    if (hero.playerX >= static_cast<float>(point.x - kBoxHalfWidth)) {
        TryUseSavePoint(point.x + kBoxHalfWidth, point.y - kBoxAbove, point.y + kBoxBelow);
    }
}

void RunChestTriggers(std::span<const ChestFixture> chests) {
    // Slots are handed out in table order, one per chest, whether or not the chest is open.
    int32_t slot = kFirstChestSlot;
    for (const ChestFixture& chest : chests) {
        eventState.actorX[slot] = chest.x;
        eventState.actorY[slot] = chest.y;
        // The box comes from the slot read back as whole pixels: a chest at (300, 200) tries 290
        // .. 310 by 190 .. 230.
        const int32_t x = static_cast<int32_t>(eventState.actorX[slot]);
        const int32_t y = static_cast<int32_t>(eventState.actorY[slot]);
        TryOpenChest(x - kBoxHalfWidth, x + kBoxHalfWidth, y - kBoxAbove, y + kBoxBelow, chest.chestId,
                     chest.itemIndex);
        ++slot;
    }
}

void DrawChests(std::span<const ChestFixture> chests) {
    for (const ChestFixture& chest : chests) {
        // Only the drawing skips an opened chest; RunChestTriggers still stores its place and
        // calls its trigger.
        if (gameState.chestOpened[chest.chestId] != 0) continue;
        DrawStripAtWorld(chest.x, chest.y, 0, kImgTreasureChest, 0, 1, 1.0f);
    }
}

void RunDoors(std::span<const DoorFixture> doors) {
    for (const DoorFixture& door : doors) {
        TryEnterDoor(door.left, door.right, door.top, door.bottom, door.fromRoom, door.toRoom, door.doorSound,
                     door.entryPoint);
    }
}

void OfferTalkZones(std::span<const TalkZoneFixture> zones) {
    if (EventRuns()) return;
    for (const TalkZoneFixture& zone : zones) {
        // The first zone returning 1 wins, so overlapping zones resolve by table order.
        if (TryTalkToActor(zone.left, zone.right, zone.top, zone.bottom, zone.actorSlot) == 1) {
            eventState.talkZone = zone.zone;
            return;
        }
    }
}

void RunExits(std::span<const ExitFixture> exits) {
    for (const ExitFixture& exit : exits) {
        // A leftLimit of kNoBound tries the exit wherever the hero is.
        if (!AtLeast(hero.playerX, exit.leftLimit)) continue;
        // A touch exit is given no door sound.
        switch (exit.kind) {
        case ExitKind::WalkLeft:
            TryExitLeft(exit.right, exit.top, exit.bottom, exit.fromRoom, exit.toRoom, exit.doorSound);
            break;
        case ExitKind::WalkRight:
            TryExitRight(exit.right, exit.top, exit.bottom, exit.fromRoom, exit.toRoom, exit.doorSound);
            break;
        case ExitKind::Touch:
            ExitOnTouch(exit.right, exit.top, exit.bottom, exit.fromRoom, exit.toRoom);
            break;
        }
    }
}

void RunFloorHazards(std::span<const FloorHazardFixture> hazards) {
    for (const FloorHazardFixture& hazard : hazards) {
        // Each side of the band may be kNoBound on its own, which leaves that side open.
        if (!AtLeast(hero.playerY, hazard.bandTop) || !AtMost(hero.playerY, hazard.bandBottom)) continue;
        if (!AtLeast(hero.playerX, hazard.left)) continue;
        HurtInFloorZone(hazard.right, hazard.surfaceY, hazard.damage);
    }
}

void RunWallHazards(std::span<const WallHazardFixture> hazards) {
    for (const WallHazardFixture& hazard : hazards) {
        // Wall hazards have no guard here and are all tried every frame.
        HurtBeyondWall(hazard.side, hazard.x, hazard.top, hazard.bottom, hazard.damage);
    }
}
