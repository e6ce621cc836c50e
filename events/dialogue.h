// The dialogue: the message step with its typewriter and the epithet
// choice step, and the two windows they fill, the message window with its
// face and speaker plate and the three-way choice window.
//
// An event step calls ShowMessage or ShowEpithetChoice once per frame, with
// the same arguments, for as long as eventStep holds that step; the step's
// own confirm moves eventStep on. The in-game frame draws the window that
// messageWindowState asks for at the end of the frame.
#pragma once

#include <cstdint>

// Values of eventState.messageWindowState.
namespace MessageWindow {
enum : int32_t {
    None = 0,
    LineOne = 1,    // the message window showing row 1
    LineTwo = 2,    // rows 1 and 2: line 1 is typed
    LineThree = 3,  // all three rows: line 2 is typed
    Choice = 4,     // the choice window
};
}

constexpr int32_t kMessageLineBytes = 50;  // a row's buffer, terminator included
constexpr int32_t kSpeakerPlateBytes = 70;
// A message line types while its count of typed bytes is at most this.
constexpr int32_t kMessageLineLimit = 48;
// An answer of a choice is cut to this many bytes.
constexpr int32_t kChoiceLineLimit = 40;

// What the two windows show. Lifetime: the whole run, zero at start; only
// the two dialogue steps write it. The rows keep the typed beginning of
// each line of a message, or the three answers of a choice; the counters
// keep a message's typing across frames and are reset only by its confirm,
// so a message abandoned half-typed is carried on by the next one.
struct Dialogue {
    int32_t speakerFace;
    char speakerPlate[kSpeakerPlateBytes];
    char messageLines[3][kMessageLineBytes];
    int32_t typeCounters[3];   // bytes of lines 1, 2, 3 typed so far
    int32_t typeFrame;         // frames of message steps without a confirm; typing on even ones; never reset
    char plateEpithetText[kMessageLineBytes];
    // 1 once every line of the message shown last is typed, 0 again from
    // its confirm: what a tool waits for before it confirms.
    uint8_t messageFullyTyped;
};

extern Dialogue dialogue;

// One pass of a message (face index, speaker plate, three lines, the step
// a confirming press moves to). A fresh Z or X confirms at once, typed or
// not; otherwise every second frame types the next two bytes, line by line.
void ShowMessage(int32_t face, const char* plate, const char* line1, const char* line2, const char* line3,
                 int32_t nextStep);
// One pass of a three-way choice: the three lines, the epithet each choice
// gives (-1 keeps the current one) and the step each leads to. A fresh X
// takes the highlighted line; the highlight itself is moved by the window.
void ShowEpithetChoice(const char* line1, const char* line2, const char* line3, int32_t epithet1, int32_t epithet2,
                       int32_t epithet3, int32_t nextStep1, int32_t nextStep2, int32_t nextStep3);

// The message window (messageWindowState 1..3): board, face, the rows the
// state shows and the speaker plate.
void DrawMessageWindow();
// The choice window (messageWindowState 4): board, the hero's face, the
// highlight (moved here by Up and Down), the answers and the hero's plate.
void DrawChoiceWindow();
// The window the message state calls for, over everything drawn this frame.
void DrawDialogueWindows();

// The number of bytes of a code page 932 text, at most `limit`, that hold
// whole characters: a lead byte left alone at the end is not counted.
int32_t WholeCharacterBytes(const char* text, int32_t limit);
