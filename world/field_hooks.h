// The room services that the in-game frame calls once per frame: the coins,
// the lifts and the push zones of the current room.
#pragma once

// Collects the coins the hero touches and draws the others.
void UpdateRoomCoins();
// Moves the room's lifts and rewrites their terrain lines.
void UpdateRoomLifts();
// Pushes a hero who stands in one of the room's push zones.
void UpdateRoomPushZones();
