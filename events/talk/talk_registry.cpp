// The list of every talk table, for the checks that read them all.
#include "events/talk/shared_talks.h"
#include "events/talk/talks.h"

const TalkTable* const kAllTalkTables[] = {
    &kLockedDoorTalk,
    &kGuardianLockTalk,
    &kRightDoorLockTalk,
    &kFirstMorningTalk,
    &kTelephoneCallTalk,
};

const int32_t kAllTalkTableCount = sizeof kAllTalkTables / sizeof kAllTalkTables[0];
