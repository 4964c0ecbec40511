#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A ball of `size` × `size` pixels: a white disc with a soft edge, drawn 1:1 on screen.
std::shared_ptr<Sprite> Ball(int size) {
    std::vector<std::uint8_t> pixels;
    const float centre = static_cast<float>(size) / 2 - 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
            const float inside = std::clamp(static_cast<float>(size) / 2 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(inside * 255)});
        }
    }
    return Sprite::Create({.texture = Texture::FromPixels(size, size, pixels, "ball"), .name = "ball"});
}

std::string Decimal(int value) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// One frame (the whole frame loop) of a play-like scene at phone size: balls of a given size
// (tinted with random colours, or plain white) and numbered text meshes, under a camera of the
// design size (10.8 × 19.2 units, 100 pixels per unit). Args: sprites, texts, ball pixels, tinted.
void RunFrames(benchmark::State& state, DisplayMode mode) {
    const int sprites = static_cast<int>(state.range(0));
    const int texts = static_cast<int>(state.range(1));
    const int ballPixels = static_cast<int>(state.range(2));
    const bool tinted = state.range(3) != 0;
    Engine engine({.clock = std::make_unique<FixedClock>(), .dataPath = {}, .fixedDeltaTime = 0.02f});
    auto display = Display::Create({.mode = mode, .width = kWidth, .height = kHeight});
    RenderSystem render(*display);
    engine.AddSystem(render);

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(9.6f);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-5.2f, 5.2f), down(-9.4f, 9.4f), hue(0.3f, 1.0f);
    const auto ball = Ball(ballPixels);
    for (int i = 0; i < sprites; ++i) {
        SceneObject* object = SceneObject::Create("ball");
        object->transform()->SetPosition({across(random), down(random), 0});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetSprite(ball);
        if (tinted) sprite->SetColor({hue(random), hue(random), hue(random), 1});
    }
    for (int i = 0; i < texts; ++i) {
        SceneObject* object = SceneObject::Create("number");
        object->transform()->SetPosition({across(random), down(random), 0});
        auto* text = object->AddComponent<TextMesh>();
        text->SetText(Decimal(i + 1));
        text->SetFontSize(32);
        text->SetCharacterSize(0.1f);  // one font pixel per screen pixel
        text->SetSortingOrder(1);
    }
    engine.RunFrame();
    const int glyphsAfterFirstFrame = Font::Default() ? Font::Default()->renderedGlyphCount() : 0;
    const auto callsBefore = display->backend().drawCalls();
    for (auto _ : state) engine.RunFrame();
    state.counters["draw_calls_per_frame"] =
        static_cast<double>(display->backend().drawCalls() - callsBefore) / static_cast<double>(state.iterations());
    state.counters["glyphs_rendered_after_first_frame"] =
        Font::Default() ? Font::Default()->renderedGlyphCount() - glyphsAfterFirstFrame : 0;
    engine.RemoveSystem(render);
}
// The goal scene first, then its parts: sprites alone, texts alone, an empty frame.
// Drawn by SDL's software renderer on an offscreen surface (the headless display).
void BM_SoftwareFrame(benchmark::State& state) { RunFrames(state, DisplayMode::Headless); }
// The same frames on the null display: what the engine spends before SDL draws a pixel.
void BM_NullDisplayFrame(benchmark::State& state) { RunFrames(state, DisplayMode::Null); }

// The goal scene first, then its parts and the ball size and tint that SDL's blitter cost follows.
BENCHMARK(BM_SoftwareFrame)
    ->ArgNames({"sprites", "texts", "px", "tinted"})
    ->Args({2000, 200, 32, 1})
    ->Args({2000, 200, 32, 0})
    ->Args({2000, 200, 16, 1})
    ->Args({2000, 200, 16, 0})
    ->Args({2000, 0, 32, 1})
    ->Args({0, 200, 32, 1})
    ->Args({0, 0, 32, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NullDisplayFrame)->ArgNames({"sprites", "texts", "px", "tinted"})->Args({2000, 200, 32, 1})->Unit(benchmark::kMillisecond);

}  // namespace
