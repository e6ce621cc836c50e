// The event model's shared names: what the actor slots of the event record
// hold by convention, and the event flags whose meaning crosses rooms.
//
// Every room's events share the twenty actor slots and one eventStep; the
// rooms keep them apart by their guards and their order. A room's own
// seen and talk flags stay with the room; the flags below are read by
// other rooms, the field or the room loader.
#pragma once

#include <cstdint>

// ---- Actor slots ------------------------------------------------------------------

// Slots 0..9 hold the characters and props of a room's events (0 the lead
// of most scenes).

// The save point's place, written every frame (one room keeps it in 17).
// The weapon upgrade and the coin exchange borrow it for their cursors.
constexpr int32_t kSavePointSlot = 10;
// 11..19: the chests' places, in the order of the room's chests; rooms
// without chests use them for other props.
constexpr int32_t kFirstChestSlot = 11;
// The talk zones of objects (signposts, locked doors) turn these slots.
constexpr int32_t kObjectTalkSlotA = 18;
constexpr int32_t kObjectTalkSlotB = 19;

// ---- Flags that cross rooms -------------------------------------------------------

namespace StoryFlag {
enum : int32_t {
    FormSwitching = 11,          // room 15: forms can be switched; its right exit opens
    Guardian54Beaten = 40,       // room 22's door to room 23
    Room56Unlocked = 45,         // room 30's exit to 32, room 55's door to 30
    Room57Unlocked = 47,         // room 48's door to 49
    Room64Unlocked = 61,         // room 63's door to 65
    Room67Unlocked = 63,         // room 66's door to 68
    Room74Unlocked = 78,         // with 80 and 82: room 73's door to 77
    Room75Unlocked = 80,
    Room76Unlocked = 82,
    Room78Unlocked = 84,         // with 86, 88 and 90: room 77's door to 82
    Room79Unlocked = 86,
    Room80Unlocked = 88,
    Room81Unlocked = 90,
    Room83Unlocked = 92,         // with 94: room 82's door to 85
    Room84Unlocked = 94,
    TrialEndSeen = 66,           // room 70's capture scene (the hero's drawing)
    VillageMeetingSeen = 67,     // room 2's stage-15 meeting (the hero's drawing)
    TelephoneCallSeen = 68,      // room 1's call; room 2's stage-15 talks wait for it
    ThroneAudienceSeen = 122,    // room 137 at stage 19; room 108 and the room loader
    WarriorIntroSeen = 124,      // room 135 (the hero's drawing)
    WarriorAfterSeen = 125,      // room 135 (the room loader)
    ThroneRescueSeen = 127,      // room 137 at stage 21 (the hero's drawing, the room loader)
    HangarSceneSeen = 129,       // room 140 at stage 21 (rooms 110, 138, the loader, the hero's drawing)
    TrainerBeaten = 143,         // room 10's rematch is won
    TrainerDuel = 144,           // room 10's stage-21 scene runs or has run (the orb in the window)
    TrainerAfterDuel = 145,      // the scene after the rematch may run (rooms 2 and 10)
    LadySceneSeen = 150,         // room 147 (rooms 60, 141)
    KnightSceneSeen = 158,       // room 150 (room 149)
    MotherAfterSeen = 163,       // room 153 (the loader, the backdrop, the bestiary)
    NightFlightSeen = 166,       // room 156 (room 140)
    FortressGateSeen = 168,      // room 167 (room 157, the bestiary)
    FinalFormsAfterSeen = 177,   // room 170, the scene after both forms (the field)
    LastBattleBegun = 178,       // room 171 (the field, the backdrop)
};
}
