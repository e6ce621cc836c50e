// Where a talk table leads: a path followed from a step through messages
// and closed windows until it reaches a screen, an end, a choice or a step
// the room's own code runs.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "story/talk/talk.h"

// The steps a row moves on to: all three answers of a choice, none for an
// end, next[0] for the others.
inline std::vector<int32_t> TalkNextSteps(const TalkStep& row) {
    switch (row.kind) {
    case TalkKind::Choice: return {row.next[0], row.next[1], row.next[2]};
    case TalkKind::End: return {};
    default: return {row.next[0]};
    }
}

// The steps a talk hands back: those its rows move on to that it has no
// row for.
inline std::set<int32_t> TalkHandBacks(const TalkTable& talk) {
    std::set<int32_t> handBacks;
    for (int32_t i = 0; i < talk.stepCount; ++i) {
        for (int32_t next : TalkNextSteps(talk.steps[i])) {
            if (FindTalkStep(talk, next) == nullptr) handBacks.insert(next);
        }
    }
    return handBacks;
}

struct TalkPathEnd {
    int32_t step;        // the step the path stopped at
    const TalkStep* row; // its row, or nullptr for a step the table lacks
    int32_t messages;    // messages on the way
};

inline TalkPathEnd FollowTalk(const TalkTable& talk, int32_t step) {
    TalkPathEnd end{step, nullptr, 0};
    for (int32_t guard = 0; guard < 1000; ++guard) {
        end.row = FindTalkStep(talk, end.step);
        if (end.row == nullptr) return end;
        switch (end.row->kind) {
        case TalkKind::Message:
            ++end.messages;
            end.step = end.row->next[0];
            break;
        case TalkKind::CloseWindow:
        case TalkKind::Gift:
            end.step = end.row->next[0];
            break;
        default:
            return end;
        }
    }
    return end;
}

// The path from the answer `row` (0..2) of the choice at `choiceStep`.
inline TalkPathEnd FollowAnswer(const TalkTable& talk, int32_t choiceStep, int32_t row) {
    const TalkStep* choice = FindTalkStep(talk, choiceStep);
    if (choice == nullptr || choice->kind != TalkKind::Choice) return TalkPathEnd{choiceStep, nullptr, -1};
    return FollowTalk(talk, choice->next[row]);
}
