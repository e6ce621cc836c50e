// The training ground (room 10): テッケン's lessons with their explanation
// boards, and at the last story stage the duel he offers, its set-up and
// his words after it.
//
// The room has no door or exit: the lessons start as soon as the hero
// arrives, and both ways out (leaving the lesson, and the end of the talk
// after the duel) take him back to the square and delete the explanation
// boards that the room loader loaded for this stay.
#include "dxlib.h"
#include "events/boss_setups.h"
#include "events/event_model.h"
#include "events/event_steps.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talk.h"
#include "story/talk/talks.h"
#include "events/triggers.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/shake.h"
#include "frame/story_flags.h"
#include "world/field.h"
#include "world/room_loader.h"

namespace {

constexpr int32_t kTrainingGround = 10;
constexpr int32_t kSquare = 2;
constexpr int8_t kRunningSteps = 2;  // the door sound of running off
constexpr uint8_t kFacesLeft = 1, kFacesRight = 0;

// テッケン stands in slot 0 during the lessons; after the duel slot 6 holds
// the place where he was beaten.
constexpr int32_t kTekkenSlot = 0;
constexpr int32_t kBeatenTekkenSlot = 6;
constexpr float kTekkenX = 400.0f;
constexpr float kFloorY = 304.0f;

// Story stages of the lesson's first menu, and of the duel.
constexpr int32_t kDoubleJumpStage = 9;
constexpr int32_t kSpecialAttackStage = 13;
constexpr int32_t kAirDashStage = 15;
constexpr int32_t kDuelStage = 21;
// From this stage the square plays the music without ルナ.
constexpr int32_t kLunaGoneStage = 15;

// ---- The explanation boards ------------------------------------------------------

// Where a board stands on the screen.
struct BoardPlace {
    int16_t x, y;
};
constexpr BoardPlace kLeft = {140, 100}, kMiddle = {260, 100}, kRight = {380, 100}, kUnder = {260, 220};

// The boards shown while a lesson step runs: up to four, by board index.
struct StepBoards {
    int16_t step;
    int8_t count;
    int8_t boards[4];
    BoardPlace places[4];
};

enum Board : int8_t {
    BoardJumpLow,
    BoardJumpMiddle,
    BoardJumpHigh,
    BoardHat,
    BoardForms,
    BoardAttacks,
    BoardSavePenguin,
    BoardChest,
    BoardItemCounts,
    BoardLifeChip,
    BoardCoins,
};

constexpr StepBoards JumpBoards(int16_t step) {
    return {step, 3, {BoardJumpLow, BoardJumpMiddle, BoardJumpHigh, 0}, {kLeft, kMiddle, kRight, {}}};
}
constexpr StepBoards FormBoards(int16_t step, int8_t count) {
    return {step, count, {BoardHat, BoardForms, BoardAttacks, 0}, {kLeft, kMiddle, kRight, {}}};
}
constexpr StepBoards ItemBoards(int16_t step, int8_t count) {
    return {step, count, {BoardChest, BoardItemCounts, BoardLifeChip, BoardCoins}, {kLeft, kMiddle, kRight, kUnder}};
}

const StepBoards kLessonBoards[] = {
    JumpBoards(4),       JumpBoards(5),       JumpBoards(6),
    FormBoards(13, 1),   FormBoards(14, 2),   FormBoards(15, 3),   FormBoards(16, 3),
    ItemBoards(21, 1),   ItemBoards(22, 2),   ItemBoards(23, 2),   ItemBoards(240, 2),  ItemBoards(24, 3),
    ItemBoards(250, 4),  ItemBoards(251, 4),  ItemBoards(241, 4),  ItemBoards(242, 4),
    {30, 1, {BoardSavePenguin}, {kMiddle}},
    {31, 1, {BoardSavePenguin}, {kMiddle}},
    {320, 1, {BoardSavePenguin}, {kMiddle}},
};

// Drawn opaque, under the message window that the frame draws later.
void DrawLessonBoards(int32_t step) {
    for (const StepBoards& row : kLessonBoards) {
        if (row.step != step) continue;
        for (int32_t i = 0; i < row.count; ++i) {
            DrawGraph(row.places[i].x, row.places[i].y, tutorialBoards[row.boards[i]], 0);
        }
        return;
    }
}

// Every way out of the room releases this stay's boards.
void DeleteTutorialBoards() {
    for (int32_t& board : tutorialBoards) {
        if (board != 0) DeleteGraph(board);
        board = 0;
    }
}

// Back to the square at a run, with the village music of the stage.
void RunBackToTheSquare(EventMusicId music) {
    EndEvent();
    RequestRoomChange(kTrainingGround, kSquare);
    ChangeEventMusic(music);
    PlayDoorSoundInBackground(kRunningSteps);
    DeleteTutorialBoards();
}

// ---- The lesson ----------------------------------------------------------------------

const TalkTable& FirstMenuNow() {
    const int32_t stage = gameState.storyStage;
    if (stage >= kAirDashStage) return kTrainerMenuTalks[3];
    if (stage >= kSpecialAttackStage) return kTrainerMenuTalks[2];
    if (stage >= kDoubleJumpStage) return kTrainerMenuTalks[1];
    return kTrainerMenuTalks[0];
}

// Once beaten he wants no rematch; before the last stage the hero is not
// ready; at it the duel is on.
const TalkTable& OfferAnswerNow() {
    if (gameState.eventFlags[StoryFlag::TrainerBeaten] != 0) return kTrainerOfferBeatenTalk;
    if (gameState.storyStage < kDuelStage) return kTrainerOfferTooEarlyTalk;
    return kTrainerOfferReadyTalk;
}

void RunLessonStep() {
    const int32_t step = eventState.eventStep;
    if (step == TrainerLessonTalk::FirstMenu) {
        RunTalkStep(FirstMenuNow());
        return;
    }
    if (step == TrainerLessonTalk::OfferAnswer) {
        RunTalkStep(OfferAnswerNow());
        return;
    }
    if (RunTalkStep(kTrainerLessonTalk)) return;
    switch (step) {
    case TrainerLessonTalk::DuelAccepted:
        EndEvent();
        gameState.eventFlags[StoryFlag::TrainerDuel] = 1;
        ChangeEventMusic(EventMusicTekkenBattle);
        break;
    case TrainerLessonTalk::Leave:
        RunBackToTheSquare(gameState.storyStage < kLunaGoneStage ? EventMusicVillage : EventMusicVillageWithoutLuna);
        break;
    default:
        // A step the lesson does not have (left over from another event):
        // it starts again from its greeting.
        EndEvent();
        break;
    }
}

// From the first frame in the room: テッケン faces the hero and the lesson
// runs.
void RunLesson() {
    eventState.actorX[kTekkenSlot] = kTekkenX;
    MarkEventFrame();
    eventState.actorFacing[kTekkenSlot] = kFacesLeft;
    hero.playerFacing = kFacesRight;
    DrawStripAtWorld(kTekkenX + static_cast<float>(screenShake.shakeOffsetX),
                     kFloorY + static_cast<float>(screenShake.shakeOffsetY), kFacesLeft, kImgTekkenStanding, 0, 1,
                     1.0f);
    DrawLessonBoards(eventState.eventStep);
    RunLessonStep();
}

// ---- The duel and after it -------------------------------------------------------------

constexpr int32_t kAfterDuelStart = 0;
// The orb shown in the message window as it is given.
constexpr int32_t kOrbX = 125, kOrbY = 392;

void RunAfterDuelStep() {
    const int32_t step = eventState.eventStep;
    if (step == TrainerAfterDuelTalk::OrbGift) DrawGraph(kOrbX, kOrbY, itemIcons[ItemKind::OblivionOrb], 1);
    if (RunTalkStep(kTrainerAfterDuelTalk)) return;
    switch (step) {
    case kAfterDuelStart:
        PlayFieldSound(kSndTalkOn);
        ChangeEventMusic(EventMusicTekken);
        eventState.eventStep = TrainerAfterDuelTalk::FirstWords;
        break;
    case TrainerAfterDuelTalk::End:
        RunBackToTheSquare(EventMusicVillageWithoutLuna);
        gameState.eventFlags[StoryFlag::TrainerDuel] = 0;
        break;
    default:
        EndEvent();
        break;
    }
}

// Once the beaten テッケン has come to rest and the hero stands: the two
// face each other, the hero stands still, and テッケン speaks.
void RunAfterDuel() {
    EventState& e = eventState;
    const bool tekkenRight = e.actorX[kBeatenTekkenSlot] > hero.playerX;
    e.actorFacing[kBeatenTekkenSlot] = tekkenRight ? kFacesLeft : kFacesRight;
    hero.playerFacing = tekkenRight ? kFacesRight : kFacesLeft;
    FreezeHero();
    MarkEventFrame();
    RunAfterDuelStep();
    // Nothing more to draw once the talk has ended and the room is left.
    if (gameState.eventFlags[StoryFlag::TrainerDuel] == 0) return;
    DrawStripAtWorld(e.actorX[kBeatenTekkenSlot] + static_cast<float>(screenShake.shakeOffsetX),
                     kFloorY + static_cast<float>(screenShake.shakeOffsetY), e.actorFacing[kBeatenTekkenSlot],
                     kImgTekkenStanding, 0, 1, 1.0f);
}

void RunDuel() {
    if (RunBossSetup(SetupTrainerRematch) == BossSetupResult::Ran) {
        // The enemies were drawn before the set-up wrote him in.
        const RoomEnemy& tekken = field.roomEnemies[0];
        DrawStripAtWorld(tekken.x + static_cast<float>(screenShake.shakeOffsetX),
                         tekken.y + static_cast<float>(screenShake.shakeOffsetY), kFacesLeft, kImgTekkenStanding, 0, 1,
                         1.0f);
    }
    if (gameState.eventFlags[StoryFlag::TrainerAfterDuel] == 1 && hero.playerJumping == 0) RunAfterDuel();
}

}  // namespace

void RunRoom10Script() {
    if (gameState.eventFlags[StoryFlag::TrainerDuel] == 0) {
        RunLesson();
    } else {
        RunDuel();
    }
}
