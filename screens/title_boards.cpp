/*
 * Holds the controls board's handle from the title's new-game choice until the room loader deletes
 * it.
 */
#include "screens/title_boards.h"

int32_t controlsBoard = 0;
