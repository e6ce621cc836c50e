// Stand-in terrain: lays out a room's terrain lines from the places where
// the hero arrives, so that every arrival stands on a floor and every floor
// can be reached from every other by walking, dropping and jumping.
//
// The hero stands 16 pixels above the line under him, and a jump (an
// impulse of 390 px/s against 680 px/s^2 of gravity) lifts him about 115
// pixels. The layout keeps every climb well inside that:
//  - the main floor runs across the whole room at the room's stand-in floor
//    height (the placed enemies stand on it);
//  - an arrival at most 12 pixels above the main floor stands on it (he drops
//    those few pixels);
//  - an arrival up to 48 pixels above it gets a raised step of the main floor
//    under it, closed by risers (short walls) that the hero jumps over;
//  - higher arrivals get a ledge that is reached by a ladder: two columns of
//    short treads, 40 pixels apart in height, alternating between the
//    columns; the hero jumps from the edge of one tread onto the next one up.
//    A 16-pixel gap between the columns keeps his head clear of the next
//    tread while he stands at the edge (his head reaches 12 pixels to each
//    side), so the jump does not knock it.
//    The ledges of the ladder's left side hang off its left column, those of
//    its right side off its right column, each by an arm at the level of the
//    tread nearest to the ledge, and a riser where the arm meets the ledge.
//    Ledges far apart near the floor get ladders of their own; ledges high
//    up share one, so no long arm hangs low over the main floor.
//  - an arrival up to 48 pixels below the main floor gets a sunken step of
//    it, a pit that the hero drops into and jumps out of;
//  - deeper arrivals (chests and drops low in a room) get a ledge under the
//    main floor, reached by a shaft: a hole in the main floor as wide as a
//    ladder, with a ladder's treads in it from 40 pixels below the floor
//    down to the room's bottom, and the ledges hung off its columns by arms
//    at the level of a tread, as under the high ledges. The two top treads
//    lie 40 and 80 pixels below the floor, one in each column, so a hero
//    who drops into the hole climbs out on either side; one who slips off
//    a tread lands on the room's bottom and climbs the treads again. An
//    arrival on the room's bottom needs no ledge, only the shaft.
//  - a place below the main floor where a scene lowers the hero straight
//    down stands in a basement under a well right above it: a ladder's
//    width cut out of the main floor with a ladder's treads standing in its
//    two columns, so the hero goes down between them;
//  - over a drop hole (a touch exit under the room) the main floor and the
//    room's bottom are open, so the hero falls through into the exit;
//  - a ledge right under the room's top (a chest at its upper edge) opens
//    the top, where his head would reach past it;
//  - where ledges stand too close for a ladder between them, the high ones
//    narrow about their arrivals; where a shaft finds no room, it may come
//    closer to the arrivals on the main floor and open under high ledges.
// Floor lines are given from left to right (they must be, to be floor-like)
// and ordered from the lowest to the highest: the probes take the first
// floor that answers, so the floor the hero stands on is always found before
// any line above his head. Walls close both sides of the room, a ceiling
// line closes its top and a floor its bottom (but for the drop holes), so a
// hero who slips through the terrain lands inside the room instead of
// falling out of it. The walls rise kWallAboveTop pixels over the room's
// top, higher than his highest jump from the highest place he stands on:
// where the top is open, and in the village square, whose ceiling stops no
// rise (there it would only be a roof to stand on, so it has none), a jump
// over the top comes down into the room again. The risers
// of the main floor reach at least as far down as the hero's look-ahead
// against walls spans (14 px above his centre to 16 below), so a short step
// cannot pass between its lines into the hollow under the step. Where a
// fight keeps the view away from a side wall, the game does not test that
// wall (it tests only the lines near the view): a wall at the arena's edge
// stands in for it, from high over any jump from the main floor down to the
// room's bottom. Lift lines sit at the indexes the lift table names,
// with harmless short lines outside the room filling any gap before them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace standin {

// One terrain segment, whole world pixels, as written to the file.
struct Segment {
    int x1, y1, x2, y2;
};

enum class LineRole { Floor, Riser, Wall, Ceiling, Lift, Filler };

struct LaidLine {
    Segment segment;
    LineRole role;
};

// Where the hero arrives: his centre.
struct StandPoint {
    int x, y;
};

// A lift's line: its index in the file, its kind and its start centre. A
// lift glides back and forth from there, up to 130 pixels up (a vertical
// one) or to the right (a horizontal one).
struct LiftStart {
    int index;
    bool vertical;
    int x, y;
};

// An x range [x1, x2) where the main floor and the room's bottom are open:
// the hero falls through into a drop exit under the room.
struct DropHole {
    int x1, x2;
};

// A floor zone that hurts a hero whose feet reach its surface while his
// centre lies in [x1, x2), and the highest top of the enemies placed on the
// main floor there (a large value when none stands there).
struct HazardZone {
    int x1, x2;
    int surfaceY;
    int enemyTop = 1 << 20;
};

// A wall at an arena's edge, at x, rising `rise` pixels over the main floor.
struct ArenaWall {
    int x;
    int rise;
};

// Everything the layout of one terrain file depends on. A file shared by
// several rooms gets the arrivals of all of them.
struct TerrainPlan {
    int width = 0, height = 0;
    int floorY = 0;  // the main floor
    std::vector<StandPoint> points;
    std::vector<LiftStart> lifts;
    std::vector<DropHole> holes;
    // Places below the main floor where a scene lowers the hero straight
    // down: each gets a well right above it (the hero goes down between its
    // ladder's columns) over a basement floor.
    std::vector<StandPoint> wells;
    // No ceiling: a scene brings the hero in from above, a place to stand
    // lies right under the top, or the room's ceiling would stop no rise.
    bool openTop = false;
    // Where the main floor runs through one of these zones a bridge spans
    // it, so the hero crosses the room unhurt.
    std::vector<HazardZone> hazards;
    // The edges of the arenas whose fights keep the view away from a side
    // wall: a wall at each.
    std::vector<ArenaWall> arenaWalls;
};

struct TerrainLayout {
    std::vector<LaidLine> lines;     // in file order
    std::vector<std::string> notes;  // what the layout could not do as planned
};

constexpr int kHeroHalfHeight = 16;   // from the hero's centre to the line he stands on
constexpr int kOnFloorTolerance = 12; // arrivals this close above a floor stand on it
constexpr int kRaisedStepMax = 48;    // highest raised step of the main floor
constexpr int kLedgeHalfWidth = 40;
constexpr int kTreadRise = 40;        // between consecutive treads of a ladder
constexpr int kColumnWidth = 40;      // of each of a ladder's two columns
constexpr int kColumnGap = 16;        // between the columns
constexpr int kLadderWidth = 2 * kColumnWidth + kColumnGap;
constexpr int kLadderClearance = 12;  // between a ladder and any ledge
constexpr int kLadderReach = 200;     // how far from its ledges a ladder may stand
constexpr int kClusterGap = 600;      // ledges further apart get ladders of their own
constexpr int kHighLedge = 200;       // ledges this far above the floor share a ladder
constexpr int kMinPiece = 32;         // narrowest floor left between two ledges
constexpr int kTopTread = 40;         // no tread above this y: the hero fits under the ceiling
constexpr int kLiftTravel = 130;      // farthest a lift glides from its start
constexpr int kMaxTerrainLines = 500;
constexpr int kMinMainRiser = 32;     // shortest riser of the main floor: past the look-ahead's 30 px
constexpr int kShaftArmMin = 80;      // arms under the main floor hang at least this far below it
// How far the side walls rise over the room's top: a jump with the mid-air
// jump lifts the hero's centre less than 230 px, and no place to stand lies
// higher than y 9, nor a lift's top higher than y 84.
constexpr int kWallAboveTop = 320;

namespace detail {

// A floor the hero stands on: a ledge under one or more arrivals.
struct Ledge {
    int x1, x2;  // [x1, x2)
    int level;   // y of the line
    int centre;  // x the ledge was laid out around
    int ladder = -1;
    bool left = false;  // hangs off the ladder's left column
    int tread = 0;      // level of the tread it hangs off
    bool keepClear = true;  // ladders and shafts keep clear of it (not one on the room's bottom)
};

// A piece of a walk: a floor line from x1 to x2 at a level.
struct Piece {
    int x1, x2, level;
};

inline bool Overlap(int a1, int a2, int b1, int b2) {
    return a1 < b2 && b1 < a2;
}

// The distance between two x ranges, 0 when they overlap.
inline int Gap(int a1, int a2, int b1, int b2) {
    if (a2 <= b1) return b1 - a2;
    if (b2 <= a1) return a1 - b2;
    return 0;
}

// A walk along base level `level` over [x1, x2) that rises or sinks to each
// ledge of `steps` over the ledge's range; where two neighbouring pieces
// differ in height a riser joins them, except against the room's side walls.
// A riser shorter than minRiser reaches down below the lower piece to that
// length (never below the room's bottom).
inline void LayWalk(int x1, int x2, int level, std::vector<Ledge> steps, int width, int height, int minRiser,
                    std::vector<Piece>* floors, std::vector<Segment>* risers) {
    std::sort(steps.begin(), steps.end(), [](const Ledge& a, const Ledge& b) { return a.x1 < b.x1; });
    // Ledges that overlap share the ground between their centres.
    for (size_t i = 1; i < steps.size(); i++) {
        if (steps[i].x1 < steps[i - 1].x2) {
            int cut = (steps[i - 1].centre + steps[i].centre) / 2;
            steps[i - 1].x2 = cut;
            steps[i].x1 = cut;
        }
    }
    std::vector<Piece> walk;
    int cursor = x1;
    for (const Ledge& s : steps) {
        int a = std::max({s.x1, x1, cursor}), b = std::min(s.x2, x2);
        if (a >= b) continue;
        if (a > cursor) walk.push_back({cursor, a, level});
        walk.push_back({a, b, s.level});
        cursor = b;
    }
    if (cursor < x2) walk.push_back({cursor, x2, level});
    // A strip of the base too narrow to stand on between two ledges, or
    // between a ledge and a side wall or the walk's end (a shaft's hole),
    // goes to the ledge beside it: the hero then steps from ledge to ledge.
    for (size_t i = 0; i < walk.size();) {
        const Piece& p = walk[i];
        bool ledgeBefore = i > 0 && walk[i - 1].level != level;
        bool ledgeAfter = i + 1 < walk.size() && walk[i + 1].level != level;
        bool narrow = p.level == level && p.x2 - p.x1 < kMinPiece;
        if (narrow && ledgeBefore && (ledgeAfter || p.x2 >= width - 1 || p.x2 >= x2)) {
            walk[i - 1].x2 = p.x2;
        } else if (narrow && ledgeAfter && (p.x1 <= 0 || p.x1 <= x1)) {
            walk[i + 1].x1 = p.x1;
        } else {
            i++;
            continue;
        }
        walk.erase(walk.begin() + static_cast<long>(i));
    }
    // Neighbours at one height are one line.
    std::vector<Piece> merged;
    for (const Piece& p : walk) {
        if (!merged.empty() && merged.back().level == p.level && merged.back().x2 == p.x1) {
            merged.back().x2 = p.x2;
        } else {
            merged.push_back(p);
        }
    }
    for (size_t i = 0; i < merged.size(); i++) {
        floors->push_back(merged[i]);
        if (i == 0) continue;
        const Piece& a = merged[i - 1];
        const Piece& b = merged[i];
        if (a.level == b.level || b.x1 <= 0 || b.x1 >= width - 1) continue;
        int top = std::min(a.level, b.level);
        int bottom = std::min(std::max(std::max(a.level, b.level), top + minRiser), height - 1);
        risers->push_back({b.x1, top, b.x1, bottom});
    }
}

// Levels of the treads of a ladder standing on floorY: the right column
// holds floorY - 80, floorY - 160, ...; the left column floorY - 40,
// floorY - 120, ... The main floor is the right column's lowest tread.
inline int NearestTread(int floorY, int level, bool left, std::string* note) {
    int phase = left ? kTreadRise : 0;
    // Tread k of the column is at floorY - phase - 2 * kTreadRise * k.
    int span = 2 * kTreadRise;
    int k = (floorY - phase - level + span / 2) / span;
    if (!left && k < 1) k = 1;
    int tread = floorY - phase - span * k;
    while (tread < kTopTread) {
        tread += span;
        *note = "a ledge near the top hangs " + std::to_string(tread - level) + " px above its tread";
    }
    return tread;
}

// Picks the x of a ladder's left column for the given ledges: within
// kLadderReach of them, kLadderClearance away from every ledge of the room
// and from the ladders already placed, as close to its own ledges as it can
// and, where the room leaves a choice, out of the way of the lifts.
inline bool PlaceLadder(const std::vector<Ledge>& ledges, int ladder, int width, const std::vector<int>& placed,
                        const std::vector<LiftStart>& lifts, int* x, const std::vector<Piece>& keepClear = {}) {
    int lo = width, hi = 0;
    for (const Ledge& l : ledges) {
        if (l.ladder != ladder) continue;
        lo = std::min(lo, l.x1);
        hi = std::max(hi, l.x2);
    }
    int first = std::max(8, lo - kLadderReach - kLadderWidth);
    int last = std::min(width - 8 - kLadderWidth, hi + kLadderReach);
    long best = -1;
    for (int ax = first; ax <= last; ax += 4) {
        int band1 = ax - kLadderClearance, band2 = ax + kLadderWidth + kLadderClearance;
        bool free = true;
        for (const Ledge& l : ledges) free = free && (!l.keepClear || !Overlap(band1, band2, l.x1, l.x2));
        for (int other : placed) free = free && !Overlap(band1, band2, other - kLadderClearance, other + kLadderWidth + kLadderClearance);
        for (const Piece& k : keepClear) free = free && !Overlap(band1, band2, k.x1, k.x2);
        if (!free) continue;
        long cost = 0;
        for (const Ledge& l : ledges) {
            if (l.ladder == ladder) cost += Gap(ax, ax + kLadderWidth, l.x1, l.x2);
        }
        for (const LiftStart& lift : lifts) {
            int reach = lift.vertical ? 40 : 40 + kLiftTravel;
            if (Overlap(band1, band2, lift.x - 40, lift.x + reach)) cost += 100000;
        }
        if (best < 0 || cost < best) {
            best = cost;
            *x = ax;
        }
    }
    return best >= 0;
}

// A ledge cut down to kNarrowLedgeHalfWidth on either side of its
// arrivals (a ledge reaches kLedgeHalfWidth past its outermost ones).
constexpr int kNarrowLedgeHalfWidth = 24;
inline void Narrow(Ledge* l) {
    const int cut = kLedgeHalfWidth - kNarrowLedgeHalfWidth;
    if (l->x2 - l->x1 <= 2 * cut) return;
    l->x1 += cut;
    l->x2 -= cut;
}

// Ledges that overlap at nearly one height become one ledge, at the lower
// height (the higher arrival drops the few pixels onto it).
inline void MergeLedgesAtOneHeight(std::vector<Ledge>* ledges) {
    for (bool merging = true; merging;) {
        merging = false;
        for (size_t i = 0; i < ledges->size() && !merging; i++) {
            for (size_t j = i + 1; j < ledges->size() && !merging; j++) {
                Ledge& a = (*ledges)[i];
                const Ledge& b = (*ledges)[j];
                if (!Overlap(a.x1, a.x2, b.x1, b.x2) || std::abs(a.level - b.level) > kOnFloorTolerance) continue;
                a.centre = (a.centre + b.centre) / 2;
                a.x1 = std::min(a.x1, b.x1);
                a.x2 = std::max(a.x2, b.x2);
                a.level = std::max(a.level, b.level);
                ledges->erase(ledges->begin() + static_cast<long>(j));
                merging = true;
            }
        }
    }
}

// The tread of a shaft that a deep ledge hangs off: the one nearest to the
// ledge in the ledge's column (the left column holds the treads 40, 120,
// ... below the main floor, the right one 80, 160, ...), no higher than
// kShaftArmMin below the floor, so the hero walks the arm under the main
// floor with his head clear of it, and not below `lowest` unless the
// ledge's column has no tread between the two (a ledge low in a shallow
// room), never on or below the room's bottom.
inline int ShaftTread(int floorY, int level, bool left, int lowest, int bottom) {
    const int span = 2 * kTreadRise;
    const int phase = left ? kTreadRise : 2 * kTreadRise;
    int k = std::max(0, (level - floorY - phase + span / 2) / span);
    int tread = floorY + phase + span * k;
    while (tread - floorY < kShaftArmMin) tread += span;
    while ((tread > lowest && tread - span - floorY >= kShaftArmMin) || tread >= bottom) tread -= span;
    return tread;
}

// The shafts down to the deep ledges: one for each group of ledges closer
// than kClusterGap, placed as a ladder is (near its ledges, clear of every
// other ledge and shaft, of the lifts where it can, and of `keepClear`:
// the arrivals standing on the main floor and the drop holes; where that
// leaves no room, of `tightKeepClear`, which keeps only the ground right
// under each arrival, and then of the steps alone among the ledges above),
// holding a ladder's treads from 40 pixels
// below the main floor down to 40 above the room's bottom, with an arm at
// the level of a tread from its column to each ledge. Returns the left x of
// each shaft: the main floor leaves a hole as wide as a ladder there.
inline std::vector<int> LayShafts(std::vector<Ledge>* deep, const std::vector<Ledge>& ledges,
                                  const std::vector<Piece>& keepClear, const std::vector<Piece>& tightKeepClear,
                                  int floorY, int width, int height,
                                  const std::vector<LiftStart>& lifts, std::vector<Piece>* floors,
                                  std::vector<Segment>* risers, std::vector<std::string>* notes) {
    std::vector<int> shafts;
    const int bottom = height - 1;
    const int lowest = bottom - kTreadRise;
    int groups = 0;
    int groupEnd = 0;
    for (Ledge& l : *deep) {
        if (groups == 0 || l.x1 - groupEnd > kClusterGap) {
            groups++;
            groupEnd = 0;
        }
        l.ladder = groups - 1;
        groupEnd = std::max(groupEnd, l.x2);
    }
    for (int g = 0; g < groups; g++) {
        std::vector<Ledge> all = ledges;
        for (Ledge& l : all) l.ladder = -1;
        all.insert(all.end(), deep->begin(), deep->end());
        int ax = 0;
        // Last, a shaft may open under the high ledges: the hero reaches
        // those by their ladders, above the hole.
        std::vector<Ledge> stepsOnly = all;
        for (Ledge& l : stepsOnly) l.keepClear = l.keepClear && (l.ladder >= 0 || floorY - l.level <= kRaisedStepMax);
        if (!PlaceLadder(all, g, width, shafts, lifts, &ax, keepClear) &&
            !PlaceLadder(all, g, width, shafts, lifts, &ax, tightKeepClear) &&
            !PlaceLadder(stepsOnly, g, width, shafts, lifts, &ax, tightKeepClear)) {
            for (const Ledge& l : *deep) {
                if (l.ladder == g) notes->push_back("no free place for a shaft near x " + std::to_string(l.centre));
            }
            continue;
        }
        shafts.push_back(ax);
        const int leftEnd = ax + kColumnWidth;
        const int rightStart = leftEnd + kColumnGap;
        int deepest = lowest;
        for (Ledge& l : *deep) {
            if (l.ladder != g || l.level >= bottom) continue;  // one on the room's bottom needs no arm
            l.left = l.centre < ax + kLadderWidth / 2;
            l.tread = ShaftTread(floorY, l.level, l.left, lowest, bottom);
            deepest = std::max(deepest, l.tread);
        }
        for (int level = floorY + kTreadRise, k = 1; level <= deepest; level += kTreadRise, k++) {
            bool left = (k % 2) == 1;
            std::vector<Ledge> hung;
            int x1 = left ? ax : rightStart, x2 = left ? leftEnd : ax + kLadderWidth;
            for (const Ledge& l : *deep) {
                if (l.ladder != g || l.level >= bottom || l.tread != level || l.left != left) continue;
                hung.push_back(l);
                x1 = std::min(x1, l.x1);
                x2 = std::max(x2, l.x2);
            }
            LayWalk(x1, x2, level, hung, width, height, 0, floors, risers);
        }
    }
    return shafts;
}

// Opens the floors over the drop holes.
inline void CutHoles(const std::vector<DropHole>& holes, std::vector<Piece>* floors) {
    for (const DropHole& h : holes) {
        std::vector<Piece> kept;
        for (const Piece& p : *floors) {
            if (!Overlap(p.x1, p.x2, h.x1, h.x2)) {
                kept.push_back(p);
                continue;
            }
            if (p.x1 < h.x1) kept.push_back({p.x1, h.x1, p.level});
            if (h.x2 < p.x2) kept.push_back({h.x2, p.x2, p.level});
        }
        *floors = kept;
    }
}

// Lays a bridge over a hurting floor zone where the main floor (or a low
// step on it) runs through the zone at or below its surface, closed by
// risers from the bridge down to the main floor at both ends: the hero
// jumps onto it and crosses the zone with his feet clear of the surface and
// over the heads of the enemies that stand on the main floor there, which
// keep their floor under the bridge. It lies at least as high as a raised
// step goes and never higher than the hero jumps with ease. A hero who
// falls off either end lands outside the zone, since he stands on until his
// centre is past the bridge's end.
constexpr int kBridgeRiseMax = 80;
inline void LayBridges(const std::vector<HazardZone>& zones, int floorY, int height, std::vector<Piece>* floors,
                       std::vector<Segment>* risers, std::vector<std::string>* notes) {
    constexpr int kClear = 4;  // between the bridge and what it passes over
    for (const HazardZone& z : zones) {
        bool crossed = false;  // the main floor runs through the zone
        for (const Piece& p : *floors) {
            crossed = crossed || (p.level >= z.surfaceY && p.level <= floorY && Overlap(p.x1, p.x2, z.x1, z.x2));
        }
        if (!crossed) continue;
        const int level = std::min({z.surfaceY - kClear, floorY - kRaisedStepMax, z.enemyTop - kClear});
        if (floorY - level > kBridgeRiseMax) {
            notes->push_back("the floor hazard over x " + std::to_string(z.x1) + ".." + std::to_string(z.x2) +
                             " needs a bridge too high to jump onto");
            continue;
        }
        floors->push_back({z.x1, z.x2, level});
        const int bottom = std::min(std::max(floorY, level + kMinMainRiser), height - 1);
        for (int x : {z.x1, z.x2}) risers->push_back({x, level, x, bottom});
    }
}

// Notes what the layout could not keep: an arrival without a floor just
// under it, floors that overlap with too little head room between them, a
// floor that runs through a riser.
inline void CheckLayout(const TerrainPlan& plan, const std::vector<Piece>& floors, const std::vector<Segment>& risers,
                        std::vector<std::string>* notes) {
    for (const StandPoint& p : plan.points) {
        int feet = p.y + kHeroHalfHeight;
        // The room's bottom, laid under everything last, holds these.
        if (feet <= plan.height - 1 && feet > plan.height - 1 - kOnFloorTolerance) continue;
        bool under = false;
        for (const Piece& f : floors) {
            under = under || (f.x1 <= p.x && p.x < f.x2 && f.level >= feet && f.level <= feet + kOnFloorTolerance);
        }
        if (!under) notes->push_back("no floor just under (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    }
    constexpr int kHeadRoom = 36;  // the hero's head reaches 33 px above the line he stands on
    for (size_t i = 0; i < floors.size(); i++) {
        for (size_t j = i + 1; j < floors.size(); j++) {
            const Piece& a = floors[i];
            const Piece& b = floors[j];
            if (Overlap(a.x1, a.x2, b.x1, b.x2) && std::abs(a.level - b.level) < kHeadRoom) {
                notes->push_back("floors at y " + std::to_string(a.level) + " and " + std::to_string(b.level) +
                                 " overlap over x " + std::to_string(std::max(a.x1, b.x1)) + ".." +
                                 std::to_string(std::min(a.x2, b.x2)));
            }
        }
        for (const Segment& r : risers) {
            const Piece& f = floors[i];
            if (f.x1 < r.x1 && r.x1 < f.x2 && r.y1 < f.level && f.level < r.y2) {
                notes->push_back("the floor at y " + std::to_string(f.level) + " crosses the riser at x " +
                                 std::to_string(r.x1));
            }
        }
    }
}

}  // namespace detail

// Lays out the lines of one terrain file.
inline TerrainLayout LayOutTerrain(const TerrainPlan& plan) {
    using namespace detail;
    TerrainLayout layout;
    const int width = plan.width, height = plan.height, floorY = plan.floorY;
    auto note = [&layout](const std::string& text) { layout.notes.push_back(text); };

    // Ledges under the arrivals that do not stand on the main floor; the
    // deep ones (and the arrivals on the room's bottom) are reached by shafts.
    std::vector<Ledge> ledges;
    std::vector<Ledge> deep;
    std::vector<Piece> onMainFloor;  // where arrivals stand on the main floor: no hole there
    const int bottom = height - 1;
    auto isWell = [&plan](const StandPoint& p) {
        for (const StandPoint& w : plan.wells) {
            if (w.x == p.x && w.y == p.y) return true;
        }
        return false;
    };
    for (const StandPoint& p : plan.points) {
        if (isWell(p)) continue;
        int level = p.y + kHeroHalfHeight;
        int x1 = std::max(0, p.x - kLedgeHalfWidth), x2 = std::min(width - 1, p.x + kLedgeHalfWidth);
        if (level > floorY + kRaisedStepMax) {
            bool onBottom = level > bottom - kOnFloorTolerance && level <= bottom;
            if (level > bottom) {
                note("arrival (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") stands below the room");
            }
            if (level <= bottom) {
                deep.push_back({x1, x2, onBottom ? bottom : level, p.x});
                // One on the room's bottom stands under a shaft as well as beside it.
                deep.back().keepClear = !onBottom;
            }
            continue;
        }
        if (std::abs(floorY - level) <= kOnFloorTolerance && level <= floorY) {
            onMainFloor.push_back({p.x - kLedgeHalfWidth, p.x + kLedgeHalfWidth, floorY});
            continue;
        }
        ledges.push_back({x1, x2, level, p.x});
    }
    MergeLedgesAtOneHeight(&ledges);
    std::sort(ledges.begin(), ledges.end(), [](const Ledge& a, const Ledge& b) {
        return a.x1 != b.x1 ? a.x1 < b.x1 : a.level < b.level;
    });
    MergeLedgesAtOneHeight(&deep);
    std::sort(deep.begin(), deep.end(), [](const Ledge& a, const Ledge& b) { return a.x1 < b.x1; });
    for (size_t i = 0; i < ledges.size(); i++) {
        for (size_t j = i + 1; j < ledges.size(); j++) {
            const Ledge& a = ledges[i];
            const Ledge& b = ledges[j];
            int apart = std::abs(a.level - b.level);
            if (Overlap(a.x1, a.x2, b.x1, b.x2) && apart < kTreadRise) {
                note("ledges at x " + std::to_string(a.centre) + " and " + std::to_string(b.centre) + " overlap only " +
                     std::to_string(apart) + " px apart in height");
            }
        }
    }

    std::vector<Piece> floors;
    std::vector<Segment> risers;

    // The main floor, with raised steps under the low ledges, sunken ones
    // under the shallow pits, and the holes of the shafts.
    std::vector<Ledge> steps;
    std::vector<Ledge> high;
    for (const Ledge& l : ledges) (floorY - l.level <= kRaisedStepMax ? steps : high).push_back(l);
    // The shafts keep clear of the drop holes as of the arrivals on the main
    // floor.
    std::vector<Piece> keepClear = onMainFloor;
    std::vector<Piece> tightKeepClear;
    for (const Piece& p : onMainFloor) {
        const int x = (p.x1 + p.x2) / 2;
        // A shaft's hole then ends at least kHeroHalfHeight from where he stands.
        tightKeepClear.push_back({x - kHeroHalfHeight + kLadderClearance, x + kHeroHalfHeight - kLadderClearance, floorY});
    }
    for (const DropHole& h : plan.holes) {
        keepClear.push_back({h.x1, h.x2, floorY});
        tightKeepClear.push_back({h.x1, h.x2, floorY});
    }
    std::vector<DropHole> wellMouths;
    for (const StandPoint& w : plan.wells) {
        const int x1 = std::clamp(w.x - kLadderWidth / 2, 1, width - 1 - kLadderWidth);
        wellMouths.push_back({x1, x1 + kLadderWidth});
        keepClear.push_back({x1 - kLadderClearance, x1 + kLadderWidth + kLadderClearance, floorY});
        tightKeepClear.push_back(keepClear.back());
    }
    std::vector<int> shaftX = LayShafts(&deep, ledges, keepClear, tightKeepClear, floorY, width, height, plan.lifts, &floors,
                                        &risers, &layout.notes);
    std::vector<int> holes = shaftX;
    std::sort(holes.begin(), holes.end());
    int walkFrom = 0;
    for (int hole : holes) {
        LayWalk(walkFrom, hole, floorY, steps, width, height, kMinMainRiser, &floors, &risers);
        walkFrom = hole + kLadderWidth;
    }
    LayWalk(walkFrom, width - 1, floorY, steps, width, height, kMinMainRiser, &floors, &risers);
    CutHoles(plan.holes, &floors);
    CutHoles(wellMouths, &floors);
    for (size_t i = 0; i < plan.wells.size(); i++) {
        const StandPoint& w = plan.wells[i];
        const int level = w.y + kHeroHalfHeight;
        const int wx = wellMouths[i].x1;
        const int x1 = std::max(0, std::min(wx, w.x - kLedgeHalfWidth));
        const int x2 = std::min(width - 1, std::max(wx + kLadderWidth, w.x + kLedgeHalfWidth));
        floors.push_back({x1, x2, level});
        // The basement's ends are walls from just under the main floor down,
        // clear of the look-ahead of a hero walking on the main floor.
        for (int x : {x1, x2}) {
            if (x > 0 && x < width - 1) risers.push_back({x, floorY + 4, x, level});
        }
        for (int k = 1; level - k * kTreadRise > floorY; k++) {
            const int t1 = (k % 2) == 1 ? wx : wx + kColumnWidth + kColumnGap;
            floors.push_back({t1, t1 + kColumnWidth, level - k * kTreadRise});
        }
    }

    LayBridges(plan.hazards, floorY, height, &floors, &risers, &layout.notes);

    // Group the higher ledges by ladder: neighbours closer than kClusterGap
    // share one, and so do groups that lie high above the floor throughout.
    std::vector<std::vector<size_t>> groups;
    int groupEnd = 0;  // right end of the last group's ledges
    for (size_t i = 0; i < high.size(); i++) {
        if (groups.empty() || high[i].x1 - groupEnd > kClusterGap) groups.push_back({});
        groups.back().push_back(i);
        groupEnd = std::max(groups.back().size() == 1 ? 0 : groupEnd, high[i].x2);
    }
    auto allHigh = [&](const std::vector<size_t>& group) {
        for (size_t i : group) {
            if (floorY - high[i].level < kHighLedge) return false;
        }
        return true;
    };
    for (size_t g = 1; g < groups.size();) {
        if (allHigh(groups[g - 1]) && allHigh(groups[g])) {
            groups[g - 1].insert(groups[g - 1].end(), groups[g].begin(), groups[g].end());
            groups.erase(groups.begin() + static_cast<long>(g));
        } else {
            g++;
        }
    }
    for (size_t g = 0; g < groups.size(); g++) {
        for (size_t i : groups[g]) high[i].ladder = static_cast<int>(g);
    }

    // The ladders, clear of the shafts and of the arrivals on the main floor.
    std::vector<Ledge> standing = steps;
    standing.insert(standing.end(), high.begin(), high.end());
    for (const DropHole& m : wellMouths) standing.push_back({m.x1, m.x2, floorY, (m.x1 + m.x2) / 2});
    std::vector<int> ladderX = shaftX;
    for (size_t g = 0; g < groups.size(); g++) {
        int ax = 0;
        bool placed = PlaceLadder(standing, static_cast<int>(g), width, ladderX, plan.lifts, &ax);
        if (!placed) {
            // Where the ledges stand too close for a ladder between them,
            // the high ones narrow about their arrivals.
            std::vector<Ledge> narrowed = standing;
            for (Ledge& l : narrowed) {
                if (l.ladder >= 0) Narrow(&l);
            }
            placed = PlaceLadder(narrowed, static_cast<int>(g), width, ladderX, plan.lifts, &ax);
            if (placed) {
                for (Ledge& l : high) Narrow(&l);
                for (Ledge& l : standing) {
                    if (l.ladder >= 0) Narrow(&l);
                }
            }
        }
        if (!placed) {
            // The arrivals still stand on their ledges, which no ladder reaches.
            note("no free place for a ladder near x " + std::to_string(high[groups[g][0]].centre));
            for (size_t i : groups[g]) floors.push_back({high[i].x1, high[i].x2, high[i].level});
            continue;
        }
        ladderX.push_back(ax);
        const int leftEnd = ax + kColumnWidth;      // the left column is [ax, leftEnd)
        const int rightStart = leftEnd + kColumnGap;  // the right one [rightStart, ax + kLadderWidth)
        int top = floorY;
        for (size_t i : groups[g]) {
            Ledge& l = high[i];
            l.left = l.centre < ax + kLadderWidth / 2;
            std::string topNote;
            l.tread = NearestTread(floorY, l.level, l.left, &topNote);
            if (!topNote.empty()) note(topNote);
            top = std::min(top, l.tread);
        }
        // Every tread from the floor up to the highest one a ledge needs;
        // a tread with ledges becomes their arm.
        for (int level = floorY - kTreadRise, k = 1; level >= top; level -= kTreadRise, k++) {
            bool left = (k % 2) == 1;
            std::vector<Ledge> hung;
            int x1 = left ? ax : rightStart, x2 = left ? leftEnd : ax + kLadderWidth;
            for (size_t i : groups[g]) {
                const Ledge& l = high[i];
                if (l.tread != level || l.left != left) continue;
                hung.push_back(l);
                x1 = std::min(x1, l.x1);
                x2 = std::max(x2, l.x2);
            }
            LayWalk(x1, x2, level, hung, width, height, 0, &floors, &risers);
        }
    }

    CheckLayout(plan, floors, risers, &layout.notes);
    // The room's bottom, under everything but the drop holes.
    std::vector<Piece> roomBottom = {{0, width - 1, bottom}};
    CutHoles(plan.holes, &roomBottom);
    floors.insert(floors.end(), roomBottom.begin(), roomBottom.end());

    // File order: floors from the lowest up, then the risers, the side
    // walls, the arenas' walls and the ceiling.
    std::stable_sort(floors.begin(), floors.end(), [](const Piece& a, const Piece& b) {
        return a.level != b.level ? a.level > b.level : a.x1 < b.x1;
    });
    std::vector<LaidLine> regular;
    for (const Piece& p : floors) regular.push_back({{p.x1, p.level, p.x2, p.level}, LineRole::Floor});
    for (const Segment& s : risers) regular.push_back({s, LineRole::Riser});
    regular.push_back({{0, -kWallAboveTop, 0, height - 1}, LineRole::Wall});
    regular.push_back({{width - 1, -kWallAboveTop, width - 1, height - 1}, LineRole::Wall});
    for (const ArenaWall& w : plan.arenaWalls) {
        regular.push_back({{w.x, floorY - w.rise, w.x, height - 1}, LineRole::Wall});
    }
    if (!plan.openTop) regular.push_back({{0, 0, width - 1, 0}, LineRole::Ceiling});

    // Lift lines at their indexes: flat, given from left to right, under the
    // lift's start centre.
    std::vector<LiftStart> lifts = plan.lifts;
    std::sort(lifts.begin(), lifts.end(), [](const LiftStart& a, const LiftStart& b) { return a.index < b.index; });
    size_t next = 0, lift = 0;
    for (int index = 0; next < regular.size() || lift < lifts.size(); index++) {
        if (lift < lifts.size() && lifts[lift].index == index) {
            const LiftStart& s = lifts[lift++];
            layout.lines.push_back({{s.x - 40, s.y, s.x + 40, s.y}, LineRole::Lift});
        } else if (next < regular.size()) {
            layout.lines.push_back(regular[next++]);
        } else {
            layout.lines.push_back({{-100, -100, -90, -100}, LineRole::Filler});
        }
    }
    if (static_cast<int>(layout.lines.size()) > kMaxTerrainLines) {
        note(std::to_string(layout.lines.size()) + " lines, more than the terrain table holds");
    }
    return layout;
}

// The file: one "x1,y1,x2,y2" line per segment, each ended by CR LF.
inline std::string TerrainFileText(const TerrainLayout& layout) {
    std::string text;
    for (const LaidLine& line : layout.lines) {
        const Segment& s = line.segment;
        text += std::to_string(s.x1) + "," + std::to_string(s.y1) + "," + std::to_string(s.x2) + "," +
                std::to_string(s.y2) + "\r\n";
    }
    return text;
}

}  // namespace standin
