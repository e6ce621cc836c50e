#include "screens/return_to_title.h"

void UpdateReturnToTitlePrompt() {}
