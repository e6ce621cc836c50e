// The story flags' check: every name of frame/story_flags.h is listed once
// below, one a line, as a case of one switch. Two names of one number give
// two equal case values, which do not compile; a name added to the enum but
// not here is an error through -Wswitch, made one for this function. Since
// -Wswitch looks at numbers, not names, the cases are also counted against
// the enum's names: a name that shares another's number and is missing here
// fails that count. The numbers are then counted once more, those that
// index the record's flag bytes: a name numbered below 0 or past the last
// byte (200 or more) fails that count. So a new flag compiles only with its
// own number, inside the record, and its own line in this list.
#include "frame/story_flags.h"

#include "frame/game_state.h"

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr bool IsStoryFlag(StoryFlag::Id flag) {
    constexpr int32_t kFirstCaseLine = __LINE__ + 2;
    switch (flag) {
    case StoryFlag::BessStage4TalkHeard:
    case StoryFlag::JohnnyStage4TalkHeard:
    case StoryFlag::MomooStage4TalkHeard:
    case StoryFlag::MumuuStage4TalkHeard:
    case StoryFlag::MamaaStage4TalkHeard:
    case StoryFlag::PekejiStage4TalkHeard:
    case StoryFlag::TekkenStage4TalkHeard:
    case StoryFlag::GatheringSeen:
    case StoryFlag::FirstArrivalSeen:
    case StoryFlag::EggIntroSeen:
    case StoryFlag::FormSwitchEnabled:
    case StoryFlag::MiddleUnlockSeen:
    case StoryFlag::BessStage7TalkHeard:
    case StoryFlag::JohnnyStage7TalkHeard:
    case StoryFlag::MomooStage7TalkHeard:
    case StoryFlag::MumuuStage7TalkHeard:
    case StoryFlag::MamaaStage7TalkHeard:
    case StoryFlag::ElderStage7TalkHeard:
    case StoryFlag::PekejiStage7TalkHeard:
    case StoryFlag::BatIntroSeen:
    case StoryFlag::DoubleJumpSeen:
    case StoryFlag::LowerUnlockSeen:
    case StoryFlag::BessStage9TalkHeard:
    case StoryFlag::JohnnyStage9TalkHeard:
    case StoryFlag::MomooStage9TalkHeard:
    case StoryFlag::MumuuStage9TalkHeard:
    case StoryFlag::MamaaStage9TalkHeard:
    case StoryFlag::ElderStage9TalkHeard:
    case StoryFlag::PekejiStage9TalkHeard:
    case StoryFlag::GanymedeIntroSeen:
    case StoryFlag::GanymedeAfterSeen:
    case StoryFlag::SkySceneSeen:
    case StoryFlag::BessStage11TalkHeard:
    case StoryFlag::JohnnyStage11TalkHeard:
    case StoryFlag::MomooStage11TalkHeard:
    case StoryFlag::MumuuStage11TalkHeard:
    case StoryFlag::MamaaStage11TalkHeard:
    case StoryFlag::ElderStage11TalkHeard:
    case StoryFlag::PekejiStage11TalkHeard:
    case StoryFlag::Guardian54Beaten:
    case StoryFlag::Room54Unlocked:
    case StoryFlag::Guardian55Beaten:
    case StoryFlag::Room55Unlocked:
    case StoryFlag::Guardian56Beaten:
    case StoryFlag::Room56Unlocked:
    case StoryFlag::Guardian57Beaten:
    case StoryFlag::Room57Unlocked:
    case StoryFlag::RuinsBossIntroSeen:
    case StoryFlag::SpecialAttackLessonSeen:
    case StoryFlag::PhoneEntrustedSeen:
    case StoryFlag::BessStage13TalkHeard:
    case StoryFlag::JohnnyStage13TalkHeard:
    case StoryFlag::MomooStage13TalkHeard:
    case StoryFlag::MumuuStage13TalkHeard:
    case StoryFlag::MamaaStage13TalkHeard:
    case StoryFlag::ElderStage13TalkHeard:
    case StoryFlag::PekejiStage13TalkHeard:
    case StoryFlag::WhiteCoatSeen:
    case StoryFlag::LaboratoryFirstVisitSeen:
    case StoryFlag::Guardian64Beaten:
    case StoryFlag::Room64Unlocked:
    case StoryFlag::Guardian67Beaten:
    case StoryFlag::Room67Unlocked:
    case StoryFlag::PekoTalkSeen:
    case StoryFlag::AirDashLessonSeen:
    case StoryFlag::TrialEndSeen:
    case StoryFlag::VillageMeetingSeen:
    case StoryFlag::TelephoneCallSeen:
    case StoryFlag::BessStage15TalkHeard:
    case StoryFlag::JohnnyStage15TalkHeard:
    case StoryFlag::MomooStage15TalkHeard:
    case StoryFlag::MumuuStage15TalkHeard:
    case StoryFlag::MamaaStage15TalkHeard:
    case StoryFlag::ElderStage15TalkHeard:
    case StoryFlag::PekejiStage15TalkHeard:
    case StoryFlag::TekkenStage15TalkHeard:
    case StoryFlag::Guardian74Beaten:
    case StoryFlag::Room74Unlocked:
    case StoryFlag::Guardian75Beaten:
    case StoryFlag::Room75Unlocked:
    case StoryFlag::Guardian76Beaten:
    case StoryFlag::Room76Unlocked:
    case StoryFlag::Guardian78Beaten:
    case StoryFlag::Room78Unlocked:
    case StoryFlag::Guardian79Beaten:
    case StoryFlag::Room79Unlocked:
    case StoryFlag::Guardian80Beaten:
    case StoryFlag::Room80Unlocked:
    case StoryFlag::Guardian81Beaten:
    case StoryFlag::Room81Unlocked:
    case StoryFlag::Guardian83Beaten:
    case StoryFlag::Room83Unlocked:
    case StoryFlag::Guardian84Beaten:
    case StoryFlag::Room84Unlocked:
    case StoryFlag::GuardRobotMeetingSeen:
    case StoryFlag::GuardRobotAfterSeen:
    case StoryFlag::KingdomEntranceSeen:
    case StoryFlag::BessStage17TalkHeard:
    case StoryFlag::JohnnyStage17TalkHeard:
    case StoryFlag::MomooStage17TalkHeard:
    case StoryFlag::MumuuStage17TalkHeard:
    case StoryFlag::MamaaStage17TalkHeard:
    case StoryFlag::ElderStage17TalkHeard:
    case StoryFlag::PekejiStage17TalkHeard:
    case StoryFlag::Guardian96Beaten:
    case StoryFlag::Room96Cleared:
    case StoryFlag::Guardian97Beaten:
    case StoryFlag::Room97Cleared:
    case StoryFlag::Guardian98Beaten:
    case StoryFlag::Room98Cleared:
    case StoryFlag::SpiderSceneSeen:
    case StoryFlag::SpiderAfterSeen:
    case StoryFlag::BessStage19TalkHeard:
    case StoryFlag::JohnnyStage19TalkHeard:
    case StoryFlag::MomooStage19TalkHeard:
    case StoryFlag::MumuuStage19TalkHeard:
    case StoryFlag::MamaaStage19TalkHeard:
    case StoryFlag::ElderStage19TalkHeard:
    case StoryFlag::PekejiStage19TalkHeard:
    case StoryFlag::ScientistLongTalkHeard:
    case StoryFlag::PalaceStopSceneSeen:
    case StoryFlag::ThroneAudienceSeen:
    case StoryFlag::PalaceEntranceSeen:
    case StoryFlag::WarriorIntroSeen:
    case StoryFlag::WarriorAfterSeen:
    case StoryFlag::ThroneDoorPlanSeen:
    case StoryFlag::ThroneRescueSeen:
    case StoryFlag::CorridorQuakeSeen:
    case StoryFlag::HangarSceneSeen:
    case StoryFlag::KokoFirstTalkHeard:
    case StoryFlag::JiiyaFirstTalkHeard:
    case StoryFlag::KingFirstTalkHeard:
    case StoryFlag::LiberoFirstTalkHeard:
    case StoryFlag::BessStage21TalkHeard:
    case StoryFlag::JohnnyStage21TalkHeard:
    case StoryFlag::MomooStage21TalkHeard:
    case StoryFlag::MumuuStage21TalkHeard:
    case StoryFlag::MamaaStage21TalkHeard:
    case StoryFlag::ElderStage21TalkHeard:
    case StoryFlag::PekejiStage21TalkHeard:
    case StoryFlag::CollectionRewardGiven:
    case StoryFlag::LaboratorySealedDoorOpened:
    case StoryFlag::TrainerBeaten:
    case StoryFlag::TrainerDuel:
    case StoryFlag::TrainerAfterDuel:
    case StoryFlag::RecordsRoomSeen:
    case StoryFlag::LadyMeetingSeen:
    case StoryFlag::LadyBeaten:
    case StoryFlag::LadyFallShown:
    case StoryFlag::LadySceneSeen:
    case StoryFlag::RoseLockOpen:
    case StoryFlag::GreatDoorFirstSeen:
    case StoryFlag::KnightIntroSeen:
    case StoryFlag::KnightFirstBeaten:
    case StoryFlag::KnightSecondBeaten:
    case StoryFlag::KnightFinalBeaten:
    case StoryFlag::KnightDefeatShown:
    case StoryFlag::KnightSceneSeen:
    case StoryFlag::GreatDoorOpen:
    case StoryFlag::MotherIntroSeen:
    case StoryFlag::MotherBeaten:
    case StoryFlag::MotherDefeatShown:
    case StoryFlag::MotherAfterSeen:
    case StoryFlag::ScientistFarewellHeard:
    case StoryFlag::AssistantFarewellHeard:
    case StoryFlag::NightFlightSeen:
    case StoryFlag::FortressLandingSeen:
    case StoryFlag::LastSaveRoomReached:
    case StoryFlag::Guardian163Beaten:
    case StoryFlag::Room163Cleared:
    case StoryFlag::Guardian165Beaten:
    case StoryFlag::Room165Cleared:
    case StoryFlag::LastHallIntroSeen:
    case StoryFlag::LastBossFirstBeaten:
    case StoryFlag::LastBossSecondBeaten:
    case StoryFlag::LastHallDefeatShown:
    case StoryFlag::FinalFormsAfterSeen:
    case StoryFlag::LastBattleBegun:
    case StoryFlag::LastBossThirdBeaten:
    case StoryFlag::DeckDefeatShown:
    case StoryFlag::DeckEndingSeen:
    case StoryFlag::EndingFlightSeen:
    case StoryFlag::DeepMeetingSeen:
        static_assert(__LINE__ - kFirstCaseLine == StoryFlag::kNameCount, "one case for every name of StoryFlag");
        return true;
    }
    return false;
}
#pragma GCC diagnostic pop

static_assert(IsStoryFlag(StoryFlag::BessStage4TalkHeard) && IsStoryFlag(StoryFlag::DeepMeetingSeen));

// The cases are distinct numbers, one for every name, so every name indexes
// a flag byte of the record exactly when that many of the bytes' indices
// are cases.
constexpr int32_t kRecordFlagBytes = static_cast<int32_t>(sizeof(GameState::eventFlags));
constexpr int32_t CountNamesInsideRecord() {
    int32_t count = 0;
    for (int32_t index = 0; index < kRecordFlagBytes; ++index) {
        if (IsStoryFlag(static_cast<StoryFlag::Id>(index))) ++count;
    }
    return count;
}
static_assert(CountNamesInsideRecord() == StoryFlag::kNameCount,
              "every story flag indexes one of the record's eventFlags bytes");

}  // namespace
