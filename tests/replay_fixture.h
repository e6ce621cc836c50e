// Scripted runs of the replay runner on the shared stand-in data, each test
// in a folder of its own, and readers for what a run reports: the dump, the
// trace and the call log.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standin_folder.h"

class ReplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const SharedStandIn& standIn = SharedStandInFolder();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        char pattern[] = "/tmp/zorne-run-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One run with seed 1; its dump, trace and call log land in the run's
    // folder as d.json, t.jsonl and l.jsonl, its output in out.txt. The
    // runner's exit status.
    int Replay(const std::string& args) {
        const std::string command = std::string(ZORNE_BUILD_DIR) + "/zorne-replay --dir " + dir_ +
                                    " --seed 1 --trace " + dir_ + "/t.jsonl --dump " + dir_ + "/d.json --log " + dir_ +
                                    "/l.jsonl " + args + " >" + dir_ + "/out.txt 2>&1";
        return WEXITSTATUS(system(command.c_str()));
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writes a file into the run's folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
        return dir_ + "/" + name;
    }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(Read(name));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static double Number(const std::string& json, const char* name) {
        const size_t at = json.find(std::string("\"") + name + "\":");
        if (at == std::string::npos) return -1e9;
        return strtod(json.c_str() + at + strlen(name) + 3, nullptr);
    }
    // A byte of the game-state image in a dump.
    static int StateByte(const std::string& dump, size_t offset) {
        const size_t at = dump.find("\"gameState\":\"");
        if (at == std::string::npos) return -1;
        return std::stoi(dump.substr(at + 13 + offset * 2, 2), nullptr, 16);
    }
    // An event flag in a dump (the flags start at byte 88).
    static int Flag(const std::string& dump, int index) { return StateByte(dump, 88 + index); }
    static std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    std::string dir_;
};
