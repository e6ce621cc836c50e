// The step vocabulary of the events: the landing wait, moves, waits, music,
// flashes, gifts, bullet clears, the staff roll's pages and the end; and the
// item-obtained screen's redrawn foreground.
#include <set>
#include <string>
#include <vector>

#include "event_fixture.h"

#include "events/event_steps.h"
#include "frame/story_flags.h"
#include "story/rooms/room_scripts.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "screens/item_obtained.h"
#include "world/field.h"

namespace {

class EventStepTest : public EventTest {};

}  // namespace

// An event that starts in the air brings the hero down 4 pixels a frame and
// ends his jump once he has reached the floor line; the steps run from the
// frame after.
TEST_F(EventStepTest, TheLandingWaitBringsTheHeroDownFourPixelsAFrame) {
    hero.playerJumping = 1;
    hero.playerY = 290.0f;
    std::vector<bool> mayRun;
    for (int frame = 0; frame < 6; ++frame) mayRun.push_back(HeroHasLanded(304.0f));
    EXPECT_EQ(mayRun, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(hero.playerY, 306.0f) << "290 + 4 x 4: the line reached, no snap";
    EXPECT_EQ(hero.playerJumping, 0);
}

// A move adds its delta every frame before it compares, so a threshold
// already passed still costs one frame and one delta; the comparison is the
// step's own.
TEST_F(EventStepTest, AMoveAddsItsDeltaThenCompares) {
    eventState.eventStep = 7;
    float x = 330.0f;
    EXPECT_TRUE(MoveUntil(x, 2.0f, Reach::AtLeast, 320.0f, 8));
    EXPECT_EQ(x, 332.0f);
    EXPECT_EQ(eventState.eventStep, 8);
    // 15 frames from 85 to 100 by 1 with >= 100.
    x = 85.0f;
    eventState.eventStep = 2;
    int frames = 0;
    while (!MoveUntil(x, 1.0f, Reach::AtLeast, 100.0f, 3)) ++frames;
    EXPECT_EQ(frames + 1, 15);
    EXPECT_EQ(eventState.eventStep, 3);
    EXPECT_FALSE(Reached(100.0f, Reach::Above, 100.0f));
    EXPECT_TRUE(Reached(100.0f, Reach::AtMost, 100.0f));
    EXPECT_FALSE(Reached(100.0f, Reach::Below, 100.0f));
}

// A music change deletes the music that plays and loops the new file from
// its loop point; after a boss death left none, it only starts the new one.
// Silencing deletes it and leaves none; stopping keeps the handle.
TEST_F(EventStepTest, MusicChangesReplaceTheMusicWithItsLoopPoint) {
    HeadlessSetRecordMask(kRecordSound);
    musicHandle = 0;
    ChangeEventMusic(EventMusicBossBattle);
    EXPECT_TRUE(Calls("DeleteSoundMem").empty());
    std::vector<HeadlessCall> loops = Calls("SetLoopPosSoundMem");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].a, 2060);
    std::vector<HeadlessCall> plays = Calls("PlaySoundMem");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].handle, musicHandle);
    EXPECT_EQ(plays[0].a, 3) << "looped";
    EXPECT_EQ(plays[0].b, 1) << "from the start";
    const int32_t first = musicHandle;
    ChangeEventMusic(EventMusicChildren);
    EXPECT_EQ(CountCalls("DeleteSoundMem", first), 1);
    EXPECT_EQ(Calls("SetLoopPosSoundMem").back().a, 5850);
    StopEventMusic();
    EXPECT_EQ(CountCalls("StopSoundMem", musicHandle), 1);
    EXPECT_NE(musicHandle, 0);
    SilenceEventMusic();
    EXPECT_EQ(musicHandle, 0);
    EXPECT_EQ(Calls("DeleteSoundMem").size(), 2u);
}

// Waits hold the game inside the frame; a sound played to its end waits
// for it; a flash blends with the alpha it is given (out-of-range values
// reach the platform, which clamps them) or covers the screen opaque.
TEST_F(EventStepTest, WaitsSoundsAndFlashes) {
    GiveSound(kSndPhoneRing);
    HeadlessSetRecordMask(kRecordWait | kRecordSound | kRecordImage);
    eventState.eventStep = 6;
    const uint32_t clock = HeadlessClock();
    WaitThen(500, 7);
    EXPECT_EQ(eventState.eventStep, 7);
    EXPECT_GE(HeadlessClock() - clock, 500u);
    ASSERT_EQ(Calls("WaitTimer").size(), 1u);
    PlaySoundToEnd(kSndPhoneRing);
    EXPECT_EQ(Calls("PlaySoundMem").back().a, 0);
    DrawFullScreenFlash(GetColor(255, 0, 0), 300);
    DrawFullScreenFlash(GetColor(255, 255, 255), kOpaque);
    std::vector<HeadlessCall> boxes = Calls("DrawBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].blendMode, 1);
    EXPECT_EQ(boxes[0].a, 640);
    EXPECT_EQ(boxes[0].b, 480);
    EXPECT_EQ(boxes[1].blendMode, 0);
}

// Gifts, the hit points, the bullet clears and the end of an event.
TEST_F(EventStepTest, GiftsBulletsAndTheEnd) {
    GiveItems(ItemKind::SuperDango, 2);
    GiveItems(ItemKind::SuperDango, 2);
    EXPECT_EQ(gameState.itemCounts[ItemKind::SuperDango], 4);
    EXPECT_EQ(gameState.itemOwned[ItemKind::SuperDango], 1);
    playerStatus.playerHp = 20;
    RaiseMaxHp(50);
    EXPECT_EQ(gameState.playerMaxHp, 110);
    EXPECT_EQ(playerStatus.playerHp, 70);
    RefillHp();
    EXPECT_EQ(playerStatus.playerHp, 110);
    for (EnemyBullet& b : field.enemyBullets) b.active = 1;
    field.playerShots[0].active = 1;
    ClearEnemyBulletsUpTo(300);
    EXPECT_EQ(field.enemyBullets[299].active, 0);
    EXPECT_EQ(field.enemyBullets[300].active, 1);
    ClearEnemyBulletsUpTo(kEnemyBulletSlots);
    EXPECT_EQ(field.enemyBullets[499].active, 0);
    EXPECT_EQ(field.playerShots[0].active, 1) << "the hero's shots stay";
    // The end: the record cleared, the room left as it was asked for.
    gameState.roomId = 1;
    eventState.eventStep = 35;
    eventState.talkZone = 2;
    eventState.arrivedByElevator = 1;
    EndEventWithFlag(StoryFlag::GatheringSeen);
    EXPECT_EQ(gameState.eventFlags[StoryFlag::GatheringSeen], 1);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(eventState.arrivedByElevator, 0);
    EXPECT_EQ(eventState.coinX[0], 0.0f) << "room 1 has no coins to put back";
    RequestRoomKeepingPrevious(5);
    EXPECT_EQ(gameState.roomId, 5);
    EXPECT_EQ(sceneId, SceneId::RoomLoad);
}

// The ending loads the staff roll's seventeen pages by name, in page order.
TEST_F(EventStepTest, TheStaffRollPagesLoadInOrder) {
    HeadlessSetRecordMask(kRecordLoad);
    LoadStaffRollPages();
    std::vector<HeadlessCall> loads = Calls("LoadGraph");
    ASSERT_EQ(loads.size(), 17u);
    EXPECT_EQ(loads[0].file, U8(u8"./dat/img/board/スタッフロール.png"));
    EXPECT_EQ(loads[1].file, U8(u8"./dat/img/board/スタッフロール２.png"));
    EXPECT_EQ(loads[16].file, U8(u8"./dat/img/board/スタッフロール１７.png"));
}

// The item screen redraws the hero in his talking pose, the front layer of
// rooms that lie over him (room 94: the second layer, 2 pixels low) and the
// translucent water, in that order, over the still.
TEST_F(EventStepTest, TheItemScreenRedrawsTheHeroForegroundAndWater) {
    GiveHeroFrames();
    GiveImage(kImgMessageWindow);
    field.roomLayerB = MakeGraph(8, 8);
    worldBounds = WorldRect{0.0f, 0.0f, 2999.0f, 799.0f, 3000.0f, 800.0f};
    gameState.roomId = 94;
    hero.playerX = 300.0f;
    hero.playerY = 400.0f;
    sceneId = SceneId::ItemObtained;
    obtainedItemIndex = ItemKind::Dango;
    HeadlessSetRecordMask(kRecordImage);
    Step();
    std::vector<std::string> order;
    for (const HeadlessCall& c : HeadlessCalls()) {
        if (c.handle == playerFormFrames[0][10]) order.push_back("hero");
        if (c.handle == field.roomLayerB) {
            order.push_back("layer");
            EXPECT_EQ(c.x, 1500);
            EXPECT_EQ(c.y, 402);
        }
        if (c.call == "DrawBox") {
            order.push_back("water");
            EXPECT_EQ(c.blendMode, 1);
            EXPECT_EQ(c.blendParam, 100);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"hero", "layer", "water"}));
}

// The room switch: rooms 0, 1, 2, 4, 5, 6, 7 and 10 of the low script and
// the 129 scripted rooms of the high one have a script; the 39 others do
// nothing. Each switch runs only its own range.
TEST_F(EventStepTest, TheRoomSwitchFindsEveryScriptedRoom) {
    const std::set<int32_t> unscripted = {3,   8,   9,   16,  17,  18,  34,  35,  36,  37,  38,  39,  40,
                                          41,  42,  43,  45,  46,  88,  89,  90,  91,  92,  103, 104, 105,
                                          107, 109, 144, 145, 151, 154, 155, 158, 168, 169, 172, 173, 174};
    int scripted = 0;
    for (int32_t room = 0; room <= 175; ++room) {
        EXPECT_EQ(FindRoomScript(room) == nullptr, unscripted.count(room) == 1) << "room " << room;
        scripted += FindRoomScript(room) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(scripted, 8 + 129);
    EXPECT_EQ(FindRoomScript(-1), nullptr);
    EXPECT_EQ(FindRoomScript(176), nullptr);
    // Room 1's script draws its save point: through the low switch only.
    GiveImage(kImgSavePenpen);
    HeadlessSetRecordMask(kRecordImage);
    gameState.roomId = 1;
    gameState.storyStage = 1;
    RunRoomEventsHigh();
    EXPECT_EQ(Calls("DrawRotaGraph").size(), 0u);
    RunRoomEventsLow();
    EXPECT_EQ(Calls("DrawRotaGraph").size(), 1u);
    RunRoomEvents();
    EXPECT_EQ(Calls("DrawRotaGraph").size(), 2u);
}
