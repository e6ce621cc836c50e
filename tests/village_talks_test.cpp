// Every talk of the village square played through the room's own script,
// frame by frame: each villager of each stage, first talk and later talk,
// every answer of its choice; each ends, sets its flag, gives its gift once,
// runs to the training ground where the answer says so, and leaves the
// square otherwise as it was. The signposts at a stage without villagers.
#include <string>
#include <vector>

#include "event_fixture.h"

#include "frame/story_flags.h"
#include "story/rooms/room_scripts.h"
#include "frame/game_state.h"
#include "frame/scene.h"
#include "screens/coin_exchange.h"

namespace {

constexpr int32_t kNoFlagHere = -1;

// One villager's talk at one stage: its talk zone, the flag its first talk
// sets (or none) and the dango its first talk gives.
struct SquareTalkCase {
    int32_t stage;
    int32_t zone;
    int32_t flag;
    int32_t giftKind;
    int32_t giftCount;
};

constexpr int32_t kTekken = 1, kBess = 2, kJohnny = 3;
constexpr int32_t kSuper = ItemKind::SuperDango, kMan = ItemKind::ManDango;

const SquareTalkCase kCases[] = {
    {2, kTekken, kNoFlagHere, 0, 0},
    {2, kBess, kNoFlagHere, 0, 0},
    {2, kJohnny, kNoFlagHere, 0, 0},
    {4, kTekken, StoryFlag::TekkenStage4TalkHeard, 0, 0},
    {4, kBess, StoryFlag::BessStage4TalkHeard, 0, 0},
    {4, kJohnny, StoryFlag::JohnnyStage4TalkHeard, 0, 0},
    {7, kTekken, kNoFlagHere, 0, 0},
    {7, kBess, StoryFlag::BessStage7TalkHeard, 0, 0},
    {7, kJohnny, StoryFlag::JohnnyStage7TalkHeard, kSuper, 2},
    {7, 4, StoryFlag::MomooStage7TalkHeard, 0, 0},
    {7, 5, StoryFlag::MumuuStage7TalkHeard, 0, 0},
    {9, kTekken, kNoFlagHere, 0, 0},
    {9, kBess, StoryFlag::BessStage9TalkHeard, 0, 0},
    {9, kJohnny, StoryFlag::JohnnyStage9TalkHeard, kSuper, 2},
    {11, kTekken, kNoFlagHere, 0, 0},
    {11, kBess, StoryFlag::BessStage11TalkHeard, 0, 0},
    {11, kJohnny, StoryFlag::JohnnyStage11TalkHeard, kSuper, 2},
    {11, 4, StoryFlag::MamaaStage11TalkHeard, 0, 0},
    {13, kTekken, kNoFlagHere, 0, 0},
    {13, kBess, StoryFlag::BessStage13TalkHeard, 0, 0},
    {13, kJohnny, StoryFlag::JohnnyStage13TalkHeard, kSuper, 2},
    {15, kTekken, StoryFlag::TekkenStage15TalkHeard, 0, 0},
    {15, kBess, StoryFlag::BessStage15TalkHeard, 0, 0},
    {15, kJohnny, StoryFlag::JohnnyStage15TalkHeard, kMan, 2},
    {17, kTekken, kNoFlagHere, 0, 0},
    {17, kBess, StoryFlag::BessStage17TalkHeard, 0, 0},
    {17, kJohnny, StoryFlag::JohnnyStage17TalkHeard, kMan, 2},
    {19, kTekken, kNoFlagHere, 0, 0},
    {19, kBess, StoryFlag::BessStage19TalkHeard, 0, 0},
    {19, kJohnny, StoryFlag::JohnnyStage19TalkHeard, kMan, 3},
    {21, kTekken, kNoFlagHere, 0, 0},
    {21, kBess, StoryFlag::BessStage21TalkHeard, 0, 0},
    {21, kJohnny, StoryFlag::JohnnyStage21TalkHeard, kMan, 3},
};

// テッケン sends the hero to the training ground on the eager answer and,
// before stage 19, on the silent one; not in his greeting of stage 2 nor in
// his first talk after waking at stage 15.
bool RunsToTraining(const SquareTalkCase& c, bool later, int32_t row) {
    if (c.zone != kTekken || c.stage == 2 || (c.stage == 15 && !later)) return false;
    return row == 0 || (row == 2 && c.stage < 19);
}

class VillageTalkTest : public EventTest {
protected:
    // A new game in the square at a story stage. The windows' texts are not
    // what these tests read: without fonts nothing is typeset.
    static void EnterSquare(int32_t stage) {
        ResetGameState();
        ClearEventState();
        dialogue = Dialogue{};
        messageFont = plateFont = -1;
        sceneId = SceneId::InGame;
        gameState.roomId = 2;
        gameState.storyStage = stage;
    }

    // Plays the talk of talkZone `zone` with the square's script until it
    // ends: messages confirmed once typed, the first choice answered with
    // `row` and every later one with the third row (which leaves ベス's
    // lesson menu), the coin exchange closed at once. Each press is
    // followed by a frame without it. False when the talk never ended.
    bool PlayTalk(int32_t zone, int32_t row) {
        eventState.talkZone = zone;
        int32_t answered = 0;
        bool pressedLast = false;
        for (int frame = 0; frame < 5000; ++frame) {
            int32_t button = -1;
            if (!pressedLast) button = Decide(row, answered);
            pressedLast = button >= 0;
            if (button == LogicalButton::X) ++answered;
            if (button >= 0) {
                EventFrame(RunRoom2Script, {button});
            } else {
                EventFrame(RunRoom2Script);
            }
            if (eventState.exchangeOpen == 1) UpdateCoinExchange();
            if (sceneId == SceneId::RoomLoad) return true;
            if (eventState.talkZone == 0 && eventState.eventActive == 0) return true;
        }
        return false;
    }

private:
    static int32_t Decide(int32_t firstRow, int32_t answered) {
        if (eventState.exchangeOpen == 1) return LogicalButton::Z;
        const int32_t state = eventState.messageWindowState;
        if (state >= 1 && state <= 3) return dialogue.messageFullyTyped != 0 ? LogicalButton::Z : -1;
        if (state != 4 || dialogue.messageLines[0][0] == '\0') return -1;
        const int32_t row = answered == 0 ? firstRow : 2;
        if (eventState.choiceCursor == row) return LogicalButton::X;
        return (row - eventState.choiceCursor + 3) % 3 == 1 ? LogicalButton::Down : LogicalButton::Up;
    }
};

}  // namespace

TEST_F(VillageTalkTest, EveryTalkOfTheSquareEndsWithItsFlagGiftAndWay) {
    for (const SquareTalkCase& c : kCases) {
        for (const bool later : {false, true}) {
            if (later && c.flag == kNoFlagHere) continue;
            for (int32_t row = 0; row < 3; ++row) {
                const std::string where = "stage " + std::to_string(c.stage) + " zone " + std::to_string(c.zone) +
                                          (later ? " later" : " first") + " row " + std::to_string(row);
                EnterSquare(c.stage);
                gameState.previousRoomId = 5;
                gameState.eventFlags[StoryFlag::VillageMeetingSeen] = 1;
                gameState.eventFlags[StoryFlag::TelephoneCallSeen] = 1;
                if (later) gameState.eventFlags[c.flag] = 1;
                ASSERT_TRUE(PlayTalk(c.zone, row)) << where << ": stuck at step " << eventState.eventStep;
                const bool trains = RunsToTraining(c, later, row);
                EXPECT_EQ(gameState.roomId, trains ? 10 : 2) << where;
                EXPECT_EQ(sceneId, trains ? SceneId::RoomLoad : SceneId::InGame) << where;
                EXPECT_EQ(gameState.previousRoomId, 5) << where;
                EXPECT_EQ(eventState.talkZone, 0) << where;
                EXPECT_EQ(eventState.messageWindowState, 0) << where;
                if (c.flag != kNoFlagHere) {
                    EXPECT_EQ(gameState.eventFlags[c.flag], 1) << where;
                }
                if (c.giftCount > 0) {
                    EXPECT_EQ(gameState.itemCounts[c.giftKind], later ? 0 : c.giftCount) << where;
                    EXPECT_EQ(gameState.itemOwned[c.giftKind], later ? 0 : 1) << where;
                }
                EXPECT_EQ(gameState.storyStage, c.stage) << where;
                EXPECT_EQ(gameState.coinCount, 0) << where;
            }
        }
    }
}

// At stage 21 テッケン's talk is chosen anew by the flag of the won duel:
// the challenge before it, the praise after it; neither sets the flag.
TEST_F(VillageTalkTest, TekkensStage21TalkFollowsTheDuel) {
    for (const uint8_t beaten : {0, 1}) {
        EnterSquare(21);
        gameState.eventFlags[StoryFlag::TrainerAfterDuel] = beaten;
        eventState.talkZone = 1;
        EventFrame(RunRoom2Script);
        EventFrame(RunRoom2Script);
        const std::string first = Cp932ToUtf8(dialogue.messageLines[0]);
        EXPECT_EQ(first, beaten != 0 ? U8(u8"ふ") : U8(u8"ぬ")) << "the first character of his first line";
        ASSERT_TRUE(PlayTalk(1, 1));
        EXPECT_EQ(gameState.eventFlags[StoryFlag::TrainerAfterDuel], beaten);
    }
}

// The square without villagers (stage 3; stage 15 before the call) still
// reads its signposts, each two messages long, again and again.
TEST_F(VillageTalkTest, TheSignpostsReadAtAStageWithoutVillagers) {
    for (const int32_t stage : {3, 15}) {
        for (const int32_t zone : {18, 19}) {
            EnterSquare(stage);
            gameState.eventFlags[StoryFlag::VillageMeetingSeen] = 1;
            for (int read = 0; read < 2; ++read) {
                int32_t messages = 0;
                eventState.talkZone = zone;
                for (int frame = 0; frame < 400 && eventState.talkZone != 0; ++frame) {
                    const bool typed = eventState.messageWindowState != 0 && dialogue.messageFullyTyped != 0;
                    if (typed && frame % 2 == 0) {
                        ++messages;
                        EventFrame(RunRoom2Script, {LogicalButton::Z});
                    } else {
                        EventFrame(RunRoom2Script);
                    }
                }
                EXPECT_EQ(eventState.talkZone, 0) << "stage " << stage << " signpost " << zone;
                EXPECT_EQ(messages, 2) << "stage " << stage << " signpost " << zone;
            }
        }
    }
}
