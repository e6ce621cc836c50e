// The save screen: three slots over the frozen field.
#pragma once

// Scene Save. Not built yet.
void UpdateSaveScreen();
