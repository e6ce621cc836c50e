// The guardian rooms at the end of the first area and in the ruins (rooms
// 54 to 57, 64 and 67) and the first ruins boss's room (53).
//
// A guardian room entered at its stage starts its fight at once; the
// guardian's death sets its flag, and the lock scene that follows (a click,
// a message) sets the unlock flag that opens the room's way on, here or in
// a neighbouring room. Room 53 drops the hero in at stage 11, lowers him to
// the floor and starts the boss; at stage 13 it tells him he has learned
// the special attack, and only then does its door work.
#include "action/enemy_drawing.h"
#include "events/boss_setups.h"
#include "events/event_model.h"
#include "events/event_steps.h"
#include "events/room_fixtures.h"
#include "story/rooms/fixture_registry.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/shared_talks.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"

namespace {

constexpr int8_t kHiss = 4;
constexpr int8_t kRunningSteps = 2;

// ---- The guardian rooms ---------------------------------------------------------

// Each guardian room's stage, its guardian's flag (set by the guardian's
// death) and the flag its lock scene sets.
struct GuardianRoom {
    BossSetupId setup;
    int32_t stage;
    int32_t guardianFlag;
    int32_t wayFlag;
    const TalkTable* lockMessage;
};

constexpr GuardianRoom kGuardian54 = {SetupGuardian54, 7, StoryFlag::Guardian54Beaten, StoryFlag::Room54Unlocked,
                                      &kGuardianLockTalk};
constexpr GuardianRoom kGuardian55 = {SetupGuardian55, 9, StoryFlag::Guardian55Beaten, StoryFlag::Room55Unlocked,
                                      &kRightDoorLockTalk};
constexpr GuardianRoom kGuardian56 = {SetupGuardian56, 9, StoryFlag::Guardian56Beaten, StoryFlag::Room56Unlocked,
                                      &kGuardianLockTalk};
constexpr GuardianRoom kGuardian57 = {SetupGuardian57, 11, StoryFlag::Guardian57Beaten, StoryFlag::Room57Unlocked,
                                      &kGuardianLockTalk};
constexpr GuardianRoom kGuardian64 = {SetupGuardian64, 13, StoryFlag::Guardian64Beaten, StoryFlag::Room64Unlocked,
                                      &kGuardianLockTalk};
constexpr GuardianRoom kGuardian67 = {SetupGuardian67, 13, StoryFlag::Guardian67Beaten, StoryFlag::Room67Unlocked,
                                      &kGuardianLockTalk};

// Room 54's door back to room 22 opens with its own lock.
constexpr DoorFixture kRoom54Doors[] = {{32, 63, 161, 225, 54, 22, kRunningSteps, 0}};
// Room 55: the door back to room 30 opens after room 56's guardian, the door
// on to room 56 after its own.
constexpr DoorFixture kRoom55Doors[] = {
    {68, 104, 207, 314, 55, 30, kHiss, 0},
    {535, 572, 207, 314, 55, 56, kHiss, 0},
};
constexpr DoorFixture kRoom56Doors[] = {{68, 104, 207, 314, 56, 55, kHiss, 0}};
constexpr DoorFixture kRoom57Doors[] = {{55, 92, 362, 455, 57, 48, kHiss, 0}};
constexpr DoorFixture kRoom64Doors[] = {{301, 341, 329, 429, 64, 63, kHiss, 0}};
constexpr DoorFixture kRoom67Doors[] = {{60, 100, 361, 461, 67, 66, kHiss, 0}};
constexpr FloorHazardFixture kRoom67FloorHazards[] = {{255, 690, 405, 15, kNoBound, kNoBound}};

// A door that works once a flag is set.
void RunDoorOnceOpen(const DoorFixture& door, int32_t flag) {
    if (gameState.eventFlags[flag] == 1) RunDoors({&door, 1});
}

// The fight's records drawn once in the frame the fight starts, since the
// enemies of this frame were drawn already.
void DrawNewRecords() {
    for (int32_t slot = 0; slot < field.roomEnemyCount; ++slot) DrawRoomEnemy(slot);
}

// The room's fight or its lock scene at the room's stage. False when the
// lock scene waits for the hero to land, in which case some rooms try
// nothing more in this frame.
bool RunGuardianFightOrLock(const GuardianRoom& room) {
    if (gameState.storyStage != room.stage) return true;
    if (RunBossSetup(room.setup) == BossSetupResult::Ran) DrawNewRecords();
    return RunGuardianLockScene(*room.lockMessage, room.guardianFlag, room.wayFlag) != LockSceneResult::HeroInAir;
}

// ---- Room 53: the first ruins boss -----------------------------------------------

constexpr int32_t kRuinsBossRoom = 53;
constexpr int32_t kRuinsBossStage = 11;
constexpr int32_t kLessonStage = 13;
constexpr DoorFixture kRoom53Doors[] = {{913, 951, 236, 322, kRuinsBossRoom, 58, kHiss, 0}};
// Where the intro sets the hero down after his drop.
constexpr float kRoom53Floor = 826.0f;
constexpr EventSpot kRoom53Spots[] = {{500, 826}};

// The intro's steps: a start, the drop at 5 pixels a frame, the landing
// and the end that starts the fight's music.
enum RuinsBossIntroStep : int32_t {
    IntroStart = 0,
    IntroDrop = 1,
    IntroLand = 6,
    IntroEnd = 7,
};
constexpr float kIntroDropStep = 5.0f;

void RunRuinsBossIntro() {
    FreezeHero();
    hero.playerFacing = 0;
    MarkEventFrame();
    switch (eventState.eventStep) {
    case IntroStart: eventState.eventStep = IntroDrop; break;
    case IntroDrop: MoveUntil(hero.playerY, kIntroDropStep, Reach::AtLeast, kRoom53Floor, IntroLand); break;
    case IntroLand:
        hero.playerJumping = 0;
        hero.playerY = kRoom53Floor;
        eventState.eventStep = IntroEnd;
        break;
    case IntroEnd:
        EndEventWithFlag(StoryFlag::RuinsBossIntroSeen);
        ChangeEventMusic(EventMusicBossBattle);
        break;
    default: break;
    }
}

void DrawRuinsBossOnce() {
    const RoomEnemy& boss = field.roomEnemies[0];
    DrawStripAtWorld(boss.x + static_cast<float>(screenShake.shakeOffsetX),
                     boss.y + static_cast<float>(screenShake.shakeOffsetY), 0, kImgEnemyBossTwoOne, 0, 1, 1.0f);
}

}  // namespace

const RoomFixtures kRoom53Fixtures = {.roomId = kRuinsBossRoom, .doors = kRoom53Doors, .eventSpots = kRoom53Spots};
const RoomFixtures kRoom54Fixtures = {.roomId = 54, .doors = kRoom54Doors};
const RoomFixtures kRoom55Fixtures = {.roomId = 55, .doors = kRoom55Doors};
const RoomFixtures kRoom56Fixtures = {.roomId = 56, .doors = kRoom56Doors};
const RoomFixtures kRoom57Fixtures = {.roomId = 57, .doors = kRoom57Doors};
const RoomFixtures kRoom64Fixtures = {.roomId = 64, .doors = kRoom64Doors};
const RoomFixtures kRoom67Fixtures = {.roomId = 67, .doors = kRoom67Doors, .floorHazards = kRoom67FloorHazards};

void RunRoom53Script() {
    if (gameState.storyStage == kRuinsBossStage) {
        if (gameState.eventFlags[StoryFlag::RuinsBossIntroSeen] == 0) RunRuinsBossIntro();
        if (RunBossSetup(SetupRuinsBoss) == BossSetupResult::Ran) DrawRuinsBossOnce();
    }
    if (gameState.storyStage == kLessonStage && gameState.eventFlags[StoryFlag::SpecialAttackLessonSeen] == 0) {
        // A hero still in the air holds the lesson and the rest of the frame.
        if (hero.playerJumping != 0) return;
        FreezeHero();
        RunTalk(kSpecialAttackLessonTalk);
    }
    RunDoorOnceOpen(kRoom53Doors[0], StoryFlag::SpecialAttackLessonSeen);
}

void RunRoom54Script() {
    RunDoorOnceOpen(kRoom54Doors[0], kGuardian54.wayFlag);
    RunGuardianFightOrLock(kGuardian54);
}

void RunRoom55Script() {
    RunDoorOnceOpen(kRoom55Doors[0], StoryFlag::Room56Unlocked);
    RunDoorOnceOpen(kRoom55Doors[1], kGuardian55.wayFlag);
    RunGuardianFightOrLock(kGuardian55);
}

void RunRoom56Script() {
    RunDoorOnceOpen(kRoom56Doors[0], kGuardian56.wayFlag);
    RunGuardianFightOrLock(kGuardian56);
}

void RunRoom57Script() {
    if (!RunGuardianFightOrLock(kGuardian57)) return;
    RunDoorOnceOpen(kRoom57Doors[0], kGuardian57.wayFlag);
}

void RunRoom64Script() {
    if (!RunGuardianFightOrLock(kGuardian64)) return;
    RunDoorOnceOpen(kRoom64Doors[0], kGuardian64.wayFlag);
}

void RunRoom67Script() {
    // The hazard and the door are tried even while the lock scene waits.
    RunGuardianFightOrLock(kGuardian67);
    RunFloorHazards(kRoom67FloorHazards);
    RunDoorOnceOpen(kRoom67Doors[0], kGuardian67.wayFlag);
}
