// Room arrival: where the player and the camera start in a room, the save
// points, and which music a room change starts or stops.
//
// The room loader applies these in the order of its room block: entry row,
// water rule, entry music, save-point arrival (which overrides the entry and
// applies its own music), ambient loop. The tables are constant data; the
// functions below only look things up, except the Apply... functions, which
// write the values they name.
#pragma once

#include <cstdint>

// The values a room change is judged by, taken together so that a lookup can
// be tried on any arrival without touching the game state. A value built
// for each lookup.
struct ArrivalContext {
    int32_t roomId;             // the room being built
    int32_t previousRoomId;     // the room the player comes from
    int32_t entryPointId;       // the door's entry point (0 for most doors)
    int32_t storyStage;
    const uint8_t* eventFlags;  // the 200 story flags; nullptr reads them all as 0
};

// The arrival now being loaded, read from gameState.
ArrivalContext CurrentArrival();

// What a row tests. a and b are the row's two numbers.
enum ArrivalTest : uint8_t {
    Always = 0,               // holds for every arrival (a room's last row)
    FromRoom = 1,             // previousRoomId == a
    FromRoomAtEntry = 2,      // previousRoomId == a and entryPointId == b
    FromRoomsBetween = 3,     // a <= previousRoomId <= b
    FromRoomsOutside = 4,     // previousRoomId < a or previousRoomId > b
    FromRoomAtStage = 5,      // previousRoomId == a and storyStage == b
    FromRoomAtStageFrom = 6,  // previousRoomId == a and storyStage >= b
    StageIs = 7,              // storyStage == a
    StageFrom = 8,            // storyStage >= a
    FlagIs = 9,               // eventFlags[a] == b
    EitherFlagClear = 10,     // eventFlags[a] == 0 or eventFlags[b] == 0
};

struct ArrivalCondition {
    ArrivalTest test;
    int16_t a;
    int16_t b;
};

bool ArrivalConditionHolds(ArrivalCondition condition, const ArrivalContext& arrival);

// ---- Entry rows --------------------------------------------------------

// Where a row's values come from. The rows the room scripts leave as a bare
// condition are laid out by us from the room's doors and exits.
enum EntryOrigin : uint8_t {
    EntryGiven = 0,          // every value as the room design gives it
    EntryCameraLaidOut = 1,  // position given; the camera laid out by us
    EntryLaidOut = 2,        // position (or part of it) and camera laid out by us
};

// Bits of EntryRow::keep: that coordinate of the player stays as it was.
constexpr uint8_t kKeepX = 1;
constexpr uint8_t kKeepY = 2;

// One way into a room. Constant data. Rows of one room never overlap, and
// a room's rows are tried in table order.
struct EntryRow {
    int16_t roomId;
    ArrivalCondition when;
    int32_t x, y;             // player position, world pixels
    uint8_t keep;             // kKeepX | kKeepY
    int32_t cameraX, cameraY; // top-left of the view; (0, 0) when a row sets none
    EntryOrigin origin;
};

extern const EntryRow kEntryRows[];
extern const int32_t kEntryRowCount;

// The first row of the room whose condition holds, or nullptr: the player
// then keeps the position it had and the camera stays at (0, 0).
const EntryRow* FindEntryRow(const ArrivalContext& arrival);

// Writes the row's player position (leaving kept coordinates alone) and its
// camera.
void ApplyEntryRow(const EntryRow& row);

// ---- Music -------------------------------------------------------------

struct MusicFile {
    const char* path;  // under "./dat/music/"
    int32_t loopMs;    // where playback resumes after the end of the file
};

// The music files of room arrivals; each has one loop point wherever it starts.
enum MusicId : int8_t {
    NoMusic = -1,
    MusicCastle = 0,         // 城
    MusicVillage,            // 村
    MusicVillageWithoutLuna, // ルナのいない村
    MusicWorkshop,           // ペケジ
    MusicTraining,           // テッケン
    MusicOblivion,           // 忘却
    MusicRuins,              // 遺跡
    MusicLaboratory,         // ギョクロ
    MusicBossBattle,         // ボス戦
    MusicNadir,              // 天底
    MusicDeepLayer,          // 深層、資料室
    MusicTension,            // 緊迫
    MusicFortress,           // 要塞
    kMusicFileCount,
};

extern const MusicFile kMusicFiles[kMusicFileCount];

// What a rule does to the music.
enum MusicAction : uint8_t {
    KeepMusic = 0,   // the music of the previous room goes on
    StartMusic = 1,  // delete the playing music, stream the file, loop it
    StopMusic = 2,   // delete the playing music; the room is silent
};

// A music action with its file; altFile replaces file when altWhen holds
// (a later story stage, a story flag).
struct MusicChoice {
    MusicAction action;
    MusicId file;
    MusicId altFile;
    ArrivalCondition altWhen;
};

// One music rule: in roomId, when `when` holds, do `music`. A room's rules
// are tried in table order and the first that holds applies.
struct MusicRule {
    int16_t roomId;
    ArrivalCondition when;
    MusicChoice music;
};

extern const MusicRule kMusicRules[];
extern const int32_t kMusicRuleCount;

// The outcome of a rule for one arrival; file is set for StartMusic only.
struct MusicDecision {
    MusicAction action;
    const MusicFile* file;
};

// The entry music of an arrival; KeepMusic when no rule of the room holds.
MusicDecision DecideEntryMusic(const ArrivalContext& arrival);
MusicDecision DecideMusicChoice(const MusicChoice& choice, const ArrivalContext& arrival);

// Carries out a decision on musicHandle: a start deletes the playing music,
// loads the file as a stream, sets its loop point and plays it looping from
// the top; a stop deletes it and leaves musicHandle 0.
void ApplyMusicDecision(MusicDecision decision);

// ---- Save points -------------------------------------------------------

constexpr int32_t kSavePointCount = 28;

// The arrival from a save file in a room that holds a save point.
struct SavePoint {
    int16_t roomId;
    int32_t x, y;
    int32_t cameraX, cameraY;
    MusicChoice music;  // KeepMusic where the room's own rule stops the music
};

extern const SavePoint kSavePoints[kSavePointCount];

// The save point of a room, or nullptr (the room keeps loadedFromSave as it is).
const SavePoint* FindSavePoint(int32_t roomId);

// Puts the player and the camera at the save point.
void ApplySavePointPosition(const SavePoint& point);

// ---- Water and ambience ------------------------------------------------

// The water rule of a room change: 1 entering room 30 from room 55, 0
// entering room 55 from room 30, -1 (inWater untouched) for every other.
int32_t EntryWaterState(const ArrivalContext& arrival);

// Rooms whose ambient loop ("./dat/se/空.wav") plays while the player stays:
// 44, 140, 156 and 157.
bool RoomLoopsAmbientSound(int32_t roomId);
