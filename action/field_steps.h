// The field's stretches of the in-game frame, each run once per frame in
// the order UpdateInGame gives them.
#pragma once

#include <cstdint>

// Below this (a fall out of the world) the hero is dead.
constexpr float kFallOutOfWorldY = 1000000.0f;

// The last room's arena: once its battle has begun the view and the world
// begin at x 560 and the cull rectangle ends at 1199.
constexpr int32_t kFinalRoom = 171;
constexpr float kFinalArenaLeft = 560.0f;
constexpr float kFinalArenaCullRight = 1199.0f;

// While the last room's final stage runs, the camera, the view and the
// room's left edge stay at x 560 or more and the view ends at 1199.
void KeepFinalArenaBounds();
// The backdrop, the belts, the enemies with their bullets, the drops and
// the boss HP bar, unless the retry menu suspends the world.
void UpdateWorldBehindHero();
// The hero and the enemies against the terrain: run control, the lines
// near the view, the probes and both responses, the push zones, the
// hero's movement steps, the hurt knockback, in a long pass the hero's
// probes again along his motion, and the enemies' motion.
void RunPhysics();
// Only in play with no event running: the held attack or the gun's
// repeat, the special a released full gauge fires, then the shots' update.
void RunAttacks();
// A chest opened by an event: the item screen shows the room as it is
// now, before the hero is drawn.
void CaptureObtainedItemScene();
// The hero's picture, then the foreground and water where they lie over him.
void DrawHeroAndForeground();
// S for the next form, A for the previous one, once forms can be switched.
void SwitchForms();
// A special that has run long enough lets the hero be hurt again.
void ReleaseHurtAfterSpecial();
// The frame's verdict: a dead hero slides to a stop; in play, the combat,
// the hit points and a fall out of the world can each end the game. Each
// death test needs the scene still InGame, so the first cause found in a
// frame is the one that counts.
void ApplySceneConsequences();
