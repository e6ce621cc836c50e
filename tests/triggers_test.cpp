// The room triggers and fixtures: zone bounds, the fresh Up press, what each
// trigger refuses, hazards, talks, chests with the item-obtained screen,
// save points, exits and the vehicle.
#include <string>
#include <vector>

#include "event_fixture.h"

#include "action/field_steps.h"
#include "events/room_fixtures.h"
#include "frame/story_flags.h"
#include "story/talk/shared_talks.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/menu_state.h"
#include "frame/scene.h"
#include "screens/item_obtained.h"
#include "world/field.h"
#include "world/room_coins.h"

namespace {

class TriggerTest : public EventTest {
protected:
    static void Place(float x, float y) {
        hero.playerX = x;
        hero.playerY = y;
    }
    // The room-change request of a trigger, or none.
    static bool ChangedRoom() { return sceneId == SceneId::RoomLoad; }
    static void Stay() {
        sceneId = SceneId::InGame;
        gameState.roomId = 20;
        gameState.previousRoomId = 0;
        gameState.entryPointId = 0;
    }
};

void TheDoor() {
    TryEnterDoor(100, 200, 50, 150, 20, 21, 1, 3);
}

}  // namespace

// Left and top bounds are inside, right and bottom outside, compared as
// floats.
TEST_F(TriggerTest, ZonesIncludeTheirLeftAndTopBoundsOnly) {
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {100.0f, 50.0f, true},    {99.99f, 100.0f, false}, {199.99f, 149.99f, true},
        {200.0f, 100.0f, false},  {150.0f, 150.0f, false}, {150.0f, 49.99f, false},
    };
    for (const Case& c : cases) {
        Stay();
        Place(c.x, c.y);
        EventFrame(TheDoor, {LogicalButton::Up});
        EXPECT_EQ(ChangedRoom(), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(gameState.roomId, c.inside ? 21 : 20);
        EXPECT_EQ(gameState.previousRoomId, c.inside ? 20 : 0);
        EXPECT_EQ(gameState.entryPointId, c.inside ? 3 : 0);
        ReadInput({});
    }
}

// Up held while walking into the door does nothing; it must go down inside
// the zone. A press while jumping, sliding, in a special attack, after an
// event's step in the same frame, or under the game-over overlay is lost.
TEST_F(TriggerTest, ADoorWantsAFreshUpPressInsideItsZone) {
    GiveDoorSound(1);
    HeadlessSetRecordMask(kRecordSound);
    Stay();
    Place(80.0f, 100.0f);
    EventFrame(TheDoor, {LogicalButton::Up});
    for (float x = 90.0f; x <= 130.0f; x += 10.0f) {
        Place(x, 100.0f);
        EventFrame(TheDoor, {LogicalButton::Up});
    }
    EXPECT_FALSE(ChangedRoom());
    EventFrame(TheDoor);
    EXPECT_FALSE(ChangedRoom());
    EventFrame(TheDoor, {LogicalButton::Up});
    EXPECT_TRUE(ChangedRoom());
    EXPECT_EQ(CountCalls("PlaySoundMem", doorSounds[1]), 1);
    EXPECT_EQ(Calls("PlaySoundMem").back().a, 1) << "in the background";

    struct Refusal {
        const char* what;
        void (*set)();
    };
    const Refusal refusals[] = {
        {"jumping", [] { hero.playerJumping = 1; }},
        {"sliding", [] { playerStatus.playerSliding = 1; }},
        {"special", [] { playerStatus.specialActive = 1; }},
        {"game over", [] { sceneId = SceneId::GameOver; }},
    };
    for (const Refusal& r : refusals) {
        Stay();
        hero.playerJumping = 0;
        playerStatus.playerSliding = playerStatus.specialActive = 0;
        r.set();
        EventFrame(TheDoor);
        EventFrame(TheDoor, {LogicalButton::Up});
        EXPECT_EQ(gameState.roomId, 20) << r.what;
    }
    hero.playerJumping = 0;
    playerStatus.playerSliding = playerStatus.specialActive = 0;
    // An event that ran before the door in this frame; one after it does not
    // matter.
    Stay();
    EventFrame(TheDoor);
    EventFrame([] { eventState.eventActive = 1; TheDoor(); }, {LogicalButton::Up});
    EXPECT_FALSE(ChangedRoom());
    EventFrame(TheDoor);
    EventFrame([] { TheDoor(); eventState.eventActive = 1; }, {LogicalButton::Up});
    EXPECT_TRUE(ChangedRoom());
}

// Walk-off exits fire in the first frame in the zone with the direction
// held, whatever else runs (but not in a jump); a touch exit needs nothing
// at all. Neither writes the entry point.
TEST_F(TriggerTest, ExitsFireOnTheHeldDirectionOrOnTouch) {
    GiveDoorSound(2);
    const ExitFixture exits[] = {
        {ExitKind::WalkRight, 600, 660, 300, 340, 20, 22, 2},
        {ExitKind::WalkLeft, -10, 16, 300, 340, 20, 19, 2},
        {ExitKind::Touch, 404, 480, 470, 490, 20, 23, 0},
    };
    auto script = [&exits] { RunExits(exits); };
    gameState.entryPointId = 0;
    Stay();
    Place(599.0f, 320.0f);
    EventFrame(script, {LogicalButton::Right});
    EXPECT_FALSE(ChangedRoom()) << "left of the exit's left limit";
    Place(600.0f, 320.0f);
    playerStatus.playerSliding = 1;
    eventState.eventActive = 1;
    EventFrame(script, {LogicalButton::Right});
    EXPECT_TRUE(ChangedRoom());
    EXPECT_EQ(gameState.roomId, 22);
    playerStatus.playerSliding = 0;
    Stay();
    hero.playerJumping = 1;
    Place(5.0f, 320.0f);
    EventFrame(script, {LogicalButton::Left});
    EXPECT_FALSE(ChangedRoom()) << "a walk-off exit refuses a jump";
    Place(420.0f, 480.0f);
    EventFrame(script);
    EXPECT_TRUE(ChangedRoom()) << "a touch exit takes a jumping hero";
    EXPECT_EQ(gameState.roomId, 23);
    EXPECT_EQ(gameState.previousRoomId, 20);
    EXPECT_EQ(gameState.entryPointId, 0);
}

// The vehicle shuttles between rooms 157 and 167; from any other room it
// goes to 157 as if from 167.
TEST_F(TriggerTest, TheVehicleSwapsRooms157And167) {
    GiveSound(kSndVehicle);
    HeadlessSetRecordMask(kRecordSound);
    const int32_t from[] = {157, 167, 20};
    const int32_t to[] = {167, 157, 157};
    for (int i = 0; i < 3; ++i) {
        Stay();
        gameState.roomId = from[i];
        Place(100.0f, 100.0f);
        EventFrame([] { TrySwapVehicleRooms(110, 90, 130); });
        EventFrame([] { TrySwapVehicleRooms(110, 90, 130); }, {LogicalButton::Up});
        EXPECT_EQ(gameState.roomId, to[i]);
        EXPECT_EQ(gameState.previousRoomId, to[i] == 167 ? 157 : 167);
        EXPECT_TRUE(ChangedRoom());
    }
    EXPECT_EQ(CountPlays(kSndVehicle), 3);
}

// Hazards: the floor zone's right edge is outside and its surface inside;
// the wall's line and both y ends are inside; a hurt hero takes nothing; a
// hit below 0 leaves 0 with both sounds, and nothing acts on a dead hero.
TEST_F(TriggerTest, HazardsHurtOnceAndStopAtZero) {
    GiveSound(kSndHurt);
    GiveSound(kSndDefeated);
    HeadlessSetRecordMask(kRecordSound);
    struct Case {
        const char* what;
        float x, y;
        void (*hazard)();
        bool hit;
        uint8_t side;
    };
    const Case cases[] = {
        {"floor: x at its right edge", 2810.0f, 700.0f, [] { HurtInFloorZone(2810, 665, 10); }, false, 0},
        {"floor: feet on the surface", 2809.0f, 649.0f, [] { HurtInFloorZone(2810, 665, 10); }, true, 0},
        {"floor: feet above it", 2000.0f, 648.9f, [] { HurtInFloorZone(2810, 665, 10); }, false, 0},
        {"wall 1: right edge on the line", 3782.0f, 120.0f, [] { HurtBeyondWall(1, 3798, 0, 120, 10); }, true, 1},
        {"wall 1: below its band", 3790.0f, 120.5f, [] { HurtBeyondWall(1, 3798, 0, 120, 10); }, false, 0},
        {"wall 0: left edge on the line", 116.0f, 190.0f, [] { HurtBeyondWall(0, 100, 190, 445, 5); }, true, 0},
        {"wall 0: left edge short of it", 116.5f, 300.0f, [] { HurtBeyondWall(0, 100, 190, 445, 5); }, false, 0},
    };
    for (const Case& c : cases) {
        playerStatus = PlayerStatus{};
        playerStatus.playerHp = 60;
        playerStatus.knockbackSide = 7;
        hero.invincibleFrames = 0;
        Place(c.x, c.y);
        c.hazard();
        EXPECT_EQ(playerStatus.playerHp < 60, c.hit) << c.what;
        if (!c.hit) continue;
        EXPECT_EQ(playerStatus.playerHurt, 1) << c.what;
        EXPECT_EQ(playerStatus.knockbackActive, 1) << c.what;
        EXPECT_EQ(playerStatus.knockbackSide, c.side) << c.what;
        EXPECT_EQ(hero.invincibleFrames, 90) << c.what;
        // Hurt: a second call takes nothing.
        const int32_t hp = playerStatus.playerHp;
        c.hazard();
        EXPECT_EQ(playerStatus.playerHp, hp) << c.what;
    }
    EXPECT_EQ(CountPlays(kSndHurt), 3);
    EXPECT_EQ(CountPlays(kSndDefeated), 0);
    playerStatus = PlayerStatus{};
    playerStatus.playerHp = 5;
    Place(3782.0f, 60.0f);
    HurtBeyondWall(1, 3798, 0, 120, 15);
    EXPECT_EQ(playerStatus.playerHp, 0);
    EXPECT_EQ(CountPlays(kSndHurt), 4);
    EXPECT_EQ(CountPlays(kSndDefeated), 1);
    playerStatus.playerHurt = 0;
    HurtBeyondWall(1, 3798, 0, 120, 15);
    Place(100.0f, 700.0f);
    HurtInFloorZone(2810, 665, 10);
    EXPECT_EQ(CountPlays(kSndHurt), 4) << "a dead hero is hurt no more";
    EXPECT_EQ(CountPlays(kSndDefeated), 1);
}

// A talk turns the actor and the hero to each other (an actor at the hero's
// very x faces left), sets talkStarted and plays the talk sound.
TEST_F(TriggerTest, TalkTurnsActorAndHeroToEachOther) {
    GiveSound(kSndTalkOn);
    HeadlessSetRecordMask(kRecordSound);
    const float actorXs[] = {300.0f, 200.0f, 250.0f};
    const uint8_t actorFacings[] = {1, 0, 1};
    const int32_t heroFacings[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        ReadInput({});
        ClearEventState();
        eventState.actorX[4] = actorXs[i];
        Place(250.0f, 100.0f);
        int32_t result = -1;
        EventFrame([&result] { result = TryTalkToActor(200, 300, 50, 150, 4); }, {LogicalButton::Up});
        EXPECT_EQ(result, 1);
        EXPECT_EQ(eventState.actorFacing[4], actorFacings[i]);
        EXPECT_EQ(hero.playerFacing, heroFacings[i]);
        EXPECT_EQ(eventState.talkStarted, 1);
        EventFrame([&result] { result = TryTalkToActor(200, 300, 50, 150, 4); }, {LogicalButton::Up});
        EXPECT_EQ(result, 0) << "held Up";
    }
    EXPECT_EQ(CountPlays(kSndTalkOn), 3);
}

// ---- Chests, the item-obtained screen, save points -----------------------------

namespace {

constexpr ChestFixture kChests[] = {
    {46, 7, 16, 67},   // a man-sized dango
    {47, 9, 233, 181}, // a life fragment
    {56, 14, 112, 115},// the star (treasure 4)
    {10, 8, 400, 300}, // the costume set
};

void ChestRoom() {
    RunChestTriggers(kChests);
    DrawChests(kChests);
}

}  // namespace

// A chest opens once: the click plays to its end, the item is counted and
// owned, the chest is marked, and the item-obtained screen shows the still
// of the field with "…を手に入れた。" until X, Z or C (pressed afresh)
// closes it. The chest is not drawn or offered again.
TEST_F(TriggerTest, AChestOpensOnceAndTheItemScreenShowsItsItem) {
    GiveDoorSound(3);
    GiveSound(kSndItemObtained);
    GiveImage(kImgTreasureChest);
    GiveImage(kImgMessageWindow);
    GiveHeroFrames();
    itemIcons[ItemKind::ManDango] = MakeGraph(8, 8);
    HeadlessSetRecordMask(kRecordSound | kRecordImage | kRecordText | kRecordLoad);
    Place(16.0f, 80.0f);
    EventFrame(ChestRoom, {LogicalButton::Up});
    ASSERT_EQ(sceneId, SceneId::ItemObtained);
    EXPECT_EQ(CountCalls("PlaySoundMem", doorSounds[3]), 1);
    EXPECT_EQ(Calls("PlaySoundMem").front().a, 0) << "played to its end";
    EXPECT_EQ(gameState.chestOpened[46], 1);
    EXPECT_EQ(gameState.itemOwned[ItemKind::ManDango], 1);
    EXPECT_EQ(gameState.itemCounts[ItemKind::ManDango], 1);
    EXPECT_EQ(obtainedItemIndex, ItemKind::ManDango);
    EXPECT_EQ(eventState.actorX[11], 16.0f) << "the first chest's place in slot 11";
    // The in-game frame takes the still and plays the jingle.
    CaptureObtainedItemScene();
    const int32_t still = sceneSnapshot;
    EXPECT_EQ(CountPlays(kSndItemObtained), 1);
    HeadlessClearCalls();
    Step({LogicalButton::Up});  // Up is no closing key
    Step({LogicalButton::Up});
    EXPECT_EQ(sceneId, SceneId::ItemObtained);
    std::vector<std::string> texts = DrawnTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), U8(u8"漢団子を手に入れた。"));
    bool iconDrawn = false;
    for (const HeadlessCall& c : Calls("DrawGraph")) iconDrawn = iconDrawn || (c.handle == itemIcons[ItemKind::ManDango] && c.x == 125 && c.y == 392);
    EXPECT_TRUE(iconDrawn);
    hero.jumpLatch = 0;
    Step({LogicalButton::C});
    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_EQ(hero.jumpLatch, 1);
    EXPECT_EQ(CountCalls("DeleteGraph", still), 1);
    // Not offered again, not drawn again.
    HeadlessClearCalls();
    EventFrame(ChestRoom);
    EventFrame(ChestRoom, {LogicalButton::Up});
    EXPECT_EQ(sceneId, SceneId::InGame);
    EXPECT_EQ(gameState.itemCounts[ItemKind::ManDango], 1);
    int chestsDrawn = 0;
    for (const HeadlessCall& c : Calls("DrawRotaGraph")) chestsDrawn += c.handle == ImageHandle(kImgTreasureChest) && c.x == 16 ? 1 : 0;
    EXPECT_EQ(chestsDrawn, 0);
    EXPECT_EQ(CountCalls("PlaySoundMem", doorSounds[3]), 0);
}

// What each kind of item records: a life fragment also raises the hit
// points and their maximum; a treasure marks only its chest; the costume
// set records nothing, and closing its screen at stage 6 moves the story to
// 7 (only there).
TEST_F(TriggerTest, WhatAChestRecordsByItemKind) {
    playerStatus.playerHp = 60;
    Place(233.0f, 190.0f);
    EventFrame(ChestRoom, {LogicalButton::Up});
    EXPECT_EQ(gameState.playerMaxHp, 65);
    EXPECT_EQ(playerStatus.playerHp, 65);
    EXPECT_EQ(gameState.itemCounts[ItemKind::LifeFragment], 1);
    EXPECT_EQ(gameState.chestOpened[47], 1);
    Stay();
    Place(112.0f, 120.0f);
    EventFrame(ChestRoom);
    EventFrame(ChestRoom, {LogicalButton::Up});
    EXPECT_EQ(gameState.chestOpened[56], 1);
    EXPECT_EQ(obtainedItemIndex, 14);
    uint8_t owned[10] = {};
    owned[ItemKind::LifeFragment] = 1;
    EXPECT_EQ(0, memcmp(gameState.itemOwned, owned, sizeof owned));
    for (int32_t stage : {6, 7}) {
        Stay();
        gameState.storyStage = stage;
        Place(400.0f, 300.0f);
        EventFrame(ChestRoom);
        EventFrame(ChestRoom, {LogicalButton::Up});
        EXPECT_EQ(sceneId, SceneId::ItemObtained);
        EXPECT_EQ(gameState.chestOpened[10], 0) << "the costume set keeps no record";
        EXPECT_EQ(gameState.itemCounts[ItemKind::CostumeSet], 0);
        Step({LogicalButton::X});
        EXPECT_EQ(sceneId, SceneId::InGame);
        EXPECT_EQ(gameState.storyStage, 7);
    }
}

// The screen's name line for every kind of index: a treasure shows its
// picture from the room's treasure pictures, the costume set no picture.
TEST_F(TriggerTest, TheItemScreenNamesTreasuresAndTheCostumeSet) {
    field.treasureImages[0] = MakeGraph(8, 8);
    field.treasureImages[45] = MakeGraph(8, 8);
    HeadlessSetRecordMask(kRecordImage | kRecordText);
    struct Case {
        int32_t index;
        const char8_t* line;
        int32_t picture;
    };
    const Case cases[] = {
        {10, u8"アロマポットを手に入れた。", field.treasureImages[0]},
        {55, u8"眠る不死鳥を手に入れた。", field.treasureImages[45]},
        {8, u8"衣装セットを手に入れた。", 0},
        {20, u8"ＢＣ･ＢＯＸを手に入れた。", 0},
    };
    for (const Case& c : cases) {
        HeadlessClearCalls();
        sceneId = SceneId::ItemObtained;
        obtainedItemIndex = c.index;
        Step();
        EXPECT_EQ(DrawnTexts().back(), U8(c.line));
        EXPECT_EQ(Calls("DrawGraph").back().handle, c.picture) << c.index;
    }
}

// A save point: the penguin drawn at its place (kept in slot 10), full hit
// points, the prompt sound to its end, the frame drawn so far kept for the
// save screen, scene Save. Its left bound is the fixture's x - 10.
TEST_F(TriggerTest, ASavePointRefillsAndOpensTheSaveScreen) {
    GiveSound(kSndSavePrompt);
    GiveImage(kImgSavePenpen);
    HeadlessSetRecordMask(kRecordSound | kRecordImage);
    const SavePointFixture point{510, 304, 10};
    auto script = [&point] { RunSavePoint(point); };
    playerStatus.playerHp = 3;
    Place(499.9f, 304.0f);
    EventFrame(script, {LogicalButton::Up});
    EXPECT_EQ(sceneId, SceneId::InGame) << "left of x - 10";
    EXPECT_EQ(eventState.actorX[10], 510.0f);
    Place(500.0f, 304.0f);
    EventFrame(script);
    EventFrame(script, {LogicalButton::Up});
    EXPECT_EQ(sceneId, SceneId::Save);
    EXPECT_EQ(playerStatus.playerHp, gameState.playerMaxHp);
    ASSERT_EQ(CountPlays(kSndSavePrompt), 1);
    EXPECT_EQ(Calls("PlaySoundMem").back().a, 0);
    EXPECT_EQ(CountCalls("GetDrawScreenGraph", sceneSnapshot), 1);
}

// Talk zones are offered only while no event ran in the frame; the first
// zone the hero addresses wins. A locked door's notice starts in the next
// frame, shows its message and ends, putting a coin room's coins back.
TEST_F(TriggerTest, TalkZonesAndTheLockedDoorsNotice) {
    const TalkZoneFixture zones[] = {
        {100, 200, 50, 150, 1, 2},
        {150, 250, 50, 150, 2, 3},
    };
    auto offer = [&zones] { OfferTalkZones(zones); };
    Place(160.0f, 100.0f);
    EventFrame([&offer] { eventState.eventActive = 1; offer(); }, {LogicalButton::Up});
    EXPECT_EQ(eventState.talkZone, 0) << "an event ran before the zones";
    EventFrame(offer);
    EventFrame(offer, {LogicalButton::Up});
    EXPECT_EQ(eventState.talkZone, 2) << "the first zone that answers";
    EXPECT_EQ(eventState.talkStarted, 1);

    ClearEventState();
    gameState.roomId = 63;
    SetupRoomCoins();
    const float coin = eventState.coinX[0];
    ASSERT_NE(coin, kNoCoinX) << "room 63 has coins";
    auto lockedRoom = [] {
        RunLockedDoorNotice();
        if (gameState.eventFlags[StoryFlag::Room64Unlocked] == 0) OfferLockedDoorNotice(426, 466, 352, 452);
    };
    Place(440.0f, 400.0f);
    EventFrame(lockedRoom);
    EventFrame(lockedRoom, {LogicalButton::Up});
    EXPECT_EQ(eventState.talkZone, kLockedDoorTalkZone);
    EXPECT_EQ(eventState.messageWindowState, 0) << "the notice starts in the next frame";
    EventFrame(lockedRoom);
    EXPECT_EQ(eventState.eventActive, 1);
    EXPECT_EQ(Row(0), U8(u8"ロ"));
    EventFrame(lockedRoom, {LogicalButton::Z});
    EventFrame(lockedRoom);
    EXPECT_EQ(eventState.talkZone, 0);
    EXPECT_EQ(eventState.coinX[0], coin) << "the room's coins are back";
}
