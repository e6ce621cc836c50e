// Terrain probes: whether probe circles touch one terrain line and, if so,
// whether the line acts on them as a floor, a ceiling or a wall.
//
// The collision step calls them once per near-view line: the two probe tests
// with the hero's foot and head circles, the two circle tests with one circle
// per room enemy. The floor probe of the hero also nudges the hero out of
// floor and ceiling lines as it tests.
#pragma once

#include <cstdint>

#include "world/terrain.h"

struct ProbeCircle {
    float x, y;   // centre, world pixels
    float radius;
};

// What a test reports about one line.
enum ProbeResult : int32_t {
    ProbeNone = 0,
    ProbeStanding = 1,     // on a floor-like line, centre above it
    ProbeFromBelow = 2,    // touching a floor-like line from below (a ceiling)
    ProbeWall = 3,         // touching a wall-like line
    ProbeHeadInJump = 4,   // the hero's inner head probes touch the line during a jump
};

// Floor-like: given from left to right and at most about 70 degrees from
// horizontal (|angle| <= 1.2217304 in single precision); every other line,
// a horizontal one given from right to left among them, is wall-like.
bool IsFloorLikeLine(const TerrainLine& line);

// The hero's test against terrainLines[lineIndex] with foot[0..3] and
// head[0..3]: ProbeStanding, ProbeFromBelow or ProbeNone. Foot probes sunk
// below a floor line push playerY up 3 pixels each while not jumping; head
// probes against one push it down 2 each, except in rooms 1, 2, 4 and 5.
// When reportedLine is given it receives lineIndex for a non-zero result and
// -1 otherwise.
int32_t TestProbesAgainstFloorLine(int32_t lineIndex, const ProbeCircle foot[4], const ProbeCircle head[4],
                                   int32_t* reportedLine);

// The hero's wall test: ProbeHeadInJump, ProbeWall or ProbeNone. Changes
// nothing.
int32_t TestProbesAgainstWallLine(int32_t lineIndex, const ProbeCircle foot[4], const ProbeCircle head[4],
                                  int32_t* reportedLine);

// An enemy's circle against one line: ProbeStanding, ProbeFromBelow or
// ProbeNone for the floor test, ProbeWall or ProbeNone for the wall test.
int32_t TestCircleAgainstFloorLine(int32_t lineIndex, ProbeCircle circle, int32_t* reportedLine);
int32_t TestCircleAgainstWallLine(int32_t lineIndex, ProbeCircle circle, int32_t* reportedLine);
