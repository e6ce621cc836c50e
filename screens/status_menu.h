// The status menu's values that the field reads.
#pragma once

#include <cstdint>

// Program lifetime; the new-game reset sets the row to 1, the rest to 0.
extern int32_t menuPauseMs;       // length of the last stay in the status menu
extern int32_t statusMenuRow;
extern int32_t statusMenuColumn;
