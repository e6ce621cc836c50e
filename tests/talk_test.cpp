// Talk tables: a check over every table of the game (every next step
// exists, every step leads to an end, texts fit, faces and epithets are in
// range), and the interpreter playing each kind of row.
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "event_fixture.h"
#include "talk_paths.h"

#include "events/elevator.h"
#include "story/talk/talk.h"
#include "story/talk/talks.h"
#include "frame/game_state.h"
#include "frame/story_flags.h"
#include "world/room_coins.h"

namespace {

constexpr int32_t kPlateLimit = kSpeakerPlateBytes - 1;

std::vector<int32_t> NextSteps(const TalkStep& row) {
    return TalkNextSteps(row);
}

int32_t Bytes(const char* text) {
    return static_cast<int32_t>(strlen(text));
}

// Every row of a table leads, however its choices are answered, to an end
// row or to a step the room's code runs; a loop is allowed only through a
// choice (a menu that comes back to itself).
struct GraphCheck {
    const TalkTable& talk;
    std::set<int32_t> own;
    std::map<int32_t, const TalkStep*> rows;

    explicit GraphCheck(const TalkTable& t) : talk(t) {
        for (int32_t i = 0; i < t.handOverCount; ++i) own.insert(t.handOver[i]);
        for (int32_t i = 0; i < t.stepCount; ++i) rows[t.steps[i].step] = &t.steps[i];
    }

    // Whether an end (or the room's code) can be reached from `step`.
    bool ReachesEnd(int32_t step, std::set<int32_t>* seen) const {
        if (own.count(step)) return true;
        auto found = rows.find(step);
        if (found == rows.end()) return false;
        if (found->second->kind == TalkKind::End) return true;
        if (!seen->insert(step).second) return false;
        for (int32_t next : NextSteps(*found->second)) {
            if (ReachesEnd(next, seen)) return true;
        }
        return false;
    }

    // Whether `step` lies on a loop that passes a choice.
    bool OnChoiceLoop(int32_t start) const {
        std::vector<int32_t> todo = {start};
        std::set<int32_t> seen;
        bool choice = false;
        while (!todo.empty()) {
            int32_t step = todo.back();
            todo.pop_back();
            auto found = rows.find(step);
            if (found == rows.end() || !seen.insert(step).second) continue;
            choice = choice || found->second->kind == TalkKind::Choice;
            for (int32_t next : NextSteps(*found->second)) {
                if (next == start) return choice || found->second->kind == TalkKind::Choice;
                todo.push_back(next);
            }
        }
        return false;
    }
};

}  // namespace

TEST(TalkTables, EveryStepLeadsSomewhereAndEveryTextFits) {
    ASSERT_GT(kAllTalkTableCount, 0);
    for (int32_t t = 0; t < kAllTalkTableCount; ++t) {
        const TalkTable& talk = *kAllTalkTables[t];
        const std::string name = talk.name;
        GraphCheck graph(talk);
        EXPECT_EQ(static_cast<int32_t>(graph.rows.size()), talk.stepCount) << name << ": step numbers repeat";
        for (int32_t step : graph.own) EXPECT_EQ(graph.rows.count(step), 0u) << name << ": step " << step << " twice";
        // The handOver list holds exactly the steps the rows lead to that
        // the table lacks: none that no row hands back.
        const std::set<int32_t> handBacks = TalkHandBacks(talk);
        for (int32_t step : graph.own) EXPECT_EQ(handBacks.count(step), 1u) << name << ": no row leads to " << step;
        for (int32_t i = 0; i < talk.stepCount; ++i) {
            const TalkStep& row = talk.steps[i];
            const std::string where = name + " step " + std::to_string(row.step);
            for (int32_t next : NextSteps(row)) {
                EXPECT_TRUE(graph.rows.count(next) || graph.own.count(next)) << where << ": no step " << next;
            }
            std::set<int32_t> seen;
            EXPECT_TRUE(graph.ReachesEnd(row.step, &seen) || graph.OnChoiceLoop(row.step)) << where << ": leads nowhere";
            switch (row.kind) {
            case TalkKind::Message:
                EXPECT_TRUE(row.face >= 0 && row.face <= 32 && row.face != 31) << where << ": face " << int(row.face);
                EXPECT_LE(Bytes(row.plate), kPlateLimit) << where;
                EXPECT_GT(Bytes(row.lines[0]), 0) << where << ": an empty first line";
                EXPECT_FALSE(Bytes(row.lines[1]) == 0 && Bytes(row.lines[2]) > 0) << where << ": a gap before line 3";
                for (const char* line : row.lines) {
                    EXPECT_LE(Bytes(line), kMessageLineLimit) << where << ": " << Cp932ToUtf8(line);
                    EXPECT_EQ(strchr(line, '%'), nullptr) << where;
                }
                break;
            case TalkKind::Choice:
                for (int k = 0; k < 3; ++k) {
                    EXPECT_GT(Bytes(row.lines[k]), 0) << where;
                    EXPECT_LE(Bytes(row.lines[k]), kChoiceLineLimit) << where << ": " << Cp932ToUtf8(row.lines[k]);
                    EXPECT_TRUE(row.epithets[k] >= -1 && row.epithets[k] <= 32) << where;
                }
                break;
            case TalkKind::Gift: {
                auto shown = graph.rows.find(row.value);
                ASSERT_NE(shown, graph.rows.end()) << where;
                EXPECT_EQ(shown->second->kind, TalkKind::Message) << where;
                EXPECT_TRUE(row.item >= 0 && row.item < kItemKindCount) << where;
                EXPECT_GT(row.count, 0) << where;
                break;
            }
            case TalkKind::CloseWindow:
                EXPECT_TRUE(row.value == kNoSound || (row.value >= 0 && row.value < kSoundCount)) << where;
                break;
            case TalkKind::Screen:
                EXPECT_TRUE(row.value >= TalkScreenWeaponUpgrade && row.value <= TalkScreenTreasureBook) << where;
                break;
            case TalkKind::Exchange: break;
            case TalkKind::End:
                EXPECT_TRUE(row.value == kNoFlag || (row.value >= 0 && row.value < 200)) << where;
                break;
            }
        }
    }
    // The elevator's menu lines are choice lines too.
    for (const ElevatorStop& stop : kElevatorStops) EXPECT_LE(Bytes(stop.label), kChoiceLineLimit);
}

// ---- The interpreter ------------------------------------------------------------

namespace {

// The flag the talk's end sets: any flag the record holds.
constexpr int16_t kEveryKindEndFlag = StoryFlag::MomooStage17TalkHeard;

const TalkStep kEveryKindSteps[] = {
    Say(0, 15, "[ 拾い食いのジョニー ]", "はいこれ、", "おすそ分け。", 1),
    Ask(1, "もらう", "いらない", "あとで", 2, 3, 9),
    Gift(2, 0, ItemKind::ManDango, 2, 5),
    CloseWindow(5, kSndTalkOn, 6),
    OpenScreen(6, TalkScreenBestiary),
    KeepExchangeOpen(7),
    EndTalk(8, kEveryKindEndFlag),
    EndTalk(3, kNoFlag),
};
const int16_t kEveryKindOwnSteps[] = {9};
const TalkTable kEveryKind = MakeTalkTable("every kind", kEveryKindSteps, kEveryKindOwnSteps);

void PlayEveryKind() {
    RunTalk(kEveryKind);
}

class TalkTest : public EventTest {};

}  // namespace

// A conversation through every kind of row: the gift lasts one pass (the
// message before stays up, a press in it changes nothing) and counts once;
// the closed window, the screen and the exchange move on as their screens
// close; the end sets its flag, clears the event and puts a coin room's
// coins back.
TEST_F(TalkTest, TheInterpreterPlaysEveryKindOfRow) {
    GiveSound(kSndItemObtained);
    GiveSound(kSndTalkOn);
    HeadlessSetRecordMask(kRecordSound);
    gameState.roomId = kCoinLists[0].roomId;
    SetupRoomCoins();
    const float firstCoin = eventState.coinX[0];
    EventFrame(PlayEveryKind);
    EXPECT_EQ(eventState.eventActive, 1);
    EXPECT_EQ(eventState.messageWindowState, 1);
    EventFrame(PlayEveryKind, {LogicalButton::X});
    EXPECT_EQ(eventState.eventStep, 1);
    EventFrame(PlayEveryKind);
    EventFrame(PlayEveryKind, {LogicalButton::X});
    ASSERT_EQ(eventState.eventStep, 2);
    EventFrame(PlayEveryKind);  // X released: the gift's pass
    EXPECT_EQ(eventState.eventStep, 5);
    EXPECT_EQ(gameState.itemCounts[ItemKind::ManDango], 2);
    EXPECT_EQ(gameState.itemOwned[ItemKind::ManDango], 1);
    EXPECT_EQ(Cp932ToUtf8(dialogue.speakerPlate), U8(u8"[ 拾い食いのジョニー ]")) << "the message before, once more";
    EXPECT_EQ(CountPlays(kSndItemObtained), 1);
    EventFrame(PlayEveryKind);
    EXPECT_EQ(eventState.messageWindowState, 0);
    EXPECT_EQ(eventState.eventStep, 6);
    EXPECT_EQ(CountPlays(kSndTalkOn), 1);
    EventFrame(PlayEveryKind);  // the bestiary shows
    EXPECT_EQ(eventState.eventStep, 6);
    EventFrame(PlayEveryKind, {LogicalButton::Z});  // and Z closes it
    EXPECT_EQ(eventState.eventStep, 7);
    EventFrame(PlayEveryKind);
    EventFrame(PlayEveryKind);
    EXPECT_EQ(eventState.exchangeOpen, 1);
    EXPECT_EQ(eventState.eventStep, 7) << "held open until the exchange closes";
    eventState.exchangeOpen = 0;  // the exchange's close
    eventState.eventStep += 1;
    EventFrame(PlayEveryKind);
    EXPECT_EQ(gameState.eventFlags[kEveryKindEndFlag], 1);
    EXPECT_EQ(eventState.eventStep, 0);
    EXPECT_EQ(eventState.eventActive, 0);
    EXPECT_EQ(eventState.coinX[0], firstCoin) << "the coins are back in their places";
    EXPECT_NE(firstCoin, 0.0f);
}

// A step the table lacks ends the conversation rather than freezing the
// hero; RunTalkStep leaves it to the room's code.
TEST_F(TalkTest, AStepTheTableLacksIsTheRoomsOwn) {
    eventState.eventStep = 9;
    eventState.talkZone = 3;
    bool played = true;
    EventFrame([&played] { played = RunTalkStep(kEveryKind); });
    EXPECT_FALSE(played);
    EXPECT_EQ(eventState.talkZone, 3);
    EventFrame(PlayEveryKind);
    EXPECT_EQ(eventState.talkZone, 0);
    EXPECT_EQ(eventState.eventStep, 0);
}
