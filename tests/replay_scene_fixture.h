// Scenes played through the replay runner on the shared stand-in data: a
// fresh run folder per test with the data linked in, the runner started
// with a fixed seed (optionally in a room loaded at a story stage) and its
// reports (trace, dump, call log) kept in that folder, and readers for the
// reports' JSON and the dump's game state.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "exit_code.h"
#include "frame/game_state.h"
#include "frame/story_flags.h"
#include "standin_folder.h"

// A story flag as the runner's options write it, by its name
// (flag[FormSwitchEnabled]); an index no flag uses keeps its number.
inline std::string FlagEntry(int32_t flag) {
    const char* name = StoryFlagName(flag);
    return "flag[" + (name != nullptr ? std::string(name) : std::to_string(flag)) + "]";
}

class ReplaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const SharedStandIn& standIn = SharedStandInFolder();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        char pattern[] = "/tmp/zorne-scene-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the runner with these options; the trace (t.jsonl), the dump
    // (d.json), the call log (l.jsonl) and its output (out.txt) land in the
    // run's folder. Returns the runner's exit code, or 128 + the signal
    // that ended it (a killed runner must not pass for one that ended well).
    int RunReplay(const std::string& args) {
        std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " --seed 1 --trace " + dir_ +
                              "/t.jsonl --dump " + dir_ + "/d.json --log " + dir_ + "/l.jsonl " + args + " >" + dir_ +
                              "/out.txt 2>&1";
        return ExitCodeOf(system(command.c_str()));
    }
    // The same, starting with the load of `room` at a story stage as if
    // entered from `fromRoom`.
    int RunInRoom(int room, int fromRoom, int stage, const std::string& args) {
        return RunReplay("--set sceneId=2 --set roomId=" + std::to_string(room) + " --set previousRoomId=" +
                         std::to_string(fromRoom) + " --set storyStage=" + std::to_string(stage) + " " + args);
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }
    // An input script written into the run's folder, as a runner option.
    std::string Input(const std::string& text) const {
        Write("in.txt", text);
        return " --input " + dir_ + "/in.txt";
    }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Trace() const { return Lines("t.jsonl"); }
    std::string Dump() const { return Read("d.json"); }
    // The call log's lines of one library call, optionally only those that
    // name a file (UTF-8).
    std::vector<std::string> LoggedCalls(const char* call, const char8_t* file = nullptr) const {
        std::vector<std::string> found;
        const std::string callField = std::string("\"call\":\"") + call + "\"";
        const std::string fileName = file ? U8(file) : std::string();
        for (const std::string& line : Lines("l.jsonl")) {
            if (line.find(callField) != std::string::npos && line.find(fileName) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    static double Number(const std::string& json, const char* name) {
        size_t at = json.find(std::string("\"") + name + "\":");
        if (at == std::string::npos) return -1e9;
        return strtod(json.c_str() + at + strlen(name) + 3, nullptr);
    }
    // A string field's text, up to its closing quote.
    static std::string Text(const std::string& json, const char* name) {
        size_t at = json.find(std::string("\"") + name + "\":\"");
        if (at == std::string::npos) return "<none>";
        at += strlen(name) + 4;
        return json.substr(at, json.find('"', at) - at);
    }
    // The text of a JSON field up to the next field, e.g. the rows' array.
    static std::string Field(const std::string& json, const char* name, const char* next) {
        size_t at = json.find(std::string("\"") + name + "\":");
        size_t end = json.find(std::string(",\"") + next + "\":", at);
        if (at == std::string::npos || end == std::string::npos) return "<none>";
        at += strlen(name) + 3;
        return json.substr(at, end - at);
    }
    static std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    // A byte of the dump's game-state image.
    static int Byte(const std::string& dump, int offset) {
        size_t at = dump.find("\"gameState\":\"");
        if (at == std::string::npos) return -1;
        return std::stoi(dump.substr(at + 13 + static_cast<size_t>(offset) * 2, 2), nullptr, 16);
    }
    // An event flag of the dump's game-state image (flags start at byte 88).
    static int Flag(const std::string& dump, int index) { return Byte(dump, 88 + index); }
    // The whole game state of the dump, decoded.
    static GameState State(const std::string& dump) {
        GameState state{};
        std::string hex = Text(dump, "gameState");
        if (hex.size() != 2 * sizeof state) return state;
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&state);
        for (size_t i = 0; i < sizeof state; ++i) {
            bytes[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
        }
        return state;
    }

    // The event steps the trace went through, in order, each once per stay.
    std::vector<int> Steps() const {
        std::vector<int> steps;
        for (const std::string& line : Trace()) {
            int step = static_cast<int>(Number(line, "eventStep"));
            if (steps.empty() || steps.back() != step) steps.push_back(step);
        }
        return steps;
    }
    bool WentThrough(int step) const {
        for (int s : Steps()) {
            if (s == step) return true;
        }
        return false;
    }
    // How many times a talk was started: talkZone going from 0 to `zone`.
    int TalkStarts(int zone) const {
        int starts = 0;
        double last = 0;
        for (const std::string& line : Trace()) {
            double now = Number(line, "talkZone");
            starts += now == zone && last == 0;
            last = now;
        }
        return starts;
    }
    // An input script: Right held from pass 5 until `releasePass`, then Up
    // pressed at each of the passes given.
    static std::string WalkRightThenUp(int releasePass, std::initializer_list<int> upPasses) {
        std::string keys = "1 -\n5 right\n" + std::to_string(releasePass) + " -\n";
        for (int pass : upPasses) keys += std::to_string(pass) + " up\n" + std::to_string(pass + 1) + " -\n";
        return keys;
    }
    // An input script that presses one button in every other pass up to
    // `passes` (so every press is fresh).
    static std::string TapEveryOtherPass(const char* button, int passes) {
        std::string keys = "1 -\n";
        for (int pass = 2; pass < passes; pass += 2) {
            keys += std::to_string(pass) + " " + button + "\n" + std::to_string(pass + 1) + " -\n";
        }
        return keys;
    }

    // The loop point last set on a music file (UTF-8), or -1.
    int LoopPoint(const char8_t* file) const {
        const std::vector<std::string> loops = LoggedCalls("SetLoopPosSoundMem", file);
        return loops.empty() ? -1 : static_cast<int>(Number(loops.back(), "a"));
    }
    // Whether any pass of the trace showed a message whose first row begins
    // so.
    bool ShowedLine(const char8_t* text) const {
        const std::string row = "\"messageLines\":[\"" + U8(text);
        for (const std::string& line : Trace()) {
            if (line.find(row) != std::string::npos) return true;
        }
        return false;
    }

    std::string dir_;
};
