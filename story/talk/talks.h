// Every talk table of the rooms, by area, and the list of all of them.
#pragma once

#include <cstdint>

#include "events/event_model.h"
#include "story/talk/talk.h"

// Where a room's script and a talk hand the event to each other, the talk
// names the steps in a namespace of its own name: the rows the script
// enters it by, the steps it hands back to the script (its handOver list),
// and the rows the script watches while they stand (to turn or draw its
// cast). The table's rows and the script use the same names, so neither
// side can be renumbered alone.

// ---- The opening rooms (opening.cpp) ------------------------------------------

// Room 0, story stage 0: the princess's escape and the elevator.
extern const TalkTable kOpeningTalk;
namespace OpeningTalk {
enum : int16_t {
    // Entered by the room, after its walks and moves.
    FirstWords = 3,        // inside the door; the princess turns to じいや
    ByTheElevator = 8,
    StepBack = 12,         // the room walks じいや back first, then the row speaks
    PrincessInside = 102,
    Puzzled = 27,          // じいや's "……は？"
    RunAfterHer = 31,      // the room has him run after her first, then he calls
    // Handed back to the room.
    WalkToElevator = 7,
    HandOverPhone = 11,
    IntoElevator = 26,
    TurnToEachOther = 101,
    FadeAway = 35,
    // Watched by the room while they stand.
    LeadTheWay = 6,        // the camera follows じいや
    LastWords = 30,        // the last row with the princess in view
    Alone = 32,            // the first row of じいや left alone
};
}

// Room 1, story stage 0: the narration that starts the game proper.
extern const TalkTable kFirstMorningTalk;
// Room 1, story stage 15: the friends at the hero's bedside and the call
// from the princess's servant.
extern const TalkTable kTelephoneCallTalk;
namespace TelephoneCallTalk {
enum : int16_t {
    // Entered by the room.
    FirstWords = 6,     // after the fade-in
    AfterRings = 28,
    Hello = 31,         // じいや on the line
    End = 98,           // once the friends have left
    // Handed back to the room.
    FirstRing = 280,
    SecondRing = 310,
    FriendsLeave = 97,
    // Watched by the room while they stand: ミミィ turns to the hero and
    // away again.
    MimiiWonders = 80,
    MimiiAsks = 82,
    MimiiAsksWhy = 90,
    MimiiCheers = 95,
};
}

// ---- The village square (village_square.cpp, village_tekken.cpp,
// village_johnny.cpp, village_folk.cpp) ----------------------------------------

// Room 2, any stage: the signposts by the workshop and by the lookout.
extern const TalkTable kWorkshopSignTalk;
extern const TalkTable kLookoutSignTalk;
// Room 2, stage 1: the great noise; stage 2: the greetings; stage 15: the
// village meeting.
extern const TalkTable kGreatNoiseTalk;
namespace GreatNoiseTalk {
enum : int16_t {
    Noise = 5,  // entered once the hero has landed from his jump
    End = 6,    // handed back
};
}
extern const TalkTable kTekkenGreetingTalk;
extern const TalkTable kBessGreetingTalk;
extern const TalkTable kJohnnyGreetingTalk;
extern const TalkTable kMeetingTalk;
namespace MeetingTalk {
enum : int16_t {
    FirstWords = 6,        // entered after the fade-in
    Fade = 65,             // handed back: the fade-out and the way home
    // Watched: the elder, ジョニー and ムムゥ turn to テッケン and back to
    // ベス; ママァ turns to her daughter.
    TekkenSurprises = 22,
    BessAnswers = 26,
    MamaaComforts = 32,
};
}
// テッケン: ルナ met at stage 4, the hero welcomed back at stage 15, the
// invitations to the training ground at the other stages.
extern const TalkTable kTekkenStage4FirstTalk;
extern const TalkTable kTekkenStage4LaterTalk;
// The step an invitation hands back to run to the training ground: the
// later talk of stage 4 has its own.
namespace TekkenInvitationTalk {
enum : int16_t {
    ToTraining = 12,
};
}
namespace TekkenStage4LaterTalk {
enum : int16_t {
    ToTraining = 7,
};
}
extern const TalkTable kTekkenStage7Talk;
extern const TalkTable kTekkenStage9Talk;
extern const TalkTable kTekkenStage11Talk;
extern const TalkTable kTekkenStage13Talk;
extern const TalkTable kTekkenStage15FirstTalk;
extern const TalkTable kTekkenStage15Talk;
extern const TalkTable kTekkenStage17Talk;
extern const TalkTable kTekkenStage19Talk;
extern const TalkTable kTekkenStage21ChallengeTalk;
extern const TalkTable kTekkenStage21BeatenTalk;
// ジョニー: the bargain at stage 4, the gifts and the exchange talks.
extern const TalkTable kJohnnyStage4FirstTalk;
extern const TalkTable kJohnnyStage4LaterTalk;
extern const TalkTable kJohnnyStage7GiftTalk;
extern const TalkTable kJohnnyStage9GiftTalk;
extern const TalkTable kJohnnyStage11GiftTalk;
extern const TalkTable kJohnnyStage13GiftTalk;
extern const TalkTable kJohnnyStage15GiftTalk;
extern const TalkTable kJohnnyStage17GiftTalk;
extern const TalkTable kJohnnyStage19GiftTalk;
extern const TalkTable kJohnnyStage21GiftTalk;
extern const TalkTable kJohnnyStage7ExchangeTalk;
extern const TalkTable kJohnnyStage9ExchangeTalk;
extern const TalkTable kJohnnyStage11ExchangeTalk;
extern const TalkTable kJohnnyStage13ExchangeTalk;
extern const TalkTable kJohnnyStage15ExchangeTalk;
extern const TalkTable kJohnnyStage17ExchangeTalk;
extern const TalkTable kJohnnyStage19ExchangeTalk;
extern const TalkTable kJohnnyStage21ExchangeTalk;
// ベス (his lesson menu shared by both talks of stage 7), モモォ, ムムゥ and
// ママァ.
extern const TalkTable kBessLessonMenuTalk;
extern const TalkTable kBessLessonFirstTalk;
extern const TalkTable kBessLessonLaterTalk;
extern const TalkTable kBessStage4FirstTalk;
extern const TalkTable kBessStage4LaterTalk;
extern const TalkTable kBessStage9FirstTalk;
extern const TalkTable kBessStage9LaterTalk;
extern const TalkTable kBessStage11FirstTalk;
extern const TalkTable kBessStage11LaterTalk;
extern const TalkTable kBessStage13FirstTalk;
extern const TalkTable kBessStage13LaterTalk;
extern const TalkTable kBessStage15FirstTalk;
extern const TalkTable kBessStage15LaterTalk;
extern const TalkTable kBessStage17FirstTalk;
extern const TalkTable kBessStage17LaterTalk;
extern const TalkTable kBessStage19FirstTalk;
extern const TalkTable kBessStage19LaterTalk;
extern const TalkTable kBessStage21FirstTalk;
extern const TalkTable kBessStage21LaterTalk;
extern const TalkTable kMomooFirstTalk;
extern const TalkTable kMomooLaterTalk;
extern const TalkTable kMumuuFirstTalk;
extern const TalkTable kMumuuLaterTalk;
extern const TalkTable kMamaaFirstTalk;
extern const TalkTable kMamaaLaterTalk;

// ---- The family house (family_house.cpp) ----------------------------------------

// Room 4: モモォ, ムムゥ and ママァ by story stage. Each has a first talk,
// which sets its talk flag at its end, and a later talk; the stage-2
// greetings have no flag. モモォ's later talks from stage 9 offer the
// treasure book.
extern const TalkTable kMomooTalk2, kMumuuTalk2, kMamaaTalk2;
extern const TalkTable kMomooFirstTalk4, kMomooLaterTalk4, kMumuuFirstTalk4, kMumuuLaterTalk4, kMamaaFirstTalk4,
    kMamaaLaterTalk4;
extern const TalkTable kMamaaFirstTalk7, kMamaaLaterTalk7;
extern const TalkTable kMomooFirstTalk9, kMomooLaterTalk9, kMumuuFirstTalk9, kMumuuLaterTalk9, kMamaaFirstTalk9,
    kMamaaLaterTalk9;
extern const TalkTable kMomooFirstTalk11, kMomooLaterTalk11, kMumuuFirstTalk11, kMumuuLaterTalk11;
extern const TalkTable kMomooFirstTalk13, kMomooLaterTalk13, kMumuuFirstTalk13, kMumuuLaterTalk13, kMamaaFirstTalk13,
    kMamaaLaterTalk13;
extern const TalkTable kMomooFirstTalk15, kMomooLaterTalk15, kMumuuFirstTalk15, kMumuuLaterTalk15, kMamaaFirstTalk15,
    kMamaaLaterTalk15;
extern const TalkTable kMomooFirstTalk17, kMomooLaterTalk17, kMumuuFirstTalk17, kMumuuLaterTalk17, kMamaaFirstTalk17,
    kMamaaLaterTalk17;
extern const TalkTable kMomooFirstTalk19, kMomooLaterTalk19, kMumuuFirstTalk19, kMumuuLaterTalk19, kMamaaFirstTalk19,
    kMamaaLaterTalk19;
extern const TalkTable kMomooFirstTalk21, kMomooLaterTalk21, kMumuuFirstTalk21, kMumuuLaterTalk21, kMamaaFirstTalk21,
    kMamaaLaterTalk21;

// モモォ's later talk at stage 21: after the book the room checks the
// collection itself (kCollectionCheckStep) and gives its reward
// (kCollectionRewardStep, which shows the message of
// kCollectionRewardShownStep for its one pass).
constexpr int16_t kCollectionCheckStep = 3;
constexpr int16_t kCollectionGoodbyeStep = 4;
constexpr int16_t kCollectionEndStep = 10;
constexpr int16_t kCollectionShortStep = 11;
constexpr int16_t kCollectionThanksStep = 12;
constexpr int16_t kCollectionRewardStep = 15;
constexpr int16_t kCollectionRewardShownStep = 16;

// ---- The elder's house, room 5 (elder_house.cpp) --------------------------------

// Stage 2: the elder's greeting; stage 4: his advice. Both may be heard
// again and again.
extern const TalkTable kElderGreetingTalk;
extern const TalkTable kElderAdviceTalk;
// Stage 3: the princess tells her story and the elder sends the friends
// out with her; the step it hands back takes them to the square.
extern const TalkTable kPrincessArrivalTalk;
namespace PrincessArrivalTalk {
enum : int16_t {
    Leave = 70,  // handed back
};
}
// Stages 7, 9, 11, 13, 15, 17, 19 and 21, in that order: the first talk of
// the stage (its end sets the stage's talk flag), and the later talk that
// offers the bestiary.
constexpr int32_t kElderTalkStageCount = 8;
extern const TalkTable kElderFirstTalks[kElderTalkStageCount];
extern const TalkTable kElderLaterTalks[kElderTalkStageCount];

// ---- The workshop, room 6 (workshop.cpp) -----------------------------------------

// ペケジ's talks at stages 2, 4, 7, 9, 11, 13, 15, 17, 19 and 21, in that
// order: the first talk of the stage (its end sets the stage's flag, but
// at stage 2, which has none), and the later talk of stages 4 to 21. From
// stage 11 on the talks that offer the weapon upgrade open its screen.
constexpr int32_t kPekejiTalkStageCount = 10;
extern const TalkTable kPekejiFirstTalks[kPekejiTalkStageCount];
extern const TalkTable kPekejiLaterTalks[kPekejiTalkStageCount - 1];

// ---- The elevator hall (elevator_hall.cpp) ------------------------------------

// Room 7, story stage 2: the friends and the girl found by the elevator.
extern const TalkTable kGirlByElevatorTalk;
namespace GirlByElevatorTalk {
enum : int16_t {
    FirstWords = 1,      // entered by the room
    Fade = 18,           // handed back: the fade to the elder's house
    // Watched: ミミィ turns to the hero for her first words and from her
    // call for help to the end; ハカセ turns to him as he tells of the girl.
    HakaseTells = 3,
    MimiiAsksHelp = 10,
    LastWords = 17,
};
}
// Room 7, story stage 4: the friends gather before the first ride.
extern const TalkTable kGatheringTalk;
namespace GatheringTalk {
enum : int16_t {
    FirstWords = 2,      // entered by the room
    Close = 18,          // handed back: the friends close up to the hero
    // Watched: the hero turns to ハカセ's book from its first mention to
    // the end; ハカセ reads from it, and turns when it is asked about.
    BookMentioned = 5,
    BookFound = 6,
    BookAsked = 12,
    HakaseProtests = 15,
    LastWords = 17,
};
}

// ---- The training ground, room 10 (training_ground.cpp) --------------------------

// テッケン's lesson: menus of the game's controls with their explanation
// boards, and the offer of a duel. Its first menu and the answer to the
// offer come from the tables below, which the room plays at the steps the
// lesson hands back and which lead into the lesson again; leaving and
// accepting the duel are the room's.
extern const TalkTable kTrainerLessonTalk;
namespace TrainerLessonTalk {
enum : int16_t {
    // Handed back to the room.
    FirstMenu = 1,       // the stage's first menu: the row of kTrainerMenuTalks
    OfferAnswer = 34,    // the answer to the offer: the row of kTrainerOffer...Talk
    Leave = 27,
    DuelAccepted = 120,
};
}
// The first menu below stage 9, from 9, from 13 and from 15.
constexpr int32_t kTrainerMenuCount = 4;
extern const TalkTable kTrainerMenuTalks[kTrainerMenuCount];
// The answer to the offer: once beaten, before the last stage, at it.
extern const TalkTable kTrainerOfferBeatenTalk;
extern const TalkTable kTrainerOfferTooEarlyTalk;
extern const TalkTable kTrainerOfferReadyTalk;
// After the duel: テッケン's words and the orb; its start and its end are
// the room's.
extern const TalkTable kTrainerAfterDuelTalk;
namespace TrainerAfterDuelTalk {
enum : int16_t {
    FirstWords = 1,      // entered by the room
    End = 11,            // handed back: back to the square
    OrbGift = 4,         // watched: the orb is drawn in the window
};
}

// ---- The first dungeon (first_dungeon.cpp) ---------------------------------------

// Room 11, on the first ride down: the friends' arrival and じいや's call.
extern const TalkTable kFirstArrivalTalk;
namespace FirstArrivalTalk {
enum : int16_t {
    // Entered by the room.
    FirstWords = 3,      // once the friends have stepped out
    WhereAreWe = 13,     // after ルナ has looked about her
    AfterRinging = 17,
    AfterButtons = 23,
    End = 60,            // once the friends have walked on
    // Handed back to the room.
    LookAbout = 5,
    Ringing = 16,
    Buttons = 22,
    WalkOn = 59,
};
}
// Room 15, story stage 4: the sleeping egg wakes.
extern const TalkTable kEggTalk;
namespace EggTalk {
enum : int16_t {
    // Entered by the room.
    FirstWords = 10,     // once the friends have caught up
    AfterQuake = 22,
    // Handed back to the room.
    EggWakes = 160,
    WalkAway = 36,
    // Watched: who turns to whom, and the first message after each answer
    // of the choice.
    MimiiTurns = 15,
    HakaseTurns = 23,
    HardAnswer = 26,
    CowardAnswer = 29,
    PlayfulAnswer = 32,
};
}
// Room 15, story stage 7: the costume set and how to change clothes.
extern const TalkTable kCostumeTalk;
namespace CostumeTalk {
enum : int16_t {
    FirstWords = 100,    // entered after the talk sound
};
}
// Rooms 19 and 26: the steps the two talks of ルナ unlocking an elevator
// stop share with the scene that runs them. Each talk hands back the
// friends' walk away and ends at the step after it.
namespace UnlockTalk {
enum : int16_t {
    FirstWords = 2,      // entered once the friends have moved apart
    Unlock = 5,          // handed back: ルナ walks to the elevator
    AfterUnlock = 6,     // entered once it is unlocked
};
}
// Room 19, story stage 7: ルナ unlocks the middle elevator.
extern const TalkTable kMiddleUnlockTalk;
namespace MiddleUnlockTalk {
enum : int16_t {
    WalkAway = 15,       // handed back
    End = 16,            // entered once the friends have walked away
};
}
// The talks that follow the drop into a boss room (rooms 25 and 33) start
// where the drop-in hands over to them.
namespace DropInTalk {
enum : int16_t {
    FirstWords = 10,
};
}
// Room 25, story stage 7: the bat swoops down.
extern const TalkTable kBatTalk;
namespace BatTalk {
enum : int16_t {
    LunaTurnsRight = 22,  // entered once the bat has landed; watched
    BatShowsUp = 160,     // handed back
    WalkAway = 38,        // handed back
    LunaTurnsLeft = 26,   // watched
};
}
// Room 25, story stage 9: the double jump and the friends' worries.
extern const TalkTable kDoubleJumpTalk;
namespace DoubleJumpTalk {
enum : int16_t {
    Narration = 110,      // entered after the parry sound
    FriendsComeUp = 111,  // handed back
    FriendsCheer = 100,   // entered once they are up
};
}
// Room 26, story stage 9: the lower elevator, じいや's and ココ's call and
// the way to the kingdom.
extern const TalkTable kLowerUnlockTalk;
namespace LowerUnlockTalk {
enum : int16_t {
    // Handed back to the room.
    CallRings = 16,
    CallAnswered = 22,
    WalkAway = 58,
    // Entered by the room.
    AfterRings = 17,
    JiiyasVoice = 23,
    End = 59,            // once the friends have walked away
};
}
// Room 33, story stage 9: ガニメデ comes for ルナ.
extern const TalkTable kGanymedeTalk;
namespace GanymedeTalk {
enum : int16_t {
    // Entered by the room.
    LunaTurns = 22,       // once ガニメデ has rebounded; watched
    MimiiPraises = 23,    // once ミミィ has run up
    Recognition = 27,
    Libero = 34,          // watched
    Worried = 56,         // after the hero's pause
    Warning = 60,         // from here on ガニメデ runs
    // Handed back to the room.
    RobotComes = 160,
    MimiiRuns = 168,
    Recognised = 28,      // the next message shown for one frame
    Mission = 24,         // that message shown again for one frame
    StepForward = 54,
    Challenge = 169,      // the next message shown for one frame
    WalkAway = 64,
    // Watched, or shown again by the room.
    Praise = 164,         // the next choice opens on its first line
    Introduction = 30,
    ComeWithUs = 33,
};
}
// Room 33, story stage 11: the robot beaten and the gear found.
extern const TalkTable kAfterGanymedeTalk;
namespace AfterGanymedeTalk {
enum : int16_t {
    Narration = 110,      // entered after the talk sound
    Find = 191,           // handed back: the last message again, for one frame
    Something = 9,        // that message
    Gear = 190,           // entered after it
};
}

// ---- The ruins (ruins.cpp) --------------------------------------------------------

// Room 44, stage 11: ルナ tells that the land lies in the sky.
extern const TalkTable kSkyTalk;
namespace SkyTalk {
enum : int16_t {
    FirstWords = 2,       // entered once the friends have gathered
    Rejoin = 58,          // handed back: the friends walk back into the hero
};
}
// Room 53, stage 13: the special attack is learned.
extern const TalkTable kSpecialAttackLessonTalk;
// Room 58, stage 13: ルナ leaves her telephone with the hero.
extern const TalkTable kPhoneEntrustedTalk;
namespace PhoneEntrustedTalk {
enum : int16_t {
    FirstWords = 2,       // entered once the friends have gathered
    LunaComes = 40,       // handed back: ルナ brings the hero the telephone
    Entrusted = 43,       // entered after the gift's sound
    LunaGoesBack = 44,    // handed back
    LunaBack = 45,        // entered once she is back
    Rejoin = 58,          // handed back: the friends walk back into the hero
};
}
// Room 59, stage 13: the man in the white coat at the laboratory's door.
extern const TalkTable kWhiteCoatTalk;
namespace WhiteCoatTalk {
enum : int16_t {
    FirstWords = 2,       // entered once the friends have gathered
    DoorOpens = 7,        // handed back: the door opens and the man comes out
    ManOutside = 9,       // entered once the door has shut behind him
    DoorOpensAgain = 40,  // handed back: he goes back in
    ManGone = 42,         // entered once the door has shut again
    End = 59,             // handed back: the party follows him inside
};
}
// Room 69, stage 13: the friends' talk that the ruins boss interrupts.
extern const TalkTable kSpinningFigureTalk;
namespace SpinningFigureTalk {
enum : int16_t {
    FirstWords = 10,      // entered once the friends have come up
    FigureWarpsIn = 23,   // handed back
    AfterWarp = 25,       // entered after the warp's sound
    FriendsRejoin = 64,   // handed back
};
}
// Room 69, stage 15: the air dash is learned.
extern const TalkTable kAirDashLessonTalk;
namespace AirDashLessonTalk {
enum : int16_t {
    Narration = 110,      // entered after the parry's ring
    TalkSound = 100,      // handed back: the talk sound and the friends' music
    FirstWords = 101,     // entered after it
};
}
// Room 70, stage 15: ホロ and リベロ take ルナ away.
extern const TalkTable kCaptureTalk;
namespace CaptureTalk {
enum : int16_t {
    // Entered by the room, after its moves, waits and the strike.
    FirstWords = 2,
    HoroGreets = 23,
    LiberoGreets = 38,
    LiberoSizesUp = 80,
    HoroWarns = 83,
    AfterStrike = 86,
    LunaSpeaks = 94,
    MimiiPleads = 97,
    LunaFarewell = 106,
    LeftBehind = 110,
    // Handed back to the room.
    HoroComes = 17,
    LiberoComes = 37,
    HeroSteps = 78,
    HoroSteps = 81,
    Strike = 85,
    HoroStepsBack = 92,
    MimiiRuns = 96,
    LunaGoes = 104,
    LunaAndHoroLeave = 108,
    End = 112,            // the fade into the trial's end
    // Watched: ホロ stands after his strike until ミミィ's cry.
    MimiiCries = 88,
};
}

// ---- The laboratory, room 60 (laboratory.cpp) --------------------------------------

// The first visit at stage 13.
extern const TalkTable kLabEntryTalk;
namespace LabEntryTalk {
enum : int16_t {
    FirstWords = 2,          // entered after the talk sound
    // Handed back: ココア's walks as she serves the drinks, and the end.
    CocoaFetchesTea = 23,
    CocoaServesHakase = 34,
    CocoaServesNext = 37,
    CocoaGoesBack = 51,
    End = 150,
    // Entered after her walks.
    TeaFetched = 24,
    HakaseServed = 35,
    DoctorServed = 44,
    CocoaBack = 52,
};
}
extern const TalkTable kTeaMachineTalk;
namespace TeaMachineTalk {
enum : int16_t {
    Heal = 8,             // handed back: the heal, with the next message for one frame
    Healed = 9,           // entered after it; the hit points are refilled while it stands
    End = 10,
};
}
extern const TalkTable kSealedDoorTalk;
// The scientist ギョクロ by stage; at stage 21 by the end-game flags.
extern const TalkTable kScientistTalk13;
extern const TalkTable kScientistTalk15;
extern const TalkTable kScientistTalk17;
extern const TalkTable kScientistTalk19Long;
extern const TalkTable kScientistTalk19Short;
extern const TalkTable kScientistTalk21Orbs;
namespace ScientistTalk21Orbs {
enum : int16_t {
    OrbTest = 1,          // handed back: the room tests the orbs
    OrbsMissing = 2,      // entered without the three orbs
    OrbsOwned = 12,       // entered with them
    ReadingOrbs = 13,     // watched: he reads them, excited
    TurnToDoor = 14,      // handed back: the facings, a pause and the unlocking sounds
    Unlocked = 16,        // entered after them
};
}
extern const TalkTable kScientistTalk21DoorOpen;
extern const TalkTable kScientistTalk21Mother;
extern const TalkTable kScientistTalk21Farewell;
extern const TalkTable kScientistTalk21AfterFarewell;
// The assistant ココア likewise.
extern const TalkTable kAssistantTalk13;
extern const TalkTable kAssistantTalk15;
extern const TalkTable kAssistantTalk17;
extern const TalkTable kAssistantTalk19;
extern const TalkTable kAssistantTalk21Orbs;
extern const TalkTable kAssistantTalk21DoorOpen;
extern const TalkTable kAssistantTalk21Mother;
extern const TalkTable kAssistantTalk21Farewell;
extern const TalkTable kAssistantTalk21AfterFarewell;
// ---- The lower ruins (lower_ruins.cpp) -------------------------------------------

// Rooms 73, 77 and 82: the notice at a hall's sealed door.
extern const TalkTable kSealedHallNoticeTalk;
// The guardian rooms of the lower ruins: the click after the guardian, in
// the lock scene's steps (LockSceneTalk).
extern const TalkTable kLowerRuinsLockTalk;
// Room 86, stage 15: the guard robot waits for the party; the fight follows.
extern const TalkTable kGuardRobotMeetingTalk;
namespace GuardRobotMeetingTalk {
enum : int16_t {
    FirstWords = 10,      // entered after the music
    FriendsLeave = 32,    // handed back
};
}
// Room 86, stage 17: the beaten robot flies off and the gear is found.
extern const TalkTable kGuardRobotAfterTalk;
namespace GuardRobotAfterTalk {
enum : int16_t {
    Narration = 110,      // entered once the hero faces the robot
    Silence = 7,          // its message is shown once more by the room
    Music = 1,            // handed back: the music after the silence
    AfterSilence = 8,     // entered after it
    RobotDashes = 20,     // watched: the robot runs
    RobotFlies = 21,      // handed back: he flies off
    RobotGone = 22,       // entered once he is gone
};
}

// ---- The nadir (nadir.cpp) ----------------------------------------------------

// Room 87, stage 17: the friends' first look at the kingdom.
extern const TalkTable kKingdomEntranceTalk;
namespace KingdomEntranceTalk {
enum : int16_t {
    FirstWords = 2,       // entered after the music
    FriendsLeave = 34,    // handed back
};
}
// Room 102, stage 17: the friends catch up, and the hero's reply decides how
// the spider drops.
extern const TalkTable kSpiderSceneTalk;
namespace SpiderSceneTalk {
enum : int16_t {
    FirstWords = 10,      // entered after the music
    FriendsLeave = 32,    // handed back
    // Each reply hands back the spider's drop, and the talk is entered again
    // once it has landed.
    ReadyDrop = 166,
    ReadyLanded = 160,
    FlagDrop = 22,
    FlagLanded = 24,
    AheadDrop = 29,
    AheadLanded = 30,
    // Watched: ミミィ turns to the hero and away.
    MimiiTurns = 14,
    MimiiTurnsBack = 161,
};
}
// Room 102, stage 19: the faster special attack, and the friends cheer.
extern const TalkTable kSpiderAfterTalk;
namespace SpiderAfterTalk {
enum : int16_t {
    Narration = 110,      // entered after the parry's ring
    TalkSound = 100,      // handed back: the talk sound and the music
    Cheer = 101,          // entered after it
    End = 14,             // handed back
};
}

// ---- The palace's back entrance (palace.cpp) ------------------------------------------

// Room 106, stage 19: the friends find the elevator.
extern const TalkTable kElevatorFoundTalk;
namespace ElevatorFoundTalk {
enum : int16_t {
    FirstWords = 2,       // entered after the talk sound
    FriendsLeave = 58,    // handed back
};
}
// Room 110, stage 19: the entrance shuts and the attendant ココ joins.
extern const TalkTable kKokoJoinsTalk;
namespace KokoJoinsTalk {
enum : int16_t {
    FirstWords = 3,       // entered after the talk sound
    KokoRuns = 7,         // handed back: ココ runs in and bounces off the hero
    KokoSpeaks = 10,      // entered once she has landed; all turn to her
    Leave = 58,           // handed back
};
}
// Room 111: the notice at the locked door to room 134.
extern const TalkTable kKeyDoorNoticeTalk;
// Room 135, stage 19: the warrior ホロ bars the way; the clash and the fight.
extern const TalkTable kWarriorIntroTalk;
namespace WarriorIntroTalk {
enum : int16_t {
    FirstWords = 10,      // entered after the music
    Clash = 17,           // handed back: the clash and the two thrown apart
    AfterClash = 19,      // entered after it
    FriendsLeave = 32,    // handed back
};
}
// Room 135, stage 21: the beaten warrior entrusts the princess to the hero.
extern const TalkTable kWarriorAfterTalk;
namespace WarriorAfterTalk {
enum : int16_t {
    Narration = 110,      // entered after the talk sound
    Hope = 14,            // its message is shown once more by the room
    Music = 32,           // handed back: the music after the hope
    AfterHope = 15,       // entered after it
    Vanishes = 21,        // handed back: ホロ is gone in a flash
    AfterVanish = 22,     // entered in the same frame
    LastTalkSound = 30,   // handed back
};
}
// Room 136, stage 21: ココ's plan before the throne room's door.
extern const TalkTable kThroneDoorPlanTalk;
namespace ThroneDoorPlanTalk {
enum : int16_t {
    FirstWords = 2,       // entered after the talk sound
    FadeOut = 10,         // handed back: the fade into the throne room
};
}
// ---- The throne room and the front corridor (throne_room.cpp) ------------------

// Room 137, story stage 19: リベロ presses the captive princess; ホロ hears
// someone at the back entrance.
extern const TalkTable kThroneAudienceTalk;
namespace ThroneAudienceTalk {
enum : int16_t {
    FirstWords = 2,       // entered after the music
    Pause = 32,           // handed back: a second's pause
    AfterPause = 33,      // entered after it
    End = 59,             // handed back: the fade-out to room 110
};
}
// Room 137, story stage 21: the friends burst in, the hero drops from above,
// じい turns on everyone and carries ルナ off.
extern const TalkTable kThroneRescueTalk;
namespace ThroneRescueTalk {
enum : int16_t {
    // Entered by the room, after its pans, moves, sounds and flashes.
    FirstWords = 2,
    BurstIn = 20,
    HeroLands = 34,
    SoldierDoubts = 38,
    SoldierACries = 42,   // watched: soldier A backs away while he cries out
    SoldierAPanics = 45,
    Regrouped = 48,
    JiiLaughs = 61,
    LunaCaught = 67,
    JiiRants = 69,
    LunaStruck = 91,
    JiiWaits = 99,
    // Handed back to the room.
    DoorBursts = 18,
    PanToHall = 31,
    PanToCaptives = 37,
    HeroTurns = 40,
    SoldierBFlees = 44,
    SoldierAFlees = 46,
    TensionAgain = 4,     // the next message for one frame, and the music
    JiiVanishes = 64,
    JiiReturns = 68,
    Blast = 90,
    BothVanish = 98,
    End = 104,
    // Watched, or shown again by the room.
    LiberoWonders = 60,   // shown with the music's change
    KokoCries = 58,       // the energy ball that holds ルナ blinks from here on
    JiiSnaps = 63,        // じい floats after it
};
}
// Room 138, story stage 21: the quake of the weapon waking, and the way to it.
extern const TalkTable kCorridorQuakeTalk;
namespace CorridorQuakeTalk {
enum : int16_t {
    FirstWords = 2,       // entered after the quake's pause
};
}
// Room 138: ミミィ's remark at the corridor's right edge.
extern const TalkTable kCorridorEdgeTalk;

// ---- The hangar and the deep layer (deep_layer.cpp) -----------------------------

// Room 140, story stage 21: the hangar found empty, the weapon rising into
// the sky, and リベロ's offer of a flying vehicle.
extern const TalkTable kHangarSceneTalk;
namespace HangarSceneTalk {
enum : int16_t {
    FirstWords = 5,       // entered once the friends have turned
    EldersCome = 7,       // handed back: the king and じいや walk in
    KingSpeaks = 10,      // entered once all have turned to them
    LookOut = 14,         // handed back: the pictures of the weapon rising
    BackInHangar = 19,    // entered after them
    End = 48,             // handed back: the way to room 139
    // Watched: リベロ comes in and leaves again.
    LiberoStepsIn = 24,
    LiberoLeaves = 39,
};
}
// Room 140 after that scene: the first and later talks of ココ, じいや, the
// king and リベロ (whose answer takes the party aboard).
extern const TalkTable kHangarKokoTalk;
extern const TalkTable kHangarKokoLaterTalk;
extern const TalkTable kHangarJiiyaTalk;
extern const TalkTable kHangarJiiyaLaterTalk;
extern const TalkTable kHangarKingTalk;
extern const TalkTable kHangarKingLaterTalk;
extern const TalkTable kHangarLiberoTalk;
namespace HangarLiberoTalk {
enum : int16_t {
    Departure = 15,       // handed back: the flag and the departure
};
}
extern const TalkTable kHangarLiberoLaterTalk;
namespace HangarLiberoLaterTalk {
enum : int16_t {
    Departure = 6,        // handed back
};
}
// Room 141: the lower door's lock, without and with レディ's rose.
extern const TalkTable kRoseLockTalk;
extern const TalkTable kRoseLockOpensTalk;
namespace RoseLockOpensTalk {
enum : int16_t {
    Opens = 2,            // handed back: the flag and the way down to room 142
};
}
// Room 146: ギョクロ reads the records of the humans and of マザー.
extern const TalkTable kRecordsRoomTalk;
namespace RecordsRoomTalk {
enum : int16_t {
    FirstWords = 3,       // entered once the party has turned
    Unlock = 10,          // handed back: ギョクロ works the monitor
    AfterUnlock = 11,     // entered after it
    Gather = 58,          // handed back: the party gathers into the hero
};
}
// Room 147: レディ wakes and attacks; after her defeat, the rose.
extern const TalkTable kLadyMeetingTalk;
namespace LadyMeetingTalk {
enum : int16_t {
    FirstWords = 3,       // entered after the talk sound
    End = 59,             // handed back: the end with the fight's music
};
}
extern const TalkTable kLadyAfterTalk;
namespace LadyAfterTalk {
enum : int16_t {
    FirstWords = 1,       // entered after the music
    TurnsWhite = 6,       // handed back: she turns white
    LastWords = 7,        // entered once she is white
    Fades = 8,            // handed back: she fades, and a wait follows
    AfterWait = 10,       // entered after the wait
    RoseNotice = 12,      // handed back: the rose's notice for one frame
    RoseFound = 13,       // its message, entered after it
    AfterRose = 14,
};
}
// Rooms 148 and 149: the party's talks there share the steps the room's
// shared code enters them by and takes them back at.
namespace DeepPartyTalk {
enum : int16_t {
    FirstWords = 3,       // entered once the party has turned
    Gather = 20,          // handed back: the party gathers into the hero
};
}
// Room 148: ギョクロ and ココア turn out to have followed the party.
extern const TalkTable kDeepMeetingTalk;
namespace DeepMeetingTalk {
enum : int16_t {
    Surprise = 8,         // watched: ミミィ, ハカセ and the hero turn to the two
};
}
// Room 149: the great door found shut, and opened by the two flowers.
extern const TalkTable kGreatDoorFirstTalk;
namespace GreatDoorFirstTalk {
enum : int16_t {
    HakaseAsks = 9,       // watched: ミミィ, ハカセ and the hero turn to the door
};
}
extern const TalkTable kGreatDoorOpensTalk;
namespace GreatDoorOpensTalk {
enum : int16_t {
    Flash = 8,            // handed back: the flash and the unlocking
    AfterUnlock = 10,     // entered after it
    // Watched: ギョクロ and ココア turn to the party.
    GyokuroCheers = 13,
    HakaseHopes = 16,
};
}
// ---- The deep core (deep_core.cpp) ------------------------------------------

// Room 150: the companions wake the knight, who takes up the fight.
extern const TalkTable kKnightIntroTalk;
namespace KnightIntroTalk {
enum : int16_t {
    FirstWords = 3,       // entered once the companions have spread out
    GatherBack = 29,      // handed back: they gather back to the hero
};
}
// Room 150: the beaten knight's last words, the gift and the way home.
extern const TalkTable kKnightAfterTalk;
namespace KnightAfterTalk {
enum : int16_t {
    FirstWords = 1,       // entered after the music
    LastWhole = 7,        // watched: the knight's body is drawn up to here
    WhiteIn = 8,          // handed back: he turns white
    Farewell = 9,         // entered once he is white
    WhiteOut = 10,        // handed back: he fades, and a pause follows
    AfterPause = 12,      // entered after the pause
    GiftNotice = 13,      // handed back: the gift's notice for one frame
    GiftMessage = 14,     // its message, entered after it
    End = 32,             // handed back
};
}
// Room 153: the companions call the mother out and she breaks down.
extern const TalkTable kMotherIntroTalk;
namespace MotherIntroTalk {
enum : int16_t {
    FirstWords = 3,       // entered after the talk sound
    CallOut = 9,          // watched: ミミィ turns away
    Entrance = 10,        // handed back: the mother warps in
    Appears = 11,         // entered in the same frame; she is drawn from here on
    Surprise = 12,        // watched: the companions turn to her
    GatherBack = 49,      // handed back
};
}
// Room 153: the mother laid to rest, the carnation and two farewells.
extern const TalkTable kMotherAfterTalk;
namespace MotherAfterTalk {
enum : int16_t {
    FirstWords = 1,       // entered after the music
    LastWhole = 21,       // watched: her body is drawn up to here
    WhiteIn = 23,         // handed back: she turns white
    LastWords = 24,       // entered once she is white
    WhiteOut = 25,        // handed back: she fades, and a pause follows
    AfterPause = 27,      // entered after the pause
    GiftNotice = 31,      // handed back: the gift's notice for one frame
    GiftMessage = 32,     // its message, entered after it
    End = 45,             // handed back
};
}

// ---- The sky fortress (sky_fortress.cpp) --------------------------------------

// Room 156: the party's talk on the night flight to the fortress.
extern const TalkTable kNightFlightTalk;
namespace NightFlightTalk {
enum : int16_t {
    FirstWords = 3,       // entered after the music
    FlyOn = 25,           // handed back: the flight on to the fortress
};
}
// Room 157: リベロ's orders at the landing place.
extern const TalkTable kLandingTalk;
namespace LandingTalk {
enum : int16_t {
    FirstWords = 2,       // entered after the talk sound
    End = 12,             // handed back
};
}
// Room 157: リベロ by the vehicle, who offers the flight back.
extern const TalkTable kLiberoAtTheGateTalk;
namespace LiberoAtTheGateTalk {
enum : int16_t {
    FlyBack = 7,          // handed back: the flight back to the hangar
};
}
// Room 170: じい, ルナ and the war machine he climbs into.
extern const TalkTable kLastHallIntroTalk;
namespace LastHallIntroTalk {
enum : int16_t {
    // Entered by the room.
    FirstWords = 10,      // after the music
    MimiiRuns = 20,       // once ルナ has landed; ミミィ runs to her
    MachineLanded = 32,
    JiiGone = 36,         // once じい has blinked out
    Fight = 42,           // once the friends have left
    // Handed back to the room.
    JiiTurnsAway = 17,
    MachineFalls = 31,
    JiiClimbsIn = 34,
    FriendsLeave = 41,
    End = 43,
    // Watched: who turns, and how ルナ and じい are drawn.
    JiiTurns = 11,
    LunaTrusts = 26,
    JiiRises = 30,
    LunaPleads = 40,
};
}
// Room 170: the beaten machine's last charge and the rescue from above.
extern const TalkTable kLastHallAfterTalk;
namespace LastHallAfterTalk {
enum : int16_t {
    FirstWords = 1,       // entered after the set-up
    LastWhole = 6,        // watched: the machine is drawn whole up to here
    Warp = 7,             // handed back: the machine warps beside the hero
    AfterWarp = 8,        // entered in the same frame
    Charge = 12,          // handed back: the charge, the rescue and the white
    Cry = 18,             // entered once all is white; watched
    BeamStart = 19,       // handed back: the beam and the end
};
}
// Room 171: the reunion on the deck, ホロ wounded and the hero's leap.
extern const TalkTable kDeckIntroTalk;
namespace DeckIntroTalk {
enum : int16_t {
    // Entered by the room.
    FirstWords = 10,      // after the fade-in
    HoroWounded = 36,     // after the beam; watched
    JiiCurses = 39,       // after the pan to the machine
    Escape = 41,          // after the pan back
    GanymedeAnswers = 43, // in the frame of ガニメデ's dash
    ChargeTalk = 48,      // after the pan to the charging machine
    AfterLeap = 52,
    Sinking = 59,         // in the frame of the quake
    // Handed back to the room.
    BeamSound = 34,
    PanToMachine = 38,
    PanBack = 40,
    GanymedeDash = 42,
    PanToCharge = 47,
    PanBackToHero = 50,
    Quake = 58,
    End = 61,
    // Watched: ホロ turns to ルナ.
    HoroFaces = 25,
};
}
// Room 171: the beaten machine's last charge before the rescue.
extern const TalkTable kDeckEndingTalk;
namespace DeckEndingTalk {
enum : int16_t {
    FirstWords = 1,       // entered after the set-up
    Charge = 3,           // handed back: the charge and the white
    Curse = 5,            // entered once all is white; watched
    Blast = 6,            // handed back: the blast, the rescue and the end
};
}
// Room 175: the party's talk on the flight home, into the staff roll.
extern const TalkTable kEndingFlightTalk;
namespace EndingFlightTalk {
enum : int16_t {
    FirstWords = 3,       // entered after the music
    RidersDrift = 14,     // handed back: ホロ and ガニメデ drift up
    RidersTalk = 15,      // entered once they are beside the vehicle
    RidersDash = 21,      // handed back: they dash off
    AfterRiders = 23,     // entered once they are gone
    EndingMusic = 33,     // handed back: the ending music and the flight away
};
}

// ---- All of them ----------------------------------------------------------------

extern const TalkTable* const kAllTalkTables[];
extern const int32_t kAllTalkTableCount;
