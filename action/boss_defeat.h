// The fall of a beaten story boss: the boss spins out of the room, a
// picture drops where it died, and at the end the story moves on. The boss
// families (action/bosses/) give the rows that say how theirs looks.
#pragma once

#include <cstdint>
#include <span>

#include "frame/assets.h"

// Once per frame while bossDefeatActive is 1, as the last step of combat
// resolution (which starts the sequence at the boss's death).
void UpdateBossDefeat();

// ---- What the boss families tell the sequence -------------------------------

// How the sequence of a story stage looks and ends.
enum StageDefeatStyle : int32_t {
    // The boss spins as it falls; the sequence ends once it is below endY.
    BossSpinsOut,
    // As BossSpinsOut, and a treasure chest drops from where it died.
    BossSpinsOutWithChest,
    // The boss is not drawn; a figure drops from where it died, and the
    // sequence ends when the figure lands, however far the boss has fallen.
    FigureLands,
    // The boss's parts fall together, not spinning, until it is below endY.
    PartsFallOut,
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

// One part of a boss that falls in pieces: a picture at the boss's x, this
// far above its y.
struct FallingPart {
    ImageId image;
    float above;
};

// One story stage's sequence. Constant data; the stage is the one combat
// resolution has just advanced to at the boss's death.
struct StageDefeatRow {
    int32_t stage;
    StageDefeatStyle style;
    DefeatPicture boss = {};                 // the boss as it falls (BossSpinsOut rows)
    float endY = 0.0f;                       // the boss's y beyond which the sequence ends
    DroppedPicture dropped = {};             // the chest or the figure
    std::span<const FallingPart> parts = {}; // PartsFallOut
    int32_t nextStage;
    bool clearsEnemies = false;              // all 50 records zeroed at the end
};

// How a room's own sequence looks and ends.
enum RoomDefeatStyle : int32_t {
    // A figure drops from actor entry 6 to the floor; then the flag.
    RoomFigureLands,
    // The boss's last picture is drawn once at entry 6, slot 0 is cleared
    // and the flag is set at once: the sequence lasts a single frame.
    RoomLastPictureOnce,
};

// A room whose boss sets a flag rather than a story stage. The row runs
// while the boss's flag is set and its after-defeat flag is not. Constant
// data; its picture is mirrored by slot 0's facing and stands at actor
// entry 6.
struct RoomDefeatRow {
    int32_t bossFlag;
    int32_t afterFlag;
    RoomDefeatStyle style;
    DefeatPicture picture;
    float restY;  // RoomFigureLands
};
