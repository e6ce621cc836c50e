// What the village's two list screens share, the weapon upgrade and the
// coin exchange: the dark band behind the list, the cursors in actor slot
// 10, the opening and closing of the list, and the yes/no confirmation
// drawn over a still of the screen.
#pragma once

#include <cstdint>

// What a list screen shows, the value of its mode.
namespace ListMode {
enum : int32_t {
    List = 0,
    Confirm = 1,
};
}

// The answers of a confirmation, the values of its cursor (compared
// exactly).
namespace ConfirmAnswer {
constexpr float Yes = 0.0f;  // "する"
constexpr float No = 1.0f;   // "しない"
}

// The cursors live in the floats of actor slot 10 of eventState: the row in
// actorY[10], the answer in actorX[10]. Rooms with a save point keep its
// position there, so each opening sets them itself.
float& ListRowCursor();
float& ListAnswerCursor();

// Tells a screen run by an event step once per pass the first pass of an
// opening: the event calls it in every pass of its step and the screen's
// own state reads the same while it is open and while it is shut, so the
// screen remembers the pass it last ran in. Lifetime: the whole run.
struct ScreenRun {
    bool open;
    int32_t lastFrame;  // frameCounter of the last pass it ran in
};

// The start of one pass of a list screen: at the first pass of an opening
// the list's first row, the answer on "する" and the list shown (a
// confirmation somehow left open is dropped with its still); then the band
// behind the list, in every pass.
void BeginListPass(ScreenRun* run, int32_t* mode);

// Up and Down on a list of `rows` rows, wrapping, both taken from the row
// the pass began on (together, Down's move stands); each move plays the
// cursor sound. Returns the row after.
int32_t MoveListCursor(int32_t rows);

// Z or C on the list: the close sound, both cursors back to 0, the list
// mode, the event's next step; the next pass opens the screen anew.
// Returns true when the screen has closed; an X of that pass is then not
// taken, since it would open a confirmation behind the closed screen.
bool CloseListOnRequest(ScreenRun* run, int32_t* mode);

// X on an acceptable row: the confirmation opens over a still of the pass
// so far, with the decide sound.
void OpenConfirmation(int32_t* mode);

// One pass of an open confirmation: the dimmed still, the prompt window
// and the answer plates, Left and Right (no wrap), the highlight and the
// texts; Z or C cancels; X on "しない" closes it. Returns true when X
// answered "する" (also right after a cancel in the same pass, which leaves
// the answer there): the caller then carries the deed out, goes back to the
// list and releases the still.
bool AnswerConfirmation(const char* prompt, int32_t* mode);

// Releases the confirmation's still (confirmSnapshot, shared with the save
// and load screens) if this screen's confirmation still holds it, so a still
// is released once however many ways out meet in one pass.
void ReleaseConfirmSnapshot();
