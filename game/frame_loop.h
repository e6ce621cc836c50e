// Start-up, the frame loop and the scene dispatcher: the top of the game,
// the only code that knows every scene.
#pragma once

// Start-up before the first pass: 0, or -1 when the library or the back
// buffer cannot be started (the library is then not shut down).
int StartUp();
// One pass of the frame loop, after its message and clear tests.
void RunFramePass();
// Runs the handler of the current scene once; an unknown id runs none.
void DispatchScene();
