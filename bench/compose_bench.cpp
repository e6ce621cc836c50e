// Composition cost of one heavy frame, headless: a 640 x 480 room picture,
// four 640 x 480 layers with transparency, 200 alpha sprites of 32 x 32,
// 500 turned additive bullets of 20 x 20, 600 one-pixel HUD columns and three
// text lines. The budget is 2.5 ms per frame on one core.
//
// The pictures are real PNG files written at set-up into a temporary folder
// and loaded through LoadGraph, as the game loads its own.
//
// FullScreenBlend is the floor the others are read against: the blend row
// that every alpha draw ends in, run over a whole 640 x 480 screen of pixels
// of varied alpha, with nothing around it. A pass that touches every pixel
// once costs at least that.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dxlib.h"
#include "encode.h"
#include "headless.h"
#include "renderer.h"

namespace {

struct Scene {
    int room = -1;
    int layers[4] = {-1, -1, -1, -1};
    int sprite = -1;
    int bullet = -1;
    int hudColumn = -1;
    int font = -1;
    int spriteX[200], spriteY[200];
    int bulletX[500], bulletY[500];
    double bulletAngle[500];
};

int Load(const std::string& name, int w, int h, const std::function<uint32_t(int, int)>& pixel, bool alpha) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) px[size_t(y) * w + x] = pixel(x, y);
    }
    if (!EncodePng(name.c_str(), px.data(), w, h, alpha)) return -1;
    return LoadGraph(("./" + name).c_str());
}

uint32_t Argb(int a, int r, int g, int b) {
    auto c = [](int v) { return uint32_t(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// A soft-edged disc: opaque inside, fading over its last two pixels.
uint32_t Disc(int x, int y, int size, int r, int g, int b) {
    double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
    double edge = size / 2.0 - std::sqrt(dx * dx + dy * dy);
    return Argb(static_cast<int>(edge * 128.0), r, g, b);
}

class Composition {
public:
    bool Start() {
        oldDir_ = std::filesystem::current_path().string();
        char pattern[] = "/tmp/zorne-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return false;
        dir_ = pattern;
        if (chdir(dir_.c_str()) != 0) return false;
        PlatformSetHeadless(true);
        HeadlessSetRandSeed(1);
        if (DxLib_Init() != 0) return false;
        SetDrawScreen(-2);

        Scene& s = scene_;
        s.room = Load("room.png", 640, 480, [](int x, int y) { return Argb(255, x / 3, y / 2, (x ^ y) & 255); },
                      false);
        // Two hill silhouettes (clear above, soft edge, opaque below), a fog
        // veil of alpha 100 everywhere and a sparse layer of half-clear
        // decorations.
        for (int i = 0; i < 2; i++) {
            s.layers[i] = Load("hills" + std::to_string(i) + ".png", 640, 480, [i](int x, int y) {
                double top = 250 + i * 60 + 70 * std::sin(x / (40.0 + 15 * i) + i);
                return Argb(static_cast<int>((y - top) * 32), 40 + i * 50, 90, 60 + y / 4);
            }, true);
        }
        s.layers[2] = Load("fog.png", 640, 480, [](int x, int y) { return Argb(100, 200, 210, 220 + (x + y) % 30); },
                           true);
        s.layers[3] = Load("decor.png", 640, 480, [](int x, int y) {
            bool on = ((x / 16) * 7 + (y / 16) * 13) % 10 < 3;
            return on ? Argb(160 + (x % 16) * 6, 250, 200, 90) : Argb(0, 0, 0, 0);
        }, true);
        s.sprite = Load("sprite.png", 32, 32, [](int x, int y) { return Disc(x, y, 32, 220, 120, 40); }, true);
        s.bullet = Load("bullet.png", 20, 20, [](int x, int y) {
            return x < 4 ? Argb(0, 0, 0, 0) : Disc(x, y, 20, 255, 240, 120);
        }, true);
        s.hudColumn = Load("hud.png", 1, 8, [](int, int y) { return Argb(255, 200, 30 * y, 30); }, false);
        s.font = CreateFontToHandle("HGPｺﾞｼｯｸE", 23, 3, 3, -1, -1, 0, -1, -1);
        for (int i = 0; i < 200; i++) {
            s.spriteX[i] = GetRand(640 + 32) - 32;
            s.spriteY[i] = GetRand(480 + 32) - 32;
        }
        for (int i = 0; i < 500; i++) {
            s.bulletX[i] = GetRand(640);
            s.bulletY[i] = GetRand(480);
            s.bulletAngle[i] = i * 0.0731 - 3.0;
        }
        return s.room > 0 && s.layers[0] > 0 && s.layers[1] > 0 && s.layers[2] > 0 && s.layers[3] > 0 &&
               s.sprite > 0 && s.bullet > 0 && s.hudColumn > 0;
    }

    void Stop() {
        DxLib_End();
        if (chdir(oldDir_.c_str()) != 0) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Room() { DrawGraph(0, 0, scene_.room, 1); }
    void Layers() {
        for (int i = 0; i < 4; i++) DrawGraph(0, 0, scene_.layers[i], 1);
    }
    void Sprites() {
        for (int i = 0; i < 200; i++) DrawGraph(scene_.spriteX[i], scene_.spriteY[i], scene_.sprite, 1);
    }
    void Bullets() {
        SetDrawBlendMode(2, 200);
        for (int i = 0; i < 500; i++) {
            DrawRotaGraph(scene_.bulletX[i], scene_.bulletY[i], 1.0, scene_.bulletAngle[i], scene_.bullet, 1, 0);
        }
        SetDrawBlendMode(0, 0);
    }
    void Hud() {
        for (int i = 0; i < 600; i++) DrawGraph(20 + i, 440 + (i / 300) * 12, scene_.hudColumn, 1);
    }
    void Text() {
        const unsigned white = GetColor(255, 255, 255);
        DrawFormatStringToHandle(20, 20, white, scene_.font, "最大HP  ：%d", 240);
        DrawFormatStringToHandle(20, 50, white, scene_.font, "現在位置：%s", "地下水路");
        DrawFormatStringToHandle(20, 80, GetColor(255, 255, 128), scene_.font, "×%d", 12);
    }
    void Frame() {
        ClearDrawScreen();
        Room();
        Layers();
        Sprites();
        Bullets();
        Hud();
        Text();
    }

private:
    Scene scene_;
    std::string dir_;
    std::string oldDir_;
};

template <void (Composition::*kPart)()>
void Run(benchmark::State& state) {
    Composition c;
    if (!c.Start()) {
        state.SkipWithError("set-up failed");
        c.Stop();
        return;
    }
    for (auto _ : state) {
        (c.*kPart)();
        benchmark::DoNotOptimize(HeadlessBackBuffer()[0]);
        benchmark::ClobberMemory();
    }
    c.Stop();
}

// Alpha 1 to 254 throughout, so no block of eight is skipped as clear or
// copied as opaque.
void FullScreenBlend(benchmark::State& state) {
    std::vector<uint32_t> source(size_t(kScreenWidth) * kScreenHeight);
    std::vector<uint32_t> screen(source.size());
    for (size_t i = 0; i < source.size(); i++) {
        source[i] = Argb(1 + int(i * 7 % 254), int(i % 251), int(i * 3 % 256), int(i * 5 % 253));
        screen[i] = uint32_t(i * 2654435761u) & 0x00FFFFFFu;
    }
    const plat::gfx::Pen plain;
    for (auto _ : state) {
        for (int y = 0; y < kScreenHeight; y++) {
            const size_t row = size_t(y) * kScreenWidth;
            plat::gfx::BlendRow(screen.data() + row, source.data() + row, kScreenWidth, plain, true);
        }
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}

void HeavyFrame(benchmark::State& state) { Run<&Composition::Frame>(state); }
void RoomOnly(benchmark::State& state) { Run<&Composition::Room>(state); }
void FourLayers(benchmark::State& state) { Run<&Composition::Layers>(state); }
void AlphaSprites200(benchmark::State& state) { Run<&Composition::Sprites>(state); }
void AdditiveBullets500(benchmark::State& state) { Run<&Composition::Bullets>(state); }
void HudColumns600(benchmark::State& state) { Run<&Composition::Hud>(state); }
void TextLines3(benchmark::State& state) { Run<&Composition::Text>(state); }

BENCHMARK(FullScreenBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeavyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(FourLayers)->Unit(benchmark::kMicrosecond);
BENCHMARK(AlphaSprites200)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdditiveBullets500)->Unit(benchmark::kMicrosecond);
BENCHMARK(HudColumns600)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextLines3)->Unit(benchmark::kMicrosecond);

}  // namespace
