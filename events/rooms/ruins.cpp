// The ruins (rooms 44 and 47 to 70): the elevator stops, the laboratory,
// the guardian rooms and their lock scenes, the first ruins boss, and room
// 70, whose event hands over to the trial end.
//
// Each script is still empty: the room has no triggers and no events yet.
#include "events/rooms/room_scripts.h"

void RunRoom44Script() {}
void RunRoom47Script() {}
void RunRoom48Script() {}
void RunRoom49Script() {}
void RunRoom50Script() {}
void RunRoom51Script() {}
void RunRoom52Script() {}
void RunRoom53Script() {}
void RunRoom54Script() {}
void RunRoom55Script() {}
void RunRoom56Script() {}
void RunRoom57Script() {}
void RunRoom58Script() {}
void RunRoom59Script() {}
void RunRoom60Script() {}
void RunRoom61Script() {}
void RunRoom62Script() {}
void RunRoom63Script() {}
void RunRoom64Script() {}
void RunRoom65Script() {}
void RunRoom66Script() {}
void RunRoom67Script() {}
void RunRoom68Script() {}
void RunRoom69Script() {}
void RunRoom70Script() {}
