/*
 * Measures what a UI canvas of 400 graphics costs when nothing changes, when every graphic changes
 * colour, and in whole engine frames with a render system attached. Each benchmark builds its own
 * CanvasScene, whose constructor makes the camera, canvas, images and texts and runs one frame
 * before any timing starts. The first two call Submit on the canvas directly, into a DrawList
 * cleared between passes; the third goes through RunFrame on a display chosen by its argument.
 */
#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

std::string Decimal(int value) {
    char buffer[16];
    // to_chars writes no terminating null, so the string is built from the range up to the
    // returned end pointer. The longest int, -2147483648, takes 11 of the 16 characters.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A 1080 × 1920 canvas of 300 sliced images in a 15 × 20 grid and 100 numbered texts over them.
struct CanvasScene {
    // Members are initialised before the constructor body, so the engine already exists when the
    // first SceneObject is created.
    Engine engine{{.clock = std::make_unique<FixedClock>(1.0 / 60),
                   .dataPath = std::filesystem::temp_directory_path() / "bench_ui",
                   .fixedDeltaTime = 0.02f}};
    Canvas* canvas = nullptr;
    std::vector<Image*> images;
    std::vector<Text*> texts;

    CanvasScene() {
        Screen::SetOutput(1080, 1920, 96);
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);
        SceneObject* root = SceneObject::CreateWith<RectTransform>("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->SetWorldCamera(camera);
        root->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        // 32 × 32 pixels of four bytes, all opaque white. The border of 8 on each side leaves a 16
        // × 16 centre for slicing.
        std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
        auto sprite =
            Sprite::Create({.texture = Texture::FromPixels(32, 32, pixels), .border = {8, 8, 8, 8}});
        for (int i = 0; i < 300; ++i) {
            Image* image = Add<Image>(root->transform(), i, {64, 80});
            image->SetSprite(sprite);
            image->SetType(Image::Type::Sliced);
            image->SetColor({0.3f + 0.002f * static_cast<float>(i), 0.5f, 0.8f, 1});
            images.push_back(image);
        }
        for (int i = 0; i < 100; ++i) {
            // Every third slot is used, 0 to 297, so each text lies over the image in the same
            // cell.
            Text* text = Add<Text>(root->transform(), i * 3, {64, 40});
            text->SetFontSize(28);
            text->SetAlignment(TextAnchor::MiddleCenter);
            text->SetText(Decimal(i + 1));
            texts.push_back(text);
        }
        engine.RunFrame();
    }

    // Slots fill the grid row by row, 15 to a row. Slot 37 is column 7, row 2, which gives x =
    // -490 + 490 = 0 and y = 880 - 180 = 700; the last image, slot 299, lands at (490, -830).
    template <class T>
    T* Add(Transform* parent, int slot, Vector2 size) {
        SceneObject* object = SceneObject::CreateWith<RectTransform>("cell" + Decimal(slot));
        RectTransform* rect = RectTransform::Of(object);
        rect->SetParent(parent, false);
        rect->SetSizeDelta(size);
        const float column = static_cast<float>(slot % 15);
        const float row = static_cast<float>(slot / 15);
        rect->SetAnchoredPosition({-490.0f + 70.0f * column, 880.0f - 90.0f * row});
        return object->AddComponent<T>();
    }

    // The counts run from each graphic's creation, so a caller takes the difference between two
    // totals.
    int Rebuilds() const {
        int total = 0;
        for (const Image* image : images) total += image->rebuildCount();
        for (const Text* text : texts) total += text->rebuildCount();
        return total;
    }
};

// Layout, walk and submission of a canvas where nothing changed: no graphic is rebuilt.
void BM_CanvasRebuildClean(benchmark::State& state) {
    CanvasScene scene;
    DrawList list;
    scene.canvas->Submit(list, {});  // the first draw builds every mesh
    // Taken after the first Submit, so the counter below covers the timed passes alone.
    const int before = scene.Rebuilds();
    for (auto _ : state) {
        list.Clear();
        scene.canvas->Submit(list, {});
        benchmark::DoNotOptimize(list.items().size());
    }
    state.counters["rebuilds"] = scene.Rebuilds() - before;
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_CanvasRebuildClean)->Unit(benchmark::kMillisecond);

// The same with every graphic changed each frame (colour): all 400 meshes rebuilt.
void BM_CanvasRebuildAllDirty(benchmark::State& state) {
    CanvasScene scene;
    DrawList list;
    float shade = 0;
    for (auto _ : state) {
        // Climbs in steps of 0.01 until it has passed 0.5, then drops to 0.1. Two passes in a row
        // thus never set the same colour, which keeps each SetColor a real change.
        shade = shade > 0.5f ? 0.1f : shade + 0.01f;
        for (Image* image : scene.images) image->SetColor({shade, 0.5f, 0.8f, 1});
        for (Text* text : scene.texts) text->SetColor({1, 1, shade, 1});
        list.Clear();
        scene.canvas->Submit(list, {});
        benchmark::DoNotOptimize(list.items().size());
    }
}
BENCHMARK(BM_CanvasRebuildAllDirty)->Unit(benchmark::kMillisecond);

// Whole frames of the engine with the canvas drawn by the render system: on the null display
// (no pixels), and headless (SDL's software renderer at 1080 × 1920).
void BM_CanvasFrameDrawn(benchmark::State& state) {
    auto display = Display::Create(
        {.mode = state.range(0) ? DisplayMode::Headless : DisplayMode::Null, .width = 1080, .height = 1920});
    CanvasScene scene;
    RenderSystem render(*display);
    scene.engine.AddSystem(render);
    for (auto _ : state) scene.engine.RunFrame();
    // render is declared after scene and so is destroyed first; it has to leave the engine before
    // that.
    scene.engine.RemoveSystem(render);
}
BENCHMARK(BM_CanvasFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
