// The hero's epithets: the one list of them, which the dialogue's epithet
// choice names by index and shows on the hero's speaker plate, and which
// the status menu and the save slots print before his name.
#pragma once

#include <cstdint>

constexpr int32_t kEpithetCount = 33;

// By epithetIndex; code page 932.
extern const char* const kEpithetTexts[kEpithetCount];

// The text of an epithet index, or nullptr for an index outside the list.
const char* EpithetText(int32_t epithetIndex);

// Copies the text of gameState.epithetIndex into gameState.epithetText; an
// index outside the list leaves the field as it was. The bytes behind the
// new terminator stay as they were (they are part of the save file).
void SetEpithetText();
