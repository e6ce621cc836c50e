// The treasure book: which treasures have been found, shown in the hero's
// house and run by the child's event step once per pass.
//
// A grid of 11 columns and 4 rows holds 44 of the 46 treasures; a cell shows
// its treasure once the chest that holds it has been opened, and the cell
// under the cursor shows the treasure's name and two lines about it. The
// directions move the cursor with wrap; Z or C closes the book.
#pragma once

#include <cstdint>

constexpr int32_t kTreasureBookColumns = 11;
constexpr int32_t kTreasureBookRows = 4;
constexpr int32_t kTreasureBookCellCount = kTreasureBookColumns * kTreasureBookRows;

// One cell, in grid order. Texts are code page 932.
struct TreasureBookCell {
    int32_t row;
    int32_t column;
    int32_t chestId;   // index into gameState.chestOpened
    int32_t treasure;  // 0..45, index into the room's treasure pictures
    const char* name;
    const char* line1;
    const char* line2;
};

extern const TreasureBookCell kTreasureBookCells[kTreasureBookCellCount];

// The cell under the cursor, put back on the top-left cell when the book
// closes. Lifetime: the whole run.
extern int32_t treasureColumn;
extern int32_t treasureRow;

// One pass of the screen over the running event; when it closes it adds 1
// to eventStep, so the event goes on at its next step.
void RunTreasureBookScreen();
