// The list of every talk table, for the checks that read them all.
#include "events/talk/shared_talks.h"
#include "events/talk/talks.h"

const TalkTable* const kAllTalkTables[] = {
    &kLockedDoorTalk,
    &kGuardianLockTalk,
    &kRightDoorLockTalk,
    &kFirstMorningTalk,
    &kTelephoneCallTalk,
    // Room 4, by story stage.
    &kMomooTalk2, &kMumuuTalk2, &kMamaaTalk2,
    &kMomooFirstTalk4, &kMomooLaterTalk4, &kMumuuFirstTalk4, &kMumuuLaterTalk4, &kMamaaFirstTalk4, &kMamaaLaterTalk4,
    &kMamaaFirstTalk7, &kMamaaLaterTalk7,
    &kMomooFirstTalk9, &kMomooLaterTalk9, &kMumuuFirstTalk9, &kMumuuLaterTalk9, &kMamaaFirstTalk9, &kMamaaLaterTalk9,
    &kMomooFirstTalk11, &kMomooLaterTalk11, &kMumuuFirstTalk11, &kMumuuLaterTalk11,
    &kMomooFirstTalk13, &kMomooLaterTalk13, &kMumuuFirstTalk13, &kMumuuLaterTalk13, &kMamaaFirstTalk13,
        &kMamaaLaterTalk13,
    &kMomooFirstTalk15, &kMomooLaterTalk15, &kMumuuFirstTalk15, &kMumuuLaterTalk15, &kMamaaFirstTalk15,
        &kMamaaLaterTalk15,
    &kMomooFirstTalk17, &kMomooLaterTalk17, &kMumuuFirstTalk17, &kMumuuLaterTalk17, &kMamaaFirstTalk17,
        &kMamaaLaterTalk17,
    &kMomooFirstTalk19, &kMomooLaterTalk19, &kMumuuFirstTalk19, &kMumuuLaterTalk19, &kMamaaFirstTalk19,
        &kMamaaLaterTalk19,
    &kMomooFirstTalk21, &kMomooLaterTalk21, &kMumuuFirstTalk21, &kMumuuLaterTalk21, &kMamaaFirstTalk21,
        &kMamaaLaterTalk21,
};

const int32_t kAllTalkTableCount = sizeof kAllTalkTables / sizeof kAllTalkTables[0];
