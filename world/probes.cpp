// The terrain probes.
#include "world/probes.h"

#include <cmath>

#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/hero.h"
#include "world/field.h"

namespace {

// The float just below pi/2 (one below kHalfPiF), and 20 degrees in
// radians: a line is floor-like while its slope leaves at least 20 degrees
// to the vertical.
constexpr float kJustBelowHalfPiF = 1.570796251296997f;
constexpr double kSteepestFloorMargin = 0.3490658336215549;

bool Touches(const ProbeCircle& circle, const TerrainLine& line) {
    return CircleHitsSegment(circle.x, circle.y, circle.radius, line);
}

// The village rooms (the houses and the square) report a head contact
// without pushing the hero down.
bool KeepsHeroOnHeadContact(int32_t roomId) {
    return roomId == 1 || roomId == 2 || roomId == 4 || roomId == 5;
}

// Rooms where the inner head probes turn a jump's contact with any line into
// a wall contact: the workshop and every room from 11 on.
bool HeadStopsJump(int32_t roomId) {
    return roomId == 6 || roomId >= 11;
}

void Report(int32_t* reportedLine, int32_t result, int32_t lineIndex) {
    if (reportedLine != nullptr) *reportedLine = (result != ProbeNone) ? lineIndex : -1;
}

}  // namespace

bool IsFloorLikeLine(const TerrainLine& line) {
    // Single-precision difference, double-precision comparison.
    float margin = kJustBelowHalfPiF - std::fabs(line.angle);
    return static_cast<double>(margin) >= kSteepestFloorMargin;
}

int32_t TestProbesAgainstFloorLine(int32_t lineIndex, const ProbeCircle foot[4], const ProbeCircle head[4],
                                   int32_t* reportedLine) {
    const TerrainLine line = field.terrainLines[lineIndex];
    const bool floorLike = IsFloorLikeLine(line);
    int32_t result = ProbeNone;
    // The probes are tested in order and the last value set wins, so a later
    // head contact replaces an earlier foot result and the other way round.
    for (int k = 0; k < 4; ++k) {
        if (floorLike && Touches(foot[k], line)) {
            if (IsPointAboveLine(line, foot[k].x, foot[k].y)) {
                result = ProbeStanding;
            } else if (hero.playerJumping == 0) {
                hero.playerY -= 3.0f;  // the probe sank into the floor
            }
        }
        if (floorLike && Touches(head[k], line)) {
            if (!KeepsHeroOnHeadContact(gameState.roomId)) hero.playerY += 2.0f;
            result = ProbeFromBelow;
        }
    }
    Report(reportedLine, result, lineIndex);
    return result;
}

int32_t TestProbesAgainstWallLine(int32_t lineIndex, const ProbeCircle foot[4], const ProbeCircle head[4],
                                  int32_t* reportedLine) {
    const TerrainLine line = field.terrainLines[lineIndex];
    const bool wallLike = !IsFloorLikeLine(line);
    int32_t result = ProbeNone;
    for (int k = 0; k < 4; ++k) {
        if (!Touches(foot[k], line) && !Touches(head[k], line)) continue;
        if (wallLike) result = ProbeWall;
        // The inner head probes (at y - 10) meeting any line during a jump
        // stop the jump like a wall, whatever the line's slope.
        bool innerHeadTouches = Touches(head[2], line) || Touches(head[3], line);
        if (innerHeadTouches && HeadStopsJump(gameState.roomId) && hero.playerJumping == 1) result = ProbeHeadInJump;
    }
    Report(reportedLine, result, lineIndex);
    return result;
}

int32_t TestCircleAgainstFloorLine(int32_t lineIndex, ProbeCircle circle, int32_t* reportedLine) {
    const TerrainLine line = field.terrainLines[lineIndex];
    int32_t result = ProbeNone;
    if (Touches(circle, line) && IsFloorLikeLine(line)) {
        result = IsPointAboveLine(line, circle.x, circle.y) ? ProbeStanding : ProbeFromBelow;
    }
    Report(reportedLine, result, lineIndex);
    return result;
}

int32_t TestCircleAgainstWallLine(int32_t lineIndex, ProbeCircle circle, int32_t* reportedLine) {
    const TerrainLine line = field.terrainLines[lineIndex];
    int32_t result = ProbeNone;
    if (Touches(circle, line) && !IsFloorLikeLine(line)) result = ProbeWall;
    Report(reportedLine, result, lineIndex);
    return result;
}
