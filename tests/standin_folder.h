// A stand-in data folder for tests that only read it, generated once per
// build and shared by every test process: the generator takes seconds, and
// each test runs in a process of its own.
//
// The folder is ZORNE_BUILD_DIR/standin-tests/; its dat/ holds the data.
// Whichever process comes first makes it under a file lock while the others
// wait; it is made again when the generator program is newer than the
// folder's stamp. The generator's output is the same on every run, so a
// shared folder is as good as a fresh one.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct SharedStandIn {
    std::string dir;     // holds dat/
    std::string output;  // the generator's output when this process made it
    int status = -1;     // 0 when the folder is complete
};

inline const SharedStandIn& SharedStandInFolder() {
    static const SharedStandIn folder = [] {
        namespace fs = std::filesystem;
        SharedStandIn result;
        fs::path root = fs::path(ZORNE_BUILD_DIR) / "standin-tests";
        fs::path tool = fs::path(ZORNE_BUILD_DIR) / "zorne-standin-data";
        result.dir = root.string();
        std::error_code ec;
        fs::create_directories(root, ec);
        int lock = open((root.string() + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
        if (lock < 0 || flock(lock, LOCK_EX) != 0) {
            result.output = "cannot lock " + root.string() + ".lock";
            return result;
        }
        struct stat toolStat {};
        stat(tool.c_str(), &toolStat);
        std::string want = std::to_string(toolStat.st_mtim.tv_sec) + "." + std::to_string(toolStat.st_mtim.tv_nsec);
        fs::path stamp = root / "stamp";
        std::ifstream stampIn(stamp);
        std::string have((std::istreambuf_iterator<char>(stampIn)), std::istreambuf_iterator<char>());
        if (have == want) {
            result.status = 0;
        } else {
            fs::remove_all(root / "dat", ec);
            fs::remove(stamp, ec);
            fs::path log = root / "out.txt";
            std::string command = "'" + tool.string() + "' '" + root.string() + "' >'" + log.string() + "' 2>&1";
            int code = std::system(command.c_str());
            result.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
            std::ifstream in(log);
            result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (result.status == 0) std::ofstream(stamp) << want;
        }
        flock(lock, LOCK_UN);
        close(lock);
        return result;
    }();
    return folder;
}
