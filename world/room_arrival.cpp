// Looking up and applying a room's arrival: entry row, music, save point,
// water and ambience.
#include "world/room_arrival.h"

#include "dxlib.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"

ArrivalContext CurrentArrival() {
    return ArrivalContext{gameState.roomId, gameState.previousRoomId, gameState.entryPointId,
                          gameState.storyStage, gameState.eventFlags};
}

namespace {

// A story flag of the arrival; an arrival made up without flags has them all 0.
int32_t FlagValue(const ArrivalContext& arrival, int32_t index) {
    return arrival.eventFlags == nullptr ? 0 : arrival.eventFlags[index];
}

}  // namespace

bool ArrivalConditionHolds(ArrivalCondition condition, const ArrivalContext& arrival) {
    int32_t from = arrival.previousRoomId;
    int32_t a = condition.a;
    int32_t b = condition.b;
    switch (condition.test) {
        case Always:
            return true;
        case FromRoom:
            return from == a;
        case FromRoomAtEntry:
            return from == a && arrival.entryPointId == b;
        case FromRoomsBetween:
            return a <= from && from <= b;
        case FromRoomsOutside:
            return from < a || from > b;
        case FromRoomAtStage:
            return from == a && arrival.storyStage == b;
        case FromRoomAtStageFrom:
            return from == a && arrival.storyStage >= b;
        case StageIs:
            return arrival.storyStage == a;
        case StageFrom:
            return arrival.storyStage >= a;
        case FlagIs:
            return FlagValue(arrival, a) == b;
        case EitherFlagClear:
            return FlagValue(arrival, a) == 0 || FlagValue(arrival, b) == 0;
    }
    return false;
}

const EntryRow* FindEntryRow(const ArrivalContext& arrival) {
    // The rows are grouped by room; a linear pass is once per room load.
    for (int32_t i = 0; i < kEntryRowCount; ++i) {
        const EntryRow& row = kEntryRows[i];
        if (row.roomId == arrival.roomId && ArrivalConditionHolds(row.when, arrival)) return &row;
    }
    return nullptr;
}

void ApplyEntryRow(const EntryRow& row) {
    if (!(row.keep & kKeepX)) hero.playerX = static_cast<float>(row.x);
    if (!(row.keep & kKeepY)) hero.playerY = static_cast<float>(row.y);
    cameraX = static_cast<float>(row.cameraX);
    cameraY = static_cast<float>(row.cameraY);
}

MusicDecision DecideMusicChoice(const MusicChoice& choice, const ArrivalContext& arrival) {
    if (choice.action != StartMusic) return MusicDecision{choice.action, nullptr};
    MusicId id = choice.file;
    if (choice.altFile != NoMusic && ArrivalConditionHolds(choice.altWhen, arrival)) id = choice.altFile;
    return MusicDecision{StartMusic, &kMusicFiles[id]};
}

MusicDecision DecideEntryMusic(const ArrivalContext& arrival) {
    for (int32_t i = 0; i < kMusicRuleCount; ++i) {
        const MusicRule& rule = kMusicRules[i];
        if (rule.roomId == arrival.roomId && ArrivalConditionHolds(rule.when, arrival)) {
            return DecideMusicChoice(rule.music, arrival);
        }
    }
    return MusicDecision{KeepMusic, nullptr};
}

void ApplyMusicDecision(MusicDecision decision) {
    if (decision.action == KeepMusic) return;
    if (musicHandle != 0) DeleteSoundMem(musicHandle, 0);
    musicHandle = 0;
    if (decision.action == StopMusic || decision.file == nullptr) return;
    // The asset loader has switched the sound data type to streaming, so the
    // file streams rather than being decoded whole here.
    musicHandle = LoadSoundMem(decision.file->path, 3, -1);
    SetLoopPosSoundMem(decision.file->loopMs, musicHandle);
    PlaySoundMem(musicHandle, 3, 1);
}

const SavePoint* FindSavePoint(int32_t roomId) {
    for (const SavePoint& point : kSavePoints) {
        if (point.roomId == roomId) return &point;
    }
    return nullptr;
}

void ApplySavePointPosition(const SavePoint& point) {
    hero.playerX = static_cast<float>(point.x);
    hero.playerY = static_cast<float>(point.y);
    cameraX = static_cast<float>(point.cameraX);
    cameraY = static_cast<float>(point.cameraY);
}

int32_t EntryWaterState(const ArrivalContext& arrival) {
    // Only the way between rooms 30 and 55 carries the water state across a
    // room change; the in-game frame works it out in the water rooms itself.
    if (arrival.roomId == 30 && arrival.previousRoomId == 55) return 1;
    if (arrival.roomId == 55 && arrival.previousRoomId == 30) return 0;
    return -1;
}

bool RoomLoopsAmbientSound(int32_t roomId) {
    return roomId == 44 || roomId == 140 || roomId == 156 || roomId == 157;
}
