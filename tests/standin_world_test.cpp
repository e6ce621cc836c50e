// The stand-in world the generator writes from the room tables: terrain
// files that the game reads, a floor under every arrival, a way between any
// two arrivals of a room, room pictures at the room's size, layers,
// treasure pictures, tutorial boards and the room music.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <queue>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "action/field_steps.h"
#include "action/hero_sprite.h"
#include "action/player_move.h"
#include "story/rooms/fixture_registry.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "events/boss_setups.h"
#include "headless_fixture.h"
#include "replay_scene_fixture.h"
#include "screens/game_over.h"
#include "standin_folder.h"
#include "text_convert.h"
#include "tools/standin_rooms.h"
#include "world/field.h"
#include "world/probes.h"
#include "world/room_arrival.h"
#include "world/room_enemies.h"
#include "world/room_table.h"
#include "world/standin_floor.h"
#include "world/terrain.h"

namespace {

namespace fs = std::filesystem;

// ---- The stand-in data ------------------------------------------------------

// A headless run whose working directory holds the shared stand-in dat/.
class StandInWorldTest : public HeadlessTest {
protected:
    void SetUp() override {
        const SharedStandIn& folder = SharedStandInFolder();
        ASSERT_EQ(folder.status, 0) << folder.output;
        MakeWorkDir();
        fs::create_directory_symlink(fs::path(folder.dir) / "dat", fs::path(dir_) / "dat");
        StartRun();
    }
};

// A line of a terrain file: four signed whole numbers joined by single
// commas, then the CR of the line end.
bool WellFormedLine(const std::string& line) {
    size_t at = 0;
    for (int field = 0; field < 4; field++) {
        if (at < line.size() && line[at] == '-') at++;
        size_t digits = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') at++;
        if (at == digits) return false;
        char end = field < 3 ? ',' : '\r';
        if (at >= line.size() || line[at] != end) return false;
        at++;
    }
    return at == line.size();
}

std::string Name(const char* cp932) {
    return Cp932ToUtf8(cp932);
}

// ---- Arrivals -----------------------------------------------------------------

struct Arrival {
    int x, y;
};

// Where the hero stands after arriving in a room: the positions of its entry
// rows that lie inside the room (a row that keeps a coordinate, that parks
// him far outside for an elevator ride, or that lets him fall in by a drop,
// places him nowhere to stand) and its save point.
std::vector<Arrival> ArrivalsOf(const RoomRow& row) {
    std::vector<Arrival> arrivals;
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < row.width && y < row.height; };
    for (int32_t i = 0; i < kEntryRowCount; i++) {
        const EntryRow& e = kEntryRows[i];
        if (standin::IsDropArrival(e)) continue;  // he falls on from there
        if (e.roomId == row.roomId && e.keep == 0 && inside(e.x, e.y)) arrivals.push_back({e.x, e.y});
    }
    const SavePoint* save = FindSavePoint(row.roomId);
    if (save != nullptr && inside(save->x, save->y)) arrivals.push_back({save->x, save->y});
    return arrivals;
}

std::string Where(const RoomRow& row, const Arrival& a) {
    return "room " + std::to_string(row.roomId) + " arrival (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")";
}

// How far below his arrival the hero's foot probe (radius 5, 12 px under
// his centre) first stands on a line of the loaded table, going down a
// pixel at a time; the line in *found. -1 when nothing within `limit`.
int FloorDrop(const Arrival& a, int limit, int32_t* found) {
    for (int drop = 0; drop <= limit; drop++) {
        ProbeCircle foot{static_cast<float>(a.x), static_cast<float>(a.y + 12 + drop), 5.0f};
        for (int32_t i = 0; i < field.terrainLineCount; i++) {
            if (TestCircleAgainstFloorLine(i, foot, found) == ProbeStanding) return drop;
        }
    }
    return -1;
}

// ---- A model of where the hero can go -------------------------------------------
//
// From the hero's movement rules: he stands 16 px above the line under him,
// his head reaches 33 px above that line and 12 px to either side of his
// centre, and a jump (390 px/s up against 680 px/s^2) lifts him about 115 px.
// The model is coarser and more cautious than the game. Floors are the
// horizontal floor-like lines of the room (lifts and the ceiling aside). From
// a floor the hero walks off either end, unless a wall stands there, and
// drops onto the first floor below; or he jumps onto another floor at most
// kMaxClimb higher, or lower, taking off where his head is clear of it,
// within kJumpReach of its near end, rising no more than he needs to, with no
// floor over the way he rises and moves and no wall across it.

constexpr int kHeadReach = 33;
constexpr int kHeadSide = 12;
constexpr int kMaxClimb = 96;
constexpr int kJumpReach = 48;

struct Floor {
    int x1, x2, y;  // [x1, x2) at y
};

struct Wall {
    int x, y1, y2;  // vertical, y1 < y2
};

struct RoomModel {
    int width = 0;
    std::vector<Floor> floors;
    std::vector<Wall> walls;
};

RoomModel ModelOfLoadedTerrain(const RoomRow& row) {
    RoomModel model;
    model.width = row.width;
    std::vector<int32_t> lifts;
    for (const standin::RoomLift& lift : standin::RoomLifts()) {
        if (lift.roomId == row.roomId) lifts.push_back(lift.lineIndex);
    }
    for (int32_t i = 0; i < field.terrainLineCount; i++) {
        const TerrainLine& l = field.terrainLines[i];
        if (std::find(lifts.begin(), lifts.end(), i) != lifts.end()) continue;
        int x1 = static_cast<int>(l.x1), y1 = static_cast<int>(l.y1);
        int x2 = static_cast<int>(l.x2), y2 = static_cast<int>(l.y2);
        if (IsFloorLikeLine(l)) {
            // The ceiling at y 0 is no floor; a ledge just under an open
            // top is.
            if (y1 == y2 && x1 < x2 && y1 > 0 && x2 > 0 && x1 < row.width) model.floors.push_back({x1, x2, y1});
        } else if (x1 == x2) {
            model.walls.push_back({x1, std::min(y1, y2), std::max(y1, y2)});
        }
    }
    return model;
}

// The floor the hero lands on falling from above y at x: the highest one
// below y that holds x; -1 for none.
int LandingFloor(const RoomModel& model, int x, int y) {
    int best = -1;
    for (size_t i = 0; i < model.floors.size(); i++) {
        const Floor& f = model.floors[i];
        if (f.y > y && f.x1 <= x && x < f.x2 && (best < 0 || f.y < model.floors[best].y)) best = static_cast<int>(i);
    }
    return best;
}

bool WallAcross(const RoomModel& model, int x1, int x2, int top, int bottom) {
    for (const Wall& w : model.walls) {
        if (w.x > x1 && w.x < x2 && w.y1 < bottom && w.y2 > top) return true;
    }
    return false;
}

// A jump from floor s, taking off at x, onto floor t.
bool CanJump(const RoomModel& model, size_t s, size_t t, int x) {
    const Floor& from = model.floors[s];
    const Floor& to = model.floors[t];
    if (from.y - to.y > kMaxClimb) return false;
    bool right = x < to.x1;
    if (!right && x < to.x2) return false;  // under or over it
    int land = right ? to.x1 + 6 : to.x2 - 7;
    if (std::abs(land - x) > kJumpReach + 6) return false;
    if (to.y < from.y && (right ? x + kHeadSide >= to.x1 : x - kHeadSide < to.x2)) return false;  // knocks his head
    int higher = std::min(from.y, to.y);
    int top = higher - 4 - kHeadReach - 1;  // his head at the top of the rise, feet just over the higher floor
    int bottom = std::max(from.y, to.y);
    int left = std::min(x, land) - kHeadSide, rightEdge = std::max(x, land) + kHeadSide;
    for (size_t i = 0; i < model.floors.size(); i++) {
        const Floor& f = model.floors[i];
        if (i == s || i == t) continue;
        if (f.y > top && f.y < bottom && f.x1 < rightEdge && f.x2 > left) return false;
    }
    return !WallAcross(model, std::min(x, land), std::max(x, land), top, higher - 4);
}

// Floors reachable from floor `start`.
std::vector<bool> Reachable(const RoomModel& model, size_t start) {
    std::vector<bool> seen(model.floors.size(), false);
    std::queue<size_t> next;
    seen[start] = true;
    next.push(start);
    auto reach = [&](int floor) {
        if (floor >= 0 && !seen[floor]) {
            seen[floor] = true;
            next.push(static_cast<size_t>(floor));
        }
    };
    while (!next.empty()) {
        size_t s = next.front();
        next.pop();
        const Floor& f = model.floors[s];
        // Walking off an end, unless a wall rises there.
        if (!WallAcross(model, f.x2 - 1, f.x2 + kHeadSide, f.y - kHeadReach, f.y)) reach(LandingFloor(model, f.x2 + 5, f.y));
        if (!WallAcross(model, f.x1 - kHeadSide, f.x1, f.y - kHeadReach, f.y)) reach(LandingFloor(model, f.x1 - 6, f.y));
        for (size_t t = 0; t < model.floors.size(); t++) {
            if (t == s || seen[t]) continue;
            const Floor& to = model.floors[t];
            int lo = std::max(f.x1, to.x1 - kJumpReach - kHeadSide - 8);
            int hi = std::min(f.x2 - 1, to.x2 + kJumpReach + kHeadSide + 8);
            for (int x = lo; x <= hi; x += 2) {
                if (CanJump(model, s, t, x)) {
                    reach(static_cast<int>(t));
                    break;
                }
            }
        }
    }
    return seen;
}

int FloorUnder(const RoomModel& model, const Arrival& a) {
    for (size_t i = 0; i < model.floors.size(); i++) {
        const Floor& f = model.floors[i];
        if (f.x1 <= a.x && a.x < f.x2 && f.y >= a.y + 16 && f.y <= a.y + 28) return static_cast<int>(i);
    }
    return -1;
}

// ---- Terrain ------------------------------------------------------------------

// Every room's terrain file exists, holds only "x1,y1,x2,y2" lines ended by
// CR LF, and reads whole into the table: between 1 and 500 lines, each
// inside the room, or a side wall that rises from the room's bottom over its
// top, or (fillers before a lift's index) wholly outside it.
TEST_F(StandInWorldTest, EveryTerrainFileIsWellFormedAndFitsTheTable) {
    int files = 0;
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        files++;
        std::string name = Name(row.terrainFile).substr(2);
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        std::istringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line); count++) {
            EXPECT_TRUE(WellFormedLine(line)) << name << " line " << count << ": " << line;
        }
        ASSERT_EQ(LoadTerrainLines(row.terrainFile), 0) << name;
        EXPECT_EQ(field.terrainLineCount, count) << name;
        EXPECT_GE(field.terrainLineCount, 1) << name;
        EXPECT_LE(field.terrainLineCount, kTerrainLineSlots) << name;
        for (int32_t i = 0; i < field.terrainLineCount; i++) {
            const TerrainLine& l = field.terrainLines[i];
            bool inside = std::min(l.x1, l.x2) >= 0 && std::max(l.x1, l.x2) <= row.width - 1 &&
                          std::min(l.y1, l.y2) >= 0 && std::max(l.y1, l.y2) <= row.height - 1;
            bool outside = std::max(l.x1, l.x2) < 0 && std::max(l.y1, l.y2) < 0;
            bool sideWall = l.x1 == l.x2 && (l.x1 == 0 || l.x1 == row.width - 1) && std::min(l.y1, l.y2) < 0 &&
                            std::max(l.y1, l.y2) == row.height - 1;
            EXPECT_TRUE(inside || outside || sideWall) << name << " line " << i;
        }
    }
    EXPECT_EQ(files, kRoomRowCount - 2);  // all but rooms 156 and 175
}

// The walls close both sides of each room; a lift's line is flat and given
// from left to right (the lift keeps the angle read from the file) under
// the lift's start centre at the index the lift table names.
TEST_F(StandInWorldTest, WallsCloseTheRoomAndLiftLinesSitAtTheirIndexes) {
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        ASSERT_EQ(LoadTerrainLines(row.terrainFile), 0) << row.roomId;
        bool left = false, right = false;
        for (int32_t i = 0; i < field.terrainLineCount; i++) {
            const TerrainLine& l = field.terrainLines[i];
            if (IsFloorLikeLine(l) || l.x1 != l.x2 || std::min(l.y1, l.y2) > 0 || std::max(l.y1, l.y2) < row.height - 1) {
                continue;
            }
            left = left || l.x1 == 0;
            right = right || l.x1 == row.width - 1;
        }
        EXPECT_TRUE(left && right) << "room " << row.roomId;
        for (const standin::RoomLift& lift : standin::RoomLifts()) {
            if (lift.roomId != row.roomId) continue;
            ASSERT_LT(lift.lineIndex, field.terrainLineCount) << "room " << row.roomId;
            const TerrainLine& l = field.terrainLines[lift.lineIndex];
            EXPECT_EQ(l.angle, 0.0f) << "room " << row.roomId << " line " << lift.lineIndex;
            EXPECT_EQ(l.y1, static_cast<float>(lift.y)) << "room " << row.roomId;
            EXPECT_LT(l.x1, static_cast<float>(lift.x)) << "room " << row.roomId;
            EXPECT_GT(l.x2, static_cast<float>(lift.x)) << "room " << row.roomId;
        }
    }
}

// A floor closes every room's bottom from wall to wall, so nothing that
// slips through the terrain falls out of the room; only a drop's hole (a
// touch exit under the room) is open, and there the fall leaves the room.
TEST_F(StandInWorldTest, AFloorClosesEveryRoomsBottom) {
    int holes = 0;
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        ASSERT_EQ(LoadTerrainLines(row.terrainFile), 0) << row.roomId;
        const std::vector<standin::DropHole> drops = standin::DropHoles(row.roomId, row.width);
        // Every x of the bottom is covered, but for the holes' ranges.
        std::vector<bool> covered(static_cast<size_t>(row.width - 1), false);
        for (int32_t i = 0; i < field.terrainLineCount; i++) {
            const TerrainLine& l = field.terrainLines[i];
            if (!IsFloorLikeLine(l) || l.y1 != row.height - 1 || l.y2 != row.height - 1) continue;
            for (int x = std::max(0, static_cast<int>(l.x1)); x < std::min(row.width - 1, static_cast<int>(l.x2)); x++) {
                covered[static_cast<size_t>(x)] = true;
            }
        }
        for (int x = 0; x < row.width - 1; x++) {
            bool inHole = false;
            for (const standin::DropHole& h : drops) inHole = inHole || (h.x1 <= x && x < h.x2);
            if (inHole) {
                EXPECT_FALSE(covered[static_cast<size_t>(x)]) << "room " << row.roomId << " drop at x " << x;
            } else if (!covered[static_cast<size_t>(x)]) {
                ADD_FAILURE() << "room " << row.roomId << " open at x " << x;
                break;
            }
        }
        holes += static_cast<int>(drops.size());
    }
    EXPECT_GT(holes, 0);
}

// A probe straight down from every arrival inside its room finds a
// floor-like line of the room within 12 px under the hero's feet (16 px
// under his centre).
TEST_F(StandInWorldTest, EveryArrivalStandsOnAFloorJustUnderIt) {
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        ASSERT_EQ(LoadTerrainLines(row.terrainFile), 0) << row.roomId;
        for (const Arrival& a : ArrivalsOf(row)) {
            int32_t line = -1;
            int drop = FloorDrop(a, 64, &line);
            ASSERT_GE(drop, 0) << Where(row, a) << ": no floor under it";
            EXPECT_LE(drop, 12) << Where(row, a);
            const TerrainLine& l = field.terrainLines[line];
            EXPECT_TRUE(l.x1 >= 0 && l.x2 <= row.width - 1 && l.y1 < row.height) << Where(row, a);
        }
    }
}

// In the model above, the hero gets from every arrival of a room to every
// other one.
TEST_F(StandInWorldTest, EveryArrivalReachesEveryOtherOfItsRoom) {
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        ASSERT_EQ(LoadTerrainLines(row.terrainFile), 0) << row.roomId;
        RoomModel model = ModelOfLoadedTerrain(row);
        std::vector<Arrival> arrivals = ArrivalsOf(row);
        for (const Arrival& from : arrivals) {
            int start = FloorUnder(model, from);
            ASSERT_GE(start, 0) << Where(row, from);
            std::vector<bool> reached = Reachable(model, static_cast<size_t>(start));
            for (const Arrival& to : arrivals) {
                int goal = FloorUnder(model, to);
                ASSERT_GE(goal, 0) << Where(row, to);
                EXPECT_TRUE(reached[goal]) << Where(row, from) << " cannot reach (" << to.x << ", " << to.y << ")";
            }
        }
    }
}

// In the same model, every place where a room script's trigger is used or
// an event starts (the chests, doors, talks, exits and event spots) is
// reached from the room's first arrival, and the hero gets back from it:
// the pits, basements and ledges laid for them join the room's floors.
TEST_F(StandInWorldTest, EveryTriggerOfTheRoomScriptsIsReachedAndLeft) {
    int checked = 0;
    for (const RoomFixtures* fixtures : AllRoomFixtures()) {
        const RoomRow* row = FindRoomRow(fixtures->roomId);
        ASSERT_NE(row, nullptr) << fixtures->roomId;
        ASSERT_EQ(LoadTerrainLines(row->terrainFile), 0) << row->roomId;
        RoomModel model = ModelOfLoadedTerrain(*row);
        std::vector<Arrival> arrivals = ArrivalsOf(*row);
        ASSERT_FALSE(arrivals.empty()) << "room " << row->roomId;
        const int home = FloorUnder(model, arrivals.front());
        ASSERT_GE(home, 0) << Where(*row, arrivals.front());
        const std::vector<bool> fromHome = Reachable(model, static_cast<size_t>(home));
        for (const standin::StandPoint& p : standin::TriggerPoints(row->roomId)) {
            const Arrival at{p.x, p.y};
            const int floor = FloorUnder(model, at);
            if (floor < 0) {
                ADD_FAILURE() << Where(*row, at) << ": no floor under the trigger";
                continue;
            }
            EXPECT_TRUE(fromHome[floor]) << Where(*row, arrivals.front()) << " cannot reach (" << p.x << ", " << p.y << ")";
            EXPECT_TRUE(Reachable(model, static_cast<size_t>(floor))[home])
                << Where(*row, at) << " cannot get back to the room's first arrival";
            checked++;
        }
    }
    EXPECT_GT(checked, 0);
}

// ---- Jumps from every arrival ---------------------------------------------------

// The hero's own physics in a room with nothing else in it: its terrain
// lines, its bounds, its push zones, no enemies and no events. One pass with
// the logical button `side` (none when negative) held, and Z when z.
void PhysicsPass(int32_t side, bool z) {
    HeadlessInput input{};
    if (side >= 0) input.keys[kButtonKeys[side]] = 1;
    if (z) input.keys[kButtonKeys[LogicalButton::Z]] = 1;
    HeadlessSetInput(input);
    UpdateKeyHoldCounts();
    UpdatePadHoldCounts();
    BeginFrameMotion();
    RunPhysics();
    FollowPlayerWithCamera(hero.playerX, hero.playerY);
}

// How a hero who has every jump (story stage 21: the mid-air jump and the
// air dashes) jumps as high as he can from where he stands: Z held through
// the rise, let go, and held again for the mid-air jump at the top, while
// Left, nothing or Right is held throughout and on after he lands; to either
// side also with an air dash after the mid-air jump (the direction let go,
// pressed, let go and pressed again).
struct JumpPattern {
    int32_t side;  // the direction held, -1 for none
    bool dash;
    const char* name;
};

constexpr JumpPattern kJumpPatterns[] = {
    {LogicalButton::Left, false, "left"}, {LogicalButton::Left, true, "left with a dash"}, {-1, false, "up"},
    {LogicalButton::Right, false, "right"}, {LogicalButton::Right, true, "right with a dash"},
};

// One jump from arrival `a` of `row` in passes of `ms`: the side walls keep
// the hero inside the room at the end of every pass, and he comes down into
// it again: he never ends on top of the room, and leaves it at the bottom
// only through a drop hole.
void ExpectJumpStaysInside(const RoomRow& row, const Arrival& a, const JumpPattern& jump, int ms) {
    const std::string where = Where(row, a) + ", " + jump.name + ", " + std::to_string(ms) + " ms";
    ResetGameState();
    hero = Hero{};
    playerStatus = PlayerStatus{};
    ClearField();
    SetDefaultPadMap();
    ASSERT_EQ(LoadTerrainLines(row.terrainFile), 0) << where;
    gameState.roomId = row.roomId;
    gameState.storyStage = 21;
    sceneId = SceneId::InGame;
    const float w = static_cast<float>(row.width), h = static_cast<float>(row.height);
    worldBounds = WorldRect{0.0f, 0.0f, w - 1.0f, h - 1.0f, w, h};
    frameDelta = static_cast<float>(ms / 1000.0);
    hero.playerX = static_cast<float>(a.x);
    hero.playerY = static_cast<float>(a.y);
    cameraX = cameraY = 0.0f;
    FollowPlayerWithCamera(hero.playerX, hero.playerY);
    // Until he has fallen out at the bottom, if he does.
    for (int pass = 0; pass < 120 && hero.playerY < h; pass++) {
        const bool z = (pass >= 5 && pass < 25) || (pass >= 26 && pass < 46);
        const bool letGo = pass < 5 || (jump.dash && (pass == 46 || pass == 48));
        PhysicsPass(letGo ? -1 : jump.side, z);
        ASSERT_TRUE(hero.playerX > 0.0f && hero.playerX < w - 1.0f)
            << where << ": out at (" << hero.playerX << ", " << hero.playerY << ") in pass " << pass;
    }
    if (hero.playerY >= h) {
        bool inHole = false;
        for (const standin::DropHole& hole : standin::DropHoles(row.roomId, row.width)) {
            inHole = inHole || (hole.x1 <= hero.playerX && hero.playerX < hole.x2);
        }
        EXPECT_TRUE(inHole) << where << ": fell out at (" << hero.playerX << ", " << hero.playerY << ")";
    } else {
        EXPECT_GE(hero.playerY, 0.0f) << where << ": ends above the room at x " << hero.playerX;
    }
}

// Every jump from every arrival of every room, in passes of 17 and of 30 ms.
TEST_F(StandInWorldTest, AJumpFromEveryArrivalKeepsTheHeroInside) {
    int jumps = 0;
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        for (const Arrival& a : ArrivalsOf(row)) {
            for (const JumpPattern& jump : kJumpPatterns) {
                for (int ms : {17, 30}) {
                    ExpectJumpStaysInside(row, a, jump, ms);
                    jumps++;
                }
            }
        }
    }
    EXPECT_GT(jumps, 0);
}

// Where the main floor runs through a floor zone that hurts whoever stands
// in it (room 22's long floor, room 67's), a bridge spans the whole zone
// with the hero's feet above the zone's surface and over the heads of the
// enemies placed on the main floor there, no higher than he jumps with
// ease; the main floor stays under it, so those enemies keep their floor.
TEST_F(StandInWorldTest, AFloorThatHurtsIsBridgedAboveItsEnemies) {
    int bridged = 0;
    for (const RoomFixtures* fixtures : AllRoomFixtures()) {
        const RoomRow* row = FindRoomRow(fixtures->roomId);
        ASSERT_NE(row, nullptr) << fixtures->roomId;
        const int floorY = StandInFloorY(row->roomId);
        for (const FloorHazardFixture& h : fixtures->floorHazards) {
            if (h.bandTop != kNoBound || h.bandBottom != kNoBound || floorY < h.surfaceY) continue;
            ASSERT_EQ(LoadTerrainLines(row->terrainFile), 0) << row->roomId;
            const int x1 = std::max<int>(h.left, 0), x2 = h.right;
            int highest = h.surfaceY;  // the bridge must lie above this
            const PlacementList* list = FindPlacementList(row->roomId);
            for (int i = 0; list != nullptr && i < list->count; i++) {
                const EnemyPlacement& e = list->records[i];
                const bool inZone = e.x + e.radius > x1 && e.x - e.radius < x2;
                if (inZone && e.y + e.radius >= floorY - 12) highest = std::min(highest, e.y - e.radius);
            }
            bool bridge = false, mainFloor = false;
            for (int32_t i = 0; i < field.terrainLineCount; i++) {
                const TerrainLine& l = field.terrainLines[i];
                if (!IsFloorLikeLine(l) || l.y1 != l.y2 || l.x1 > x1 || l.x2 < x2) continue;
                bridge = bridge || (l.y1 < highest && l.y1 >= floorY - 80);
                mainFloor = mainFloor || l.y1 == floorY;
            }
            EXPECT_TRUE(bridge) << "room " << row->roomId << " zone x " << x1 << ".." << x2;
            EXPECT_TRUE(mainFloor) << "room " << row->roomId << " zone x " << x1 << ".." << x2;
            bridged++;
        }
    }
    EXPECT_GE(bridged, 2);  // rooms 22 and 67
}

// A guardian that stands still high above the floor (room 57's, 200 px
// above the hero's head at its highest jump) is fought from a ledge level
// with it, clear of it at its side, that the hero reaches from the room's
// arrival and leaves again.
TEST_F(StandInWorldTest, AStillGuardianOutOfReachIsFoughtFromALedgeBesideIt) {
    const RoomRow* row = FindRoomRow(57);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(LoadTerrainLines(row->terrainFile), 0);
    RoomModel model = ModelOfLoadedTerrain(*row);
    std::vector<Arrival> arrivals = ArrivalsOf(*row);
    ASSERT_FALSE(arrivals.empty());
    const int home = FloorUnder(model, arrivals.front());
    ASSERT_GE(home, 0);
    const std::vector<standin::StandPoint> points = standin::FightPoints(*row);
    ASSERT_EQ(points.size(), 1u);
    // The guardian stands at (400, 84) with a radius of 36.
    EXPECT_EQ(points[0].y, 84);
    EXPECT_GE(400 - points[0].x, 36 + 12) << "the hero stands clear of the guardian";
    const Arrival at{points[0].x, points[0].y};
    int32_t line = -1;
    const int drop = FloorDrop(at, 64, &line);
    ASSERT_GE(drop, 0);
    EXPECT_LE(drop, 12);
    const int floor = FloorUnder(model, at);
    ASSERT_GE(floor, 0);
    EXPECT_TRUE(Reachable(model, static_cast<size_t>(home))[floor]);
    EXPECT_TRUE(Reachable(model, static_cast<size_t>(floor))[home]);
    // A guardian that walks, or one the hero reaches from the floor, needs
    // no ledge: room 54's moves about its room.
    const RoomRow* walking = FindRoomRow(54);
    ASSERT_NE(walking, nullptr);
    EXPECT_TRUE(standin::FightPoints(*walking).empty());
}

// ---- Boss and guardian fights ------------------------------------------------------
//
// Every fight as its room starts it, played through the replay runner on the
// stand-in data: the room loaded at the fight's stage with the flag its
// set-up waits for raised (and those of the room's earlier phases), no
// scene running, the hero where the fight finds him (where a retry
// puts him back, where the set-up waits for him, or else where he arrives),
// and the hero walking left and then right for 280 passes each, jumping
// twice in every 70 (Z held 20 passes, then again for the mid-air jump). His
// hit points are kept high, so no hit ends the run, but every hit still
// knocks him back.

class StandInFightTest : public ReplaySceneTest {};

struct FightRow {
    BossSetupId setup;
    int32_t fromRoom;   // the room the hero comes from
    const char* extra;  // further options: where an earlier phase left the boss
};

constexpr FightRow kFightRows[] = {
    {SetupTrainerRematch, 2, ""},
    {SetupEggBoss, 14, ""},
    {SetupBatBoss, 24, ""},
    {SetupRobot, 32, ""},
    {SetupRuinsBoss, 52, ""},
    {SetupGuardian54, 22, ""},
    {SetupGuardian55, 30, ""},
    {SetupGuardian56, 55, ""},
    {SetupGuardian57, 48, ""},
    {SetupGuardian64, 63, ""},
    {SetupGuardian67, 66, ""},
    {SetupPeko, 68, ""},
    {SetupGuardian74, 73, ""},
    {SetupGuardian75, 73, ""},
    {SetupGuardian76, 73, ""},
    {SetupGuardian78, 77, ""},
    {SetupGuardian79, 77, ""},
    {SetupGuardian80, 77, ""},
    {SetupGuardian81, 77, ""},
    {SetupGuardian83, 82, ""},
    {SetupGuardian84, 82, ""},
    {SetupGuardRobot, 87, ""},
    {SetupGuardian96, 95, ""},
    {SetupGuardian97, 96, ""},
    {SetupGuardian98, 97, ""},
    {SetupSpider, 101, ""},
    {SetupWarrior, 134, ""},
    {SetupLady, 146, ""},
    {SetupKnightFirst, 149, ""},
    {SetupKnightSecond, 149, ""},
    {SetupKnightFinal, 149, ""},
    {SetupMother, 152, ""},
    {SetupGuardian163, 162, ""},
    {SetupGuardian165, 164, ""},
    {SetupLastBossFirst, 167, ""},
    {SetupLastBossSecond, 167, " --set actorX[6]=670 --set actorY[6]=440"},  // where the first form stood
    {SetupLastBossThird, 170, ""},
};

// The input: from pass 2, Left held for 280 passes, then Right for 280, with
// two jumps in every 70 passes.
constexpr int kFightWalkPasses = 280;
std::string WalkBothWaysAndJump() {
    std::string keys = "1 -\n";
    int pass = 2;
    for (const char* side : {"left", "right"}) {
        for (int end = pass + kFightWalkPasses; pass < end; pass += 70) {
            const std::string s = side;
            keys += std::to_string(pass) + " " + s + "\n" + std::to_string(pass + 6) + " " + s + ",z\n" +
                    std::to_string(pass + 26) + " " + s + "\n" + std::to_string(pass + 28) + " " + s + ",z\n" +
                    std::to_string(pass + 44) + " " + s + "\n";
        }
    }
    return keys;
}

// In every fight the hero stays inside the room, in the room and in play,
// at the end of every pass: the stand-in terrain holds him wherever the
// fight keeps the view. In the last arena that is its own left wall, at
// x 560 and far from the room's: he stays at or right of it, so a missing
// wall shows in the first passes he walks left.
TEST_F(StandInFightTest, TheHeroStaysInsideTheRoomInEveryFight) {
    // One row for every set-up, in the set-ups' order.
    ASSERT_EQ(std::size(kFightRows), static_cast<size_t>(kBossSetupCount));
    for (size_t i = 0; i < std::size(kFightRows); i++) ASSERT_EQ(kFightRows[i].setup, static_cast<BossSetupId>(i));
    const int frames = 1 + 2 * kFightWalkPasses;
    const std::string input = Input(WalkBothWaysAndJump());
    for (const FightRow& row : kFightRows) {
        const BossSetup& setup = kBossSetups[row.setup];
        const RoomRow* room = FindRoomRow(setup.roomId);
        ASSERT_NE(room, nullptr) << setup.roomId;
        const std::string where = "room " + std::to_string(setup.roomId) + " set-up " + std::to_string(row.setup);
        const double left = setup.roomId == kFinalRoom ? kFinalArenaLeft : 0.0;
        std::string args = "--frames " + std::to_string(frames) + " --set playerHp=999" + input + row.extra;
        // A later phase waits for the phase before it, which waited for its
        // own flag: the flags of the room's earlier set-ups are raised too.
        for (const BossSetup& earlier : std::span(kBossSetups, static_cast<size_t>(row.setup) + 1)) {
            if (earlier.roomId == setup.roomId && earlier.flagSet != kNoTest) {
                args += " --set " + FlagEntry(earlier.flagSet) + "=1";
            }
        }
        if (const RetryRoom* retry = FindRetryRoom(setup.roomId)) {
            args += " --set-at 1:playerX=" + std::to_string(std::lround(retry->restartX)) +
                    " --set-at 1:playerY=" + std::to_string(std::lround(retry->restartY));
        } else if (setup.heroReachesX != kNoTest) {
            args += " --set-at 1:playerX=" + std::to_string(setup.heroReachesX);
        }
        const int stage = setup.stage != kNoTest ? setup.stage : 21;
        ASSERT_EQ(RunInRoom(setup.roomId, row.fromRoom, stage, args), 0) << where << "\n" << Read("out.txt");
        const std::vector<std::string> trace = Trace();
        ASSERT_EQ(trace.size(), static_cast<size_t>(frames)) << where;
        bool fought = false;
        int scenePasses = 0;
        for (size_t i = 0; i < trace.size(); i++) {
            const std::string& line = trace[i];
            fought = fought || Number(line, "bossFightActive") == 1.0;
            scenePasses += Number(line, "eventActive") != 0.0;
            const double x = Number(line, "playerX"), y = Number(line, "playerY");
            const bool inside = Number(line, "sceneId") == static_cast<double>(SceneId::InGame) &&
                                Number(line, "roomId") == setup.roomId && x >= left && x < room->width && y >= 0.0 &&
                                y < room->height;
            if (!inside) {
                ADD_FAILURE() << where << (left > 0.0 ? ": out of the arena" : ": out of the room") << " at (" << x
                              << ", " << y << ") in pass " << i + 1 << ": " << line.substr(0, 200);
                break;
            }
        }
        EXPECT_TRUE(fought) << where << ": the fight never began";
        EXPECT_EQ(scenePasses, 0) << where << ": a scene held the hero";
    }
}

// ---- Pictures and music -----------------------------------------------------------

// Each room picture loads at its room's size and is opaque; pictures of
// different rooms differ.
TEST_F(StandInWorldTest, RoomPicturesLoadAtTheirRoomsSize) {
    std::vector<uint32_t> previousCorner;
    std::vector<uint32_t> pixels;  // one store for all: the pictures are large
    for (const RoomRow& row : kRoomRows) {
        if (row.picture == nullptr) continue;
        int handle = LoadGraph(row.picture);
        ASSERT_GT(handle, 0) << Name(row.picture);
        int width = 0, height = 0;
        ASSERT_TRUE(HeadlessGraphPixels(handle, &width, &height, &pixels)) << Name(row.picture);
        EXPECT_EQ(width, row.width) << Name(row.picture);
        EXPECT_EQ(height, row.height) << Name(row.picture);
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 == 0xFF; }))
            << Name(row.picture);
        // The top-left 200 x 100 holds the grid's origin and the room id.
        std::vector<uint32_t> corner;
        for (int y = 0; y < 100; y++) corner.insert(corner.end(), pixels.begin() + y * width, pixels.begin() + y * width + 200);
        EXPECT_TRUE(corner != previousCorner) << Name(row.picture);
        previousCorner = corner;
        DeleteGraph(handle);
    }
}

bool InCatalogue(const char* path) {
    for (const ImageEntry& e : kImageTable) {
        if (std::strcmp(e.path, path) == 0) return true;
    }
    return false;
}

// Whether the game draws this layer over the hero and the HUD: a room's
// front layer that the room draws, or its second layer (the foreground rows,
// and the clouds rising past room 171's deck).
bool DrawnOverTheHud(const RoomRow& row, int slot) {
    for (const ForegroundRow& f : kForegrounds) {
        if (f.room != row.roomId) continue;
        if ((f.layer == LayerFront && slot == 3) || (f.layer == LayerB && slot == 1)) return true;
    }
    return row.roomId == kRisingCloudsRoom && slot == 1;
}

// Layers load with an alpha channel that leaves most of a layer clear (the
// one JPEG layer is opaque, and a layer that is also a picture of the
// catalogue is painted as one); a front layer covers its room, and a layer
// the game draws over the hero and the HUD (the village's) hides no pixel
// more than half, so the HUD's counters and bars read through it. Treasure
// pictures and tutorial boards load, the boards at full screen size, each
// different from the others.
TEST_F(StandInWorldTest, LayersTreasuresAndBoardsLoad) {
    int overTheHud = 0;
    for (const RoomRow& row : kRoomRows) {
        const char* layers[] = {row.layerA, row.layerB, row.layerC, row.layerFront};
        for (int slot = 0; slot < 4; slot++) {
            if (layers[slot] == nullptr) continue;
            std::string name = Name(layers[slot]);
            int handle = LoadGraph(layers[slot]);
            ASSERT_GT(handle, 0) << name;
            int width = 0, height = 0;
            std::vector<uint32_t> pixels;
            ASSERT_TRUE(HeadlessGraphPixels(handle, &width, &height, &pixels)) << name;
            bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
            size_t clear = std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 == 0; });
            if (jpeg) {
                EXPECT_EQ(clear, 0u) << name;
            } else if (!InCatalogue(layers[slot])) {
                EXPECT_GT(clear, pixels.size() / 2) << name;
                EXPECT_LT(clear, pixels.size()) << name;
            }
            if (slot == 3) {
                EXPECT_GE(width, row.width) << name;
                EXPECT_GE(height, row.height) << name;
            }
            if (DrawnOverTheHud(row, slot)) {
                EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 <= 0x80; }))
                    << name;
                overTheHud++;
            }
            DeleteGraph(handle);
        }
    }
    EXPECT_GT(overTheHud, 0);
    for (int32_t i = 0; i < kTreasureCount; i++) {
        int handle = LoadGraph(kTreasureImageFiles[i]);
        EXPECT_GT(handle, 0) << Name(kTreasureImageFiles[i]);
        DeleteGraph(handle);
    }
    std::vector<std::vector<uint32_t>> boards;
    for (int32_t i = 0; i < kTutorialBoardCount; i++) {
        int handle = LoadGraph(kTutorialBoardFiles[i]);
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        ASSERT_TRUE(HeadlessGraphPixels(handle, &width, &height, &pixels)) << Name(kTutorialBoardFiles[i]);
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        for (const std::vector<uint32_t>& other : boards) EXPECT_TRUE(other != pixels) << Name(kTutorialBoardFiles[i]);
        boards.push_back(pixels);
        DeleteGraph(handle);
    }
}

// ---- Boards and menu rows --------------------------------------------------------

// A picture as the game loads it, with a count of its ink (the opaque pure
// black or white of letters, digits and outlines: no fill colour is either)
// in a rectangle given in screen pixels, for a picture drawn with its
// top-left corner at (left, top).
struct LoadedPicture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    int left = 0, top = 0;

    int InkIn(int x1, int y1, int x2, int y2) const {  // [x1, x2) x [y1, y2)
        int n = 0;
        for (int y = std::max(y1 - top, 0); y < std::min(y2 - top, height); y++) {
            for (int x = std::max(x1 - left, 0); x < std::min(x2 - left, width); x++) {
                uint32_t p = pixels[static_cast<size_t>(y) * width + x];
                n += p == 0xFF000000u || p == 0xFFFFFFFFu;
            }
        }
        return n;
    }
};

// Whether the picture shows `text` in the labels' letters at `scale`: its
// ink, somewhere, matches the text's pixels exactly over the text's box.
bool HoldsText(const LoadedPicture& picture, const std::string& text, int scale) {
    standin::Canvas canvas = standin::TakeCanvas(standin::TextWidth(text, scale), 7 * scale);
    standin::DrawText(&canvas, 0, 0, text, scale, 0xFF000000u);
    auto isInk = [&](int x, int y) {
        const uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.width + x];
        return p == 0xFF000000u || p == 0xFFFFFFFFu;
    };
    bool found = false;
    for (int y = 0; y + canvas.height <= picture.height && !found; y++) {
        for (int x = 0; x + canvas.width <= picture.width && !found; x++) {
            bool same = true;
            for (int ty = 0; ty < canvas.height && same; ty++) {
                for (int tx = 0; tx < canvas.width && same; tx++) {
                    same = isInk(x + tx, y + ty) == (canvas.pixels[static_cast<size_t>(ty) * canvas.width + tx] != 0);
                }
            }
            found = same;
        }
    }
    standin::GiveBack(&canvas);
    return found;
}

LoadedPicture Load(const char* path) {
    LoadedPicture picture;
    int handle = LoadGraph(path);
    EXPECT_GT(handle, 0) << Name(path);
    EXPECT_TRUE(HeadlessGraphPixels(handle, &picture.width, &picture.height, &picture.pixels)) << Name(path);
    DeleteGraph(handle);
    return picture;
}

// The pictures whose real ones carry the texts of a screen's rows have them
// where the screen puts its cursor, bar or box: the title's rows right of
// the cursor (x 223, rows at y 273, 309, 348, 385, the logo centred at
// (320, 240)); the game-over menu's rows inside their bars ((252, 217)-(404,
// 232) and (252, 260)-(404, 274), the board at (0, 190)); the options
// screen's six rows left of their boxes (x 261..365, 30 high from y 130, 45
// apart), clear of the box where the game writes the pad bit, and its two
// choices inside theirs; the controls card holds a line for every control,
// and its Up row says door, talk, chest and saving at a save point.
TEST_F(StandInWorldTest, BoardsAndMenuRowsCarryTheirLabelsWhereTheScreensPutThem) {
    LoadedPicture logo = Load(kImageTable[kImgTitleLogo].path);
    logo.left = 320 - logo.width / 2;
    logo.top = 240 - logo.height / 2;
    const int rows[] = {273, 309, 348, 385};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(rows[i]);
        EXPECT_GE(logo.InkIn(241, rows[i] - 4, 420, rows[i] + 4), 20) << "a label right of the cursor";
        EXPECT_EQ(logo.InkIn(logo.left + 2, rows[i] - 16, 240, rows[i] + 16), 0) << "nothing under the cursor";
        if (i < 3) {
            EXPECT_EQ(logo.InkIn(241, rows[i] + 9, 420, rows[i + 1] - 9), 0) << "the label is centred on its row";
        }
    }

    LoadedPicture retry = Load(kImageTable[kImgGameOverBoard].path);
    retry.top = 190;
    EXPECT_GE(retry.InkIn(252, 217, 405, 233), 20);
    EXPECT_GE(retry.InkIn(252, 260, 405, 275), 20);
    EXPECT_EQ(retry.InkIn(252, 233, 405, 260), 0);

    LoadedPicture options = Load(kRunTimeFiles[kFileOptionsBoard]);
    ASSERT_EQ(options.width, 640);
    for (int row = 0; row < 6; row++) {
        SCOPED_TRACE(row);
        const int top = 130 + 45 * row;
        EXPECT_GE(options.InkIn(2, top, 259, top + 31), 20) << "a label left of the row's box";
        EXPECT_EQ(options.InkIn(261, top, 366, top + 31), 0) << "the box is clear for the pad bit";
    }
    EXPECT_GE(options.InkIn(239, 446, 306, 465), 20) << "start";
    EXPECT_GE(options.InkIn(335, 447, 404, 465), 20) << "back";

    // Lines of text: runs of pixel rows with ink between blank ones, the
    // outline's columns aside.
    LoadedPicture controls = Load(kRunTimeFiles[kFileControlsBoard]);
    int lines = 0;
    bool inLine = false;
    for (int y = 1; y < controls.height - 1; y++) {
        bool ink = controls.InkIn(1, y, controls.width - 1, y + 1) > 0;
        lines += ink && !inLine;
        inLine = ink;
    }
    EXPECT_GE(lines, 12) << "a heading and a line for each control";
    // The Up row names every use of Up that the README's table gives.
    for (const char* text : {"DOOR, TALK, CHEST", "SAVE AT A SAVE POINT"}) {
        EXPECT_TRUE(HoldsText(controls, text, 2)) << text;
    }
}

// A picture's number stands in its top right corner, clear of what the
// game writes over the picture: on the message window (480 x 120 at (80,
// 350)) the speaker's plate from (200, 362) and the three rows from
// (200, 382), (200, 411) and (200, 440) find no ink under them. A frame too
// small for that is its number: each of the HUD's digit tiles (8 x 10, the
// hit points' and coins' counters) shows the digit it stands for, in the
// small font's shape, at least twice the font's size.
TEST_F(StandInWorldTest, APicturesNumberLeavesItsTextClear) {
    LoadedPicture window = Load(kImageTable[kImgMessageWindow].path);
    ASSERT_EQ(window.width, 480);
    ASSERT_EQ(window.height, 120);
    window.left = 80;
    window.top = 350;
    EXPECT_EQ(window.InkIn(81, 362, 559, 469), 0);
    EXPECT_GT(window.InkIn(540, 351, 559, 361), 0) << "the number in the top right corner";

    const ImageEntry& tiles = kImageTable[kImgDigits];
    const LoadedPicture strip = Load(tiles.path);
    ASSERT_EQ(strip.width, tiles.across * tiles.width);
    ASSERT_EQ(strip.height, tiles.height);
    auto ink = [&](int x, int y) { return strip.InkIn(x, y, x + 1, y + 1) == 1; };
    for (int digit = 0; digit < 10; digit++) {
        SCOPED_TRACE(digit);
        const int left = digit * tiles.width;
        int x1 = tiles.width, x2 = -1, y1 = tiles.height, y2 = -1;  // the ink's box in the tile
        for (int y = 0; y < tiles.height; y++) {
            for (int x = 0; x < tiles.width; x++) {
                if (!ink(left + x, y)) continue;
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
        ASSERT_GE(x2, 0) << "no digit on the tile";
        const int scale = (y2 - y1 + 1) / 5;
        ASSERT_GE(scale, 2);
        EXPECT_EQ(y2 - y1 + 1, 5 * scale);
        EXPECT_EQ(x2 - x1 + 1, 3 * scale);
        for (int row = 0; row < 5; row++) {
            for (int column = 0; column < 3; column++) {
                const bool want = (standin::kDigitFont[digit][row] >> (2 - column) & 1) != 0;
                EXPECT_EQ(ink(left + x1 + column * scale + scale / 2, y1 + row * scale + scale / 2), want)
                    << "row " << row << " column " << column;
            }
        }
    }
}

// Every room music file plays on for a few seconds past its loop point, so
// the loop point lies inside it.
TEST_F(StandInWorldTest, RoomMusicRunsPastItsLoopPoint) {
    for (const MusicFile& music : kMusicFiles) {
        int handle = LoadSoundMem(music.path);
        ASSERT_GT(handle, 0) << Name(music.path);
        HeadlessSoundInfo info = HeadlessGetSound(handle);
        EXPECT_GE(info.lengthMs, music.loopMs + 2000) << Name(music.path);
        EXPECT_LE(info.lengthMs, music.loopMs + 4000) << Name(music.path);
        DeleteSoundMem(handle);
    }
}

}  // namespace
