// A headless run for the event engine: the field's fixture with the event
// records back to their start, and a small in-game frame that runs a
// test's own room script the way the real frame runs a room's: the input
// read, eventActive cleared, the script, then the dialogue window.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "field_fixture.h"

#include "events/dialogue.h"
#include "events/elevator.h"
#include "events/triggers.h"
#include "frame/event_state.h"
#include "frame/input.h"
#include "text_convert.h"

class EventTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        ResetEvents();
    }

    static void ResetEvents() {
        ClearEventState();
        dialogue = Dialogue{};
        elevatorMenu = 0;
        elevatorDestination = 0;
        obtainedItemIndex = 0;
        memset(doorSounds, 0, sizeof doorSounds);
        memset(faceImages, 0, sizeof faceImages);
        memset(heroFaceImages, 0, sizeof heroFaceImages);
        memset(itemIcons, 0, sizeof itemIcons);
        // The dialogue's fonts, so its texts are drawn and recorded.
        messageFont = CreateFontToHandle(kFontName, 23, 3, 3);
        plateFont = CreateFontToHandle(kFontName, 15, 8, 3);
    }

    // One in-game frame around a test's room script.
    template <typename Script>
    static void EventFrame(Script script, std::initializer_list<int32_t> buttons = {}) {
        ReadInput(buttons);
        eventState.eventActive = 0;
        script();
        DrawDialogueWindows();
    }

    // A real sound behind a door-sound index.
    void GiveDoorSound(int32_t index) {
        GiveSound(kDoorSoundIds[index]);
        doorSounds[index] = soundHandles[kDoorSoundIds[index]];
    }

    static std::vector<HeadlessCall> Calls(const char* name) {
        std::vector<HeadlessCall> out;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == name) out.push_back(c);
        }
        return out;
    }

    // The texts drawn (UTF-8), in order.
    static std::vector<std::string> DrawnTexts() {
        std::vector<std::string> out;
        for (const HeadlessCall& c : Calls("DrawFormatStringToHandle")) out.push_back(c.text);
        return out;
    }

    static std::string U8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }
    static std::string Row(int32_t i) { return Cp932ToUtf8(dialogue.messageLines[i]); }
};
