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
// Which pictures fall and when the sequence ends is a table by story stage
// and a table by room; a state that matches neither keeps the sequence
// running with only the undrawn falling record.
#include "action/boss_defeat.h"

#include <cstring>
#include <numbers>

#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/scene.h"
#include "world/field.h"
#include "world/room_enemies.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The beaten boss, whatever the room.
constexpr int32_t kBossSlot = 0;

// The record's fall: gravity in px/s², integrated with frameDelta. Its
// radius is made negative so it can touch nothing while it falls.
constexpr float kFallGravity = 350.0f;
constexpr float kFallenRadius = -12.0f;

// A spinning boss turns once in 80 frames.
constexpr int32_t kSpinFrames = 80;

// How the sequence of a story stage looks and ends.
enum StageDefeatStyle : int32_t {
    // The boss spins as it falls; the sequence ends once it is below endY.
    BossSpinsOut,
    // As BossSpinsOut, and a treasure chest drops from where it died.
    BossSpinsOutWithChest,
    // The boss is not drawn; a figure drops from where it died, and the
    // sequence ends when the figure lands, however far the boss has fallen.
    FigureLands,
    // The spider, its rod and its joint fall together, not spinning.
    SpiderFallsOut,
};

// A picture: `frames` frames of a catalogue strip from `firstFrame`.
struct DefeatPicture {
    ImageId image;
    int32_t firstFrame;
    int32_t frames;
    float fps;
};

// A picture that drops from an event actor entry by a fixed number of
// pixels per frame until it rests at `restY`.
struct DroppedPicture {
    DefeatPicture picture;
    int32_t entry;    // actorX / actorY entry where combat stored the boss's position
    float step;       // pixels per frame
    float restY;
    bool mirrored;    // by slot 0's facing; otherwise never mirrored
};

// One story stage's sequence. Constant data; the stage is the one combat
// resolution has just advanced to at the boss's death.
struct StageDefeatRow {
    int32_t stage;
    StageDefeatStyle style;
    DefeatPicture boss;      // the boss as it falls (BossSpinsOut rows)
    float endY;              // the boss's y beyond which the sequence ends
    DroppedPicture dropped;  // the chest or the figure
    int32_t nextStage;
    bool clearsEnemies;      // all 50 records zeroed at the end
};

constexpr DefeatPicture kNoPicture = {kImgEnemyEggBoss, 0, 0, 0.0f};
constexpr DroppedPicture kNothingDropped = {kNoPicture, 0, 0.0f, 0.0f, false};

constexpr StageDefeatRow kStageDefeats[] = {
    // The egg boss, and the costume chest the room's events open later.
    {5, BossSpinsOutWithChest, {kImgEnemyEggBoss, 0, 3, 8.0f}, 700.0f,
     {{kImgTreasureChest, 0, 1, 1.0f}, 4, 1.0f, 374.0f, false}, 6, true},
    {8, BossSpinsOut, {kImgEnemyBossBat, 0, 3, 3.0f}, 700.0f, kNothingDropped, 9, true},
    {10, BossSpinsOut, {kImgGanymede, 8, 1, 1.0f}, 700.0f, kNothingDropped, 11, true},
    {12, BossSpinsOut, {kImgEnemyBossTwoOne, 0, 1, 1.0f}, 1200.0f, kNothingDropped, 13, true},
    {14, BossSpinsOut, {kImgEnemyPekoComplete, 0, 1, 1.0f}, 1200.0f, kNothingDropped, 15, true},
    // The beaten robot drops to the floor; the room keeps its records.
    {16, FigureLands, kNoPicture, 0.0f, {{kImgGanymede, 8, 1, 1.0f}, 4, 3.0f, 456.0f, false}, 17, false},
    {18, SpiderFallsOut, kNoPicture, 1200.0f, kNothingDropped, 19, true},
    // The beaten warrior.
    {20, FigureLands, kNoPicture, 0.0f, {{kImgHoro, 9, 1, 1.0f}, 6, 3.0f, 425.0f, true}, 21, false},
};

// The spider's three pictures, at the boss's x, each this far above its y.
struct SpiderPart {
    ImageId image;
    float above;
};
constexpr SpiderPart kSpiderParts[] = {
    {kImgEnemySpider, 0.0f},
    {kImgEnemySpiderRod, 120.0f},
    {kImgEnemyJoint, 10.0f},
};

// How a room's own sequence looks and ends.
enum RoomDefeatStyle : int32_t {
    // A figure drops from actor entry 6 to the floor; then the flag.
    RoomFigureLands,
    // The boss's last picture is drawn once at entry 6, slot 0 is cleared
    // and the flag is set at once: the sequence lasts a single frame.
    RoomLastPictureOnce,
};

// The rooms whose bosses set a flag rather than a story stage. The row runs
// while the boss's flag is set and its after-defeat flag is not. Constant
// data; every picture here is mirrored by slot 0's facing and stands at
// actor entry 6.
struct RoomDefeatRow {
    int32_t roomId;
    int32_t bossFlag;
    int32_t afterFlag;
    RoomDefeatStyle style;
    DefeatPicture picture;
    float restY;  // RoomFigureLands
};

constexpr int32_t kRoomDefeatEntry = 6;
constexpr float kRoomFigureStep = 3.0f;

constexpr RoomDefeatRow kRoomDefeats[] = {
    {10, 143, 145, RoomFigureLands, {kImgTekkenStanding, 0, 1, 1.0f}, 304.0f},
    {147, 148, 149, RoomFigureLands, {kImgLady, 0, 2, 6.0f}, 418.0f},
    {150, 156, 157, RoomLastPictureOnce, {kImgEnemyKnightFinalForm, 0, 1, 1.0f}, 0.0f},
    {153, 161, 162, RoomLastPictureOnce, {kImgEnemyMother, 0, 1, 1.0f}, 0.0f},
    {170, 175, 176, RoomLastPictureOnce, {kImgEnemyLastBoss2, 6, 1, 1.0f}, 0.0f},
    {171, 179, 180, RoomLastPictureOnce, {kImgEnemyLastBoss3, 0, 1, 1.0f}, 0.0f},
};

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
        case SpiderFallsOut:
            for (const SpiderPart& part : kSpiderParts) {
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
    for (const StageDefeatRow& row : kStageDefeats) {
        if (row.stage != gameState.storyStage) continue;
        RunStageRow(row);
        break;
    }
    for (const RoomDefeatRow& row : kRoomDefeats) {
        if (row.roomId != gameState.roomId) continue;
        if (gameState.eventFlags[row.bossFlag] == 1 && gameState.eventFlags[row.afterFlag] == 0) RunRoomRow(row);
        break;
    }
}
