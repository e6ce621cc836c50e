// The bestiary: the village elder's book of the creatures met on the way,
// run by the elder's event step once per pass.
//
// Each page shows a number and a name, the creature's hit points and attack
// strengths, three lines about it and its sprite, animated or spinning. Left
// and Right turn the pages, wrapping at the last page the story stage
// reaches; Z or C closes the book.
#pragma once

#include <cstdint>

#include "frame/assets.h"

constexpr int32_t kBestiaryPageCount = 57;

// One picture of a page, drawn at a screen position (the elder's house is
// one screen, so the camera stands at the origin).
struct BestiaryLayer {
    ImageId strip;
    int32_t firstFrame;
    int32_t frameCount;  // cycled by the clock; 1 for a still frame
    float fps;
    int32_t x, y;        // centre
    double scale;
    int32_t mirrored;
    int32_t spinPeriod;  // frames per whole turn; 0 for none
};

// One page. Texts are code page 932.
struct BestiaryEntry {
    const char* name;
    const char* stats;
    const char* lines[3];
    int32_t textX;      // of the stats and description lines
    bool nameFirst;     // the name line before the layers (all pages but one)
    int32_t layerCount;
    BestiaryLayer layers[3];
};

extern const BestiaryEntry kBestiaryEntries[kBestiaryPageCount];

// The page shown (0 = NO.01) and the arrows' bob, reset when the book
// closes. Lifetime: the whole run.
extern int32_t bestiaryPage;
extern int32_t bestiaryArrowOffset;

// The last page index the book reaches at the current story stage and
// flags; 0 at a stage the elder never offers the book at.
int32_t BestiaryLastPage();

// One pass of the screen over the running event; when it closes it adds 1
// to eventStep, so the event goes on at its next step.
void RunBestiaryScreen();
