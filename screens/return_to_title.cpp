// The return-to-title prompt.
#include "screens/return_to_title.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/leave_field.h"
#include "screens/save_files.h"

namespace {

// The field goes on: the snapshot released, the music continued from where
// the opening stopped it.
void ResumeField() {
    slotScreen.yesNoCursor = 0;
    sceneId = SceneId::InGame;
    DeleteGraph(sceneSnapshot, 0);
    PlaySoundMem(musicHandle, 3, 0);
}

// Back to the title: the room's shots, bullets, music and pictures are
// released, the game reset and the camera put back at the origin, which the
// title's drawing relies on. Enemies, drops and bursts stay: the next room
// load replaces or outlives them.
void ReturnToTitle(bool snapshotReleased) {
    ReleaseFieldForTitle();
    slotScreen.yesNoCursor = 0;
    // The prompt stays on the screen until the sound has ended.
    PlaySoundMem(soundHandles[kSndSaveDecide], 0, 1);
    if (!snapshotReleased) DeleteGraph(sceneSnapshot, 0);
    StartOverAtTitle();
}

}  // namespace

void UpdateReturnToTitlePrompt() {
    YesNoDialog dialog;
    dialog.background = sceneSnapshot;
    dialog.white = GetColor(255, 255, 255);
    dialog.cyan = GetColor(0, 255, 255);
    dialog.dim = GetColor(70, 70, 70);
    dialog.questionFont = menuFont;
    dialog.question = "タイトルへ戻る？";
    dialog.leftAnswer = "   戻  る   ";
    dialog.rightAnswer = "  戻らない  ";
    ClearDrawScreen();
    DrawYesNoDialog(dialog);

    bool released = false;
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C) ||
        IsButtonPressed(LogicalButton::Esc)) {
        PlayFieldSound(kSndMenuClose);
        ResumeField();
        released = true;
    }
    // Tested whatever the resume did: after a resume the cursor stands on
    // "   戻  る   ", so X in the same pass goes back to the title.
    if (IsButtonPressed(LogicalButton::X)) {
        if (slotScreen.yesNoCursor != 0) {
            // Staying: the press that answered does not also jump.
            PlayFieldSound(kSndMenuClose);
            hero.jumpLatch = 1;
            ResumeField();
        } else {
            ReturnToTitle(released);
        }
    }
    ScreenFlip();
}
