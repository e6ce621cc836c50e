// The room loader: one call builds the room named by roomId, in a fixed
// order that the rest of the game relies on (what is reset before the cards,
// what the room block overrides, what the set-ups see).
#include "world/room_loader.h"

#include <cstring>

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/lifts.h"
#include "world/room_arrival.h"
#include "world/room_coins.h"
#include "world/room_enemies.h"
#include "world/terrain.h"

int32_t controlsBoard = 0;
int32_t tutorialBoards[kTutorialBoardCount];

namespace {

// The controls board's timing: up and down by 2 per frame, held 500 frames.
constexpr int32_t kBoardFadeStep = 2;
constexpr int32_t kBoardFullBright = 255;
constexpr int32_t kBoardHoldFrames = 500;

// The area card shows 75 frames; the last is left for the frame loop's flip.
constexpr int32_t kAreaCardFrames = 75;

// Where the card's boards and texts stand on the screen.
constexpr int32_t kCardBoard1X = 260, kCardBoard1Y = 150;
constexpr int32_t kCardBoard2X = 225, kCardBoard2Y = 200;
constexpr int32_t kCardAreaX = 270, kCardAreaY = 158;
constexpr int32_t kCardNameX = 235, kCardNameY = 208;

// Deletes one room picture and marks its handle free.
void ReleasePicture(int32_t& handle) {
    if (handle == 0) return;
    DeleteGraph(handle, 0);
    handle = 0;
}

// The new-game controls board, shown before the first room: it fades in,
// holds and fades out, counted in the event state's counters (0 brightness,
// 1 phase, 2 hold frames), which the title's new game has cleared. A closed
// window ends it at once, without the clearing and deleting of its end.
void ShowControlsBoard() {
    // The title music ends with the title.
    DeleteSoundMem(musicHandle, 0);
    musicHandle = 0;
    SetDrawBright(0, 0, 0);
    int32_t* counters = eventState.eventCounters;
    int32_t& brightness = counters[0];
    int32_t& phase = counters[1];
    int32_t& held = counters[2];
    brightness = 0;
    if (ProcessMessage() != 0) return;
    for (;;) {
        ClearDrawScreen();
        switch (phase) {
        case BoardFadingIn:
            brightness += kBoardFadeStep;
            if (brightness >= kBoardFullBright) {
                brightness = kBoardFullBright;
                phase = BoardHolding;
            }
            break;
        case BoardHolding:
            held += 1;
            if (held >= kBoardHoldFrames) phase = BoardFadingOut;
            break;
        case BoardFadingOut:
            brightness -= kBoardFadeStep;
            if (brightness <= 0) {
                brightness = 0;
                phase = BoardDone;
            }
            break;
        default:
            // A phase left over from something else (the room events use
            // these counters as scratch) would never end the board: treat
            // it as the end.
            phase = BoardDone;
            break;
        }
        SetDrawBright(brightness, brightness, brightness);
        DrawGraph(0, 0, controlsBoard, 0);
        SetDrawBright(255, 255, 255);
        if (phase == BoardDone) {
            // The frame drawn at brightness 0 is not shown.
            memset(&eventState, 0, sizeof eventState);
            DeleteGraph(controlsBoard, 0);
            controlsBoard = 0;
            return;
        }
        ScreenFlip();
        if (ProcessMessage() != 0) return;
    }
}

// The area card: the two place boards and, for a room with a row, its area
// label and name. 74 frames are flipped here; the 75th stays in the back
// buffer while the room loads and the frame loop's flip shows it.
void ShowAreaCard(const RoomRow* row, unsigned int white) {
    if (ProcessMessage() != 0) return;
    for (int32_t n = 1; n <= kAreaCardFrames; ++n) {
        ClearDrawScreen();
        DrawGraph(kCardBoard1X, kCardBoard1Y, ImageHandle(kImgPlaceWindow1), 0);
        DrawGraph(kCardBoard2X, kCardBoard2Y, ImageHandle(kImgPlaceWindow2), 0);
        if (row != nullptr) {
            // The texts are the format itself (they hold no percent sign),
            // so their blanks reach the screen as they are.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
            DrawFormatStringToHandle(kCardAreaX, kCardAreaY, white, cardFont, row->areaLabel);
            DrawFormatStringToHandle(kCardNameX, kCardNameY, white, cardFont, row->roomName);
#pragma GCC diagnostic pop
        }
        if (n == kAreaCardFrames) break;
        ScreenFlip();
        if (ProcessMessage() != 0) return;
    }
}

// The room's own picture, its layers, its chests' treasures and, in room
// 10, the explanation boards. A layer the room does not list stays 0.
void LoadRoomPictures(const RoomRow& row) {
    if (row.picture != nullptr) field.roomImage = LoadGraph(row.picture, 0);
    if (row.layerA != nullptr) field.roomLayerA = LoadGraph(row.layerA, 0);
    if (row.layerB != nullptr) field.roomLayerB = LoadGraph(row.layerB, 0);
    if (row.layerC != nullptr) field.roomLayerC = LoadGraph(row.layerC, 0);
    if (row.layerFront != nullptr) field.roomLayerFront = LoadGraph(row.layerFront, 0);
    for (int32_t k = 0; k < row.chestTreasureCount; ++k) {
        int32_t treasure = row.chestTreasures[k];
        field.treasureImages[treasure] = LoadGraph(kTreasureImageFiles[treasure], 0);
    }
    if (row.extraPictures == AllTreasureImages) {
        for (int32_t treasure = 0; treasure < kTreasureCount; ++treasure) {
            field.treasureImages[treasure] = LoadGraph(kTreasureImageFiles[treasure], 0);
        }
    }
    if (row.extraPictures == TutorialBoardImages) {
        // A set still loaded from an earlier stay (its explanation events
        // did not run to their end) is released first, so boards never
        // pile up; deleting a set the events already deleted does nothing.
        for (int32_t& board : tutorialBoards) ReleasePicture(board);
        for (int32_t k = 0; k < kTutorialBoardCount; ++k) tutorialBoards[k] = LoadGraph(kTutorialBoardFiles[k], 0);
    }
}

// The room block: bounds, terrain, pictures, entry, water, music, the
// save-point arrival and the ambient loop, in that order.
void BuildRoom(const RoomRow& row) {
    // Room 156 has neither preset nor size: the count and the bounds stay
    // as the previous room left them.
    if (row.preset >= 0) field.terrainLineCount = row.preset;
    if (row.width > 0 && row.height > 0) {
        float w = static_cast<float>(row.width);
        float h = static_cast<float>(row.height);
        worldBounds = WorldRect{0.0f, 0.0f, w - 1.0f, h - 1.0f, w, h};
    }
    WriteLiftStartValues(row.roomId);

    // The result is not needed: a file that does not open leaves the preset
    // count of cleared lines.
    if (row.terrainFile != nullptr) LoadTerrainLines(row.terrainFile);

    LoadRoomPictures(row);

    ArrivalContext arrival = CurrentArrival();
    const EntryRow* entry = FindEntryRow(arrival);
    if (entry != nullptr) ApplyEntryRow(*entry);

    int32_t water = EntryWaterState(arrival);
    if (water >= 0) hero.inWater = static_cast<uint8_t>(water);

    ApplyMusicDecision(DecideEntryMusic(arrival));

    // Arriving from a save file: the save point overrides the entry and
    // starts its own music (a second start replaces the first).
    const SavePoint* savePoint = FindSavePoint(row.roomId);
    if (savePoint != nullptr && loadedFromSave == 1) {
        loadedFromSave = 0;
        ApplySavePointPosition(*savePoint);
        ApplyMusicDecision(DecideMusicChoice(savePoint->music, arrival));
    }

    // The ambient loop plays while the player stays; the next load stops it.
    if (RoomLoopsAmbientSound(row.roomId)) PlaySoundMem(soundHandles[kSndSky], 3, 1);
}

}  // namespace

void ReleaseRoomPictures() {
    for (int32_t& image : field.treasureImages) ReleasePicture(image);
    ReleasePicture(field.roomImage);
    ReleasePicture(field.roomLayerA);
    ReleasePicture(field.roomLayerB);
    ReleasePicture(field.roomLayerC);
    ReleasePicture(field.roomLayerFront);
}

void LoadRoom() {
    unsigned int white = GetColor(255, 255, 255);

    // What must not cross rooms: a jump, the motion, the ambient loop, every
    // shot and bullet in flight.
    hero.playerJumping = 0;
    int32_t ambient = soundHandles[kSndSky];
    if (CheckSoundMem(ambient) == 1) StopSoundMem(ambient);
    hero.playerSpeedX = 0.0f;
    hero.playerMoveX = 0.0f;
    hero.playerVelocityY = 0.0f;
    ClearPlayerShots();
    ClearEnemyBullets();

    // Room 0 at story stage 0 is the start of a new game.
    if (gameState.roomId == 0 && gameState.storyStage == 0) ShowControlsBoard();

    const RoomRow* row = FindRoomRow(gameState.roomId);
    SetDrawBright(255, 255, 255);
    ShowAreaCard(row, white);

    cameraX = 0.0f;
    cameraY = 0.0f;
    ReleaseRoomPictures();
    // The count is left as it is: the room block presets it, and an id
    // without a block keeps the previous room's count over cleared lines.
    memset(field.terrainLines, 0, sizeof field.terrainLines);

    if (row != nullptr) BuildRoom(*row);

    SetupRoomCoins();
    gameState.entryPointId = 0;
    SetDrawBright(255, 255, 255);
    SetupRoomEnemies();
    sceneId = SceneId::InGame;
    // No placed enemy starts in a jump. The count never exceeds the 50
    // slots of the flag table; the bound only guards it.
    for (int32_t i = 0; i < field.roomEnemyCount && i < kEnemyFlagSlots; ++i) field.enemyJumping[i] = 0;
}
