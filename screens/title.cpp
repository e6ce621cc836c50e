// The title screen and its start.
#include "screens/title.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/scene.h"

void RunTitleStart() {
    if (musicHandle != 0) DeleteSoundMem(musicHandle, 0);
    musicHandle = 0;
    musicHandle = LoadSoundMem(kRunTimeFiles[kFileTitleMusic], 3, -1);
    SetLoopPosSoundMem(0, musicHandle);
    PlaySoundMem(musicHandle, 3, 1);
    ResetGameState();
    sceneId = SceneId::Title;
}

void UpdateTitleScreen() {}
