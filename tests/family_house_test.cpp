// The family house (room 4): who is home at each story stage, every talk
// played from the Up that starts it to its end (first talks set their flag
// once, later talks nothing), モモォ's treasure-book offer with its branches,
// the collection reward, the door; and scripted runs of the same through
// the replay runner on the stand-in world, walking to each resident.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "event_fixture.h"
#include "replay_scene_fixture.h"

#include "frame/story_flags.h"
#include "story/rooms/room_scripts.h"
#include "story/talk/talks.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "screens/treasure_book.h"

namespace {

constexpr int32_t kFamilyHouse = 4;

enum Resident : int32_t {
    Momoo,
    Mumuu,
    Mamaa,
    kResidentCount
};

// Where the hero stands to address each resident: inside its talk zone.
constexpr float kZoneX[kResidentCount] = {250.0f, 335.0f, 420.0f};
constexpr float kZoneY[kResidentCount] = {304.0f, 275.0f, 304.0f};
constexpr int32_t kDefaultFacing[kResidentCount] = {0, 1, 1};

// Who is home at a stage, with the talk flag of each (kNoFlag: the same
// greeting every time) and the talks expected first and later.
constexpr int16_t kAway = -2;
struct HomeAtStage {
    int32_t stage;
    int16_t flag[kResidentCount];
    const TalkTable* first[kResidentCount];
    const TalkTable* later[kResidentCount];
};

const HomeAtStage kHome[] = {
    {2,
     {kNoFlag, kNoFlag, kNoFlag},
     {&kMomooTalk2, &kMumuuTalk2, &kMamaaTalk2},
     {&kMomooTalk2, &kMumuuTalk2, &kMamaaTalk2}},
    {4,
     {StoryFlag::MomooStage4TalkHeard, StoryFlag::MumuuStage4TalkHeard, StoryFlag::MamaaStage4TalkHeard},
     {&kMomooFirstTalk4, &kMumuuFirstTalk4, &kMamaaFirstTalk4},
     {&kMomooLaterTalk4, &kMumuuLaterTalk4, &kMamaaLaterTalk4}},
    {7,
     {kAway, kAway, StoryFlag::MamaaStage7TalkHeard},
     {nullptr, nullptr, &kMamaaFirstTalk7},
     {nullptr, nullptr, &kMamaaLaterTalk7}},
    {9,
     {StoryFlag::MomooStage9TalkHeard, StoryFlag::MumuuStage9TalkHeard, StoryFlag::MamaaStage9TalkHeard},
     {&kMomooFirstTalk9, &kMumuuFirstTalk9, &kMamaaFirstTalk9},
     {&kMomooLaterTalk9, &kMumuuLaterTalk9, &kMamaaLaterTalk9}},
    {11,
     {StoryFlag::MomooStage11TalkHeard, StoryFlag::MumuuStage11TalkHeard, kAway},
     {&kMomooFirstTalk11, &kMumuuFirstTalk11, nullptr},
     {&kMomooLaterTalk11, &kMumuuLaterTalk11, nullptr}},
    {13,
     {StoryFlag::MomooStage13TalkHeard, StoryFlag::MumuuStage13TalkHeard, StoryFlag::MamaaStage13TalkHeard},
     {&kMomooFirstTalk13, &kMumuuFirstTalk13, &kMamaaFirstTalk13},
     {&kMomooLaterTalk13, &kMumuuLaterTalk13, &kMamaaLaterTalk13}},
    {15,
     {StoryFlag::MomooStage15TalkHeard, StoryFlag::MumuuStage15TalkHeard, StoryFlag::MamaaStage15TalkHeard},
     {&kMomooFirstTalk15, &kMumuuFirstTalk15, &kMamaaFirstTalk15},
     {&kMomooLaterTalk15, &kMumuuLaterTalk15, &kMamaaLaterTalk15}},
    {17,
     {StoryFlag::MomooStage17TalkHeard, StoryFlag::MumuuStage17TalkHeard, StoryFlag::MamaaStage17TalkHeard},
     {&kMomooFirstTalk17, &kMumuuFirstTalk17, &kMamaaFirstTalk17},
     {&kMomooLaterTalk17, &kMumuuLaterTalk17, &kMamaaLaterTalk17}},
    {19,
     {StoryFlag::MomooStage19TalkHeard, StoryFlag::MumuuStage19TalkHeard, StoryFlag::MamaaStage19TalkHeard},
     {&kMomooFirstTalk19, &kMumuuFirstTalk19, &kMamaaFirstTalk19},
     {&kMomooLaterTalk19, &kMumuuLaterTalk19, &kMamaaLaterTalk19}},
    {21,
     {StoryFlag::MomooStage21TalkHeard, StoryFlag::MumuuStage21TalkHeard, StoryFlag::MamaaStage21TalkHeard},
     {&kMomooFirstTalk21, &kMumuuFirstTalk21, &kMamaaFirstTalk21},
     {&kMomooLaterTalk21, &kMumuuLaterTalk21, &kMamaaLaterTalk21}},
};

// What a talk went through.
struct Played {
    std::set<int32_t> steps;
    std::string firstPlate;  // code page 932
    int books = 0;           // passes with the book closed by C
    bool goodbye = false;    // "またきてねー。" was shown
    bool ended = false;
};

class FamilyHouseTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        gameState.roomId = kFamilyHouse;
        SetRoomSize(640.0f, 480.0f);
        GiveSound(kSndHeal);
        GiveSound(kSndTalkOn);
    }

    static void Frame(std::initializer_list<int32_t> buttons = {}) { EventFrame(RunRoom4Script, buttons); }

    // A fresh Up in a resident's zone; its talk starts in the next pass.
    static void Address(int32_t resident) {
        hero.playerX = kZoneX[resident];
        hero.playerY = kZoneY[resident];
        hero.playerJumping = 0;
        Frame();
        Frame({LogicalButton::Up});
    }

    // Plays the addressed talk to its end as a player would: each message
    // confirmed with a fresh X once it is typed, the k-th choice answered
    // with rows[k] (the last row for every later one), the book closed with
    // C.
    static Played PlayToEnd(std::vector<int> rows = {0}) {
        Played played;
        size_t answered = 0;
        for (int pass = 0; pass < 20000 && eventState.talkZone != 0; ++pass) {
            const int32_t window = eventState.messageWindowState;
            int32_t key = -1;
            if (window >= 1 && window <= 3 && dialogue.messageFullyTyped != 0) {
                key = LogicalButton::X;
                if (played.firstPlate.empty()) played.firstPlate = dialogue.speakerPlate;
                played.goodbye = played.goodbye || Row(0) == U8(u8"またきてねー。");
            } else if (window == 4 && dialogue.messageLines[0][0] != '\0') {
                const int row = rows[std::min(answered, rows.size() - 1)];
                key = eventState.choiceCursor == row ? LogicalButton::X : LogicalButton::Down;
                if (key == LogicalButton::X) ++answered;
            } else if (eventState.eventActive == 1 && eventState.eventStep == 2 && window == 0) {
                key = LogicalButton::C;
                ++played.books;
            }
            played.steps.insert(eventState.eventStep);
            if (key >= 0) Frame({key});
            played.steps.insert(eventState.eventStep);
            Frame();
        }
        played.ended = eventState.talkZone == 0 && eventState.eventActive == 0;
        return played;
    }

    static int FlagsSet() {
        int count = 0;
        for (uint8_t flag : gameState.eventFlags) count += flag != 0;
        return count;
    }

    static void OpenEveryBookChest() {
        for (const TreasureBookCell& cell : kTreasureBookCells) gameState.chestOpened[cell.chestId] = 1;
    }
};

}  // namespace

// Every resident at home at every stage: Up in the zone starts the talk the
// stage and the flag call for (its first plate), which plays to its end
// through the table's own steps; a first talk sets its flag and nothing
// else, the later talk after it sets nothing, and the resident faces its
// default way again. Up where nobody is home starts nothing.
TEST_F(FamilyHouseTest, EveryTalkPlaysFromItsZoneToItsEnd) {
    for (const HomeAtStage& home : kHome) {
        memset(gameState.eventFlags, 0, sizeof gameState.eventFlags);
        gameState.storyStage = home.stage;
        for (int32_t r = 0; r < kResidentCount; ++r) {
            const std::string where = "stage " + std::to_string(home.stage) + " resident " + std::to_string(r);
            ClearEventState();
            Address(r);
            if (home.flag[r] == kAway) {
                EXPECT_EQ(eventState.talkZone, 0) << where;
                continue;
            }
            ASSERT_EQ(eventState.talkZone, r + 1) << where;
            const int flagsBefore = FlagsSet();
            for (const TalkTable* talk : {home.first[r], home.later[r]}) {
                const Played played = PlayToEnd();
                EXPECT_TRUE(played.ended) << where << ", " << talk->name;
                EXPECT_EQ(played.firstPlate, FindTalkStep(*talk, 0)->plate) << where << ", " << talk->name;
                for (int32_t step : played.steps) {
                    bool own = false;
                    for (int32_t i = 0; i < talk->handOverCount; ++i) own = own || talk->handOver[i] == step;
                    EXPECT_TRUE(own || FindTalkStep(*talk, step) != nullptr) << talk->name << " step " << step;
                }
                if (home.flag[r] >= 0) {
                    EXPECT_EQ(gameState.eventFlags[home.flag[r]], 1) << where;
                }
                EXPECT_EQ(FlagsSet(), flagsBefore + (home.flag[r] >= 0 ? 1 : 0)) << where << ", " << talk->name;
                Frame();
                EXPECT_EQ(eventState.actorFacing[r], kDefaultFacing[r]) << where;
                Address(r);
                ASSERT_EQ(eventState.talkZone, r + 1) << where;
            }
        }
    }
    // Nobody is home at the other stages.
    for (int32_t stage = 0; stage <= 21; ++stage) {
        bool listed = false;
        for (const HomeAtStage& home : kHome) listed = listed || home.stage == stage;
        if (listed) continue;
        gameState.storyStage = stage;
        for (int32_t r = 0; r < kResidentCount; ++r) {
            ClearEventState();
            Address(r);
            Frame();
            EXPECT_EQ(eventState.talkZone, 0) << "stage " << stage;
            EXPECT_EQ(eventState.eventActive, 0) << "stage " << stage;
        }
    }
}

// The residents drawn are the ones at home, each at its place and facing
// its default way while nobody talks to it.
TEST_F(FamilyHouseTest, TheResidentsDrawnAreTheOnesAtHome) {
    HeadlessSetRecordMask(kRecordImage);
    const ImageId strips[kResidentCount] = {kImgMomooStanding, kImgMumuuStanding, kImgMamaaStanding};
    for (ImageId strip : strips) GiveImage(strip);
    const int expectedY[kResidentCount] = {304, 271, 304};
    for (int32_t stage = 0; stage <= 21; ++stage) {
        gameState.storyStage = stage;
        HeadlessClearCalls();
        Frame();
        const HomeAtStage* home = nullptr;
        for (const HomeAtStage& row : kHome) {
            if (row.stage == stage) home = &row;
        }
        for (int32_t r = 0; r < kResidentCount; ++r) {
            const std::vector<HeadlessCall> draws = Calls("DrawRotaGraph");
            int drawn = 0;
            for (const HeadlessCall& c : draws) {
                if (c.handle != StripHandles(strips[r])[0]) continue;
                ++drawn;
                EXPECT_EQ(c.x, static_cast<int>(kZoneX[r])) << "stage " << stage;
                EXPECT_EQ(c.y, expectedY[r]) << "stage " << stage;
            }
            const bool atHome = home != nullptr && home->flag[r] != kAway;
            EXPECT_EQ(drawn, atHome ? 1 : 0) << "stage " << stage << " resident " << r;
            if (atHome) {
                EXPECT_EQ(eventState.actorFacing[r], kDefaultFacing[r]);
            }
        }
    }
}

// While a talk runs, Up in another resident's zone starts nothing; the
// zones are tried only in a pass in which no talk ran.
TEST_F(FamilyHouseTest, UpElsewhereDuringATalkDoesNothing) {
    gameState.storyStage = 4;
    Address(Momoo);
    Frame();
    ASSERT_EQ(eventState.eventActive, 1);
    hero.playerX = kZoneX[Mamaa];
    hero.playerY = kZoneY[Mamaa];
    Frame({LogicalButton::Up});
    EXPECT_EQ(eventState.talkZone, Momoo + 1);
    EXPECT_EQ(eventState.actorFacing[Mamaa], kDefaultFacing[Mamaa]);
}

// モモォ's offer at every stage, by answer: which answers open the book,
// which come back to the question (stage 9's silence), and which end with
// or without her goodbye.
TEST_F(FamilyHouseTest, TheBookOfferBranchesByStageAndAnswer) {
    struct Case {
        int32_t stage;
        int16_t firstTalkFlag;
        std::vector<int> rows;
        int books;
        bool asksAgain;
        bool goodbye;
    };
    const Case cases[] = {
        {9, StoryFlag::MomooStage9TalkHeard, {0}, 1, false, true},
        {9, StoryFlag::MomooStage9TalkHeard, {1}, 0, false, false},
        {9, StoryFlag::MomooStage9TalkHeard, {2, 0}, 1, true, true},
        {9, StoryFlag::MomooStage9TalkHeard, {2, 2, 1}, 0, true, false},
        {11, StoryFlag::MomooStage11TalkHeard, {0}, 1, false, true},
        {11, StoryFlag::MomooStage11TalkHeard, {1}, 0, false, false},
        {11, StoryFlag::MomooStage11TalkHeard, {2}, 1, false, true},
        {13, StoryFlag::MomooStage13TalkHeard, {1}, 0, false, false},
        {13, StoryFlag::MomooStage13TalkHeard, {2}, 1, false, true},
        {15, StoryFlag::MomooStage15TalkHeard, {1}, 0, false, false},
        {15, StoryFlag::MomooStage15TalkHeard, {2}, 1, false, true},
        {17, StoryFlag::MomooStage17TalkHeard, {1}, 1, false, true},
        {17, StoryFlag::MomooStage17TalkHeard, {2}, 1, false, true},
        {19, StoryFlag::MomooStage19TalkHeard, {0}, 1, false, true},
        {19, StoryFlag::MomooStage19TalkHeard, {1}, 1, false, true},
        {19, StoryFlag::MomooStage19TalkHeard, {2}, 1, false, true},
        {21, StoryFlag::MomooStage21TalkHeard, {1}, 0, false, true},
        {21, StoryFlag::MomooStage21TalkHeard, {2}, 0, false, true},
    };
    for (const Case& c : cases) {
        const std::string where = "stage " + std::to_string(c.stage) + " row " + std::to_string(c.rows.back());
        memset(gameState.eventFlags, 0, sizeof gameState.eventFlags);
        gameState.eventFlags[c.firstTalkFlag] = 1;
        gameState.storyStage = c.stage;
        ClearEventState();
        Address(Momoo);
        const Played played = PlayToEnd(c.rows);
        EXPECT_TRUE(played.ended) << where;
        EXPECT_EQ(played.books, c.books) << where;
        EXPECT_EQ(played.steps.count(7) == 1 && played.steps.count(5) + played.steps.count(6) > 0, c.asksAgain)
            << where;
        EXPECT_EQ(played.goodbye, c.goodbye) << where;
        EXPECT_EQ(FlagsSet(), 1) << where << ": no flag of its own";
    }
}

// The pinned scenario: with every chest the book shows opened (chest 56
// for the star among them), the first book visit at stage 21 raises the
// maximum and the current hit points by 50 each with the healing sound,
// and sets the reward's flag; the second visit goes from the book
// straight to the goodbye, and nothing rises again.
TEST_F(FamilyHouseTest, TheCollectionRewardIsGivenExactlyOnce) {
    HeadlessSetRecordMask(kRecordSound);
    gameState.storyStage = 21;
    gameState.eventFlags[StoryFlag::MomooStage21TalkHeard] = 1;
    OpenEveryBookChest();
    ASSERT_EQ(gameState.chestOpened[56], 1) << "the star's chest";
    playerStatus.playerHp = 30;
    Address(Momoo);
    Played played = PlayToEnd();
    EXPECT_TRUE(played.ended);
    EXPECT_EQ(played.books, 1);
    for (int32_t step : {3, 12, 13, 14, 15, 16, 17, 4}) EXPECT_EQ(played.steps.count(step), 1u) << step;
    EXPECT_EQ(played.steps.count(11), 0u);
    EXPECT_EQ(gameState.playerMaxHp, 110);
    EXPECT_EQ(playerStatus.playerHp, 80) << "the distance to full stays";
    EXPECT_EQ(gameState.eventFlags[StoryFlag::CollectionRewardGiven], 1);
    EXPECT_EQ(CountPlays(kSndHeal), 1);

    Address(Momoo);
    played = PlayToEnd();
    EXPECT_TRUE(played.ended);
    EXPECT_EQ(played.books, 1);
    EXPECT_TRUE(played.goodbye);
    EXPECT_EQ(played.steps.count(11) + played.steps.count(12), 0u);
    EXPECT_EQ(gameState.playerMaxHp, 110);
    EXPECT_EQ(playerStatus.playerHp, 80);
    EXPECT_EQ(CountPlays(kSndHeal), 1);
}

// A collection short of the book's chests gives nothing and says so: one
// chest missing, the star's chest 56 missing with chest 55 opened in its
// place, or every chest outside the book opened but one of the book's.
TEST_F(FamilyHouseTest, ACollectionShortOfTheBooksChestsGivesNothing) {
    const int16_t missing[] = {3, 56, 188};
    for (int16_t chest : missing) {
        for (bool others : {false, true}) {
            memset(gameState.chestOpened, others ? 1 : 0, sizeof gameState.chestOpened);
            OpenEveryBookChest();
            gameState.chestOpened[chest] = 0;
            gameState.chestOpened[55] = 1;
            memset(gameState.eventFlags, 0, sizeof gameState.eventFlags);
            gameState.eventFlags[StoryFlag::MomooStage21TalkHeard] = 1;
            gameState.storyStage = 21;
            gameState.playerMaxHp = 60;
            ClearEventState();
            Address(Momoo);
            const Played played = PlayToEnd();
            const std::string where = "chest " + std::to_string(chest) + (others ? " with the others" : "");
            EXPECT_TRUE(played.ended) << where;
            EXPECT_EQ(played.steps.count(11), 1u) << where;
            EXPECT_EQ(played.steps.count(12), 0u) << where;
            EXPECT_TRUE(played.goodbye) << where;
            EXPECT_EQ(gameState.playerMaxHp, 60) << where;
            EXPECT_EQ(gameState.eventFlags[StoryFlag::CollectionRewardGiven], 0) << where;
        }
    }
}

// The reward's pass shows its message; a confirm pressed in that one pass
// moves on as the reward does, and the reward is still given once.
TEST_F(FamilyHouseTest, AConfirmInTheRewardsOnePassStillGivesItOnce) {
    HeadlessSetRecordMask(kRecordSound);
    gameState.storyStage = 21;
    gameState.eventFlags[StoryFlag::MomooStage21TalkHeard] = 1;
    gameState.eventFlags[StoryFlag::CollectionRewardGiven] = 1;
    eventState.talkZone = Momoo + 1;
    eventState.eventStep = 14;
    Frame();
    Frame({LogicalButton::X});
    ASSERT_EQ(eventState.eventStep, kCollectionRewardStep);
    Frame({LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, kCollectionRewardShownStep);
    EXPECT_EQ(gameState.playerMaxHp, 110);
    EXPECT_EQ(CountPlays(kSndHeal), 1);
    EXPECT_EQ(eventState.messageWindowState, 1) << "the reward's message, typed afresh";
    const Played played = PlayToEnd();
    EXPECT_TRUE(played.ended);
    EXPECT_EQ(played.steps.count(kCollectionRewardStep), 0u);
    EXPECT_EQ(gameState.playerMaxHp, 110);
    EXPECT_EQ(CountPlays(kSndHeal), 1);
}

// The door leads back to the street at every stage, with or without
// anybody at home.
TEST_F(FamilyHouseTest, TheDoorLeadsToTheStreetAtEveryStage) {
    for (int32_t stage = 0; stage <= 21; ++stage) {
        gameState.storyStage = stage;
        gameState.roomId = kFamilyHouse;
        sceneId = SceneId::InGame;
        ClearEventState();
        hero.playerX = 157.0f;
        hero.playerY = 304.0f;
        Frame();
        Frame({LogicalButton::Up});
        EXPECT_EQ(sceneId, SceneId::RoomLoad) << "stage " << stage;
        EXPECT_EQ(gameState.roomId, 2) << "stage " << stage;
        EXPECT_EQ(gameState.previousRoomId, kFamilyHouse) << "stage " << stage;
    }
}

// ---- Through the runner, on the stand-in world ------------------------------------

namespace {

class FamilyHouseRunTest : public ReplaySceneTest {
protected:
    // The room loaded from the street at a stage, the hero walking (and
    // jumping onto the owl's perch) to a resident and pressing Up there; the
    // runner then talks through with --talk, answering with `rows`.
    int RunTalk(int32_t resident, int32_t stage, const std::string& rows, const std::string& args,
                const std::string& extraInput = "") {
        // Right from pass 3, a jump at 24 over the perch's riser, then the
        // hero glides to a stop inside the zone and presses Up at 100.
        const char* const walks[kResidentCount] = {"3 right\n22 -\n", "3 right\n24 right,z\n34 -\n",
                                                   "3 right\n24 right,z\n56 -\n"};
        const std::string input = Input(std::string("1 -\n") + walks[resident] + "100 up\n101 -\n" + extraInput);
        return RunInRoom(kFamilyHouse, 2, stage, "--talk " + rows + input + " " + args);
    }
    // How often the call log has a sound file played.
    int CountPlays(const char8_t* file) const {
        return static_cast<int>(LoggedCalls("PlaySoundMem", file).size());
    }
};

}  // namespace

// A first talk with each resident, walked to in the stand-in world and
// talked through: its flag is set, the event is over, and the stage and
// the room are as they were.
TEST_F(FamilyHouseRunTest, EachResidentIsReachedAndTalkedThrough) {
    struct Case {
        int32_t resident;
        int32_t stage;
        int flag;
    };
    const Case cases[] = {
        {Momoo, 4, StoryFlag::MomooStage4TalkHeard},
        {Mumuu, 13, StoryFlag::MumuuStage13TalkHeard},
        {Mamaa, 15, StoryFlag::MamaaStage15TalkHeard},
    };
    for (const Case& c : cases) {
        const std::string stop = " --stop-when " + FlagEntry(c.flag) + "=1";
        ASSERT_EQ(RunTalk(c.resident, c.stage, "0", "--frames 4000" + stop), 0) << Read("out.txt");
        const std::string dump = Read("d.json");
        EXPECT_EQ(Flag(dump, c.flag), 1) << "resident " << c.resident << "\n" << Read("out.txt");
        EXPECT_EQ(Number(dump, "eventActive"), 0);
        EXPECT_EQ(Number(dump, "talkZone"), 0);
        EXPECT_EQ(Number(dump, "messageWindowState"), 0);
        EXPECT_EQ(Number(dump, "storyStage"), c.stage);
        EXPECT_EQ(Number(dump, "roomId"), kFamilyHouse);
    }
}

// The pinned scenario played through: every chest of the book opened, the
// book opened from モモォ's offer and closed with C once it shows; the talk
// ends with the maximum hit points 50 higher, the current ones too, the
// reward's flag set and the healing sound played once.
TEST_F(FamilyHouseRunTest, TheCollectionRewardPlayedThrough) {
    std::string chests;
    for (const TreasureBookCell& cell : kTreasureBookCells)
        chests += " --set chest[" + std::to_string(cell.chestId) + "]=1";
    const std::string args = "--set flag[MomooStage21TalkHeard]=1 --set playerHp=30" + chests;
    // Where the book opens; the same script replays the same passes.
    ASSERT_EQ(RunTalk(Momoo, 21, "0", args + " --frames 4000 --stop-when eventStep=2"), 0) << Read("out.txt");
    const int opened = static_cast<int>(Number(Read("d.json"), "passes"));
    ASSERT_GT(opened, 100);
    const std::string closeBook = std::to_string(opened + 1) + " c\n" + std::to_string(opened + 2) + " -\n";
    ASSERT_EQ(RunTalk(Momoo, 21, "0", args + " --frames " + std::to_string(opened + 400), closeBook), 0)
        << Read("out.txt");
    const std::string dump = Read("d.json");
    EXPECT_EQ(Number(dump, "playerMaxHp"), 110);
    EXPECT_EQ(Number(dump, "playerHp"), 80);
    EXPECT_EQ(Flag(dump, StoryFlag::CollectionRewardGiven), 1);
    EXPECT_EQ(Number(dump, "eventActive"), 0);
    EXPECT_EQ(Number(dump, "talkZone"), 0);
    EXPECT_EQ(CountPlays(u8"回復.wav"), 1);
}
