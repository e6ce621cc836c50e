// The story flags' names as text, for the replay runner's flag[NAME] and
// the tests, and the check of the enum in frame/story_flags.h: every name of
// the enum is listed once below, one a line, in the enum's order, and its
// text is the name itself (STORY_FLAG spells it once). The list must run in
// strictly rising numbers, so two names of one number cannot both be in it;
// it must hold as many names as the enum has lines of names (kNameCount),
// so a name added to the enum but not here, or one that shares another's
// number, fails to compile; and its first and last numbers must index the
// record's flag bytes, so a name numbered below 0 or past the last byte (200
// or more) fails too. So a new flag compiles only with its own number, inside
// the record, and its own line in this list.
#include "frame/story_flags.h"

#include <cstring>
#include <iterator>

#include "frame/game_state.h"

namespace {

struct NamedStoryFlag {
    const char* name;
    StoryFlag::Id flag;
};

#define STORY_FLAG(name) {#name, StoryFlag::name}
constexpr NamedStoryFlag kNamedStoryFlags[] = {
    STORY_FLAG(BessStage4TalkHeard),
    STORY_FLAG(JohnnyStage4TalkHeard),
    STORY_FLAG(MomooStage4TalkHeard),
    STORY_FLAG(MumuuStage4TalkHeard),
    STORY_FLAG(MamaaStage4TalkHeard),
    STORY_FLAG(PekejiStage4TalkHeard),
    STORY_FLAG(TekkenStage4TalkHeard),
    STORY_FLAG(GatheringSeen),
    STORY_FLAG(FirstArrivalSeen),
    STORY_FLAG(EggIntroSeen),
    STORY_FLAG(FormSwitchEnabled),
    STORY_FLAG(MiddleUnlockSeen),
    STORY_FLAG(BessStage7TalkHeard),
    STORY_FLAG(JohnnyStage7TalkHeard),
    STORY_FLAG(MomooStage7TalkHeard),
    STORY_FLAG(MumuuStage7TalkHeard),
    STORY_FLAG(MamaaStage7TalkHeard),
    STORY_FLAG(ElderStage7TalkHeard),
    STORY_FLAG(PekejiStage7TalkHeard),
    STORY_FLAG(BatIntroSeen),
    STORY_FLAG(DoubleJumpSeen),
    STORY_FLAG(LowerUnlockSeen),
    STORY_FLAG(BessStage9TalkHeard),
    STORY_FLAG(JohnnyStage9TalkHeard),
    STORY_FLAG(MomooStage9TalkHeard),
    STORY_FLAG(MumuuStage9TalkHeard),
    STORY_FLAG(MamaaStage9TalkHeard),
    STORY_FLAG(ElderStage9TalkHeard),
    STORY_FLAG(PekejiStage9TalkHeard),
    STORY_FLAG(GanymedeIntroSeen),
    STORY_FLAG(GanymedeAfterSeen),
    STORY_FLAG(SkySceneSeen),
    STORY_FLAG(BessStage11TalkHeard),
    STORY_FLAG(JohnnyStage11TalkHeard),
    STORY_FLAG(MomooStage11TalkHeard),
    STORY_FLAG(MumuuStage11TalkHeard),
    STORY_FLAG(MamaaStage11TalkHeard),
    STORY_FLAG(ElderStage11TalkHeard),
    STORY_FLAG(PekejiStage11TalkHeard),
    STORY_FLAG(Guardian54Beaten),
    STORY_FLAG(Room54Unlocked),
    STORY_FLAG(Guardian55Beaten),
    STORY_FLAG(Room55Unlocked),
    STORY_FLAG(Guardian56Beaten),
    STORY_FLAG(Room56Unlocked),
    STORY_FLAG(Guardian57Beaten),
    STORY_FLAG(Room57Unlocked),
    STORY_FLAG(RuinsBossIntroSeen),
    STORY_FLAG(SpecialAttackLessonSeen),
    STORY_FLAG(PhoneEntrustedSeen),
    STORY_FLAG(BessStage13TalkHeard),
    STORY_FLAG(JohnnyStage13TalkHeard),
    STORY_FLAG(MomooStage13TalkHeard),
    STORY_FLAG(MumuuStage13TalkHeard),
    STORY_FLAG(MamaaStage13TalkHeard),
    STORY_FLAG(ElderStage13TalkHeard),
    STORY_FLAG(PekejiStage13TalkHeard),
    STORY_FLAG(WhiteCoatSeen),
    STORY_FLAG(LaboratoryFirstVisitSeen),
    STORY_FLAG(Guardian64Beaten),
    STORY_FLAG(Room64Unlocked),
    STORY_FLAG(Guardian67Beaten),
    STORY_FLAG(Room67Unlocked),
    STORY_FLAG(PekoTalkSeen),
    STORY_FLAG(AirDashLessonSeen),
    STORY_FLAG(TrialEndSeen),
    STORY_FLAG(VillageMeetingSeen),
    STORY_FLAG(TelephoneCallSeen),
    STORY_FLAG(BessStage15TalkHeard),
    STORY_FLAG(JohnnyStage15TalkHeard),
    STORY_FLAG(MomooStage15TalkHeard),
    STORY_FLAG(MumuuStage15TalkHeard),
    STORY_FLAG(MamaaStage15TalkHeard),
    STORY_FLAG(ElderStage15TalkHeard),
    STORY_FLAG(PekejiStage15TalkHeard),
    STORY_FLAG(TekkenStage15TalkHeard),
    STORY_FLAG(Guardian74Beaten),
    STORY_FLAG(Room74Unlocked),
    STORY_FLAG(Guardian75Beaten),
    STORY_FLAG(Room75Unlocked),
    STORY_FLAG(Guardian76Beaten),
    STORY_FLAG(Room76Unlocked),
    STORY_FLAG(Guardian78Beaten),
    STORY_FLAG(Room78Unlocked),
    STORY_FLAG(Guardian79Beaten),
    STORY_FLAG(Room79Unlocked),
    STORY_FLAG(Guardian80Beaten),
    STORY_FLAG(Room80Unlocked),
    STORY_FLAG(Guardian81Beaten),
    STORY_FLAG(Room81Unlocked),
    STORY_FLAG(Guardian83Beaten),
    STORY_FLAG(Room83Unlocked),
    STORY_FLAG(Guardian84Beaten),
    STORY_FLAG(Room84Unlocked),
    STORY_FLAG(GuardRobotMeetingSeen),
    STORY_FLAG(GuardRobotAfterSeen),
    STORY_FLAG(KingdomEntranceSeen),
    STORY_FLAG(BessStage17TalkHeard),
    STORY_FLAG(JohnnyStage17TalkHeard),
    STORY_FLAG(MomooStage17TalkHeard),
    STORY_FLAG(MumuuStage17TalkHeard),
    STORY_FLAG(MamaaStage17TalkHeard),
    STORY_FLAG(ElderStage17TalkHeard),
    STORY_FLAG(PekejiStage17TalkHeard),
    STORY_FLAG(Guardian96Beaten),
    STORY_FLAG(Room96Cleared),
    STORY_FLAG(Guardian97Beaten),
    STORY_FLAG(Room97Cleared),
    STORY_FLAG(Guardian98Beaten),
    STORY_FLAG(Room98Cleared),
    STORY_FLAG(SpiderSceneSeen),
    STORY_FLAG(SpiderAfterSeen),
    STORY_FLAG(BessStage19TalkHeard),
    STORY_FLAG(JohnnyStage19TalkHeard),
    STORY_FLAG(MomooStage19TalkHeard),
    STORY_FLAG(MumuuStage19TalkHeard),
    STORY_FLAG(MamaaStage19TalkHeard),
    STORY_FLAG(ElderStage19TalkHeard),
    STORY_FLAG(PekejiStage19TalkHeard),
    STORY_FLAG(ScientistLongTalkHeard),
    STORY_FLAG(PalaceStopSceneSeen),
    STORY_FLAG(ThroneAudienceSeen),
    STORY_FLAG(PalaceEntranceSeen),
    STORY_FLAG(WarriorIntroSeen),
    STORY_FLAG(WarriorAfterSeen),
    STORY_FLAG(ThroneDoorPlanSeen),
    STORY_FLAG(ThroneRescueSeen),
    STORY_FLAG(CorridorQuakeSeen),
    STORY_FLAG(HangarSceneSeen),
    STORY_FLAG(KokoFirstTalkHeard),
    STORY_FLAG(JiiyaFirstTalkHeard),
    STORY_FLAG(KingFirstTalkHeard),
    STORY_FLAG(LiberoFirstTalkHeard),
    STORY_FLAG(BessStage21TalkHeard),
    STORY_FLAG(JohnnyStage21TalkHeard),
    STORY_FLAG(MomooStage21TalkHeard),
    STORY_FLAG(MumuuStage21TalkHeard),
    STORY_FLAG(MamaaStage21TalkHeard),
    STORY_FLAG(ElderStage21TalkHeard),
    STORY_FLAG(PekejiStage21TalkHeard),
    STORY_FLAG(CollectionRewardGiven),
    STORY_FLAG(LaboratorySealedDoorOpened),
    STORY_FLAG(TrainerBeaten),
    STORY_FLAG(TrainerDuel),
    STORY_FLAG(TrainerAfterDuel),
    STORY_FLAG(RecordsRoomSeen),
    STORY_FLAG(LadyMeetingSeen),
    STORY_FLAG(LadyBeaten),
    STORY_FLAG(LadyFallShown),
    STORY_FLAG(LadySceneSeen),
    STORY_FLAG(RoseLockOpen),
    STORY_FLAG(GreatDoorFirstSeen),
    STORY_FLAG(KnightIntroSeen),
    STORY_FLAG(KnightFirstBeaten),
    STORY_FLAG(KnightSecondBeaten),
    STORY_FLAG(KnightFinalBeaten),
    STORY_FLAG(KnightDefeatShown),
    STORY_FLAG(KnightSceneSeen),
    STORY_FLAG(GreatDoorOpen),
    STORY_FLAG(MotherIntroSeen),
    STORY_FLAG(MotherBeaten),
    STORY_FLAG(MotherDefeatShown),
    STORY_FLAG(MotherAfterSeen),
    STORY_FLAG(ScientistFarewellHeard),
    STORY_FLAG(AssistantFarewellHeard),
    STORY_FLAG(NightFlightSeen),
    STORY_FLAG(FortressLandingSeen),
    STORY_FLAG(LastSaveRoomReached),
    STORY_FLAG(Guardian163Beaten),
    STORY_FLAG(Room163Cleared),
    STORY_FLAG(Guardian165Beaten),
    STORY_FLAG(Room165Cleared),
    STORY_FLAG(LastHallIntroSeen),
    STORY_FLAG(LastBossFirstBeaten),
    STORY_FLAG(LastBossSecondBeaten),
    STORY_FLAG(LastHallDefeatShown),
    STORY_FLAG(FinalFormsAfterSeen),
    STORY_FLAG(LastBattleBegun),
    STORY_FLAG(LastBossThirdBeaten),
    STORY_FLAG(DeckDefeatShown),
    STORY_FLAG(DeckEndingSeen),
    STORY_FLAG(EndingFlightSeen),
    STORY_FLAG(DeepMeetingSeen),
};
#undef STORY_FLAG

constexpr bool RisesStrictly() {
    for (size_t i = 1; i < std::size(kNamedStoryFlags); ++i) {
        if (kNamedStoryFlags[i - 1].flag >= kNamedStoryFlags[i].flag) return false;
    }
    return true;
}
static_assert(RisesStrictly(), "the names in the enum's order, each number once");
static_assert(std::size(kNamedStoryFlags) == StoryFlag::kNameCount, "one line for every name of StoryFlag");

// Rising strictly, the names index the record's flag bytes when the first
// and the last do.
constexpr int32_t kRecordFlagBytes = static_cast<int32_t>(sizeof(GameState::eventFlags));
constexpr NamedStoryFlag kFirstNamed = kNamedStoryFlags[0];
constexpr NamedStoryFlag kLastNamed = kNamedStoryFlags[std::size(kNamedStoryFlags) - 1];
static_assert(kFirstNamed.flag >= 0 && kLastNamed.flag < kRecordFlagBytes,
              "every story flag indexes one of the record's eventFlags bytes");

}  // namespace

int32_t StoryFlagByName(const char* name) {
    for (const NamedStoryFlag& f : kNamedStoryFlags) {
        if (std::strcmp(f.name, name) == 0) return f.flag;
    }
    return -1;
}

const char* StoryFlagName(int32_t flag) {
    for (const NamedStoryFlag& f : kNamedStoryFlags) {
        if (f.flag == flag) return f.name;
    }
    return nullptr;
}
