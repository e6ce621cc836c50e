// The names of the enemy kinds and of the behaviour routines, with the
// numbers the placement table, the boss set-ups and the records hold.
//
// A kind is the species: it picks the picture, the firing pattern, the
// contact damage and what a kill does. A behaviour is the routine that
// steers the record each frame. The names stand here, beside the room
// record that holds them (world/field.h), so that the room tables can use
// them as well as the action above; the bosses and guardians among them live
// in action/bosses/, one file per family (see action/bosses/registry.cpp).
#pragma once

#include <cstdint>

// The value of RoomEnemy::kind. Kinds without a role of their own are named
// after their pictures.
namespace EnemyKind {
enum : int32_t {
    None = 0,               // a cleared record
    MinorEgg = 1,
    Bat = 2,                // also the bat boss's minions
    FakeFlower = 3,
    Jumpman = 4,
    BigEgg = 5,
    Urchin = 6,             // never killed
    EggBoss = 7,            // the hopping and rolling boss of room 15
    BossBat = 8,            // the flying boss of room 25
    Seahorse = 9,
    JumpmanLv2 = 10,
    Ganymede = 11,          // the wall-running robot of room 33
    FakeFlowerLv2 = 12,
    BatLv2 = 13,
    Blue03Draft21 = 14,
    Blue05 = 15,
    Blue04 = 16,            // the laser shuttle guardian of rooms 54, 64 and 96
    ToughEgg = 17,          // the chasing guardians of room 55
    SpBall = 18,            // the box bouncers of room 56
    Blade = 19,             // the never-killed blade of rooms 57 and 80
    Blue03 = 20,            // the guardian of room 57
    Diver = 21,             // the diving boss of room 53
    IronEgg = 22,
    StaffGuardian = 23,     // the guardian of room 67
    Staff = 24,             // its staff: an invisible record that guards
    RingBoss = 25,          // the ring boss of room 69
    RingOrb = 26,           // its eight orbs, never killed
    BlueUrchin = 27,        // the cars of room 76's block train, never killed
    MeteorCore = 28,        // the guardian of room 74
    VolcanoCore = 29,       // the guardian of room 75
    BossUrchin = 30,        // the head of room 76's block train
    ShaggyEgg = 31,         // the trio of room 78
    HpBall = 32,            // the diagonal bouncers of room 79
    ShootingStarCore = 33,  // the shuttle guardian of room 80
    Propeller = 34,         // the homing drifter of room 81
    Box = 35,               // the bouncing guardian of room 83
    Ninja = 36,             // the dropping guardian of room 84
    GanymedeGuard = 37,     // the guard robot of room 86, which runs laps
    MinorBossBat = 38,
    Cannon = 39,
    KingdomPizza = 40,
    OgreEgg = 41,
    FakeFlowerLv3 = 42,
    Slide = 43,             // the grid runner of room 97
    GroundRunner = 44,      // the band swimmer of room 98
    Spider = 45,            // the crusher boss of room 102
    SpiderPlunger = 46,     // its plunger (slot 1), never killed
    SpiderCrusher = 47,     // its crusher (slot 2), never killed
    CoreCore = 48,
    CoreCore2 = 49,
    Horo = 50,              // the sword master of room 135
    Tekken = 51,            // the sword master of room 10
    Lady = 52,              // the orb-casting boss of room 147
    KnightFirstForm = 53,   // the knight of room 150, phase by phase
    KnightSecondForm = 54,
    KnightFinalForm = 55,
    KnightRightArm = 56,    // slot 1 of the last phase (its picture is the knight's own left hand)
    KnightLeftArm = 57,     // slot 2 (the knight's own right hand)
    Mother = 58,            // the pillar-storm boss of room 153
    BlackCannon = 59,
    WhiteUrchin = 60,       // never killed
    SkySeahorse = 61,
    Dt3 = 62,               // the laser shuttle guardian of room 163
    GoldEgg = 63,           // the wall leaper of room 165
    LastBossFirst = 64,     // the last boss: room 170, first phase
    LastBossSecond = 65,    // room 170, second phase
    LastBossFinal = 66,     // room 171
    LadyOrb = 67,           // the three orbs of room 147
};
constexpr int32_t kCount = 68;  // kinds 1..67 are drawn; 0 is a cleared record
}  // namespace EnemyKind

// The value of RoomEnemy::behaviour: the routine of the enemy pass.
namespace EnemyBehaviour {
enum : int32_t {
    Still = 0,
    SlowChaser = 1,
    HomingFlier = 2,
    Jumper = 3,
    FastChaser = 4,
    TimedPacer = 5,
    EggBoss = 6,             // room 15
    Dropper = 7,
    StrongHomingFlier = 8,
    BatBoss = 9,             // room 25, which launches its minions
    AimedMinion = 10,        // those minions
    Hopper = 11,
    Swimmer = 12,
    Runner = 13,
    WallRunner = 14,         // the robot of room 33
    NearPursuer = 15,
    LedgeWalker = 16,
    VerticalPatroller = 17,
    GuardianShuttle = 18,
    BoxBouncer = 19,
    Pursuer = 20,
    Diver = 21,              // room 53
    StaffGuardian = 22,      // room 67
    RingBoss = 23,           // room 69
    NoRoutine = 24,          // no routine at all
    BlockTrain = 25,         // room 76
    DiagonalBouncer = 26,    // room 79
    VerticalShuttle = 27,    // room 80
    HomingDrifter = 28,      // room 81
    BouncingGuardian = 29,   // room 83
    DroppingGuardian = 30,   // room 84
    InertiaChaser = 31,      // room 78's middle member; placed ogre eggs
    LapRunner = 32,          // room 86
    LoopingFlier = 33,       // placed kingdom pizzas
    GridRunner = 34,         // room 97
    BandSwimmer = 35,        // room 98
    Crusher = 36,            // room 102
    FacingHopper = 37,       // placed core cores
    SwordMaster = 38,        // room 135
    SwordMasterRematch = 39, // room 10
    OrbCaster = 40,          // room 147
    KnightFirstPhase = 41,   // room 150
    KnightSecondPhase = 42,
    KnightThirdPhase = 43,
    PillarStorm = 44,        // room 153
    WallLeaper = 45,         // room 165
    LastBossFirstPhase = 46, // room 170
    LastBossSecondPhase = 47,
    LastBossFinal = 48,      // room 171
};
constexpr int32_t kCount = 49;  // numbers outside 0..48 have no routine
}  // namespace EnemyBehaviour
