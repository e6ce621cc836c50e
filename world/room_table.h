// The room table: the fixed description of every room the room loader can
// build, keyed by room id (0..175; 137 ids have a row).
//
// Every file name a room needs lives here and only here: the room loader
// reads it to build a room, and the stand-in data generator reads the same
// rows to write every terrain file, room picture, layer and treasure picture,
// so the two can never disagree. All texts and paths are narrow literals,
// code page 932 at run time, as the game library expects them.
#pragma once

#include <cstdint>

constexpr int32_t kRoomIdCount = 176;      // room ids 0..175
constexpr int32_t kRoomRowCount = 137;     // ids that have a row
constexpr int32_t kTreasureCount = 46;     // treasure index = item index - 10
constexpr int32_t kTutorialBoardCount = 11;
constexpr int32_t kMaxChestTreasures = 3;  // most chests in one room (room 93)

// Pictures a room loads beyond its own picture, layers and chest treasures.
enum RoomExtraPictures : uint8_t {
    NoExtraPictures = 0,
    AllTreasureImages = 1,    // room 4, whose treasure book shows all 46
    TutorialBoardImages = 2,  // room 10, whose explanation events draw them
};

// One room. Constant data. A path of nullptr means "none": rooms 156 and 175
// have no terrain file and no room picture, and a layer a room does not list
// stays unloaded.
struct RoomRow {
    int32_t roomId;
    const char* areaLabel;    // first card text, drawn at (270, 158); blanks kept
    const char* roomName;     // second card text, drawn at (235, 208); blanks kept
    const char* terrainFile;  // full path under "./dat/"
    int32_t preset;           // written to terrainLineCount before the file is read; -1 none
    int32_t width, height;    // world pixels; 0 x 0 leaves the bounds as they were (room 156)
    const char* picture;      // into roomImage
    const char* layerA;       // background layers, drawn with parallax
    const char* layerB;
    const char* layerC;
    const char* layerFront;   // drawn over the player in some rooms
    int8_t chestTreasures[kMaxChestTreasures];  // treasure indexes of the room's chests
    int8_t chestTreasureCount;
    RoomExtraPictures extraPictures;
};

// The rows in increasing room id.
extern const RoomRow kRoomRows[kRoomRowCount];

// The picture of each treasure, by treasure index.
extern const char* const kTreasureImageFiles[kTreasureCount];

// Room 10's explanation boards, loaded into tutorialBoards[0..10] in this order.
extern const char* const kTutorialBoardFiles[kTutorialBoardCount];

// The row of a room, or nullptr for an id without a block (3, 8, 9, 16, ...
// and every id outside 0..175).
const RoomRow* FindRoomRow(int32_t roomId);
