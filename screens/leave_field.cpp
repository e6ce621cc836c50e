#include "screens/leave_field.h"

#include <cstring>

#include "dxlib.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/room_loader.h"

void ReleaseFieldForTitle() {
    ClearPlayerShots();
    ClearEnemyBullets();
    if (musicHandle != 0) {
        DeleteSoundMem(musicHandle, 0);
        musicHandle = 0;
    }
    ReleaseRoomPictures();
}

void StartOverAtTitle() {
    ResetGameState();
    cameraX = 0.0f;
    cameraY = 0.0f;
    // The line count stays: nothing reads the lines before the next room
    // load replaces them.
    memset(field.terrainLines, 0, sizeof field.terrainLines);
    sceneId = SceneId::TitleStart;
}
