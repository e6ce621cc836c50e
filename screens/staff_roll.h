// The staff roll: the pages of the ending, faded in and out in turn.
#pragma once

// Scene StaffRoll. Not built yet.
void UpdateStaffRoll();
