// Talk tables: the regular conversations of the rooms as data, and the one
// interpreter that plays them.
//
// A talk is a const table of steps, one row per step number (numbers are
// labels, not positions): messages, choices, a gift, a window closed before
// a screen, a screen or the coin exchange held open, and the end. A room's
// script runs the talk's current step once per frame while its guard holds.
// Cut-scenes keep their own hand-written steps (moves, fades, waits) and
// hand the dialogue steps to the table: RunTalkStep plays a row when the
// table has one for eventStep and leaves the other steps to the room.
//
// Texts are code page 932. Rows whose lines were written for this game
// where the story gives only a message's first line carry `authored`.
#pragma once

#include <cstddef>
#include <cstdint>

enum class TalkKind : uint8_t {
    Message,      // ShowMessage with the row's face, plate, lines and next[0]
    Choice,       // ShowEpithetChoice with the row's lines, epithets and next steps
    Gift,         // one pass: the message of step `value` shown again, the item sound, `count` more of item `item`
    CloseWindow,  // one pass: sound `value` (kNoSound: none), the window closed, on to next[0]
    Screen,       // every pass: one pass of screen `value` (TalkScreen), which moves the step on when closed
    Exchange,     // every pass: the coin exchange held open; its close moves the step on
    End,          // flag `value` set (kNoFlag: none), then the event's end
};

// The screens a talk opens.
enum TalkScreen : int16_t {
    TalkScreenWeaponUpgrade,
    TalkScreenBestiary,
    TalkScreenTreasureBook,
};

constexpr int16_t kNoFlag = -1;
constexpr int16_t kNoSound = -1;
constexpr int8_t kKeepEpithet = -1;

struct TalkStep {
    int16_t step;
    TalkKind kind;
    int8_t face;          // Message: faceImages index
    const char* plate;    // Message: the speaker plate
    const char* lines[3]; // Message and Choice; "" for a line not used
    int16_t next[3];      // next[0] for every kind that moves on; all three for a choice
    int8_t epithets[3];   // Choice: the epithet each line gives, kKeepEpithet to keep it
    int16_t value;        // Gift: the step shown again; CloseWindow: a SoundId; Screen: a TalkScreen; End: a flag
    int16_t item;         // Gift: the item kind
    int16_t count;        // Gift: how many
    bool authored;        // lines past the first written for this game
};

// One conversation. `handOver` lists the steps the table's rows lead to
// that the room's own code runs (moves, waits, the end of a cut-scene): the
// steps the talk hands back. The talks that rooms enter at or take back
// steps from name those steps (talks.h).
struct TalkTable {
    const char* name;
    const TalkStep* steps;
    int16_t stepCount;
    const int16_t* handOver;
    int16_t handOverCount;
};

// ---- Rows ---------------------------------------------------------------------

constexpr TalkStep Say(int16_t step, int8_t face, const char* plate, const char* line1, const char* line2,
                       const char* line3, int16_t next) {
    return TalkStep{step, TalkKind::Message, face, plate, {line1, line2, line3}, {next, next, next},
                    {kKeepEpithet, kKeepEpithet, kKeepEpithet}, 0, 0, 0, false};
}
constexpr TalkStep Say(int16_t step, int8_t face, const char* plate, const char* line1, const char* line2,
                       int16_t next) {
    return Say(step, face, plate, line1, line2, "", next);
}
constexpr TalkStep Say(int16_t step, int8_t face, const char* plate, const char* line1, int16_t next) {
    return Say(step, face, plate, line1, "", "", next);
}
// A row whose lines past the first were written for this game.
constexpr TalkStep Authored(TalkStep row) {
    row.authored = true;
    return row;
}
constexpr TalkStep Ask(int16_t step, const char* line1, const char* line2, const char* line3, int8_t epithet1,
                       int8_t epithet2, int8_t epithet3, int16_t next1, int16_t next2, int16_t next3) {
    return TalkStep{step, TalkKind::Choice, 0, "", {line1, line2, line3}, {next1, next2, next3},
                    {epithet1, epithet2, epithet3}, 0, 0, 0, false};
}
// A choice that keeps the epithet whatever is chosen.
constexpr TalkStep Ask(int16_t step, const char* line1, const char* line2, const char* line3, int16_t next1,
                       int16_t next2, int16_t next3) {
    return Ask(step, line1, line2, line3, kKeepEpithet, kKeepEpithet, kKeepEpithet, next1, next2, next3);
}
constexpr TalkStep OneCall(int16_t step, TalkKind kind, int16_t value, int16_t next) {
    return TalkStep{step, kind, 0, "", {"", "", ""}, {next, next, next},
                    {kKeepEpithet, kKeepEpithet, kKeepEpithet}, value, 0, 0, false};
}
constexpr TalkStep Gift(int16_t step, int16_t showAgain, int16_t itemKind, int16_t count, int16_t next) {
    TalkStep row = OneCall(step, TalkKind::Gift, showAgain, next);
    row.item = itemKind;
    row.count = count;
    return row;
}
constexpr TalkStep CloseWindow(int16_t step, int16_t soundId, int16_t next) {
    return OneCall(step, TalkKind::CloseWindow, soundId, next);
}
constexpr TalkStep OpenScreen(int16_t step, TalkScreen screen) {
    return OneCall(step, TalkKind::Screen, screen, step + 1);
}
constexpr TalkStep KeepExchangeOpen(int16_t step) {
    return OneCall(step, TalkKind::Exchange, 0, step + 1);
}
constexpr TalkStep EndTalk(int16_t step, int16_t flag) {
    return OneCall(step, TalkKind::End, flag, step);
}

// A table of a talk's rows; `own` lists the steps they hand back to the
// room's code.
template <size_t N, size_t M>
constexpr TalkTable MakeTalkTable(const char* name, const TalkStep (&steps)[N], const int16_t (&own)[M]) {
    return TalkTable{name, steps, static_cast<int16_t>(N), own, static_cast<int16_t>(M)};
}
template <size_t N>
constexpr TalkTable MakeTalkTable(const char* name, const TalkStep (&steps)[N]) {
    return TalkTable{name, steps, static_cast<int16_t>(N), nullptr, 0};
}

// ---- Playing ------------------------------------------------------------------

// The row of a step, or nullptr.
const TalkStep* FindTalkStep(const TalkTable& talk, int32_t step);
// Plays this frame of eventStep's row; false (and nothing done) when the
// table has no row for it, so the room's own code runs that step.
bool RunTalkStep(const TalkTable& talk);
// A whole conversation's frame: the event runs, and its current step plays.
// A step the table lacks ends the event rather than leaving the hero frozen.
void RunTalk(const TalkTable& talk);
