// Talks that many rooms share: the notice of a locked door, and the scene
// after a guardian's death that unlocks the way on.
#pragma once

#include <cstdint>

#include "events/event_model.h"
#include "story/talk/talk.h"

// The locked door's notice runs on this talk zone; its actor slot is the
// door's.
constexpr int32_t kLockedDoorTalkZone = 19;
constexpr int32_t kLockedDoorSlot = kObjectTalkSlotB;

extern const TalkTable kLockedDoorTalk;
// The lock scenes' message: room 55's names the right door.
extern const TalkTable kGuardianLockTalk;
extern const TalkTable kRightDoorLockTalk;

// The locked door's talk zone, offered while no event runs in this frame:
// Up at the door turns the hero to it and starts the notice in the next
// frame. The caller offers it only while the door is locked.
void OfferLockedDoorNotice(int32_t left, int32_t right, int32_t top, int32_t bottom);
// The notice while its talk zone is addressed: one message, then the end
// (which puts the room's coins back).
void RunLockedDoorNotice();

// The steps of the lock scene: the click is the scene's first step, then
// the message of the lock talk's row, then the end with the way's flag.
namespace LockSceneTalk {
enum : int16_t {
    Message = 110,   // the lock talk's row
    End = 14,        // handed back: the end
};
}

enum class LockSceneResult : uint8_t {
    NotDue,     // the guardian stands, or the way is open already
    HeroInAir,  // due, but it waits for the hero to land
    Running,    // this frame was the scene's
};

// The scene after a guardian's death, while the guardian's flag is 1 and the
// way's flag 0 (the caller tests the room's stage): the hero stands still,
// the lock's click plays to its end, a message tells of it, and the way's
// flag is set at the end.
LockSceneResult RunGuardianLockScene(const TalkTable& message, int32_t guardianFlag, int32_t wayFlag);
