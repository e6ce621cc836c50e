// The load screen: the title's way back into a saved game.
#pragma once

// Scene Load. Not built yet.
void UpdateLoadScreen();
