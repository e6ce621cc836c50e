// The whole story played as a player would, through the replay runner on
// the stand-in world, leg by leg: every room walked and every event talked
// through with --talk. Each leg starts where the last one ended: its game
// record copied in, its room loaded as the door or exit the hero took loads
// it, and the hero set down where he stood, with the hit points he had. Each
// leg then asserts the state it must end in, so a route cut short by a fault
// still shows how far the game plays.
//
// What a leg cannot carry over is what lives outside the record and the hero:
// the music playing and the enemies' places are those of a fresh load.
//
// A route is told in stretches (one file each, each a list of legs). The
// whole-route tests chain the stretches; each stretch also has a test of its
// own that starts from a record prepared the way the stretch before it ends,
// so a stretch can be worked on and checked alone.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "replay_scene_fixture.h"
#include "story_keys.h"

// One leg: its input script (passes counted from the leg's first pass;
// KeyScript in story_keys.h builds one), its runner options (--talk,
// --stop-when, --frames, fights shortened with --set-at ...), and its end
// state.
struct Leg {
    const char* name;
    const char* keys;
    const char* options;
    int room;
    int previousRoom;
    int stage;
    int epithet = 0;
    std::vector<int> flagsSet = {};
    float endX = -1, endY = -1;  // where the hero must stand, when the rules place him
    int scene = -1;              // the scene it ends in; -1: in game or loading a room
    // The leg's input script and runner options in one unbroken run of the
    // route (story_unbroken.h), where continuous play differs by the rules
    // from a start after a reload (nullptr: the same as above).
    const char* unbrokenKeys = nullptr;
    const char* unbrokenOptions = nullptr;
};

// The stretches of the trial, from the title's new game to the trial end,
// and of the rest of the story, from a record prepared at stage 15 to the
// staff roll. Each stretch but the first of a route also names the runner
// options of the record its own test starts from: the record the stretch
// before it ends with, as the rules leave it.
std::span<const Leg> TrialOpeningLegs();  // the title to the upper stop of the first dungeon
std::span<const Leg> TrialUpperDungeonLegs();  // the first dungeon's upper rooms and the egg boss
std::string TrialUpperDungeonStart();
std::span<const Leg> TrialMiddleDungeonLegs();  // the middle rooms and the bat boss
std::string TrialMiddleDungeonStart();
std::span<const Leg> TrialLowerDungeonLegs();  // the lower rooms and the robot boss
std::string TrialLowerDungeonStart();
std::span<const Leg> TrialRuinsLegs();  // the ruins, the laboratory and the capture, to the trial end
std::string TrialRuinsStart();
std::span<const Leg> LateLowerRuinsLegs();  // the prepared stage-15 record through the lower ruins and the nadir
std::string LateLowerRuinsStart();          // the record the rest of the story starts from
std::span<const Leg> LatePalaceLegs();  // the palace's back entrance, the throne room and the hangar
std::string LatePalaceStart();
std::span<const Leg> LateDeepLayerLegs();  // the first flight, the deep layer and the flight back to the fortress gate
std::string LateDeepLayerStart();
std::span<const Leg> LateSkyFortressLegs();  // the fortress gate and its first halls, to the first guardian's room
std::string LateSkyFortressStart();
std::span<const Leg> LateFortressGuardiansLegs();  // the guardians' halls and room 167, to the drop into room 170
std::string LateFortressGuardiansStart();
std::span<const Leg> LateFinaleLegs();  // the final boss's forms, the last battle and the ending flight, to the staff roll
std::string LateFinaleStart();

// The flag settings (" --set flag[NAME]=1") of a stretch's prepared record: the
// story so far, which the record of the stretch after it carries on.
inline std::string FlagSettingsOf(const std::string& start) {
    std::string flags;
    for (size_t at = start.find(" --set flag["); at != std::string::npos; at = start.find(" --set flag[", at + 1)) {
        flags += start.substr(at, start.find("=1", at) + 2 - at);
    }
    return flags;
}

class StoryRouteTest : public ReplaySceneTest {
protected:
    // Runs the legs in order and returns the last leg's dump, or an empty
    // string at the first leg that fails. The first leg starts from
    // `previousDump` (a dump a leg ended with), or, when that is empty, with
    // the runner options `firstStart` (empty: the program's own start).
    std::string RunLegs(std::span<const Leg> legs, std::string previousDump, const std::string& firstStart = "") {
        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.name);
            const std::string start = previousDump.empty() ? firstStart : StartFrom(previousDump);
            EXPECT_EQ(RunReplay(start + " " + Input(leg.keys) + " " + leg.options), 0) << Read("out.txt");
            const std::string dump = Dump();
            ExpectLegEnd(leg, dump, Read("out.txt"));
            if (HasFailure()) return "";
            previousDump = dump;
        }
        return previousDump;
    }

    // The state a leg must end in; `output` is the runner's, shown when the
    // leg ends in the wrong room.
    static void ExpectLegEnd(const Leg& leg, const std::string& dump, const std::string& output) {
        EXPECT_EQ(Number(dump, "roomId"), leg.room) << output;
        EXPECT_EQ(Number(dump, "storyStage"), leg.stage);
        EXPECT_EQ(Number(dump, "previousRoomId"), leg.previousRoom);
        EXPECT_EQ(Number(dump, "eventActive"), 0) << "the leg ends with its event over";
        if (leg.scene >= 0) {
            EXPECT_EQ(Number(dump, "sceneId"), leg.scene);
        } else {
            EXPECT_TRUE(Number(dump, "sceneId") == 3 || Number(dump, "sceneId") == 2) << "in game or loading a room";
        }
        EXPECT_EQ(Number(dump, "epithetIndex"), leg.epithet);
        for (int flag : leg.flagsSet) EXPECT_EQ(Flag(dump, flag), 1) << FlagEntry(flag);
        if (leg.endX >= 0) {
            EXPECT_EQ(Number(dump, "playerX"), leg.endX);
            EXPECT_EQ(Number(dump, "playerY"), leg.endY);
        }
    }

    // The runner options that start a leg where a dump left off. A leg that
    // ended in a room's load starts with that load; one that ended in game
    // starts where the hero stood.
    std::string StartFrom(const std::string& dump) {
        const bool loading = Number(dump, "sceneId") == 2;
        const std::string hex = Text(dump, "gameState");
        std::string image;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
            image.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        Write("leg.state", image);
        std::string start = " --state " + dir_ + "/leg.state --set sceneId=2" + " --set roomId=" + Whole(dump, "roomId") +
                            " --set previousRoomId=" + Whole(dump, "previousRoomId") +
                            " --set-at 1:playerHp=" + Whole(dump, "playerHp");
        if (!loading) {
            start += " --set-at 1:playerX=" + std::to_string(Number(dump, "playerX")) +
                     " --set-at 1:playerY=" + std::to_string(Number(dump, "playerY"));
        }
        return start;
    }

    static std::string Whole(const std::string& json, const char* name) {
        return std::to_string(static_cast<long>(Number(json, name)));
    }
};
