// The seams between the rooms' scripts and their talks: every row a script
// enters a talk by (or watches while it stands) is a row of that talk, and
// every step a talk hands back is one its script takes back, or a row of
// the table that takes over from it. The table below lists each seam in
// the names the scripts and the talks use, so a talk renumbered on one
// side only fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "talk_paths.h"

#include "story/talk/shared_talks.h"
#include "story/talk/talks.h"

namespace {

// One seam between a room's script and a talk table, checked in one of two modes: with `into` left
// null, the hand-backs of `talk` must equal `takesBack` exactly; with `into` set, `takesBack` must
// stay empty and each hand-back must be a row of `into`. `rows` is checked in both modes, and an
// empty `rows` checks nothing of its own.
struct TalkSeam {
    // Dereferenced without a null check by the test below, so each entry must point at a real
    // table.
    const TalkTable* talk;
    // The rows the script enters the talk by, or watches while they stand.
    std::vector<int32_t> rows;
    // The steps the script takes back from the talk, as its code names them.
    std::vector<int32_t> takesBack;
    // Or the table that takes the talk's hand-backs over as its own rows.
    const TalkTable* into = nullptr;
};

// One entry per seam. The same talk may appear more than once: the Bess lesson menu has two
// entries, one checking its hand-backs against the first lesson talk and one against the later
// one, so the menu must fit both. Several Tekken stage tables share the step name
// TekkenInvitationTalk::ToTraining and so must all hand back that same step. An entry whose
// `takesBack` is empty and whose `into` is null, such as the costume or corridor quake talk,
// passes only if its talk hands back nothing at all.
const TalkSeam kSeams[] = {
    // The opening rooms.
    {&kOpeningTalk,
     {OpeningTalk::FirstWords, OpeningTalk::ByTheElevator, OpeningTalk::StepBack, OpeningTalk::PrincessInside,
      OpeningTalk::Puzzled, OpeningTalk::RunAfterHer, OpeningTalk::LeadTheWay, OpeningTalk::LastWords,
      OpeningTalk::Alone},
     {OpeningTalk::WalkToElevator, OpeningTalk::HandOverPhone, OpeningTalk::IntoElevator,
      OpeningTalk::TurnToEachOther, OpeningTalk::FadeAway}},
    {&kTelephoneCallTalk,
     {TelephoneCallTalk::FirstWords, TelephoneCallTalk::AfterRings, TelephoneCallTalk::Hello, TelephoneCallTalk::End,
      TelephoneCallTalk::MimiiWonders, TelephoneCallTalk::MimiiAsks, TelephoneCallTalk::MimiiAsksWhy,
      TelephoneCallTalk::MimiiCheers},
     {TelephoneCallTalk::FirstRing, TelephoneCallTalk::SecondRing, TelephoneCallTalk::FriendsLeave}},
    // The village.
    {&kGreatNoiseTalk, {GreatNoiseTalk::Noise}, {GreatNoiseTalk::End}},
    {&kMeetingTalk,
     {MeetingTalk::FirstWords, MeetingTalk::TekkenSurprises, MeetingTalk::BessAnswers, MeetingTalk::MamaaComforts},
     {MeetingTalk::Fade}},
    {&kTekkenStage4FirstTalk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage4LaterTalk, {}, {TekkenStage4LaterTalk::ToTraining}},
    {&kTekkenStage7Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage9Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage11Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage13Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage15Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage17Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage19Talk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage21ChallengeTalk, {}, {TekkenInvitationTalk::ToTraining}},
    {&kTekkenStage21BeatenTalk, {}, {TekkenInvitationTalk::ToTraining}},
    // ベス's two talks of stage 7 and the lesson menu they share.
    {&kBessLessonFirstTalk, {}, {}, &kBessLessonMenuTalk},
    {&kBessLessonLaterTalk, {}, {}, &kBessLessonMenuTalk},
    {&kBessLessonMenuTalk, {}, {}, &kBessLessonFirstTalk},
    {&kBessLessonMenuTalk, {}, {}, &kBessLessonLaterTalk},
    {&kMomooLaterTalk21,
     {kCollectionGoodbyeStep, kCollectionShortStep, kCollectionThanksStep, kCollectionRewardShownStep},
     {kCollectionCheckStep, kCollectionRewardStep}},
    {&kPrincessArrivalTalk, {}, {PrincessArrivalTalk::Leave}},
    {&kGirlByElevatorTalk,
     {GirlByElevatorTalk::FirstWords, GirlByElevatorTalk::HakaseTells, GirlByElevatorTalk::MimiiAsksHelp,
      GirlByElevatorTalk::LastWords},
     {GirlByElevatorTalk::Fade}},
    {&kGatheringTalk,
     {GatheringTalk::FirstWords, GatheringTalk::BookMentioned, GatheringTalk::BookFound, GatheringTalk::BookAsked,
      GatheringTalk::HakaseProtests, GatheringTalk::LastWords},
     {GatheringTalk::Close}},
    // The training ground: the script plays the stage's first menu and the
    // answer to the offer at the steps the lesson hands back; they lead into
    // the lesson again.
    {&kTrainerLessonTalk,
     {},
     {TrainerLessonTalk::FirstMenu, TrainerLessonTalk::OfferAnswer, TrainerLessonTalk::Leave,
      TrainerLessonTalk::DuelAccepted}},
    {&kTrainerMenuTalks[0], {TrainerLessonTalk::FirstMenu}, {}, &kTrainerLessonTalk},
    {&kTrainerMenuTalks[1], {TrainerLessonTalk::FirstMenu}, {}, &kTrainerLessonTalk},
    {&kTrainerMenuTalks[2], {TrainerLessonTalk::FirstMenu}, {}, &kTrainerLessonTalk},
    {&kTrainerMenuTalks[3], {TrainerLessonTalk::FirstMenu}, {}, &kTrainerLessonTalk},
    {&kTrainerOfferBeatenTalk, {TrainerLessonTalk::OfferAnswer}, {}, &kTrainerLessonTalk},
    {&kTrainerOfferTooEarlyTalk, {TrainerLessonTalk::OfferAnswer}, {}, &kTrainerLessonTalk},
    {&kTrainerOfferReadyTalk, {TrainerLessonTalk::OfferAnswer}, {}, &kTrainerLessonTalk},
    {&kTrainerAfterDuelTalk, {TrainerAfterDuelTalk::FirstWords, TrainerAfterDuelTalk::OrbGift},
     {TrainerAfterDuelTalk::End}},
    // The first dungeon.
    {&kFirstArrivalTalk,
     {FirstArrivalTalk::FirstWords, FirstArrivalTalk::WhereAreWe, FirstArrivalTalk::AfterRinging,
      FirstArrivalTalk::AfterButtons, FirstArrivalTalk::End},
     {FirstArrivalTalk::LookAbout, FirstArrivalTalk::Ringing, FirstArrivalTalk::Buttons, FirstArrivalTalk::WalkOn}},
    {&kEggTalk,
     {EggTalk::FirstWords, EggTalk::AfterQuake, EggTalk::MimiiTurns, EggTalk::HakaseTurns, EggTalk::HardAnswer,
      EggTalk::CowardAnswer, EggTalk::PlayfulAnswer},
     {EggTalk::EggWakes, EggTalk::WalkAway}},
    {&kCostumeTalk, {CostumeTalk::FirstWords}, {}},
    {&kMiddleUnlockTalk, {UnlockTalk::FirstWords, UnlockTalk::AfterUnlock, MiddleUnlockTalk::End},
     {UnlockTalk::Unlock, MiddleUnlockTalk::WalkAway}},
    {&kBatTalk, {DropInTalk::FirstWords, BatTalk::LunaTurnsRight, BatTalk::LunaTurnsLeft},
     {BatTalk::BatShowsUp, BatTalk::WalkAway}},
    {&kDoubleJumpTalk, {DoubleJumpTalk::Narration, DoubleJumpTalk::FriendsCheer}, {DoubleJumpTalk::FriendsComeUp}},
    {&kLowerUnlockTalk,
     {UnlockTalk::FirstWords, UnlockTalk::AfterUnlock, LowerUnlockTalk::AfterRings, LowerUnlockTalk::JiiyasVoice,
      LowerUnlockTalk::End},
     {UnlockTalk::Unlock, LowerUnlockTalk::CallRings, LowerUnlockTalk::CallAnswered, LowerUnlockTalk::WalkAway}},
    {&kGanymedeTalk,
     {DropInTalk::FirstWords, GanymedeTalk::LunaTurns, GanymedeTalk::MimiiPraises, GanymedeTalk::Recognition,
      GanymedeTalk::Libero, GanymedeTalk::Worried, GanymedeTalk::Warning, GanymedeTalk::Praise,
      GanymedeTalk::Introduction, GanymedeTalk::ComeWithUs},
     {GanymedeTalk::RobotComes, GanymedeTalk::MimiiRuns, GanymedeTalk::Recognised, GanymedeTalk::Mission,
      GanymedeTalk::StepForward, GanymedeTalk::Challenge, GanymedeTalk::WalkAway}},
    {&kAfterGanymedeTalk, {AfterGanymedeTalk::Narration, AfterGanymedeTalk::Something, AfterGanymedeTalk::Gear},
     {AfterGanymedeTalk::Find}},
    // The ruins and the laboratory.
    {&kSkyTalk, {SkyTalk::FirstWords}, {SkyTalk::Rejoin}},
    {&kPhoneEntrustedTalk,
     {PhoneEntrustedTalk::FirstWords, PhoneEntrustedTalk::Entrusted, PhoneEntrustedTalk::LunaBack},
     {PhoneEntrustedTalk::LunaComes, PhoneEntrustedTalk::LunaGoesBack, PhoneEntrustedTalk::Rejoin}},
    {&kWhiteCoatTalk, {WhiteCoatTalk::FirstWords, WhiteCoatTalk::ManOutside, WhiteCoatTalk::ManGone},
     {WhiteCoatTalk::DoorOpens, WhiteCoatTalk::DoorOpensAgain, WhiteCoatTalk::End}},
    {&kSpinningFigureTalk, {SpinningFigureTalk::FirstWords, SpinningFigureTalk::AfterWarp},
     {SpinningFigureTalk::FigureWarpsIn, SpinningFigureTalk::FriendsRejoin}},
    {&kAirDashLessonTalk, {AirDashLessonTalk::Narration, AirDashLessonTalk::FirstWords},
     {AirDashLessonTalk::TalkSound}},
    {&kCaptureTalk,
     {CaptureTalk::FirstWords, CaptureTalk::HoroGreets, CaptureTalk::LiberoGreets, CaptureTalk::LiberoSizesUp,
      CaptureTalk::HoroWarns, CaptureTalk::AfterStrike, CaptureTalk::LunaSpeaks, CaptureTalk::MimiiPleads,
      CaptureTalk::LunaFarewell, CaptureTalk::LeftBehind, CaptureTalk::MimiiCries},
     {CaptureTalk::HoroComes, CaptureTalk::LiberoComes, CaptureTalk::HeroSteps, CaptureTalk::HoroSteps,
      CaptureTalk::Strike, CaptureTalk::HoroStepsBack, CaptureTalk::MimiiRuns, CaptureTalk::LunaGoes,
      CaptureTalk::LunaAndHoroLeave, CaptureTalk::End}},
    {&kLabEntryTalk,
     {LabEntryTalk::FirstWords, LabEntryTalk::TeaFetched, LabEntryTalk::HakaseServed, LabEntryTalk::DoctorServed,
      LabEntryTalk::CocoaBack},
     {LabEntryTalk::CocoaFetchesTea, LabEntryTalk::CocoaServesHakase, LabEntryTalk::CocoaServesNext,
      LabEntryTalk::CocoaGoesBack, LabEntryTalk::End}},
    {&kTeaMachineTalk, {TeaMachineTalk::Healed, TeaMachineTalk::End}, {TeaMachineTalk::Heal}},
    {&kScientistTalk21Orbs,
     {ScientistTalk21Orbs::OrbsMissing, ScientistTalk21Orbs::OrbsOwned, ScientistTalk21Orbs::ReadingOrbs,
      ScientistTalk21Orbs::Unlocked},
     {ScientistTalk21Orbs::OrbTest, ScientistTalk21Orbs::TurnToDoor}},
    // The lower ruins and the nadir.
    {&kGuardianLockTalk, {LockSceneTalk::Message}, {LockSceneTalk::End}},
    {&kRightDoorLockTalk, {LockSceneTalk::Message}, {LockSceneTalk::End}},
    {&kLowerRuinsLockTalk, {LockSceneTalk::Message}, {LockSceneTalk::End}},
    {&kGuardRobotMeetingTalk, {GuardRobotMeetingTalk::FirstWords}, {GuardRobotMeetingTalk::FriendsLeave}},
    {&kGuardRobotAfterTalk,
     {GuardRobotAfterTalk::Narration, GuardRobotAfterTalk::Silence, GuardRobotAfterTalk::AfterSilence,
      GuardRobotAfterTalk::RobotDashes, GuardRobotAfterTalk::RobotGone},
     {GuardRobotAfterTalk::Music, GuardRobotAfterTalk::RobotFlies}},
    {&kKingdomEntranceTalk, {KingdomEntranceTalk::FirstWords}, {KingdomEntranceTalk::FriendsLeave}},
    {&kSpiderSceneTalk,
     {SpiderSceneTalk::FirstWords, SpiderSceneTalk::ReadyLanded, SpiderSceneTalk::FlagLanded,
      SpiderSceneTalk::AheadLanded, SpiderSceneTalk::MimiiTurns, SpiderSceneTalk::MimiiTurnsBack},
     {SpiderSceneTalk::ReadyDrop, SpiderSceneTalk::FlagDrop, SpiderSceneTalk::AheadDrop,
      SpiderSceneTalk::FriendsLeave}},
    {&kSpiderAfterTalk, {SpiderAfterTalk::Narration, SpiderAfterTalk::Cheer},
     {SpiderAfterTalk::TalkSound, SpiderAfterTalk::End}},
    // The palace.
    {&kElevatorFoundTalk, {ElevatorFoundTalk::FirstWords}, {ElevatorFoundTalk::FriendsLeave}},
    {&kKokoJoinsTalk, {KokoJoinsTalk::FirstWords, KokoJoinsTalk::KokoSpeaks},
     {KokoJoinsTalk::KokoRuns, KokoJoinsTalk::Leave}},
    {&kWarriorIntroTalk, {WarriorIntroTalk::FirstWords, WarriorIntroTalk::AfterClash},
     {WarriorIntroTalk::Clash, WarriorIntroTalk::FriendsLeave}},
    {&kWarriorAfterTalk,
     {WarriorAfterTalk::Narration, WarriorAfterTalk::Hope, WarriorAfterTalk::AfterHope, WarriorAfterTalk::AfterVanish},
     {WarriorAfterTalk::Music, WarriorAfterTalk::Vanishes, WarriorAfterTalk::LastTalkSound}},
    {&kThroneDoorPlanTalk, {ThroneDoorPlanTalk::FirstWords}, {ThroneDoorPlanTalk::FadeOut}},
    {&kThroneAudienceTalk, {ThroneAudienceTalk::FirstWords, ThroneAudienceTalk::AfterPause},
     {ThroneAudienceTalk::Pause, ThroneAudienceTalk::End}},
    {&kThroneRescueTalk,
     {ThroneRescueTalk::FirstWords, ThroneRescueTalk::BurstIn, ThroneRescueTalk::HeroLands,
      ThroneRescueTalk::SoldierDoubts, ThroneRescueTalk::SoldierACries, ThroneRescueTalk::SoldierAPanics,
      ThroneRescueTalk::Regrouped, ThroneRescueTalk::JiiLaughs, ThroneRescueTalk::LunaCaught,
      ThroneRescueTalk::JiiRants, ThroneRescueTalk::LunaStruck, ThroneRescueTalk::JiiWaits,
      ThroneRescueTalk::LiberoWonders, ThroneRescueTalk::KokoCries, ThroneRescueTalk::JiiSnaps},
     {ThroneRescueTalk::DoorBursts, ThroneRescueTalk::PanToHall, ThroneRescueTalk::PanToCaptives,
      ThroneRescueTalk::HeroTurns, ThroneRescueTalk::SoldierBFlees, ThroneRescueTalk::SoldierAFlees,
      ThroneRescueTalk::TensionAgain, ThroneRescueTalk::JiiVanishes, ThroneRescueTalk::JiiReturns,
      ThroneRescueTalk::Blast, ThroneRescueTalk::BothVanish, ThroneRescueTalk::End}},
    {&kCorridorQuakeTalk, {CorridorQuakeTalk::FirstWords}, {}},
    // The hangar and the deep layer.
    {&kHangarSceneTalk,
     {HangarSceneTalk::FirstWords, HangarSceneTalk::KingSpeaks, HangarSceneTalk::BackInHangar,
      HangarSceneTalk::LiberoStepsIn, HangarSceneTalk::LiberoLeaves},
     {HangarSceneTalk::EldersCome, HangarSceneTalk::LookOut, HangarSceneTalk::End}},
    {&kHangarLiberoTalk, {}, {HangarLiberoTalk::Departure}},
    {&kHangarLiberoLaterTalk, {}, {HangarLiberoLaterTalk::Departure}},
    {&kRoseLockOpensTalk, {}, {RoseLockOpensTalk::Opens}},
    {&kRecordsRoomTalk, {RecordsRoomTalk::FirstWords, RecordsRoomTalk::AfterUnlock},
     {RecordsRoomTalk::Unlock, RecordsRoomTalk::Gather}},
    {&kLadyMeetingTalk, {LadyMeetingTalk::FirstWords}, {LadyMeetingTalk::End}},
    {&kLadyAfterTalk,
     {LadyAfterTalk::FirstWords, LadyAfterTalk::LastWords, LadyAfterTalk::AfterWait, LadyAfterTalk::RoseFound,
      LadyAfterTalk::AfterRose},
     {LadyAfterTalk::TurnsWhite, LadyAfterTalk::Fades, LadyAfterTalk::RoseNotice}},
    {&kDeepMeetingTalk, {DeepPartyTalk::FirstWords, DeepMeetingTalk::Surprise}, {DeepPartyTalk::Gather}},
    {&kGreatDoorFirstTalk, {DeepPartyTalk::FirstWords, GreatDoorFirstTalk::HakaseAsks}, {DeepPartyTalk::Gather}},
    {&kGreatDoorOpensTalk,
     {DeepPartyTalk::FirstWords, GreatDoorOpensTalk::AfterUnlock, GreatDoorOpensTalk::GyokuroCheers,
      GreatDoorOpensTalk::HakaseHopes},
     {GreatDoorOpensTalk::Flash, DeepPartyTalk::Gather}},
    // The deep core.
    {&kKnightIntroTalk, {KnightIntroTalk::FirstWords}, {KnightIntroTalk::GatherBack}},
    {&kKnightAfterTalk,
     {KnightAfterTalk::FirstWords, KnightAfterTalk::LastWhole, KnightAfterTalk::Farewell, KnightAfterTalk::AfterPause,
      KnightAfterTalk::GiftMessage},
     {KnightAfterTalk::WhiteIn, KnightAfterTalk::WhiteOut, KnightAfterTalk::GiftNotice, KnightAfterTalk::End}},
    {&kMotherIntroTalk,
     {MotherIntroTalk::FirstWords, MotherIntroTalk::CallOut, MotherIntroTalk::Appears, MotherIntroTalk::Surprise},
     {MotherIntroTalk::Entrance, MotherIntroTalk::GatherBack}},
    {&kMotherAfterTalk,
     {MotherAfterTalk::FirstWords, MotherAfterTalk::LastWhole, MotherAfterTalk::LastWords, MotherAfterTalk::AfterPause,
      MotherAfterTalk::GiftMessage},
     {MotherAfterTalk::WhiteIn, MotherAfterTalk::WhiteOut, MotherAfterTalk::GiftNotice, MotherAfterTalk::End}},
    // The sky fortress.
    {&kNightFlightTalk, {NightFlightTalk::FirstWords}, {NightFlightTalk::FlyOn}},
    {&kLandingTalk, {LandingTalk::FirstWords}, {LandingTalk::End}},
    {&kLiberoAtTheGateTalk, {}, {LiberoAtTheGateTalk::FlyBack}},
    {&kLastHallIntroTalk,
     {LastHallIntroTalk::FirstWords, LastHallIntroTalk::MimiiRuns, LastHallIntroTalk::MachineLanded,
      LastHallIntroTalk::JiiGone, LastHallIntroTalk::Fight, LastHallIntroTalk::JiiTurns, LastHallIntroTalk::LunaTrusts,
      LastHallIntroTalk::JiiRises, LastHallIntroTalk::LunaPleads},
     {LastHallIntroTalk::JiiTurnsAway, LastHallIntroTalk::MachineFalls, LastHallIntroTalk::JiiClimbsIn,
      LastHallIntroTalk::FriendsLeave, LastHallIntroTalk::End}},
    {&kLastHallAfterTalk,
     {LastHallAfterTalk::FirstWords, LastHallAfterTalk::LastWhole, LastHallAfterTalk::AfterWarp,
      LastHallAfterTalk::Cry},
     {LastHallAfterTalk::Warp, LastHallAfterTalk::Charge, LastHallAfterTalk::BeamStart}},
    {&kDeckIntroTalk,
     {DeckIntroTalk::FirstWords, DeckIntroTalk::HoroWounded, DeckIntroTalk::JiiCurses, DeckIntroTalk::Escape,
      DeckIntroTalk::GanymedeAnswers, DeckIntroTalk::ChargeTalk, DeckIntroTalk::AfterLeap, DeckIntroTalk::Sinking,
      DeckIntroTalk::HoroFaces},
     {DeckIntroTalk::BeamSound, DeckIntroTalk::PanToMachine, DeckIntroTalk::PanBack, DeckIntroTalk::GanymedeDash,
      DeckIntroTalk::PanToCharge, DeckIntroTalk::PanBackToHero, DeckIntroTalk::Quake, DeckIntroTalk::End}},
    {&kDeckEndingTalk, {DeckEndingTalk::FirstWords, DeckEndingTalk::Curse},
     {DeckEndingTalk::Charge, DeckEndingTalk::Blast}},
    {&kEndingFlightTalk,
     {EndingFlightTalk::FirstWords, EndingFlightTalk::RidersTalk, EndingFlightTalk::AfterRiders},
     {EndingFlightTalk::RidersDrift, EndingFlightTalk::RidersDash, EndingFlightTalk::EndingMusic}},
};

// Formats a set of steps for a failure message, each number preceded by a space and in ascending
// set order; for example {12, 3} gives " 3 12", and an empty set gives an empty string. The result
// follows the message's text directly with no space of its own.
std::string Steps(const std::set<int32_t>& steps) {
    std::string text;
    for (int32_t step : steps) text += " " + std::to_string(step);
    return text;
}

}  // namespace

// Every row a script names is the talk's, and every step the talk hands
// back is taken back by the script (by the same names: a step it takes back
// has no row, so the table never plays it first) or is a row of the table
// that takes over.
TEST(TalkSeams, EveryScriptEntersByARowAndTakesBackWhatItsTalkHandsBack) {
    // Each seam is checked on its own, and EXPECT rather than ASSERT is used, so a single run
    // reports every seam that fails.
    for (const TalkSeam& seam : kSeams) {
        const TalkTable& talk = *seam.talk;
        const std::string name = talk.name;
        // Each named entry row must exist in the table. For a shared name such as
        // UnlockTalk::FirstWords, this holds only if every table listing it keeps a row under that
        // number.
        for (int32_t step : seam.rows) {
            EXPECT_NE(FindTalkStep(talk, step), nullptr) << name << ": no row " << step << " to enter by";
        }
        // Collected from every row's next steps, including all three answers of a choice, keeping
        // only steps the table has no row for. As a set, a step that several rows lead to counts
        // once.
        const std::set<int32_t> handBacks = TalkHandBacks(talk);
        // A table that hands over to another table is compared with that table's rows, not with
        // what the script takes back.
        if (seam.into != nullptr) {
            // A seam cannot mix the two modes: a non-empty `takesBack` beside `into` fails here,
            // since the comparison with `takesBack` below is skipped for such seams.
            EXPECT_TRUE(seam.takesBack.empty()) << name;
            // An empty hand-back set passes trivially. For the trainer menus, every step they hand
            // back must be a row of the lesson talk.
            for (int32_t step : handBacks) {
                EXPECT_NE(FindTalkStep(*seam.into, step), nullptr)
                    << name << " hands back " << step << ", which " << seam.into->name << " lacks";
            }
            // Skips the check below, because in this mode the hand-backs are never compared with
            // `takesBack`.
            continue;
        }
        // Converting to a set sorts the steps and drops repeats, so the size comparison below
        // catches a step listed twice. For example, a list of {5, 5, 7} gives a set of size 2
        // against a list of size 3.
        const std::set<int32_t> takesBack(seam.takesBack.begin(), seam.takesBack.end());
        EXPECT_EQ(takesBack.size(), seam.takesBack.size()) << name << ": a step taken back twice";
        // A step that has a row can never appear among the hand-backs, because TalkHandBacks keeps
        // only steps with no row. Without this separate check, such a step would show up only as
        // an unexplained mismatch in the set comparison.
        for (int32_t step : takesBack) {
            EXPECT_EQ(FindTalkStep(talk, step), nullptr) << name << ": the script takes back " << step
                                                         << ", which the table plays first";
        }
        // Compares the sets in both directions. A step the script expects that no row leads to
        // fails here, and so does a hand-back the script never takes. The message prints both
        // sets, so the extra or missing step can be read off directly.
        EXPECT_EQ(takesBack, handBacks) << name << ": the script takes back" << Steps(takesBack)
                                        << ", the talk hands back" << Steps(handBacks);
    }
}
