// The room loader: builds the room named by roomId.
//
// LoadRoom is the handler of scene RoomLoad. Whoever changes the room (a
// door, an exit, the elevator, a room event, the load screen, the title's new
// game) writes gameState.roomId, as a rule previousRoomId, for a door
// entryPointId, and sets scene RoomLoad; at the next pass LoadRoom runs once,
// start to end: it resets what must not cross rooms, shows the controls board
// (new game only) and the area card, releases the previous room's pictures,
// builds the new room from the room table and its arrival data, sets up the
// room's coins and enemies and switches to scene InGame. Its blocking cards
// clear, draw and flip the screen themselves; the last card frame is left in
// the back buffer for the frame loop's flip.
#pragma once

#include <cstdint>

#include "world/room_table.h"

// The controls board of a new game ("./dat/img/board/操作説明.png"): the
// title's new-game choice loads it, the room loader shows it before the
// first room and deletes it. Lifetime: from the choice to the end of that
// board; 0 while none is loaded.
extern int32_t controlsBoard;
// Room 10's explanation boards. Lifetime: from an entry into room 10 until
// that room's explanation events delete them; a room change does not
// release them, the next entry into room 10 releases a set still loaded.
extern int32_t tutorialBoards[kTutorialBoardCount];

// Scene RoomLoad's handler; leaves sceneId = InGame.
void LoadRoom();

// Deletes every loaded treasure image, then the room picture and its four
// layers, leaving each handle 0. The tutorial boards are not touched.
void ReleaseRoomPictures();

// The stages of the new-game controls board, kept in eventCounters[1].
enum ControlsBoardPhase : int32_t {
    BoardFadingIn = 0,   // brightness up by 2 per frame to 255
    BoardHolding = 1,    // 500 frames at full brightness
    BoardFadingOut = 2,  // brightness down by 2 per frame to 0
    BoardDone = 3,       // the frame drawn at brightness 0 is not shown
};
