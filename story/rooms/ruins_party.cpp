/*
 * Keeps the three friends of the ruins' scenes in event actor slots 0 to 2 of eventState, where
 * these functions write their places and facings and draw each one either in its single standing
 * frame or in a two-frame walk. A scene calls StorySceneFrame first in each frame and runs its own
 * steps only once that returns true. PlaceParty puts the friends together, MoveParty spreads them
 * apart or brings them back and hands eventStep on when the lead slot arrives, and the draw
 * functions pick walking or standing from the scene's current step.
 */
#include "story/rooms/ruins_party.h"

#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/hero.h"

namespace {

constexpr int32_t kLunaStanding = 2, kHakaseStanding = 5, kMimiiStanding = 2;
constexpr int32_t kWalkFrames = 2;
constexpr float kWalkFps = 6.0f;

// Walking draws frames 0 and 1 at kWalkFps; standing draws the friend's own standing frame alone,
// at rate 1.
void DrawFriend(int32_t slot, ImageId strip, int32_t standingFrame, bool walking) {
    if (walking) {
        DrawActor(slot, strip, 0, kWalkFrames, kWalkFps);
    } else {
        DrawActor(slot, strip, standingFrame, 1, 1.0f);
    }
}

}  // namespace

// The speed is cleared and the event frame marked before the landing check, so both happen even in
// frames where the hero is still falling and the scene's steps are skipped.
bool StorySceneFrame(float floorY) {
    hero.playerSpeedX = 0.0f;
    MarkEventFrame();
    return HeroHasLanded(floorY);
}

// Only slots 0 to 2 are written, each to the same point and each to facing 0.
void PlaceParty(float x, float y) {
    for (int32_t slot = 0; slot < 3; ++slot) {
        eventState.actorX[slot] = x;
        eventState.actorY[slot] = y;
        eventState.actorFacing[slot] = 0;
    }
}

// All three slots move in every frame, whoever leads. With kGather {1, -1, -2}, lead 0 and a
// threshold 40 right of a hero they start on, slot 0 arrives after 40 frames, when slots 1 and 2
// stand 40 and 80 left of him.
bool MoveParty(PartyPaces paces, int32_t lead, Reach comparison, float threshold, int32_t nextStep) {
    eventState.actorX[0] += paces.slot0;
    eventState.actorX[1] += paces.slot1;
    eventState.actorX[2] += paces.slot2;
    // Until the lead slot's x meets the comparison, eventStep stays as it is and the result is
    // false; the positions are not clamped.
    if (!Reached(eventState.actorX[lead], comparison, threshold)) return false;
    eventState.eventStep = nextStep;
    return true;
}

void DrawParty(PartySlots slots, bool walking) {
    DrawFriend(slots.hakase, kImgHakase, kHakaseStanding, walking);
    DrawFriend(slots.mimii, kImgMimii, kMimiiStanding, walking);
    DrawFriend(slots.luna, kImgLuna, kLunaStanding, walking);
}

// walkingSlot is compared with slot numbers, so it must be an actor slot and not a friend's index.
void DrawPartyOneWalking(PartySlots slots, int32_t walkingSlot) {
    DrawFriend(slots.hakase, kImgHakase, kHakaseStanding, slots.hakase == walkingSlot);
    DrawFriend(slots.mimii, kImgMimii, kMimiiStanding, slots.mimii == walkingSlot);
    DrawFriend(slots.luna, kImgLuna, kLunaStanding, slots.luna == walkingSlot);
}

// Each listed slot draws whichever friend holds it: a slot listed twice is drawn twice, and a
// friend whose slot is missing from the list is not drawn.
void DrawPartyInSlotOrder(PartySlots slots, std::span<const int32_t> slotOrder, bool walking) {
    for (int32_t slot : slotOrder) {
        if (slot == slots.hakase) DrawFriend(slot, kImgHakase, kHakaseStanding, walking);
        if (slot == slots.mimii) DrawFriend(slot, kImgMimii, kMimiiStanding, walking);
        if (slot == slots.luna) DrawFriend(slot, kImgLuna, kLunaStanding, walking);
    }
}

void FaceParty(uint8_t slot0, uint8_t slot1, uint8_t slot2) {
    eventState.actorFacing[0] = slot0;
    eventState.actorFacing[1] = slot1;
    eventState.actorFacing[2] = slot2;
}

// Every cue of the current step is applied, in table order, in each frame the step lasts, so a
// later cue for the same slot wins.
void ApplyFacingCues(std::span<const FacingCue> cues) {
    for (const FacingCue& cue : cues) {
        if (cue.step != eventState.eventStep) continue;
        if (cue.slot == kHeroFacingSlot) {
            hero.playerFacing = cue.facing;
        } else {
            eventState.actorFacing[cue.slot] = cue.facing;
        }
    }
}
