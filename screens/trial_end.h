// The trial's end: the closing messages and the demo movie.
#pragma once

// Scene TrialEnd. Not built yet.
void UpdateTrialEnd();
