// The message and choice steps and their windows, run by small scripts of
// the tests' own inside a frame shaped like the in-game one: the
// typewriter's pace, the confirm, held keys, the choice's cursor carried
// from one choice to the next, the epithet and the windows' drawing.
#include <algorithm>
#include <string>

#include "event_fixture.h"

#include "events/epithets.h"
#include "frame/game_state.h"
#include "frame/hero.h"

namespace {

// Lines of 24, 22 and 26 bytes (12, 11 and 13 characters).
const char* const kLine1 = "あいうえおかきくけこさし";
const char* const kLine2 = "たちつてとなにぬねのは";
const char* const kLine3 = "まみむめもやゆよらりるれろ";

// Step 0 shows a three-line message, then step 1 a one-line message; step 2
// does nothing (the window stays as the last confirm left it).
void TwoMessages() {
    if (eventState.eventStep == 0) ShowMessage(7, "[ 元気なミミィ ]", kLine1, kLine2, kLine3, 1);
    else if (eventState.eventStep == 1) ShowMessage(4, "[ ハカセ ]", "はい", "", "", 2);
}

class DialogueTest : public EventTest {};

}  // namespace

// 36 typing steps, one every second frame: from an even typeFrame the last
// one comes in frame 71 (row 2 shows from frame 23, row 3 from frame 45),
// from an odd one in frame 72; nothing confirms without a press.
TEST_F(DialogueTest, MessageTypesTwoBytesEverySecondFrame) {
    for (int32_t parity : {0, 1}) {
        ResetEvents();
        dialogue.typeFrame = parity;
        const int32_t shift = parity;
        for (int frame = 1; frame <= 80; ++frame) {
            EventFrame(TwoMessages);
            const int32_t steps = (frame + 1 - shift) / 2;  // typing steps so far
            const int32_t typed = std::min(steps * 2, 72);  // every line has an even length
            const int32_t state = steps >= 23 ? 3 : steps >= 12 ? 2 : 1;
            ASSERT_EQ(eventState.messageWindowState, state) << "parity " << parity << " frame " << frame;
            ASSERT_EQ(dialogue.typeCounters[0] + dialogue.typeCounters[1] + dialogue.typeCounters[2], typed)
                << "parity " << parity << " frame " << frame;
            ASSERT_EQ(dialogue.messageFullyTyped, frame >= 71 + shift ? 1 : 0) << "parity " << parity << " frame " << frame;
        }
        EXPECT_EQ(Row(0), U8(u8"あいうえおかきくけこさし"));
        EXPECT_EQ(Row(2), U8(u8"まみむめもやゆよらりるれろ"));
        EXPECT_EQ(eventState.eventStep, 0);
        EXPECT_EQ(dialogue.typeFrame, 80 + parity);
    }
}

// A confirm empties the rows and the counters, keeps the face and plate
// for the window of that frame, sets the next step and the jump latch. X in
// the first frame of a message ends it before a single step of typing, and
// that frame's window still shows the message before's face and plate.
TEST_F(DialogueTest, AConfirmEndsAMessageAtOnceEvenInItsFirstFrame) {
    EventFrame(TwoMessages);
    EventFrame(TwoMessages);
    EventFrame(TwoMessages, {LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, 1);
    EXPECT_EQ(eventState.messageWindowState, 1);
    EXPECT_EQ(hero.jumpLatch, 1);
    EXPECT_EQ(dialogue.typeCounters[0], 0);
    EXPECT_EQ(Row(0), "");
    EXPECT_EQ(dialogue.speakerFace, 7);
    const int32_t typeFrame = dialogue.typeFrame;
    HeadlessSetRecordMask(kRecordText);
    EventFrame(TwoMessages, {LogicalButton::X});
    EXPECT_EQ(eventState.eventStep, 2);
    EXPECT_EQ(dialogue.typeFrame, typeFrame) << "nothing typed, no frame counted";
    EXPECT_EQ(dialogue.speakerFace, 7) << "the face of the message before";
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"", U8(u8"[ 元気なミミィ ]")}));
}

// Z held from the confirm of one message into the next confirms nothing;
// Z and X pressed together confirm once.
TEST_F(DialogueTest, HeldKeysConfirmNothingAndTwoKeysConfirmOnce) {
    EventFrame(TwoMessages, {LogicalButton::Z});
    ASSERT_EQ(eventState.eventStep, 1);
    for (int frame = 0; frame < 30; ++frame) EventFrame(TwoMessages, {LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, 1);
    EXPECT_EQ(dialogue.messageFullyTyped, 1);
    EventFrame(TwoMessages);
    EventFrame(TwoMessages, {LogicalButton::Z, LogicalButton::X});
    EXPECT_EQ(eventState.eventStep, 2);
    EXPECT_EQ(dialogue.typeCounters[0], 0);
}

// A message left half-typed hands its counters to the next message: a line
// whose counter is past its length counts as typed.
TEST_F(DialogueTest, AnAbandonedMessageLeavesItsCountersToTheNext) {
    for (int frame = 0; frame < 30; ++frame) EventFrame(TwoMessages);  // line 1 typed, line 2 under way
    ASSERT_EQ(dialogue.typeCounters[0], 24);
    eventState.eventStep = 1;  // the step abandoned without a confirm
    EventFrame(TwoMessages);
    EXPECT_EQ(eventState.messageWindowState, 3) << "'はい' counts as typed: its counter is at 24";
    EXPECT_EQ(Row(0), U8(u8"あいうえおかきくけこさし")) << "the row keeps the old text";
}

// Only whole characters of a row are drawn: a row of odd length, or one cut
// between the two bytes of a character, shows the characters before the cut.
TEST(DialogueText, WholeCharactersOfARow) {
    // "2つ": a digit, then a two-byte character.
    const char cut[] = {'2', static_cast<char>(0x82), 0};
    EXPECT_EQ(WholeCharacterBytes(cut, 49), 1);
    const char whole[] = {'2', static_cast<char>(0x82), static_cast<char>(0xC2), 0};
    EXPECT_EQ(WholeCharacterBytes(whole, 49), 3);
    EXPECT_EQ(WholeCharacterBytes(whole, 2), 1) << "a limit inside a character";
    EXPECT_EQ(WholeCharacterBytes("abc", 49), 3);
    // A half-width katakana (one byte, 0xA1..0xDF) is whole by itself.
    const char kana[] = {static_cast<char>(0xB1), static_cast<char>(0xB2), 0};
    EXPECT_EQ(WholeCharacterBytes(kana, 49), 2);
}

// The message window: board, face, rows by state, plate in pale yellow.
TEST_F(DialogueTest, MessageWindowDrawsTheRowsItsStateShows) {
    GiveImage(kImgMessageWindow);
    faceImages[7] = MakeGraph(8, 8);
    HeadlessSetRecordMask(kRecordImage | kRecordText);
    EventFrame(TwoMessages);  // one step typed: state 1
    std::vector<HeadlessCall> graphs = Calls("DrawGraph");
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0].handle, ImageHandle(kImgMessageWindow));
    EXPECT_EQ(graphs[0].x, 80);
    EXPECT_EQ(graphs[0].y, 350);
    EXPECT_EQ(graphs[1].handle, faceImages[7]);
    EXPECT_EQ(graphs[1].x, 95);
    EXPECT_EQ(graphs[1].y, 367);
    std::vector<HeadlessCall> texts = Calls("DrawFormatStringToHandle");
    ASSERT_EQ(texts.size(), 2u) << "row 1 and the plate";
    EXPECT_EQ(texts[0].y, 382);
    EXPECT_EQ(texts[0].text, U8(u8"あ"));
    EXPECT_EQ(texts[1].y, 362);
    EXPECT_EQ(texts[1].text, U8(u8"[ 元気なミミィ ]"));
    EXPECT_EQ(texts[1].c, static_cast<int>(GetColor(255, 255, 128)));
    HeadlessClearCalls();
    for (int frame = 0; frame < 50; ++frame) EventFrame(TwoMessages);
    HeadlessClearCalls();
    EventFrame(TwoMessages);
    EXPECT_EQ(Calls("DrawFormatStringToHandle").size(), 4u) << "rows 3, 2, 1 and the plate";
}

// ---- Choices ---------------------------------------------------------------------

namespace {

// Two choices in a row: the first keeps the epithet, the second gives one.
void TwoChoices() {
    if (eventState.eventStep == 0) ShowEpithetChoice("はい", "いいえ", "どちらでも", -1, -1, -1, 1, 1, 1);
    else if (eventState.eventStep == 1) ShowEpithetChoice("よし", "さぁ", "うむ", 3, 4, 5, 10, 11, 12);
}

}  // namespace

// The second choice of an event opens on the row the first one took: Up on
// row 0 goes to row 2, X takes it (keeping the epithet), and the next choice
// starts there and gives that row's epithet.
TEST_F(DialogueTest, AChoiceOpensOnTheRowTheChoiceBeforeTook) {
    gameState.epithetIndex = 9;
    EventFrame(TwoChoices);
    EXPECT_EQ(eventState.messageWindowState, 4);
    EXPECT_EQ(Row(0), U8(u8"はい"));
    EventFrame(TwoChoices, {LogicalButton::Up});
    EXPECT_EQ(eventState.choiceCursor, 2);
    EventFrame(TwoChoices, {LogicalButton::Up});  // held: no second move
    EXPECT_EQ(eventState.choiceCursor, 2);
    EventFrame(TwoChoices);
    EventFrame(TwoChoices, {LogicalButton::Z});
    EXPECT_EQ(eventState.eventStep, 0) << "Z does nothing in a choice";
    EventFrame(TwoChoices, {LogicalButton::X});
    EXPECT_EQ(eventState.eventStep, 1);
    EXPECT_EQ(gameState.epithetIndex, 9);
    EXPECT_EQ(hero.jumpLatch, 1);
    EXPECT_EQ(Row(0), "") << "the confirm empties the rows";
    EXPECT_EQ(eventState.messageWindowState, 4);
    EventFrame(TwoChoices);
    EXPECT_EQ(eventState.choiceCursor, 2);
    EventFrame(TwoChoices, {LogicalButton::X});
    EXPECT_EQ(eventState.eventStep, 12);
    EXPECT_EQ(gameState.epithetIndex, 5);
}

// X and Up in one frame: X takes the row highlighted when the frame began,
// then the window moves the highlight. Down on row 2 wraps to row 0.
TEST_F(DialogueTest, XTakesTheRowBeforeTheFramesMove) {
    EventFrame(TwoChoices);
    eventState.eventStep = 1;
    EventFrame(TwoChoices, {LogicalButton::X, LogicalButton::Up});
    EXPECT_EQ(eventState.eventStep, 10);
    EXPECT_EQ(gameState.epithetIndex, 3);
    EXPECT_EQ(eventState.choiceCursor, 2);
    EventFrame(TwoChoices, {LogicalButton::Down});
    EXPECT_EQ(eventState.choiceCursor, 0);
    // A cursor outside the rows (borrowed as a counter) takes nothing.
    eventState.eventStep = 0;
    eventState.choiceCursor = 7;
    EventFrame(TwoChoices);
    EventFrame(TwoChoices, {LogicalButton::X});
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(eventState.choiceCursor, 7);
}

// The choice window: the hero's face by form, the highlight of the row, the
// three answers cut at 40 bytes and the plate with the epithet; an epithet
// outside the list keeps the plate's last text.
TEST_F(DialogueTest, ChoiceWindowShowsTheHerosPlateAndTheHighlight) {
    for (int32_t& face : heroFaceImages) face = MakeGraph(8, 8);
    gameState.currentForm = PlayerForm::Samurai;
    HeadlessSetRecordMask(kRecordImage | kRecordText);
    const char* longAnswer = "あいうえおかきくけこさしすせそたちつてとなにぬ";  // 46 bytes
    auto script = [&]() { ShowEpithetChoice(longAnswer, "b", "c", -1, -1, -1, 1, 2, 3); };
    eventState.choiceCursor = 1;
    EventFrame(script);
    std::vector<HeadlessCall> graphs = Calls("DrawGraph");
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[1].handle, heroFaceImages[PlayerForm::Samurai]);
    std::vector<HeadlessCall> boxes = Calls("DrawBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, 195);
    EXPECT_EQ(boxes[0].y, 410);
    EXPECT_EQ(boxes[0].a, 552);
    EXPECT_EQ(boxes[0].b, 437);
    std::vector<std::string> texts = DrawnTexts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "c");
    EXPECT_EQ(texts[1], "b");
    EXPECT_EQ(texts[2], U8(u8"あいうえおかきくけこさしすせそたちつてと"));
    EXPECT_EQ(texts[3], U8(u8"[ 平凡なzud ]"));
    HeadlessClearCalls();
    gameState.epithetIndex = 40;
    EventFrame(script);
    EXPECT_EQ(DrawnTexts().back(), U8(u8"[ 平凡なzud ]"));
    gameState.epithetIndex = 5;
    HeadlessClearCalls();
    EventFrame(script);
    EXPECT_EQ(DrawnTexts().back(), U8(u8"[ アドリブに弱いzud ]"));
}
