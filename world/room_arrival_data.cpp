// The arrival tables: music files, music rules, save points and entry rows.
#include "world/room_arrival.h"

#include "frame/story_flags.h"

const MusicFile kMusicFiles[kMusicFileCount] = {
    {"./dat/music/城.ogg", 20095},  // MusicCastle
    {"./dat/music/村.ogg", 0},  // MusicVillage
    {"./dat/music/ルナのいない村.ogg", 0},  // MusicVillageWithoutLuna
    {"./dat/music/ペケジ.ogg", 0},  // MusicWorkshop
    {"./dat/music/テッケン.ogg", 350},  // MusicTraining
    {"./dat/music/忘却.ogg", 150},  // MusicOblivion
    {"./dat/music/遺跡.ogg", 22665},  // MusicRuins
    {"./dat/music/ギョクロ.ogg", 356},  // MusicLaboratory
    {"./dat/music/ボス戦.ogg", 2060},  // MusicBossBattle
    {"./dat/music/天底.ogg", 0},  // MusicNadir
    {"./dat/music/深層、資料室.ogg", 150},  // MusicDeepLayer
    {"./dat/music/緊迫.ogg", 44586},  // MusicTension
    {"./dat/music/要塞.ogg", 10070},  // MusicFortress
};

// Rooms without a rule keep the music that plays. The ambient loop of rooms
// 44, 140, 156 and 157 is not a rule here: the room loader starts it last.
const MusicRule kMusicRules[] = {
    {0, {FromRoomAtStageFrom, 7, 1}, {StartMusic, MusicCastle, NoMusic, {Always, 0, 0}}},  // the elevator, once the story has begun
    {1, {FromRoomAtStage, 0, 0}, {StartMusic, MusicVillage, NoMusic, {Always, 0, 0}}},  // the opening of a new game
    {2, {FromRoom, 6, 0}, {StartMusic, MusicVillage, MusicVillageWithoutLuna, {StageFrom, 15, 0}}},
    {2, {FromRoom, 70, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {6, {Always, 0, 0}, {StartMusic, MusicWorkshop, NoMusic, {Always, 0, 0}}},
    {7, {FromRoomsOutside, 1, 10}, {StartMusic, MusicVillage, MusicVillageWithoutLuna, {StageFrom, 15, 0}}},  // back from below by elevator
    {10, {Always, 0, 0}, {StartMusic, MusicTraining, NoMusic, {Always, 0, 0}}},
    {11, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {12, {FromRoom, 11, 0}, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {15, {FromRoom, 19, 0}, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {19, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {20, {FromRoom, 19, 0}, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {25, {FromRoom, 26, 0}, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {26, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {27, {FromRoom, 26, 0}, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {33, {FromRoom, 44, 0}, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {44, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},  // the ambient loop follows
    {47, {FromRoom, 44, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {53, {FromRoom, 58, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {58, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {59, {FromRoom, 58, 0}, {StartMusic, MusicLaboratory, NoMusic, {Always, 0, 0}}},
    {59, {FromRoom, 61, 0}, {StartMusic, MusicLaboratory, NoMusic, {Always, 0, 0}}},
    {60, {FromRoom, 146, 0}, {StartMusic, MusicLaboratory, NoMusic, {Always, 0, 0}}},
    {61, {FromRoom, 59, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {69, {FromRoom, 70, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {70, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {71, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {72, {FromRoom, 71, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {72, {FromRoom, 73, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {73, {FromRoom, 72, 0}, {StartMusic, MusicBossBattle, NoMusic, {Always, 0, 0}}},
    {86, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {87, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {93, {FromRoom, 87, 0}, {StartMusic, MusicNadir, NoMusic, {Always, 0, 0}}},
    {106, {FromRoom, 7, 0}, {StartMusic, MusicNadir, NoMusic, {Always, 0, 0}}},
    {108, {FromRoom, 110, 0}, {StartMusic, MusicNadir, NoMusic, {Always, 0, 0}}},
    {110, {FromRoom, 108, 0}, {StartMusic, MusicCastle, NoMusic, {Always, 0, 0}}},
    {135, {FlagIs, StoryFlag::WarriorAfterSeen, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},  // until the scene after the fight has run
    {137, {FromRoom, 108, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {137, {FlagIs, StoryFlag::ThroneRescueSeen, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},  // until the rescue has been seen
    {140, {FromRoom, 157, 0}, {StartMusic, MusicCastle, NoMusic, {Always, 0, 0}}},  // the ambient loop follows on every entry
    {141, {FromRoom, 142, 0}, {StartMusic, MusicCastle, NoMusic, {Always, 0, 0}}},
    {142, {FromRoom, 141, 0}, {StartMusic, MusicDeepLayer, NoMusic, {Always, 0, 0}}},
    {146, {Always, 0, 0}, {StartMusic, MusicDeepLayer, NoMusic, {Always, 0, 0}}},
    {147, {Always, 0, 0}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {152, {FromRoom, 153, 0}, {StartMusic, MusicDeepLayer, NoMusic, {Always, 0, 0}}},
    {153, {FlagIs, StoryFlag::MotherAfterSeen, 1}, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},  // after the mother's conversation
    {153, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {156, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},  // the ambient loop plays
    {157, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},  // the ambient loop plays
    {159, {FromRoom, 157, 0}, {StartMusic, MusicFortress, NoMusic, {Always, 0, 0}}},
    {167, {FromRoom, 157, 0}, {StartMusic, MusicFortress, NoMusic, {Always, 0, 0}}},
    {170, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {171, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {175, {Always, 0, 0}, {StopMusic, NoMusic, NoMusic, {Always, 0, 0}}},
};
const int32_t kMusicRuleCount = sizeof kMusicRules / sizeof kMusicRules[0];

// A save point whose room has its own rule that stops the music starts none.
const SavePoint kSavePoints[kSavePointCount] = {
    {1, 510, 304, 0, 0, {StartMusic, MusicVillage, MusicVillageWithoutLuna, {StageFrom, 15, 0}}},
    {11, 489, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {14, 634, 1635, 307, 1395, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {19, 489, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {22, 2950, 456, 2360, 120, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {24, 100, 304, 0, 0, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {26, 489, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {30, 1343, 1921, 1017, 1520, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {32, 250, 789, 0, 520, {StartMusic, MusicOblivion, NoMusic, {Always, 0, 0}}},
    {44, 470, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {48, 1181, 2926, 854, 2520, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {52, 250, 304, 0, 0, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {58, 470, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {63, 883, 474, 556, 236, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {66, 500, 1324, 173, 1020, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {71, 489, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {72, 760, 72, 360, 0, {StartMusic, MusicRuins, NoMusic, {Always, 0, 0}}},
    {77, 494, 464, 152, 386, {StartMusic, MusicBossBattle, NoMusic, {Always, 0, 0}}},
    {85, 250, 304, 0, 0, {StartMusic, MusicBossBattle, NoMusic, {Always, 0, 0}}},
    {87, 580, 304, 0, 0, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {95, 2800, 563, 2360, 220, {StartMusic, MusicNadir, NoMusic, {Always, 0, 0}}},
    {101, 500, 343, 0, 0, {StartMusic, MusicNadir, NoMusic, {Always, 0, 0}}},
    {106, 545, 311, 0, 0, {StartMusic, MusicNadir, NoMusic, {Always, 0, 0}}},
    {111, 500, 402, 173, 163, {StartMusic, MusicCastle, NoMusic, {Always, 0, 0}}},
    {138, 216, 367, 0, 0, {StartMusic, MusicTension, MusicCastle, {FlagIs, StoryFlag::HangarSceneSeen, 1}}},
    {149, 690, 524, 160, 220, {StartMusic, MusicDeepLayer, NoMusic, {Always, 0, 0}}},
    {157, 465, 524, 0, 220, {KeepMusic, NoMusic, NoMusic, {Always, 0, 0}}},
    {167, 150, 304, 0, 0, {StartMusic, MusicFortress, NoMusic, {Always, 0, 0}}},
};

// Entry rows, grouped by room in room order; inside a room, in the order
// they are tried. Rooms 4, 6 and 10 have a single row for every entry;
// room 137's flag row comes first because it overrides the others.
//
// Rows marked L are laid out by us (origin EntryLaidOut or EntryCameraLaidOut):
// the room design names these ways in without a position. A door
// arrival stands at the centre of the room's door back to the room left,
// as the given rows stand at theirs; a walk-off arrival stands just inside
// the room's exit back (x 16 pixels past the exit zone, at least 32 from
// the room's edge, so that a held direction does not send the player
// straight back), at a standing height the room already gives inside the
// exit's height range, else at the middle of that range; the vehicle
// arrival stands on the swap point; a drop through a pit with no way back
// starts at the middle of the room's top (y 32), as room 170 does; room 53
// from room 54, which no trigger joins, starts at the left edge on the
// stand-in floor. A laid-out camera shows the player at the middle of the
// view, held inside the room: (x - 320, y - 240) clamped to the bounds.
// Some positions come from the room design with the camera ours;
// rooms 146 and 149 give only y, and x is laid out by the rules above.
const EntryRow kEntryRows[] = {
    {0, {FromRoom, 143, 0}, 95, 304, 0, 0, 0, EntryGiven},
    {0, {FromRoom, 7, 0}, 751, 20000, 0, 160, 0, EntryGiven},
    {0, {Always, 0, 0}, 85, 304, 0, 0, 0, EntryGiven},
    {1, {StageIs, 0, 0}, 450, 304, 0, 0, 0, EntryGiven},
    {1, {StageFrom, 1, 0}, 158, 304, 0, 0, 0, EntryGiven},
    {2, {FromRoom, 1, 0}, 158, 644, 0, 0, 320, EntryGiven},
    {2, {FromRoom, 4, 0}, 877, 644, 0, 384, 320, EntryGiven},
    {2, {FromRoom, 5, 0}, 507, 166, 0, 180, 0, EntryGiven},
    {2, {FromRoom, 6, 0}, 242, 387, 0, 0, 147, EntryGiven},
    {2, {FromRoom, 7, 0}, 992, 419, 0, 384, 177, EntryGiven},
    {2, {FromRoom, 10, 0}, 930, 113, 0, 384, 0, EntryGiven},
    {2, {FromRoom, 70, 0}, 428, 452, 0, 101, 212, EntryGiven},
    {4, {Always, 0, 0}, 158, 304, 0, 0, 0, EntryGiven},
    {5, {StageIs, 3, 0}, 300, 304, 0, 0, 0, EntryGiven},
    {5, {Always, 0, 0}, 158, 304, 0, 0, 0, EntryGiven},
    {6, {Always, 0, 0}, 158, 304, 0, 0, 0, EntryGiven},
    {7, {FromRoomsBetween, 1, 10}, 32, 304, 0, 0, 0, EntryGiven},
    {7, {Always, 0, 0}, 613, 2000, 0, 160, 0, EntryGiven},
    {10, {Always, 0, 0}, 200, 304, 0, 0, 0, EntryGiven},
    {11, {FromRoom, 7, 0}, 139, 20000, 0, 0, 0, EntryGiven},
    {11, {FromRoom, 12, 0}, 608, 304, 0, 0, 0, EntryGiven},
    {11, {Always, 0, 0}, 139, 304, 0, 0, 0, EntryGiven},
    {12, {FromRoom, 11, 0}, 32, 644, 0, 0, 320, EntryGiven},
    {12, {FromRoom, 13, 0}, 3880, 673, 0, 3360, 320, EntryGiven},
    {13, {FromRoom, 12, 0}, 42, 71, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 12
    {13, {FromRoom, 14, 0}, 327, 1596, 0, 7, 1356, EntryLaidOut},  // L: centre of its door back to room 14
    {14, {FromRoom, 13, 0}, 640, 130, 0, 320, 0, EntryLaidOut},  // L: centre of its door back to room 13
    {15, {FromRoom, 14, 0}, 320, 32, 0, 0, 0, EntryLaidOut},  // L: dropped in at the top
    {15, {FromRoom, 19, 0}, 604, 374, 0, 0, 70, EntryLaidOut},  // L: inside its right exit back to room 19, standing on the floor of the arrival scene
    {19, {FromRoom, 7, 0}, 367, 20000, 0, 0, 0, EntryGiven},
    {19, {FromRoom, 15, 0}, 32, 304, 0, 0, 0, EntryGiven},
    {19, {FromRoom, 20, 0}, 600, 304, 0, 0, 0, EntryGiven},
    {19, {Always, 0, 0}, 367, 304, 0, 0, 0, EntryGiven},
    {20, {FromRoom, 19, 0}, 36, 460, 0, 0, 160, EntryLaidOut},  // L: inside its left exit back to room 19, at the middle of the exit
    {21, {FromRoom, 20, 0}, 320, 32, 0, 0, 0, EntryLaidOut},  // L: dropped in at the top
    {21, {FromRoom, 22, 0}, 42, 2410, 0, 0, 2020, EntryLaidOut},  // L: centre of its door back to room 22
    {22, {FromRoom, 21, 0}, 42, 480, 0, 0, 120, EntryLaidOut},  // L: centre of its door back to room 21
    {22, {FromRoom, 23, 0}, 49, 86, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 23
    {22, {FromRoom, 54, 0}, 2958, 542, 0, 2360, 120, EntryLaidOut},  // L: centre of its door back to room 54
    {23, {FromRoom, 22, 0}, 41, 149, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 22
    {23, {FromRoom, 24, 0}, 41, 2439, 0, 0, 2020, EntryLaidOut},  // L: centre of its door back to room 24
    {24, {FromRoom, 23, 0}, 42, 200, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 23
    {25, {FromRoom, 24, 0}, 400, 32, 0, 80, 0, EntryLaidOut},  // L: dropped in at the top
    {25, {FromRoom, 26, 0}, 766, 205, 0, 160, 0, EntryLaidOut},  // L: inside its right exit back to room 26, at the middle of the exit
    {26, {FromRoom, 7, 0}, 367, 20000, 0, 0, 0, EntryGiven},
    {26, {FromRoom, 25, 0}, 32, 304, 0, 0, 0, EntryGiven},
    {26, {FromRoom, 27, 0}, 600, 304, 0, 0, 0, EntryGiven},
    {26, {Always, 0, 0}, 367, 304, 0, 0, 0, EntryGiven},
    {27, {FromRoom, 26, 0}, 46, 350, 0, 0, 110, EntryLaidOut},  // L: inside its left exit back to room 26, at the middle of the exit
    {27, {FromRoom, 28, 0}, 2954, 295, 0, 2360, 55, EntryLaidOut},  // L: inside its right exit back to room 28, at the middle of the exit
    {28, {FromRoom, 27, 0}, 46, 295, 0, 0, 55, EntryLaidOut},  // L: inside its left exit back to room 27, at the middle of the exit
    {29, {FromRoom, 28, 0}, 1500, 32, 0, 1180, 0, EntryLaidOut},  // L: dropped in at the top
    {29, {FromRoom, 30, 0}, 2954, 845, 0, 2360, 520, EntryLaidOut},  // L: inside its right exit back to room 30, at the middle of the exit
    {29, {FromRoom, 31, 0}, 1414, 56, 0, 1094, 0, EntryLaidOut},  // L: centre of its door back to room 31
    {30, {FromRoom, 29, 0}, 46, 205, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 29, at the middle of the exit
    {30, {FromRoom, 31, 0}, 984, 195, 0, 664, 0, EntryLaidOut},  // L: centre of its door back to room 31
    {30, {FromRoom, 32, 0}, 1954, 210, 0, 1360, 0, EntryLaidOut},  // L: inside its right exit back to room 32, at the middle of the exit
    {30, {FromRoom, 55, 0}, 1277, 1899, 0, 957, 1520, EntryLaidOut},  // L: centre of its door back to room 55
    {31, {FromRoom, 29, 0}, 44, 190, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 29
    {31, {FromRoom, 30, 0}, 595, 415, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 30
    {32, {FromRoom, 30, 0}, 46, 150, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 30, at the middle of the exit
    {33, {FromRoom, 32, 0}, 320, 32, 0, 0, 0, EntryLaidOut},  // L: dropped in at the top
    {33, {FromRoom, 44, 0}, 608, 457, 0, 0, 160, EntryLaidOut},  // L: inside its right exit back to room 44, at the middle of the exit
    {44, {FromRoom, 7, 0}, 533, 20000, 0, 0, 0, EntryGiven},
    {44, {FromRoom, 33, 0}, 32, 304, 0, 0, 0, EntryGiven},
    {44, {FromRoom, 47, 0}, 600, 304, 0, 0, 0, EntryGiven},
    {44, {Always, 0, 0}, 533, 304, 0, 0, 0, EntryGiven},
    {47, {FromRoom, 44, 0}, 46, 520, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 44, at the middle of the exit
    {47, {FromRoom, 48, 0}, 3950, 530, 0, 3360, 220, EntryLaidOut},  // L: centre of its door back to room 48
    {48, {FromRoom, 47, 0}, 75, 2914, 0, 0, 2520, EntryLaidOut},  // L: centre of its door back to room 47
    {48, {FromRoom, 49, 0}, 1426, 2914, 0, 860, 2520, EntryLaidOut},  // L: centre of its door back to room 49
    {48, {FromRoom, 57, 0}, 956, 2914, 0, 636, 2520, EntryLaidOut},  // L: centre of its door back to room 57
    {49, {FromRoom, 48, 0}, 401, 797, 0, 0, 560, EntryGiven},
    {49, {FromRoomAtEntry, 50, 1}, 67, 252, 0, 0, 0, EntryGiven},
    {49, {FromRoomAtEntry, 50, 2}, 1433, 252, 0, 860, 0, EntryGiven},
    {49, {FromRoomAtEntry, 51, 3}, 67, 1252, 0, 0, 1020, EntryGiven},
    {49, {FromRoomAtEntry, 51, 4}, 1432, 1252, 0, 860, 1020, EntryGiven},
    {50, {FromRoomAtEntry, 49, 1}, 67, 484, 0, 0, 246, EntryGiven},
    {50, {FromRoomAtEntry, 49, 2}, 1431, 484, 0, 860, 246, EntryGiven},
    {51, {FromRoomAtEntry, 49, 3}, 88, 203, 0, 0, 0, EntryGiven},
    {51, {FromRoomAtEntry, 49, 4}, 1910, 203, 0, 1360, 0, EntryGiven},
    {51, {FromRoom, 52, 0}, 1910, 666, 0, 1360, 428, EntryGiven},
    {52, {FromRoom, 51, 0}, 67, 294, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 51
    {53, {FromRoom, 52, 0}, 500, 32, 0, 180, 0, EntryLaidOut},  // L: dropped in at the top
    {53, {FromRoom, 54, 0}, 32, 279, 0, 0, 39, EntryLaidOut},  // L: no trigger joins the rooms: at the left edge, on the stand-in floor
    {53, {FromRoom, 58, 0}, 932, 279, 0, 360, 39, EntryLaidOut},  // L: centre of its door back to room 58
    {54, {FromRoom, 22, 0}, 47, 193, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 22
    {55, {FromRoom, 30, 0}, 86, 260, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 30
    {55, {FromRoom, 56, 0}, 553, 260, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 56
    {56, {FromRoom, 55, 0}, 86, 260, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 55
    {57, {FromRoom, 48, 0}, 73, 408, 0, 0, 120, EntryLaidOut},  // L: centre of its door back to room 48
    {58, {FromRoom, 7, 0}, 534, 20000, 0, 0, 0, EntryGiven},
    {58, {FromRoom, 53, 0}, 50, 304, 0, 0, 0, EntryGiven},
    {58, {FromRoom, 59, 0}, 600, 304, 0, 0, 0, EntryGiven},
    {58, {Always, 0, 0}, 534, 0, kKeepY, 0, 0, EntryGiven},
    {59, {FromRoom, 58, 0}, 32, 285, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 58, at the middle of the exit
    {59, {FromRoom, 60, 0}, 332, 315, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 60
    {59, {FromRoom, 61, 0}, 608, 285, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 61, at the middle of the exit
    {60, {FromRoom, 59, 0}, 554, 315, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 59
    {60, {FromRoom, 146, 0}, 131, 320, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 146
    {61, {FromRoom, 59, 0}, 32, 424, 0, 0, 120, EntryGiven},
    {61, {FromRoomAtEntry, 62, 0}, 2919, 109, 0, 2360, 0, EntryGiven},
    {61, {FromRoomAtEntry, 62, 9}, 2919, 424, 0, 2360, 186, EntryGiven},
    {62, {FromRoomAtEntry, 61, 0}, 79, 237, 0, 0, 0, EntryGiven},
    {62, {FromRoomAtEntry, 61, 1}, 79, 416, 0, 0, 178, EntryGiven},
    {62, {FromRoomAtEntry, 63, 0}, 79, 1124, 0, 0, 820, EntryGiven},
    {62, {FromRoomAtEntry, 63, 2}, 1321, 946, 0, 994, 708, EntryGiven},
    {62, {FromRoomAtEntry, 63, 3}, 1381, 769, 0, 1054, 531, EntryGiven},
    {62, {FromRoomAtEntry, 63, 8}, 1116, 534, 0, 789, 296, EntryGiven},
    {62, {FromRoomAtEntry, 63, 4}, 2419, 237, 0, 1860, 0, EntryGiven},
    {62, {FromRoomAtEntry, 63, 5}, 2216, 414, 0, 1860, 176, EntryGiven},
    {62, {FromRoomAtEntry, 63, 6}, 2419, 770, 0, 1860, 532, EntryGiven},
    {62, {FromRoomAtEntry, 63, 7}, 2419, 1065, 0, 1860, 820, EntryGiven},
    {63, {FromRoomAtEntry, 62, 1}, 80, 1124, 0, 0, 820, EntryGiven},
    {63, {FromRoomAtEntry, 62, 2}, 1116, 533, 0, 789, 295, EntryGiven},
    {63, {FromRoomAtEntry, 62, 3}, 1381, 769, 0, 1054, 531, EntryGiven},
    {63, {FromRoomAtEntry, 62, 4}, 1320, 946, 0, 993, 708, EntryGiven},
    {63, {FromRoomAtEntry, 62, 5}, 2419, 237, 0, 1860, 0, EntryGiven},
    {63, {FromRoomAtEntry, 62, 6}, 2214, 416, 0, 1860, 178, EntryGiven},
    {63, {FromRoomAtEntry, 62, 7}, 2419, 770, 0, 1860, 532, EntryGiven},
    {63, {FromRoomAtEntry, 62, 8}, 2419, 1065, 0, 1860, 820, EntryGiven},
    {63, {FromRoom, 64, 0}, 1015, 591, 0, 688, 353, EntryGiven},
    {63, {FromRoom, 65, 0}, 445, 415, 0, 118, 177, EntryGiven},
    {64, {FromRoom, 63, 0}, 321, 379, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 63
    {65, {FromRoom, 63, 0}, 140, 346, 0, 0, 106, EntryLaidOut},  // L: centre of its door back to room 63
    {65, {FromRoom, 66, 0}, 2370, 346, 0, 1860, 106, EntryLaidOut},  // L: centre of its door back to room 66
    {66, {FromRoom, 65, 0}, 140, 226, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 65
    {66, {FromRoom, 67, 0}, 140, 1312, 0, 0, 1020, EntryLaidOut},  // L: centre of its door back to room 67
    {66, {FromRoom, 68, 0}, 863, 1312, 0, 360, 1020, EntryLaidOut},  // L: centre of its door back to room 68
    {67, {FromRoom, 66, 0}, 80, 411, 0, 0, 120, EntryLaidOut},  // L: centre of its door back to room 66
    {68, {FromRoom, 66, 0}, 79, 292, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 66
    {69, {FromRoom, 68, 0}, 500, 32, 0, 180, 0, EntryLaidOut},  // L: dropped in at the top
    {69, {FromRoom, 70, 0}, 923, 808, 0, 360, 520, EntryLaidOut},  // L: centre of its door back to room 70
    {70, {FromRoom, 69, 0}, 34, 292, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 69
    {70, {FromRoom, 71, 0}, 608, 326, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 71, at the middle of the exit
    {71, {FromRoom, 7, 0}, 367, 20000, 0, 0, 0, EntryGiven},
    {71, {FromRoom, 70, 0}, 35, 304, 0, 0, 0, EntryGiven},
    {71, {FromRoom, 72, 0}, 608, 304, 0, 0, 0, EntryGiven},
    {71, {Always, 0, 0}, 367, 0, kKeepY, 0, 0, EntryGiven},
    {72, {FromRoom, 71, 0}, 32, 386, 0, 0, 120, EntryLaidOut},  // L: inside its left exit back to room 71, at the middle of the exit
    {72, {FromRoom, 73, 0}, 968, 386, 0, 360, 120, EntryLaidOut},  // L: inside its right exit back to room 73, at the middle of the exit
    {73, {FromRoom, 72, 0}, 32, 271, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 72, at the middle of the exit
    {73, {FromRoom, 74, 0}, 60, 107, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 74
    {73, {FromRoom, 75, 0}, 320, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 75
    {73, {FromRoom, 76, 0}, 604, 109, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 76
    {73, {FromRoom, 77, 0}, 320, 147, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 77
    {74, {FromRoom, 73, 0}, 38, 272, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 73
    {75, {FromRoom, 73, 0}, 38, 284, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 73
    {76, {FromRoom, 73, 0}, 60, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 73
    {77, {FromRoom, 73, 0}, 399, 147, 0, 79, 0, EntryLaidOut},  // L: centre of its door back to room 73
    {77, {FromRoom, 78, 0}, 34, 445, 0, 0, 160, EntryLaidOut},  // L: centre of its door back to room 78
    {77, {FromRoom, 79, 0}, 139, 245, 0, 0, 5, EntryLaidOut},  // L: centre of its door back to room 79
    {77, {FromRoom, 80, 0}, 653, 245, 0, 160, 5, EntryLaidOut},  // L: centre of its door back to room 80
    {77, {FromRoom, 81, 0}, 766, 445, 0, 160, 160, EntryLaidOut},  // L: centre of its door back to room 81
    {77, {FromRoom, 82, 0}, 400, 444, 0, 80, 160, EntryLaidOut},  // L: centre of its door back to room 82
    {78, {FromRoom, 77, 0}, 60, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 77
    {79, {FromRoom, 77, 0}, 59, 405, 0, 0, 120, EntryLaidOut},  // L: centre of its door back to room 77
    {80, {FromRoom, 77, 0}, 38, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 77
    {81, {FromRoom, 77, 0}, 33, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 77
    {82, {FromRoom, 77, 0}, 51, 160, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 77
    {82, {FromRoom, 83, 0}, 558, 83, 0, 160, 0, EntryLaidOut},  // L: centre of its door back to room 83
    {82, {FromRoom, 84, 0}, 766, 605, 0, 160, 320, EntryLaidOut},  // L: centre of its door back to room 84
    {82, {FromRoom, 85, 0}, 51, 604, 0, 0, 320, EntryLaidOut},  // L: centre of its door back to room 85
    {83, {FromRoom, 82, 0}, 59, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 82
    {84, {FromRoom, 82, 0}, 59, 285, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 82
    {85, {FromRoom, 82, 0}, 51, 286, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 82
    {86, {FromRoom, 85, 0}, 320, 32, 0, 0, 0, EntryLaidOut},  // L: dropped in at the top
    {86, {FromRoom, 87, 0}, 587, 450, 0, 0, 160, EntryLaidOut},  // L: centre of its door back to room 87
    {87, {FromRoom, 7, 0}, 523, 20000, 0, 0, 0, EntryGiven},
    {87, {FromRoom, 86, 0}, 67, 304, 0, 0, 0, EntryGiven},
    {87, {FromRoom, 93, 0}, 608, 304, 0, 0, 0, EntryGiven},
    {87, {Always, 0, 0}, 523, 0, kKeepY, 0, 0, EntryGiven},
    {93, {FromRoom, 87, 0}, 32, 550, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 87, at the middle of the exit
    {93, {FromRoom, 94, 0}, 2968, 500, 0, 2360, 220, EntryLaidOut},  // L: inside its right exit back to room 94, at the middle of the exit
    {94, {FromRoom, 93, 0}, 32, 470, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 93, at the middle of the exit
    {94, {FromRoom, 95, 0}, 2968, 500, 0, 2360, 220, EntryLaidOut},  // L: inside its right exit back to room 95, at the middle of the exit
    {95, {FromRoom, 94, 0}, 32, 563, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 94, at a standing height of the room
    {95, {FromRoom, 96, 0}, 2968, 563, 0, 2360, 220, EntryLaidOut},  // L: inside its right exit back to room 96, at a standing height of the room
    {96, {FromRoom, 95, 0}, 32, 550, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 95, at the middle of the exit
    {96, {FromRoom, 97, 0}, 608, 550, 0, 0, 220, EntryLaidOut},  // L: inside its right exit back to room 97, at the middle of the exit
    {97, {FromRoom, 96, 0}, 32, 550, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 96, at the middle of the exit
    {97, {FromRoom, 98, 0}, 608, 550, 0, 0, 220, EntryLaidOut},  // L: inside its right exit back to room 98, at the middle of the exit
    {98, {FromRoom, 97, 0}, 32, 550, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 97, at the middle of the exit
    {98, {FromRoom, 99, 0}, 608, 550, 0, 0, 220, EntryLaidOut},  // L: inside its right exit back to room 99, at the middle of the exit
    {99, {FromRoom, 98, 0}, 32, 500, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 98, at the middle of the exit
    {99, {FromRoom, 100, 0}, 2968, 500, 0, 2360, 220, EntryLaidOut},  // L: inside its right exit back to room 100, at the middle of the exit
    {100, {FromRoom, 99, 0}, 32, 500, 0, 0, 220, EntryLaidOut},  // L: inside its left exit back to room 99, at the middle of the exit
    {100, {FromRoom, 101, 0}, 2968, 500, 0, 2360, 220, EntryLaidOut},  // L: inside its right exit back to room 101, at the middle of the exit
    {101, {FromRoom, 100, 0}, 32, 343, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 100, at a standing height of the room
    {101, {FromRoom, 102, 0}, 608, 343, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 102, at a standing height of the room
    {102, {FromRoom, 101, 0}, 32, 460, 0, 0, 120, EntryLaidOut},  // L: inside its left exit back to room 101, at the middle of the exit
    {102, {FromRoom, 106, 0}, 608, 460, 0, 0, 120, EntryLaidOut},  // L: inside its right exit back to room 106, at the middle of the exit
    {106, {FromRoom, 7, 0}, 458, 20000, 0, 0, 0, EntryGiven},
    {106, {FromRoom, 102, 0}, 35, 311, 0, 0, 0, EntryGiven},
    {106, {FromRoom, 108, 0}, 608, 311, 0, 0, 0, EntryGiven},
    {106, {Always, 0, 0}, 458, 0, kKeepY, 0, 0, EntryGiven},
    {108, {FromRoom, 106, 0}, 32, 326, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 106, at the middle of the exit
    {108, {FromRoom, 110, 0}, 608, 326, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 110, at the middle of the exit
    {110, {FromRoom, 108, 0}, 32, 212, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 108, at the middle of the exit
    {110, {FromRoom, 111, 0}, 608, 212, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 111, at the middle of the exit
    {111, {FromRoom, 110, 0}, 32, 511, 0, 0, 270, EntryLaidOut},  // L: inside its left exit back to room 110, at the middle of the exit
    {111, {FromRoom, 112, 0}, 66, 162, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 112
    {111, {FromRoom, 120, 0}, 940, 163, 0, 360, 0, EntryLaidOut},  // L: centre of its door back to room 120
    {111, {FromRoom, 125, 0}, 940, 565, 0, 360, 270, EntryLaidOut},  // L: centre of its door back to room 125
    {111, {FromRoom, 134, 0}, 500, 492, 0, 180, 252, EntryLaidOut},  // L: centre of its door back to room 134
    {112, {FromRoom, 111, 0}, 64, 295, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 111
    {112, {FromRoom, 113, 0}, 939, 295, 0, 360, 0, EntryLaidOut},  // L: centre of its door back to room 113
    {113, {FromRoom, 112, 0}, 64, 300, 0, 0, 60, EntryLaidOut},  // L: centre of its door back to room 112
    {113, {FromRoom, 114, 0}, 64, 46, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 114
    {113, {FromRoom, 116, 0}, 734, 134, 0, 160, 0, EntryLaidOut},  // L: centre of its door back to room 116
    {113, {FromRoom, 119, 0}, 734, 475, 0, 160, 120, EntryLaidOut},  // L: centre of its door back to room 119
    {114, {FromRoom, 113, 0}, 64, 577, 0, 0, 220, EntryLaidOut},  // L: centre of its door back to room 113
    {114, {FromRoom, 115, 0}, 574, 158, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 115
    {115, {FromRoom, 114, 0}, 60, 319, 0, 0, 79, EntryLaidOut},  // L: centre of its door back to room 114
    {115, {FromRoom, 116, 0}, 1138, 319, 0, 560, 79, EntryLaidOut},  // L: centre of its door back to room 116
    {116, {FromRoom, 113, 0}, 564, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 113
    {116, {FromRoom, 115, 0}, 320, 149, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 115
    {116, {FromRoom, 117, 0}, 64, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 117
    {116, {FromRoom, 119, 0}, 320, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 119
    {117, {FromRoom, 116, 0}, 64, 196, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 116
    {117, {FromRoom, 118, 0}, 64, 477, 0, 0, 120, EntryLaidOut},  // L: centre of its door back to room 118
    {117, {FromRoom, 124, 0}, 64, 357, 0, 0, 117, EntryLaidOut},  // L: centre of its door back to room 124
    {117, {FromRoom, 128, 0}, 734, 129, 0, 160, 0, EntryLaidOut},  // L: centre of its door back to room 128
    {118, {FromRoom, 117, 0}, 1138, 319, 0, 560, 79, EntryLaidOut},  // L: centre of its door back to room 117
    {118, {FromRoom, 122, 0}, 60, 319, 0, 0, 79, EntryLaidOut},  // L: centre of its door back to room 122
    {119, {FromRoom, 113, 0}, 320, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 113
    {119, {FromRoom, 116, 0}, 320, 149, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 116
    {119, {FromRoom, 120, 0}, 574, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 120
    {119, {FromRoom, 132, 0}, 64, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 132
    {120, {FromRoom, 111, 0}, 64, 272, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 111
    {120, {FromRoom, 119, 0}, 574, 272, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 119
    {120, {FromRoom, 121, 0}, 320, 75, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 121
    {120, {FromRoom, 122, 0}, 320, 395, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 122
    {121, {FromRoom, 120, 0}, 317, 300, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 120
    {122, {FromRoom, 118, 0}, 734, 417, 0, 160, 120, EntryLaidOut},  // L: centre of its door back to room 118
    {122, {FromRoom, 120, 0}, 400, 141, 0, 80, 0, EntryLaidOut},  // L: centre of its door back to room 120
    {122, {FromRoom, 123, 0}, 400, 518, 0, 80, 120, EntryLaidOut},  // L: centre of its door back to room 123
    {123, {FromRoom, 122, 0}, 317, 300, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 122
    {124, {FromRoom, 117, 0}, 63, 265, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 117
    {125, {FromRoom, 111, 0}, 733, 545, 0, 160, 220, EntryLaidOut},  // L: centre of its door back to room 111
    {125, {FromRoom, 126, 0}, 66, 545, 0, 0, 220, EntryLaidOut},  // L: centre of its door back to room 126
    {125, {FromRoom, 127, 0}, 66, 163, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 127
    {125, {FromRoom, 129, 0}, 733, 163, 0, 160, 0, EntryLaidOut},  // L: centre of its door back to room 129
    {126, {FromRoom, 125, 0}, 317, 300, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 125
    {127, {FromRoom, 125, 0}, 66, 615, 0, 0, 220, EntryLaidOut},  // L: centre of its door back to room 125
    {127, {FromRoom, 129, 0}, 581, 115, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 129
    {128, {FromRoom, 117, 0}, 66, 615, 0, 0, 220, EntryLaidOut},  // L: centre of its door back to room 117
    {128, {FromRoom, 129, 0}, 581, 90, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 129
    {128, {FromRoom, 130, 0}, 66, 90, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 130
    {129, {FromRoom, 125, 0}, 97, 379, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 125
    {129, {FromRoom, 127, 0}, 172, 170, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 127
    {129, {FromRoom, 128, 0}, 467, 119, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 128
    {129, {FromRoom, 131, 0}, 372, 238, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 131
    {129, {FromRoom, 132, 0}, 541, 379, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 132
    {130, {FromRoom, 128, 0}, 472, 222, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 128
    {131, {FromRoom, 129, 0}, 397, 201, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 129
    {132, {FromRoom, 119, 0}, 574, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 119
    {132, {FromRoom, 129, 0}, 64, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 129
    {132, {FromRoom, 133, 0}, 320, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 133
    {133, {FromRoom, 132, 0}, 317, 300, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 132
    {134, {FromRoom, 111, 0}, 64, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 111
    {134, {FromRoom, 135, 0}, 574, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 135
    {135, {FromRoom, 134, 0}, 69, 425, 0, 0, 120, EntryGiven},
    {135, {FromRoom, 136, 0}, 569, 425, 0, 0, 120, EntryGiven},
    {136, {FromRoom, 135, 0}, 64, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 135
    {136, {FromRoom, 137, 0}, 561, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 137
    {137, {EitherFlagClear, StoryFlag::ThroneAudienceSeen, StoryFlag::ThroneRescueSeen}, 600, 800, 0, 280, 120, EntryGiven},
    {137, {FromRoom, 136, 0}, 114, 424, 0, 0, 120, EntryGiven},
    {137, {FromRoom, 138, 0}, 1078, 424, 0, 560, 120, EntryGiven},
    {138, {FromRoom, 137, 0}, 80, 366, 0, 0, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {138, {FromRoom, 139, 0}, 350, 366, 0, 30, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {138, {FromRoom, 143, 0}, 614, 366, 0, 160, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {139, {FromRoom, 138, 0}, 102, 169, 0, 0, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {139, {FromRoom, 140, 0}, 536, 693, 0, 0, 320, EntryCameraLaidOut},  // L: camera follows the given position
    {140, {FromRoom, 139, 0}, 102, 302, 0, 0, 0, EntryGiven},
    {140, {FromRoom, 157, 0}, 365, 302, 0, 0, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {141, {FromRoom, 142, 0}, 97, 684, 0, 0, 320, EntryLaidOut},  // L: centre of its door back to room 142
    {141, {FromRoom, 143, 0}, 542, 160, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 143
    {142, {FromRoom, 141, 0}, 97, 160, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 141
    {142, {FromRoom, 148, 0}, 541, 684, 0, 0, 320, EntryLaidOut},  // L: centre of its door back to room 148
    {143, {FromRoom, 0, 0}, 574, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 0
    {143, {FromRoom, 138, 0}, 320, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 138
    {143, {FromRoom, 141, 0}, 64, 357, 0, 0, 0, EntryLaidOut},  // L: centre of its door back to room 141
    {146, {FromRoom, 60, 0}, 81, 302, 0, 0, 0, EntryLaidOut},  // L: x: centre of its door back to room 60; y given
    {146, {FromRoom, 147, 0}, 559, 302, 0, 0, 0, EntryLaidOut},  // L: x: centre of its door back to room 147; y given
    {147, {FromRoom, 146, 0}, 86, 424, 0, 0, 120, EntryGiven},
    {148, {FromRoom, 142, 0}, 38, 524, 0, 0, 220, EntryCameraLaidOut},  // L: camera follows the given position
    {148, {FromRoom, 149, 0}, 963, 521, 0, 360, 220, EntryLaidOut},  // L: centre of its door back to room 149
    {149, {FromRoom, 148, 0}, 36, 524, 0, 0, 220, EntryLaidOut},  // L: x: centre of its door back to room 148; y given
    {149, {FromRoom, 150, 0}, 763, 524, 0, 160, 220, EntryLaidOut},  // L: x: centre of its door back to room 150; y given
    {149, {FromRoom, 152, 0}, 400, 524, 0, 80, 220, EntryLaidOut},  // L: x: centre of its door back to room 152; y given
    {150, {FromRoom, 149, 0}, 38, 524, 0, 0, 220, EntryCameraLaidOut},  // L: camera follows the given position
    {152, {FromRoom, 149, 0}, 227, 521, 0, 0, 220, EntryLaidOut},  // L: centre of its door back to room 149
    {152, {FromRoom, 153, 0}, 729, 521, 0, 160, 220, EntryLaidOut},  // L: centre of its door back to room 153
    {153, {FromRoom, 152, 0}, 400, 524, 0, 73, 220, EntryGiven},
    {157, {FromRoom, 140, 0}, 260, 524, 0, 0, 220, EntryGiven},
    {157, {FromRoom, 156, 0}, 260, 524, 0, 0, 220, EntryGiven},
    {157, {FromRoom, 159, 0}, 581, 524, 0, 0, 220, EntryLaidOut},  // L: inside its right exit back to room 159, at a standing height of the room
    {157, {FromRoom, 167, 0}, 520, 524, 0, 0, 220, EntryLaidOut},  // L: on its vehicle-swap point
    {159, {FromRoom, 157, 0}, 36, 780, 0, 0, 520, EntryLaidOut},  // L: inside its left exit back to room 157, at the middle of the exit
    {159, {FromRoom, 160, 0}, 1964, 177, 0, 1360, 0, EntryLaidOut},  // L: inside its right exit back to room 160, at the middle of the exit
    {160, {FromRoom, 159, 0}, 36, 177, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 159, at the middle of the exit
    {160, {FromRoom, 161, 0}, 1964, 1267, 0, 1360, 1020, EntryLaidOut},  // L: inside its right exit back to room 161, at the middle of the exit
    {161, {FromRoom, 160, 0}, 58, 1272, 0, 0, 1020, EntryLaidOut},  // L: inside its left exit back to room 160, at the middle of the exit
    {161, {FromRoom, 162, 0}, 58, 137, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 162, at the middle of the exit
    {162, {FromRoom, 161, 0}, 1464, 1272, 0, 860, 1020, EntryLaidOut},  // L: inside its right exit back to room 161, at the middle of the exit
    {162, {FromRoom, 163, 0}, 36, 443, 0, 0, 203, EntryLaidOut},  // L: inside its left exit back to room 163, at the middle of the exit
    {163, {FromRoom, 162, 0}, 604, 287, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 162, at the middle of the exit
    {163, {FromRoom, 164, 0}, 36, 287, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 164, at the middle of the exit
    {164, {FromRoom, 163, 0}, 1464, 174, 0, 860, 0, EntryLaidOut},  // L: inside its right exit back to room 163, at the middle of the exit
    {164, {FromRoom, 165, 0}, 36, 179, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 165, at the middle of the exit
    {165, {FromRoom, 164, 0}, 604, 293, 0, 0, 0, EntryLaidOut},  // L: inside its right exit back to room 164, at the middle of the exit
    {165, {FromRoom, 166, 0}, 36, 293, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 166, at the middle of the exit
    {166, {FromRoom, 165, 0}, 302, 1307, 0, 0, 1020, EntryLaidOut},  // L: inside its right exit back to room 165, at the middle of the exit
    {166, {FromRoom, 167, 0}, 1941, 361, 0, 1360, 121, EntryLaidOut},  // L: inside its right exit back to room 167, at the middle of the exit
    {167, {FromRoom, 157, 0}, 450, 304, 0, 0, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {167, {FromRoom, 166, 0}, 36, 304, 0, 0, 0, EntryLaidOut},  // L: inside its left exit back to room 166, at a standing height of the room
    {170, {FromRoom, 167, 0}, 400, 32, 0, 80, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {171, {FromRoom, 170, 0}, 178, 234, 0, 0, 0, EntryCameraLaidOut},  // L: camera follows the given position
    {175, {Always, 0, 0}, 0, -100, 0, 0, 0, EntryGiven},
};
const int32_t kEntryRowCount = sizeof kEntryRows / sizeof kEntryRows[0];
