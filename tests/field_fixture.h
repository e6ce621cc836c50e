// A headless run of the in-game frame on a small terrain fixture.
//
// Every test starts from the same field: a new-game state in room 20 (no
// water, no events, no coins, lifts or push zones until those services
// exist), a 4000 x 480 room with no terrain, the camera at (0, 0), scene
// InGame, and a fixed frame step of 20 ms, so frameDelta is 0.02 in every
// pass. Lines, enemies and the hero are set up directly by each test; input
// goes through the real hold counters, one frame-loop pass per Step.
#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

#include "action/effects.h"
#include "action/enemy_bullets.h"
#include "action/player_move.h"
#include "action/shots.h"
#include "encode.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "game/frame_loop.h"
#include "frame/scene.h"
#include "frame/shake.h"
#include "headless_fixture.h"
#include "world/field.h"
#include "world/room_enemies.h"
#include "world/room_loader.h"
#include "world/terrain.h"

class FieldTest : public HeadlessTest {
protected:
    static constexpr float kDt = 0.02f;

    void SetUp() override {
        MakeWorkDir();
        PlatformSetHeadless(true);
        HeadlessSetRandSeed(7);
        HeadlessSetFrameStep(20);
        ASSERT_EQ(DxLib_Init(), 0);
        HeadlessSetRecordMask(0);
        ResetField();
    }

    static constexpr int32_t kQuietRoom = 16;

    // Everything the in-game frame reads, back to a known start.
    static void ResetField() {
        ResetGameState();
        SetDefaultPadMap();
        memset(keyHoldCounts, 0, sizeof keyHoldCounts);
        memset(padHoldCounts, 0, sizeof padHoldCounts);
        // The hero as the program starts him, with an idle gauge, and an
        // empty field.
        hero = Hero{};
        hero.specialGauge = 1;
        ClearField();
        // Handles of an earlier run could name new graphs of this one.
        memset(imageHandles, 0, sizeof(int32_t) * kImageHandleLayout.first[kImageCount]);
        memset(soundHandles, 0, sizeof soundHandles);
        memset(playerFormFrames, 0, sizeof playerFormFrames);
        sceneSnapshot = 0;
        musicHandle = 0;
        // A room id without a room script or fixtures: the frame's own
        // rules act alone.
        gameState.roomId = kQuietRoom;
        SetRoomSize(4000.0f, 480.0f);
        cameraX = cameraY = 0.0f;
        cullRect = WorldRect{-64.0f, -64.0f, 704.0f, 544.0f, 768.0f, 608.0f};
        sceneId = SceneId::InGame;
        frameCounter = 0;
        frameDelta = kDt;
        lastFrameClock = ReadClock();
    }

    static void SetRoomSize(float width, float height) {
        worldBounds = WorldRect{0.0f, 0.0f, width - 1.0f, height - 1.0f, width, height};
    }

    // A terrain line in the next free slot; returns its index.
    static int32_t AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        int32_t numbers[4] = {x1, y1, x2, y2};
        field.terrainLines[field.terrainLineCount] = MakeTerrainLine(numbers);
        return field.terrainLineCount++;
    }

    // A floor across the whole room at floorY, and the hero standing on it:
    // a hero stands 16 pixels above the line he stands on (his outer foot
    // probes, 12 below his centre with radius 5, touch it from above).
    static void StandHeroOnFloor(float x, int32_t floorY) {
        AddLine(0, floorY, 4000, floorY);
        hero.playerX = x;
        hero.playerY = static_cast<float>(floorY - 16);
    }

    // Reads the hold counts of one pass without running the dispatcher, so
    // that a scene's handler (or a part of it) can be called by itself.
    static void ReadInput(std::initializer_list<int32_t> buttons) {
        HeadlessInput input{};
        for (int32_t button : buttons) input.keys[kButtonKeys[button]] = 1;
        HeadlessSetInput(input);
        UpdateKeyHoldCounts();
        UpdatePadHoldCounts();
    }

    // One pass of the frame loop with these logical buttons held.
    static void Step(std::initializer_list<int32_t> buttons = {}) {
        HeadlessInput input{};
        for (int32_t button : buttons) input.keys[kButtonKeys[button]] = 1;
        HeadlessSetInput(input);
        RunFramePass();
    }

    static void StepFor(int frames, std::initializer_list<int32_t> buttons = {}) {
        for (int i = 0; i < frames; ++i) Step(buttons);
    }

    // Fresh graphs for every frame of a catalogue image, so draws of it can
    // be told apart in the call records.
    static void GiveImage(ImageId id) {
        int32_t* handles = &imageHandles[kImageHandleLayout.first[id]];
        for (int32_t k = 0; k < StripFrameCount(id); ++k) handles[k] = MakeGraph(8, 8);
    }

    static void GiveHeroFrames() {
        for (auto& form : playerFormFrames) {
            for (int32_t& frame : form) frame = MakeGraph(32, 32);
        }
    }

    // A real sound behind a catalogue sound id, so its plays are recorded
    // with its handle.
    void GiveSound(SoundId id) {
        if (!toneWritten_) {
            std::vector<int16_t> samples(441, 0);
            ASSERT_TRUE(EncodeWav(Path("tone.wav").c_str(), samples.data(), 441, 22050, 1));
            toneWritten_ = true;
        }
        soundHandles[id] = LoadSoundMem("./tone.wav");
    }

    static int CountCalls(const char* call, int handle) {
        int n = 0;
        for (const HeadlessCall& c : HeadlessCalls()) n += (c.call == call && c.handle == handle) ? 1 : 0;
        return n;
    }

    static int CountPlays(SoundId id) { return CountCalls("PlaySoundMem", soundHandles[id]); }

    bool toneWritten_ = false;
};
