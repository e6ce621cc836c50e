// zorne-replay: runs the real game headless from an input script and reports
// what happened (state, pictures, the library's call log).
//
// The same script, seed and options give the same result on every run, so a
// report can be reproduced exactly.
//
// Usage: zorne-replay [options]
//   --dir DIR            working directory of the run (holds dat/; saves land there)
//   --frames N           passes of the frame loop to run (0: until the game ends)
//                        up to kMostPasses
//   --input FILE         lines "PASS BUTTONS": BUTTONS is a comma list of
//                        left,up,right,down,x,z,s,esc,c,a, pad:N, or "-";
//                        held from that pass (1-based) until the next line
//   --state FILE         a 6612-byte game-state image copied in after start-up,
//                        held to what a save can hold (DescribeRecordFault)
//   --set NAME=VALUE     before the first pass (repeatable); see kSettable;
//                        enemy[N].FIELD at the end of the first in-game pass;
//                        flag[N] or flag[NAME], a story flag by its name
//   --set-at PASS:NAME=VALUE  at the end of that pass (repeatable)
//   --seed N             seed of both random generators
//   --clock-start MS     first value of the clock
//   --frame-ms MS        clock step per flip, 0..kLongestFrameMs (default: 17, 17, 16 repeating)
//   --shot PASS:FILE.png the picture shown at the end of that pass (repeatable)
//   --dump FILE          JSON of the state at the end
//   --trace FILE         the same fields as one JSON line per pass
//   --log FILE           the library's call log as JSON lines
//   --screen NAME        a stand-in talk opening a village screen (upgrade,
//                        exchange, bestiary, treasure-book) in place of the
//                        in-game frame, from the first pass in scene InGame
//   --talk ROWS          confirm every message once typed, answer the choices by ROWS
//   --stop-when NAME=VALUE[,NAME=VALUE...]  end at the end of the first pass
//                        where all of one option's conditions hold (repeatable:
//                        any one option holding ends the run)
//   --foe-hp N           at the end of every pass outside a boss or guardian
//                        fight, every live enemy of the room holds at most N
//                        hit points (also those that stream in fresh later):
//                        the fights with ordinary enemies shortened at once
//   --legs FILE          one unbroken game told in legs, one line of FILE per
//                        leg with the leg's own --input, --talk, --frames,
//                        --stop-when, --foe-hp, --dump, and --set and --set-at
//                        of enemy fields and playerHp (the fights' shortcuts);
//                        see ReadLegs
//
// Every number must fit where it goes (ParseNumber, ParseSetValue), and
// every report's folder must take it (CheckReportPath), or the run is
// refused before it starts. Exit status: 0 when the run went and wrote every
// report; 1 when the game did not start or a report was not written; 2 for
// a refused option, input file or state.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "action/shots.h"
#include "dxlib.h"
#include "events/dialogue.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "game/frame_loop.h"
#include "frame/random.h"
#include "frame/scene.h"
#include "frame/story_flags.h"
#include "headless.h"
#include "read_file.h"
#include "screens/save_files.h"
#include "text_convert.h"
#include "tools/screen_talks.h"
#include "world/field.h"
#include "world/room_enemies.h"
#include "world/room_loader.h"
#include "world/terrain.h"

namespace {

// Passes are counted in 32 bits, as the game counts its frames: a pass is
// 1 to this, and --frames runs up to this many.
constexpr long kMostPasses = INT32_MAX;
// --frame-ms: from 0, a clock that stands still at every flip (it moves only
// while the game waits: a movie, a sound it waits for, a timed pause), to a
// second a flip.
constexpr long kLongestFrameMs = 1000;

struct RunOptions {
    std::string dir = ".";
    long frames = 0;
    std::string inputFile;
    std::string stateFile;
    std::vector<std::pair<std::string, std::string>> sets;
    std::map<long, std::vector<std::pair<std::string, std::string>>> setsAt;
    bool seedGiven = false;
    uint32_t seed = 1;
    bool clockGiven = false;
    uint32_t clockStart = 0;
    int frameMs = -1;
    std::map<long, std::vector<std::string>> shots;
    std::string dumpFile;
    std::string traceFile;
    std::string logFile;
    std::string screen;
    std::vector<int> talkRows;  // empty: no talking
    std::vector<std::vector<std::pair<std::string, std::string>>> stopWhen;  // any of all
    long foeHp = -1;  // -1: the room's ordinary enemies keep their hit points
    std::string legsFile;
};

constexpr const char* kUsage =
    "usage: zorne-replay [--dir DIR] [--frames N] [--input FILE] [--state FILE] [--set NAME=VALUE]...\n"
    "                    [--set-at PASS:NAME=VALUE]... [--seed N] [--clock-start MS] [--frame-ms MS]\n"
    "                    [--shot PASS:FILE.png]...\n"
    "                    [--dump FILE] [--trace FILE] [--log FILE] [--screen NAME] [--talk ROWS]\n"
    "                    [--stop-when NAME=VALUE[,NAME=VALUE...]]... [--foe-hp N] [--legs FILE]\n";

// The whole option list, for --help.
constexpr const char* kOptionHelp =
    "Runs the game headless from an input script and reports what happened.\n"
    "  --dir DIR            working directory of the run: holds dat/ (the game's data, or the\n"
    "                       stand-in data that zorne-standin-data DIR writes); saves and Log.txt land there\n"
    "  --frames N           passes of the frame loop to run (0: until the game ends), at most 2147483647\n"
    "  --input FILE         lines \"PASS BUTTONS\": from that pass on hold BUTTONS, a comma list of\n"
    "                       left,up,right,down,x,z,s,esc,c,a and pad:N, or \"-\" for none\n"
    "  --state FILE         a 6612-byte game-state image copied in after start-up: a regular file whose\n"
    "                       values are all ones a save can hold, as the load screen checks them (a field\n"
    "                       no save could hold is written with --set, after the image)\n"
    "  --set NAME=VALUE     before the first pass (repeatable); enemy[N].FIELD at the end of the\n"
    "                       first in-game pass; a story flag is flag[N] or flag[NAME] by its name in\n"
    "                       frame/story_flags.h (flag[FormSwitchEnabled] is flag[11])\n"
    "  --set-at PASS:NAME=VALUE  at the end of that pass (repeatable)\n"
    "  --seed N             seed of both random generators, 0 to 4294967295\n"
    "  --clock-start MS     first value of the clock, 0 to 4294967295\n"
    "  --frame-ms MS        clock step per flip, 0 to 1000 (default: 17, 17, 16 repeating); 0 holds the\n"
    "                       clock still at every flip, so it moves only while the game waits\n"
    "  --shot PASS:FILE.png the picture shown at the end of that pass (repeatable)\n"
    "  --dump FILE          JSON of the state at the end\n"
    "  --trace FILE         the same fields as one JSON line per pass\n"
    "  --log FILE           the library's call log as JSON lines\n"
    "  --screen NAME        a stand-in talk opening a village screen (upgrade, exchange, bestiary,\n"
    "                       treasure-book) in place of the in-game frame\n"
    "  --talk ROWS          confirm every message once typed, answer the choices by ROWS\n"
    "  --stop-when NAME=VALUE[,NAME=VALUE...]  end after the first pass where all of one option's\n"
    "                       conditions hold (repeatable); NAME as for --set, story flags by name too\n"
    "  --foe-hp N           outside boss and guardian fights, every live enemy holds at most N hit points\n"
    "  --legs FILE          one unbroken game in legs, a line of FILE per leg with its own --input,\n"
    "                       --talk, --frames, --stop-when, --foe-hp, --dump, --set and --set-at\n"
    "  --help               this text\n"
    "A pass is 1 to 2147483647. A --set or --stop-when value must fit its field: a whole number within\n"
    "32 bits, 0 to 255 for a byte field (flags, chests, loadedFromSave, ...), a finite number for a\n"
    "position. Report files are relative to where the runner was started; a report whose folder is\n"
    "missing or cannot be written is refused before the run.\n"
    "Exit status: 0 when the run went and wrote every report; 1 when the game did not start or a\n"
    "report was not written; 2 for a refused option, input file or state.\n";

[[noreturn]] void Usage(const char* message) {
    fprintf(stderr, "zorne-replay: %s\n%s", message, kUsage);
    DxLib_End();  // a refused --set comes after the start: shut down cleanly
    exit(2);
}

[[noreturn]] void Help() {
    printf("%s%s", kUsage, kOptionHelp);
    exit(0);
}

// A whole number as C reads it (decimal, 0x hex, 0 octal) from lowest to
// highest; anything else ends the run with the usage, naming `what`.
long ParseNumber(const std::string& text, const char* what, long lowest = LONG_MIN, long highest = LONG_MAX) {
    char* end = nullptr;
    errno = 0;
    const long v = strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0') Usage((std::string("not a number for ") + what + ": " + text).c_str());
    if (errno == ERANGE || v < lowest || v > highest) {
        Usage((std::string(what) + " takes " + std::to_string(lowest) + " to " + std::to_string(highest) + ", not " +
               text)
                  .c_str());
    }
    return v;
}

// A pass number of an option or a script line: 1 to kMostPasses.
long ParsePass(const std::string& text, const char* what) {
    return ParseNumber(text, what, 1, kMostPasses);
}

RunOptions ParseOptions(int argc, char** argv) {
    RunOptions o;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage((arg + " needs a value").c_str());
            return argv[++i];
        };
        if (arg == "--dir") o.dir = value();
        else if (arg == "--frames") o.frames = ParseNumber(value(), "--frames", 0, kMostPasses);
        else if (arg == "--input") o.inputFile = value();
        else if (arg == "--state") o.stateFile = value();
        else if (arg == "--set") {
            std::string v = value();
            size_t eq = v.find('=');
            if (eq == std::string::npos) Usage("--set takes NAME=VALUE");
            o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--set-at") {
            std::string v = value();
            size_t colon = v.find(':');
            size_t eq = v.find('=', colon == std::string::npos ? 0 : colon);
            if (colon == std::string::npos || eq == std::string::npos) Usage("--set-at takes PASS:NAME=VALUE");
            const long pass = ParsePass(v.substr(0, colon), "the pass of --set-at");
            o.setsAt[pass].emplace_back(v.substr(colon + 1, eq - colon - 1), v.substr(eq + 1));
        } else if (arg == "--seed") {
            o.seedGiven = true;
            o.seed = static_cast<uint32_t>(ParseNumber(value(), "--seed", 0, UINT32_MAX));
        } else if (arg == "--clock-start") {
            o.clockGiven = true;
            o.clockStart = static_cast<uint32_t>(ParseNumber(value(), "--clock-start", 0, UINT32_MAX));
        } else if (arg == "--frame-ms") {
            o.frameMs = static_cast<int>(ParseNumber(value(), "--frame-ms", 0, kLongestFrameMs));
        }
        else if (arg == "--shot") {
            std::string v = value();
            size_t colon = v.find(':');
            if (colon == std::string::npos) Usage("--shot takes PASS:FILE.png");
            o.shots[ParsePass(v.substr(0, colon), "the pass of --shot")].push_back(v.substr(colon + 1));
        } else if (arg == "--dump") o.dumpFile = value();
        else if (arg == "--trace") o.traceFile = value();
        else if (arg == "--log") o.logFile = value();
        else if (arg == "--screen") o.screen = value();
        else if (arg == "--talk") {
            std::stringstream list(value());
            std::string row;
            while (std::getline(list, row, ',')) {
                o.talkRows.push_back(static_cast<int>(ParseNumber(row, "a choice row of --talk", 0, 2)));
            }
            if (o.talkRows.empty()) Usage("--talk takes a comma list of choice rows");
        } else if (arg == "--stop-when") {
            std::stringstream all(value());
            std::vector<std::pair<std::string, std::string>> conditions;
            for (std::string v; std::getline(all, v, ',');) {
                size_t eq = v.find('=');
                if (eq == std::string::npos) Usage("--stop-when takes NAME=VALUE[,NAME=VALUE...]");
                conditions.emplace_back(v.substr(0, eq), v.substr(eq + 1));
            }
            if (conditions.empty()) Usage("--stop-when takes NAME=VALUE[,NAME=VALUE...]");
            o.stopWhen.push_back(conditions);
        } else if (arg == "--foe-hp") {
            o.foeHp = ParseNumber(value(), "--foe-hp", 1, INT32_MAX);
        }
        else if (arg == "--legs") o.legsFile = value();
        else if (arg == "--help" || arg == "-h") Help();
        else Usage(("unknown option " + arg).c_str());
    }
    return o;
}

// ---- the input script --------------------------------------------------------

// Key codes of the logical buttons' keys, by the names the script uses.
const struct {
    const char* name;
    int key;
} kKeyNames[] = {
    {"left", 203}, {"up", 200}, {"right", 205}, {"down", 208}, {"x", 45},
    {"z", 44},     {"s", 31},   {"esc", 1},     {"c", 46},     {"a", 30},
};

struct ScriptLine {
    long pass;
    HeadlessInput input;
};

std::vector<ScriptLine> ReadScript(const std::string& path) {
    std::vector<ScriptLine> lines;
    if (path.empty()) return lines;
    std::ifstream in(path);
    if (!in) Usage(("cannot read the input script " + path).c_str());
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        lineNumber++;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] == '#') continue;
        std::istringstream fields(text);
        std::string passText, buttons;
        fields >> passText >> buttons;
        ScriptLine line{};
        line.pass = ParsePass(passText, "a script line's pass");
        if (buttons.empty()) Usage(("script line " + std::to_string(lineNumber) + " has no buttons").c_str());
        if (buttons != "-") {
            std::stringstream list(buttons);
            std::string name;
            while (std::getline(list, name, ',')) {
                if (name.rfind("pad:", 0) == 0) {
                    line.input.pad |= 1 << ParseNumber(name.substr(4), "a pad bit", 0, 15);
                    continue;
                }
                bool found = false;
                for (const auto& k : kKeyNames) {
                    if (name == k.name) {
                        line.input.keys[k.key] = 1;
                        found = true;
                    }
                }
                if (!found) Usage(("unknown button " + name).c_str());
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// ---- settable values ------------------------------------------------------------

struct Settable {
    const char* name;
    int32_t* i32;
    float* f32;
    uint8_t* u8;
};

const Settable kSettable[] = {
    {"sceneId", &sceneId, nullptr, nullptr},
    {"roomId", &gameState.roomId, nullptr, nullptr},
    {"previousRoomId", &gameState.previousRoomId, nullptr, nullptr},
    {"storyStage", &gameState.storyStage, nullptr, nullptr},
    {"entryPointId", &gameState.entryPointId, nullptr, nullptr},
    {"loadedFromSave", nullptr, nullptr, &loadedFromSave},
    {"arrivedByElevator", nullptr, nullptr, &eventState.arrivedByElevator},
    {"inWater", nullptr, nullptr, &hero.inWater},
    {"playerX", nullptr, &hero.playerX, nullptr},
    {"playerY", nullptr, &hero.playerY, nullptr},
    {"cameraX", nullptr, &cameraX, nullptr},
    {"cameraY", nullptr, &cameraY, nullptr},
    {"playerHp", &playerStatus.playerHp, nullptr, nullptr},
    {"playerMaxHp", &gameState.playerMaxHp, nullptr, nullptr},
    {"currentForm", &gameState.currentForm, nullptr, nullptr},
    {"coinCount", &gameState.coinCount, nullptr, nullptr},
    {"frameCounter", &frameCounter, nullptr, nullptr},
    {"bossFightActive", nullptr, nullptr, &bossFight.bossFightActive},
    {"eventActive", nullptr, nullptr, &eventState.eventActive},
    {"eventStep", &eventState.eventStep, nullptr, nullptr},
    {"talkZone", &eventState.talkZone, nullptr, nullptr},
    {"messageWindowState", &eventState.messageWindowState, nullptr, nullptr},
    {"choiceCursor", &eventState.choiceCursor, nullptr, nullptr},
    {"epithetIndex", &gameState.epithetIndex, nullptr, nullptr},
    {"playerStunned", nullptr, nullptr, &playerStatus.playerStunned},
    {"invincibleFrames", &hero.invincibleFrames, nullptr, nullptr},
};

// The actor slots' positions, set as actorX[N]=VALUE: the scenes after a
// fight start from where the beaten boss fell, which a prepared record
// cannot hold.
struct SettableSlots {
    const char* name;
    float* f32;
};

const SettableSlots kSettableSlots[] = {
    {"actorX", eventState.actorX},
    {"actorY", eventState.actorY},
};

// The slot position named NAME[INDEX], or nullptr when the name is not one.
float* FindActorSlot(const std::string& name) {
    for (const SettableSlots& t : kSettableSlots) {
        const size_t length = std::strlen(t.name);
        if (name.compare(0, length, t.name) != 0 || name.size() < length + 3 || name[length] != '[' ||
            name.back() != ']') {
            continue;
        }
        long index = ParseNumber(name.substr(length + 1, name.size() - length - 2), "an actor slot");
        if (index < 0 || index >= 20) Usage(("actor slot out of 0..19: " + name).c_str());
        return &t.f32[index];
    }
    return nullptr;
}

// Entries of the game state's tables, set as NAME[INDEX]=VALUE. A table
// whose entries have names takes the name as INDEX too: the story flags,
// flag[FormSwitchEnabled] for flag[11], so a story's legs read as the story.
struct SettableTable {
    const char* name;
    int32_t* i32;
    uint8_t* u8;
    long count;
    int32_t (*byName)(const char* name);  // the index of a name, -1 for none; nullptr: numbers only
};

const SettableTable kSettableTables[] = {
    {"flag", nullptr, gameState.eventFlags, 200, StoryFlagByName},
    {"itemCount", gameState.itemCounts, nullptr, 10, nullptr},
    {"itemOwned", nullptr, gameState.itemOwned, 10, nullptr},
    {"chest", nullptr, gameState.chestOpened, 205, nullptr},
    {"weaponLevel", gameState.weaponLevels, nullptr, 5, nullptr},
};

// A named entry's index starts with a letter; anything else is read as a number.
bool IsEntryName(const std::string& index) {
    return !index.empty() && (std::isalpha(static_cast<unsigned char>(index[0])) != 0 || index[0] == '_');
}

// One entry of a settable table named NAME[INDEX], or false when the name
// is not of that form.
bool FindTableEntry(const std::string& name, int32_t** i32, uint8_t** u8) {
    size_t bracket = name.find('[');
    if (bracket == std::string::npos || name.back() != ']') return false;
    for (const SettableTable& t : kSettableTables) {
        if (name.compare(0, bracket, t.name) != 0 || bracket != std::strlen(t.name)) continue;
        const std::string indexText = name.substr(bracket + 1, name.size() - bracket - 2);
        long index = 0;
        if (t.byName != nullptr && IsEntryName(indexText)) {
            index = t.byName(indexText.c_str());
            if (index < 0) Usage(("unknown " + std::string(t.name) + " name " + indexText + " in " + name).c_str());
        } else {
            index = ParseNumber(indexText, "an index");
        }
        if (index < 0 || index >= t.count) {
            Usage((std::string(t.name) + " index out of 0.." + std::to_string(t.count - 1) + ": " + name).c_str());
        }
        *i32 = t.i32 != nullptr ? &t.i32[index] : nullptr;
        *u8 = t.u8 != nullptr ? &t.u8[index] : nullptr;
        return true;
    }
    Usage(("unknown table: " + name).c_str());
}

// The fields of one enemy record that enemy[N].FIELD names.
struct EnemyField {
    const char* name;
    int32_t RoomEnemy::*i32;
    float RoomEnemy::*f32;
    uint8_t RoomEnemy::*u8;
};

const EnemyField kEnemyFields[] = {
    {"state", &RoomEnemy::state, nullptr, nullptr},
    {"kind", &RoomEnemy::kind, nullptr, nullptr},
    {"behaviour", &RoomEnemy::behaviour, nullptr, nullptr},
    {"aiState", &RoomEnemy::aiState, nullptr, nullptr},
    {"aiTimer", &RoomEnemy::aiTimer, nullptr, nullptr},
    {"aiCount", &RoomEnemy::aiCount, nullptr, nullptr},
    {"aiCount2", &RoomEnemy::aiCount2, nullptr, nullptr},
    {"hp", &RoomEnemy::hp, nullptr, nullptr},
    {"maxHp", &RoomEnemy::maxHp, nullptr, nullptr},
    {"facing", &RoomEnemy::facing, nullptr, nullptr},
    {"x", nullptr, &RoomEnemy::x, nullptr},
    {"y", nullptr, &RoomEnemy::y, nullptr},
    {"radius", nullptr, &RoomEnemy::radius, nullptr},
    {"ignoresTerrain", nullptr, nullptr, &RoomEnemy::ignoresTerrain},
};

// The value a name of --set, --set-at or --stop-when stands for, of one of
// three types, and for an enemy field its slot (-1 otherwise).
struct SetTarget {
    int32_t* i32 = nullptr;
    float* f32 = nullptr;
    uint8_t* u8 = nullptr;
    int enemySlot = -1;
};

bool IsEnemyName(const std::string& name) {
    return name.rfind("enemy[", 0) == 0;
}

SetTarget EnemyFieldTarget(const std::string& name) {
    size_t close = name.find("].");
    if (close == std::string::npos) Usage(("enemy names are enemy[N].FIELD: " + name).c_str());
    long slot = ParseNumber(name.substr(6, close - 6), "an enemy slot");
    if (slot < 0 || slot >= kRoomEnemySlots) Usage(("enemy slot out of 0..49: " + name).c_str());
    const std::string fieldName = name.substr(close + 2);
    RoomEnemy& e = field.roomEnemies[slot];
    for (const EnemyField& f : kEnemyFields) {
        if (fieldName != f.name) continue;
        SetTarget t;
        if (f.i32 != nullptr) t.i32 = &(e.*f.i32);
        if (f.f32 != nullptr) t.f32 = &(e.*f.f32);
        if (f.u8 != nullptr) t.u8 = &(e.*f.u8);
        t.enemySlot = static_cast<int>(slot);
        return t;
    }
    Usage(("unknown enemy field: " + name).c_str());
}

// What a name stands for; an unknown name ends the run with the usage.
SetTarget ResolveName(const std::string& name, const char* option) {
    SetTarget t;
    if (IsEnemyName(name)) return EnemyFieldTarget(name);
    if (float* slot = FindActorSlot(name)) {
        t.f32 = slot;
        return t;
    }
    if (FindTableEntry(name, &t.i32, &t.u8)) return t;
    for (const Settable& s : kSettable) {
        if (name != s.name) continue;
        t.i32 = s.i32;
        t.f32 = s.f32;
        t.u8 = s.u8;
        return t;
    }
    Usage(("unknown name for " + std::string(option) + ": " + name).c_str());
}

// A finite number that a float holds without overflow; anything else ends
// the run with the usage.
double ParseFloat(const std::string& text, const std::string& name) {
    char* end = nullptr;
    const double v = strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') Usage(("not a number for " + name + ": " + text).c_str());
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        Usage((name + " takes a finite number within a float's range, not " + text).c_str());
    }
    return v;
}

// The whole numbers a named value that is not a float holds: an int32_t's,
// or a byte's.
struct WholeRange {
    long lowest;
    long highest;
};

WholeRange WholeRangeOf(const SetTarget& t) {
    return t.i32 != nullptr ? WholeRange{INT32_MIN, INT32_MAX} : WholeRange{0, UINT8_MAX};
}

// The value of --set NAME=VALUE as the named value holds it: a float, or a
// whole number within its range.
double ParseSetValue(const SetTarget& t, const std::string& name, const std::string& text) {
    if (t.f32 != nullptr) return ParseFloat(text, name);
    const WholeRange range = WholeRangeOf(t);
    return static_cast<double>(ParseNumber(text, name.c_str(), range.lowest, range.highest));
}

// A --stop-when condition: a named value and the value it must hold.
struct StopCondition {
    SetTarget value;
    double wanted = 0.0;

    bool Holds() const {
        if (value.f32 != nullptr) return *value.f32 == static_cast<float>(wanted);
        if (value.i32 != nullptr) return *value.i32 == wanted;
        return *value.u8 == wanted;
    }
};

// The wanted value is read as a decimal number (so 010 is ten), and must be
// one the named value can hold: whole and within its type for a whole
// number, finite for a float.
StopCondition ParseStopCondition(const std::string& name, const std::string& value) {
    StopCondition c;
    c.value = ResolveName(name, "--stop-when");
    c.wanted = ParseFloat(value, "--stop-when " + name);
    if (c.value.f32 != nullptr) return c;
    const WholeRange range = WholeRangeOf(c.value);
    if (c.wanted != std::floor(c.wanted) || c.wanted < range.lowest || c.wanted > range.highest) {
        Usage(("--stop-when " + name + " takes a whole number from " + std::to_string(range.lowest) + " to " +
               std::to_string(range.highest) + ", not " + value)
                  .c_str());
    }
    return c;
}

// Refuses a name or value that could not be written, before the run starts.
void CheckSet(const std::string& name, const std::string& value) {
    ParseSetValue(ResolveName(name, "--set"), name, value);
}

// Writes the value; an enemy slot at or past the room's count raises the
// count to hold it, so the enemy pass visits the slot.
void ApplySet(const std::string& name, const std::string& value) {
    const SetTarget t = ResolveName(name, "--set");
    const double v = ParseSetValue(t, name, value);
    if (t.f32 != nullptr) {
        *t.f32 = static_cast<float>(v);
    } else if (t.i32 != nullptr) {
        *t.i32 = static_cast<int32_t>(v);
    } else {
        *t.u8 = static_cast<uint8_t>(v);
    }
    if (t.enemySlot >= 0 && field.roomEnemyCount < t.enemySlot + 1) field.roomEnemyCount = t.enemySlot + 1;
}

// ---- legs -----------------------------------------------------------------------

// One leg of a run: what steers play from its first pass until it ends, with
// its passes counted from that first pass. A run without --legs is one leg
// of the command line's own options.
struct Leg {
    std::vector<ScriptLine> script;
    std::vector<int> talkRows;
    std::vector<std::vector<StopCondition>> stops;  // any of all
    std::vector<std::pair<std::string, std::string>> sets;  // at the end of its first in-game pass
    std::map<long, std::vector<std::pair<std::string, std::string>>> setsAt;
    long frames = 0;  // 0: until a stop condition holds
    long foeHp = -1;
    std::string dumpFile;  // the state at the leg's end
};

Leg LegOf(const RunOptions& o) {
    Leg leg;
    leg.script = ReadScript(o.inputFile);
    leg.talkRows = o.talkRows;
    for (const auto& all : o.stopWhen) {
        leg.stops.emplace_back();
        for (const auto& s : all) leg.stops.back().push_back(ParseStopCondition(s.first, s.second));
    }
    leg.foeHp = o.foeHp;
    return leg;
}

// --legs: one unbroken game told in legs. Each line of the file (blank lines
// and lines starting with # aside) is one leg's options: --input, --talk,
// --frames (the leg's length when no stop condition ends it first),
// --stop-when, --foe-hp, --dump (the state at the leg's end), and --set and
// --set-at of enemy fields and of playerHp, the shortcuts of a fight (--set
// at the end of the leg's first in-game pass). A leg's passes count from its
// first pass, the pass after the one that ended the leg before it; the game
// goes on from one leg to the next as it stood, and nothing else of it can
// be written from a leg.
std::vector<Leg> ReadLegs(const std::string& path) {
    static const char* const kLegOptions[] = {"--input", "--talk",  "--frames", "--stop-when",
                                              "--foe-hp", "--dump", "--set",    "--set-at"};
    std::ifstream in(path);
    if (!in) Usage(("cannot read the legs " + path).c_str());
    std::vector<Leg> legs;
    for (std::string text; std::getline(in, text);) {
        std::istringstream fields(text);
        std::vector<std::string> words{"zorne-replay"};
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.size() == 1 || words[1][0] == '#') continue;
        for (size_t i = 1; i < words.size(); i += 2) {
            if (std::find(std::begin(kLegOptions), std::end(kLegOptions), words[i]) == std::end(kLegOptions)) {
                Usage(("a leg takes no " + words[i]).c_str());
            }
        }
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        const RunOptions o = ParseOptions(static_cast<int>(argv.size()), argv.data());
        Leg leg = LegOf(o);
        leg.frames = o.frames;
        leg.dumpFile = o.dumpFile;
        leg.sets = o.sets;
        leg.setsAt = o.setsAt;
        auto check = [](const std::pair<std::string, std::string>& s) {
            if (!IsEnemyName(s.first) && s.first != "playerHp") Usage(("a leg sets no " + s.first).c_str());
            CheckSet(s.first, s.second);
        };
        for (const auto& s : leg.sets) check(s);
        for (const auto& at : leg.setsAt) {
            for (const auto& s : at.second) check(s);
        }
        legs.push_back(std::move(leg));
    }
    if (legs.empty()) Usage(("no leg in " + path).c_str());
    return legs;
}

// ---- talking through the dialogue -----------------------------------------------

// --talk: reads the dialogue as the last pass left it and presses one key
// for the next pass: Z once a message is fully typed, or while the coin
// exchange is open (which closes it); on a choice Up or
// Down toward the row of this choice (the list's k-th row for the k-th
// choice, the last row for every later one), then X. Every press is
// followed by a pass without it, so each one is fresh.
class TalkDriver {
public:
    explicit TalkDriver(std::vector<int> rows) : rows_(std::move(rows)) {}

    // A new leg answers its choices by its own rows, from its first choice on;
    // a press in the last pass is still followed by a pass without one.
    void StartLeg(std::vector<int> rows) {
        rows_ = std::move(rows);
        answered_ = 0;
    }

    void AddPress(HeadlessInput* input) {
        int key = Decide();
        if (key == 0 || pressedLastPass_) {
            pressedLastPass_ = false;
            return;
        }
        input->keys[key] = 1;
        pressedLastPass_ = true;
        if (key == kButtonKeys[LogicalButton::X]) answered_++;
    }

private:
    int Decide() const {
        // The coin exchange a talk opened is closed at once, buying nothing.
        if (eventState.exchangeOpen == 1) return kButtonKeys[LogicalButton::Z];
        const int32_t state = eventState.messageWindowState;
        if (state >= MessageWindow::LineOne && state <= MessageWindow::LineThree) {
            return dialogue.messageFullyTyped != 0 ? kButtonKeys[LogicalButton::Z] : 0;
        }
        // A choice still waiting shows its answers; a confirmed one has
        // emptied the rows.
        if (state != MessageWindow::Choice || dialogue.messageLines[0][0] == '\0') return 0;
        int row = rows_[std::min(answered_, rows_.size() - 1)];
        int cursor = eventState.choiceCursor;
        if (cursor == row) return kButtonKeys[LogicalButton::X];
        return (row - cursor + 3) % 3 == 1 ? kButtonKeys[LogicalButton::Down] : kButtonKeys[LogicalButton::Up];
    }

    std::vector<int> rows_;
    size_t answered_ = 0;
    bool pressedLastPass_ = false;
};

// ---- reports --------------------------------------------------------------------

struct RunReport {
    long passes = 0;
};

std::string Hex(const void* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; i++) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

// A row or plate as UTF-8, as far as its characters are whole.
std::string WholeText(const char* text, int32_t limit) {
    std::string bytes(text, static_cast<size_t>(WholeCharacterBytes(text, limit)));
    return HeadlessJsonString(Cp932ToUtf8(bytes.c_str()));
}

// --foe-hp: shortens the fights with a room's ordinary enemies, the way a
// route shortens a boss fight by its hit points. Outside a boss or guardian
// fight every live enemy has at most `hp` hit points, so one hit beats it;
// the fights' own records are left alone.
void WeakenOrdinaryEnemies(int32_t hp) {
    if (bossFight.bossFightActive != 0) return;
    const int32_t count = field.roomEnemyCount < kRoomEnemySlots ? field.roomEnemyCount : kRoomEnemySlots;
    for (int32_t slot = 0; slot < count; ++slot) {
        RoomEnemy& e = field.roomEnemies[slot];
        if (e.state == EnemyActive && e.hp > hp) e.hp = hp;
    }
}

// The live enemy records: the room's slots whose state is active.
std::string EnemiesJson() {
    std::string out;
    const int32_t count = field.roomEnemyCount < kRoomEnemySlots ? field.roomEnemyCount : kRoomEnemySlots;
    for (int32_t slot = 0; slot < count; ++slot) {
        const RoomEnemy& e = field.roomEnemies[slot];
        if (e.state != EnemyActive) continue;
        char buf[320];
        snprintf(buf, sizeof buf,
                 "%s{\"slot\":%d,\"kind\":%d,\"behaviour\":%d,\"aiState\":%d,\"aiTimer\":%d,\"aiCount\":%d,"
                 "\"hp\":%d,\"maxHp\":%d,\"x\":%.9g,\"y\":%.9g}",
                 out.empty() ? "" : ",", slot, e.kind, e.behaviour, e.aiState, e.aiTimer, e.aiCount, e.hp, e.maxHp,
                 e.x, e.y);
        out += buf;
    }
    return out;
}

std::string EventJson() {
    char buf[256];
    snprintf(buf, sizeof buf,
             ",\"eventActive\":%d,\"eventStep\":%d,\"talkZone\":%d,\"messageWindowState\":%d,\"choiceCursor\":%d,"
             "\"epithetIndex\":%d,\"messageLines\":[",
             eventState.eventActive, eventState.eventStep, eventState.talkZone, eventState.messageWindowState,
             eventState.choiceCursor, gameState.epithetIndex);
    std::string out = buf;
    for (int i = 0; i < 3; i++) {
        if (i > 0) out += ",";
        out += WholeText(dialogue.messageLines[i], kMessageLineBytes - 1);
    }
    out += "],\"plate\":" + WholeText(dialogue.speakerPlate, kSpeakerPlateBytes - 1);
    return out;
}

// The fight: whether one runs, the hero's invincibility and stun, the
// first enemy record (the boss or the first guardian of a set-up) in full or
// null in a room without enemies, the live enemy records by name, and every
// record of the room's table, live or not, as [kind, behaviour, hp, maxHp,
// x, y].
std::string FightJson() {
    char buf[256];
    snprintf(buf, sizeof buf, ",\"bossFightActive\":%d,\"invincibleFrames\":%d,\"playerStunned\":%d,\"enemy0\":",
             bossFight.bossFightActive, hero.invincibleFrames, playerStatus.playerStunned);
    std::string out = buf;
    if (field.roomEnemyCount <= 0) {
        out += "null";
    } else {
        const RoomEnemy& e = field.roomEnemies[0];
        snprintf(buf, sizeof buf, "{\"state\":%d,\"kind\":%d,\"behaviour\":%d,\"x\":%.9g,\"y\":%.9g,\"hp\":%d,\"maxHp\":%d}",
                 e.state, e.kind, e.behaviour, e.x, e.y, e.hp, e.maxHp);
        out += buf;
    }
    out += ",\"enemies\":[" + EnemiesJson() + "],\"enemyRecords\":[";
    for (int32_t i = 0; i < field.roomEnemyCount; i++) {
        const RoomEnemy& e = field.roomEnemies[i];
        snprintf(buf, sizeof buf, "%s[%d,%d,%d,%d,%.9g,%.9g]", i > 0 ? "," : "", e.kind, e.behaviour, e.hp, e.maxHp,
                 e.x, e.y);
        out += buf;
    }
    return out + "]";
}

// What the hero carries from room to room beside his hit points (the coins
// and the item counts), and the music's handle, whether it plays and where it
// stands: music that carries on across a room change keeps its handle and
// plays on from where it was.
std::string CarriedJson(const HeadlessSoundInfo& music) {
    char buf[256];
    snprintf(buf, sizeof buf, ",\"musicHandle\":%d,\"musicPlaying\":%d,\"musicMs\":%lld,\"coinCount\":%d,\"itemCounts\":[",
             music.live ? musicHandle : 0, music.playing ? 1 : 0, static_cast<long long>(music.positionMs),
             gameState.coinCount);
    std::string out = buf;
    for (size_t i = 0; i < std::size(gameState.itemCounts); i++) {
        snprintf(buf, sizeof buf, "%s%d", i > 0 ? "," : "", gameState.itemCounts[i]);
        out += buf;
    }
    return out + "]";
}

std::string StateJson(const RunReport& report, bool withGameState) {
    HeadlessCounters counters = HeadlessGetCounters();
    HeadlessSoundInfo music = HeadlessGetSound(musicHandle);
    char buf[1024];
    snprintf(buf, sizeof buf,
             "{\"sceneId\":%d,\"roomId\":%d,\"previousRoomId\":%d,\"storyStage\":%d,\"frameCounter\":%d,"
             "\"passes\":%ld,\"flips\":%lld,\"clockMs\":%u,\"playerX\":%.9g,\"playerY\":%.9g,\"playerHp\":%d,"
             "\"playerMaxHp\":%d,\"cameraX\":%.9g,\"cameraY\":%.9g,\"terrainLineCount\":%d,\"enemyCount\":%d,"
             "\"loadedFromSave\":%d,\"playerSpeedX\":%.9g,\"playerVelocityY\":%.9g,\"playerJumping\":%d,"
             "\"jumpCount\":%d,\"slideFrames\":%d,\"specialGauge\":%d,\"currentForm\":%d,\"shots\":%d,\"music\":",
             sceneId, gameState.roomId, gameState.previousRoomId, gameState.storyStage, frameCounter,
             report.passes, static_cast<long long>(counters.flips), HeadlessClock(), hero.playerX, hero.playerY,
             playerStatus.playerHp, gameState.playerMaxHp, cameraX, cameraY, field.terrainLineCount, field.roomEnemyCount,
             loadedFromSave, hero.playerSpeedX, hero.playerVelocityY, hero.playerJumping, playerStatus.jumpCount, hero.slideFrames,
             hero.specialGauge, gameState.currentForm, CountActivePlayerShots());
    std::string out = buf;
    out += music.live ? HeadlessJsonString(music.file) : "null";
    out += CarriedJson(music);
    out += EventJson();
    out += FightJson();
    if (withGameState) out += ",\"gameState\":\"" + Hex(&gameState, sizeof gameState) + "\"";
    out += "}";
    return out;
}

// The frame shown by the last flip, kept for --shot.
std::vector<uint32_t> g_lastShown(kScreenWidth * kScreenHeight, 0);

void KeepShownFrame(const uint32_t* frame, void*) {
    memcpy(g_lastShown.data(), frame, g_lastShown.size() * sizeof(uint32_t));
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return !out.fail();
}

// Refuses a report the run could not leave, before the game starts: a
// folder or a file closed to writing at its path, or, for a new file, its
// folder missing, not a folder or closed to writing. A path is relative to
// where the runner was started, as the reports are written.
[[noreturn]] void RefuseReport(const std::string& path, const char* option, const std::string& why) {
    Usage(("cannot write the " + std::string(option) + " report " + path + ": " + why).c_str());
}

void CheckReportPath(const std::string& path, const char* option) {
    if (path.empty()) return;
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) RefuseReport(path, option, "it is a folder");
        if (access(path.c_str(), W_OK) != 0) RefuseReport(path, option, strerror(errno));
        return;
    }
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (stat(folder.c_str(), &status) != 0) {
        const int error = errno;
        const std::string why = error == ENOENT ? " does not exist" : ": " + std::string(strerror(error));
        RefuseReport(path, option, "the folder " + folder + why);
    }
    if (!S_ISDIR(status.st_mode)) RefuseReport(path, option, folder + " is not a folder");
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        RefuseReport(path, option, "the folder " + folder + " takes no new file (" + strerror(errno) + ")");
    }
}

// --state: the image of a game state, held to the rules the load screen
// holds a save file to. Only a regular file is read (a named pipe or a
// device would hold the run or never end), and no more than one byte past a
// state's size. A file that is not one is refused, saying why.
[[noreturn]] void RefuseState(const std::string& message) {
    fprintf(stderr, "zorne-replay: %s\n", message.c_str());
    exit(2);
}

GameState ReadStateImage(const std::string& path) {
    GameState image{};
    const FileHead head = ReadFileHeadOfSystemPath(path.c_str(), &image, sizeof image);
    const std::string cannotRead = "cannot read the state " + path + ": ";
    switch (head.result) {
    case FileHeadRead::Missing: RefuseState(cannotRead + strerror(ENOENT));
    case FileHeadRead::NotAFile: RefuseState(cannotRead + "it is " + head.kind + ", not a file");
    case FileHeadRead::Failed: RefuseState(cannotRead + strerror(head.error));
    default: break;
    }
    if (head.bytes != sizeof image || head.longer) {
        RefuseState(path + " holds " + (head.longer ? "more than " : "") + std::to_string(head.bytes) + " bytes, not " +
                    std::to_string(sizeof image));
    }
    char fault[kRecordFaultBytes];
    if (DescribeRecordFault(image, fault)) {
        RefuseState("the state " + path + " holds " + fault +
                    ", which no save can hold: it is not loaded (a run that needs such a value writes it with --set)");
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions o = ParseOptions(argc, argv);
    for (const auto& s : o.sets) CheckSet(s.first, s.second);
    for (const auto& at : o.setsAt) {
        for (const auto& s : at.second) CheckSet(s.first, s.second);
    }
    if (!o.legsFile.empty() &&
        (!o.inputFile.empty() || !o.talkRows.empty() || !o.stopWhen.empty() || o.foeHp > 0)) {
        Usage("with --legs, --input, --talk, --stop-when and --foe-hp belong to the legs");
    }
    const std::vector<Leg> legs = o.legsFile.empty() ? std::vector<Leg>{LegOf(o)} : ReadLegs(o.legsFile);
    const bool stateGiven = !o.stateFile.empty();
    const GameState stateImage = stateGiven ? ReadStateImage(o.stateFile) : GameState{};
    CheckReportPath(o.dumpFile, "--dump");
    CheckReportPath(o.traceFile, "--trace");
    CheckReportPath(o.logFile, "--log");
    for (const auto& at : o.shots) {
        for (const std::string& file : at.second) CheckReportPath(file, "--shot");
    }
    for (const Leg& leg : legs) CheckReportPath(leg.dumpFile, "leg's --dump");
    // Reports are written relative to where the runner was started.
    char startDir[4096];
    if (getcwd(startDir, sizeof startDir) == nullptr) return 2;
    auto outPath = [&](const std::string& p) { return p.empty() || p[0] == '/' ? p : std::string(startDir) + "/" + p; };
    if (chdir(o.dir.c_str()) != 0) {
        fprintf(stderr, "zorne-replay: cannot enter %s\n", o.dir.c_str());
        return 2;
    }
    // Without its data the game would only draw black pictures.
    struct stat data {};
    if (stat("dat", &data) != 0 || !S_ISDIR(data.st_mode)) {
        fprintf(stderr, "zorne-replay: %s holds no dat/ folder: give --dir the folder of the game's data, or write\n"
                        "the stand-in data there first with zorne-standin-data %s\n", o.dir.c_str(), o.dir.c_str());
        return 2;
    }

    PlatformSetHeadless(true);
    // The library's calls are recorded only for the call log: a record of
    // every call would cost each pass its time and grow with the run.
    HeadlessSetRecordMask(o.logFile.empty() ? 0u : kDefaultRecordMask);
    HeadlessSetLogPath("Log.txt");
    HeadlessSetFrameStep(o.frameMs);
    if (o.clockGiven) HeadlessSetClock(o.clockStart);
    if (o.seedGiven) {
        HeadlessSetRandSeed(o.seed);
        randomState = o.seed;
        randomSeeded = 1;
    }
    // Frames are kept only when a shot will be taken: the copy would cost
    // every flip.
    if (!o.shots.empty()) HeadlessSetFlipHook(KeepShownFrame, nullptr);

    if (StartUp() != 0) {
        fprintf(stderr, "zorne-replay: the game did not start (see Log.txt)\n");
        return 1;
    }
    if (stateGiven) gameState = stateImage;
    // The enemy records wait for the first in-game pass: the room's load
    // replaces the table, and its set-up may write it in that pass.
    std::vector<std::pair<std::string, std::string>> enemySets;
    for (const auto& s : o.sets) {
        if (IsEnemyName(s.first)) {
            enemySets.push_back(s);
        } else {
            ApplySet(s.first, s.second);
        }
    }
    size_t legIndex = 0;
    long legStart = 0;  // the passes before the current leg
    std::vector<std::pair<std::string, std::string>> legSets = legs[0].sets;
    TalkDriver talk(legs[0].talkRows);

    // A report that could not be written, or was never reached, is told on
    // stderr as it happens, and the run ends with status 1.
    bool reportMissing = false;
    auto notWritten = [&reportMissing](const std::string& file) {
        fprintf(stderr, "zorne-replay: could not write %s\n", file.c_str());
        reportMissing = true;
    };
    std::ofstream trace;
    if (!o.traceFile.empty()) {
        trace.open(outPath(o.traceFile), std::ios::binary);
        if (!trace.is_open()) notWritten(o.traceFile);
    }
    screen_talks::TalkRun screenTalk{};
    bool screenTalkWaiting = false;
    if (!o.screen.empty()) {
        if (!screen_talks::FindTalk(o.screen.c_str(), &screenTalk.talk)) Usage(("unknown screen " + o.screen).c_str());
        screenTalkWaiting = true;
    }
    RunReport report;
    size_t nextLine = 0;
    HeadlessInput held{};
    bool ended = false;
    for (;;) {
        if (o.frames > 0 && report.passes >= o.frames) break;
        if (ProcessMessage() != 0 || ClearDrawScreen() != 0) {
            ended = true;
            break;
        }
        long pass = report.passes + 1;
        const Leg& leg = legs[legIndex];
        const long legPass = pass - legStart;
        while (nextLine < leg.script.size() && leg.script[nextLine].pass <= legPass) {
            held = leg.script[nextLine++].input;
        }
        HeadlessInput input = held;
        if (!leg.talkRows.empty()) talk.AddPress(&input);
        HeadlessSetInput(input);
        if (screenTalkWaiting && sceneId == SceneId::InGame) {
            screenTalkWaiting = false;
            screenTalk.running = true;
        }
        const bool inGame = sceneId == SceneId::InGame;
        if (screenTalk.running) {
            screen_talks::RunTalkPass(&screenTalk);
        } else {
            RunFramePass();
        }
        report.passes = pass;
        if (inGame && !enemySets.empty()) {
            for (const auto& s : enemySets) ApplySet(s.first, s.second);
            enemySets.clear();
        }
        if (inGame && !legSets.empty()) {
            for (const auto& s : legSets) ApplySet(s.first, s.second);
            legSets.clear();
        }
        if (leg.foeHp > 0) WeakenOrdinaryEnemies(static_cast<int32_t>(leg.foeHp));
        auto at = o.setsAt.find(pass);
        if (at != o.setsAt.end()) {
            for (const auto& s : at->second) ApplySet(s.first, s.second);
        }
        auto legAt = leg.setsAt.find(legPass);
        if (legAt != leg.setsAt.end()) {
            for (const auto& s : legAt->second) ApplySet(s.first, s.second);
        }
        // The record only where a room's load is asked for: what the load must carry.
        if (trace.is_open()) trace << StateJson(report, sceneId == SceneId::RoomLoad) << "\n";
        auto shot = o.shots.find(pass);
        if (shot != o.shots.end()) {
            for (const std::string& file : shot->second) {
                if (!HeadlessWritePng(outPath(file).c_str(), g_lastShown.data(), kScreenWidth, kScreenHeight)) {
                    notWritten(file);
                }
            }
        }
        bool stop = leg.frames > 0 && legPass >= leg.frames;
        for (const auto& all : leg.stops) {
            stop = stop || std::all_of(all.begin(), all.end(), [](const StopCondition& c) { return c.Holds(); });
        }
        if (!stop) continue;
        // The leg is over: its report, then the next leg from the next pass on.
        if (!leg.dumpFile.empty() && !WriteText(outPath(leg.dumpFile), StateJson(report, true) + "\n")) {
            notWritten(leg.dumpFile);
        }
        if (!legSets.empty()) fprintf(stderr, "zorne-replay: leg %zu had no in-game pass for its sets\n", legIndex + 1);
        if (++legIndex == legs.size()) break;
        legStart = pass;
        nextLine = 0;
        held = HeadlessInput{};
        legSets = legs[legIndex].sets;
        talk.StartLeg(legs[legIndex].talkRows);
    }
    if (!enemySets.empty()) fprintf(stderr, "zorne-replay: no in-game pass ran, so the enemy[...] sets were not written\n");
    // What the run ended before: the shots of later passes, the dumps of the
    // legs not over.
    for (auto at = o.shots.upper_bound(report.passes); at != o.shots.end(); ++at) {
        for (const std::string& file : at->second) {
            fprintf(stderr, "zorne-replay: the run ended after %ld passes, before pass %ld: %s was not taken\n",
                    report.passes, at->first, file.c_str());
            reportMissing = true;
        }
    }
    for (size_t i = legIndex; i < legs.size(); i++) {
        if (legs[i].dumpFile.empty()) continue;
        fprintf(stderr, "zorne-replay: the run ended before leg %zu of %zu was over: %s was not written\n", i + 1,
                legs.size(), legs[i].dumpFile.c_str());
        reportMissing = true;
    }
    if (trace.is_open()) {
        trace.close();
        if (trace.fail()) notWritten(o.traceFile);
    }
    std::string finalState = StateJson(report, true);
    if (!o.logFile.empty()) {
        std::string lines;
        for (const HeadlessCall& c : HeadlessCalls()) lines += HeadlessCallToJson(c) + "\n";
        if (!WriteText(outPath(o.logFile), lines)) notWritten(o.logFile);
    }
    if (!o.dumpFile.empty() && !WriteText(outPath(o.dumpFile), finalState + "\n")) notWritten(o.dumpFile);
    DxLib_End();
    printf("%s passes: %ld\n", ended ? "game ended after" : "stopped after", report.passes);
    return reportMissing ? 1 : 0;
}
