// The weapon-upgrade screen: the list of the five forms and the yes/no
// confirmation over a still of it.
#include "screens/weapon_upgrade.h"

#include "dxlib.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/geometry.h"
#include "frame/input.h"
#include "screens/list_screen.h"

int32_t upgradeMode = ListMode::List;

namespace {

constexpr int32_t kRowCount = kPlayerFormCount;
constexpr int32_t kHighlightAlpha = 100;
// The standing frame of a form's strip.
constexpr int32_t kStandingFrame = 4;
// The sounds of the work: four knocks and a crash, each waited out.
constexpr int32_t kKnocks = 4;

// By PlayerForm and weapon level; the attack values are part of the text.
constexpr const char* kWeaponLines[kPlayerFormCount][3] = {
    {"ノーマル：Lv１   攻撃力:7    ブーメラン", "ノーマル：Lv２   攻撃力:15   刃のブーメラン",
     "ノーマル：Lv３   攻撃力:30   炎のブーメラン"},
    {"　 侍　 ：Lv１   攻撃力:10   木刀", "　 侍　 ：Lv２   攻撃力:25   サムライソード",
     "　 侍　 ：Lv３   攻撃力:45   クサナギ"},
    {" 西　部 ：Lv１   攻撃力:2    ハンドガン", " 西　部 ：Lv２   攻撃力:4    電撃砲",
     " 西　部 ：Lv３   攻撃力:8    破壊光弾銃"},
    {" 原　始 ：Lv１   攻撃力:3    石", " 原　始 ：Lv２   攻撃力:7    砲丸",
     " 原　始 ：Lv３   攻撃力:15   灼熱手裏剣"},
    {"マフィア：Lv１   攻撃力:15   おもちゃのトンファー", "マフィア：Lv２   攻撃力:35   戦士のトンファー",
     "マフィア：Lv３   攻撃力:60   男ならトンファー"},
};

ScreenRun upgradeRun{};

// The metal that pays for the next level of a form, or -1 when none is on
// offer (the top level, or the second level before its story stage).
int32_t MetalForNextLevel(int32_t level) {
    if (level == 0) return ItemKind::RareMetal;
    if (level == 1 && gameState.storyStage >= kStageSecondUpgrade) return ItemKind::SecondMetal;
    return -1;
}

void RunList() {
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int cyan = GetColor(0, 255, 255);
    const int32_t row = MoveListCursor(kRowCount);
    SetDrawBlendMode(1, kHighlightAlpha);
    DrawBox(0, 73 + 40 * row, 643, 108 + 40 * row, cyan, 1);
    SetDrawBlendMode(0, 0);
    for (int32_t form = 0; form < kPlayerFormCount; ++form) {
        DrawAnimAtWorld(120.0f, static_cast<float>(90 + 40 * form), 0, &playerFormFrames[form][kStandingFrame], 1,
                        1.0f, 1.0, 0.0);
    }
    DrawAnimAtWorld(205.0f, 45.0f, 0, &itemIcons[ItemKind::RareMetal], 1, 1.0f, 1.0, 0.0);
    DrawAnimAtWorld(370.0f, 45.0f, 0, &itemIcons[ItemKind::SecondMetal], 1, 1.0f, 1.0, 0.0);
    DrawFormatStringToHandle(225, 37, white, menuFont, "×%d", gameState.itemCounts[ItemKind::RareMetal]);
    DrawFormatStringToHandle(390, 37, white, menuFont, "×%d", gameState.itemCounts[ItemKind::SecondMetal]);
    for (int32_t form = 0; form < kPlayerFormCount; ++form) {
        const int32_t level = gameState.weaponLevels[form];
        if (level < 0 || level > 2) continue;
        DrawFormatStringToHandle(160, 82 + 40 * form, white, menuFont, kWeaponLines[form][level]);
    }
    if (CloseListOnRequest(&upgradeRun, &upgradeMode)) return;
    if (IsButtonPressed(LogicalButton::X) && row >= 0 && row < kRowCount) {
        const int32_t metal = MetalForNextLevel(gameState.weaponLevels[row]);
        if (metal < 0 || gameState.itemCounts[metal] < kUpgradePrice) {
            PlayFieldSound(kSndRefuse);
        } else {
            OpenConfirmation(&upgradeMode);
        }
    }
}

// Raises a form's weapon by one level and pays for it.
void Upgrade(int32_t form) {
    for (int32_t knock = 0; knock < kKnocks; ++knock) PlaySoundMem(soundHandles[kSndKa], 0, 1);
    PlaySoundMem(soundHandles[kSndGanymedeCrash], 0, 1);
    PlayFieldSound(kSndLevelUp);
    upgradeMode = ListMode::List;
    int32_t& level = gameState.weaponLevels[form];
    const int32_t metal = MetalForNextLevel(level);
    if (metal >= 0) {
        gameState.itemCounts[metal] -= kUpgradePrice;
        level += 1;
    }
    ReleaseConfirmSnapshot();
}

}  // namespace

void RunWeaponUpgradeScreen() {
    BeginListPass(&upgradeRun, &upgradeMode);
    if (upgradeMode == ListMode::List) {
        RunList();
    } else if (upgradeMode == ListMode::Confirm) {
        if (AnswerConfirmation(" 改造しますか？ ", &upgradeMode)) {
            const int32_t row = static_cast<int32_t>(ListRowCursor());
            if (row >= 0 && row < kRowCount) Upgrade(row);
        }
    }
}
