// The event model's shared names: what the actor slots of the event record
// hold by convention. The story flags' names live in frame/story_flags.h.
//
// Every room's events share the twenty actor slots and one eventStep; the
// rooms keep them apart by their guards and their order.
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
