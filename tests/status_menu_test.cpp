// The status menu through the real frame loop: the slides around it with
// their panel positions, the music's volume and the booked pause; the
// cursor's moves; forms and dumplings; the descriptions and the count cap.
#include <vector>

#include "action/hud.h"
#include "frame/menu_state.h"
#include "field_screen_fixture.h"
#include "screens/status_menu.h"

namespace {

class StatusMenuTest : public FieldScreenTest {
protected:
    // The menu as the in-game frame leaves it after C: a still of the field
    // and the scene, without the slide.
    static void EnterMenu(int32_t row, int32_t column) {
        TakeSceneSnapshot();
        sceneId = SceneId::StatusMenu;
        statusMenu.statusMenuRow = row;
        statusMenu.statusMenuColumn = column;
        Step();  // a pass with nothing pressed
        HeadlessClearCalls();
    }

    static void StepWith(const std::vector<int32_t>& buttons) {
        HeadlessInput input{};
        for (int32_t button : buttons) input.keys[kButtonKeys[button]] = 1;
        HeadlessSetInput(input);
        RunFramePass();
    }

    // Where in the records the panel is first drawn at x.
    static size_t FirstPanelDrawAt(int x) {
        const auto& calls = HeadlessCalls();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].call == "DrawGraph" && calls[i].handle == ImageHandle(kImgMenuPanel) && calls[i].x == x) return i;
        }
        return calls.size();
    }

    static std::vector<int> PanelXs() {
        std::vector<int> xs;
        for (const HeadlessCall& c : DrawsOf(ImageHandle(kImgMenuPanel))) {
            EXPECT_EQ(c.y, kMenuPanelY);
            xs.push_back(c.x);
        }
        return xs;
    }

    static int LastVolume() {
        int volume = -1;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "ChangeVolumeSoundMem" && c.handle == musicHandle) volume = c.a;
        }
        return volume;
    }
};

std::vector<int> SlidePositions(int from, int step) {
    std::vector<int> xs;
    for (int i = 0; i < kMenuSlideFrames; ++i) xs.push_back(from + step * i);
    return xs;
}

}  // namespace

// C slides the panel in from x -260 to 0 in 21 flipped frames inside the
// pass, emptying a charged gauge, then lowers the music to 102; Z slides it
// out along the same 21 places, books the whole stay (20 ms per flip: 21 +
// 1 + 2 + 21 flips), puts the cursor on the form row at the form worn,
// deletes the still and brings the music back to 255.
TEST_F(StatusMenuTest, SlidesVolumeAndTheBookedPause) {
    musicHandle = LoadSoundMem("./dat/music/村.ogg");
    StandHeroOnFloor(500.0f, 300);
    gameState.storyStage = kStageSpecialGauge;
    hero.specialGauge = kSpecialGaugeFull;
    Step();
    HeadlessClearCalls();
    const int64_t flips = HeadlessGetCounters().flips;
    const int32_t pressed = ReadClock();
    Step({LogicalButton::C});
    EXPECT_EQ(sceneId, SceneId::StatusMenu);
    EXPECT_EQ(HeadlessGetCounters().flips - flips, kMenuSlideFrames + 1);
    EXPECT_EQ(PanelXs(), SlidePositions(-260, kMenuSlideStep));
    EXPECT_EQ(hero.specialGauge, kSpecialGaugeIdle) << "emptied, not fired";
    EXPECT_EQ(LastVolume(), 102);
    EXPECT_EQ(statusMenu.menuOpenTime, pressed);
    const int32_t snapshot = sceneSnapshot;

    HeadlessClearCalls();
    Step();
    EXPECT_EQ(PanelXs(), std::vector<int>{0});
    EXPECT_EQ(HeadlessGetCounters().flips - flips, kMenuSlideFrames + 3) << "the menu flips too";

    gameState.currentForm = 2;
    statusMenu.statusMenuRow = 4;
    statusMenu.statusMenuColumn = 1;
    HeadlessClearCalls();
    Step({LogicalButton::Z});
    EXPECT_EQ(sceneId, SceneId::InGame);
    std::vector<int> out = SlidePositions(0, -kMenuSlideStep);
    out.insert(out.begin(), 0);  // the menu's own pass before the slide
    EXPECT_EQ(PanelXs(), out);
    EXPECT_EQ(statusMenu.menuPauseMs, 20 * (kMenuSlideFrames + 1 + 2 + kMenuSlideFrames));
    EXPECT_EQ(statusMenu.statusMenuRow, StatusMenuRow::Forms);
    EXPECT_EQ(statusMenu.statusMenuColumn, 2);
    EXPECT_EQ(CountCalls("DeleteGraph", snapshot), 1);
    EXPECT_EQ(LastVolume(), kFullMusicVolume);
    ASSERT_EQ(PlaysOf(kSndMenuClose).size(), 1u);
    EXPECT_LT(PlaysOf(kSndMenuClose)[0], FirstPanelDrawAt(-kMenuSlideStep)) << "the sound starts the slide";
}

// The slides do nothing in the scene they lead to.
TEST_F(StatusMenuTest, SlidesGuardTheirScene) {
    sceneId = SceneId::StatusMenu;
    OpenStatusMenu();
    sceneId = SceneId::InGame;
    statusMenu.menuPauseMs = 7;
    CloseStatusMenu();
    EXPECT_EQ(HeadlessGetCounters().flips, 0);
    EXPECT_EQ(statusMenu.menuPauseMs, 7);
}

// Each case starts with the cursor on a cell and presses the buttons once.
TEST_F(StatusMenuTest, CursorMoves) {
    struct Case {
        const char* name;
        int32_t stage, row, column;
        std::vector<int32_t> buttons;
        int32_t endRow, endColumn;
        size_t sounds;
    };
    const Case cases[] = {
        {"forms shut before stage 7", 6, 1, 0, {LogicalButton::Left}, 1, 0, 0},
        {"forms wrap left", 7, 1, 0, {LogicalButton::Left}, 1, 4, 1},
        {"forms wrap right", 7, 1, 4, {LogicalButton::Right}, 1, 0, 1},
        {"down from the forms", 7, 1, 3, {LogicalButton::Down}, 2, 0, 1},
        {"up from the epithet", 0, 0, 0, {LogicalButton::Up}, 5, 0, 1},
        {"down from the epithet", 0, 0, 0, {LogicalButton::Down}, 1, 0, 1},
        {"up to the forms at column 0", 7, 2, 1, {LogicalButton::Up}, 1, 0, 1},
        {"down from the last row", 0, 5, 1, {LogicalButton::Down}, 0, 0, 1},
        {"item cells wrap", 0, 3, 0, {LogicalButton::Left}, 3, 1, 1},
        {"down and up on the last row", 0, 5, 1, {LogicalButton::Down, LogicalButton::Up}, 5, 0, 2},
        {"down and left on the forms", 7, 1, 2, {LogicalButton::Down, LogicalButton::Left}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameState.storyStage = c.stage;
        EnterMenu(c.row, c.column);
        StepWith(c.buttons);
        EXPECT_EQ(statusMenu.statusMenuRow, c.endRow);
        EXPECT_EQ(statusMenu.statusMenuColumn, c.endColumn);
        EXPECT_EQ(PlaysOf(kSndCursor).size(), c.sounds);
    }
}

// X on an item cell: the dumplings heal (a third, a half, all, never above
// the maximum) and are eaten even at full HP; an empty dumpling, a metal or
// an orb is refused; a cell not owned does nothing, silently.
TEST_F(StatusMenuTest, Dumplings) {
    struct Case {
        const char* name;
        int32_t row, column, kind;
        uint8_t owned;
        int32_t count, maxHp, hp;
        int32_t endCount, endHp;
        SoundId sound;  // kSoundCount: none
    };
    const Case cases[] = {
        {"dango to the cap", 2, 0, ItemKind::Dango, 1, 3, 60, 50, 2, 60, kSndHeal},
        {"dango heals a third", 2, 0, ItemKind::Dango, 1, 3, 65, 1, 2, 22, kSndHeal},
        {"super dango heals half", 2, 1, ItemKind::SuperDango, 1, 1, 65, 1, 0, 33, kSndHeal},
        {"man dango heals all", 3, 0, ItemKind::ManDango, 1, 1, 65, 1, 0, 65, kSndHeal},
        {"eaten at full HP", 2, 0, ItemKind::Dango, 1, 1, 60, 60, 0, 60, kSndHeal},
        {"none left", 2, 0, ItemKind::Dango, 1, 0, 60, 10, 0, 10, kSndRefuse},
        {"metal", 3, 1, ItemKind::RareMetal, 1, 5, 60, 10, 5, 10, kSndRefuse},
        {"orb", 5, 1, ItemKind::NadirOrb, 1, 1, 60, 10, 1, 10, kSndRefuse},
        {"not owned", 2, 0, ItemKind::Dango, 0, 3, 60, 10, 3, 10, kSoundCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameState.itemOwned[c.kind] = c.owned;
        gameState.itemCounts[c.kind] = c.count;
        gameState.playerMaxHp = c.maxHp;
        playerStatus.playerHp = c.hp;
        EnterMenu(c.row, c.column);
        Step({LogicalButton::X});
        EXPECT_EQ(gameState.itemCounts[c.kind], c.endCount);
        EXPECT_EQ(playerStatus.playerHp, c.endHp);
        EXPECT_EQ(PlaysOf(kSndHeal).size(), c.sound == kSndHeal ? 1u : 0u);
        EXPECT_EQ(PlaysOf(kSndRefuse).size(), c.sound == kSndRefuse ? 1u : 0u);
        EXPECT_EQ(gameState.itemOwned[c.kind], c.owned) << "an eaten-up item stays owned";
        gameState.itemOwned[c.kind] = 0;
    }
}

// X on the form row puts on the form under the cursor, ends every shot and
// moves the frame in the same pass; below stage 7 only the normal form's
// icon shows.
TEST_F(StatusMenuTest, FormChoice) {
    gameState.storyStage = 7;
    field.playerShots[4].active = 1;
    field.playerShots[4].age = 9;
    EnterMenu(StatusMenuRow::Forms, 3);
    Step({LogicalButton::X});
    EXPECT_EQ(gameState.currentForm, 3);
    EXPECT_EQ(PlaysOf(kSndFormDecide).size(), 1u);
    EXPECT_EQ(field.playerShots[4].active, 0);
    EXPECT_EQ(field.playerShots[4].age, 0);
    std::vector<HeadlessCall> frame = DrawsOf(ImageHandle(kImgMenuFormFrame));
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].x, 14 + 46 * 3);
    for (int32_t form = 0; form < kPlayerFormCount; ++form) {
        EXPECT_EQ(DrawsOf(playerFormFrames[form][4]).size(), 1u) << form;
    }

    gameState.storyStage = 6;
    EnterMenu(StatusMenuRow::Forms, 0);
    Step();
    EXPECT_EQ(DrawsOf(playerFormFrames[0][4]).size(), 1u);
    EXPECT_EQ(DrawsOf(playerFormFrames[1][4]).size(), 0u);
}

// The epithet row describes the epithet (two lines for the first, the last
// line of epithet 24 a pixel to the right); an owned count above 99 shows
// and stays 99.
TEST_F(StatusMenuTest, DescriptionsAndTheCountCap) {
    EnterMenu(StatusMenuRow::Epithet, 0);
    Step();
    EXPECT_TRUE(TextDrawn(u8"称号:平凡なzud"));
    EXPECT_TRUE(TextDrawn(u8"どこにでもいる平凡な少年。"));
    EXPECT_TRUE(TextDrawn(u8"しかし、平凡なのは今だけ。"));

    gameState.epithetIndex = 24;
    gameState.itemOwned[ItemKind::Dango] = 1;
    gameState.itemCounts[ItemKind::Dango] = 150;
    HeadlessClearCalls();
    Step();
    int lastLineX = -1;
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.call == "DrawFormatStringToHandle" && c.text == reinterpret_cast<const char*>(u8"辿り着け、逆襲の舞台へ。")) {
            lastLineX = c.x;
        }
    }
    EXPECT_EQ(lastLineX, 9);
    EXPECT_TRUE(TextDrawn(u8"×99"));
    EXPECT_EQ(gameState.itemCounts[ItemKind::Dango], 99);
}
