// The elevator: a stop's door and its door sequence, the hall's panel and
// menus, the ride and the arrival at the other end.
#include <string>
#include <vector>

#include "event_fixture.h"

#include "events/event_steps.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "world/field.h"

namespace {

class ElevatorTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        GiveDoorSound(4);
        GiveSound(kSndSky);
        GiveSound(kSndElevatorMove);
        GiveSound(kSndTalkOn);
        GiveSound(kSndMenuClose);
        GiveImage(kImgElevatorOpen);
        GiveHeroFrames();
        HeadlessSetRecordMask(kRecordSound);
    }
    static int64_t Flips() { return HeadlessGetCounters().flips; }
    static int Draws(const char* call, int handle) { return CountCalls(call, handle); }

    // Room 11's elevator door.
    static void StopDoor() {
        if (eventState.eventActive == 0 && hero.playerX >= 123.0f) TryEnterElevator(155, 290, 320, 123, 288, 11, 7);
    }

    // The pages a menu shows, following "これ以外" (row 3) from the first
    // page until it comes back there or the menu closes.
    static std::vector<std::vector<std::string>> PagesOf(int32_t menu) {
        ClearEventState();
        elevatorMenu = menu;
        EventFrame(RunElevatorMenu);  // step 0 leads to the first page
        std::vector<std::vector<std::string>> pages;
        for (int page = 0; page < 8; ++page) {
            EventFrame(RunElevatorMenu);
            if (elevatorMenu == 0) break;
            pages.push_back({Row(0), Row(1), Row(2)});
            eventState.choiceCursor = 2;
            EventFrame(RunElevatorMenu, {LogicalButton::X});
            if (eventState.eventStep == 1) break;
        }
        return pages;
    }
};

}  // namespace

// Up at a stop's door: the room without the hero and the open door with
// the hero in front of it are each held 45 passes (88 flips in all) with the
// door sound twice; the sky loop stops; the hall is asked for with
// previousRoomId = the stop and arrivedByElevator = 1; both pictures are
// deleted and the moving sound plays.
TEST_F(ElevatorTest, AStopsDoorPlaysTheDoorSequenceAndAsksForTheHall) {
    HeadlessSetRecordMask(kRecordImage | kRecordSound | kRecordLoad);
    gameState.roomId = 11;
    hero.playerX = 140.0f;
    hero.playerY = 304.0f;
    const int64_t flips = Flips();
    EventFrame(StopDoor, {LogicalButton::Up});
    EXPECT_EQ(Flips() - flips, 88);
    EXPECT_EQ(gameState.previousRoomId, 11);
    EXPECT_EQ(gameState.roomId, 7);
    EXPECT_EQ(eventState.arrivedByElevator, 1);
    EXPECT_EQ(eventState.eventActive, 0);
    EXPECT_EQ(hero.playerY, 20000.0f) << "parked off the map";
    EXPECT_EQ(CountCalls("StopSoundMem", soundHandles[kSndSky]), 1);
    EXPECT_EQ(CountCalls("PlaySoundMem", doorSounds[4]), 2);
    EXPECT_EQ(CountPlays(kSndElevatorMove), 1);
    std::vector<HeadlessCall> doors;
    for (const HeadlessCall& c : Calls("DrawGraph")) {
        if (c.handle == ImageHandle(kImgElevatorOpen)) doors.push_back(c);
    }
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0].x, 123);
    EXPECT_EQ(doors[0].y, 288);
    EXPECT_EQ(doors[0].a, 0) << "opaque";
    EXPECT_EQ(Draws("DrawRotaGraph", playerFormFrames[0][4]), 1) << "the hero standing where he was";
    std::vector<HeadlessCall> captures = Calls("GetDrawScreenGraph");
    ASSERT_EQ(captures.size(), 2u);
    EXPECT_EQ(Draws("DrawGraph", captures[0].handle), 45) << "the room without the hero";
    EXPECT_EQ(Draws("DrawGraph", captures[1].handle), 45) << "the open door";
    EXPECT_EQ(Draws("DeleteGraph", captures[0].handle), 1);
    EXPECT_EQ(Draws("DeleteGraph", captures[1].handle), 1);
    EXPECT_EQ(sceneId, SceneId::RoomLoad);
}

// A door held since an earlier frame, a jump or a closing window: a press
// carried into the zone does nothing; a window closed during the first
// picture ends both loops, and the room change is still asked for.
TEST_F(ElevatorTest, AHeldUpDoesNothingAndAClosedWindowCutsTheSequenceShort) {
    gameState.roomId = 11;
    hero.playerX = 100.0f;
    hero.playerY = 304.0f;
    EventFrame(StopDoor, {LogicalButton::Up});
    hero.playerX = 140.0f;
    EventFrame(StopDoor, {LogicalButton::Up});
    EXPECT_EQ(sceneId, SceneId::InGame);
    hero.playerJumping = 1;
    EventFrame(StopDoor);
    EventFrame(StopDoor, {LogicalButton::Up});
    EXPECT_EQ(sceneId, SceneId::InGame);
    hero.playerJumping = 0;
    EventFrame(StopDoor);
    const int liveGraphs = HeadlessGetCounters().liveGraphs;
    HeadlessCloseAtFlip(3);
    const int64_t flips = Flips();
    EventFrame(StopDoor, {LogicalButton::Up});
    EXPECT_EQ(Flips() - flips, 3);
    EXPECT_EQ(sceneId, SceneId::RoomLoad);
    EXPECT_EQ(gameState.roomId, 7);
    EXPECT_EQ(eventState.arrivedByElevator, 1);
    EXPECT_EQ(HeadlessGetCounters().liveGraphs, liveGraphs) << "both pictures deleted";
}

// The hall's panel opens the menu of an odd stage from 7 to 21; at any other
// stage it only stops the hero with the talk sound.
TEST_F(ElevatorTest, ThePanelOpensTheMenuOfTheStage) {
    gameState.roomId = 7;
    for (int32_t stage = 0; stage <= 21; ++stage) {
        elevatorMenu = 0;
        gameState.storyStage = stage;
        hero.playerX = 600.0f;
        hero.playerY = 179.0f;
        hero.playerSpeedX = 50.0f;
        EventFrame(CheckElevatorPanel);
        EventFrame(CheckElevatorPanel, {LogicalButton::Up});
        const int32_t expected = stage >= 7 && stage % 2 == 1 ? (stage - 5) / 2 : 0;
        EXPECT_EQ(elevatorMenu, expected) << "stage " << stage;
        EXPECT_EQ(hero.playerSpeedX, 0.0f) << "stage " << stage;
    }
    EXPECT_EQ(CountPlays(kSndTalkOn), 22);
    hero.playerX = 629.0f;  // the zone ends before 629
    elevatorMenu = 0;
    EventFrame(CheckElevatorPanel);
    EventFrame(CheckElevatorPanel, {LogicalButton::Up});
    EXPECT_EQ(elevatorMenu, 0);
}

// Every menu's pages, two stops a page in the stops' order, "これ以外" to
// turn the page and back to the first from the last; a menu of one page or
// an odd count of stops offers "やっぱり行かない".
TEST_F(ElevatorTest, EveryMenuShowsItsPagesInOrder) {
    const std::string s11 = U8(u8"忘却ゾルネ:上層"), s19 = U8(u8"忘却ゾルネ:中層"), s26 = U8(u8"忘却ゾルネ:下層");
    const std::string s44 = U8(u8"遺跡ゾルネ:上層"), s58 = U8(u8"遺跡ゾルネ:中層･研究所前"), s71 = U8(u8"遺跡ゾルネ:下層");
    const std::string s87 = U8(u8"天底ゾルネ:入り口"), s106 = U8(u8"天底ゾルネ:王宮前"), s0 = U8(u8"天底ゾルネ:王宮内");
    const std::string more = U8(u8"これ以外"), stay = U8(u8"やっぱり行かない");
    using Pages = std::vector<std::vector<std::string>>;
    const Pages p1 = {{s11, s19, more}};
    const Pages expected[9] = {
        {},
        {{s11, s19, stay}},
        {{s11, s19, more}, {s26, stay, more}},
        {{s11, s19, more}, {s26, s44, more}},
        {{s11, s19, more}, {s26, s44, more}, {s58, stay, more}},
        {{s11, s19, more}, {s26, s44, more}, {s58, s71, more}},
        {{s11, s19, more}, {s26, s44, more}, {s58, s71, more}, {s87, stay, more}},
        {{s11, s19, more}, {s26, s44, more}, {s58, s71, more}, {s87, s106, more}},
        {{s11, s19, more}, {s26, s44, more}, {s58, s71, more}, {s87, s106, more}, {s0, stay, more}},
    };
    for (int32_t menu = 1; menu <= 8; ++menu) {
        EXPECT_EQ(PagesOf(menu), expected[menu]) << "menu " << menu;
        if (menu == 1) {
            EXPECT_EQ(elevatorMenu, 0) << "menu 1's third line closes it";
        } else {
            EXPECT_EQ(eventState.eventStep, 1) << "menu " << menu << " turns back to its first page";
        }
    }
}

// "やっぱり行かない" closes a menu at once; C held for a second frame closes
// it from any page with the closing sound.
TEST_F(ElevatorTest, MenusCloseByTheirLineOrByCHeld) {
    for (int32_t menu : {2, 4, 6, 8}) {
        ClearEventState();
        elevatorMenu = menu;
        EventFrame(RunElevatorMenu);
        // The last page's second line.
        const int32_t pages = (menu + 2) / 2;
        for (int page = 1; page < pages; ++page) {
            eventState.choiceCursor = 2;
            EventFrame(RunElevatorMenu);
            EventFrame(RunElevatorMenu, {LogicalButton::X});
        }
        eventState.choiceCursor = 1;
        EventFrame(RunElevatorMenu);
        EventFrame(RunElevatorMenu, {LogicalButton::X});
        EventFrame(RunElevatorMenu);
        EXPECT_EQ(elevatorMenu, 0) << "menu " << menu;
        EXPECT_EQ(eventState.eventStep, 0) << "menu " << menu;
    }
    EXPECT_EQ(CountPlays(kSndMenuClose), 0) << "the line closes without a sound";
    elevatorMenu = 5;
    ClearEventState();
    EventFrame(RunElevatorMenu);
    EventFrame(RunElevatorMenu, {LogicalButton::C});
    EXPECT_EQ(elevatorMenu, 5);
    EventFrame(RunElevatorMenu, {LogicalButton::C});
    EXPECT_EQ(elevatorMenu, 0);
    EXPECT_EQ(CountPlays(kSndMenuClose), 1);
}

// A stop chosen in menu 8 rides in the next frame: the door sequence in the
// hall, then the stop with previousRoomId 7 and the arrival flag; room 0 is
// a stop like any other.
TEST_F(ElevatorTest, AChosenStopRidesInTheNextFrame) {
    gameState.roomId = 7;
    const int32_t stops[] = {11, 19, 26, 44, 58, 71, 87, 106, 0};
    for (int32_t i = 0; i < 9; ++i) {
        ClearEventState();
        sceneId = SceneId::InGame;
        gameState.roomId = 7;
        elevatorMenu = 8;
        EventFrame(RunElevatorMenu);
        for (int page = 0; page < i / 2; ++page) {
            eventState.choiceCursor = 2;
            EventFrame(RunElevatorMenu);
            EventFrame(RunElevatorMenu, {LogicalButton::X});
        }
        eventState.choiceCursor = i % 2;
        EventFrame(RunElevatorMenu);
        EventFrame(RunElevatorMenu, {LogicalButton::X});
        EventFrame(RunElevatorMenu);
        EXPECT_EQ(elevatorDestination, stops[i]) << "chosen, not yet ridden";
        EXPECT_EQ(sceneId, SceneId::InGame);
        const int64_t flips = Flips();
        EventFrame(RunElevatorMenu);
        EXPECT_EQ(Flips() - flips, 88);
        EXPECT_EQ(gameState.roomId, stops[i]);
        EXPECT_EQ(gameState.previousRoomId, 7);
        EXPECT_EQ(sceneId, SceneId::RoomLoad);
        EXPECT_EQ(eventState.arrivedByElevator, 1);
        EXPECT_EQ(elevatorMenu, 0);
        EXPECT_EQ(elevatorDestination, 0);
    }
}

// The arrival: only after a ride (in the hall: from room 0 or a stop of 11
// and above); step 0 marks the event, step 1 opens the door over the hero
// set on the floor and holds the picture 45 passes, step 2 ends the event
// and writes the room's previousRoomId.
TEST_F(ElevatorTest, TheArrivalOpensTheDoorAndEndsTheEvent) {
    struct Case {
        int32_t room, from;
        uint8_t flag;
        bool arrives;
    };
    const Case cases[] = {
        {11, 7, 1, true}, {11, 7, 0, false}, {11, 12, 1, false},
        {7, 11, 1, true}, {7, 0, 1, true},   {7, 2, 1, false},
    };
    for (const Case& c : cases) {
        gameState.roomId = c.room;
        gameState.previousRoomId = c.from;
        eventState.arrivedByElevator = c.flag;
        EXPECT_EQ(ArrivedByElevator(), c.arrives) << c.room << " from " << c.from;
    }
    HeadlessSetRecordMask(kRecordImage | kRecordSound | kRecordLoad);
    const ElevatorArrival arrival{123, 288, 304, 11};
    gameState.roomId = 11;
    gameState.previousRoomId = 7;
    eventState.arrivedByElevator = 1;
    hero.playerX = 139.0f;
    hero.playerY = 20000.0f;
    EventFrame([&arrival] { RunElevatorArrival(arrival); });
    EXPECT_EQ(eventState.eventActive, 1);
    EXPECT_EQ(eventState.eventStep, 1);
    const int64_t flips = Flips();
    EventFrame([&arrival] { RunElevatorArrival(arrival); });
    EXPECT_EQ(Flips() - flips, 44);
    EXPECT_EQ(hero.playerY, 304.0f);
    EXPECT_EQ(eventState.eventStep, 2);
    EXPECT_EQ(CountCalls("PlaySoundMem", doorSounds[4]), 2);
    EXPECT_EQ(CountCalls("DrawGraph", sceneSnapshot), 45);
    EventFrame([&arrival] { RunElevatorArrival(arrival); });
    EXPECT_EQ(CountCalls("DeleteGraph", sceneSnapshot), 1);
    EXPECT_EQ(eventState.arrivedByElevator, 0);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(gameState.previousRoomId, 11);
    EXPECT_FALSE(ArrivedByElevator()) << "it plays once per ride";
}
