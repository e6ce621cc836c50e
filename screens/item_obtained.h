// The item-obtained screen: the item a chest gave, over the frozen field.
//
// The chest has already recorded the item; the in-game frame of the opening
// took the still (sceneSnapshot) and played the jingle. Each pass draws the
// still, the hero in his talking pose, the room's foreground and water, the
// message board, the item's picture and its line, until X, Z or C closes it.
#pragma once

#include <cstdint>

// Item indices: 0..9 the item kinds, 10..55 the treasures.
constexpr int32_t kItemIndexCount = 56;
// The item names the screen shows, by item index; code page 932.
extern const char* const kItemNames[kItemIndexCount];

// Scene ItemObtained. Closing at story stage 6 (the costume set's stage)
// moves the story on to 7.
void UpdateItemObtained();
