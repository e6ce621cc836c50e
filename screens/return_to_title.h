// The prompt Esc opens over the frozen field: back to the title, or on with
// the game.
#pragma once

// Scene ReturnToTitle: one pass, clearing and flipping the screen itself.
// Z, C, Esc or X on "  戻らない  " resume the field where it stopped, the
// music included; X on "   戻  る   " releases the room, resets the game and
// goes to TitleStart.
void UpdateReturnToTitlePrompt();
