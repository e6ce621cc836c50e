// The map from room id to room script.
#include "story/rooms/room_scripts.h"

#include "frame/game_state.h"
#include "world/room_table.h"

namespace {

// The highest room whose script RunRoomEventsLow runs.
constexpr int32_t kLastLowScriptRoom = 10;

// Maps each room id to its script: a list of id and function rows is turned at compile time into
// an array indexed by id, with nullptr for every id that has no row, and FindRoomScript
// range-checks the id before reading it. RunRoomEvents sends the current room to the low or high
// runner by id, and each runner checks its own range again before calling the script. A row with
// an id outside the array stops the build, since kRoomScripts must be a constant expression; a
// repeated id keeps the later row's function.
struct RoomScriptRow {
    int16_t roomId;
    RoomScript run;
};

// Every scripted room; the rooms not listed (3, 8, 9, 16 to 18, 34 to 43,
// 45, 46, 88 to 92, 103 to 105, 107, 109, 144, 145, 151, 154, 155, 158,
// 168, 169 and 172 to 174) have no script.
constexpr RoomScriptRow kRoomScriptRows[] = {
    {0, RunRoom0Script},
    {1, RunRoom1Script},
    {2, RunRoom2Script},
    {4, RunRoom4Script},
    {5, RunRoom5Script},
    {6, RunRoom6Script},
    {7, RunRoom7Script},
    {10, RunRoom10Script},
    {11, RunRoom11Script},
    {12, RunRoom12Script},
    {13, RunRoom13Script},
    {14, RunRoom14Script},
    {15, RunRoom15Script},
    {19, RunRoom19Script},
    {20, RunRoom20Script},
    {21, RunRoom21Script},
    {22, RunRoom22Script},
    {23, RunRoom23Script},
    {24, RunRoom24Script},
    {25, RunRoom25Script},
    {26, RunRoom26Script},
    {27, RunRoom27Script},
    {28, RunRoom28Script},
    {29, RunRoom29Script},
    {30, RunRoom30Script},
    {31, RunRoom31Script},
    {32, RunRoom32Script},
    {33, RunRoom33Script},
    {44, RunRoom44Script},
    {47, RunRoom47Script},
    {48, RunRoom48Script},
    {49, RunRoom49Script},
    {50, RunRoom50Script},
    {51, RunRoom51Script},
    {52, RunRoom52Script},
    {53, RunRoom53Script},
    {54, RunRoom54Script},
    {55, RunRoom55Script},
    {56, RunRoom56Script},
    {57, RunRoom57Script},
    {58, RunRoom58Script},
    {59, RunRoom59Script},
    {60, RunRoom60Script},
    {61, RunRoom61Script},
    {62, RunRoom62Script},
    {63, RunRoom63Script},
    {64, RunRoom64Script},
    {65, RunRoom65Script},
    {66, RunRoom66Script},
    {67, RunRoom67Script},
    {68, RunRoom68Script},
    {69, RunRoom69Script},
    {70, RunRoom70Script},
    {71, RunRoom71Script},
    {72, RunRoom72Script},
    {73, RunRoom73Script},
    {74, RunRoom74Script},
    {75, RunRoom75Script},
    {76, RunRoom76Script},
    {77, RunRoom77Script},
    {78, RunRoom78Script},
    {79, RunRoom79Script},
    {80, RunRoom80Script},
    {81, RunRoom81Script},
    {82, RunRoom82Script},
    {83, RunRoom83Script},
    {84, RunRoom84Script},
    {85, RunRoom85Script},
    {86, RunRoom86Script},
    {87, RunRoom87Script},
    {93, RunRoom93Script},
    {94, RunRoom94Script},
    {95, RunRoom95Script},
    {96, RunRoom96Script},
    {97, RunRoom97Script},
    {98, RunRoom98Script},
    {99, RunRoom99Script},
    {100, RunRoom100Script},
    {101, RunRoom101Script},
    {102, RunRoom102Script},
    {106, RunRoom106Script},
    {108, RunRoom108Script},
    {110, RunRoom110Script},
    {111, RunRoom111Script},
    {112, RunRoom112Script},
    {113, RunRoom113Script},
    {114, RunRoom114Script},
    {115, RunRoom115Script},
    {116, RunRoom116Script},
    {117, RunRoom117Script},
    {118, RunRoom118Script},
    {119, RunRoom119Script},
    {120, RunRoom120Script},
    {121, RunRoom121Script},
    {122, RunRoom122Script},
    {123, RunRoom123Script},
    {124, RunRoom124Script},
    {125, RunRoom125Script},
    {126, RunRoom126Script},
    {127, RunRoom127Script},
    {128, RunRoom128Script},
    {129, RunRoom129Script},
    {130, RunRoom130Script},
    {131, RunRoom131Script},
    {132, RunRoom132Script},
    {133, RunRoom133Script},
    {134, RunRoom134Script},
    {135, RunRoom135Script},
    {136, RunRoom136Script},
    {137, RunRoom137Script},
    {138, RunRoom138Script},
    {139, RunRoom139Script},
    {140, RunRoom140Script},
    {141, RunRoom141Script},
    {142, RunRoom142Script},
    {143, RunRoom143Script},
    {146, RunRoom146Script},
    {147, RunRoom147Script},
    {148, RunRoom148Script},
    {149, RunRoom149Script},
    {150, RunRoom150Script},
    {152, RunRoom152Script},
    {153, RunRoom153Script},
    {156, RunRoom156Script},
    {157, RunRoom157Script},
    {159, RunRoom159Script},
    {160, RunRoom160Script},
    {161, RunRoom161Script},
    {162, RunRoom162Script},
    {163, RunRoom163Script},
    {164, RunRoom164Script},
    {165, RunRoom165Script},
    {166, RunRoom166Script},
    {167, RunRoom167Script},
    {170, RunRoom170Script},
    {171, RunRoom171Script},
    {175, RunRoom175Script},
};

// The array is wrapped in a struct so a constexpr function can return it by value, which a bare
// array cannot be.
struct RoomScriptTable {
    RoomScript byRoom[kRoomIdCount];
};

constexpr RoomScriptTable BuildRoomScriptTable() {
    // The {} zero-initialises the array, which leaves every room without a row at nullptr.
    RoomScriptTable table{};
    for (const RoomScriptRow& row : kRoomScriptRows) table.byRoom[row.roomId] = row.run;
    return table;
}

// Built during compilation; nothing runs at start-up to fill it.
constexpr RoomScriptTable kRoomScripts = BuildRoomScriptTable();

// A room without a script simply does nothing this frame.
void RunScriptOf(int32_t roomId) {
    const RoomScript run = FindRoomScript(roomId);
    if (run != nullptr) run();
}

}  // namespace

RoomScript FindRoomScript(int32_t roomId) {
    // Example: ids -1 and kRoomIdCount both get nullptr here, and unlisted ids such as 3 or 107
    // get nullptr from the table.
    if (roomId < 0 || roomId >= kRoomIdCount) return nullptr;
    return kRoomScripts.byRoom[roomId];
}

void RunRoomEvents() {
    // Room 10 goes to the low runner and room 11 to the high one; a negative id also lands in the
    // low runner, which drops it.
    if (gameState.roomId <= kLastLowScriptRoom) {
        RunRoomEventsLow();
    } else {
        RunRoomEventsHigh();
    }
}

void RunRoomEventsLow() {
    // Checks both ends, so a direct call for another room does nothing.
    if (gameState.roomId < 0 || gameState.roomId > kLastLowScriptRoom) return;
    RunScriptOf(gameState.roomId);
}

void RunRoomEventsHigh() {
    // Only the lower end is checked here; ids at or past kRoomIdCount are turned away by
    // FindRoomScript.
    if (gameState.roomId <= kLastLowScriptRoom) return;
    RunScriptOf(gameState.roomId);
}
