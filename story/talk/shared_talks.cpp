/*
 * Shows the locked-door notice and the two lock-release messages, with the functions that offer
 * and run them. OfferLockedDoorNotice passes one door rectangle to OfferTalkZones, and
 * RunLockedDoorNotice runs the notice only while eventState.talkZone equals kLockedDoorTalkZone.
 * RunGuardianLockScene carries a short scene across repeated calls: a click at step 0, then the
 * message table it is given, then the end step that hands wayFlag to EndEventWithFlag. Both
 * message tables start at LockSceneTalk::Message, go to LockSceneTalk::End and list that end as
 * the scene's own step.
 */
#include "story/talk/shared_talks.h"

#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/talk/faces.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"

namespace {

const char* const kVoiceOfHeaven = "[ 天の声 ]";

const TalkStep kLockedDoorSteps[] = {
    Say(0, Face::None, kVoiceOfHeaven, "ロックされている。", "どこかでロックを解除しよう。", 1),
    EndTalk(1, kNoFlag),
};

// The lock scene: the click (its first step) and the end with the room's
// flag are the scene's own.
constexpr int32_t kLockClickStep = 0;
constexpr int16_t kLockMessageStep = LockSceneTalk::Message;
constexpr int16_t kLockEndStep = LockSceneTalk::End;
const int16_t kLockSceneSteps[] = {kLockEndStep};

const TalkStep kGuardianLockSteps[] = {
    Say(kLockMessageStep, Face::None, kVoiceOfHeaven, "ロックが外れる音がした。", "これで先に進めるぞ。", kLockEndStep),
};
const TalkStep kRightDoorLockSteps[] = {
    Say(kLockMessageStep, Face::None, kVoiceOfHeaven, "右の扉のロックが外れる音が", "した。これで先に進めるぞ。",
        kLockEndStep),
};

}  // namespace

const TalkTable kLockedDoorTalk = MakeTalkTable("locked door", kLockedDoorSteps);
const TalkTable kGuardianLockTalk = MakeTalkTable("guardian lock", kGuardianLockSteps, kLockSceneSteps);
const TalkTable kRightDoorLockTalk = MakeTalkTable("right door lock", kRightDoorLockSteps, kLockSceneSteps);

// Wraps the single door rectangle as one talk zone. Each bound is narrowed to int16_t, so values
// outside that range do not pass through unchanged.
void OfferLockedDoorNotice(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    const TalkZoneFixture door[] = {{static_cast<int16_t>(left), static_cast<int16_t>(right), static_cast<int16_t>(top),
                                     static_cast<int16_t>(bottom), kLockedDoorSlot, kLockedDoorTalkZone}};
    OfferTalkZones(door);
}

void RunLockedDoorNotice() {
    if (eventState.talkZone == kLockedDoorTalkZone) RunTalk(kLockedDoorTalk);
}

LockSceneResult RunGuardianLockScene(const TalkTable& message, int32_t guardianFlag, int32_t wayFlag) {
    // The scene is due only while the guardian flag is exactly 1 and the way flag is still 0. Any
    // other values return NotDue before the hero is frozen or the frame is marked.
    if (gameState.eventFlags[guardianFlag] != 1 || gameState.eventFlags[wayFlag] != 0) return LockSceneResult::NotDue;
    if (hero.playerJumping != 0) return LockSceneResult::HeroInAir;
    FreezeHero();
    MarkEventFrame();
    if (RunTalkStep(message)) return LockSceneResult::Running;
    // Step 0 plays the click to its end and moves to Message, so the next call hands the message
    // step to RunTalkStep. Once the talk reaches End, the way flag is passed to EndEventWithFlag.
    if (eventState.eventStep == kLockClickStep) {
        PlaySoundToEnd(kSndDoorClick);
        eventState.eventStep = kLockMessageStep;
    } else if (eventState.eventStep == kLockEndStep) {
        EndEventWithFlag(wayFlag);
    }
    return LockSceneResult::Running;
}
