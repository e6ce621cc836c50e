#include "screens/save.h"

void UpdateSaveScreen() {}
