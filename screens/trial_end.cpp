#include "screens/trial_end.h"

void UpdateTrialEnd() {}
