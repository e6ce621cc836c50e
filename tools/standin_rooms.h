// Stand-in rooms: what the room table and the arrival tables ask the
// generator for, room by room. Terrain files are laid out from the places
// where the hero arrives (standin_terrain.h); a file that several rooms
// share is laid out once for the arrivals of all of them.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "events/rooms/fixture_registry.h"
#include "tools/standin_draw.h"
#include "tools/standin_terrain.h"
#include "world/lifts.h"
#include "world/room_arrival.h"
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

// Where the hero stands to use each fixed trigger of a room (doors, exits,
// chests, save points, talk zones) and where its events start: inside each
// zone, halfway down its height band, so a floor laid 16 pixels below
// carries him into it.
inline std::vector<StandPoint> TriggerPoints(int32_t roomId) {
    std::vector<StandPoint> points;
    const RoomFixtures* f = FindRoomFixtures(roomId);
    if (f == nullptr) return points;
    auto box = [&](int left, int right, int top, int bottom) { points.push_back({(left + right) / 2, (top + bottom) / 2}); };
    for (const SavePointFixture& p : f->savePoints) box(p.x - 10, p.x + 10, p.y - 10, p.y + 30);
    for (const ChestFixture& c : f->chests) box(c.x - 10, c.x + 10, c.y - 10, c.y + 30);
    for (const DoorFixture& d : f->doors) box(d.left, d.right, d.top, d.bottom);
    for (const TalkZoneFixture& z : f->talkZones) box(z.left, z.right, z.top, z.bottom);
    // An exit's zone is open on one side: stand 8 pixels inside its bound.
    for (const ExitFixture& e : f->exits) {
        const int x = e.leftLimit != kNoBound ? e.leftLimit + 8 : e.right - 8;
        points.push_back({x, (e.top + e.bottom) / 2});
    }
    for (const EventSpot& spot : f->eventSpots) points.push_back({spot.x, spot.y});
    return points;
}

// The places where the hero arrives in a room and stands: every entry row
// that puts him inside the room (a row that keeps a coordinate, or parks
// him outside the room for an elevator ride, has no place in it) and the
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
        if (e.roomId == row.roomId && e.keep == 0) add(e.x, e.y);
    }
    if (const SavePoint* save = FindSavePoint(row.roomId)) add(save->x, save->y);
    for (const StandPoint& p : TriggerPoints(row.roomId)) add(p.x, p.y);
    return points;
}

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
        file.plan.floorY = std::max(file.plan.floorY, StandInFloorY(row.roomId));
        for (const StandPoint& p : ArrivalPoints(row)) file.plan.points.push_back(p);
        for (const RoomLift& lift : RoomLifts()) {
            if (lift.roomId == row.roomId) file.plan.lifts.push_back({lift.lineIndex, lift.vertical, lift.x, lift.y});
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

// A background or front layer: transparent but for a few numbered discs in
// the layer's own colours and a faint outline of its extent, so each layer
// and its parallax can be told apart. `opaque` fills the ground too, for
// the layer stored as JPEG.
inline void PaintLayer(Canvas* canvas, const char* path, bool opaque) {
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
        const uint32_t ink = 0xFF000000u | InkFor(rgb);
        DrawDisc(canvas, cx, cy, radius, 0, 0xC0000000u | rgb);
        DrawDisc(canvas, cx, cy, radius, 2, ink);
        const int scale = radius / 8;
        const int digits = i + 1 >= 10 ? 2 : 1;
        DrawNumber(canvas, cx - (digits * 4 - 1) * scale / 2, cy - 5 * scale / 2, i + 1, scale, ink);
    }
}

}  // namespace standin
