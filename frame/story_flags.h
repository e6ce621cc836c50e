// The story flags: every index of gameState.eventFlags the game reads or
// writes, by name.
//
// Each flag is a byte that goes from 0 to 1 once (a new game clears them
// all); three kinds go back to 0, as their comments say: the rematch in room
// 10 (TrainerDuel) and the phases of the knight and of the last boss, which
// a retry after a game over clears. Every flag the game uses has a name
// here, even one that a single room script reads and writes, so no code
// writes a flag as a number. The replay runner's flag[NAME] and the tests
// find a flag by its name as text through StoryFlagByName.
// Indices 10 and 184..199 are never used.
//
// How the names read:
// - <Villager>Stage<N>TalkHeard: the villager's first talk at story stage N
//   has ended; from then on the villager's later talk plays.
// - GuardianNNBeaten: combat sets it when room NN's guardian dies; the
//   guardian's set-up runs only while it is 0, and it arms the room's scene
//   after the fight. RoomNNUnlocked and RoomNNCleared: that scene has run.
//   Both are named after the guardian's room, not after the door they open.
// - ...IntroSeen, ...MeetingSeen and a few more: a boss's scene before the
//   fight, which arms the boss's set-up (the SetupX the comment names).
//   ...Beaten (combat), ...DefeatShown or ...FallShown (the defeat
//   animation), and ...AfterSeen or ...SceneSeen (the scene after the fight)
//   follow it in that order.
// - Any other ...Seen or ...Heard: that scene or talk has run.
#pragma once

#include <cstdint>

namespace StoryFlag {
// One name a line and nothing else between the braces: story_flags.cpp
// counts the names by their lines (see kNameCount).
constexpr int32_t kEnumOpenLine = __LINE__ + 1;
enum Id : int32_t {
    BessStage4TalkHeard = 0,          // ベス's first stage-4 talk in room 2
    JohnnyStage4TalkHeard = 1,        // ジョニー's first stage-4 talk in room 2 (the coin exchange explained)
    MomooStage4TalkHeard = 2,         // モモォ's first stage-4 talk in room 4
    MumuuStage4TalkHeard = 3,         // ムムゥ's first stage-4 talk in room 4
    MamaaStage4TalkHeard = 4,         // ママァ's first stage-4 talk in room 4
    PekejiStage4TalkHeard = 5,        // ペケジ's first stage-4 talk in room 6
    TekkenStage4TalkHeard = 6,        // テッケン's first stage-4 talk in room 2, at its end or when he sends the hero to room 10
    GatheringSeen = 7,                // room 7, stage 4: the gathering before the first elevator ride
    FirstArrivalSeen = 8,             // room 11: the first arrival and call; later arrivals by elevator are short
    EggIntroSeen = 9,                 // room 15, stage 4: the egg wakes; arms SetupEggBoss
    FormSwitchEnabled = 11,           // room 15, stage 7: the costume talk; S and A switch forms, room 15's right exit opens
    MiddleUnlockSeen = 12,            // room 19, stage 7: ルナ unlocks the elevator's middle stop
    BessStage7TalkHeard = 13,         // ベス's stage-7 form lesson in room 2 (her first and her later lesson both set it)
    JohnnyStage7TalkHeard = 14,       // ジョニー's stage-7 gift talk in room 2; the exchange talk follows
    MomooStage7TalkHeard = 15,        // モモォ's first stage-7 talk in the square, room 2
    MumuuStage7TalkHeard = 16,        // ムムゥ's first stage-7 talk in the square, room 2
    MamaaStage7TalkHeard = 17,        // ママァ's first stage-7 talk in room 4
    ElderStage7TalkHeard = 18,        // the elder's first stage-7 talk in room 5
    PekejiStage7TalkHeard = 19,       // ペケジ's first stage-7 talk in room 6
    BatIntroSeen = 20,                // room 25, stage 7: the bat swoops down; arms SetupBatBoss
    DoubleJumpSeen = 21,              // room 25, stage 9: the talk after the bat fight; opens room 25's exits
    LowerUnlockSeen = 22,             // room 26, stage 9: the elevator's lower stop unlocked, the second call
    BessStage9TalkHeard = 23,         // ベス's stage-9 talks in room 2 (the first sets it, the later sets it again)
    JohnnyStage9TalkHeard = 24,       // ジョニー's stage-9 gift talk in room 2
    MomooStage9TalkHeard = 25,        // モモォ's first stage-9 talk in room 4
    MumuuStage9TalkHeard = 26,        // ムムゥ's first stage-9 talk in room 4
    MamaaStage9TalkHeard = 27,        // ママァ's first stage-9 talk in room 4
    ElderStage9TalkHeard = 28,        // the elder's first stage-9 talk in room 5
    PekejiStage9TalkHeard = 29,       // ペケジ's first stage-9 talk in room 6
    GanymedeIntroSeen = 30,           // room 33, stage 9: ガニメデ rams the hero; arms SetupRobot
    GanymedeAfterSeen = 31,           // room 33, stage 11: the talk after the fight with ガニメデ; opens room 33's exits
    SkySceneSeen = 32,                // room 44, stage 11: ルナ tells that the land lies in the sky
    BessStage11TalkHeard = 33,        // ベス's first stage-11 talk in room 2
    JohnnyStage11TalkHeard = 34,      // ジョニー's stage-11 gift talk in room 2
    MomooStage11TalkHeard = 35,       // モモォ's first stage-11 talk in room 4
    MumuuStage11TalkHeard = 36,       // ムムゥ's first stage-11 talk in room 4
    MamaaStage11TalkHeard = 37,       // ママァ's first stage-11 talk in the square, room 2
    ElderStage11TalkHeard = 38,       // the elder's first stage-11 talk in room 5
    PekejiStage11TalkHeard = 39,      // ペケジ's first stage-11 talk in room 6
    Guardian54Beaten = 40,            // combat, room 54's guardian; opens room 22's door to 23, arms room 54's lock scene
    Room54Unlocked = 41,              // room 54's lock scene; opens room 54's door back to 22
    Guardian55Beaten = 42,            // combat, room 55's guardian; arms room 55's lock scene
    Room55Unlocked = 43,              // room 55's lock scene; opens room 55's door on to 56
    Guardian56Beaten = 44,            // combat, room 56's guardian; arms room 56's lock scene
    Room56Unlocked = 45,              // room 56's lock scene; opens room 30's exit to 32 and the doors 55 to 30, 56 to 55
    Guardian57Beaten = 46,            // combat, room 57's guardian; arms room 57's lock scene
    Room57Unlocked = 47,              // room 57's lock scene; opens room 48's door to 49 and room 57's door to 48
    RuinsBossIntroSeen = 48,          // room 53, stage 11: the hero drops in; arms SetupRuinsBoss
    SpecialAttackLessonSeen = 49,     // room 53, stage 13: the special attack lesson; opens room 53's door
    PhoneEntrustedSeen = 50,          // room 58, stage 13: ルナ leaves her telephone with the hero
    BessStage13TalkHeard = 51,        // ベス's first stage-13 talk in room 2
    JohnnyStage13TalkHeard = 52,      // ジョニー's stage-13 gift talk in room 2
    MomooStage13TalkHeard = 53,       // モモォ's first stage-13 talk in room 4
    MumuuStage13TalkHeard = 54,       // ムムゥ's first stage-13 talk in room 4
    MamaaStage13TalkHeard = 55,       // ママァ's first stage-13 talk in room 4
    ElderStage13TalkHeard = 56,       // the elder's first stage-13 talk in room 5
    PekejiStage13TalkHeard = 57,      // ペケジ's first stage-13 talk in room 6
    WhiteCoatSeen = 58,               // room 59, stage 13: the man in the white coat at the laboratory's door
    LaboratoryFirstVisitSeen = 59,    // room 60, stage 13: the first visit; from then on the scientist and his assistant stay
    Guardian64Beaten = 60,            // combat, room 64's guardian; arms room 64's lock scene
    Room64Unlocked = 61,              // room 64's lock scene; opens room 63's door to 65 and room 64's door to 63
    Guardian67Beaten = 62,            // combat, room 67's guardian; arms room 67's lock scene
    Room67Unlocked = 63,              // room 67's lock scene; opens room 66's door to 68 and room 67's door to 66
    PekoTalkSeen = 64,                // room 69, stage 13: the friends' talk that the ruins' boss breaks into; arms SetupPeko
    AirDashLessonSeen = 65,           // room 69, stage 15: the air-dash lesson; opens room 69's doors
    TrialEndSeen = 66,                // room 70, stage 15: the capture scene; the hero's pose in rooms 2 and 70
    VillageMeetingSeen = 67,          // room 2, stage 15: the village meeting; with TelephoneCallSeen the square fills again
    TelephoneCallSeen = 68,           // room 1, stage 15: the telephone call; room 2's stage-15 villagers wait for it
    BessStage15TalkHeard = 69,        // ベス's first stage-15 talk in room 2
    JohnnyStage15TalkHeard = 70,      // ジョニー's stage-15 gift talk in room 2
    MomooStage15TalkHeard = 71,       // モモォ's first stage-15 talk in room 4
    MumuuStage15TalkHeard = 72,       // ムムゥ's first stage-15 talk in room 4
    MamaaStage15TalkHeard = 73,       // ママァ's first stage-15 talk in room 4
    ElderStage15TalkHeard = 74,       // the elder's first stage-15 talk in room 5
    PekejiStage15TalkHeard = 75,      // ペケジ's first stage-15 talk in room 6
    TekkenStage15TalkHeard = 76,      // テッケン's first stage-15 talk in room 2, after the meeting; his invitation follows
    Guardian74Beaten = 77,            // combat, room 74's guardian; arms room 74's lock scene
    Room74Unlocked = 78,              // room 74's lock scene; opens room 74's door back; with 80 and 82 room 73's door to 77
    Guardian75Beaten = 79,            // combat, room 75's guardian; arms room 75's lock scene
    Room75Unlocked = 80,              // room 75's lock scene; opens room 75's door back; with 78 and 82 room 73's door to 77
    Guardian76Beaten = 81,            // combat, room 76's guardian; arms room 76's lock scene
    Room76Unlocked = 82,              // room 76's lock scene; opens room 76's door back; with 78 and 80 room 73's door to 77
    Guardian78Beaten = 83,            // combat, room 78's guardian; arms room 78's lock scene
    Room78Unlocked = 84,              // room 78's lock scene; opens room 78's door back; with 86, 88, 90 room 77's door to 82
    Guardian79Beaten = 85,            // combat, room 79's guardian; arms room 79's lock scene
    Room79Unlocked = 86,              // room 79's lock scene; opens room 79's door back; with 84, 88, 90 room 77's door to 82
    Guardian80Beaten = 87,            // combat, room 80's guardian; arms room 80's lock scene; room 80's walls hurt while 0
    Room80Unlocked = 88,              // room 80's lock scene; opens room 80's door back; with 84, 86, 90 room 77's door to 82
    Guardian81Beaten = 89,            // combat, room 81's guardian; arms room 81's lock scene
    Room81Unlocked = 90,              // room 81's lock scene; opens room 81's door back; with 84, 86, 88 room 77's door to 82
    Guardian83Beaten = 91,            // combat, room 83's guardian; arms room 83's lock scene
    Room83Unlocked = 92,              // room 83's lock scene; opens room 83's door back; with 94 room 82's door to 85
    Guardian84Beaten = 93,            // combat, room 84's guardian; arms room 84's lock scene
    Room84Unlocked = 94,              // room 84's lock scene; opens room 84's door back; with 92 room 82's door to 85
    GuardRobotMeetingSeen = 95,       // room 86, stage 15: the guard robot waits for the party; arms SetupGuardRobot
    GuardRobotAfterSeen = 96,         // room 86, stage 17: the beaten robot flies off; opens room 86's door to 87
    KingdomEntranceSeen = 97,         // room 87, stage 17: the friends' first look at the kingdom
    BessStage17TalkHeard = 98,        // ベス's first stage-17 talk in room 2
    JohnnyStage17TalkHeard = 99,      // ジョニー's stage-17 gift talk in room 2
    MomooStage17TalkHeard = 100,      // モモォ's first stage-17 talk in room 4
    MumuuStage17TalkHeard = 101,      // ムムゥ's first stage-17 talk in room 4
    MamaaStage17TalkHeard = 102,      // ママァ's first stage-17 talk in room 4
    ElderStage17TalkHeard = 103,      // the elder's first stage-17 talk in room 5
    PekejiStage17TalkHeard = 104,     // ペケジ's first stage-17 talk in room 6
    Guardian96Beaten = 105,           // combat, room 96's guardian (stage 17); arms room 96's quiet end
    Room96Cleared = 106,              // room 96's quiet end after its guardian; opens room 96's exits
    Guardian97Beaten = 107,           // combat, room 97's guardian (stage 17); arms room 97's quiet end
    Room97Cleared = 108,              // room 97's quiet end after its guardian; opens room 97's exits
    Guardian98Beaten = 109,           // combat, room 98's guardian (stage 17); arms room 98's quiet end
    Room98Cleared = 110,              // room 98's quiet end after its guardian; opens room 98's exits
    SpiderSceneSeen = 111,            // room 102, stage 17: the friends catch up and the spider drops; arms SetupSpider
    SpiderAfterSeen = 112,            // room 102, stage 19: the talk after the spider; opens room 102's exits
    BessStage19TalkHeard = 113,       // ベス's first stage-19 talk in room 2
    JohnnyStage19TalkHeard = 114,     // ジョニー's stage-19 gift talk in room 2
    MomooStage19TalkHeard = 115,      // モモォ's first stage-19 talk in room 4
    MumuuStage19TalkHeard = 116,      // ムムゥ's first stage-19 talk in room 4
    MamaaStage19TalkHeard = 117,      // ママァ's first stage-19 talk in room 4
    ElderStage19TalkHeard = 118,      // the elder's first stage-19 talk in room 5
    PekejiStage19TalkHeard = 119,     // ペケジ's first stage-19 talk in room 6
    ScientistLongTalkHeard = 120,     // room 60, stage 19: ギョクロ's long talk; from then on his short one
    PalaceStopSceneSeen = 121,        // room 106, stage 19: the friends find the elevator
    ThroneAudienceSeen = 122,         // room 137, stage 19: the audience; room 108's other exit; with 127 the loader's room-137 placing
    PalaceEntranceSeen = 123,         // room 110, stage 19: the entrance shuts and ココ joins
    WarriorIntroSeen = 124,           // room 135, stage 19: ホロ bars the way; arms SetupWarrior; the hero's poses
    WarriorAfterSeen = 125,           // room 135, stage 21: the warrior entrusts the princess; opens its doors; the loader's music
    ThroneDoorPlanSeen = 126,         // room 136, stage 21: ココ's plan before the throne room's door
    ThroneRescueSeen = 127,           // room 137, stage 21: the rescue; the hero drawn there again; the loader's room-137 music and placing
    CorridorQuakeSeen = 128,          // room 138, stage 21: the quake conversation
    HangarSceneSeen = 129,            // room 140, stage 21: the weapon scene; opens room 138's doors, room 110's exit, the hangar talks
    KokoFirstTalkHeard = 130,         // room 140: the first talk with ココ; her later talk follows
    JiiyaFirstTalkHeard = 131,        // room 140: the first talk with じいや; his later talk follows
    KingFirstTalkHeard = 132,         // room 140: the first talk with the king; his later talk follows
    LiberoFirstTalkHeard = 133,       // room 140: the first talk with リベロ, on either answer or on the departure
    BessStage21TalkHeard = 134,       // ベス's first stage-21 talk in room 2
    JohnnyStage21TalkHeard = 135,     // ジョニー's stage-21 gift talk in room 2
    MomooStage21TalkHeard = 136,      // モモォ's first stage-21 talk in room 4; her later talk offers the collection reward
    MumuuStage21TalkHeard = 137,      // ムムゥ's first stage-21 talk in room 4
    MamaaStage21TalkHeard = 138,      // ママァ's first stage-21 talk in room 4
    ElderStage21TalkHeard = 139,      // the elder's first stage-21 talk in room 5
    PekejiStage21TalkHeard = 140,     // ペケジ's first stage-21 talk in room 6
    CollectionRewardGiven = 141,      // room 4: the treasure book's collection reward (50 more hit points), once a game
    LaboratorySealedDoorOpened = 142, // room 60, stage 21: the orbs handed over; opens the sealed door to room 146, changes the talks
    TrainerBeaten = 143,              // combat, room 10's stage-21 rematch won; starts the trainer's fall
    TrainerDuel = 144,                // room 10, stage 21: the lesson becomes a fight; arms SetupTrainerRematch, the window's orb; cleared after
    TrainerAfterDuel = 145,           // the trainer's fall shown; the scene after the rematch (room 10), テッケン's later talk (room 2)
    RecordsRoomSeen = 146,            // room 146: the conversation in the records room
    LadyMeetingSeen = 147,            // room 147: the meeting with レディ; arms SetupLady
    LadyBeaten = 148,                 // combat, room 147: レディ beaten; starts her fall
    LadyFallShown = 149,              // room 147: her fall shown; the scene after the fight runs
    LadySceneSeen = 150,              // room 147: the scene after the fight (the rose); opens its doors, room 141's lock, a laboratory talk
    RoseLockOpen = 151,               // room 141: the rose opens the lock; the lower door works
    GreatDoorFirstSeen = 152,         // room 149: the first conversation at the great door
    KnightIntroSeen = 153,            // room 150: the knight's intro; arms SetupKnightFirst
    KnightFirstBeaten = 154,          // combat, room 150: the knight's first form beaten; arms SetupKnightSecond
    KnightSecondBeaten = 155,         // combat, room 150: the knight's second form beaten; arms SetupKnightFinal
    KnightFinalBeaten = 156,          // combat, room 150: the knight's final form beaten; starts his defeat
    KnightDefeatShown = 157,          // room 150: the knight's defeat shown; the scene after the fight runs
    KnightSceneSeen = 158,            // room 150: the scene after the fight; opens its doors and room 149's second conversation
    GreatDoorOpen = 159,              // room 149: the second conversation; the great door to room 152 opens
    MotherIntroSeen = 160,            // room 153: the mother's intro; arms SetupMother
    MotherBeaten = 161,               // combat, room 153: the mother beaten; starts her defeat
    MotherDefeatShown = 162,          // room 153: her defeat shown; the scene after it runs; the turning backdrop goes from its step 24
    MotherAfterSeen = 163,            // room 153: the scene after the fight; opens its doors; the loader's music, backdrop, bestiary, lab talks
    ScientistFarewellHeard = 164,     // room 60, stage 21: ギョクロ's farewell; from then on his talk after it
    AssistantFarewellHeard = 165,     // room 60, stage 21: ココア's farewell; from then on her talk after it
    NightFlightSeen = 166,            // room 156: the flight to the fortress; later departures from room 140 land in 157
    FortressLandingSeen = 167,        // room 157: the landing conversation at the gate; opens its talk zone
    LastSaveRoomReached = 168,        // set in every frame in room 167; room 157's vehicle-swap point, the bestiary's last pages
    Guardian163Beaten = 169,          // combat, room 163's guardian (stage 21); arms room 163's quiet end
    Room163Cleared = 170,             // room 163's quiet end after its guardian; opens room 163's exits
    Guardian165Beaten = 171,          // combat, room 165's guardian (stage 21); arms room 165's quiet end
    Room165Cleared = 172,             // room 165's quiet end after its guardian; opens room 165's exits
    LastHallIntroSeen = 173,          // room 170, stage 21: the last hall's intro; arms SetupLastBossFirst
    LastBossFirstBeaten = 174,        // combat, room 170: the last boss's first form beaten; arms SetupLastBossSecond
    LastBossSecondBeaten = 175,       // combat, room 170: its second form beaten; starts the defeat
    LastHallDefeatShown = 176,        // room 170: the defeat shown; the scene after it runs, the hero not drawn
    FinalFormsAfterSeen = 177,        // room 170: the scene after both forms; on to room 171, the hero drawn again
    LastBattleBegun = 178,            // room 171, stage 21: the deck's intro; arms SetupLastBossThird; the arena, backdrop, hero
    LastBossThirdBeaten = 179,        // combat, room 171: the last boss's last form beaten; starts its defeat
    DeckDefeatShown = 180,            // room 171: the defeat shown; the ending scene runs
    DeckEndingSeen = 181,             // room 171: the ending scene; on to room 175
    EndingFlightSeen = 182,           // room 175: the ending flight; hands over to the staff roll
    DeepMeetingSeen = 183,            // room 148: the meeting with ギョクロ and ココア
};
constexpr int32_t kNameCount = __LINE__ - kEnumOpenLine - 2;  // the names above
}  // namespace StoryFlag

// The flag a name of the enum stands for, the name's text exactly as the
// enum spells it ("FormSwitchEnabled" is 11), or -1 when no flag has that name.
int32_t StoryFlagByName(const char* name);
// The name of a flag as text, or nullptr for an index no flag uses.
const char* StoryFlagName(int32_t flag);
