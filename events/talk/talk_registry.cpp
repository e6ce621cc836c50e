// The list of every talk table, for the checks that read them all.
#include "events/talk/shared_talks.h"
#include "events/talk/talks.h"

const TalkTable* const kAllTalkTables[] = {
    &kLockedDoorTalk,
    &kGuardianLockTalk,
    &kRightDoorLockTalk,
    &kFirstMorningTalk,
    &kTelephoneCallTalk,
    &kSkyTalk,
    &kSpecialAttackLessonTalk,
    &kPhoneEntrustedTalk,
    &kWhiteCoatTalk,
    &kLabEntryTalk,
    &kTeaMachineTalk,
    &kSealedDoorTalk,
    &kScientistTalk13,
    &kScientistTalk15,
    &kScientistTalk17,
    &kScientistTalk19Long,
    &kScientistTalk19Short,
    &kScientistTalk21Orbs,
    &kScientistTalk21DoorOpen,
    &kScientistTalk21Mother,
    &kScientistTalk21Farewell,
    &kScientistTalk21AfterFarewell,
    &kAssistantTalk13,
    &kAssistantTalk15,
    &kAssistantTalk17,
    &kAssistantTalk19,
    &kAssistantTalk21Orbs,
    &kAssistantTalk21DoorOpen,
    &kAssistantTalk21Mother,
    &kAssistantTalk21Farewell,
    &kAssistantTalk21AfterFarewell,
    &kSpinningFigureTalk,
    &kAirDashLessonTalk,
    &kCaptureTalk,
};

const int32_t kAllTalkTableCount = sizeof kAllTalkTables / sizeof kAllTalkTables[0];
