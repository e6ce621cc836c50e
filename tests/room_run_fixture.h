// Scripted runs of a room through the replay runner on the shared stand-in
// data: the run starts by loading a room at a story stage, and the test
// reads the dump (with the game state decoded), the trace pass by pass and
// the library's call log.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "standin_folder.h"

class RoomRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const SharedStandIn& standIn = SharedStandInFolder();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        char pattern[] = "/tmp/zorne-room-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Loads `room` in the first pass as if entered from `fromRoom`, at a
    // story stage, then runs with the extra options; the dump, the trace
    // and the call log land in the run's folder.
    int RunInRoom(int room, int fromRoom, int stage, const std::string& args) {
        std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ +
                              " --seed 1 --set sceneId=2 --set roomId=" + std::to_string(room) +
                              " --set previousRoomId=" + std::to_string(fromRoom) +
                              " --set storyStage=" + std::to_string(stage) + " --trace " + dir_ + "/t.jsonl --dump " +
                              dir_ + "/d.json --log " + dir_ + "/l.jsonl " + args + " >" + dir_ + "/out.txt 2>&1";
        return WEXITSTATUS(system(command.c_str()));
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writes an input script into the run's folder and gives its option.
    std::string Input(const std::string& text) const {
        std::ofstream(dir_ + "/in.txt", std::ios::binary) << text;
        return "--input " + dir_ + "/in.txt";
    }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Trace() const { return Lines("t.jsonl"); }
    std::string Dump() const { return Read("d.json"); }

    static double Number(const std::string& json, const char* name) {
        size_t at = json.find(std::string("\"") + name + "\":");
        if (at == std::string::npos) return -1e9;
        return strtod(json.c_str() + at + strlen(name) + 3, nullptr);
    }
    // A text field's value, without its quotes.
    static std::string Text(const std::string& json, const char* name) {
        size_t at = json.find(std::string("\"") + name + "\":\"");
        if (at == std::string::npos) return "<none>";
        at += strlen(name) + 4;
        return json.substr(at, json.find('"', at) - at);
    }
    // The game state of the dump.
    static GameState State(const std::string& dump) {
        GameState state{};
        std::string hex = Text(dump, "gameState");
        if (hex.size() != 2 * sizeof state) return state;
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&state);
        for (size_t i = 0; i < sizeof state; ++i) bytes[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
        return state;
    }
    // The event steps the run went through, in order, each once per stay.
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
    // The call log's lines of one call.
    std::vector<std::string> Calls(const char* call) const {
        std::vector<std::string> out;
        for (const std::string& line : Lines("l.jsonl")) {
            if (line.find(std::string("{\"call\":\"") + call + "\"") == 0) out.push_back(line);
        }
        return out;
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

    // An input script: from the door at x 158, Right held long enough to
    // come to rest near x 440 (before the person of the elder's house and
    // of the workshop), then Up pressed at each of the passes given.
    static std::string WalkToX440AndPressUp(std::initializer_list<int> passes) {
        std::string keys = "1 -\n5 right\n63 -\n";
        for (int pass : passes) keys += std::to_string(pass) + " up\n" + std::to_string(pass + 1) + " -\n";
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

    static std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    std::string dir_;
};
