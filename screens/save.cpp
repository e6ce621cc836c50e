// The save screen.
#include "screens/save.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/scene.h"
#include "screens/save_files.h"

namespace {

// Where a failed save shows its sign, for the one pass of the failure.
constexpr int32_t kFailedSaveX = 100, kFailedSaveY = 115;

// "save4.dat" receives the visit's copy of the live record, tried again at
// every pass of the list until one write succeeds; the first failure of a
// visit is written to Log.txt.
void WriteScratchFile(bool firstPass) {
    if (slotScreen.scratchWritten != 0) return;
    int32_t error = WriteRecordFile(kScratchFile, scratchRecord);
    if (error == 0) {
        slotScreen.scratchWritten = 2;
    } else if (firstPass) {
        LogWriteFailure(kScratchFile, error, "the game keeps its copy in memory and tries again.");
    }
}

void RunSlotList(const SlotColours& colours, bool firstPass) {
    DrawGraph(0, 0, sceneSnapshot, 1);
    SetDrawBlendMode(1, 80);
    DrawBox(0, 0, 640, 480, colours.grey, 1);
    SetDrawBlendMode(0, 0);
    WriteScratchFile(firstPass);
    DrawSlotList(colours);
    MoveSlotCursor();
    if (SlotCancelPressed()) {
        gameState = scratchRecord;
        PlayFieldSound(kSndMenuClose);
        LeaveSlotScreen();
        hero.jumpLatch = 1;  // the press does not also jump
        sceneId = SceneId::InGame;
        DeleteGraph(sceneSnapshot, 0);
        // A decide in the same pass is ignored: the screen is closed.
        return;
    }
    if (IsButtonPressed(LogicalButton::X)) {
        slotScreen.slotScreenMode = SlotScreenMode::Confirm;
        TakeConfirmSnapshot();
        PlayFieldSound(kSndDecide);
    }
}

// Yes: the slot is replaced whole by the visit's copy of the live record.
// A failed write leaves the slot as it was and shows NO DATA on its row for
// this pass; the save sound plays either way.
void SaveIntoSlot(const SlotColours& colours) {
    int32_t slot = slotScreen.slotCursor;
    gameState = scratchRecord;
    int32_t error = WriteRecordFile(kSlotFiles[slot], scratchRecord);
    if (error != 0) {
        DrawFormatStringToHandle(kFailedSaveX, kFailedSaveY + kSlotRowSpacing * slot, colours.white, cardFont, "NO DATA");
        LogWriteFailure(kSlotFiles[slot], error, "the slot keeps its previous save.");
    }
    PlayFieldSound(kSndSaveDecide);
}

// Within a pass cancel comes before decide: Z or C with X closes the
// dialog, which puts the answer on yes, and then saves.
void RunConfirmation(const SlotColours& colours) {
    DrawSlotConfirmation(colours, "セーブしますか？");
    bool released = CancelSlotConfirmation();
    if (!IsButtonPressed(LogicalButton::X)) return;
    if (slotScreen.yesNoCursor != 0) {
        PlayFieldSound(kSndMenuClose);
    } else {
        SaveIntoSlot(colours);
    }
    CloseSlotConfirmation(released);
}

}  // namespace

void UpdateSaveScreen() {
    SlotColours colours = MakeSlotColours();
    ClearDrawScreen();
    // The live record as the visit found it, kept before any slot is read
    // over it.
    bool firstPass = slotScreen.scratchTaken == 0;
    if (firstPass) {
        scratchRecord = gameState;
        slotScreen.scratchTaken = 1;
    }
    if (slotScreen.slotScreenMode == SlotScreenMode::List) {
        RunSlotList(colours, firstPass);
    } else {
        RunConfirmation(colours);
    }
    ScreenFlip();
}
