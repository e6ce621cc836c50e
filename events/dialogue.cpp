#include "events/dialogue.h"

#include <cstdint>
#include <cstring>

#include "dxlib.h"
#include "events/epithets.h"
#include "frame/assets.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/story_flags.h"

Dialogue dialogue;

namespace {

// Two bytes, one double-byte character, per typing frame.
constexpr int32_t kTypeStepBytes = 2;
constexpr int32_t kFaceCount = 33;

// Where the windows draw (screen pixels).
constexpr int32_t kBoardX = 80, kBoardY = 350;
constexpr int32_t kFaceX = 95, kFaceY = 367;
constexpr int32_t kRowX = 200;
constexpr int32_t kRowY[3] = {382, 411, 440};
constexpr int32_t kPlateY = 362;
// The orb of the duel's reward lies over the empty face box.
constexpr int32_t kOrbX = 125, kOrbY = 392;

// The one message that shows the oblivion orb in the window: room 10's
// reward after the duel, step 5 while the duel's flag is up.
constexpr int32_t kDuelRoom = 10;
constexpr int32_t kOrbMessageStep = 5;

// The highlight of each choice row and where Up and Down lead from it.
struct ChoiceRow {
    int32_t top, bottom;
    int32_t up, down;
};
constexpr ChoiceRow kChoiceRows[3] = {
    {382, 408, 2, 1},
    {410, 437, 0, 2},
    {439, 467, 1, 0},
};
constexpr int32_t kHighlightLeft = 195, kHighlightRight = 552;

int32_t LineLength(const char* line) {
    return static_cast<int32_t>(strlen(line));
}

bool LineTyped(int32_t index, const char* line) {
    return dialogue.typeCounters[index] >= LineLength(line);
}

// Two more bytes of a line into its row (never past the line's end, and
// never more than the row holds).
void TypeLine(int32_t index, const char* line) {
    int32_t& count = dialogue.typeCounters[index];
    count += kTypeStepBytes;
    if (count > LineLength(line)) count = LineLength(line);
    int32_t shown = count < kMessageLineBytes - 1 ? count : kMessageLineBytes - 1;
    memcpy(dialogue.messageLines[index], line, static_cast<size_t>(shown));
    dialogue.messageLines[index][shown] = '\0';
}

// A text copied whole but cut at `limit` bytes, always terminated.
void CopyCut(char* dest, const char* text, int32_t limit) {
    int32_t length = LineLength(text);
    if (length > limit) length = limit;
    memcpy(dest, text, static_cast<size_t>(length));
    dest[length] = '\0';
}

void ClearRows() {
    memset(dialogue.messageLines, 0, sizeof dialogue.messageLines);
}

// Code page 932: these bytes start a two-byte character.
bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A row or plate as far as its characters are whole: the typewriter may stop
// between the two bytes of a character for one frame.
void DrawRowText(int32_t x, int32_t y, unsigned int colour, int32_t font, const char* format, const char* text) {
    char shown[kSpeakerPlateBytes];
    int32_t bytes = WholeCharacterBytes(text, kSpeakerPlateBytes - 1);
    memcpy(shown, text, static_cast<size_t>(bytes));
    shown[bytes] = '\0';
    DrawFormatStringToHandle(x, y, colour, font, format, shown);
}

}  // namespace

int32_t WholeCharacterBytes(const char* text, int32_t limit) {
    int32_t at = 0;
    while (at < limit && text[at] != '\0') {
        unsigned char byte = static_cast<unsigned char>(text[at]);
        if (!IsLeadByte(byte)) {
            at += 1;
            continue;
        }
        if (at + 1 >= limit || text[at + 1] == '\0') break;
        at += 2;
    }
    return at;
}

void ShowMessage(int32_t face, const char* plate, const char* line1, const char* line2, const char* line3,
                 int32_t nextStep) {
    eventState.messageWindowState = MessageWindow::LineOne;
    if (IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::X)) {
        memset(dialogue.typeCounters, 0, sizeof dialogue.typeCounters);
        ClearRows();
        dialogue.messageFullyTyped = 0;
        hero.jumpLatch = 1;
        eventState.eventStep = nextStep;
        return;
    }
    const char* lines[3] = {line1, line2, line3};
    if (dialogue.typeFrame % 2 == 0) {
        // From the last line back, each against the counters as they stand,
        // so at most one line moves on in a frame.
        for (int32_t i = 2; i >= 0; --i) {
            bool before = i == 0 || LineTyped(i - 1, lines[i - 1]);
            if (before && !LineTyped(i, lines[i]) && dialogue.typeCounters[i] <= kMessageLineLimit) {
                TypeLine(i, lines[i]);
            }
        }
    }
    dialogue.speakerFace = face;
    CopyCut(dialogue.speakerPlate, plate, kSpeakerPlateBytes - 1);
    if (LineTyped(0, line1)) eventState.messageWindowState = MessageWindow::LineTwo;
    if (LineTyped(1, line2)) eventState.messageWindowState = MessageWindow::LineThree;
    dialogue.messageFullyTyped = LineTyped(0, line1) && LineTyped(1, line2) && LineTyped(2, line3) ? 1 : 0;
    dialogue.typeFrame += 1;
}

void ShowEpithetChoice(const char* line1, const char* line2, const char* line3, int32_t epithet1, int32_t epithet2,
                       int32_t epithet3, int32_t nextStep1, int32_t nextStep2, int32_t nextStep3) {
    eventState.messageWindowState = MessageWindow::Choice;
    if (IsButtonPressed(LogicalButton::X)) {
        PlayFieldSound(kSndDecide);
        ClearRows();
        hero.jumpLatch = 1;
        const int32_t epithets[3] = {epithet1, epithet2, epithet3};
        const int32_t nextSteps[3] = {nextStep1, nextStep2, nextStep3};
        const int32_t row = eventState.choiceCursor;
        // A cursor outside the three rows (no script leaves one) takes nothing.
        if (row >= 0 && row < 3) {
            gameState.epithetIndex = epithets[row] == -1 ? gameState.epithetIndex : epithets[row];
            eventState.eventStep = nextSteps[row];
        }
        return;
    }
    // An epithet outside the list (a damaged save) keeps the plate's text.
    const char* epithet = EpithetText(gameState.epithetIndex);
    if (epithet != nullptr) CopyCut(dialogue.plateEpithetText, epithet, kMessageLineBytes - 1);
    CopyCut(dialogue.messageLines[0], line1, kChoiceLineLimit);
    CopyCut(dialogue.messageLines[1], line2, kChoiceLineLimit);
    CopyCut(dialogue.messageLines[2], line3, kChoiceLineLimit);
}

void DrawMessageWindow() {
    DrawGraph(kBoardX, kBoardY, ImageHandle(kImgMessageWindow), 0);
    if (dialogue.speakerFace >= 0 && dialogue.speakerFace < kFaceCount) {
        DrawGraph(kFaceX, kFaceY, faceImages[dialogue.speakerFace], 0);
    }
    if (gameState.roomId == kDuelRoom && gameState.eventFlags[StoryFlag::TrainerDuel] == 1 &&
        eventState.eventStep == kOrbMessageStep) {
        DrawGraph(kOrbX, kOrbY, itemIcons[ItemKind::OblivionOrb], 1);
    }
    const unsigned int white = GetColor(255, 255, 255);
    const int32_t state = eventState.messageWindowState;
    if (state == MessageWindow::LineThree) DrawRowText(kRowX, kRowY[2], white, messageFont, "%s", dialogue.messageLines[2]);
    if (state >= MessageWindow::LineTwo) DrawRowText(kRowX, kRowY[1], white, messageFont, "%s", dialogue.messageLines[1]);
    DrawRowText(kRowX, kRowY[0], white, messageFont, "%s", dialogue.messageLines[0]);
    DrawRowText(kRowX, kPlateY, GetColor(255, 255, 128), plateFont, "%s", dialogue.speakerPlate);
}

void DrawChoiceWindow() {
    DrawGraph(kBoardX, kBoardY, ImageHandle(kImgMessageWindow), 0);
    DrawGraph(kFaceX, kFaceY, heroFaceImages[HeroForm()], 0);
    const int32_t row = eventState.choiceCursor;
    if (row >= 0 && row < 3) {
        const ChoiceRow& r = kChoiceRows[row];
        DrawBox(kHighlightLeft, r.top, kHighlightRight, r.bottom, GetColor(128, 128, 255), 1);
        if (IsButtonPressed(LogicalButton::Up)) {
            eventState.choiceCursor = r.up;
            PlayFieldSound(kSndCursor);
        } else if (IsButtonPressed(LogicalButton::Down)) {
            eventState.choiceCursor = r.down;
            PlayFieldSound(kSndCursor);
        }
    }
    const unsigned int white = GetColor(255, 255, 255);
    for (int32_t i = 2; i >= 0; --i) DrawRowText(kRowX, kRowY[i], white, messageFont, "%s", dialogue.messageLines[i]);
    DrawRowText(kRowX, kPlateY, GetColor(255, 255, 128), plateFont, "[ %szud ]", dialogue.plateEpithetText);
}

void DrawDialogueWindows() {
    const int32_t state = eventState.messageWindowState;
    if (state == MessageWindow::Choice) {
        DrawChoiceWindow();
    } else if (state != MessageWindow::None) {
        DrawMessageWindow();
    }
}
