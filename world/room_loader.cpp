#include "world/room_loader.h"

uint8_t loadedFromSave = 0;
