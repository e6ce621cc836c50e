#include "screens/load.h"

void UpdateLoadScreen() {}
