// The save screen: three slots over the frozen field.
//
// A save point opens it (the trigger refills HP, takes sceneSnapshot and sets
// scene Save). The slot list reads every slot into the live record at every
// pass, so the live record is copied into scratchRecord at the first pass of
// a visit: a save writes that copy, and leaving restores it, whatever the
// files do. "save4.dat" receives the same copy once a visit.
#pragma once

// Scene Save: one pass, clearing and flipping the screen itself. Z or C
// returns to the field (scene InGame) without a room load.
void UpdateSaveScreen();
