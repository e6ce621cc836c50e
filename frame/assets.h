// The asset catalogue: every strip, picture, sound effect and font loaded
// once at start-up and kept until exit.
#pragma once

int LoadAssets();
