// The options screen through the real frame loop: the six assignment steps
// from the pad, the press and release rules, the two choices, and an
// assignment that outlives a new game.
#include <string>
#include <vector>

#include "field_screen_fixture.h"
#include "screens/options.h"
#include "screens/title.h"

namespace {

class OptionsTest : public FieldScreenTest {
protected:
    void SetUp() override {
        FieldScreenTest::SetUp();
        ClearEventState();
        optionsBoard = LoadGraph(kRunTimeFiles[kFileOptionsBoard]);
        sceneId = SceneId::Options;
    }

    // One pass with these pad bits and logical buttons' keys held.
    static void StepPad(std::initializer_list<int> bits, std::initializer_list<int32_t> buttons = {}) {
        HeadlessInput input{};
        for (int bit : bits) input.pad |= 1 << bit;
        for (int32_t button : buttons) input.keys[kButtonKeys[button]] = 1;
        HeadlessSetInput(input);
        RunFramePass();
    }

    static int32_t StepNow() { return eventState.eventStep; }

    // The numbers of the six rows, as drawn in the last pass.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> numbers;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawFormatStringToHandle" && c.x == 305) numbers.push_back(c.text);
        }
        return numbers;
    }
};

}  // namespace

// X held from the title starts nothing; a fresh X starts row 1, which waits
// for that X to be let go (a bit pressed meanwhile is not taken), then takes
// the lowest of the bits pressed together and moves on when it is released;
// each later row takes the next fresh press. After row 6 the back choice is
// lit, and X, now on its new bit, leaves for the title.
TEST_F(OptionsTest, SixRowsFromThePad) {
    sceneId = SceneId::Title;
    StepPad({}, {LogicalButton::X});
    sceneId = SceneId::Options;
    HeadlessClearCalls();
    StepPad({}, {LogicalButton::X});
    EXPECT_EQ(StepNow(), OptionsStep::Start);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"6", "7", "4", "11", "10", "12"}));
    EXPECT_EQ(Boxes().at(0).x, 239);
    StepPad({});
    StepPad({}, {LogicalButton::X});
    EXPECT_EQ(StepNow(), 1);
    StepPad({9}, {LogicalButton::X});
    StepPad({9});  // X let go: the search starts at the next pass
    StepPad({9});
    EXPECT_EQ(padMap[LogicalButton::Z], 6) << "a bit held since before is not taken";
    StepPad({5, 8, 9});
    EXPECT_EQ(padMap[LogicalButton::Z], 5);
    StepPad({5});
    EXPECT_EQ(StepNow(), 1) << "held: the row stays lit";
    StepPad({});
    EXPECT_EQ(StepNow(), 2);
    const int bits[] = {10, 11, 12, 13, 14};
    for (int bit : bits) {
        StepPad({bit});
        StepPad({});
    }
    EXPECT_EQ(StepNow(), OptionsStep::Back);
    HeadlessClearCalls();
    StepPad({});
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"5", "10", "11", "12", "13", "14"}));
    EXPECT_EQ(Boxes().at(0).x, 335);
    const int32_t board = optionsBoard;
    HeadlessClearCalls();
    StepPad({10});
    EXPECT_EQ(sceneId, SceneId::Title);
    EXPECT_EQ(StepNow(), 0);
    EXPECT_EQ(CountCalls("DeleteGraph", board), 1);
    EXPECT_EQ(PlaysOf(kSndSaveDecide).size(), 1u);
    EXPECT_EQ(padMap[LogicalButton::Left], 1);
    EXPECT_EQ(padMap[LogicalButton::Down], 0);
}

// Right and Left move between the two choices without wrapping; the keys
// of the six buttons work during the assignment, each handing its row the
// bit its own button reads.
TEST_F(OptionsTest, ChoicesAndKeys) {
    StepPad({}, {LogicalButton::Left});
    EXPECT_EQ(StepNow(), OptionsStep::Start);
    StepPad({});
    StepPad({}, {LogicalButton::Right});
    EXPECT_EQ(StepNow(), OptionsStep::Back);
    StepPad({});
    StepPad({}, {LogicalButton::Right});
    EXPECT_EQ(StepNow(), OptionsStep::Back);
    StepPad({});
    StepPad({}, {LogicalButton::Left});
    EXPECT_EQ(StepNow(), OptionsStep::Start);
    EXPECT_EQ(PlaysOf(kSndCursor).size(), 2u);

    StepPad({});
    StepPad({}, {LogicalButton::X});
    StepPad({});
    // Row 1 takes the C key: C's bit, 4.
    StepPad({}, {LogicalButton::C});
    StepPad({});
    EXPECT_EQ(padMap[LogicalButton::Z], 4);
    // Row 2 (X) takes the X key: its own bit stays.
    StepPad({}, {LogicalButton::X});
    StepPad({});
    EXPECT_EQ(padMap[LogicalButton::X], 7);
    EXPECT_EQ(StepNow(), 3);
}

// An assignment lives on through the way back to the title and a new game:
// the Z key and the pad bit given to Z both act as Z there.
TEST_F(OptionsTest, AssignmentSurvivesANewGame) {
    StepPad({});
    StepPad({}, {LogicalButton::X});
    StepPad({});
    for (int bit : {9, 10, 11, 12, 13, 14}) {
        StepPad({bit});
        StepPad({});
    }
    ASSERT_EQ(StepNow(), OptionsStep::Back);
    StepPad({10});
    ASSERT_EQ(sceneId, SceneId::Title);
    sceneId = SceneId::TitleStart;
    StepPad({});
    ResetGameState();
    gameState.roomId = 20;
    sceneId = SceneId::InGame;
    StepPad({});
    EXPECT_EQ(padMap[LogicalButton::Z], 9);
    EXPECT_EQ(padMap[LogicalButton::Esc], 14);
    StepPad({9});
    EXPECT_TRUE(IsButtonPressed(LogicalButton::Z));
    StepPad({});
    StepPad({}, {LogicalButton::Z});
    EXPECT_EQ(padHoldCounts[9], 1) << "the Z key lights Z's new bit";
}
