// The save files and what the save screen, the load screen and the
// return-to-title prompt share: the area names of the slot summaries, the
// reading and writing of the files, the slot list with its cursor and the
// yes/no confirmation.
//
// A save file is the raw 6612-byte image of gameState, nothing more. The
// three slots are "save.dat", "save2.dat" and "save3.dat"; "save4.dat" is
// the save screen's copy of the live record, written once a visit and kept
// on disk. A slot is only ever replaced whole (a temporary file renamed over
// it), so a failed write leaves the old save as it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/game_state.h"

constexpr int32_t kSlotCount = 3;
// Each slot's row of the slot list lies this many pixels below the one above.
constexpr int32_t kSlotRowSpacing = 128;

// By slot, top row first; code page 932 names in the working directory.
extern const char* const kSlotFiles[kSlotCount];
extern const char* const kScratchFile;

// ---- Area names --------------------------------------------------------------

// The area a room belongs to, or nullptr for a room no area names (every
// room with a save point is named). Ids below 11, negative ones included,
// are the surface.
const char* AreaNameOfRoom(int32_t roomId);
// Copies the area of gameState.roomId into gameState.areaName; a room no
// area names leaves the field as it was. The bytes behind the new
// terminator stay as they were (they are part of the save file).
void SetAreaNameFromRoom();

// ---- The files -----------------------------------------------------------------

// What reading a save file found.
namespace SaveFileRead {
enum : int32_t {
    Whole = 0,   // a whole record the game can use (a longer file: its first 6612 bytes)
    Missing,     // nothing at the path: an empty slot
    Short,       // fewer than 6612 bytes (an empty file included), or unreadable
    OutOfRange,  // a whole record with a value no game can write there
    NotAFile,    // a named pipe, a device, a folder or a socket at the path
};
}

// Reads a slot's file into `record`, only when it is Whole: any other slot
// leaves `record` as it was, so a damaged file is never mixed with other
// data. What can be used: every value within what a game can write there
// (maximum HP 60..300, story stage 0..21, coins 0..999, each item count up
// to what its chests, gifts and purchases can give, every flag and chest
// byte 0 or 1, a room with a row in the room table, a previous room that a
// room change names, each text ended inside its field, ...). The path is
// looked at before it is opened and nothing is opened in a way that can
// wait, so a named pipe or a device at a slot's path never holds the game.
// What makes a file unusable (the field, its value and the range or the
// rule it breaks) is written to Log.txt once a visit of the slot screens,
// and again when the finding changes.
int32_t ReadSlotFile(int32_t slot, GameState* record);

// The check ReadSlotFile makes of a whole record, for every reader of
// records that must trust them no more than the load screen does. True when
// a value is one no game can write there: `text` then names the first such
// field, its value and the range or the rule it breaks, as Log.txt says it
// ("playerMaxHp 1000000000, outside 60..300", "roomId 40, a room with no
// row in the room table", "areaName with no terminating zero inside its 50
// bytes"). False, with an empty text, for a record a game can write.
constexpr size_t kRecordFaultBytes = 128;
bool DescribeRecordFault(const GameState& record, char (&text)[kRecordFaultBytes]);

// Replaces a file with the record's image. 0 when written; otherwise the
// errno of the failed step, and the file is as it was.
int32_t WriteRecordFile(const char* name, const GameState& record);
// The Log.txt line of a failed write.
void LogWriteFailure(const char* name, int32_t error, const char* consequence);

// ---- The slot screens ------------------------------------------------------------

namespace SlotScreenMode {
enum : int32_t {
    List = 0,     // the three slots with their summaries
    Confirm = 1,  // the yes/no confirmation over a copy of the list
};
}

// Lifetime: the whole run, 0 at start. Each screen sets it back when it is
// left (LeaveSlotScreen), so every visit opens on the top slot with the list
// shown, and every dialog closes with yesNoCursor back at 0.
struct SlotScreenState {
    int32_t slotCursor;      // the highlighted slot, 0..2
    int32_t slotScreenMode;  // SlotScreenMode
    int32_t yesNoCursor;     // 0 the left answer, 1 the right; the return-to-title prompt moves it too
    int32_t scratchWritten;  // save screen: 0 until save4.dat is written in this visit, then 2
    uint8_t scratchTaken;    // save screen: 1 once scratchRecord holds this visit's live record
    // By slot, what Log.txt last said of the slot's file in this visit (a
    // finding of ReadSlotFile), so the list, which reads every file at every
    // pass, says it once a visit and again only when the file changes.
    int32_t reportedFindings[kSlotCount];
};

extern SlotScreenState slotScreen;
// The save screen's copy of the live record, taken at the first pass of a
// visit before any slot is read into the live record: the record a save
// writes and the record the field resumes with.
extern GameState scratchRecord;
// The copy of the screen behind an open yes/no confirmation (a graph
// handle): taken when it opens, deleted when it closes. One at a time.
extern int32_t confirmSnapshot;

// The shared state back to its start.
void LeaveSlotScreen();

// The colours of a pass of the slot screens.
struct SlotColours {
    unsigned int white;
    unsigned int cyan;
    unsigned int lightYellow;
    unsigned int grey;
};
SlotColours MakeSlotColours();

// The slot boards, the highlight of slotCursor and each slot's summary. Each
// slot's file is read into the live record with its texts recomputed; a
// slot that cannot be loaded (empty, short, unreadable, out of range, not a
// file) shows "NO DATA" and leaves the live record.
void DrawSlotList(const SlotColours& colours);
// Up and Down move slotCursor with wrap-around, each with the cursor sound.
void MoveSlotCursor();
// The slot screens' cancel: Z, or else C, pressed.
bool SlotCancelPressed();

// A yes/no dialog over a still of the screen: the save and load screens'
// confirmation and the return-to-title prompt.
struct YesNoDialog {
    int32_t background;     // graph handle of the still
    unsigned int dim;       // the colour laid over the still at alpha 80
    unsigned int white;     // the texts
    unsigned int cyan;      // the highlight of the answer
    int32_t questionFont;
    const char* question;   // code page 932
    const char* leftAnswer;
    const char* rightAnswer;
};
// Draws the still, dims it, draws the question board and the two answer
// boards, moves the answer cursor (Left on the right answer, then Right on
// the left one, without wrap, each with the cursor sound), highlights the
// answer and writes the texts.
void DrawYesNoDialog(const YesNoDialog& dialog);
// The same dialog in two halves, for a dialog whose answer cursor is kept
// elsewhere (the weapon upgrade and the coin exchange keep theirs in actor
// slot 10): the still, the dimming and the boards; then, once the caller
// has moved its cursor, the highlight of `answer` (0 the left, 1 the right;
// any other value none) and the texts.
void DrawYesNoBoards(const YesNoDialog& dialog);
void DrawYesNoAnswers(const YesNoDialog& dialog, int32_t answer);

// The confirmation of a slot: the copy of the list dimmed, the boards, the
// answer cursor moved by Left and Right and drawn, the question and the
// answers.
void DrawSlotConfirmation(const SlotColours& colours, const char* question);
// The screen as drawn so far in this pass becomes confirmSnapshot.
void TakeConfirmSnapshot();
// Back to the list with the answer on yes; the dialog's still is released
// unless this pass released it already.
void CloseSlotConfirmation(bool stillReleased);
// Z or C in the confirmation: the closing sound, and the dialog closes.
// True when it closed (the still is then released).
bool CancelSlotConfirmation();
