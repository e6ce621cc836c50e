// The screens the village's talks open, each run by a stand-in talk one
// pass at a time: the weapon upgrade, the coin exchange with their yes/no
// confirmations, the bestiary and the treasure book.
#include <cmath>
#include <string>
#include <vector>

#include "field_screen_fixture.h"
#include "frame/story_flags.h"
#include "screens/bestiary.h"
#include "screens/coin_exchange.h"
#include "screens/list_screen.h"
#include "screens/save_files.h"
#include "screens/treasure_book.h"
#include "screens/weapon_upgrade.h"

namespace {

using screen_talks::Talk;
using screen_talks::TalkRun;

class VillageScreenTest : public FieldScreenTest {
protected:
    // A talk opened after a room whose save point stands in actor slot 10.
    static TalkRun OpenAfterSavePointRoom(Talk talk) {
        TalkRun run = OpenTalk(talk);
        eventState.actorX[10] = 510.0f;
        eventState.actorY[10] = 304.0f;
        return run;
    }

    static int Captures() {
        int n = 0;
        for (const HeadlessCall& c : HeadlessCalls()) n += c.call == "GetDrawScreenGraph" ? 1 : 0;
        return n;
    }

    // The top edge of the last cyan box of the list (the row highlight).
    static int HighlightTop() {
        int top = -1;
        for (const HeadlessCall& c : Boxes()) {
            if (static_cast<unsigned int>(c.c) == GetColor(0, 255, 255)) top = c.y;
        }
        return top;
    }
};

}  // namespace

// ---- Weapon upgrade ---------------------------------------------------------

// Below stage 17 the first level costs 5 RareMetal: the list opens on its
// first row whatever actor slot 10 held, X opens the confirmation over a
// still, "する" knocks four times and crashes (each waited out), raises the
// level and takes the metal; with 2 metal left the next form is refused;
// Z closes the screen and the talk ends.
TEST_F(VillageScreenTest, UpgradePaidWithFiveMetalBelowStage17) {
    gameState.storyStage = 16;
    gameState.itemCounts[ItemKind::RareMetal] = 7;
    gameState.itemCounts[ItemKind::SecondMetal] = 9;
    TalkRun run = OpenAfterSavePointRoom(Talk::WeaponUpgrade);
    TalkStep(&run);
    EXPECT_EQ(eventState.actorY[10], 0.0f);
    EXPECT_EQ(eventState.actorX[10], 0.0f);
    EXPECT_EQ(HighlightTop(), 73);
    EXPECT_TRUE(TextDrawn(u8"ノーマル：Lv１   攻撃力:7    ブーメラン"));
    EXPECT_TRUE(TextDrawn(u8"×7"));

    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::X});
    EXPECT_EQ(upgradeMode, ListMode::Confirm);
    EXPECT_EQ(Captures(), 1);
    EXPECT_EQ(PlaysOf(kSndDecide).size(), 1u);
    const int32_t still = confirmSnapshot;

    TalkStep(&run);
    HeadlessClearCalls();
    const uint32_t before = HeadlessClock();
    TalkStep(&run, {LogicalButton::X});
    EXPECT_EQ(PlaysOf(kSndKa).size(), 4u);
    EXPECT_EQ(PlaysOf(kSndGanymedeCrash).size(), 1u);
    EXPECT_EQ(PlaysOf(kSndLevelUp).size(), 1u);
    for (size_t at : PlaysOf(kSndKa)) EXPECT_EQ(HeadlessCalls()[at].a, 0) << "waited out";
    EXPECT_GT(HeadlessClock() - before, 20u) << "the knocks hold the game";
    EXPECT_EQ(gameState.weaponLevels[PlayerForm::Normal], 1);
    EXPECT_EQ(gameState.itemCounts[ItemKind::RareMetal], 2);
    EXPECT_EQ(gameState.itemCounts[ItemKind::SecondMetal], 9);
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    EXPECT_EQ(upgradeMode, ListMode::List);

    TalkStep(&run);
    EXPECT_TRUE(TextDrawn(u8"ノーマル：Lv２   攻撃力:15   刃のブーメラン"));
    TalkStep(&run, {LogicalButton::Down});
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::X});
    EXPECT_EQ(PlaysOf(kSndRefuse).size(), 1u);
    EXPECT_EQ(upgradeMode, ListMode::List);

    TalkStep(&run, {LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, screen_talks::EndTalk);
    EXPECT_EQ(eventState.actorY[10], 0.0f);
    TalkStep(&run);
    EXPECT_FALSE(run.running);
}

// Which form X offers, by story stage, level and metals; an accepted one is
// bought with "する" and pays with its own metal.
TEST_F(VillageScreenTest, UpgradeDecisions) {
    struct Case {
        const char* name;
        int32_t stage, level, rare, second;
        bool offered;
        int32_t paidMetal;
    };
    const Case cases[] = {
        {"level 2 refused below 17", 16, 1, 10, 10, false, -1},
        {"too little rare metal", 16, 0, 4, 10, false, -1},
        {"second level from 17", 17, 1, 0, 5, true, ItemKind::SecondMetal},
        {"too little second metal", 17, 1, 10, 4, false, -1},
        {"first level from 17", 17, 0, 5, 0, true, ItemKind::RareMetal},
        {"top level", 21, 2, 10, 10, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameState.storyStage = c.stage;
        gameState.weaponLevels[PlayerForm::Western] = c.level;
        gameState.itemCounts[ItemKind::RareMetal] = c.rare;
        gameState.itemCounts[ItemKind::SecondMetal] = c.second;
        TalkRun run = OpenTalk(Talk::WeaponUpgrade);
        TalkStep(&run, {LogicalButton::Down});
        TalkStep(&run);
        TalkStep(&run, {LogicalButton::Down});
        TalkStep(&run);
        HeadlessClearCalls();
        TalkStep(&run, {LogicalButton::X});
        EXPECT_EQ(upgradeMode, c.offered ? ListMode::Confirm : ListMode::List);
        EXPECT_EQ(PlaysOf(kSndRefuse).size(), c.offered ? 0u : 1u);
        if (c.offered) {
            TalkStep(&run);
            TalkStep(&run, {LogicalButton::X});
            EXPECT_EQ(gameState.weaponLevels[PlayerForm::Western], c.level + 1);
            EXPECT_EQ(gameState.itemCounts[ItemKind::RareMetal], c.rare - (c.paidMetal == ItemKind::RareMetal ? 5 : 0));
            EXPECT_EQ(gameState.itemCounts[ItemKind::SecondMetal],
                      c.second - (c.paidMetal == ItemKind::SecondMetal ? 5 : 0));
        }
        TalkStep(&run);
        TalkStep(&run, {LogicalButton::C});
        TalkStep(&run);
        EXPECT_FALSE(run.running);
    }
}

// ---- Coin exchange ----------------------------------------------------------

// The goods grow with the story: two rows up to stage 10, three from 11,
// five from 17; Up on the first row wraps to the last offered.
TEST_F(VillageScreenTest, ExchangeGoodsByStage) {
    struct Case {
        int32_t stage, rows;
    };
    for (const Case c : {Case{10, 2}, Case{11, 3}, Case{16, 3}, Case{17, 5}}) {
        SCOPED_TRACE(c.stage);
        gameState.storyStage = c.stage;
        TalkRun run = OpenAfterSavePointRoom(Talk::CoinExchange);
        HeadlessClearCalls();
        TalkStep(&run);
        EXPECT_EQ(eventState.exchangeOpen, 1);
        EXPECT_EQ(HighlightTop(), 71) << "opens on the first row";
        int lines = 0;
        for (const ExchangeGood& good : kExchangeGoods) lines += TextDrawn(reinterpret_cast<const char8_t*>(Cp932ToUtf8(good.line).c_str())) ? 1 : 0;
        EXPECT_EQ(lines, c.rows);
        TalkStep(&run, {LogicalButton::Up});
        EXPECT_EQ(eventState.actorY[10], static_cast<float>(c.rows - 1));
        TalkStep(&run);
        TalkStep(&run, {LogicalButton::Z});
        EXPECT_EQ(eventState.exchangeOpen, 0);
        TalkStep(&run);
        EXPECT_FALSE(run.running);
    }
}

// Exactly the price opens the confirmation, a coin less is refused; Z and X
// in one pass of the confirmation cancel and then buy once: the close sound
// before the exchange sound, the still released once, 50 coins for the
// ManDango, its count up and its owned flag set.
TEST_F(VillageScreenTest, ExchangeBoughtOnceWhenZAndXFallTogether) {
    gameState.storyStage = 17;
    gameState.coinCount = 49;
    TalkRun run = OpenTalk(Talk::CoinExchange);
    TalkStep(&run);
    TalkStep(&run, {LogicalButton::Up});  // row 4, ManDango, 50 coins
    TalkStep(&run);
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::X});
    EXPECT_EQ(PlaysOf(kSndRefuse).size(), 1u);
    EXPECT_EQ(exchangeMode, ListMode::List);

    gameState.coinCount = 50;
    gameState.itemCounts[ItemKind::ManDango] = 99;
    TalkStep(&run);
    TalkStep(&run, {LogicalButton::X});
    EXPECT_EQ(exchangeMode, ListMode::Confirm);
    const int32_t still = confirmSnapshot;
    TalkStep(&run, {LogicalButton::Right});
    EXPECT_EQ(eventState.actorX[10], 1.0f) << "on しない";
    TalkStep(&run);
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::Z, LogicalButton::X});
    EXPECT_EQ(gameState.coinCount, 0);
    EXPECT_EQ(gameState.itemCounts[ItemKind::ManDango], 100);
    EXPECT_EQ(gameState.itemOwned[ItemKind::ManDango], 1);
    ASSERT_EQ(PlaysOf(kSndMenuClose).size(), 1u);
    ASSERT_EQ(PlaysOf(kSndExchange).size(), 1u);
    EXPECT_LT(PlaysOf(kSndMenuClose)[0], PlaysOf(kSndExchange)[0]);
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    EXPECT_EQ(exchangeMode, ListMode::List);
    EXPECT_EQ(eventState.actorX[10], 0.0f);
    TalkStep(&run);
    EXPECT_TRUE(TextDrawn(u8"0枚"));
    EXPECT_EQ(eventState.actorY[10], 4.0f) << "the same row";
}

// Z and X together on the list close it without opening a confirmation
// behind it; the next opening starts on the first row.
TEST_F(VillageScreenTest, ExchangeClosingPassTakesNoX) {
    gameState.coinCount = 100;
    TalkRun run = OpenTalk(Talk::CoinExchange);
    TalkStep(&run);
    TalkStep(&run, {LogicalButton::Down});
    TalkStep(&run);
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::Z, LogicalButton::X});
    EXPECT_EQ(eventState.exchangeOpen, 0);
    EXPECT_EQ(eventState.messageWindowState, 0);
    EXPECT_EQ(exchangeMode, ListMode::List);
    EXPECT_EQ(Captures(), 0);
    EXPECT_EQ(gameState.coinCount, 100);
    TalkStep(&run);
    EXPECT_FALSE(run.running);
}

// ---- Bestiary ---------------------------------------------------------------

namespace {

std::string NameLine(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

}  // namespace

// At stage 7 the book runs NO.01 to NO.07: Left on NO.01 shows NO.07, Right
// on NO.07 shows NO.01, both together stay with two page sounds; the arrows
// first drop in the 45th pass; Z closes it, back to NO.01 for next time.
TEST_F(VillageScreenTest, BestiaryWrapsAtTheStagesLastPage) {
    gameState.storyStage = 7;
    TalkRun run = OpenTalk(Talk::Bestiary);
    HeadlessClearCalls();
    TalkStep(&run);
    EXPECT_EQ(TextsDrawn().at(0), NameLine(u8"ＮＯ.０１　　　　　ザコタマゴ"));
    TalkStep(&run, {LogicalButton::Left});
    EXPECT_EQ(bestiaryPage, 6);
    HeadlessClearCalls();
    TalkStep(&run);
    EXPECT_EQ(TextsDrawn().at(0), NameLine(u8"ＮＯ.０７　　　　　ボスタマゴ"));
    TalkStep(&run, {LogicalButton::Right});
    EXPECT_EQ(bestiaryPage, 0);
    TalkStep(&run);
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::Right, LogicalButton::Left});
    EXPECT_EQ(bestiaryPage, 0);
    EXPECT_EQ(PlaysOf(kSndPageTurn).size(), 2u);

    // Six passes of the book so far; the arrows drop in the 45th.
    const int32_t* arrow = StripHandles(kImgArrow);
    for (int pass = 7; pass <= 45; ++pass) {
        HeadlessClearCalls();
        TalkStep(&run);
        EXPECT_EQ(DrawsOf(arrow[0]).at(0).y, pass < 45 ? 115 : 118) << pass;
    }
    TalkStep(&run, {LogicalButton::Right});
    TalkStep(&run, {LogicalButton::C});
    EXPECT_EQ(bestiaryPage, 0);
    EXPECT_EQ(bestiaryArrowOffset, 0);
    EXPECT_EQ(eventState.actorX[15], 0.0f);
    EXPECT_EQ(eventState.eventStep, screen_talks::EndTalk);
}

// How far the book reaches, stage by stage; the last stage needs both late
// flags for the whole book.
TEST_F(VillageScreenTest, BestiaryReach) {
    struct Case {
        int32_t stage;
        uint8_t afterMother, deepCore;
        int32_t lastPage;
    };
    const Case cases[] = {{7, 0, 0, 6}, {9, 0, 0, 8}, {11, 0, 0, 13}, {13, 0, 0, 20}, {15, 0, 0, 25},
                          {17, 0, 0, 35}, {19, 1, 1, 44}, {21, 0, 0, 47}, {21, 1, 0, 47}, {21, 0, 1, 47},
                          {21, 1, 1, 56}};
    for (const Case& c : cases) {
        gameState.storyStage = c.stage;
        gameState.eventFlags[StoryFlag::MotherAfterSeen] = c.afterMother;
        gameState.eventFlags[StoryFlag::LastSaveRoomReached] = c.deepCore;
        EXPECT_EQ(BestiaryLastPage(), c.lastPage) << c.stage << " " << int(c.afterMother) << int(c.deepCore);
    }
}

// A spinning page turns with the frame counter: NO.13 a whole turn every 60
// passes.
TEST_F(VillageScreenTest, BestiarySpinFollowsTheFrameCounter) {
    gameState.storyStage = 11;
    bestiaryPage = 12;
    TalkRun run = OpenTalk(Talk::Bestiary);
    frameCounter = 75;
    HeadlessClearCalls();
    TalkStep(&run);
    const std::vector<HeadlessCall> ball = DrawsOf(StripHandles(kImgEnemySpBall)[0]);
    ASSERT_EQ(ball.size(), 1u);
    EXPECT_NEAR(ball[0].angle, 15 * 6.2831853071796 / 60, 1e-9);
    EXPECT_EQ(ball[0].x, 320);
    EXPECT_EQ(ball[0].y, 115);
    bestiaryPage = 0;
}

// ---- Treasure book ----------------------------------------------------------

// A cell shows its treasure when its chest's byte is exactly 1; the name
// and lines only under the cursor. Chest 56 holds スター in the ninth
// column; the cursor wraps both ways; Z closes the book once and puts the
// cursor back on the first cell.
TEST_F(VillageScreenTest, TreasureBookCellsAndCursor) {
    for (int32_t& image : field.treasureImages) image = MakeGraph(8, 8);
    gameState.chestOpened[56] = 1;
    gameState.chestOpened[3] = 2;    // not exactly 1: not found
    gameState.chestOpened[100] = 1;  // the sheet music has no cell
    TalkRun run = OpenTalk(Talk::TreasureBook);
    HeadlessClearCalls();
    TalkStep(&run);
    const std::vector<HeadlessCall> star = DrawsOf(field.treasureImages[4]);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0].x, 21 + 55 * 8);
    EXPECT_EQ(star[0].y, 10);
    EXPECT_TRUE(DrawsOf(field.treasureImages[11]).empty());
    EXPECT_TRUE(DrawsOf(field.treasureImages[22]).empty());
    EXPECT_TRUE(TextsDrawn().empty()) << "the first cell is not found";

    TalkStep(&run, {LogicalButton::Left});
    EXPECT_EQ(treasureColumn, 10);
    TalkStep(&run);
    TalkStep(&run, {LogicalButton::Left, LogicalButton::Left});
    EXPECT_EQ(treasureColumn, 9);
    TalkStep(&run);
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::Left});
    EXPECT_TRUE(TextDrawn(u8"スター"));
    TalkStep(&run, {LogicalButton::Up});
    EXPECT_EQ(treasureRow, 3);
    TalkStep(&run);
    TalkStep(&run, {LogicalButton::Down});
    EXPECT_EQ(treasureRow, 0);

    TalkStep(&run);
    HeadlessClearCalls();
    TalkStep(&run, {LogicalButton::Z, LogicalButton::C});
    EXPECT_EQ(PlaysOf(kSndMenuClose).size(), 1u);
    EXPECT_EQ(eventState.eventStep, screen_talks::EndTalk);
    EXPECT_EQ(treasureColumn, 0);
    EXPECT_EQ(treasureRow, 0);
}
