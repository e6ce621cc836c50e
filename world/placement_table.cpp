// The placement table: the built-in enemy lists of the 48 rooms that have
// one, and the usual values of the 23 kinds they place.
#include "world/room_enemies.h"

#include "world/enemy_kinds.h"

// Each row pairs a kind with a picture path under ./dat/img/enemy/ and four numbers that match,
// field for field, the radius, hp, ignoresTerrain and knockbackOnHit of that kind's ordinary
// placement records. For example, MinorEgg's 16, 7, 0, 1 reappears in the MinorEgg records of
// rooms 12, 20 and 23. Urchin and WhiteUrchin carry kNeverKilledHp here too. The placement records
// spell these numbers out instead of naming a row, so editing a row changes no number in any
// placement record; a record meant to follow the row must be edited by hand.
const PlacedKindRow kPlacedKinds[kPlacedKindCount] = {
    {EnemyKind::MinorEgg, "./dat/img/enemy/ザコタマゴ.png", 16, 7, 0, 1},
    {EnemyKind::Bat, "./dat/img/enemy/コーモリ.png", 16, 10, 1, 1},
    {EnemyKind::FakeFlower, "./dat/img/enemy/花もどき.png", 16, 14, 1, 0},
    {EnemyKind::Jumpman, "./dat/img/enemy/ジャンプマン.png", 16, 14, 0, 0},
    {EnemyKind::BigEgg, "./dat/img/enemy/デカタマゴ.png", 32, 50, 0, 0},
    {EnemyKind::Urchin, "./dat/img/enemy/ウニ.png", 16, kNeverKilledHp, 1, 0},
    {EnemyKind::Seahorse, "./dat/img/enemy/タツノコ.png", 22, 40, 0, 0},
    {EnemyKind::JumpmanLv2, "./dat/img/enemy/ジャンプマンLV2.png", 16, 20, 0, 0},
    {EnemyKind::FakeFlowerLv2, "./dat/img/enemy/花もどきLv2.png", 16, 30, 1, 0},
    {EnemyKind::BatLv2, "./dat/img/enemy/コーモリLv2.png", 16, 15, 1, 1},
    {EnemyKind::Blue03Draft21, "./dat/img/enemy/BLUE０３案２１.png", 36, 60, 1, 0},
    {EnemyKind::Blue05, "./dat/img/enemy/BLUE０５案０２.png", 16, 30, 0, 0},
    {EnemyKind::IronEgg, "./dat/img/enemy/テツタマゴ.png", 16, 50, 0, 1},
    {EnemyKind::MinorBossBat, "./dat/img/enemy/ザコボスコーモリ.png", 25, 60, 1, 1},
    {EnemyKind::Cannon, "./dat/img/enemy/大砲.png", 32, 100, 0, 0},
    {EnemyKind::KingdomPizza, "./dat/img/enemy/王国ピザ.png", 36, 120, 1, 0},
    {EnemyKind::OgreEgg, "./dat/img/enemy/オニタマゴ.png", 32, 180, 0, 0},
    {EnemyKind::FakeFlowerLv3, "./dat/img/enemy/花もどきLv3.png", 16, 45, 0, 0},
    {EnemyKind::CoreCore, "./dat/img/enemy/コアコア.png", 20, 60, 1, 1},
    {EnemyKind::CoreCore2, "./dat/img/enemy/コアコア2.png", 20, 60, 0, 1},
    {EnemyKind::BlackCannon, "./dat/img/enemy/黒大砲.png", 32, 120, 0, 0},
    {EnemyKind::WhiteUrchin, "./dat/img/enemy/白ウニ.png", 16, kNeverKilledHp, 1, 0},
    {EnemyKind::SkySeahorse, "./dat/img/enemy/スカイタツノコ.png", 22, 100, 1, 0},
};

// Fields of each record: kind, behaviour, x, y, radius, hp, ignoresTerrain,
// knockbackOnHit, dropKind, dropCount.
//
// Records that differ from their kind's usual values: urchins that run
// (Runner) or chase (SlowChaser) keep to the terrain; the flowers of room
// 14, of room 47 slots 0 and 2 and of room 61 slot 5 keep to the terrain;
// the Blue05 of room 47 slot 5 ignores it, and that of room 63 slot 18
// ignores it and is knocked back; the MinorEgg of room 47 slot 7 is not
// knocked back; the Blue05 of room 61 slot 9 has 15 hp; the IronEgg of room
// 62 slot 15 has 30 hp; the FakeFlowerLv2 of room 65 slot 7 has radius 32;
// the Cannon of room 94 slot 4 has radius 36. Urchins (Urchin and
// WhiteUrchin) carry kNeverKilledHp (-310) and are never killed, so the
// drops of the four urchins of rooms 29 and 50 never appear.
//
// Lists marked "laid out by us" give the kinds, behaviours, record counts,
// drop counts and the records named above as the room design states
// them; their other positions and drops are ours. Positions spread the
// records evenly across the room, 96 pixels clear of the room's side
// edges and of every entry and save point x, on the room's stand-in floor
// (StandInFloorY): walkers, hoppers, cannons and still figures stand on it
// (y = floor - radius), vertical patrollers start 80 pixels higher, looping
// fliers 100, other fliers 120 to 200; still and pacing urchins hang 112 or
// 176 above the floor, over a walking hero's head; swimmers float 40 above
// it (in room 51 halfway between its water surface at 700 and its bottom).
// Drops go to every few killable records, life chips and coins in turn;
// of the thirteen records that drop two items, ten are ours, the toughest
// drop carrier of ten laid-out rooms.

static const EnemyPlacement kRoom12Placements[] = {  // laid out by us
    {EnemyKind::MinorEgg, EnemyBehaviour::SlowChaser, 197, 673, 16, 7, 0, 1, 1, 1},  // 0
    {EnemyKind::MinorEgg, EnemyBehaviour::SlowChaser, 335, 673, 16, 7, 0, 1, 0, 0},  // 1
    {EnemyKind::MinorEgg, EnemyBehaviour::SlowChaser, 474, 673, 16, 7, 0, 1, 2, 1},  // 2
    {EnemyKind::MinorEgg, EnemyBehaviour::LedgeWalker, 612, 673, 16, 7, 0, 1, 0, 0},  // 3
    {EnemyKind::MinorEgg, EnemyBehaviour::LedgeWalker, 751, 673, 16, 7, 0, 1, 1, 1},  // 4
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 890, 473, 16, 10, 1, 1, 0, 0},  // 5
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 1028, 553, 16, 10, 1, 1, 2, 1},  // 6
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 1167, 513, 16, 10, 1, 1, 0, 0},  // 7
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 1305, 473, 16, 10, 1, 1, 1, 1},  // 8
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 1444, 553, 16, 10, 1, 1, 0, 0},  // 9
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1582, 673, 16, 14, 1, 0, 2, 1},  // 10
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1721, 673, 16, 14, 1, 0, 0, 0},  // 11
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1860, 673, 16, 14, 1, 0, 0, 0},  // 12
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1998, 673, 16, 14, 1, 0, 1, 1},  // 13
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 2137, 673, 16, 14, 1, 0, 0, 0},  // 14
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 2275, 673, 16, 14, 1, 0, 2, 1},  // 15
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 2414, 673, 16, 14, 1, 0, 0, 0},  // 16
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 2552, 673, 16, 14, 0, 0, 1, 1},  // 17
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 2691, 673, 16, 14, 0, 0, 0, 0},  // 18
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 2829, 673, 16, 14, 0, 0, 2, 1},  // 19
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 2968, 657, 32, 50, 0, 0, 0, 0},  // 20
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 3107, 657, 32, 50, 0, 0, 1, 2},  // 21
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 3245, 657, 32, 50, 0, 0, 0, 0},  // 22
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 3384, 657, 32, 50, 0, 0, 0, 0},  // 23
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 3500, 714, 32, 50, 0, 0, 1, 2},  // 24
};

// Records of a standing kind keep y + radius on one floor line, here 1596 + 16 = 1612, and the
// urchins hang from it at 1612 - 112 = 1500 and 1612 - 176 = 1436, alternating slot by slot. The x
// values step about 40 pixels from 157 to 984, except for the jump from 197 to 429 between slots 1
// and 2. Only slot 16 paces; the other twelve urchins are Still. Drops sit only on flower slots 0
// (a life chip) and 2 (a coin).
static const EnemyPlacement kRoom13Placements[] = {  // laid out by us
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 157, 1596, 16, 14, 1, 0, 1, 1},  // 0
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 197, 1596, 16, 14, 1, 0, 0, 0},  // 1
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 429, 1596, 16, 14, 1, 0, 2, 1},  // 2
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 468, 1596, 16, 14, 1, 0, 0, 0},  // 3
    {EnemyKind::Urchin, EnemyBehaviour::Still, 508, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 4
    {EnemyKind::Urchin, EnemyBehaviour::Still, 548, 1436, 16, kNeverKilledHp, 1, 0, 0, 0},  // 5
    {EnemyKind::Urchin, EnemyBehaviour::Still, 587, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 6
    {EnemyKind::Urchin, EnemyBehaviour::Still, 627, 1436, 16, kNeverKilledHp, 1, 0, 0, 0},  // 7
    {EnemyKind::Urchin, EnemyBehaviour::Still, 667, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 8
    {EnemyKind::Urchin, EnemyBehaviour::Still, 706, 1436, 16, kNeverKilledHp, 1, 0, 0, 0},  // 9
    {EnemyKind::Urchin, EnemyBehaviour::Still, 746, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 10
    {EnemyKind::Urchin, EnemyBehaviour::Still, 785, 1436, 16, kNeverKilledHp, 1, 0, 0, 0},  // 11
    {EnemyKind::Urchin, EnemyBehaviour::Still, 825, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 12
    {EnemyKind::Urchin, EnemyBehaviour::Still, 865, 1436, 16, kNeverKilledHp, 1, 0, 0, 0},  // 13
    {EnemyKind::Urchin, EnemyBehaviour::Still, 904, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 14
    {EnemyKind::Urchin, EnemyBehaviour::Still, 944, 1436, 16, kNeverKilledHp, 1, 0, 0, 0},  // 15
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 984, 1500, 16, kNeverKilledHp, 1, 0, 0, 0},  // 16
};

// These six records share no floor line, and y runs from 268 to 1369. Both flowers carry
// ignoresTerrain 0 where their kind row has 1, and each drops one life chip. All four urchins pace
// (TimedPacer), keep the kind's ignoresTerrain 1 and carry kNeverKilledHp with no drop, so hits
// hurt them without ever killing them.
static const EnemyPlacement kRoom14Placements[] = {
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 208, 268, 16, 14, 0, 0, 1, 1},  // 0
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 997, 1237, 16, 14, 0, 0, 1, 1},  // 1
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 298, 600, 16, kNeverKilledHp, 1, 0, 0, 0},  // 2
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 251, 1369, 16, kNeverKilledHp, 1, 0, 0, 0},  // 3
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 1050, 848, 16, kNeverKilledHp, 1, 0, 0, 0},  // 4
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 966, 446, 16, kNeverKilledHp, 1, 0, 0, 0},  // 5
};

// The floor line is 476: radius-16 walkers stand at 460 and the BigEgg at 476 - 32 = 444. The bats
// hover at 340, 300 and 260, which is 120, 160 and 200 above the walkers. The urchins hang 112 and
// 176 above the floor line, at 364 and 300; slots 16 and 17 are Still and 18 and 19 are Droppers.
// The x values step about 138.6 from 201 to 2834. Ten of the first fifteen slots drop one item
// each, life chip and coin in turn.
static const EnemyPlacement kRoom20Placements[] = {  // laid out by us
    {EnemyKind::MinorEgg, EnemyBehaviour::SlowChaser, 201, 460, 16, 7, 0, 1, 1, 1},  // 0
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 339, 300, 16, 10, 1, 1, 2, 1},  // 1
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 478, 260, 16, 10, 1, 1, 0, 0},  // 2
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 617, 340, 16, 10, 1, 1, 1, 1},  // 3
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 755, 300, 16, 10, 1, 1, 2, 1},  // 4
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 894, 260, 16, 10, 1, 1, 0, 0},  // 5
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1032, 460, 16, 14, 1, 0, 1, 1},  // 6
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1171, 460, 16, 14, 1, 0, 0, 0},  // 7
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1310, 460, 16, 14, 1, 0, 2, 1},  // 8
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1448, 460, 16, 14, 1, 0, 1, 1},  // 9
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1587, 460, 16, 14, 1, 0, 0, 0},  // 10
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1725, 460, 16, 14, 0, 0, 2, 1},  // 11
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1864, 460, 16, 14, 0, 0, 1, 1},  // 12
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 2003, 460, 16, 14, 0, 0, 0, 0},  // 13
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 2141, 460, 16, 14, 0, 0, 2, 1},  // 14
    {EnemyKind::BigEgg, EnemyBehaviour::SlowChaser, 2280, 444, 32, 50, 0, 0, 0, 0},  // 15
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2418, 364, 16, kNeverKilledHp, 1, 0, 0, 0},  // 16
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2557, 300, 16, kNeverKilledHp, 1, 0, 0, 0},  // 17
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 2696, 364, 16, kNeverKilledHp, 1, 0, 0, 0},  // 18
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 2834, 300, 16, kNeverKilledHp, 1, 0, 0, 0},  // 19
};

static const EnemyPlacement kRoom21Placements[] = {  // laid out by us
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 155, 2410, 16, 14, 1, 0, 1, 1},  // 0
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 191, 2410, 16, 14, 1, 0, 2, 1},  // 1
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 419, 2410, 16, 14, 1, 0, 0, 0},  // 2
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 454, 2410, 16, 14, 0, 0, 1, 1},  // 3
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 490, 2394, 32, 50, 0, 0, 2, 1},  // 4
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 526, 2394, 32, 50, 0, 0, 0, 0},  // 5
};

// The floor line is 558, and x steps about 208 from 249 to 2749. The bats sit at 422 and 382, 120
// and 160 above the walkers' 542. The BigEggs stand at 526 and the lone Still urchin hangs 112
// above the floor line at 446. Slot 10, a BigEgg, drops two coins (dropKind 2, dropCount 2); the
// other drops are single items on the even slots 0 to 8.
static const EnemyPlacement kRoom22Placements[] = {  // laid out by us
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 249, 422, 16, 10, 1, 1, 1, 1},  // 0
    {EnemyKind::Bat, EnemyBehaviour::HomingFlier, 457, 382, 16, 10, 1, 1, 0, 0},  // 1
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 665, 542, 16, 14, 1, 0, 2, 1},  // 2
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 874, 542, 16, 14, 1, 0, 0, 0},  // 3
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1082, 542, 16, 14, 1, 0, 1, 1},  // 4
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 1291, 542, 16, 14, 1, 0, 0, 0},  // 5
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1499, 542, 16, 14, 0, 0, 2, 1},  // 6
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1707, 542, 16, 14, 0, 0, 0, 0},  // 7
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1916, 542, 16, 14, 0, 0, 1, 1},  // 8
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 2124, 542, 16, 14, 0, 0, 0, 0},  // 9
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 2333, 526, 32, 50, 0, 0, 2, 2},  // 10
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 2541, 526, 32, 50, 0, 0, 0, 0},  // 11
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2749, 446, 16, kNeverKilledHp, 1, 0, 0, 0},  // 12
};

static const EnemyPlacement kRoom23Placements[] = {  // laid out by us
    {EnemyKind::MinorEgg, EnemyBehaviour::SlowChaser, 109, 2439, 16, 7, 0, 1, 1, 1},  // 0
    {EnemyKind::Bat, EnemyBehaviour::StrongHomingFlier, 135, 2279, 16, 10, 1, 1, 2, 1},  // 1
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 162, 2439, 16, 14, 1, 0, 0, 0},  // 2
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 188, 2439, 16, 14, 1, 0, 1, 1},  // 3
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 214, 2439, 16, 14, 1, 0, 0, 0},  // 4
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 241, 2439, 16, 14, 1, 0, 2, 1},  // 5
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 267, 2439, 16, 14, 0, 0, 0, 0},  // 6
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 294, 2439, 16, 14, 0, 0, 1, 1},  // 7
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 320, 2439, 16, 14, 0, 0, 0, 0},  // 8
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 347, 2439, 16, 14, 0, 0, 2, 1},  // 9
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 373, 2439, 16, 14, 0, 0, 0, 0},  // 10
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 400, 2439, 16, 14, 0, 0, 1, 1},  // 11
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 426, 2439, 16, 14, 0, 0, 0, 0},  // 12
    {EnemyKind::Jumpman, EnemyBehaviour::Hopper, 452, 2439, 16, 14, 0, 0, 2, 1},  // 13
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 479, 2423, 32, 50, 0, 0, 0, 0},  // 14
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 505, 2423, 32, 50, 0, 0, 1, 1},  // 15
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 532, 2423, 32, 50, 0, 0, 0, 0},  // 16
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 558, 2423, 32, 50, 0, 0, 2, 1},  // 17
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 585, 2423, 32, 50, 0, 0, 0, 0},  // 18
    {EnemyKind::Urchin, EnemyBehaviour::Still, 611, 2279, 16, kNeverKilledHp, 1, 0, 0, 0},  // 19
    {EnemyKind::Urchin, EnemyBehaviour::Still, 637, 2343, 16, kNeverKilledHp, 1, 0, 0, 0},  // 20
    {EnemyKind::Urchin, EnemyBehaviour::Still, 664, 2279, 16, kNeverKilledHp, 1, 0, 0, 0},  // 21
    {EnemyKind::Urchin, EnemyBehaviour::Still, 690, 2343, 16, kNeverKilledHp, 1, 0, 0, 0},  // 22
};

// The floor line is 366: radius-16 walkers stand at 350 and the BigEgg at 334. Urchins 9 to 15
// hang at 190 and 254 (176 and 112 above); 13 paces and 14 and 15 are Droppers. The Runner urchins
// 16 to 19 stand on the floor at 350 with ignoresTerrain 0 where their kind has 1. The x values
// step about 123.5 from 203 to 2796. Single drops sit on slots 0, 1, 3, 4, 6, 7 and 20.
static const EnemyPlacement kRoom27Placements[] = {  // laid out by us
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 203, 350, 16, 14, 1, 0, 1, 1},  // 0
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 327, 350, 16, 14, 1, 0, 2, 1},  // 1
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 450, 350, 16, 14, 1, 0, 0, 0},  // 2
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 574, 350, 16, 14, 1, 0, 1, 1},  // 3
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 697, 350, 16, 14, 1, 0, 2, 1},  // 4
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 821, 350, 16, 14, 1, 0, 0, 0},  // 5
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 944, 350, 16, 14, 0, 0, 1, 1},  // 6
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1067, 350, 16, 14, 0, 0, 2, 1},  // 7
    {EnemyKind::BigEgg, EnemyBehaviour::LedgeWalker, 1191, 334, 32, 50, 0, 0, 0, 0},  // 8
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1314, 190, 16, kNeverKilledHp, 1, 0, 0, 0},  // 9
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1438, 254, 16, kNeverKilledHp, 1, 0, 0, 0},  // 10
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1561, 190, 16, kNeverKilledHp, 1, 0, 0, 0},  // 11
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1685, 254, 16, kNeverKilledHp, 1, 0, 0, 0},  // 12
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 1808, 190, 16, kNeverKilledHp, 1, 0, 0, 0},  // 13
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 1932, 254, 16, kNeverKilledHp, 1, 0, 0, 0},  // 14
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 2055, 190, 16, kNeverKilledHp, 1, 0, 0, 0},  // 15
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 2179, 350, 16, kNeverKilledHp, 0, 0, 0, 0},  // 16
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 2302, 350, 16, kNeverKilledHp, 0, 0, 0, 0},  // 17
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 2425, 350, 16, kNeverKilledHp, 0, 0, 0, 0},  // 18
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 2549, 350, 16, kNeverKilledHp, 0, 0, 0, 0},  // 19
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 2672, 350, 16, 20, 0, 0, 1, 1},  // 20
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 2796, 350, 16, 20, 0, 0, 0, 0},  // 21
};

// These ten records keep their own points and share no floor line; the Seahorses swim between y
// 400 and 800, and the BigEggs lie at 902 and 904. Every radius, hp and flag equals its kind row.
// Slot 0 drops two coins, and slots 3, 4, 7, 8 and 9 drop one item each.
static const EnemyPlacement kRoom28Placements[] = {
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 400, 700, 22, 40, 0, 0, 2, 2},  // 0
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 750, 400, 22, 40, 0, 0, 0, 0},  // 1
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1200, 600, 22, 40, 0, 0, 0, 0},  // 2
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1500, 800, 22, 40, 0, 0, 1, 1},  // 3
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 1150, 660, 16, 20, 0, 0, 1, 1},  // 4
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 1100, 904, 32, 50, 0, 0, 0, 0},  // 5
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1373, 653, 16, 14, 0, 0, 0, 0},  // 6
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1683, 597, 16, 14, 0, 0, 1, 1},  // 7
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 1564, 365, 16, 14, 0, 0, 2, 1},  // 8
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 320, 902, 32, 50, 0, 0, 1, 1},  // 9
};

// The floor line is 861. The four bats use the Swimmer behaviour and float 40 above the walkers'
// 845, at 805. The Still urchins hang at 749 and 685 (112 and 176 above). The pacing slots 15 and
// 16 sit at 747, two pixels off, and each carries a life chip that kNeverKilledHp keeps from ever
// dropping. The slots leave x order: 14 is at 1642, 15 and 16 at 2225 and 2545, and 17 goes back
// to 1905.
static const EnemyPlacement kRoom29Placements[] = {  // laid out by us
    {EnemyKind::Bat, EnemyBehaviour::Swimmer, 139, 805, 16, 10, 1, 1, 1, 1},  // 0
    {EnemyKind::Bat, EnemyBehaviour::Swimmer, 227, 805, 16, 10, 1, 1, 2, 1},  // 1
    {EnemyKind::Bat, EnemyBehaviour::Swimmer, 314, 805, 16, 10, 1, 1, 0, 0},  // 2
    {EnemyKind::Bat, EnemyBehaviour::Swimmer, 402, 805, 16, 10, 1, 1, 1, 1},  // 3
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 489, 845, 16, 14, 1, 0, 2, 1},  // 4
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 577, 845, 16, 14, 1, 0, 0, 0},  // 5
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 664, 845, 16, 14, 1, 0, 1, 1},  // 6
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 752, 845, 16, 14, 1, 0, 2, 1},  // 7
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 839, 845, 16, 14, 1, 0, 0, 0},  // 8
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 927, 845, 16, 14, 0, 0, 1, 1},  // 9
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 1014, 829, 32, 50, 0, 0, 2, 1},  // 10
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 1102, 829, 32, 50, 0, 0, 0, 0},  // 11
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1189, 749, 16, kNeverKilledHp, 1, 0, 0, 0},  // 12
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1277, 685, 16, kNeverKilledHp, 1, 0, 0, 0},  // 13
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1642, 749, 16, kNeverKilledHp, 1, 0, 0, 0},  // 14
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 2225, 747, 16, kNeverKilledHp, 1, 0, 1, 1},  // 15
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 2545, 747, 16, kNeverKilledHp, 1, 0, 1, 1},  // 16
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1905, 685, 16, kNeverKilledHp, 1, 0, 0, 0},  // 17
    {EnemyKind::Urchin, EnemyBehaviour::Still, 1992, 749, 16, kNeverKilledHp, 1, 0, 0, 0},  // 18
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2080, 685, 16, kNeverKilledHp, 1, 0, 0, 0},  // 19
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2359, 749, 16, kNeverKilledHp, 1, 0, 0, 0},  // 20
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2447, 685, 16, kNeverKilledHp, 1, 0, 0, 0},  // 21
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2726, 749, 16, kNeverKilledHp, 1, 0, 0, 0},  // 22
    {EnemyKind::Urchin, EnemyBehaviour::Still, 2814, 685, 16, kNeverKilledHp, 1, 0, 0, 0},  // 23
};

// The floor line is 1937: radius-16 records stand at 1921 and the Hopper BigEggs at 1905. The
// Seahorses float at 1937 - 22 - 40 = 1875. The x values step about 74.5, with gaps from 849 to
// 1115 and from 1115 to 1448 around slot 10. Slot 8 drops two coins, and single drops sit on slots
// 0, 1, 3, 5, 6, 10, 11, 13 and 15.
static const EnemyPlacement kRoom30Placements[] = {  // laid out by us
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 179, 1921, 16, 14, 1, 0, 1, 1},  // 0
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 253, 1921, 16, 14, 1, 0, 2, 1},  // 1
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 328, 1921, 16, 14, 1, 0, 0, 0},  // 2
    {EnemyKind::FakeFlower, EnemyBehaviour::Still, 402, 1921, 16, 14, 1, 0, 1, 1},  // 3
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 477, 1921, 16, 14, 0, 0, 0, 0},  // 4
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 551, 1921, 16, 14, 0, 0, 2, 1},  // 5
    {EnemyKind::Jumpman, EnemyBehaviour::Jumper, 626, 1921, 16, 14, 0, 0, 1, 1},  // 6
    {EnemyKind::BigEgg, EnemyBehaviour::Hopper, 700, 1905, 32, 50, 0, 0, 0, 0},  // 7
    {EnemyKind::BigEgg, EnemyBehaviour::Hopper, 775, 1905, 32, 50, 0, 0, 2, 2},  // 8
    {EnemyKind::BigEgg, EnemyBehaviour::Hopper, 849, 1905, 32, 50, 0, 0, 0, 0},  // 9
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1115, 1875, 22, 40, 0, 0, 1, 1},  // 10
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1448, 1875, 22, 40, 0, 0, 2, 1},  // 11
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1522, 1875, 22, 40, 0, 0, 0, 0},  // 12
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1597, 1875, 22, 40, 0, 0, 1, 1},  // 13
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1671, 1875, 22, 40, 0, 0, 0, 0},  // 14
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1746, 1875, 22, 40, 0, 0, 2, 1},  // 15
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 1820, 1875, 22, 40, 0, 0, 0, 0},  // 16
};

// The floor line is 546, and x steps about 285.6 from 284 to 3711. The radius-36 Blue03Draft21
// records stand at 510, the BatLv2 fliers hover 120 above 530 at 410, and slot 11's
// VerticalPatroller starts 80 above, at 450. Slots 0 and 2 (flowers) and the Still Blue05 of slot
// 5 reverse their kind's ignoresTerrain, and slot 7 is the MinorEgg with knockbackOnHit 0. Single
// drops fall on slots 0, 1, 3, 4, 6, 8, 9 and 11.
static const EnemyPlacement kRoom47Placements[] = {  // laid out by us
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 284, 530, 16, 30, 0, 0, 1, 1},  // 0
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 570, 530, 16, 20, 0, 0, 2, 1},  // 1
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 855, 530, 16, 30, 0, 0, 0, 0},  // 2
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1141, 410, 16, 15, 1, 1, 1, 1},  // 3
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1426, 510, 36, 60, 1, 0, 2, 1},  // 4
    {EnemyKind::Blue05, EnemyBehaviour::Still, 1712, 530, 16, 30, 1, 0, 0, 0},  // 5
    {EnemyKind::BigEgg, EnemyBehaviour::LedgeWalker, 1998, 514, 32, 50, 0, 0, 1, 1},  // 6
    {EnemyKind::MinorEgg, EnemyBehaviour::LedgeWalker, 2283, 530, 16, 7, 0, 0, 0, 0},  // 7
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 2569, 530, 16, 20, 0, 0, 2, 1},  // 8
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 2854, 410, 16, 15, 1, 1, 1, 1},  // 9
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 3140, 510, 36, 60, 1, 0, 0, 0},  // 10
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 3425, 450, 16, 30, 0, 0, 2, 1},  // 11
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 3711, 410, 16, 15, 1, 1, 0, 0},  // 12
};

// The floor line is 2942, and x steps about 35 from 188 to 857, then jumps to 1277 for the last
// two slots. The BatLv2 fliers at 2766, 2726 and 2806 sit 160, 200 and 120 above the walkers'
// 2926, and the Blue05 patrollers start 80 above, at 2846. The Runner urchins of slots 1 and 2
// stand on the floor with ignoresTerrain 0 and no drop. Twelve slots drop one item each, life
// chips and coins in turn.
static const EnemyPlacement kRoom48Placements[] = {  // laid out by us
    {EnemyKind::BigEgg, EnemyBehaviour::LedgeWalker, 188, 2910, 32, 50, 0, 0, 1, 1},  // 0
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 223, 2926, 16, kNeverKilledHp, 0, 0, 0, 0},  // 1
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 259, 2926, 16, kNeverKilledHp, 0, 0, 0, 0},  // 2
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 294, 2926, 16, 20, 0, 0, 2, 1},  // 3
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 329, 2926, 16, 20, 0, 0, 0, 0},  // 4
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 364, 2926, 16, 20, 0, 0, 1, 1},  // 5
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 399, 2926, 16, 20, 0, 0, 0, 0},  // 6
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 435, 2926, 16, 30, 1, 0, 2, 1},  // 7
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 470, 2926, 16, 30, 1, 0, 1, 1},  // 8
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 505, 2926, 16, 30, 1, 0, 0, 0},  // 9
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 540, 2926, 16, 30, 1, 0, 2, 1},  // 10
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 576, 2926, 16, 30, 1, 0, 0, 0},  // 11
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 611, 2926, 16, 30, 1, 0, 1, 1},  // 12
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 646, 2766, 16, 15, 1, 1, 2, 1},  // 13
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 681, 2726, 16, 15, 1, 1, 0, 0},  // 14
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 717, 2806, 16, 15, 1, 1, 1, 1},  // 15
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 752, 2906, 36, 60, 1, 0, 0, 0},  // 16
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 787, 2906, 36, 60, 1, 0, 2, 1},  // 17
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 822, 2846, 16, 30, 0, 0, 1, 1},  // 18
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 857, 2846, 16, 30, 0, 0, 0, 0},  // 19
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1277, 2846, 16, 30, 0, 0, 2, 1},  // 20
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1312, 2846, 16, 30, 0, 0, 0, 0},  // 21
};

// The floor line is 1268, and x steps about 70 from 198 to 1300, apart from a jump from 268 to 530
// after slot 1. Slot 9's Blue05 stands on the floor as a NearPursuer, while slots 10 to 13 are
// VerticalPatrollers starting 80 above, at 1172. The bats at 1092, 1052 and 1132 sit 160, 200 and
// 120 above 1252. Single drops go to slots 0, 1, 3, 4, 6, 7, 9, 10 and 12.
static const EnemyPlacement kRoom49Placements[] = {  // laid out by us
    {EnemyKind::BigEgg, EnemyBehaviour::LedgeWalker, 198, 1236, 32, 50, 0, 0, 1, 1},  // 0
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 268, 1252, 16, 20, 0, 0, 2, 1},  // 1
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 530, 1252, 16, 30, 1, 0, 0, 0},  // 2
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 600, 1252, 16, 30, 1, 0, 1, 1},  // 3
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 670, 1092, 16, 15, 1, 1, 2, 1},  // 4
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 740, 1052, 16, 15, 1, 1, 0, 0},  // 5
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 810, 1132, 16, 15, 1, 1, 1, 1},  // 6
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 880, 1232, 36, 60, 1, 0, 2, 1},  // 7
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 950, 1232, 36, 60, 1, 0, 0, 0},  // 8
    {EnemyKind::Blue05, EnemyBehaviour::NearPursuer, 1020, 1252, 16, 30, 0, 0, 1, 1},  // 9
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1090, 1172, 16, 30, 0, 0, 2, 1},  // 10
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1160, 1172, 16, 30, 0, 0, 0, 0},  // 11
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1230, 1172, 16, 30, 0, 0, 1, 1},  // 12
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1300, 1172, 16, 30, 0, 0, 0, 0},  // 13
};

// The floor line is 500, with flowers and Blue05 at 484 and the Blue03Draft21 at 464. Slots 0 and
// 1 are Runner urchins at their own points, (750, 763) and (500, 314); each carries a life chip
// that kNeverKilledHp keeps from ever appearing. Slot 2 drops two life chips. From slot 2 the x
// values run 360, 630, 901 and then step about 79 up to 1295.
static const EnemyPlacement kRoom50Placements[] = {  // laid out by us
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 750, 763, 16, kNeverKilledHp, 0, 0, 1, 1},  // 0
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 500, 314, 16, kNeverKilledHp, 0, 0, 1, 1},  // 1
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 360, 484, 16, 30, 1, 0, 1, 2},  // 2
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 630, 484, 16, 30, 1, 0, 2, 1},  // 3
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 901, 484, 16, 30, 1, 0, 0, 0},  // 4
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 980, 484, 16, 30, 1, 0, 1, 1},  // 5
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1059, 364, 16, 15, 1, 1, 2, 1},  // 6
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1138, 464, 36, 60, 1, 0, 0, 0},  // 7
    {EnemyKind::Blue05, EnemyBehaviour::NearPursuer, 1216, 484, 16, 30, 0, 0, 1, 1},  // 8
    {EnemyKind::Blue05, EnemyBehaviour::NearPursuer, 1295, 484, 16, 30, 0, 0, 0, 0},  // 9
};

static const EnemyPlacement kRoom51Placements[] = {  // laid out by us
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 258, 850, 22, 40, 0, 0, 1, 1},  // 0
    {EnemyKind::Seahorse, EnemyBehaviour::Swimmer, 406, 850, 22, 40, 0, 0, 0, 0},  // 1
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 554, 666, 16, 30, 1, 0, 2, 1},  // 2
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 702, 666, 16, 30, 1, 0, 0, 0},  // 3
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 850, 666, 16, 30, 1, 0, 1, 1},  // 4
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 999, 466, 16, 15, 1, 1, 0, 0},  // 5
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1147, 546, 16, 15, 1, 1, 2, 1},  // 6
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1295, 506, 16, 15, 1, 1, 0, 0},  // 7
    {EnemyKind::Blue05, EnemyBehaviour::Still, 1443, 666, 16, 30, 0, 0, 1, 1},  // 8
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1591, 586, 16, 30, 0, 0, 0, 0},  // 9
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1739, 586, 16, 30, 0, 0, 0, 0},  // 10
};

// The floor line is 440, and x steps about 168 from 212 to 2738. Slot 0 is a SlowChaser urchin on
// the floor with ignoresTerrain 0. The BatLv2 fliers at 264 and 224 sit 160 and 200 above 424, and
// the patrollers start at 344. Slot 5's flower keeps to the terrain, and slot 9's Blue05 carries
// 15 hp against its kind's 30. Slot 15 is an IronEgg FastChaser with the kind's 50 hp and
// knockbackOnHit 1.
static const EnemyPlacement kRoom61Placements[] = {  // laid out by us
    {EnemyKind::Urchin, EnemyBehaviour::SlowChaser, 212, 424, 16, kNeverKilledHp, 0, 0, 0, 0},  // 0
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 380, 424, 16, 20, 0, 0, 1, 1},  // 1
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 549, 424, 16, 20, 0, 0, 2, 1},  // 2
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Jumper, 717, 424, 16, 20, 0, 0, 0, 0},  // 3
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 885, 424, 16, 20, 0, 0, 1, 1},  // 4
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 1054, 424, 16, 30, 0, 0, 0, 0},  // 5
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 1222, 424, 16, 30, 1, 0, 2, 1},  // 6
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1391, 264, 16, 15, 1, 1, 0, 0},  // 7
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1559, 224, 16, 15, 1, 1, 1, 1},  // 8
    {EnemyKind::Blue05, EnemyBehaviour::NearPursuer, 1728, 424, 16, 15, 0, 0, 0, 0},  // 9
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1896, 264, 16, 15, 1, 1, 2, 1},  // 10
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 2065, 224, 16, 15, 1, 1, 0, 0},  // 11
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 2233, 404, 36, 60, 1, 0, 1, 1},  // 12
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 2401, 344, 16, 30, 0, 0, 0, 0},  // 13
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 2570, 344, 16, 30, 0, 0, 2, 1},  // 14
    {EnemyKind::IronEgg, EnemyBehaviour::FastChaser, 2738, 424, 16, 50, 0, 1, 0, 0},  // 15
};

// The floor line is 1140. Slot 1's Dropper urchin hangs 176 above, at 964, and the nine BatLv2
// fliers take 964, 924 and 1004 in turn. The x values step about 69, with one gap from 965 to 1478
// between slots 11 and 12. The two IronEggs differ: slot 15 has 30 hp and a life chip, while slot
// 21 has the kind's 50 hp and no drop.
static const EnemyPlacement kRoom62Placements[] = {  // laid out by us
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 209, 1108, 32, 50, 0, 0, 1, 1},  // 0
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 278, 964, 16, kNeverKilledHp, 1, 0, 0, 0},  // 1
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 346, 1124, 16, 30, 1, 0, 0, 0},  // 2
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 415, 1124, 16, 30, 1, 0, 2, 1},  // 3
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 484, 964, 16, 15, 1, 1, 0, 0},  // 4
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 553, 924, 16, 15, 1, 1, 1, 1},  // 5
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 621, 1004, 16, 15, 1, 1, 0, 0},  // 6
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 690, 964, 16, 15, 1, 1, 0, 0},  // 7
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 759, 924, 16, 15, 1, 1, 2, 1},  // 8
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 827, 1004, 16, 15, 1, 1, 0, 0},  // 9
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 896, 964, 16, 15, 1, 1, 1, 1},  // 10
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 965, 924, 16, 15, 1, 1, 0, 0},  // 11
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1478, 1004, 16, 15, 1, 1, 2, 1},  // 12
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1546, 1104, 36, 60, 1, 0, 0, 0},  // 13
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1615, 1104, 36, 60, 1, 0, 0, 0},  // 14
    {EnemyKind::IronEgg, EnemyBehaviour::FastChaser, 1684, 1124, 16, 30, 0, 1, 1, 1},  // 15
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1753, 1104, 36, 60, 1, 0, 0, 0},  // 16
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1821, 1104, 36, 60, 1, 0, 2, 1},  // 17
    {EnemyKind::Blue05, EnemyBehaviour::NearPursuer, 1890, 1124, 16, 30, 0, 0, 0, 0},  // 18
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1959, 1044, 16, 30, 0, 0, 1, 1},  // 19
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 2027, 1044, 16, 30, 0, 0, 0, 0},  // 20
    {EnemyKind::IronEgg, EnemyBehaviour::FastChaser, 2096, 1124, 16, 50, 0, 1, 0, 0},  // 21
};

// The floor line is 1140. The Dropper urchins 0 and 1 hang 112 and 176 above, at 1028 and 964, and
// the Runners 2 to 4 stand at 1124. The x values step about 54, with gaps from 311 to 557 and from
// 774 to 1507. Slot 13 drops two life chips. Slot 18, a Blue05 VerticalPatroller, ignores the
// terrain and is knocked back, while slot 17 beside it does neither. Slot 19, the IronEgg, hops.
static const EnemyPlacement kRoom63Placements[] = {  // laid out by us
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 203, 1028, 16, kNeverKilledHp, 1, 0, 0, 0},  // 0
    {EnemyKind::Urchin, EnemyBehaviour::Dropper, 257, 964, 16, kNeverKilledHp, 1, 0, 0, 0},  // 1
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 311, 1124, 16, kNeverKilledHp, 0, 0, 0, 0},  // 2
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 557, 1124, 16, kNeverKilledHp, 0, 0, 0, 0},  // 3
    {EnemyKind::Urchin, EnemyBehaviour::Runner, 612, 1124, 16, kNeverKilledHp, 0, 0, 0, 0},  // 4
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 666, 1124, 16, 30, 1, 0, 1, 1},  // 5
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 720, 1004, 16, 15, 1, 1, 0, 0},  // 6
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 774, 964, 16, 15, 1, 1, 2, 1},  // 7
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1507, 924, 16, 15, 1, 1, 0, 0},  // 8
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1561, 1004, 16, 15, 1, 1, 1, 1},  // 9
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1615, 964, 16, 15, 1, 1, 0, 0},  // 10
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1669, 924, 16, 15, 1, 1, 2, 1},  // 11
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 1724, 1004, 16, 15, 1, 1, 0, 0},  // 12
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1778, 1104, 36, 60, 1, 0, 1, 2},  // 13
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1832, 1104, 36, 60, 1, 0, 0, 0},  // 14
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1886, 1104, 36, 60, 1, 0, 2, 1},  // 15
    {EnemyKind::Blue05, EnemyBehaviour::NearPursuer, 1941, 1124, 16, 30, 0, 0, 0, 0},  // 16
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 1995, 1044, 16, 30, 0, 0, 1, 1},  // 17
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 2049, 1044, 16, 30, 1, 1, 0, 0},  // 18
    {EnemyKind::IronEgg, EnemyBehaviour::Hopper, 2103, 1124, 16, 50, 0, 1, 0, 0},  // 19
};

// The floor line is 362, and x steps about 226 from 349 to 2160. The lone BatLv2 hovers 200 above
// 346, at 146. Slot 7's flower has radius 32, so it sits at 330 like slot 0's BigEgg and not at
// slot 1's 346. Both IronEggs keep 50 hp and knockback; slot 6 chases and slot 8 hops.
static const EnemyPlacement kRoom65Placements[] = {  // laid out by us
    {EnemyKind::BigEgg, EnemyBehaviour::FastChaser, 349, 330, 32, 50, 0, 0, 1, 1},  // 0
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 575, 346, 16, 30, 1, 0, 2, 1},  // 1
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 802, 146, 16, 15, 1, 1, 0, 0},  // 2
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1028, 326, 36, 60, 1, 0, 1, 1},  // 3
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1255, 326, 36, 60, 1, 0, 2, 1},  // 4
    {EnemyKind::Blue03Draft21, EnemyBehaviour::Still, 1481, 326, 36, 60, 1, 0, 0, 0},  // 5
    {EnemyKind::IronEgg, EnemyBehaviour::FastChaser, 1707, 346, 16, 50, 0, 1, 1, 1},  // 6
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 1934, 330, 32, 30, 1, 0, 2, 1},  // 7
    {EnemyKind::IronEgg, EnemyBehaviour::Hopper, 2160, 346, 16, 50, 0, 1, 0, 0},  // 8
};

// The floor line is 1340, and x steps about 67 from 129 to 870. Slot 0's TimedPacer urchin hangs
// 112 above, at 1228. The bats use 1124, 1204 and 1164 (200, 120 and 160 above 1324), and the
// Blue05 patroller starts at 1244. Only slots 1, 3, 6 and 9 drop, one item each.
static const EnemyPlacement kRoom66Placements[] = {  // laid out by us
    {EnemyKind::Urchin, EnemyBehaviour::TimedPacer, 129, 1228, 16, kNeverKilledHp, 1, 0, 0, 0},  // 0
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 197, 1324, 16, 30, 1, 0, 1, 1},  // 1
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 264, 1324, 16, 30, 1, 0, 0, 0},  // 2
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 331, 1324, 16, 30, 1, 0, 2, 1},  // 3
    {EnemyKind::FakeFlowerLv2, EnemyBehaviour::Still, 399, 1324, 16, 30, 1, 0, 0, 0},  // 4
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 466, 1124, 16, 15, 1, 1, 0, 0},  // 5
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 533, 1204, 16, 15, 1, 1, 1, 1},  // 6
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 601, 1164, 16, 15, 1, 1, 0, 0},  // 7
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 668, 1124, 16, 15, 1, 1, 0, 0},  // 8
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 735, 1204, 16, 15, 1, 1, 2, 1},  // 9
    {EnemyKind::Blue05, EnemyBehaviour::VerticalPatroller, 803, 1244, 16, 30, 0, 0, 0, 0},  // 10
    {EnemyKind::IronEgg, EnemyBehaviour::FastChaser, 870, 1324, 16, 50, 0, 1, 0, 0},  // 11
};

// The floor line is 566. The radius-32 Cannons stand at 534, and the KingdomPizza LoopingFliers
// sit 100 above their standing 530, at 430. The BatLv2 heights 430, 390 and 350 are 120, 160 and
// 200 above 550. The x values step about 228.6 from 242 to 2757. The two FakeFlowerLv3 records
// move, one as a Hopper and one as a LedgeWalker.
static const EnemyPlacement kRoom93Placements[] = {  // laid out by us
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 242, 430, 16, 15, 1, 1, 1, 1},  // 0
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 471, 390, 16, 15, 1, 1, 0, 0},  // 1
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 699, 350, 16, 15, 1, 1, 2, 1},  // 2
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 928, 430, 16, 15, 1, 1, 0, 0},  // 3
    {EnemyKind::IronEgg, EnemyBehaviour::FastChaser, 1157, 550, 16, 50, 0, 1, 1, 1},  // 4
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1385, 534, 32, 100, 0, 0, 0, 0},  // 5
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1614, 534, 32, 100, 0, 0, 2, 1},  // 6
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1843, 534, 32, 100, 0, 0, 0, 0},  // 7
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 2071, 430, 36, 120, 1, 0, 1, 1},  // 8
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 2300, 430, 36, 120, 1, 0, 0, 0},  // 9
    {EnemyKind::FakeFlowerLv3, EnemyBehaviour::Hopper, 2529, 550, 16, 45, 0, 0, 2, 1},  // 10
    {EnemyKind::FakeFlowerLv3, EnemyBehaviour::LedgeWalker, 2757, 550, 16, 45, 0, 0, 0, 0},  // 11
};

// The floor line is 516, and x steps 196 from 226 to 2774. The MinorBossBat Pursuers (radius 25,
// standing 491) hover at 371, 291, 371 and 331. Slot 4's Cannon has radius 36 and so stands at 480
// instead of 484. Slot 12, an InertiaChaser OgreEgg, drops two life chips; the other drops are
// single items on the even slots 0 to 10.
static const EnemyPlacement kRoom94Placements[] = {  // laid out by us
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 226, 500, 16, 20, 0, 0, 1, 1},  // 0
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 422, 500, 16, 20, 0, 0, 0, 0},  // 1
    {EnemyKind::BatLv2, EnemyBehaviour::NearPursuer, 618, 300, 16, 15, 1, 1, 2, 1},  // 2
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 814, 371, 25, 60, 1, 1, 0, 0},  // 3
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1010, 480, 36, 100, 0, 0, 1, 1},  // 4
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 1206, 291, 25, 60, 1, 1, 0, 0},  // 5
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 1402, 371, 25, 60, 1, 1, 2, 1},  // 6
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 1598, 331, 25, 60, 1, 1, 0, 0},  // 7
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1794, 484, 32, 100, 0, 0, 1, 1},  // 8
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1990, 484, 32, 100, 0, 0, 0, 0},  // 9
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 2186, 480, 36, 120, 1, 0, 2, 1},  // 10
    {EnemyKind::OgreEgg, EnemyBehaviour::LedgeWalker, 2382, 484, 32, 180, 0, 0, 0, 0},  // 11
    {EnemyKind::OgreEgg, EnemyBehaviour::InertiaChaser, 2578, 484, 32, 180, 0, 0, 1, 2},  // 12
    {EnemyKind::FakeFlowerLv3, EnemyBehaviour::Still, 2774, 500, 16, 45, 0, 0, 0, 0},  // 13
};

// The floor line is 579: JumpmanLv2 and FakeFlowerLv3 stand at 563, the Cannon and OgreEggs at 547
// and the KingdomPizza at 543. The MinorBossBat Pursuers (standing 554) hover 200, 120, 160 and
// 200 above that point. The x values step about 234 from 245 to 2586. Single drops sit on slots 0,
// 1, 3, 4, 6, 7 and 9.
static const EnemyPlacement kRoom95Placements[] = {  // laid out by us
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 245, 563, 16, 20, 0, 0, 1, 1},  // 0
    {EnemyKind::JumpmanLv2, EnemyBehaviour::Hopper, 479, 563, 16, 20, 0, 0, 2, 1},  // 1
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 713, 354, 25, 60, 1, 1, 0, 0},  // 2
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 947, 434, 25, 60, 1, 1, 1, 1},  // 3
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 1181, 394, 25, 60, 1, 1, 2, 1},  // 4
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 1416, 354, 25, 60, 1, 1, 0, 0},  // 5
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1650, 547, 32, 100, 0, 0, 1, 1},  // 6
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 1884, 543, 36, 120, 1, 0, 2, 1},  // 7
    {EnemyKind::OgreEgg, EnemyBehaviour::InertiaChaser, 2118, 547, 32, 180, 0, 0, 0, 0},  // 8
    {EnemyKind::OgreEgg, EnemyBehaviour::InertiaChaser, 2352, 547, 32, 180, 0, 0, 1, 1},  // 9
    {EnemyKind::FakeFlowerLv3, EnemyBehaviour::Still, 2586, 563, 16, 45, 0, 0, 0, 0},  // 10
};

// The floor line is 516, and x steps about 211 from 233 to 2766. The MinorBossBats hover 120 and
// 160 above their standing 491, and five Still Cannons stand at 484 in slots 2 to 6. Slot 8's
// KingdomPizza loops 100 above its standing 480, at 380, while slot 7 stands. Slot 11's
// FakeFlowerLv3 jumps and slot 12's walks ledges.
static const EnemyPlacement kRoom99Placements[] = {  // laid out by us
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 233, 371, 25, 60, 1, 1, 1, 1},  // 0
    {EnemyKind::MinorBossBat, EnemyBehaviour::Pursuer, 444, 331, 25, 60, 1, 1, 2, 1},  // 1
    {EnemyKind::Cannon, EnemyBehaviour::Still, 655, 484, 32, 100, 0, 0, 0, 0},  // 2
    {EnemyKind::Cannon, EnemyBehaviour::Still, 866, 484, 32, 100, 0, 0, 1, 1},  // 3
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1077, 484, 32, 100, 0, 0, 0, 0},  // 4
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1288, 484, 32, 100, 0, 0, 2, 1},  // 5
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1500, 484, 32, 100, 0, 0, 0, 0},  // 6
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 1711, 480, 36, 120, 1, 0, 1, 1},  // 7
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 1922, 380, 36, 120, 1, 0, 0, 0},  // 8
    {EnemyKind::OgreEgg, EnemyBehaviour::LedgeWalker, 2133, 484, 32, 180, 0, 0, 2, 1},  // 9
    {EnemyKind::OgreEgg, EnemyBehaviour::InertiaChaser, 2344, 484, 32, 180, 0, 0, 0, 0},  // 10
    {EnemyKind::FakeFlowerLv3, EnemyBehaviour::Jumper, 2555, 500, 16, 45, 0, 0, 1, 1},  // 11
    {EnemyKind::FakeFlowerLv3, EnemyBehaviour::LedgeWalker, 2766, 500, 16, 45, 0, 0, 0, 0},  // 12
};

// Twelve Still Cannons, all with the kind's numbers, stand at three heights: 373 (slots 0 to 3, 10
// and 11), 497 (slots 7 to 9) and 620 (slots 4 to 6). The x values follow no order within the
// list. Six slots drop one item each: slots 3, 4, 8 and 11 a life chip, slots 5 and 10 a coin.
static const EnemyPlacement kRoom100Placements[] = {
    {EnemyKind::Cannon, EnemyBehaviour::Still, 629, 373, 32, 100, 0, 0, 0, 0},  // 0
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1289, 373, 32, 100, 0, 0, 0, 0},  // 1
    {EnemyKind::Cannon, EnemyBehaviour::Still, 2028, 373, 32, 100, 0, 0, 0, 0},  // 2
    {EnemyKind::Cannon, EnemyBehaviour::Still, 2730, 373, 32, 100, 0, 0, 1, 1},  // 3
    {EnemyKind::Cannon, EnemyBehaviour::Still, 844, 620, 32, 100, 0, 0, 1, 1},  // 4
    {EnemyKind::Cannon, EnemyBehaviour::Still, 2557, 620, 32, 100, 0, 0, 2, 1},  // 5
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1728, 620, 32, 100, 0, 0, 0, 0},  // 6
    {EnemyKind::Cannon, EnemyBehaviour::Still, 466, 497, 32, 100, 0, 0, 0, 0},  // 7
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1789, 497, 32, 100, 0, 0, 1, 1},  // 8
    {EnemyKind::Cannon, EnemyBehaviour::Still, 2210, 497, 32, 100, 0, 0, 0, 0},  // 9
    {EnemyKind::Cannon, EnemyBehaviour::Still, 332, 373, 32, 100, 0, 0, 2, 1},  // 10
    {EnemyKind::Cannon, EnemyBehaviour::Still, 1800, 373, 32, 100, 0, 0, 1, 1},  // 11
};

// The floor line is 311: the Cannon stands at 279 and the KingdomPizza at 275. The CoreCore
// Pursuers (radius 20, standing 291) hover at 91 and 171, which is 200 and 120 above that point.
// No record in this list drops anything.
static const EnemyPlacement kRoom112Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 245, 279, 32, 100, 0, 0, 0, 0},  // 0
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 416, 275, 36, 120, 1, 0, 0, 0},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 586, 91, 20, 60, 1, 1, 0, 0},  // 2
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 757, 171, 20, 60, 1, 1, 0, 0},  // 3
};

// The floor line is 491: the KingdomPizza stands at 455, and the two CoreCore Pursuers hover at
// 311 and 271, 160 and 200 above their standing 471. Slot 0 drops a life chip, slot 1 a coin and
// slot 2 nothing.
static const EnemyPlacement kRoom113Placements[] = {  // laid out by us
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 239, 455, 36, 120, 1, 0, 1, 1},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 399, 311, 20, 60, 1, 1, 2, 1},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 558, 271, 20, 60, 1, 1, 0, 0},  // 2
};

// The floor line is 593. The CoreCore heights 453, 413 and 373 climb in 40-pixel steps from 120
// above the standing 573, and slot 3, a CoreCore2 FacingHopper, stands at 573. Slot 0 drops two
// life chips and slot 2 one coin.
static const EnemyPlacement kRoom114Placements[] = {  // laid out by us
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 199, 453, 20, 60, 1, 1, 1, 2},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 279, 413, 20, 60, 1, 1, 0, 0},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 358, 373, 20, 60, 1, 1, 2, 1},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 438, 573, 20, 60, 0, 1, 0, 0},  // 3
};

// The floor line is 335: the Cannon stands at 303, the CoreCore2 FacingHoppers at 315, and both
// KingdomPizza LoopingFliers hover 100 above their standing 299, at 199. Every record equals the
// same slot of room 118, so an edit to one list leaves the other as it was.
static const EnemyPlacement kRoom115Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 244, 303, 32, 100, 0, 0, 1, 1},  // 0
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 421, 199, 36, 120, 1, 0, 2, 1},  // 1
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 599, 199, 36, 120, 1, 0, 0, 0},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 776, 315, 20, 60, 0, 1, 1, 1},  // 3
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 953, 315, 20, 60, 0, 1, 0, 0},  // 4
};

// Two CoreCore Pursuers share height 240, 400 pixels apart in x; slot 0 drops a coin and slot 1
// nothing.
static const EnemyPlacement kRoom116Placements[] = {
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 100, 240, 20, 60, 1, 1, 2, 1},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 500, 240, 20, 60, 1, 1, 0, 0},  // 1
};

// The floor line is 493: the Cannon stands at 461 and the KingdomPizza at 457. The CoreCore
// Pursuers hover at 273 and 353, 200 and 120 above their standing 473. Slots 0 to 2 drop one item
// each: a life chip, a coin, a life chip.
static const EnemyPlacement kRoom117Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 219, 461, 32, 100, 0, 0, 1, 1},  // 0
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 339, 457, 36, 120, 1, 0, 2, 1},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 458, 273, 20, 60, 1, 1, 1, 1},  // 2
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 578, 353, 20, 60, 1, 1, 0, 0},  // 3
};

// Record for record the same as room 115: same kinds, points, numbers and drops.
static const EnemyPlacement kRoom118Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 244, 303, 32, 100, 0, 0, 1, 1},  // 0
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 421, 199, 36, 120, 1, 0, 2, 1},  // 1
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 599, 199, 36, 120, 1, 0, 0, 0},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 776, 315, 20, 60, 0, 1, 1, 1},  // 3
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 953, 315, 20, 60, 0, 1, 0, 0},  // 4
};

// Three CoreCore Pursuers hover at 233, 193 and 153, 40 apart, and no standing record fixes a
// floor line. Slot 0 drops two life chips and slot 1 one coin.
static const EnemyPlacement kRoom119Placements[] = {  // laid out by us
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 181, 233, 20, 60, 1, 1, 1, 2},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 223, 193, 20, 60, 1, 1, 2, 1},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 457, 153, 20, 60, 1, 1, 0, 0},  // 2
};

// Two CoreCore2 FacingHoppers stand at different heights, 278 and 391, with no shared floor line;
// slot 0 drops two coins.
static const EnemyPlacement kRoom120Placements[] = {  // laid out by us
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 220, 278, 20, 60, 0, 1, 2, 2},  // 0
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 432, 391, 20, 60, 0, 1, 0, 0},  // 1
};

// The floor line is 534. Four FacingHoppers stand at 514 in two pairs 88 apart, (139, 227) and
// (506, 594). Slot 0 drops a life chip and slot 2 a coin.
static const EnemyPlacement kRoom122Placements[] = {  // laid out by us
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 139, 514, 20, 60, 0, 1, 1, 1},  // 0
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 227, 514, 20, 60, 0, 1, 0, 0},  // 1
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 506, 514, 20, 60, 0, 1, 2, 1},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 594, 514, 20, 60, 0, 1, 0, 0},  // 3
};

static const EnemyPlacement kRoom124Placements[] = {  // laid out by us
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 197, 145, 36, 120, 1, 0, 1, 1},  // 0
    {EnemyKind::KingdomPizza, EnemyBehaviour::LoopingFlier, 274, 145, 36, 120, 1, 0, 2, 1},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 351, 61, 20, 60, 1, 1, 0, 0},  // 2
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 428, 141, 20, 60, 1, 1, 1, 1},  // 3
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 505, 101, 20, 60, 1, 1, 0, 0},  // 4
};

// The floor line is 561: the Cannons stand at 529, and the CoreCore Pursuers hover at 341, 421 and
// 381, 200, 120 and 160 above their standing 541. The x values step 95 from 209 to 589, and slots
// 0, 1 and 3 drop.
static const EnemyPlacement kRoom125Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 209, 529, 32, 100, 0, 0, 1, 1},  // 0
    {EnemyKind::Cannon, EnemyBehaviour::Still, 304, 529, 32, 100, 0, 0, 2, 1},  // 1
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 399, 341, 20, 60, 1, 1, 0, 0},  // 2
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 494, 421, 20, 60, 1, 1, 1, 1},  // 3
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 589, 381, 20, 60, 1, 1, 0, 0},  // 4
};

// The floor line is 631: the Cannon at 599 drops two life chips, and the CoreCore2 FacingHoppers
// stand at 611. The CoreCore Pursuer hovers 160 above its standing 611, at 451. Slot 2 drops a
// coin.
static const EnemyPlacement kRoom127Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 202, 599, 32, 100, 0, 0, 1, 2},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 283, 451, 20, 60, 1, 1, 0, 0},  // 1
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 363, 611, 20, 60, 0, 1, 2, 1},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 444, 611, 20, 60, 0, 1, 0, 0},  // 3
};

// The floor line is 631: the Cannons stand at 599 and the KingdomPizza at 595. The CoreCore
// Pursuer hovers 120 above 611, at 491. Slot 0 drops a life chip and slot 2 a coin.
static const EnemyPlacement kRoom128Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 202, 599, 32, 100, 0, 0, 1, 1},  // 0
    {EnemyKind::Cannon, EnemyBehaviour::Still, 283, 599, 32, 100, 0, 0, 0, 0},  // 1
    {EnemyKind::KingdomPizza, EnemyBehaviour::Still, 363, 595, 36, 120, 1, 0, 2, 1},  // 2
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 444, 491, 20, 60, 1, 1, 0, 0},  // 3
};

// Two CoreCore Pursuers hover at 255 and 215, 40 apart; only slot 0 drops, a life chip.
static const EnemyPlacement kRoom129Placements[] = {  // laid out by us
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 208, 255, 20, 60, 1, 1, 1, 1},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 432, 215, 20, 60, 1, 1, 0, 0},  // 1
};

// The floor line is 373: the Cannon stands at 341 and drops a life chip, and the CoreCore Pursuer
// hovers 160 above its standing 353, at 193.
static const EnemyPlacement kRoom132Placements[] = {  // laid out by us
    {EnemyKind::Cannon, EnemyBehaviour::Still, 191, 341, 32, 100, 0, 0, 1, 1},  // 0
    {EnemyKind::CoreCore, EnemyBehaviour::Pursuer, 446, 193, 20, 60, 1, 1, 0, 0},  // 1
};

// The floor line is 796. The CoreCore2 records stand at 776 and the radius-32 BlackCannon Jumpers
// at 764. The WhiteUrchins hang at 684 and 620 (112 and 176 above). The SkySeahorse Pursuers
// (radius 22, standing 774) hover at 654 and 614. The x values step 124 from 194 to 1806. Slot 6
// drops two coins.
static const EnemyPlacement kRoom159Placements[] = {  // laid out by us
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 194, 776, 20, 60, 0, 1, 1, 1},  // 0
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 318, 776, 20, 60, 0, 1, 0, 0},  // 1
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 442, 776, 20, 60, 0, 1, 2, 1},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 566, 776, 20, 60, 0, 1, 0, 0},  // 3
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 690, 776, 20, 60, 0, 1, 1, 1},  // 4
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 814, 764, 32, 120, 0, 0, 0, 0},  // 5
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 938, 764, 32, 120, 0, 0, 2, 2},  // 6
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 1062, 764, 32, 120, 0, 0, 0, 0},  // 7
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1186, 684, 16, kNeverKilledHp, 1, 0, 0, 0},  // 8
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1310, 620, 16, kNeverKilledHp, 1, 0, 0, 0},  // 9
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1434, 684, 16, kNeverKilledHp, 1, 0, 0, 0},  // 10
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1558, 620, 16, kNeverKilledHp, 1, 0, 0, 0},  // 11
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1682, 654, 22, 100, 1, 0, 1, 1},  // 12
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1806, 614, 22, 100, 1, 0, 0, 0},  // 13
};

// The floor line is 1283, layered like room 159: CoreCore2 at 1263, BlackCannons at 1251,
// WhiteUrchins alternating 1171 and 1107, and SkySeahorses at 1141, 1101 and 1061 (120, 160 and
// 200 above their standing 1261). The x values step about 72.3 from 168 to 1831. Single drops sit
// on slots 0, 1, 3, 5, 7, 9, 11 and 22.
static const EnemyPlacement kRoom160Placements[] = {  // laid out by us
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 168, 1263, 20, 60, 0, 1, 1, 1},  // 0
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 240, 1263, 20, 60, 0, 1, 2, 1},  // 1
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 312, 1263, 20, 60, 0, 1, 0, 0},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 385, 1263, 20, 60, 0, 1, 1, 1},  // 3
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 457, 1263, 20, 60, 0, 1, 0, 0},  // 4
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 529, 1263, 20, 60, 0, 1, 2, 1},  // 5
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 602, 1251, 32, 120, 0, 0, 0, 0},  // 6
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 674, 1251, 32, 120, 0, 0, 1, 1},  // 7
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 746, 1251, 32, 120, 0, 0, 0, 0},  // 8
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 819, 1251, 32, 120, 0, 0, 2, 1},  // 9
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 891, 1251, 32, 120, 0, 0, 0, 0},  // 10
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 963, 1251, 32, 120, 0, 0, 1, 1},  // 11
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1036, 1171, 16, kNeverKilledHp, 1, 0, 0, 0},  // 12
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1108, 1107, 16, kNeverKilledHp, 1, 0, 0, 0},  // 13
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1180, 1171, 16, kNeverKilledHp, 1, 0, 0, 0},  // 14
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1253, 1107, 16, kNeverKilledHp, 1, 0, 0, 0},  // 15
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1325, 1171, 16, kNeverKilledHp, 1, 0, 0, 0},  // 16
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1397, 1107, 16, kNeverKilledHp, 1, 0, 0, 0},  // 17
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1470, 1171, 16, kNeverKilledHp, 1, 0, 0, 0},  // 18
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1542, 1107, 16, kNeverKilledHp, 1, 0, 0, 0},  // 19
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1614, 1171, 16, kNeverKilledHp, 1, 0, 0, 0},  // 20
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1687, 1141, 22, 100, 1, 0, 0, 0},  // 21
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1759, 1101, 22, 100, 1, 0, 2, 1},  // 22
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1831, 1061, 22, 100, 1, 0, 0, 0},  // 23
};

// These eight records keep their own points and share no floor line: three BlackCannon Jumpers,
// two SkySeahorse Pursuers and three Still WhiteUrchins. Every dropKind and dropCount is 0, so
// nothing in the room drops.
static const EnemyPlacement kRoom161Placements[] = {
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 468, 1180, 32, 120, 0, 0, 0, 0},  // 0
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 541, 935, 32, 120, 0, 0, 0, 0},  // 1
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 179, 470, 32, 120, 0, 0, 0, 0},  // 2
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 416, 767, 22, 100, 1, 0, 0, 0},  // 3
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 332, 162, 22, 100, 1, 0, 0, 0},  // 4
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 246, 807, 16, kNeverKilledHp, 1, 0, 0, 0},  // 5
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 324, 563, 16, kNeverKilledHp, 1, 0, 0, 0},  // 6
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 350, 166, 16, kNeverKilledHp, 1, 0, 0, 0},  // 7
};

// The floor line is 1288: CoreCore2 at 1268, BlackCannons at 1256, WhiteUrchins at 1112 and 1176
// (176 and 112 above), and SkySeahorses at 1146, 1106, 1066 and 1146. The x values step about 77
// from 170 to 1329. Only slots 0, 4 and 8 drop.
static const EnemyPlacement kRoom162Placements[] = {  // laid out by us
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 170, 1268, 20, 60, 0, 1, 1, 1},  // 0
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 247, 1268, 20, 60, 0, 1, 0, 0},  // 1
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 325, 1268, 20, 60, 0, 1, 0, 0},  // 2
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 402, 1268, 20, 60, 0, 1, 0, 0},  // 3
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 479, 1268, 20, 60, 0, 1, 2, 1},  // 4
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 556, 1256, 32, 120, 0, 0, 0, 0},  // 5
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 634, 1256, 32, 120, 0, 0, 0, 0},  // 6
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 711, 1256, 32, 120, 0, 0, 0, 0},  // 7
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 788, 1256, 32, 120, 0, 0, 1, 1},  // 8
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 865, 1112, 16, kNeverKilledHp, 1, 0, 0, 0},  // 9
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 943, 1176, 16, kNeverKilledHp, 1, 0, 0, 0},  // 10
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1020, 1112, 16, kNeverKilledHp, 1, 0, 0, 0},  // 11
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1097, 1146, 22, 100, 1, 0, 0, 0},  // 12
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1174, 1106, 22, 100, 1, 0, 0, 0},  // 13
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1252, 1066, 22, 100, 1, 0, 0, 0},  // 14
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1329, 1146, 22, 100, 1, 0, 0, 0},  // 15
};

// The floor line is 195, near the top of the room's coordinates: BlackCannons at 163, WhiteUrchins
// at 83 and 19, and SkySeahorses at 53 and 13 (120 and 160 above their standing 173). The x values
// step about 112 from 188 to 1311. Slots 0 and 9 drop.
static const EnemyPlacement kRoom164Placements[] = {  // laid out by us
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 188, 163, 32, 120, 0, 0, 1, 1},  // 0
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 300, 163, 32, 120, 0, 0, 0, 0},  // 1
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 412, 83, 16, kNeverKilledHp, 1, 0, 0, 0},  // 2
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 525, 19, 16, kNeverKilledHp, 1, 0, 0, 0},  // 3
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 637, 83, 16, kNeverKilledHp, 1, 0, 0, 0},  // 4
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 750, 19, 16, kNeverKilledHp, 1, 0, 0, 0},  // 5
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 862, 83, 16, kNeverKilledHp, 1, 0, 0, 0},  // 6
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 974, 19, 16, kNeverKilledHp, 1, 0, 0, 0},  // 7
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1087, 83, 16, kNeverKilledHp, 1, 0, 0, 0},  // 8
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1199, 53, 22, 100, 1, 0, 2, 1},  // 9
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1311, 13, 22, 100, 1, 0, 0, 0},  // 10
};

// The floor line is 1323: CoreCore2 at 1303, BlackCannons at 1291, WhiteUrchins at 1147 and 1211,
// and SkySeahorses at 1141, 1101, 1181 and 1141. The x values step about 111 from 454 on, after a
// jump from slot 0 at 151. Single drops sit on slots 0, 2, 5 and 11.
static const EnemyPlacement kRoom166Placements[] = {  // laid out by us
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 151, 1303, 20, 60, 0, 1, 1, 1},  // 0
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 454, 1303, 20, 60, 0, 1, 0, 0},  // 1
    {EnemyKind::CoreCore2, EnemyBehaviour::FacingHopper, 566, 1303, 20, 60, 0, 1, 2, 1},  // 2
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 677, 1291, 32, 120, 0, 0, 0, 0},  // 3
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 788, 1291, 32, 120, 0, 0, 0, 0},  // 4
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 899, 1291, 32, 120, 0, 0, 1, 1},  // 5
    {EnemyKind::BlackCannon, EnemyBehaviour::Jumper, 1010, 1291, 32, 120, 0, 0, 0, 0},  // 6
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1122, 1147, 16, kNeverKilledHp, 1, 0, 0, 0},  // 7
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1233, 1211, 16, kNeverKilledHp, 1, 0, 0, 0},  // 8
    {EnemyKind::WhiteUrchin, EnemyBehaviour::Still, 1344, 1147, 16, kNeverKilledHp, 1, 0, 0, 0},  // 9
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1455, 1141, 22, 100, 1, 0, 0, 0},  // 10
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1566, 1101, 22, 100, 1, 0, 2, 1},  // 11
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1678, 1181, 22, 100, 1, 0, 0, 0},  // 12
    {EnemyKind::SkySeahorse, EnemyBehaviour::Pursuer, 1789, 1141, 22, 100, 1, 0, 0, 0},  // 13
};

// One row per room with a list, 48 rows in ascending room id: the room id, the record count, the
// records and a flag. Each count equals its array's length (room 12 has 25, room 166 has 14), and
// the largest, 25, fits the 50 roomEnemies slots. The flag is false for rooms 14, 28, 100, 116 and
// 161, the lists without the mark above, and true for the other 43. A record added to or removed
// from an array needs its count changed here as well.
const PlacementList kPlacementLists[kPlacementListCount] = {
    {12, 25, kRoom12Placements, true},
    {13, 17, kRoom13Placements, true},
    {14, 6, kRoom14Placements, false},
    {20, 20, kRoom20Placements, true},
    {21, 6, kRoom21Placements, true},
    {22, 13, kRoom22Placements, true},
    {23, 23, kRoom23Placements, true},
    {27, 22, kRoom27Placements, true},
    {28, 10, kRoom28Placements, false},
    {29, 24, kRoom29Placements, true},
    {30, 17, kRoom30Placements, true},
    {47, 13, kRoom47Placements, true},
    {48, 22, kRoom48Placements, true},
    {49, 14, kRoom49Placements, true},
    {50, 10, kRoom50Placements, true},
    {51, 11, kRoom51Placements, true},
    {61, 16, kRoom61Placements, true},
    {62, 22, kRoom62Placements, true},
    {63, 20, kRoom63Placements, true},
    {65, 9, kRoom65Placements, true},
    {66, 12, kRoom66Placements, true},
    {93, 12, kRoom93Placements, true},
    {94, 14, kRoom94Placements, true},
    {95, 11, kRoom95Placements, true},
    {99, 13, kRoom99Placements, true},
    {100, 12, kRoom100Placements, false},
    {112, 4, kRoom112Placements, true},
    {113, 3, kRoom113Placements, true},
    {114, 4, kRoom114Placements, true},
    {115, 5, kRoom115Placements, true},
    {116, 2, kRoom116Placements, false},
    {117, 4, kRoom117Placements, true},
    {118, 5, kRoom118Placements, true},
    {119, 3, kRoom119Placements, true},
    {120, 2, kRoom120Placements, true},
    {122, 4, kRoom122Placements, true},
    {124, 5, kRoom124Placements, true},
    {125, 5, kRoom125Placements, true},
    {127, 4, kRoom127Placements, true},
    {128, 4, kRoom128Placements, true},
    {129, 2, kRoom129Placements, true},
    {132, 2, kRoom132Placements, true},
    {159, 14, kRoom159Placements, true},
    {160, 24, kRoom160Placements, true},
    {161, 8, kRoom161Placements, false},
    {162, 16, kRoom162Placements, true},
    {164, 11, kRoom164Placements, true},
    {166, 14, kRoom166Placements, true},
};
