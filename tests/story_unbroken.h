// The story played as one unbroken game: the stretches' legs run one after
// another in a single run of the runner (--legs), the game going on from leg
// to leg as it stands, with no reload between them. Each leg's key script and
// fight shortcuts count their passes from the leg's first pass, so they are
// shifted by the passes the legs before it took, and each leg must end in
// the state the chained route asserts for it.
//
// What a reload between legs would hide is then checked over every pass of
// the run:
//
// - every room change carries the hero's hit points and maximum, his coins,
//   his items, his form, the epithet and the story stage into the new room;
// - the music follows the rules of the room entered: it starts anew where
//   the entry names music, stops where it says so, and where it names none
//   the music that played goes on, the same sound still playing;
// - nothing of an event outlives it: once no event has run for a few passes
//   in the field, no step, talk or message window is left behind, and no
//   fight is left running when the hero leaves a room;
// - where a stretch ends, the record is the one the next stretch's own test
//   starts from, so each stretch's prepared record is what the way before it
//   leaves.
#pragma once

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "story_route.h"

// One stretch of an unbroken run: its legs and, when a stretch follows it,
// the runner options of the prepared record that stretch's own test starts
// from ("" after the last stretch).
struct UnbrokenStretch {
    const char* name;
    std::span<const Leg> legs;
    std::string nextStart;
};

// What the trace tells of one pass.
struct TracedPass {
    int pass = 0;
    int scene = 0, room = 0, previousRoom = 0, stage = 0, epithet = 0, form = 0;
    int hp = 0, maxHp = 0, coins = 0;
    std::string items;  // the item counts as the trace lists them
    int musicHandle = 0, musicPlaying = 0;
    std::string music;  // the music file, or "<none>"
    int eventActive = 0, eventStep = 0, talkZone = 0, windowState = 0, bossFight = 0;
    std::string gameState;  // the record, on the passes that end with a room's load requested
};

// What the rules do with the music when a room is entered.
struct EntryMusic {
    enum Kind { Keep, Stop, Start } kind;
    const char8_t* file = nullptr;  // for Start: the file under ./dat/music/
};

// The music rule of entering `room` from `from` at a story stage, with the
// flags the record holds.
inline EntryMusic MusicOnEntry(int room, int from, int stage, const GameState& record) {
    auto start = [](const char8_t* file) { return EntryMusic{EntryMusic::Start, file}; };
    const EntryMusic keep{EntryMusic::Keep};
    const EntryMusic stop{EntryMusic::Stop};
    const char8_t* village = stage >= 15 ? u8"ルナのいない村.ogg" : u8"村.ogg";
    switch (room) {
    // A new game's controls board, shown before room 0 at stage 0, ends the
    // title music.
    case 0: return from == 7 && stage >= 1 ? start(u8"城.ogg") : stage == 0 ? stop : keep;
    case 1: return from == 0 && stage == 0 ? start(u8"村.ogg") : keep;
    case 2: return from == 6 ? start(village) : from == 70 ? stop : keep;
    case 6: return start(u8"ペケジ.ogg");
    case 10: return start(u8"テッケン.ogg");
    case 7: return from >= 1 && from <= 10 ? keep : start(village);
    case 11: case 19: case 26: case 58: case 70: case 71: case 86: case 87: case 170: case 171: case 175:
    case 44: case 156: case 157:
        return stop;
    case 12: return from == 11 ? start(u8"忘却.ogg") : keep;
    case 15: case 20: return from == 19 ? start(u8"忘却.ogg") : keep;
    case 25: case 27: return from == 26 ? start(u8"忘却.ogg") : keep;
    case 33: return from == 44 ? start(u8"忘却.ogg") : keep;
    case 47: return from == 44 ? start(u8"遺跡.ogg") : keep;
    case 53: return from == 58 ? start(u8"遺跡.ogg") : keep;
    case 61: return from == 59 ? start(u8"遺跡.ogg") : keep;
    case 69: return from == 70 ? start(u8"遺跡.ogg") : keep;
    case 72: return from == 71 || from == 73 ? start(u8"遺跡.ogg") : keep;
    case 147: return start(u8"遺跡.ogg");
    case 59: return from == 58 || from == 61 ? start(u8"ギョクロ.ogg") : keep;
    case 60: return from == 146 ? start(u8"ギョクロ.ogg") : keep;
    case 73: return from == 72 ? start(u8"ボス戦.ogg") : keep;
    case 93: return from == 87 ? start(u8"天底.ogg") : keep;
    case 106: return from == 7 ? start(u8"天底.ogg") : keep;
    case 108: return from == 110 ? start(u8"天底.ogg") : keep;
    case 110: return from == 108 ? start(u8"城.ogg") : keep;
    case 141: return from == 142 ? start(u8"城.ogg") : keep;
    case 135: return record.eventFlags[StoryFlag::WarriorAfterSeen] == 0 ? stop : keep;
    case 137: return from == 108 || record.eventFlags[StoryFlag::ThroneRescueSeen] == 0 ? stop : keep;
    case 140: return from == 157 ? start(u8"城.ogg") : keep;
    case 142: return from == 141 ? start(u8"深層、資料室.ogg") : keep;
    case 152: return from == 153 ? start(u8"深層、資料室.ogg") : keep;
    case 146: return start(u8"深層、資料室.ogg");
    case 153: return record.eventFlags[StoryFlag::MotherAfterSeen] == 1 ? start(u8"遺跡.ogg") : stop;
    case 159: case 167: return from == 157 ? start(u8"要塞.ogg") : keep;
    default: return keep;
    }
}

class UnbrokenStoryTest : public StoryRouteTest {
protected:
    // Plays the stretches as one run from the runner options `start` ("" for
    // the program's own start) and checks every leg's end as the chained
    // route does, the seams against the next stretches' prepared records,
    // and the room changes and event ends of every pass. Returns the legs'
    // dumps, as far as the run got without a failure.
    std::vector<std::string> PlayUnbroken(const std::string& start, std::initializer_list<UnbrokenStretch> stretches) {
        std::string lines;
        std::vector<const Leg*> legs;
        for (const UnbrokenStretch& stretch : stretches) {
            for (const Leg& leg : stretch.legs) {
                const std::string n = std::to_string(legs.size());
                Write("keys" + n + ".txt", FirstPassHoldsNothing(leg.unbrokenKeys != nullptr ? leg.unbrokenKeys : leg.keys));
                lines += "--input " + dir_ + "/keys" + n + ".txt --dump " + dir_ + "/leg" + n + ".json " +
                         (leg.unbrokenOptions != nullptr ? leg.unbrokenOptions : leg.options) + "\n";
                legs.push_back(&leg);
            }
        }
        Write("legs.txt", lines);
        // No call log: over a whole route it would only cost time and room.
        const std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " --seed 1 --trace " +
                                    dir_ + "/t.jsonl " + start + " --legs " + dir_ + "/legs.txt >" + dir_ +
                                    "/out.txt 2>&1";
        EXPECT_EQ(ExitCodeOf(system(command.c_str())), 0) << Read("out.txt");

        std::vector<std::string> dumps;
        size_t index = 0;
        for (const UnbrokenStretch& stretch : stretches) {
            SCOPED_TRACE(stretch.name);
            for (size_t i = 0; i < stretch.legs.size(); ++i, ++index) {
                const Leg& leg = *legs[index];
                SCOPED_TRACE(leg.name);
                const std::string dump = Read("leg" + std::to_string(index) + ".json");
                if (dump.empty()) {
                    ADD_FAILURE() << "the run ended before the leg did: " << Read("out.txt");
                    return dumps;
                }
                const int failures = Failures();
                ExpectLegEnd(leg, dump, Read("out.txt"));
                if (Failures() > failures) return dumps;
                dumps.push_back(dump);
            }
            if (!stretch.nextStart.empty()) ExpectPreparedRecord(dumps.back(), stretch.nextStart);
        }
        const std::vector<TracedPass> passes = ReadTrace();
        ExpectRoomChangesCarryOn(passes);
        ExpectEventsLeaveNothingBehind(passes);
        return dumps;
    }

    // A leg's script with nothing held in its first pass. The scripts count
    // their first pass as the one that loads the leg's room, as it is after a
    // reload; in one unbroken game a leg that starts in the middle of play
    // gets that pass as a pass of play, in which the hero then stands, so
    // that from the second pass on the script acts at the same moments of
    // the hero's play as after a reload. (Where the leg starts with a room's
    // load, the load reads no button.)
    static std::string FirstPassHoldsNothing(const std::string& script) {
        std::istringstream lines(script);
        std::map<int, std::string> byPass;
        for (std::string line; std::getline(lines, line);) {
            const size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            byPass[std::stoi(line.substr(0, space))] = line.substr(space + 1);
        }
        auto heldAt2 = byPass.upper_bound(2);
        const std::string second = heldAt2 == byPass.begin() ? "-" : std::prev(heldAt2)->second;
        byPass[1] = "-";
        byPass.try_emplace(2, second);
        std::string out;
        for (const auto& [pass, keys] : byPass) out += std::to_string(pass) + " " + keys + "\n";
        return out;
    }

    // The failures the test has reported so far.
    static int Failures() {
        const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int failures = 0;
        for (int i = 0; i < result->total_part_count(); ++i) failures += result->GetTestPartResult(i).failed();
        return failures;
    }

    // The trace's passes, read line by line (a whole route's trace is large).
    std::vector<TracedPass> ReadTrace() const {
        std::vector<TracedPass> passes;
        std::ifstream in(dir_ + "/t.jsonl", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            TracedPass p;
            auto whole = [&line](const char* name) { return static_cast<int>(Number(line, name)); };
            p.pass = whole("passes");
            p.scene = whole("sceneId");
            p.room = whole("roomId");
            p.previousRoom = whole("previousRoomId");
            p.stage = whole("storyStage");
            p.epithet = whole("epithetIndex");
            p.form = whole("currentForm");
            p.hp = whole("playerHp");
            p.maxHp = whole("playerMaxHp");
            p.coins = whole("coinCount");
            p.items = Field(line, "itemCounts", "eventActive");
            p.musicHandle = whole("musicHandle");
            p.musicPlaying = whole("musicPlaying");
            p.music = Text(line, "music");
            p.eventActive = whole("eventActive");
            p.eventStep = whole("eventStep");
            p.talkZone = whole("talkZone");
            p.windowState = whole("messageWindowState");
            p.bossFight = whole("bossFightActive");
            if (p.scene == 2) p.gameState = Text(line, "gameState");
            passes.push_back(std::move(p));
        }
        return passes;
    }

    // Every room change: the pass that asks for a room's load (it ends in
    // scene RoomLoad) against the load's own pass after it.
    void ExpectRoomChangesCarryOn(const std::vector<TracedPass>& passes) {
        int changes = 0;
        for (size_t i = 0; i + 1 < passes.size(); ++i) {
            const TracedPass& before = passes[i];
            const TracedPass& after = passes[i + 1];
            if (before.scene != 2) continue;
            ++changes;
            SCOPED_TRACE("the load of room " + std::to_string(before.room) + " from room " +
                         std::to_string(before.previousRoom) + " in pass " + std::to_string(after.pass));
            EXPECT_EQ(after.room, before.room);
            EXPECT_EQ(after.hp, before.hp) << "hit points";
            EXPECT_EQ(after.maxHp, before.maxHp) << "maximum hit points";
            EXPECT_EQ(after.coins, before.coins) << "coins";
            EXPECT_EQ(after.items, before.items) << "item counts";
            EXPECT_EQ(after.form, before.form) << "form";
            EXPECT_EQ(after.epithet, before.epithet) << "epithet";
            EXPECT_EQ(after.stage, before.stage) << "story stage";
            EXPECT_EQ(before.bossFight, 0) << "no fight is left running in the room left";
            const EntryMusic music = MusicOnEntry(before.room, before.previousRoom, before.stage, State(
                "{\"gameState\":\"" + before.gameState + "\"}"));
            switch (music.kind) {
            case EntryMusic::Keep:
                EXPECT_EQ(after.musicHandle, before.musicHandle) << "the music goes on: " << before.music;
                EXPECT_EQ(after.musicPlaying, before.musicPlaying) << "the music goes on: " << before.music;
                break;
            case EntryMusic::Stop:
                EXPECT_EQ(after.music, "<none>") << "the music stops";
                break;
            case EntryMusic::Start:
                EXPECT_NE(after.musicHandle, before.musicHandle) << "the music starts anew";
                EXPECT_EQ(after.music, "./dat/music/" + U8(music.file));
                EXPECT_EQ(after.musicPlaying, 1);
                break;
            }
            if (HasFailure()) return;
        }
        EXPECT_GT(changes, 0);
    }

    // Once no event has run in the field for three passes in a row, the
    // event state holds no step, talk or message window: an event's end
    // clears it whole. (The one pass in which the hero addresses someone
    // holds the talk's zone before its event starts, in the next pass.)
    void ExpectEventsLeaveNothingBehind(const std::vector<TracedPass>& passes) {
        int quiet = 0;
        for (size_t i = 0; i < passes.size(); ++i) {
            const TracedPass& p = passes[i];
            quiet = p.scene == 3 && p.eventActive == 0 ? quiet + 1 : 0;
            if (quiet < 3) continue;
            SCOPED_TRACE("pass " + std::to_string(p.pass) + " in room " + std::to_string(p.room));
            EXPECT_EQ(p.eventStep, 0) << "an event's step left behind";
            const bool addressed = i + 1 < passes.size() && passes[i + 1].eventActive == 1;
            if (!addressed) {
                EXPECT_EQ(p.talkZone, 0) << "a talk left behind";
            }
            EXPECT_EQ(p.windowState, 0) << "a message window left behind";
            if (HasFailure()) return;
        }
    }

    // The record where a stretch ends, against the record the next stretch's
    // own test starts from: the runner options' --set values over a new
    // game's record. The hit points and the coins are left out: they follow
    // the hero's play on the way (in one unbroken game blows and pickups fall
    // otherwise than in the chained route's reloaded legs), not the story,
    // and every room change checks that they carry over. So are the coins'
    // taken marks (they only decide which coins show again), and the texts,
    // which the game fills only for the save screens.
    void ExpectPreparedRecord(const std::string& dump, const std::string& start) {
        SCOPED_TRACE("the prepared record " + start);
        GameState expected{};
        expected.playerMaxHp = 60;
        std::istringstream words(start);
        for (std::string word; words >> word;) {
            if (word != "--set" && word != "--set-at") continue;
            std::string setting;
            words >> setting;
            if (word == "--set-at") continue;
            const size_t eq = setting.find('=');
            const std::string name = setting.substr(0, eq);
            const int value = std::stoi(setting.substr(eq + 1));
            const size_t bracket = name.find('[');
            const std::string table = name.substr(0, bracket);
            const std::string key =
                bracket == std::string::npos ? "" : name.substr(bracket + 1, name.size() - bracket - 2);
            // A story flag is written by its name, as the runner takes it, or by its number.
            const int named = table == "flag" ? StoryFlagByName(key.c_str()) : -1;
            const int index = key.empty() ? 0 : named >= 0 ? named : std::stoi(key);
            if (name == "roomId") expected.roomId = value;
            else if (name == "previousRoomId") expected.previousRoomId = value;
            else if (name == "storyStage") expected.storyStage = value;
            else if (name == "epithetIndex") expected.epithetIndex = value;
            else if (name == "playerMaxHp") expected.playerMaxHp = value;
            else if (name == "currentForm") expected.currentForm = value;
            else if (table == "flag") expected.eventFlags[index] = static_cast<uint8_t>(value);
            else if (table == "chest") expected.chestOpened[index] = static_cast<uint8_t>(value);
            else if (table == "itemOwned") expected.itemOwned[index] = static_cast<uint8_t>(value);
            else if (table == "itemCount") expected.itemCounts[index] = value;
            else if (table == "weaponLevel") expected.weaponLevels[index] = value;
            else if (name != "sceneId" && name != "coinCount") ADD_FAILURE() << "a prepared record sets " << name;
        }
        const GameState actual = State(dump);
        EXPECT_EQ(actual.roomId, expected.roomId);
        EXPECT_EQ(actual.previousRoomId, expected.previousRoomId);
        EXPECT_EQ(actual.storyStage, expected.storyStage);
        EXPECT_EQ(actual.epithetIndex, expected.epithetIndex);
        EXPECT_EQ(actual.playerMaxHp, expected.playerMaxHp);
        EXPECT_EQ(actual.currentForm, expected.currentForm);
        for (size_t i = 0; i < std::size(expected.eventFlags); ++i) {
            EXPECT_EQ(actual.eventFlags[i], expected.eventFlags[i]) << FlagEntry(static_cast<int32_t>(i));
        }
        for (size_t i = 0; i < std::size(expected.chestOpened); ++i) {
            EXPECT_EQ(actual.chestOpened[i], expected.chestOpened[i]) << "chest " << i;
        }
        for (size_t i = 0; i < std::size(expected.itemOwned); ++i) {
            EXPECT_EQ(actual.itemOwned[i], expected.itemOwned[i]) << "item owned " << i;
            EXPECT_EQ(actual.itemCounts[i], expected.itemCounts[i]) << "item count " << i;
        }
        for (size_t i = 0; i < std::size(expected.weaponLevels); ++i) {
            EXPECT_EQ(actual.weaponLevels[i], expected.weaponLevels[i]) << "weapon level " << i;
        }
    }
};
