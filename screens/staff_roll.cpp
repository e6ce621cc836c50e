#include "screens/staff_roll.h"

void UpdateStaffRoll() {}
