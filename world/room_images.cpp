/*
 * Holds the handles of the current room's picture and its four layers, all starting at 0.
 */
#include "world/room_images.h"

int32_t roomImage = 0;
int32_t roomLayerA = 0;
int32_t roomLayerB = 0;
int32_t roomLayerC = 0;
int32_t roomLayerFront = 0;
