// The boss-defeat sequence.
//
// When a story boss dies in its fight, combat resolution flings it up and
// away (slot 0 of the room enemies, already inactive, so the enemy pass
// neither moves nor draws it), stores where it died in an event actor
// entry, advances the story stage or sets the boss's flag, and raises
// bossDefeatActive. From then on, once per frame, this sequence lets the
// record rise, turn and fall out of the room, draws the boss spinning (or
// lets a picture drop from the boss's position to the floor: the chest after
// the first boss, a freed character after several others), and when the
// fall or the drop is over ends the sequence and moves the story on once
// more: the stage goes up again, or the room's after-defeat flag is set,
// which the room's events wait for.
//
// Which pictures fall and when the sequence ends is a row of the beaten
// boss's family (action/bosses/), found by story stage or by room; a state
// that matches neither keeps the sequence running with only the undrawn
// falling record.
#include "action/boss_defeat.h"

#include <cstring>

#include "action/bosses/registry.h"
#include "frame/angles.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

// The beaten boss, whatever the room.
constexpr int32_t kBossSlot = 0;

// The record's fall: gravity in px/s², integrated with frameDelta. Its
// radius is made negative so it can touch nothing while it falls.
constexpr float kFallGravity = 350.0f;
constexpr float kFallenRadius = -12.0f;

// A spinning boss turns once in 80 frames.
constexpr int32_t kSpinFrames = 80;

// The sequence of a room's own boss draws its picture at this actor entry
// and lets a figure drop by this many pixels per frame.
constexpr int32_t kRoomDefeatEntry = 6;
constexpr float kRoomFigureStep = 3.0f;

RoomEnemy& Boss() {
    return field.roomEnemies[kBossSlot];
}

void DrawPicture(const DefeatPicture& picture, float x, float y, int32_t flip, double angle) {
    DrawAnimAtWorld(x, y, flip, StripHandles(picture.image) + picture.firstFrame, picture.frames, picture.fps, 1.0,
                    angle);
}

double SpinAngle() {
    return (frameCounter % kSpinFrames) * 2.0 * kPi / kSpinFrames;
}

// The fall: the record rises, turns and falls, untouchable.
void FallBoss() {
    RoomEnemy& boss = Boss();
    boss.radius = kFallenRadius;
    boss.innerRadius = kFallenRadius;
    boss.vy += kFallGravity * frameDelta;
    boss.x += boss.vx * frameDelta;
    boss.y += boss.vy * frameDelta;
}

// Moves a dropped picture's entry down by its step; it rests at restY once
// it reaches or passes it. True once it rests.
bool DropPicture(int32_t entry, float step, float restY) {
    float& y = eventState.actorY[entry];
    y += step;
    if (y >= restY) y = restY;
    return y >= restY;
}

void EndSequenceAtStage(const StageDefeatRow& row) {
    if (row.clearsEnemies) memset(field.roomEnemies, 0, sizeof field.roomEnemies);  // the count stays
    bossFight.bossDefeatActive = 0;
    gameState.storyStage = row.nextStage;
}

// The current story stage's defeat picture.
void RunStageRow(const StageDefeatRow& row) {
    RoomEnemy& boss = Boss();
    const DroppedPicture& dropped = row.dropped;
    switch (row.style) {
        case BossSpinsOut:
        case BossSpinsOutWithChest:
            DrawPicture(row.boss, boss.x, boss.y, boss.facing, SpinAngle());
            if (row.style == BossSpinsOutWithChest) {
                DrawPicture(dropped.picture, eventState.actorX[dropped.entry], eventState.actorY[dropped.entry], 0,
                            0.0);
                DropPicture(dropped.entry, dropped.step, dropped.restY);
            }
            if (boss.y > row.endY) EndSequenceAtStage(row);
            break;
        case FigureLands: {
            int32_t flip = dropped.mirrored ? boss.facing : 0;
            DrawPicture(dropped.picture, eventState.actorX[dropped.entry], eventState.actorY[dropped.entry], flip, 0.0);
            if (DropPicture(dropped.entry, dropped.step, dropped.restY)) EndSequenceAtStage(row);
            break;
        }
        case PartsFallOut:
            for (const FallingPart& part : row.parts) {
                DrawPicture({part.image, 0, 1, 1.0f}, boss.x, boss.y - part.above, boss.facing, 0.0);
            }
            if (boss.y > row.endY) EndSequenceAtStage(row);
            break;
    }
}

// The current room's defeat picture (its flags already checked).
void RunRoomRow(const RoomDefeatRow& row) {
    RoomEnemy& boss = Boss();
    float& x = eventState.actorX[kRoomDefeatEntry];
    float& y = eventState.actorY[kRoomDefeatEntry];
    DrawPicture(row.picture, x, y, boss.facing, 0.0);
    switch (row.style) {
        case RoomFigureLands:
            if (!DropPicture(kRoomDefeatEntry, kRoomFigureStep, row.restY)) return;
            break;
        case RoomLastPictureOnce:
            memset(&boss, 0, sizeof boss);
            break;
    }
    bossFight.bossDefeatActive = 0;
    gameState.eventFlags[row.afterFlag] = 1;
}

}  // namespace

void UpdateBossDefeat() {
    FallBoss();
    // Only the row of the stage as it stands now runs: its end raises the
    // stage, which also ends its drawing.
    const StageDefeatRow* stageRow = FindStageDefeat(gameState.storyStage);
    if (stageRow != nullptr) RunStageRow(*stageRow);
    const BossRoom* room = FindBossRoom(gameState.roomId);
    if (room == nullptr || room->defeat == nullptr) return;
    const RoomDefeatRow& row = *room->defeat;
    if (gameState.eventFlags[row.bossFlag] == 1 && gameState.eventFlags[row.afterFlag] == 0) RunRoomRow(row);
}
