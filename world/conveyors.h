// Conveyor belts: animated decoration laid over the push zones of four
// rooms (47, 49, 66 and 74).
#pragma once

// Draws the current room's belts; once per in-game frame right after the
// backdrop, skipped while the world is suspended.
void DrawConveyorBelts();
