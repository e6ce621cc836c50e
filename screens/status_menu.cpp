#include "screens/status_menu.h"

int32_t menuPauseMs = 0;
int32_t statusMenuRow = 0;
int32_t statusMenuColumn = 0;
