// A headless run of the screens on the stand-in data: the field fixture's
// known start (room 20, scene InGame, 20 ms per pass) with the whole asset
// catalogue loaded from the shared stand-in folder, so every sound and
// picture has a real handle and the call records name their files.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "field_fixture.h"
#include "standin_folder.h"
#include "text_convert.h"
#include "tools/screen_talks.h"

class FieldScreenTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        const SharedStandIn& standIn = SharedStandInFolder();
        ASSERT_EQ(standIn.status, 0) << standIn.output;
        std::filesystem::create_directory_symlink(std::filesystem::path(standIn.dir) / "dat",
                                                  std::filesystem::path(dir_) / "dat");
        HeadlessSetRecordMask(0);
        LoadAssets();
        HeadlessSetRecordMask(kRecordSound | kRecordText | kRecordImage | kRecordLoad | kRecordWait);
        HeadlessClearCalls();
    }

    // The keys of these logical buttons held for the next hold-count read.
    static void Hold(std::initializer_list<int32_t> buttons) {
        HeadlessInput input{};
        for (int32_t button : buttons) input.keys[kButtonKeys[button]] = 1;
        HeadlessSetInput(input);
    }

    // One pass of the frame loop with a stand-in talk in the in-game
    // frame's place.
    static void TalkStep(screen_talks::TalkRun* run, std::initializer_list<int32_t> buttons = {}) {
        Hold(buttons);
        screen_talks::RunTalkPass(run);
    }

    // Starts a talk and runs its passes up to the first pass of its screen.
    static screen_talks::TalkRun OpenTalk(screen_talks::Talk talk) {
        screen_talks::TalkRun run{talk, true};
        ClearEventState();
        TalkStep(&run);  // the opening step: sound, window shut
        return run;
    }

    // Plays of a catalogue sound, in order of the call records: the index
    // of each play in the records.
    static std::vector<size_t> PlaysOf(SoundId id) {
        std::vector<size_t> at;
        const auto& calls = HeadlessCalls();
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].call == "PlaySoundMem" && calls[i].handle == soundHandles[id]) at.push_back(i);
        }
        return at;
    }

    // The texts drawn since the records were last cleared, as UTF-8.
    static std::vector<std::string> TextsDrawn() {
        std::vector<std::string> texts;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawFormatStringToHandle") texts.push_back(c.text);
        }
        return texts;
    }

    static bool TextDrawn(const char8_t* text) {
        const std::string want = reinterpret_cast<const char*>(text);
        for (const std::string& t : TextsDrawn()) {
            if (t == want) return true;
        }
        return false;
    }

    // The draw records of one graph handle.
    static std::vector<HeadlessCall> DrawsOf(int32_t handle) {
        std::vector<HeadlessCall> draws;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if ((c.call == "DrawGraph" || c.call == "DrawRotaGraph") && c.handle == handle) draws.push_back(c);
        }
        return draws;
    }

    // The filled boxes drawn, in order.
    static std::vector<HeadlessCall> Boxes() {
        std::vector<HeadlessCall> boxes;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == "DrawBox") boxes.push_back(c);
        }
        return boxes;
    }
};
