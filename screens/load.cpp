// The load screen.
#include "screens/load.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/save_files.h"

int32_t loadBackground = 0;

namespace {

constexpr int32_t kBackgroundAlpha = 150;

void RunSlotList(const SlotColours& colours) {
    SetDrawBlendMode(1, kBackgroundAlpha);
    DrawGraph(0, 0, loadBackground, 0);
    SetDrawBlendMode(0, 0);
    DrawSlotList(colours);
    MoveSlotCursor();
    if (SlotCancelPressed()) {
        ResetGameState();
        PlayFieldSound(kSndMenuClose);
        DeleteGraph(loadBackground, 0);
        LeaveSlotScreen();
        sceneId = SceneId::TitleStart;
        // A decide in the same pass is ignored: the screen is closed.
        return;
    }
    if (!IsButtonPressed(LogicalButton::X)) return;
    // Only a whole record whose values the game can use is loaded; an
    // empty, short or damaged slot is refused (Log.txt says why).
    GameState record;
    if (ReadSlotFile(slotScreen.slotCursor, &record) != SaveFileRead::Whole) {
        PlayFieldSound(kSndRefuse);
        return;
    }
    // The record as stored, its texts included.
    gameState = record;
    slotScreen.slotScreenMode = SlotScreenMode::Confirm;
    TakeConfirmSnapshot();
    PlayFieldSound(kSndDecide);
}

// Within a pass cancel comes before decide: Z or C with X closes the
// dialog, which puts the answer on yes, and then loads.
void RunConfirmation(const SlotColours& colours) {
    DrawSlotConfirmation(colours, "ロードしますか？");
    bool released = CancelSlotConfirmation();
    if (!IsButtonPressed(LogicalButton::X)) return;
    if (slotScreen.yesNoCursor != 0) {
        CloseSlotConfirmation(released);
        PlayFieldSound(kSndMenuClose);
        return;
    }
    LeaveSlotScreen();
    playerStatus.playerHp = gameState.playerMaxHp;
    loadedFromSave = 1;
    // The screen waits, showing its last picture, until the sound has ended.
    PlaySoundMem(soundHandles[kSndSaveDecide], 0, 1);
    if (!released) DeleteGraph(confirmSnapshot, 0);
    DeleteGraph(loadBackground, 0);
    sceneId = SceneId::RoomLoad;
}

}  // namespace

void UpdateLoadScreen() {
    SlotColours colours = MakeSlotColours();
    ClearDrawScreen();
    if (slotScreen.slotScreenMode == SlotScreenMode::List) {
        RunSlotList(colours);
    } else {
        RunConfirmation(colours);
    }
    ScreenFlip();
}
