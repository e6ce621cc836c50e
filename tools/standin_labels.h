// Labels of the stand-in boards and menu rows: the texts the real pictures
// carry and the game does not draw itself (the title's rows, the game-over
// menu's rows, the options screen's rows and choices, the controls card), so
// the stand-in game can be played without reading the source.
//
// Each label stands where the screen that shows the picture puts its cursor,
// highlight bar or box, in the picture's own pixels:
//  - the title logo, 400 x 336 centred at (320, 240), so its top-left corner
//    lies at (120, 72): the cursor stands at x 223 on rows at y 273, 309,
//    348 and 385 (Load, New game, Options, Quit), the labels follow it;
//  - the game-over board at (0, 190): the highlight bars span x 252..404, at
//    y 217..232 (Retry) and 260..274 (Give up), the labels sit in them;
//  - the options board, full screen: the six rows' boxes span x 261..365 at
//    y 130, 175, 220, 265, 310 and 355 (30 high; Z, X, C, S, A and Esc, the
//    pad bit drawn at x 305), the labels end left of them; the start choice's
//    box is (239, 446)-(305, 464), the back choice's (335, 447)-(403, 464);
//  - the controls card, full screen.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "frame/assets.h"

namespace standin {

enum class Align { Left, Centre, Right };

// A line of text: x is its left edge, centre or right edge by `align`, y
// its vertical centre; each font pixel is scale x scale.
struct Label {
    int x, y;
    const char* text;
    int scale;
    Align align;
};

constexpr int kTitleLogoWidth = 400, kTitleLogoHeight = 336;

inline std::vector<Label> TitleLabels() {
    // The logo's top-left corner on the screen.
    constexpr int ox = 320 - kTitleLogoWidth / 2, oy = 240 - kTitleLogoHeight / 2;
    constexpr int rowX = 247 - ox;  // right of the cursor, which reaches x 239
    return {
        {kTitleLogoWidth / 2, 40, "ZORNE NO KUNI", 3, Align::Centre},
        {kTitleLogoWidth / 2, 150, "UP / DOWN: CHOOSE    X: CONFIRM", 1, Align::Centre},
        {rowX, 273 - oy, "LOAD", 2, Align::Left},
        {rowX, 309 - oy, "NEW GAME", 2, Align::Left},
        {rowX, 348 - oy, "OPTIONS", 2, Align::Left},
        {rowX, 385 - oy, "QUIT", 2, Align::Left},
    };
}

inline std::vector<Label> RetryLabels() {
    constexpr int oy = 190;
    constexpr int barX = (252 + 404) / 2;
    return {
        {barX, (217 + 232) / 2 - oy, "RETRY", 2, Align::Centre},
        {barX, (260 + 274) / 2 - oy, "GIVE UP", 2, Align::Centre},
        {320, 120, "UP / DOWN: CHOOSE    X: CONFIRM", 1, Align::Centre},
    };
}

inline std::vector<Label> OptionsLabels() {
    constexpr int rowRight = 250;  // the rows' boxes begin at x 261
    return {
        {320, 50, "OPTIONS: PAD BUTTONS", 2, Align::Centre},
        {320, 80, "X ON START, THEN PRESS A PAD BUTTON FOR EACH ROW IN TURN", 1, Align::Centre},
        {313, 115, "PAD BIT", 1, Align::Centre},
        {rowRight, 145, "Z  JUMP", 2, Align::Right},
        {rowRight, 190, "X  ATTACK", 2, Align::Right},
        {rowRight, 235, "C  MENU", 2, Align::Right},
        {rowRight, 280, "S  NEXT FORM", 2, Align::Right},
        {rowRight, 325, "A  PREVIOUS FORM", 2, Align::Right},
        {rowRight, 370, "ESC  TITLE", 2, Align::Right},
        {(239 + 305) / 2, 455, "START", 2, Align::Centre},
        {(335 + 403) / 2, 456, "BACK", 2, Align::Centre},
    };
}

inline std::vector<Label> ControlsLabels() {
    struct Row {
        const char* keys;
        const char* action;
    };
    static constexpr Row kRows[] = {
        {"LEFT RIGHT", "RUN"},
        {"Z", "JUMP (LATER ONCE MORE IN THE AIR)"},
        {"DOWN + Z", "SLIDE"},
        {"DOWN, DOWN", "DIVE, IN THE AIR"},
        {"RIGHT, RIGHT", "AIR DASH (OR LEFT, LEFT), LATER"},
        {"X", "ATTACK"},
        {"HOLD X", "CHARGE THE GAUGE, LET GO: SPECIAL"},
        {"UP", "DOOR, TALK, CHEST,"},
        {"", "SAVE AT A SAVE POINT"},
        {"S / A", "NEXT / PREVIOUS FORM"},
        {"C", "STATUS MENU"},
        {"ESC", "BACK TO THE TITLE"},
    };
    std::vector<Label> labels = {{320, 40, "CONTROLS", 3, Align::Centre}};
    int y = 90;
    for (const Row& r : kRows) {
        labels.push_back({180, y, r.keys, 2, Align::Right});
        labels.push_back({204, y, r.action, 2, Align::Left});
        y += 28;
    }
    labels.push_back({320, y + 5, "MENUS AND TALKS: ARROWS CHOOSE, X CONFIRMS (Z MOVES A TALK ON), Z OR C GOES BACK", 1,
                      Align::Centre});
    labels.push_back({320, y + 20, "A PAD: SEE OPTIONS ON THE TITLE", 1, Align::Centre});
    return labels;
}

// The labels of the picture the game loads by `path` (code page 932); none
// for a picture without any.
inline std::vector<Label> LabelsOf(const char* path) {
    if (std::strcmp(path, kImageTable[kImgTitleLogo].path) == 0) return TitleLabels();
    if (std::strcmp(path, kImageTable[kImgGameOverBoard].path) == 0) return RetryLabels();
    if (std::strcmp(path, kRunTimeFiles[kFileOptionsBoard]) == 0) return OptionsLabels();
    if (std::strcmp(path, kRunTimeFiles[kFileControlsBoard]) == 0) return ControlsLabels();
    return {};
}

}  // namespace standin
