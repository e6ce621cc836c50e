// The road from the field back to the title, shared by the screens that
// end a game: game over, the trial end and the back-to-title prompt.
#pragma once

// Lets go of what the field holds: every hero shot and enemy bullet, the
// music (when one plays) and the room's pictures.
void ReleaseFieldForTitle();
// A new game state, the camera at the origin, no terrain lines, and the
// title starting at the next pass.
void StartOverAtTitle();
