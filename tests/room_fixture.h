// A headless run for the room code: a fresh world before each test and
// writers of the small data files a room needs (pictures, terrain files,
// music, sound effects), named by the game's own code page 932 paths.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"

#include "encode.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/event_state.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/scene.h"
#include "text_convert.h"
#include "world/field.h"
#include "world/lifts.h"
#include "world/room_enemies.h"
#include "world/room_loader.h"
#include "world/terrain.h"

class RoomTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ForgetWorld();
        // As the asset loader leaves it: music streams from its file.
        SetCreateSoundDataType(3);
    }
    void TearDown() override {
        HeadlessSetRecordMask(kDefaultRecordMask);
        HeadlessTest::TearDown();
        ForgetWorld();
    }

    // Every global the room code reads or writes back to its start, and every
    // handle of an earlier run to 0 (handle numbers start over with a run).
    static void ForgetWorld() {
        ResetGameState();
        sceneId = SceneId::RoomLoad;
        musicHandle = 0;
        controlsBoard = 0;
        ClearField();
        memset(tutorialBoards, 0, sizeof tutorialBoards);
        memset(imageHandles, 0, sizeof(int32_t) * kImageHandleLayout.first[kImageCount]);
        memset(soundHandles, 0, sizeof soundHandles);
        memset(fontHandles, 0, sizeof fontHandles);
        cardFont = 0;
        worldBounds = WorldRect{0.0f, 0.0f, 799.0f, 479.0f, 800.0f, 480.0f};
        cameraX = cameraY = 0.0f;
        hero = Hero{};
    }

    // The UTF-8 path inside the working directory of a game path.
    std::string GamePath(const char* cp932) const { return Path(Cp932ToUtf8(cp932)); }

    void MakeParent(const std::string& path) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    }

    // A picture of one colour (0xAARRGGBB).
    void WritePicture(const char* cp932, int width = 4, int height = 4, uint32_t argb = 0xFF808080u) const {
        std::string path = GamePath(cp932);
        MakeParent(path);
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, argb);
        ASSERT_TRUE(EncodePng(path.c_str(), pixels.data(), width, height));
    }

    void WriteText(const char* cp932, const std::string& text) const {
        std::string path = GamePath(cp932);
        MakeParent(path);
        std::ofstream(path, std::ios::binary) << text;
    }

    // Half a second of a quiet tone: enough for every loop point below 500 ms,
    // and the platform takes a loop point beyond the end as it is.
    void WriteMusic(const char* cp932) const {
        std::string path = GamePath(cp932);
        MakeParent(path);
        std::vector<int16_t> samples(11025);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 50) * 40 - 1000);
        ASSERT_TRUE(EncodeOggVorbis(path.c_str(), samples.data(), static_cast<int>(samples.size()), 22050, 1));
    }

    void WriteSoundEffect(const char* cp932) const {
        std::string path = GamePath(cp932);
        MakeParent(path);
        std::vector<int16_t> samples(2205, 1000);
        ASSERT_TRUE(EncodeWav(path.c_str(), samples.data(), static_cast<int>(samples.size()), 22050, 1));
    }

    // Puts a handle into the catalogue slot of a single picture.
    static void SetCatalogueImage(ImageId id, int32_t handle) { imageHandles[kImageHandleLayout.first[id]] = handle; }

    // Every music file of the room arrivals, written once.
    void WriteAllMusic() const {
        const char* const files[] = {"./dat/music/城.ogg",   "./dat/music/村.ogg",     "./dat/music/ルナのいない村.ogg",
                                     "./dat/music/忘却.ogg", "./dat/music/遺跡.ogg",   "./dat/music/タイトル.ogg"};
        for (const char* f : files) WriteMusic(f);
    }

    // The recorded calls of one name, optionally only those on one handle.
    static std::vector<HeadlessCall> CallsNamed(const char* name, int handle = 0) {
        std::vector<HeadlessCall> out;
        for (const HeadlessCall& c : HeadlessCalls()) {
            if (c.call == name && (handle == 0 || c.handle == handle)) out.push_back(c);
        }
        return out;
    }

    // UTF-8 literal as std::string.
    static std::string U8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }
};
