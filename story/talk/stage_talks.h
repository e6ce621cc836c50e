// A person's talks through the story: at each stage he talks at, the first
// talk until its end has set the stage's flag, then the later talk.
#pragma once

#include <cstdint>
#include <span>

#include "story/talk/talk.h"
#include "frame/game_state.h"

struct StageTalks {
    int16_t stage;
    int16_t flag;             // kNoFlag: the first talk every time
    const TalkTable* first;
    const TalkTable* later;   // unused without a flag
};

// The talk of the current story stage, or nullptr at a stage without one.
inline const TalkTable* TalkAtStage(std::span<const StageTalks> rows) {
    for (const StageTalks& row : rows) {
        if (row.stage != gameState.storyStage) continue;
        if (row.flag != kNoFlag && gameState.eventFlags[row.flag] != 0) return row.later;
        return row.first;
    }
    return nullptr;
}
