// The dialogue: the message step with its typewriter and the epithet
// choice step, and the two windows they fill, the message window with its
// face and speaker plate and the three-way choice window.
#pragma once

#include <cstdint>

// One pass of a message (face index, speaker plate, three lines, the step
// a confirming press moves to). Not built yet: it only shows the window.
void ShowMessage(int32_t face, const char* plate, const char* line1, const char* line2, const char* line3,
                 int32_t nextStep);
// One pass of a three-way choice: the three lines, the epithet each choice
// gives (-1 keeps the current one) and the step each leads to. Not built
// yet: it only shows the window.
void ShowEpithetChoice(const char* line1, const char* line2, const char* line3, int32_t epithet1, int32_t epithet2,
                       int32_t epithet3, int32_t nextStep1, int32_t nextStep2, int32_t nextStep3);

// The message window (messageWindowState 1..3). Not built yet.
void DrawMessageWindow();
// The choice window (messageWindowState 4). Not built yet.
void DrawChoiceWindow();
// The window the message state calls for, over everything drawn this frame.
void DrawDialogueWindows();
