// A headless run of the real game on the shared stand-in data, for the
// title, the save and load screens and the return-to-title prompt: the
// working directory holds dat/ and receives the save files; input goes
// through the real hold counters, one frame-loop pass at a time.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "frame/story_flags.h"
#include "game/frame_loop.h"
#include "frame/scene.h"
#include "headless_fixture.h"
#include "screens/load.h"
#include "screens/save_files.h"
#include "screens/title.h"
#include "standin_folder.h"
#include "world/field.h"
#include "world/room_loader.h"

class ScreenTest : public HeadlessTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MakeStandInWorkDir());
        HeadlessSetRandSeed(1);
        HeadlessSetRecordMask(kDefaultRecordMask | kRecordImage);
        ForgetScreens();
        ASSERT_EQ(StartUp(), 0);
        HeadlessClearCalls();
    }
    void TearDown() override {
        HeadlessSetWriteFault(kWriteFaultNone);
        HeadlessTest::TearDown();
    }
    // Called in the fresh working directory before dat/ is linked into it.
    virtual void PrepareWorkDir() {}

    // A fresh working directory holding the shared stand-in dat/, and the
    // platform in headless mode, not yet started.
    void MakeStandInWorkDir() {
        const SharedStandIn& folder = SharedStandInFolder();
        ASSERT_EQ(folder.status, 0) << folder.output;
        MakeWorkDir();
        PrepareWorkDir();
        std::filesystem::create_directory_symlink(std::filesystem::path(folder.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
        PlatformSetHeadless(true);
    }

    // Every value the screens read or write, as the program starts with it.
    static void ForgetScreens() {
        sceneId = SceneId::TitleStart;
        musicHandle = 0;
        sceneSnapshot = 0;
        confirmSnapshot = 0;
        loadBackground = 0;
        optionsBoard = 0;
        controlsBoard = 0;
        slotScreen = SlotScreenState{};
        hero = Hero{};
        ClearField();
        cameraX = cameraY = 0.0f;
        memset(keyHoldCounts, 0, sizeof keyHoldCounts);
        memset(padHoldCounts, 0, sizeof padHoldCounts);
        frameDelta = 0.017f;
    }

    // One pass of the frame loop with these logical buttons held.
    static void Pass(std::initializer_list<int32_t> buttons = {}) {
        HeadlessInput input{};
        for (int32_t button : buttons) input.keys[kButtonKeys[button]] = 1;
        HeadlessSetInput(input);
        ProcessMessage();
        ClearDrawScreen();
        RunFramePass();
    }
    // A press: one pass with the buttons down, one with them up again.
    static void Tap(std::initializer_list<int32_t> buttons) {
        Pass(buttons);
        Pass();
    }

    // The save screen as a save point opens it.
    static void OpenSaveScreen() {
        TakeSceneSnapshot();
        sceneId = SceneId::Save;
    }
    // The load screen as the title's load choice opens it.
    static void OpenLoadScreen() {
        loadBackground = LoadGraph(kRunTimeFiles[kFileLoadBackground], 0);
        sceneId = SceneId::Load;
    }

    // ---- records and files ----

    // A record the game can load, with bytes a careless writer would lose:
    // the unused bytes and the bytes behind both texts are not 0.
    static GameState SampleRecord(int32_t roomId, int32_t maxHp) {
        GameState record;
        memset(&record, 0, sizeof record);
        record.epithetIndex = 3;
        record.storyStage = 5;
        record.playerMaxHp = maxHp;
        record.currentForm = PlayerForm::Western;
        for (int32_t k = 0; k < kPlayerFormCount; ++k) record.weaponLevels[k] = k % 3;
        record.itemOwned[ItemKind::Dango] = 1;
        record.padding0[0] = 0xA5;
        record.padding0[1] = 0x5A;
        record.itemCounts[ItemKind::Dango] = 4;
        record.eventFlags[StoryFlag::FormSwitchEnabled] = 1;
        record.roomId = roomId;
        record.previousRoomId = 2;
        record.chestOpened[7] = 1;
        memcpy(record.epithetText, "old\0behind-the-end", 18);
        memcpy(record.areaName, "place\0more-bytes", 16);
        record.coinTaken[30 * roomId + 2] = 1;
        record.padding1[0] = 0x11;
        record.padding1[2] = 0x33;
        record.coinCount = 123;
        record.entryPointId = 0;
        return record;
    }
    static std::string Image(const GameState& record) {
        return std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }
    // Two byte strings alike; a failure names the first offset that differs
    // instead of printing 6612 bytes.
    static ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
        if (actual == expected) return ::testing::AssertionSuccess();
        size_t at = 0;
        while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
        return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                             << ", first difference at byte " << at;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }

    // ---- call records ----

    static int CountCalls(const char* call, int handle) {
        int n = 0;
        for (const HeadlessCall& c : HeadlessCalls()) n += (c.call == call && c.handle == handle) ? 1 : 0;
        return n;
    }
    static int CountPlays(SoundId id) { return CountCalls("PlaySoundMem", soundHandles[id]); }
    // Index of the first record of a call on a handle, or -1.
    static int FirstCall(const char* call, int handle) {
        const std::vector<HeadlessCall>& calls = HeadlessCalls();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].call == call && calls[i].handle == handle) return static_cast<int>(i);
        }
        return -1;
    }
    // Index of the last record of a call on a handle, or -1.
    static int LastCall(const char* call, int handle) {
        const std::vector<HeadlessCall>& calls = HeadlessCalls();
        for (size_t i = calls.size(); i-- > 0;) {
            if (calls[i].call == call && calls[i].handle == handle) return static_cast<int>(i);
        }
        return -1;
    }
    // Texts drawn at (x, y), UTF-8.
    static std::vector<std::string> TextsAt(int x, int y) {
        std::vector<std::string> texts;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawFormatStringToHandle" && c.x == x && c.y == y) texts.push_back(c.text);
        }
        return texts;
    }
    static bool DrewText(int x, int y, const std::string& text) {
        for (const std::string& t : TextsAt(x, y)) {
            if (t == text) return true;
        }
        return false;
    }
    static std::string U8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }
};
