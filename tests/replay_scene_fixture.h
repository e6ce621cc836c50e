// Scenes played through the replay runner on the shared stand-in data: a
// run folder of the test's own (its dat/ a link to the shared stand-in),
// the runner started with a test's options, and readers for what it wrote
// (the dump, the trace, the call log, the game-state image).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standin_folder.h"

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

    // Runs the runner with a fixed seed; the trace (t.jsonl), the dump
    // (d.json) and its output land in the run's folder. Returns its exit
    // code.
    int Run(const std::string& args) {
        std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ + " --seed 1 --trace " +
                              dir_ + "/t.jsonl --dump " + dir_ + "/d.json " + args + " >" + dir_ + "/out.txt 2>&1";
        return WEXITSTATUS(system(command.c_str()));
    }
    // The option that writes the call log (l.jsonl) too.
    std::string LogOption() const { return "--log " + dir_ + "/l.jsonl"; }
    // The same, starting with the load of a room at a story stage, entered
    // from `fromRoom`.
    int RunInRoom(int room, int fromRoom, int stage, const std::string& args) {
        return Run("--set sceneId=2 --set roomId=" + std::to_string(room) + " --set previousRoomId=" +
                   std::to_string(fromRoom) + " --set storyStage=" + std::to_string(stage) + " " + args);
    }
    // An input script written into the run's folder; its path for --input.
    std::string Input(const std::string& lines) const {
        Write("in.txt", lines);
        return dir_ + "/in.txt";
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
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> Trace() const { return Lines("t.jsonl"); }
    // The call log's lines of one library call that name a file (UTF-8).
    std::vector<std::string> LoggedCalls(const char* call, const char8_t* file) const {
        std::vector<std::string> found;
        const std::string callField = std::string("\"call\":\"") + call + "\"";
        const std::string fileName = U8(file);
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
    // The text of a JSON field up to the next field, e.g. the rows' array.
    static std::string Field(const std::string& json, const char* name, const char* next) {
        size_t at = json.find(std::string("\"") + name + "\":");
        size_t end = json.find(std::string(",\"") + next + "\":", at);
        if (at == std::string::npos || end == std::string::npos) return "<none>";
        at += strlen(name) + 3;
        return json.substr(at, end - at);
    }
    static std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
    // Bytes of the dump's game-state image: an event flag (flags start at
    // byte 88) and an item count (little-endian ints from byte 48).
    static int StateByte(const std::string& dump, int offset) {
        size_t at = dump.find("\"gameState\":\"");
        if (at == std::string::npos) return -1;
        return std::stoi(dump.substr(at + 13 + static_cast<size_t>(offset) * 2, 2), nullptr, 16);
    }
    static int Flag(const std::string& dump, int index) { return StateByte(dump, 88 + index); }
    static int ItemCount(const std::string& dump, int kind) {
        int value = 0;
        for (int b = 3; b >= 0; --b) value = value * 256 + StateByte(dump, 48 + kind * 4 + b);
        return value;
    }

    std::string dir_;
};
