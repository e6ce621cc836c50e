/*
 * Keeps the one list of epithet texts and two lookups over it: EpithetText returns nullptr for an
 * index outside 0..32, and SetEpithetText copies the current index's text into
 * gameState.epithetText only when that lookup succeeds.
 */
#include "events/epithets.h"

#include "compat.h"
#include "frame/game_state.h"

const char* const kEpithetTexts[kEpithetCount] = {
    "平凡な",         "クールな",       "慈愛の",         "ロックオン",     "頼りになる",
    "アドリブに弱い", "悩殺の",         "背中で語る",     "非主人公的",     "おちゃめな",
    "固ゆで卵な",     "辟易の",         "運否天賦の",     "最強を目指す",   "先送りの",
    "自称主人公",     "調子乗りの",     "照れ隠しの",     "口説き落としの", "以心伝心の",
    "空気を読まない", "ワンパターンな", "正統派の",       "反撃の",         "逆襲の",
    "臨戦態勢の",     "悟りの",         "刑事気取りの",   "全力全開の",     "勝利宣告の",
    "挑発の",         "寄り道の",       "最終決戦の",
};

const char* EpithetText(int32_t epithetIndex) {
    if (epithetIndex < 0 || epithetIndex >= kEpithetCount) return nullptr;
    return kEpithetTexts[epithetIndex];
}

void SetEpithetText() {
    const char* text = EpithetText(gameState.epithetIndex);
    // strcpy_s is bounded by the size of the save field.
    if (text != nullptr) strcpy_s(gameState.epithetText, sizeof gameState.epithetText, text);
}
