// The save files, the area names and the parts the slot screens share.
#include "screens/save_files.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "compat.h"
#include "dxlib.h"
#include "events/epithets.h"
#include "frame/assets.h"
#include "frame/input.h"
#include "read_file.h"
#include "replace_file.h"
#include "world/room_coins.h"
#include "world/room_table.h"

const char* const kSlotFiles[kSlotCount] = {"save.dat", "save2.dat", "save3.dat"};
const char* const kScratchFile = "save4.dat";

SlotScreenState slotScreen;
GameState scratchRecord;
int32_t confirmSnapshot = 0;

namespace {

// ---- area names ----------------------------------------------------------------

// Rooms low..high, bounds included; tested in order, the first match names.
struct AreaRow {
    int32_t low;
    int32_t high;
    const char* name;  // code page 932; the gaps are two single-byte spaces
};

const AreaRow kAreaRows[] = {
    {INT32_MIN, 10, "地上"},
    {11, 18, "忘却ゾルネ  上層"},
    {19, 25, "忘却ゾルネ  中層"},
    {26, 32, "忘却ゾルネ  下層"},
    {44, 44, "遺跡ゾルネ  入り口"},
    {47, 53, "遺跡ゾルネ  上層"},
    {58, 69, "遺跡ゾルネ  中層"},
    {71, 86, "遺跡ゾルネ  下層"},
    {87, 87, "天底ゾルネ  入り口"},
    {93, 102, "天底ゾルネ  防衛線"},
    {106, 137, "天底ゾルネ  王宮裏口"},
    {138, 138, "天底ゾルネ  王宮表口"},
    {149, 149, "深層  ゾルネ中枢部"},
    {157, 157, "空中要塞  入り口"},
    {167, 167, "空中要塞  最終地点"},
};

// ---- reading -------------------------------------------------------------------

// Why a slot's file is not what it should be, as last written to Log.txt.
namespace Finding {
enum : int32_t {
    Fine = 0,
    ShortFile,
    Unreadable,
    NotAFile,
    LongFile,
    OutOfRange,
};
}

bool IsNewFinding(int32_t slot, int32_t finding) {
    int32_t& reported = slotScreen.reportedFindings[slot];
    if (reported == finding) return false;
    reported = finding;
    return finding != Finding::Fine;
}

// ---- what a game can write into a record ----------------------------------------

// Maximum HP starts at 60 in a new game and only ever grows: by 5 with each
// life fragment, and by 50 once, when the whole collection of treasures is
// shown at the family house. The game's chests hold 38 life fragments.
constexpr int32_t kNewGameMaxHp = 60;
constexpr int32_t kLifeFragmentChests = 38;
constexpr int32_t kLifeFragmentMaxHp = 5;
constexpr int32_t kCollectionRewardMaxHp = 50;
constexpr int32_t kHighestMaxHp = kNewGameMaxHp + kLifeFragmentChests * kLifeFragmentMaxHp + kCollectionRewardMaxHp;
static_assert(kHighestMaxHp <= 999, "the HUD shows three digits of maximum HP");

constexpr int32_t kHighestStoryStage = 21;
constexpr int32_t kHighestWeaponLevel = 2;
// Doors name entry points 0 to 9 (the door mazes of the ruins).
constexpr int32_t kHighestEntryPoint = 9;

// The goods of the coin exchange (the metals and the dumplings) have no cap
// of their own: each purchase adds one, whatever the count. A count above
// this would take at least twenty million coins, picked up one by one at
// most 999 at a time, which no game comes near; a count up to it leaves room
// for every addition the game makes.
constexpr int32_t kHighestBoughtCount = 999999;

// By ItemKind: the most a game can hold. The orbs come once each (the
// training ground's gift, one chest in the ruins, one in the palace); no
// chest or gift records a costume set; a life fragment comes only from its
// chests.
constexpr int32_t kHighestItemCount[kItemKindCount] = {
    kHighestBoughtCount,  // RareMetal
    kHighestBoughtCount,  // SecondMetal
    1,                    // OblivionOrb
    1,                    // RuinsOrb
    1,                    // NadirOrb
    kHighestBoughtCount,  // Dango
    kHighestBoughtCount,  // SuperDango
    kHighestBoughtCount,  // ManDango
    0,                    // CostumeSet
    kLifeFragmentChests,  // LifeFragment
};

// A save is made at a save point, in a room the room loader builds from its
// row of the room table; only 137 of the ids 0..175 have a row, and an id
// without one would build a room with no terrain.
//
// previousRoomId is 0 in a new game, and every room change names a room with
// a row: the room left (a door, a walk-off or touch exit, the elevator's
// doors and panel, the vehicle swap, the events that move the hero on) or,
// at the end of an arrival by elevator, a room the elevator serves. Every
// room with a row is left one of those ways but the ending's, which hands
// over to the staff roll.
constexpr int32_t kEndingRoom = 175;
constexpr const char* kNoRoomRow = "a room with no row in the room table";
constexpr const char* kNeverLeft = "the ending's room, which no game leaves";

// The first value of a record that no game can write there.
struct RangeFault {
    char field[40];   // the record's field, with the entry's index for a table ("itemCounts[5]")
    int32_t value;
    int32_t lowest;
    int32_t highest;
    bool unterminated;  // a text without its terminating zero inside its field (of `highest` bytes)
    const char* rule;   // a value inside lowest..highest that breaks this rule; nullptr: outside the range
};

bool OutsideRange(const char* field, int32_t index, int32_t value, int32_t lowest, int32_t highest,
                  RangeFault* fault) {
    if (value >= lowest && value <= highest) return false;
    if (index < 0) {
        snprintf(fault->field, sizeof fault->field, "%s", field);
    } else {
        snprintf(fault->field, sizeof fault->field, "%s[%d]", field, index);
    }
    fault->value = value;
    fault->lowest = lowest;
    fault->highest = highest;
    fault->unterminated = false;
    fault->rule = nullptr;
    return true;
}

// A value inside its field's range that a game still cannot write there:
// `rule` says why.
bool BreaksRule(const char* field, int32_t value, const char* rule, RangeFault* fault) {
    snprintf(fault->field, sizeof fault->field, "%s", field);
    fault->value = value;
    fault->lowest = 0;
    fault->highest = 0;
    fault->unterminated = false;
    fault->rule = rule;
    return true;
}

template <size_t N>
bool AnyFlagOutside(const char* field, const uint8_t (&flags)[N], RangeFault* fault) {
    for (size_t k = 0; k < N; ++k) {
        if (OutsideRange(field, static_cast<int32_t>(k), flags[k], 0, 1, fault)) return true;
    }
    return false;
}

template <size_t N>
bool Unterminated(const char* field, const char (&text)[N], RangeFault* fault) {
    if (memchr(text, '\0', N) != nullptr) return false;
    snprintf(fault->field, sizeof fault->field, "%s", field);
    fault->unterminated = true;
    fault->value = 0;
    fault->lowest = 0;
    fault->highest = static_cast<int32_t>(N);  // the field's size
    fault->rule = nullptr;
    return true;
}

// Every field the game reads from a loaded record, in the record's order;
// the unused bytes are not read and may hold anything.
bool FindRangeFault(const GameState& record, RangeFault* fault) {
    if (OutsideRange("epithetIndex", -1, record.epithetIndex, 0, kEpithetCount - 1, fault)) return true;
    if (OutsideRange("storyStage", -1, record.storyStage, 0, kHighestStoryStage, fault)) return true;
    if (OutsideRange("playerMaxHp", -1, record.playerMaxHp, kNewGameMaxHp, kHighestMaxHp, fault)) return true;
    if (OutsideRange("currentForm", -1, record.currentForm, 0, kPlayerFormCount - 1, fault)) return true;
    for (int32_t form = 0; form < kPlayerFormCount; ++form) {
        if (OutsideRange("weaponLevels", form, record.weaponLevels[form], 0, kHighestWeaponLevel, fault)) return true;
    }
    if (AnyFlagOutside("itemOwned", record.itemOwned, fault)) return true;
    for (int32_t kind = 0; kind < kItemKindCount; ++kind) {
        if (OutsideRange("itemCounts", kind, record.itemCounts[kind], 0, kHighestItemCount[kind], fault)) return true;
    }
    if (AnyFlagOutside("eventFlags", record.eventFlags, fault)) return true;
    if (OutsideRange("roomId", -1, record.roomId, 0, kRoomIdCount - 1, fault)) return true;
    if (FindRoomRow(record.roomId) == nullptr) return BreaksRule("roomId", record.roomId, kNoRoomRow, fault);
    const int32_t previous = record.previousRoomId;
    if (OutsideRange("previousRoomId", -1, previous, 0, kRoomIdCount - 1, fault)) return true;
    if (FindRoomRow(previous) == nullptr) return BreaksRule("previousRoomId", previous, kNoRoomRow, fault);
    if (previous == kEndingRoom) return BreaksRule("previousRoomId", previous, kNeverLeft, fault);
    if (AnyFlagOutside("chestOpened", record.chestOpened, fault)) return true;
    if (Unterminated("epithetText", record.epithetText, fault)) return true;
    if (Unterminated("areaName", record.areaName, fault)) return true;
    if (AnyFlagOutside("coinTaken", record.coinTaken, fault)) return true;
    if (OutsideRange("coinCount", -1, record.coinCount, 0, kMaxCarriedCoins, fault)) return true;
    return OutsideRange("entryPointId", -1, record.entryPointId, 0, kHighestEntryPoint, fault);
}

// ---- drawing -------------------------------------------------------------------

// Where the slot list stands, for the top slot.
constexpr int32_t kSlotBoardX = 80, kSlotBoardY = 50;
constexpr int32_t kHighlightLeft = 87, kHighlightTop = 57, kHighlightRight = 553, kHighlightBottom = 171;
constexpr int32_t kNoDataX = 100, kNoDataY = 110;
constexpr int32_t kHighlightAlpha = 100;
// Frame 4 of a form's strip stands for the form; frame 0 of the coin strip
// for the coins.
constexpr int32_t kSummaryFormFrame = 4;

// The yes/no dialog's boards, highlight boxes and texts.
constexpr int32_t kDimAlpha = 80;
constexpr int32_t kQuestionBoardX = 225, kQuestionBoardY = 200;
constexpr int32_t kAnswerBoardY = 350;
constexpr int32_t kAnswerBoardX[2] = {180, 340};
constexpr int32_t kAnswerBoxLeft[2] = {187, 347};
constexpr int32_t kAnswerBoxRight[2] = {293, 453};
constexpr int32_t kAnswerBoxTop = 357, kAnswerBoxBottom = 383;
constexpr int32_t kQuestionX = 245, kQuestionY = 211;
constexpr int32_t kAnswerTextX[2] = {176, 342};
constexpr int32_t kAnswerTextY = 361;

// A text field as a terminated string, cut at the field's end when a file
// left it without a terminator.
template <size_t N>
void CopyBounded(const char (&field)[N], char (&out)[N + 1]) {
    size_t length = strnlen(field, N);
    memcpy(out, field, length);
    out[length] = '\0';
}

// A stored number plus one, as the weapon line shows levels; wraps instead
// of overflowing for a number no game writes.
int32_t PlusOne(int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + 1u);
}

// One slot's summary from the live record, `y` the slot's offset.
void DrawSlotSummary(const SlotColours& colours, int32_t y) {
    const GameState& record = gameState;
    // A record whose form names no strip shows no form picture.
    if (record.currentForm >= 0 && record.currentForm < kPlayerFormCount) {
        DrawRotaGraph(480, 110 + y, 1.0, 0.0, playerFormFrames[record.currentForm][kSummaryFormFrame], 1, 1);
    }
    DrawRotaGraph(300, 123 + y, 0.8, 0.0, StripHandles(kImgCoin)[0], 1, 0);
    DrawFormatStringToHandle(315, 113 + y, colours.white, slotFont, "%d", record.coinCount);
    char epithet[sizeof record.epithetText + 1];
    char area[sizeof record.areaName + 1];
    CopyBounded(record.epithetText, epithet);
    CopyBounded(record.areaName, area);
    DrawFormatStringToHandle(100, 62 + y, colours.lightYellow, plateFont, "称号：%szud　　cキーでキャンセル", epithet);
    DrawFormatStringToHandle(100, 82 + y, colours.white, messageFont, "現在位置：%s", area);
    DrawFormatStringToHandle(100, 111 + y, colours.white, messageFont, "最大HP  ：%d", record.playerMaxHp);
    const int32_t* levels = record.weaponLevels;
    DrawFormatStringToHandle(100, 140 + y, colours.white, messageFont, "武器Lv  ：ノ%d:侍%d:西%d:原%d:マ%d",
                             PlusOne(levels[PlayerForm::Normal]), PlusOne(levels[PlayerForm::Samurai]),
                             PlusOne(levels[PlayerForm::Western]), PlusOne(levels[PlayerForm::Primitive]),
                             PlusOne(levels[PlayerForm::Mafia]));
}

// Left on the right answer first, then Right on the left one; no wrap.
void MoveYesNoCursor() {
    if (slotScreen.yesNoCursor == 1 && IsButtonPressed(LogicalButton::Left)) {
        PlayFieldSound(kSndCursor);
        slotScreen.yesNoCursor = 0;
    }
    if (slotScreen.yesNoCursor == 0 && IsButtonPressed(LogicalButton::Right)) {
        PlayFieldSound(kSndCursor);
        slotScreen.yesNoCursor = 1;
    }
}

}  // namespace

// ---- area names ----------------------------------------------------------------

const char* AreaNameOfRoom(int32_t roomId) {
    for (const AreaRow& row : kAreaRows) {
        if (row.low <= roomId && roomId <= row.high) return row.name;
    }
    return nullptr;
}

void SetAreaNameFromRoom() {
    const char* name = AreaNameOfRoom(gameState.roomId);
    if (name != nullptr) strcpy_s(gameState.areaName, sizeof gameState.areaName, name);
}

// ---- what a game can write: the check ---------------------------------------------

bool DescribeRecordFault(const GameState& record, char (&text)[kRecordFaultBytes]) {
    RangeFault fault;
    if (!FindRangeFault(record, &fault)) {
        text[0] = '\0';
        return false;
    }
    if (fault.unterminated) {
        snprintf(text, sizeof text, "%s with no terminating zero inside its %d bytes", fault.field, fault.highest);
    } else if (fault.rule != nullptr) {
        snprintf(text, sizeof text, "%s %d, %s", fault.field, fault.value, fault.rule);
    } else {
        snprintf(text, sizeof text, "%s %d, outside %d..%d", fault.field, fault.value, fault.lowest, fault.highest);
    }
    return true;
}

// ---- the files -----------------------------------------------------------------

int32_t ReadSlotFile(int32_t slot, GameState* record) {
    const char* name = kSlotFiles[slot];
    GameState image;
    FileHead head = ReadFileHead(name, &image, sizeof image);
    switch (head.result) {
    case FileHeadRead::Missing:
        IsNewFinding(slot, Finding::Fine);
        return SaveFileRead::Missing;
    case FileHeadRead::NotAFile:
        if (IsNewFinding(slot, Finding::NotAFile)) {
            ErrorLogFmtAdd("%s is %s, not a file: the slot shows NO DATA and cannot be loaded.", name, head.kind);
        }
        return SaveFileRead::NotAFile;
    case FileHeadRead::Failed:
        if (IsNewFinding(slot, Finding::Unreadable)) {
            ErrorLogFmtAdd("%s could not be read (%s): the slot shows NO DATA and cannot be loaded.", name,
                           strerror(head.error));
        }
        return SaveFileRead::Short;
    default:
        break;
    }
    if (head.bytes < sizeof image) {
        if (IsNewFinding(slot, Finding::ShortFile)) {
            ErrorLogFmtAdd("%s holds %zu bytes, fewer than the %zu of a save: the slot shows NO DATA and cannot be loaded.",
                           name, head.bytes, sizeof image);
        }
        return SaveFileRead::Short;
    }
    char fault[kRecordFaultBytes];
    if (DescribeRecordFault(image, fault)) {
        if (IsNewFinding(slot, Finding::OutOfRange)) {
            ErrorLogFmtAdd("%s holds %s: the slot shows NO DATA and cannot be loaded.", name, fault);
        }
        return SaveFileRead::OutOfRange;
    }
    *record = image;
    if (head.longer) {
        if (IsNewFinding(slot, Finding::LongFile)) {
            ErrorLogFmtAdd("%s is longer than the %zu bytes of a save: its first %zu bytes are used.", name,
                           sizeof image, sizeof image);
        }
    } else {
        IsNewFinding(slot, Finding::Fine);
    }
    return SaveFileRead::Whole;
}

int32_t WriteRecordFile(const char* name, const GameState& record) {
    return ReplaceFileWhole(name, &record, sizeof record);
}

void LogWriteFailure(const char* name, int32_t error, const char* consequence) {
    ErrorLogFmtAdd("%s could not be written (%s): %s", name, strerror(error), consequence);
}

// ---- the slot screens ------------------------------------------------------------

void LeaveSlotScreen() {
    slotScreen.slotCursor = 0;
    slotScreen.slotScreenMode = SlotScreenMode::List;
    slotScreen.yesNoCursor = 0;
    slotScreen.scratchWritten = 0;
    slotScreen.scratchTaken = 0;
    for (int32_t& finding : slotScreen.reportedFindings) finding = Finding::Fine;
}

SlotColours MakeSlotColours() {
    SlotColours colours;
    colours.white = GetColor(255, 255, 255);
    colours.cyan = GetColor(0, 255, 255);
    colours.lightYellow = GetColor(255, 255, 128);
    colours.grey = GetColor(125, 125, 125);
    return colours;
}

void DrawSlotList(const SlotColours& colours) {
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        DrawGraph(kSlotBoardX, kSlotBoardY + kSlotRowSpacing * slot, ImageHandle(kImgMessageWindow), 0);
    }
    int32_t highlight = kSlotRowSpacing * slotScreen.slotCursor;
    SetDrawBlendMode(1, kHighlightAlpha);
    DrawBox(kHighlightLeft, kHighlightTop + highlight, kHighlightRight, kHighlightBottom + highlight, colours.cyan, 1);
    SetDrawBlendMode(0, 0);
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        int32_t y = kSlotRowSpacing * slot;
        // Only a whole record the game can use is shown; any other slot
        // looks empty and leaves the live record as it was.
        if (ReadSlotFile(slot, &gameState) != SaveFileRead::Whole) {
            DrawFormatStringToHandle(kNoDataX, kNoDataY + y, colours.white, cardFont, "NO DATA");
            continue;
        }
        SetEpithetText();
        SetAreaNameFromRoom();
        DrawSlotSummary(colours, y);
    }
}

void MoveSlotCursor() {
    // Both keys in one pass: both sounds, and Down's target from the cursor
    // the pass began with.
    int32_t before = slotScreen.slotCursor;
    if (IsButtonPressed(LogicalButton::Up)) {
        slotScreen.slotCursor = (before + kSlotCount - 1) % kSlotCount;
        PlayFieldSound(kSndCursor);
    }
    if (IsButtonPressed(LogicalButton::Down)) {
        slotScreen.slotCursor = (before + 1) % kSlotCount;
        PlayFieldSound(kSndCursor);
    }
}

bool SlotCancelPressed() {
    return IsButtonPressed(LogicalButton::Z) || IsButtonPressed(LogicalButton::C);
}


void DrawYesNoDialog(const YesNoDialog& dialog) {
    DrawYesNoBoards(dialog);
    MoveYesNoCursor();
    DrawYesNoAnswers(dialog, slotScreen.yesNoCursor == 0 ? 0 : 1);
}

void DrawYesNoBoards(const YesNoDialog& dialog) {
    DrawGraph(0, 0, dialog.background, 1);
    SetDrawBlendMode(1, kDimAlpha);
    DrawBox(0, 0, 640, 480, dialog.dim, 1);
    SetDrawBlendMode(0, 0);
    DrawGraph(kQuestionBoardX, kQuestionBoardY, ImageHandle(kImgPlaceWindow2), 0);
    for (int32_t x : kAnswerBoardX) DrawGraph(x, kAnswerBoardY, ImageHandle(kImgPlaceWindow1), 0);
}

void DrawYesNoAnswers(const YesNoDialog& dialog, int32_t answer) {
    SetDrawBlendMode(1, kHighlightAlpha);
    if (answer == 0 || answer == 1) {
        DrawBox(kAnswerBoxLeft[answer], kAnswerBoxTop, kAnswerBoxRight[answer], kAnswerBoxBottom, dialog.cyan, 1);
    }
    SetDrawBlendMode(0, 0);
    DrawFormatStringToHandle(kQuestionX, kQuestionY, dialog.white, dialog.questionFont, "%s", dialog.question);
    DrawFormatStringToHandle(kAnswerTextX[0], kAnswerTextY, dialog.white, plateFont, "%s", dialog.leftAnswer);
    DrawFormatStringToHandle(kAnswerTextX[1], kAnswerTextY, dialog.white, plateFont, "%s", dialog.rightAnswer);
}

void DrawSlotConfirmation(const SlotColours& colours, const char* question) {
    YesNoDialog dialog;
    dialog.background = confirmSnapshot;
    dialog.dim = colours.grey;
    dialog.white = colours.white;
    dialog.cyan = colours.cyan;
    dialog.questionFont = plateFont;
    dialog.question = question;
    dialog.leftAnswer = "   す  る   ";
    dialog.rightAnswer = "　し な い　";
    DrawYesNoDialog(dialog);
}

void TakeConfirmSnapshot() {
    confirmSnapshot = MakeGraph(640, 480, 0);
    GetDrawScreenGraph(0, 0, 640, 480, confirmSnapshot, 1);
}

void CloseSlotConfirmation(bool stillReleased) {
    slotScreen.slotScreenMode = SlotScreenMode::List;
    slotScreen.yesNoCursor = 0;
    if (!stillReleased) DeleteGraph(confirmSnapshot, 0);
}

bool CancelSlotConfirmation() {
    if (!SlotCancelPressed()) return false;
    PlayFieldSound(kSndMenuClose);
    CloseSlotConfirmation(false);
    return true;
}
