// The list of every talk table, for the checks that read them all.
#include "events/talk/shared_talks.h"
#include "events/talk/talks.h"

const TalkTable* const kAllTalkTables[] = {
    &kLockedDoorTalk,
    &kGuardianLockTalk,
    &kRightDoorLockTalk,
    &kFirstMorningTalk,
    &kTelephoneCallTalk,
    // Room 5.
    &kElderGreetingTalk,
    &kPrincessArrivalTalk,
    &kElderAdviceTalk,
    &kElderFirstTalks[0], &kElderLaterTalks[0], &kElderFirstTalks[1], &kElderLaterTalks[1],
    &kElderFirstTalks[2], &kElderLaterTalks[2], &kElderFirstTalks[3], &kElderLaterTalks[3],
    &kElderFirstTalks[4], &kElderLaterTalks[4], &kElderFirstTalks[5], &kElderLaterTalks[5],
    &kElderFirstTalks[6], &kElderLaterTalks[6], &kElderFirstTalks[7], &kElderLaterTalks[7],
    // Room 6.
    &kPekejiFirstTalks[0],
    &kPekejiFirstTalks[1], &kPekejiLaterTalks[0], &kPekejiFirstTalks[2], &kPekejiLaterTalks[1],
    &kPekejiFirstTalks[3], &kPekejiLaterTalks[2], &kPekejiFirstTalks[4], &kPekejiLaterTalks[3],
    &kPekejiFirstTalks[5], &kPekejiLaterTalks[4], &kPekejiFirstTalks[6], &kPekejiLaterTalks[5],
    &kPekejiFirstTalks[7], &kPekejiLaterTalks[6], &kPekejiFirstTalks[8], &kPekejiLaterTalks[7],
    &kPekejiFirstTalks[9], &kPekejiLaterTalks[8],
    // Room 10.
    &kTrainerLessonTalk,
    &kTrainerMenuTalks[0], &kTrainerMenuTalks[1], &kTrainerMenuTalks[2], &kTrainerMenuTalks[3],
    &kTrainerOfferBeatenTalk,
    &kTrainerOfferTooEarlyTalk,
    &kTrainerOfferReadyTalk,
    &kTrainerAfterDuelTalk,
};

const int32_t kAllTalkTableCount = sizeof kAllTalkTables / sizeof kAllTalkTables[0];
