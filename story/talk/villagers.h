// The village square's regulars as speakers: their usual plates, and rows
// of their messages with face and plate filled in (up to three lines, then
// the next step, as Say takes them).
#pragma once

#include <cstdint>

#include "story/talk/faces.h"
#include "story/talk/talk.h"

constexpr const char* kTekkenPlate = "[ バトルマニアのテッケン ]";
constexpr const char* kJohnnyPlate = "[ 拾い食いのジョニー ]";
constexpr const char* kBessPlate = "[ 哀愁漂うベス ]";

template <typename... LinesAndNext>
constexpr TalkStep Tekken(int16_t step, LinesAndNext... linesAndNext) {
    return Say(step, Face::Tekken, kTekkenPlate, linesAndNext...);
}
template <typename... LinesAndNext>
constexpr TalkStep Johnny(int16_t step, LinesAndNext... linesAndNext) {
    return Say(step, Face::Johnny, kJohnnyPlate, linesAndNext...);
}
template <typename... LinesAndNext>
constexpr TalkStep Bess(int16_t step, LinesAndNext... linesAndNext) {
    return Say(step, Face::Bess, kBessPlate, linesAndNext...);
}
