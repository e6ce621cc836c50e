// Enemy streaming: room enemies act only near the view. Placed enemies
// become active as they come near it, leave when they are carried or wander
// out of it, and come back fresh from their spawn copy once their home point
// has left the view's surroundings and returned.
#pragma once

#include <cstdint>

// The box around the view, in pixels beyond each edge of the 640 x 480 view.
constexpr float kStreamingMargin = 80.0f;

// Whether a point lies in the streaming box of the camera as it stands;
// the edges count as inside.
bool IsInsideStreamingBox(float x, float y);

// Once per in-game frame, before anything else reads the enemy table; also
// while the world is suspended.
void UpdateEnemyRespawn();
