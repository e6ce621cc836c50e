#include "world/terrain.h"

TerrainLine terrainLines[kTerrainLineSlots];
int32_t terrainLineCount = 0;
