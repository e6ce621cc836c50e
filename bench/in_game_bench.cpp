// Cost of one in-game frame, headless, in a busy room: 120 terrain lines,
// 50 live enemy records standing and falling on them, 30 shots in flight
// and all 500 enemy bullet slots in use, the hero running with the attack
// button held.
//
// InGameFrameWithoutDrawing: every picture handle is 0, so each draw call
// returns at once and the figure is the frame's own work (budget 170 µs).
// InGameFrameDrawn: the catalogue and the room's pictures are loaded from
// real files (the stand-in data), and the pass clears the screen first, as
// the frame loop does (budget 2.5 ms).
// InGameFrameDrawnInTheStorm: the same with the heaviest boss frame, the
// mother's pillar storm, in slot 0 (budget 2.5 ms).
// InGameFrameDrawnMoving: InGameFrameDrawn with the view moved 8 pixels on
// every other pass, so that no pass can start from the last one's
// background.
//
// Every iteration starts from the same field: the tables and the hero are
// copied back from a saved state outside the timed part.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "action/bosses/pillar_storm.h"
#include "action/enemy_bullets.h"
#include "action/shots.h"
#include "dxlib.h"
#include "encode.h"
#include "frame/assets.h"
#include "frame/camera.h"
#include "frame/game_state.h"
#include "frame/hero.h"
#include "frame/input.h"
#include "game/in_game_frame.h"
#include "frame/scene.h"
#include "headless.h"
#include "world/enemy_kinds.h"
#include "world/field.h"
#include "world/room_enemies.h"
#include "world/room_loader.h"
#include "world/terrain.h"

namespace {

// The hero's values an iteration starts from.
struct HeroStart {
    PlayerStatus status;
    float x, y, speedX, moveX, velocityY;
    int32_t facing, jumping, jumpLatch, attackLatch, slideFrames, specialGauge;
    float cameraX, cameraY;
    WorldRect cull;
};

struct FieldStart {
    HeroStart hero;
    PlayerShot shots[kPlayerShotSlots];
    EnemyBullet bullets[kEnemyBulletSlots];
    RoomEnemy enemies[kRoomEnemySlots];
    TerrainLine lines[kTerrainLineSlots];
    int32_t shotTimer;
};

FieldStart g_start;

void AddLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t numbers[4] = {x1, y1, x2, y2};
    field.terrainLines[field.terrainLineCount++] = MakeTerrainLine(numbers);
}

// Room 20's size with a floor of 30 segments, 70 short platforms and 20
// walls: about the number of lines its terrain file holds.
void BuildTerrain() {
    memset(field.terrainLines, 0, sizeof field.terrainLines);
    field.terrainLineCount = 0;
    for (int i = 0; i < 30; ++i) AddLine(i * 100, 600, i * 100 + 100, 600);
    for (int i = 0; i < 70; ++i) {
        int x = 40 + (i * 173) % 2900;
        int y = 200 + (i * 97) % 350;
        AddLine(x, y, x + 120, y + (i % 3) * 10);
    }
    for (int i = 0; i < 20; ++i) {
        int x = 150 + i * 145;
        AddLine(x, 300 + (i % 4) * 40, x, 600);
    }
}

// The heaviest boss frame: in slot 0 the mother of room 153 in her pillar
// storm, with its white overlay over the whole screen and six columns of
// seven pictures, while the room's bullet script steers every bullet.
void PutMotherInHerStorm() {
    gameState.roomId = 153;
    RoomEnemy& mother = field.roomEnemies[0];
    mother = RoomEnemy{};
    mother.state = EnemyActive;
    mother.kind = EnemyKind::Mother;
    mother.behaviour = EnemyBehaviour::PillarStorm;
    mother.x = 900.0f;
    mother.y = 400.0f;
    mother.radius = 62.0f;
    mother.hp = mother.maxHp = 4000;
    mother.ignoresTerrain = 1;
    mother.aiState = 14;  // the pillar storm
    mother.aiTimer = 255;
    mother.aiCount2 = 10;
    for (int k = 0; k < 6; ++k) pillarColumns[k] = 650.0f + 100.0f * k;
}

void BuildField(bool inTheStorm) {
    ResetGameState();
    SetDefaultPadMap();
    gameState.roomId = 20;
    gameState.storyStage = 15;
    gameState.currentForm = PlayerForm::Western;
    gameState.weaponLevels[PlayerForm::Western] = 2;
    worldBounds = WorldRect{0.0f, 0.0f, 2999.0f, 639.0f, 3000.0f, 640.0f};
    BuildTerrain();
    // The hero on the floor at x 1000; the view as the camera rule leaves it.
    hero.playerX = 1000.0f;
    hero.playerY = 584.0f;
    hero.playerSpeedX = 240.0f;
    hero.playerFacing = 0;
    hero.slideFrames = 20;
    hero.specialGauge = 1;
    cameraX = 600.0f;
    cameraY = 160.0f;
    cullRect = WorldRect{cameraX - 64, cameraY - 64, cameraX + 704, cameraY + 544, 768.0f, 608.0f};
    // 50 walkers around the view, half standing on the floor, half falling.
    memset(field.roomEnemies, 0, sizeof field.roomEnemies);
    for (int i = 0; i < kRoomEnemySlots; ++i) {
        RoomEnemy& e = field.roomEnemies[i];
        e.state = EnemyActive;
        e.kind = EnemyKind::MinorEgg + i % 20;
        e.behaviour = EnemyBehaviour::SlowChaser;
        e.x = 580.0f + i * 16.0f;
        e.y = i % 2 == 0 ? 584.0f : 450.0f;
        e.radius = 16.0f;
        e.hp = 30;
        e.vx = i % 2 == 0 ? 40.0f : -40.0f;
    }
    memcpy(field.roomEnemyTemplates, field.roomEnemies, sizeof field.roomEnemies);
    field.roomEnemyCount = kRoomEnemySlots;
    if (inTheStorm) PutMotherInHerStorm();
    // 30 gun shots in flight across the view.
    for (int i = 0; i < kPlayerShotSlots; ++i) {
        field.playerShots[i] = PlayerShot{1, 5, 700.0f + i * 15.0f, 400.0f + (i % 10) * 15.0f, i % 2 ? 550.0f : -550.0f,
                                    0.0f, i % 2};
    }
    hero.shotTimer = 0;
    for (int i = 0; i < kEnemyBulletSlots; ++i) {
        field.enemyBullets[i] = EnemyBullet{1, 620.0f + (i % 50) * 12.0f, 180.0f + (i / 50) * 40.0f, 6.0f,
                                      -60.0f, 90.0f, i % 12, 10, 0.0f, 0.0f, 0, 0.0f};
    }
    // Right and X held (not pressed) for the whole run.
    padHoldCounts[padMap[LogicalButton::Right]] = 5;
    padHoldCounts[padMap[LogicalButton::X]] = 5;
    sceneId = SceneId::InGame;
    frameDelta = 1.0f / 60.0f;
}

void SaveStart() {
    g_start.hero = HeroStart{playerStatus, hero.playerX, hero.playerY, hero.playerSpeedX, hero.playerMoveX, hero.playerVelocityY,
                             hero.playerFacing, hero.playerJumping, hero.jumpLatch, hero.attackLatch, hero.slideFrames, hero.specialGauge,
                             cameraX, cameraY, cullRect};
    memcpy(g_start.shots, field.playerShots, sizeof field.playerShots);
    memcpy(g_start.bullets, field.enemyBullets, sizeof field.enemyBullets);
    memcpy(g_start.enemies, field.roomEnemies, sizeof field.roomEnemies);
    memcpy(g_start.lines, field.terrainLines, sizeof field.terrainLines);
    g_start.shotTimer = hero.shotTimer;
}

void RestoreStart() {
    const HeroStart& h = g_start.hero;
    playerStatus = h.status;
    hero.playerX = h.x;
    hero.playerY = h.y;
    hero.playerSpeedX = h.speedX;
    hero.playerMoveX = h.moveX;
    hero.playerVelocityY = h.velocityY;
    hero.playerFacing = h.facing;
    hero.playerJumping = h.jumping;
    hero.jumpLatch = h.jumpLatch;
    hero.attackLatch = h.attackLatch;
    hero.slideFrames = h.slideFrames;
    hero.specialGauge = h.specialGauge;
    cameraX = h.cameraX;
    cameraY = h.cameraY;
    cullRect = h.cull;
    memcpy(field.playerShots, g_start.shots, sizeof field.playerShots);
    memcpy(field.enemyBullets, g_start.bullets, sizeof field.enemyBullets);
    memcpy(field.roomEnemies, g_start.enemies, sizeof field.roomEnemies);
    memcpy(field.terrainLines, g_start.lines, sizeof field.terrainLines);
    hero.shotTimer = g_start.shotTimer;
}

// A headless run in a fresh folder, left again at the end.
class HeadlessRun {
public:
    bool Start(bool withPictures, bool inTheStorm = false) {
        oldDir_ = std::filesystem::current_path().string();
        char pattern[] = "/tmp/zorne-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return false;
        dir_ = pattern;
        if (chdir(dir_.c_str()) != 0) return false;
        if (withPictures && !WriteStandInData()) return false;
        PlatformSetHeadless(true);
        HeadlessSetRecordMask(0);
        HeadlessSetRandSeed(3);
        if (DxLib_Init() != 0) return false;
        BuildField(inTheStorm);
        if (withPictures) {
            LoadAssets();
            // Without the pictures the figure would not be a drawn frame.
            if (playerFormFrames[PlayerForm::Western][4] <= 0 || StripHandles(kImgDigits)[0] <= 0) return false;
            if (!LoadRoomPictures()) return false;
        } else {
            memset(imageHandles, 0, sizeof(int32_t) * kImageHandleLayout.first[kImageCount]);
            memset(playerFormFrames, 0, sizeof playerFormFrames);
            memset(soundHandles, 0, sizeof soundHandles);
            field.roomImage = field.roomLayerA = field.roomLayerB = field.roomLayerC = field.roomLayerFront = 0;
        }
        SaveStart();
        return true;
    }
    void Stop() {
        field.roomImage = field.roomLayerA = field.roomLayerB = field.roomLayerC = field.roomLayerFront = 0;
        DxLib_End();
        if (chdir(oldDir_.c_str()) != 0) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    // The catalogue's stand-in pictures and sounds, written once per build
    // by the stand-in data tool (see CMakeLists.txt) and reached from the
    // run's folder through a link.
    bool WriteStandInData() {
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::filesystem::path(ZORNE_BENCH_STANDIN) / "dat", "dat", ec);
        return !ec && std::filesystem::exists("dat/img");
    }
    // The room picture (3000 x 640) and two half-transparent layers.
    bool LoadRoomPictures() {
        struct Picture {
            const char* name;
            int w, h;
            uint32_t argb;
            int32_t* handle;
        };
        Picture pictures[] = {
            {"room.png", 3000, 640, 0xC0406080u, &field.roomImage},
            {"layer_a.png", 960, 480, 0x80A0C0E0u, &field.roomLayerA},
            {"layer_b.png", 1000, 480, 0x60E0C0A0u, &field.roomLayerB},
        };
        for (const Picture& p : pictures) {
            std::vector<uint32_t> pixels(size_t(p.w) * p.h, p.argb);
            if (!EncodePng(p.name, pixels.data(), p.w, p.h, true)) return false;
            *p.handle = LoadGraph((std::string("./") + p.name).c_str());
            if (*p.handle <= 0) return false;
        }
        return true;
    }
    std::string dir_;
    std::string oldDir_;
};

template <bool kDrawn, bool kInTheStorm = false, bool kMoving = false>
void InGameFrame(benchmark::State& state) {
    HeadlessRun run;
    if (!run.Start(kDrawn, kInTheStorm)) {
        state.SkipWithError("set-up failed");
        run.Stop();
        return;
    }
    // One pass first, so the timed ones find every picture decoded.
    if (kDrawn) UpdateInGame();
    for (auto _ : state) {
        state.PauseTiming();
        RestoreStart();
        frameCounter += 1;
        // A view that moves: the hero and the camera a few pixels further
        // on every other pass, so no pass begins as the one before it.
        if (kMoving && frameCounter % 2 == 1) {
            hero.playerX += 8.0f;
            cameraX += 8.0f;
            cullRect.left += 8.0f;
            cullRect.right += 8.0f;
        }
        state.ResumeTiming();
        if (kDrawn) ClearDrawScreen();
        UpdateInGame();
        // The pass is drawn once every draw is written to the back buffer.
        if (kDrawn) benchmark::DoNotOptimize(HeadlessBackBuffer()[0]);
        benchmark::DoNotOptimize(hero.playerX);
        benchmark::ClobberMemory();
    }
    run.Stop();
}

void InGameFrameWithoutDrawing(benchmark::State& state) { InGameFrame<false>(state); }
void InGameFrameDrawn(benchmark::State& state) { InGameFrame<true>(state); }
void InGameFrameDrawnInTheStorm(benchmark::State& state) { InGameFrame<true, true>(state); }
void InGameFrameDrawnMoving(benchmark::State& state) { InGameFrame<true, false, true>(state); }

BENCHMARK(InGameFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(InGameFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(InGameFrameDrawnInTheStorm)->Unit(benchmark::kMillisecond);
BENCHMARK(InGameFrameDrawnMoving)->Unit(benchmark::kMillisecond);

}  // namespace
