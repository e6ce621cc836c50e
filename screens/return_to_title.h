// The prompt Esc opens: back to the title, or on with the game.
#pragma once

// Scene ReturnToTitle. Not built yet.
void UpdateReturnToTitlePrompt();
