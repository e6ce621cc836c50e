// Keyboard and pad hold counters and the ten logical buttons.
//
// Read once per pass by the frame loop, before the scene handler: every key
// and pad bit counts the passes it has been down, and each logical button's
// key is merged into the counter of its pad bit, so the game reads one
// counter per button. A count of 1 means pressed this pass, above 0 held.
#pragma once

#include <cstdint>

// The ten logical buttons, the index of padMap.
namespace LogicalButton {
enum : int32_t {
    Left = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    X = 4,
    Z = 5,
    S = 6,
    Esc = 7,
    C = 8,
    A = 9,
};
}
constexpr int kLogicalButtonCount = 10;

// Live for the whole program; the pad map is set at start-up and changed
// only by the options screen (never saved).
extern int32_t keyHoldCounts[256];
extern int32_t padHoldCounts[16];
extern int32_t padMap[kLogicalButtonCount];

// The fixed key code of each logical button.
extern const int32_t kButtonKeys[kLogicalButtonCount];

void UpdateKeyHoldCounts();
void UpdatePadHoldCounts();
void SetDefaultPadMap();
// The hold count of a pad bit 0..15; any other value prints the error line
// on screen and gives -1.
int32_t CheckStatePad(int32_t padBit);

// Reads of a logical button through its hold count: held is a count above
// 0, pressed a count of exactly 1. A button mapped to a bad pad bit reads
// -1 (and prints the error line), so it is neither.
bool IsButtonHeld(int32_t button);
bool IsButtonPressed(int32_t button);
