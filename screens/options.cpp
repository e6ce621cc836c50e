#include "screens/options.h"

void UpdateOptionsScreen() {}
