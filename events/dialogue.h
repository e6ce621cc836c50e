// The dialogue windows: the message window with its face and speaker plate,
// and the three-way choice window.
#pragma once

// The message window (messageWindowState 1..3). Not built yet.
void DrawMessageWindow();
// The choice window (messageWindowState 4). Not built yet.
void DrawChoiceWindow();
// The window the message state calls for, over everything drawn this frame.
void DrawDialogueWindows();
