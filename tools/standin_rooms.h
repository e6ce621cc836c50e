// Stand-in rooms: what the room table and the arrival tables ask the
// generator for, room by room. Terrain files are laid out from the places
// where the hero arrives (standin_terrain.h); a file that several rooms
// share is laid out once for the arrivals of all of them.
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "action/field_steps.h"
#include "action/hero_sprite.h"
#include "events/boss_setups.h"
#include "story/rooms/fixture_registry.h"
#include "tools/standin_draw.h"
#include "tools/standin_terrain.h"
#include "world/enemy_kinds.h"
#include "world/lifts.h"
#include "world/room_arrival.h"
#include "world/room_enemies.h"
#include "world/room_table.h"
#include "world/standin_floor.h"

namespace standin {

// The lifts' lines, kinds and start centres, from the room loader's lift
// table: the terrain file holds a flat line under each start centre.
struct RoomLift {
    int roomId;
    int lineIndex;
    bool vertical;
    int x, y;
};

inline std::vector<RoomLift> RoomLifts() {
    std::vector<RoomLift> lifts;
    for (const LiftRow& row : kLiftRows) {
        lifts.push_back({row.roomId, row.line, row.kind == VerticalLift, row.startX, row.startY});
    }
    return lifts;
}

// A drop: a touch exit whose zone lies below the room's main floor, which
// the hero reaches only by falling through a hole in the floor (into the
// room under it). The stand-in world leaves the main floor and the room's
// bottom open over its x range.
inline bool IsDropExit(int32_t roomId, const ExitFixture& e) {
    const int floorY = StandInFloorY(roomId);
    return e.kind == ExitKind::Touch && floorY >= 0 && e.top > floorY - kHeroHalfHeight;
}

// An arrival by a drop: an entry row for the way in from a room that
// reaches this one only by dropping into it. The hero does not stand where
// he arrives; he falls to the floor below (or a scene lowers him), so no
// floor is laid under him there.
inline bool IsDropArrival(const EntryRow& e) {
    if (e.when.test != FromRoom) return false;
    const RoomFixtures* from = FindRoomFixtures(e.when.a);
    if (from == nullptr) return false;
    bool drop = false;
    for (const ExitFixture& x : from->exits) {
        if (x.toRoom != e.roomId) continue;
        if (!IsDropExit(from->roomId, x)) return false;
        drop = true;
    }
    for (const DoorFixture& d : from->doors) {
        if (d.toRoom == e.roomId) return false;
    }
    return drop;
}

// Where the hero stands to use each fixed trigger of a room (doors, exits,
// chests, save points, talk zones) and where its events start. A chest or a
// save point: beside its figure, at its height, or on the main floor where
// that runs up to 10 pixels above it, or on the room's bottom where that
// lies inside its box, or low in its box where it stands right under the
// room's top. A zone (a door, a talk, an exit):
// where the room loader puts him when he arrives inside it, or else on the
// main floor where that runs through the zone's height band (no raised step
// in his way), or else halfway down the band, so a floor laid 16 pixels
// below carries him into it; an exit's zone is open on one side, so he
// stands 8 pixels inside its bound. Always inside the room, clear of its
// side walls. Drops are no places to stand: he falls through them.
constexpr int kExitArrivalReach = 64;
constexpr int kFigureLowStand = 24;  // below a figure: 6 pixels inside its box's lower edge
inline std::vector<StandPoint> TriggerPoints(int32_t roomId) {
    std::vector<StandPoint> points;
    const RoomFixtures* f = FindRoomFixtures(roomId);
    const RoomRow* row = FindRoomRow(roomId);
    if (f == nullptr || row == nullptr) return points;
    const int onMainFloor = StandInFloorY(roomId) - kHeroHalfHeight;
    auto put = [&](int x, int y) {
        x = std::clamp(x, kHeroHalfHeight, row->width - 1 - kHeroHalfHeight);
        y = std::min(y, row->height - 1 - kHeroHalfHeight);
        points.push_back({x, y});
    };
    // `near` widens the search for an arrival sideways: arrivals by a walk
    // exit stand just beside its narrow zone.
    auto zone = [&](int left, int right, int top, int bottom, int x, int near = 0) {
        for (int32_t i = 0; i < kEntryRowCount; i++) {
            const EntryRow& e = kEntryRows[i];
            if (e.roomId == roomId && e.keep == 0 && !IsDropArrival(e) && left - near <= e.x &&
                e.x < right + near && top <= e.y && e.y < bottom) {
                put(near == 0 ? e.x : x, e.y);
                return;
            }
        }
        const bool floorInBand = top <= onMainFloor && onMainFloor < bottom;
        put(x, floorInBand ? onMainFloor : (top + bottom) / 2);
    };
    // A figure low in a room is used from the room's bottom where the hero
    // standing there is inside its box (y - 10 .. y + 30).
    const int onBottom = row->height - 1 - kHeroHalfHeight;
    auto figure = [&](int x, int y) {
        if (y - 10 <= onMainFloor && onMainFloor < y) {
            put(x, onMainFloor);
        } else if (y + kHeroHalfHeight < kTopTread) {
            // Right under the room's top: as low in the box as he may stand.
            put(x, y + kFigureLowStand);
        } else if (y > onMainFloor + kRaisedStepMax && y - 10 <= onBottom && onBottom < y + 30) {
            put(x, onBottom);
        } else {
            put(x, y);
        }
    };
    for (const SavePointFixture& p : f->savePoints) figure(p.x, p.y);
    for (const ChestFixture& c : f->chests) figure(c.x, c.y);
    for (const DoorFixture& d : f->doors) zone(d.left, d.right, d.top, d.bottom, (d.left + d.right) / 2);
    for (const TalkZoneFixture& z : f->talkZones) zone(z.left, z.right, z.top, z.bottom, (z.left + z.right) / 2);
    for (const ExitFixture& e : f->exits) {
        if (IsDropExit(roomId, e)) continue;
        const int x = e.leftLimit != kNoBound ? e.leftLimit + 8 : e.right - 8;
        zone(e.leftLimit != kNoBound ? e.leftLimit : -32768, e.right, e.top, e.bottom, x, kExitArrivalReach);
    }
    for (const EventSpot& spot : f->eventSpots) points.push_back({spot.x, spot.y});
    return points;
}

// A fight's lead record (the guardian or boss itself, slot 0) that stands
// still high above the main floor, beyond what a double jump reaches, is
// fought from a ledge level with it and beside it: the stand-in room does
// not know the platforms of the real one.
constexpr int kDoubleJumpReach = 230;
constexpr int kBesideGuardian = 48;
inline std::vector<StandPoint> FightPoints(const RoomRow& row) {
    std::vector<StandPoint> points;
    const int onMainFloor = StandInFloorY(row.roomId) - kHeroHalfHeight;
    for (const BossSetup& setup : kBossSetups) {
        if (setup.roomId != row.roomId) continue;
        const BossRecord& r = setup.records.front();
        const bool still = r.state == 1 && r.behaviour == EnemyBehaviour::Still && r.hp > 0 && r.positionSlot == kNoTest;
        const bool inside = 0 <= r.x && r.x < row.width && 0 <= r.y && r.y < row.height;
        if (!still || !inside || r.y + r.radius >= onMainFloor - kDoubleJumpReach) continue;
        int x = r.x - r.radius - kBesideGuardian;
        if (x < 2 * kHeroHalfHeight) x = r.x + r.radius + kBesideGuardian;
        points.push_back({x, r.y});
    }
    return points;
}

// The places where the hero arrives in a room and stands: every entry row
// that puts him inside the room (a row that keeps a coordinate, parks him
// outside the room for an elevator ride or lets him fall in by a drop has
// no place in it) and the
// room's save point.
inline std::vector<StandPoint> ArrivalPoints(const RoomRow& row) {
    std::vector<StandPoint> points;
    auto add = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= row.width || y >= row.height) return;
        for (const StandPoint& p : points) {
            if (p.x == x && p.y == y) return;
        }
        points.push_back({x, y});
    };
    for (int32_t i = 0; i < kEntryRowCount; i++) {
        const EntryRow& e = kEntryRows[i];
        if (e.roomId == row.roomId && e.keep == 0 && !IsDropArrival(e)) add(e.x, e.y);
    }
    if (const SavePoint* save = FindSavePoint(row.roomId)) add(save->x, save->y);
    for (const StandPoint& p : TriggerPoints(row.roomId)) add(p.x, p.y);
    for (const StandPoint& p : FightPoints(row)) add(p.x, p.y);
    return points;
}

// The x ranges of a room's drops, inside the room, clear of the places
// where the hero stands on its main floor (a save point may sit over a
// drop): a drop's range is cut around each, and what is left is open where
// it is wide enough for him to fall through; a piece with such places on
// both sides is narrowed to a gap that he jumps over.
constexpr int kJumpableDrop = 40;
inline std::vector<DropHole> DropHoles(int32_t roomId, int width) {
    std::vector<DropHole> holes;
    const RoomFixtures* f = FindRoomFixtures(roomId);
    const RoomRow* row = FindRoomRow(roomId);
    if (f == nullptr || row == nullptr) return holes;
    const int onMainFloor = StandInFloorY(roomId) - kHeroHalfHeight;
    std::vector<StandPoint> standing;
    for (const StandPoint& p : ArrivalPoints(*row)) {
        if (std::abs(p.y - onMainFloor) <= kOnFloorTolerance) standing.push_back(p);
    }
    for (const ExitFixture& e : f->exits) {
        if (!IsDropExit(roomId, e)) continue;
        std::vector<DropHole> pieces = {{std::max<int>(e.leftLimit, 1), std::min<int>(e.right, width - 2)}};
        for (const StandPoint& p : standing) {
            std::vector<DropHole> kept;
            for (const DropHole& h : pieces) {
                if (h.x1 < p.x - kLedgeHalfWidth) kept.push_back({h.x1, std::min(h.x2, p.x - kLedgeHalfWidth)});
                if (p.x + kLedgeHalfWidth < h.x2) kept.push_back({std::max(h.x1, p.x + kLedgeHalfWidth), h.x2});
            }
            pieces = kept;
        }
        for (DropHole h : pieces) {
            if (h.x2 - h.x1 < 2 * kHeroHalfHeight) continue;
            // A drop between places where the hero stands on the main floor
            // narrows to a gap he jumps over, so it does not part them.
            bool left = false, right = false;
            for (const StandPoint& p : standing) {
                left = left || p.x < h.x1;
                right = right || p.x >= h.x2;
            }
            if (left && right && h.x2 - h.x1 > kJumpableDrop) {
                const int middle = (h.x1 + h.x2) / 2;
                h = {middle - kJumpableDrop / 2, middle + kJumpableDrop / 2};
            }
            holes.push_back(h);
        }
    }
    return holes;
}

// The village square: the one room where a rise goes on against a line
// over the hero's head instead of bumping it.
constexpr int32_t kVillageSquare = 2;

// The arenas whose fight keeps the view away from a side wall of the room,
// so that the game, which tests only the terrain near the view, never tests
// that wall: a wall at the arena's edge keeps the hero in the arena.
struct ArenaEdge {
    int32_t roomId;
    int x;
    int rise;  // over the main floor
};

// The last fight's view begins at x 560. The scene before the fight carries
// the hero over that x at y 126 and pans him along y 234, his feet at 250:
// the wall's top at y 300, 400 over the deck at y 700, stays clear under
// both, and no jump from the deck comes near it.
inline constexpr ArenaEdge kArenaEdges[] = {
    {kFinalRoom, static_cast<int>(kFinalArenaLeft), 400},
};

// One terrain file and the rooms that read it.
struct TerrainFile {
    const char* path;  // code page 932
    std::vector<const RoomRow*> rooms;
    TerrainPlan plan;
};

// Every terrain file of the room table, in the order of the rooms that first
// name them. A shared file's main floor is the lowest of its rooms' stand-in
// floors, and it holds the arrivals and lifts of all of them.
inline std::vector<TerrainFile> TerrainFiles(std::vector<std::string>* notes) {
    std::vector<TerrainFile> files;
    std::map<std::string, size_t> byPath;
    for (const RoomRow& row : kRoomRows) {
        if (row.terrainFile == nullptr) continue;
        auto found = byPath.find(row.terrainFile);
        if (found == byPath.end()) {
            found = byPath.emplace(row.terrainFile, files.size()).first;
            TerrainFile file{row.terrainFile, {}, {}};
            file.plan.width = row.width;
            file.plan.height = row.height;
            file.plan.floorY = StandInFloorY(row.roomId);
            files.push_back(file);
        }
        TerrainFile& file = files[found->second];
        if (row.width != file.plan.width || row.height != file.plan.height) {
            notes->push_back("room " + std::to_string(row.roomId) + " shares a terrain file with a room of another size");
        }
        file.rooms.push_back(&row);
        if (const RoomFixtures* fixtures = FindRoomFixtures(row.roomId)) file.plan.openTop |= fixtures->openTop;
        // In the village square a rise goes on against a ceiling line: he
        // would come through it and stand on the room's roof.
        file.plan.openTop |= row.roomId == kVillageSquare;
        file.plan.floorY = std::max(file.plan.floorY, StandInFloorY(row.roomId));
        for (const StandPoint& p : ArrivalPoints(row)) {
            file.plan.points.push_back(p);
            // A place right under the room's top (a chest at its upper
            // edge) leaves the hero's head no room under a ceiling.
            file.plan.openTop |= p.y + kHeroHalfHeight < kTopTread;
        }
        for (const DropHole& hole : DropHoles(row.roomId, row.width)) file.plan.holes.push_back(hole);
        if (const RoomFixtures* f = FindRoomFixtures(row.roomId)) {
            // Only the zones that hurt whatever the hero's height: a zone
            // within a height band lies off the main floor's way.
            for (const FloorHazardFixture& h : f->floorHazards) {
                if (h.bandTop != kNoBound || h.bandBottom != kNoBound) continue;
                HazardZone zone{std::max<int>(h.left, 0), h.right, h.surfaceY};
                // The enemies standing on the main floor within the zone.
                const PlacementList* list = FindPlacementList(row.roomId);
                for (int i = 0; list != nullptr && i < list->count; i++) {
                    const EnemyPlacement& e = list->records[i];
                    const bool inZone = e.x + e.radius > zone.x1 && e.x - e.radius < zone.x2;
                    const bool onFloor = e.y + e.radius >= file.plan.floorY - kOnFloorTolerance;
                    if (inZone && onFloor) zone.enemyTop = std::min(zone.enemyTop, e.y - e.radius);
                }
                file.plan.hazards.push_back(zone);
            }
            for (const EventSpot& spot : f->eventSpots) {
                if (spot.y + kHeroHalfHeight > StandInFloorY(row.roomId) + kRaisedStepMax) {
                    file.plan.wells.push_back({spot.x, spot.y});
                }
            }
        }
        for (const RoomLift& lift : RoomLifts()) {
            if (lift.roomId == row.roomId) file.plan.lifts.push_back({lift.lineIndex, lift.vertical, lift.x, lift.y});
        }
        for (const ArenaEdge& edge : kArenaEdges) {
            if (edge.roomId == row.roomId) file.plan.arenaWalls.push_back({edge.x, edge.rise});
        }
    }
    return files;
}

// ---- Pictures ---------------------------------------------------------------

// A room picture at the room's size, opaque: a pale ground in the picture's
// own colour, the room id in large digits every 400 x 300 pixels (so any
// 640 x 480 view shows it whole at least once), a grid line every 100
// pixels and a bold one every 500, the world coordinates at every 200, the
// terrain lines (floors black, risers and walls red, the ceiling grey,
// lifts blue at their start) and a ring where the hero arrives.
inline void PaintRoomPicture(Canvas* canvas, const RoomRow& row, const TerrainLayout* terrain,
                             const std::vector<StandPoint>& points) {
    const int width = canvas->width, height = canvas->height;
    const int hue = static_cast<int>(HashName(row.picture) % 360);
    FillRect(canvas, 0, 0, width, height, 0xFF000000u | HueColour(hue, 35, 245));
    const uint32_t idInk = 0xFF000000u | HueColour(hue, 90, 220);
    for (int y = 40; y < height; y += 300) {
        for (int x = 40; x < width; x += 400) DrawNumber(canvas, x, y, row.roomId, 12, idInk);
    }
    const uint32_t fine = 0xFF000000u | HueColour(hue, 45, 205);
    const uint32_t bold = 0xFF000000u | HueColour(hue, 60, 150);
    for (int x = 0; x < width; x += 100) {
        bool major = x % 500 == 0;
        FillRect(canvas, major ? x - 1 : x, 0, major ? 3 : 1, height, major ? bold : fine);
    }
    for (int y = 0; y < height; y += 100) {
        bool major = y % 500 == 0;
        FillRect(canvas, 0, major ? y - 1 : y, width, major ? 3 : 1, major ? bold : fine);
    }
    for (int y = 0; y < height; y += 200) {
        for (int x = 0; x < width; x += 200) {
            DrawNumber(canvas, x + 5, y + 5, x, 2, 0xFF202020u);
            DrawNumber(canvas, x + 5, y + 17, y, 2, 0xFF202020u);
        }
    }
    if (terrain != nullptr) {
        for (const LaidLine& line : terrain->lines) {
            uint32_t ink = 0;
            switch (line.role) {
            case LineRole::Floor: ink = 0xFF101010u; break;
            case LineRole::Riser:
            case LineRole::Wall: ink = 0xFFD01010u; break;
            case LineRole::Ceiling: ink = 0xFF505050u; break;
            case LineRole::Lift: ink = 0xFF1848D0u; break;
            case LineRole::Filler: continue;
            }
            const Segment& s = line.segment;
            DrawLine(canvas, s.x1, s.y1, s.x2, s.y2, 3, ink);
        }
    }
    for (const StandPoint& p : points) {
        DrawDisc(canvas, p.x, p.y, kHeroHalfHeight, 2, 0xFFE07000u);
        DrawDisc(canvas, p.x, p.y, 2, 0, 0xFFE07000u);
    }
}

// Whether the game draws the layer of this path over the hero and the HUD:
// a room's front layer, the second layer of a room that draws that one over
// him, or the clouds that rise past the last fight's deck.
inline bool IsLayerOverHero(const char* path) {
    auto same = [path](const char* layer) { return layer != nullptr && std::strcmp(layer, path) == 0; };
    for (const RoomRow& row : kRoomRows) {
        if (same(row.layerFront)) return true;
    }
    for (const ForegroundRow& f : kForegrounds) {
        const RoomRow* row = FindRoomRow(f.room);
        if (row != nullptr && f.layer == LayerB && same(row->layerB)) return true;
    }
    const RoomRow* clouds = FindRoomRow(kRisingCloudsRoom);
    return clouds != nullptr && same(clouds->layerB);
}

// A background or front layer: transparent but for a few numbered discs in
// the layer's own colours and a faint outline of its extent, so each layer
// and its parallax can be told apart. `opaque` fills the ground too, for
// the layer stored as JPEG. A layer the game draws over the hero and the
// HUD (`overHero`) has only half-transparent rings and numbers, no fill, so
// the HUD's counters and bars stay readable under it.
inline void PaintLayer(Canvas* canvas, const char* path, bool opaque, bool overHero) {
    const int width = canvas->width, height = canvas->height;
    const uint32_t hash = HashName(path);
    FillRect(canvas, 0, 0, width, height, opaque ? 0xFF000000u | HueColour(static_cast<int>(hash % 360), 60, 110) : 0);
    const uint32_t edge = 0x60000000u | FrameColour(hash, 0);
    FillRect(canvas, 0, 0, width, 2, edge);
    FillRect(canvas, 0, height - 2, width, 2, edge);
    FillRect(canvas, 0, 0, 2, height, edge);
    FillRect(canvas, width - 2, 0, 2, height, edge);
    const int marks = std::max(6, width / 200 * (height / 200));
    uint32_t h = hash;
    for (int i = 0; i < marks; i++) {
        h = h * 1664525u + 1013904223u;  // a fixed sequence per name
        const int radius = 20 + static_cast<int>(h >> 8) % 29;
        const int cx = radius + static_cast<int>((h >> 4) % static_cast<uint32_t>(std::max(1, width - 2 * radius)));
        h = h * 1664525u + 1013904223u;
        const int cy = radius + static_cast<int>((h >> 4) % static_cast<uint32_t>(std::max(1, height - 2 * radius)));
        const uint32_t rgb = FrameColour(hash, i);
        const uint32_t ink = (overHero ? 0x80000000u : 0xFF000000u) | InkFor(rgb);
        if (overHero) {
            DrawDisc(canvas, cx, cy, radius, 3, 0x80000000u | rgb);
        } else {
            DrawDisc(canvas, cx, cy, radius, 0, 0xC0000000u | rgb);
            DrawDisc(canvas, cx, cy, radius, 2, ink);
        }
        const int scale = radius / 8;
        const int digits = i + 1 >= 10 ? 2 : 1;
        DrawNumber(canvas, cx - (digits * 4 - 1) * scale / 2, cy - 5 * scale / 2, i + 1, scale, ink);
    }
}

}  // namespace standin
