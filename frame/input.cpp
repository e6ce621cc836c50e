/*
 * Counts how many consecutive passes each key and pad bit has been held and answers button queries
 * through padMap. UpdateKeyHoldCounts must run first, because UpdatePadHoldCounts merges each
 * mapped key's count into its pad bit.
 */
#include "frame/input.h"

#include "dxlib.h"

int32_t keyHoldCounts[256];
int32_t padHoldCounts[16];
int32_t padMap[kLogicalButtonCount];

// Cursor keys, X, Z, S, Escape, C and A by their key codes.
const int32_t kButtonKeys[kLogicalButtonCount] = {203, 200, 205, 208, 45, 44, 31, 1, 46, 30};

void UpdateKeyHoldCounts() {
    char keys[256];
    GetHitKeyStateAll(keys);
    for (int k = 0; k < 256; k++) {
        if (keys[k] == 1) {
            keyHoldCounts[k] += 1;
        } else {
            keyHoldCounts[k] = 0;
        }
    }
}

void UpdatePadHoldCounts() {
    int mask = GetJoypadInputState(1);
    for (int b = 0; b < 16; b++) {
        if ((mask >> b) & 1) {
            padHoldCounts[b] += 1;  // counts on from last pass's merged count
        } else {
            padHoldCounts[b] = 0;
        }
    }
    for (int button = 0; button < kLogicalButtonCount; button++) {
        int32_t p = padMap[button];
        int32_t key = keyHoldCounts[kButtonKeys[button]];
        // The larger run wins: pad 3 and key 7 give 7, so a key press reads as its pad button.
        if (padHoldCounts[p] < key) padHoldCounts[p] = key;
    }
}

void SetDefaultPadMap() {
    padMap[LogicalButton::Left] = 1;
    padMap[LogicalButton::Up] = 3;
    padMap[LogicalButton::Right] = 2;
    padMap[LogicalButton::Down] = 0;
    padMap[LogicalButton::X] = 7;
    padMap[LogicalButton::Z] = 6;
    padMap[LogicalButton::S] = 11;
    padMap[LogicalButton::Esc] = 12;
    padMap[LogicalButton::C] = 4;
    padMap[LogicalButton::A] = 10;
}

int32_t CheckStatePad(int32_t padBit) {
    // An out-of-range bit returns -1, which is neither held nor pressed.
    if (padBit < 0 || padBit > 15) {
        printfDx("CheckStatePadに渡した値が不正です\n");
        return -1;
    }
    return padHoldCounts[padBit];
}

bool IsButtonHeld(int32_t button) {
    return CheckStatePad(padMap[button]) > 0;
}

bool IsButtonPressed(int32_t button) {
    // True only on the first pass of a hold, when the count is 1.
    return CheckStatePad(padMap[button]) == 1;
}
