// Small drawing and step helpers shared by the deep layer's, the deep
// core's and the sky fortress's cut-scenes: bobbing figures, figures turned
// or scaled, pictures blended at an alpha, the beam column of the last
// fights, and the frame of an event that waits for the hero to land.
#pragma once

#include <cstdint>

#include "frame/assets.h"

// The drawn y of a bobbing figure: y plus amplitude · sin(2π · (frameCounter
// mod period) / period).
float Bobbed(float y, float amplitude, int32_t period);

// One frame of a strip (or a single picture, frame 0) at a world position
// plus the screen shake, mirrored when flip is 1, scaled and turned.
void DrawFigure(ImageId image, int32_t frame, float x, float y, int32_t flip, double scale = 1.0,
                double angle = 0.0);
// The same drawn with alpha blending at `alpha` (the platform clamps values
// outside 0..255), the blend mode set back to none afterwards.
void DrawFigureBlended(ImageId image, int32_t frame, float x, float y, int32_t flip, int32_t alpha,
                       double scale = 1.0, double angle = 0.0);
// An actor slot's figure: frame `frame` of the strip (or `frameCount` frames
// at fps), at the slot's position bobbing by amplitude/period (0: none).
void DrawActorBobbing(int32_t slot, ImageId strip, int32_t firstFrame, int32_t frameCount, float fps,
                      float amplitude, int32_t period);

// The scale of the last fights' beam column, grown by a frame counter:
// 1 + growth / 20 as a real number, so it grows smoothly, a whole scale
// more every 20 frames.
double BeamColumnScale(int32_t growth);
// The beam column: eight copies of the beam's first frame at x, y 50 to
// 750, turned upright, at the growth's scale, blended at `alpha`.
void DrawBeamColumn(float x, int32_t flip, int32_t growth, int32_t alpha);

// The frame of a conversation that starts where the hero may be in the air:
// the event runs and the hero stops running; while his jump lasts (state 1)
// he is pulled down 4 pixels a frame until floorY, and no step runs; any
// other jump state holds the steps too. True when the step may run.
bool ConversationMayStep(float floorY);
// A fight's records drawn once in the frame its set-up ran, since the
// enemies were drawn before the room's script.
void DrawNewBossRecords();
// The hero and the actor slot turned to each other, as the after-fight
// conversations do every frame.
void FaceHeroAndActor(int32_t slot);
