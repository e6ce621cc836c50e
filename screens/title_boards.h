// Pictures the title loads for the screen its choice opens.
#pragma once

#include <cstdint>

// The controls board of a new game ("./dat/img/board/操作説明.png"): the
// title's new-game choice loads it, the room loader shows it before the first
// room and deletes it. Lifetime: from the choice to the end of that board;
// 0 while none is loaded.
extern int32_t controlsBoard;
