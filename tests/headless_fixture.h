// A headless run of the platform in a fresh temporary working directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dxlib.h"
#include "headless.h"

class HeadlessTest : public ::testing::Test {
protected:
    // Tests that script things before the start override this and call
    // StartRun themselves.
    void SetUp() override {
        MakeWorkDir();
        StartRun();
    }
    void TearDown() override {
        DxLib_End();
        // Settings outlive a run: the next test starts from the defaults.
        HeadlessSetRecordMask(kDefaultRecordMask);
        HeadlessSetFlipHook(nullptr, nullptr);
        HeadlessSetFrameStep(-1);
        HeadlessSetClock(0);
        chdir(oldDir_.c_str());
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void MakeWorkDir() {
        oldDir_ = std::filesystem::current_path().string();
        char pattern[] = "/tmp/zorne-test-XXXXXX";
        dir_ = mkdtemp(pattern);
        chdir(dir_.c_str());
    }
    void StartRun() {
        PlatformSetHeadless(true);
        HeadlessSetRecordMask(kDefaultRecordMask);
        HeadlessSetRandSeed(12345);
        ASSERT_EQ(DxLib_Init(), 0);
    }
    // A path inside the working directory (UTF-8).
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
    std::string oldDir_;
};
