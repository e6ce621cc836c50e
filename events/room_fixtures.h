// The fixed triggers of a room as data: save points, chests, doors, talk
// zones, walk-off and touch exits and hazards, each kind a small table with
// a routine that runs it. A room's script calls the routines in its own
// order, once per frame, around its events.
//
// Positions are world pixels. The chest and save-point figures are drawn
// without the screen shake; their places are kept in actor slots, written
// again every frame since every event's end clears the event record.
#pragma once

#include <cstdint>
#include <span>

#include "events/event_model.h"

// A guard bound that is not tested.
constexpr int16_t kNoBound = -32768;

// A save point: the penguin at (x, y) in an actor slot (10 as a rule);
// tried from x - 10 with the box x + 10, y - 10 .. y + 30.
struct SavePointFixture {
    int16_t x, y;
    int8_t slot;
};

// A chest with its chest id and item index, at (x, y); its box is x - 10 ..
// x + 10, y - 10 .. y + 30. A room's chests take actor slots 11 upward in
// table order.
struct ChestFixture {
    int16_t chestId;
    int8_t itemIndex;
    int16_t x, y;
};

// A door entered with Up: its rectangle, the rooms, the sound and the entry
// point.
struct DoorFixture {
    int16_t left, right, top, bottom;
    int16_t fromRoom, toRoom;
    int8_t doorSound;
    int8_t entryPoint;
};

enum class ExitKind : uint8_t {
    WalkLeft,   // Left held in the zone
    WalkRight,  // Right held in the zone
    Touch,      // the zone touched
};

// An exit: tried while playerX >= leftLimit, its zone playerX < right and
// top <= playerY < bottom.
struct ExitFixture {
    ExitKind kind;
    int16_t leftLimit;
    int16_t right, top, bottom;
    int16_t fromRoom, toRoom;
    int8_t doorSound;  // walk-off exits; a touch exit always sounds of running steps
};

// A floor zone: tried while playerX >= left (and playerY within bandTop ..
// bandBottom where a band is given), hurting from the surface down.
struct FloorHazardFixture {
    int16_t left;
    int16_t right, surfaceY;
    int16_t damage;
    int16_t bandTop, bandBottom;  // kNoBound: no band
};

// A talk zone: Up in its rectangle turns the actor slot and the hero to
// each other and addresses the talk `zone`.
struct TalkZoneFixture {
    int16_t left, right, top, bottom;
    int8_t actorSlot;
    int8_t zone;
};

// A wall line hurting on one side (0: the hero's left edge at x, else his
// right edge) while top <= playerY <= bottom.
struct WallHazardFixture {
    int8_t side;
    int16_t x, top, bottom;
    int16_t damage;
};

// A place where an event starts when the hero walks to it (the hero's
// centre), for the tools: the stand-in world lays a floor under it.
struct EventSpot {
    int16_t x, y;
};

// Every fixed trigger of one room and the places its events start from:
// the room's script runs the tables in its own order, and the tools find
// them here (the stand-in world lays a floor under each, so every trigger
// and event can be reached by walking). A room without a table has none.
struct RoomFixtures {
    int16_t roomId;
    std::span<const SavePointFixture> savePoints = {};
    std::span<const ChestFixture> chests = {};
    std::span<const DoorFixture> doors = {};
    std::span<const TalkZoneFixture> talkZones = {};
    std::span<const ExitFixture> exits = {};
    std::span<const FloorHazardFixture> floorHazards = {};
    std::span<const WallHazardFixture> wallHazards = {};
    std::span<const EventSpot> eventSpots = {};
};

// The penguin drawn and its place stored, then the trigger tried.
void RunSavePoint(const SavePointFixture& point);
// Every chest's place stored in its slot and its trigger tried.
void RunChestTriggers(std::span<const ChestFixture> chests);
// Every chest not yet opened drawn at its place.
void DrawChests(std::span<const ChestFixture> chests);
void RunDoors(std::span<const DoorFixture> doors);
// Only while no event ran in this frame: the zones in order; the first one
// the hero addresses sets talkZone and the rest are not tried. Its talk
// starts in the next frame.
void OfferTalkZones(std::span<const TalkZoneFixture> zones);
void RunExits(std::span<const ExitFixture> exits);
void RunFloorHazards(std::span<const FloorHazardFixture> hazards);
void RunWallHazards(std::span<const WallHazardFixture> hazards);
