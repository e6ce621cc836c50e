// What the ruins' story scenes share: the three friends who walk with the
// hero (ルナ, ハカセ and ミミィ), gathered around him, spread out again and
// drawn standing or walking, and the frame of a scene that may start while
// the hero is in the air.
#pragma once

#include <cstdint>
#include <span>

#include "events/event_steps.h"

// Which actor slot holds which friend; the rooms differ.
struct PartySlots {
    int8_t luna;
    int8_t hakase;
    int8_t mimii;
};

// The frame of a story scene: the event runs, the hero stops running, and a
// hero in the air is brought down to the floor first. True once he stands,
// so the steps may run.
bool StorySceneFrame(float floorY);

// All three friends at one place, facing right.
void PlaceParty(float x, float y);

// Each friend moves by its own pace per frame (slots 0, 1, 2); the scene
// goes on to nextStep once slot `lead` compares with the threshold as asked.
struct PartyPaces {
    float slot0, slot1, slot2;
};
bool MoveParty(PartyPaces paces, int32_t lead, Reach comparison, float threshold, int32_t nextStep);

// The three friends drawn at their slots: standing (ルナ and ミミィ frame 2,
// ハカセ frame 5), or walking (frames 0-1 of each at 6 per second).
void DrawParty(PartySlots slots, bool walking);
// One friend walking while the others stand.
void DrawPartyOneWalking(PartySlots slots, int32_t walkingSlot);
// The same, the friends drawn in the order of the slots given (a room whose
// friends overlap draws them in its own order).
void DrawPartyInSlotOrder(PartySlots slots, std::span<const int32_t> slotOrder, bool walking);

// The three facings at once.
void FaceParty(uint8_t slot0, uint8_t slot1, uint8_t slot2);

// A facing written in every frame of a step: an actor slot's, or the
// hero's.
constexpr int8_t kHeroFacingSlot = -1;
struct FacingCue {
    int16_t step;
    int8_t slot;  // an actor slot, or kHeroFacingSlot
    uint8_t facing;
};
// The cues of the current step.
void ApplyFacingCues(std::span<const FacingCue> cues);
