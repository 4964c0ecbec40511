/*
 * Checks that a camera keeps a 9:16 view on screens of other shapes, with black bars over the
 * rest, and that a window gets its size from a share of the display height. The letterbox tests
 * build a whole engine around a headless display, step it and probe pixels near the edges of view
 * and bars. The window test asks SDL for the usable display area and compares against that.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using render_test::Rgba;

// A 9:16 camera whose whole view is covered by a red sprite, on a headless screen of another shape.
struct LetterboxScene {
    // Members are built in the order they are declared, not as listed here: the display must exist
    // before the render system that draws on it, and the engine before the system is added to it.
    explicit LetterboxScene(int width, int height)
        : display(engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = width, .height = height})),
          render(*display) {
        test.engine().AddSystem(render);
        engine::SceneObject* object = engine::SceneObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->transform()->SetPosition({0, 0, -10});
        camera = object->AddComponent<engine::Camera>();
        // The view is 2 * 8 = 16 units tall and 16 * 9 / 16 = 9 wide, which is the scale given to
        // the cover. A black pixel therefore means a bar.
        camera->SetOrthographicSize(8);
        object->AddComponent<engine::Letterbox>()->aspect = 9.0f / 16.0f;
        engine::SceneObject* cover = engine::SceneObject::Create("Cover");
        cover->transform()->SetLocalScale({9, 16, 1});
        auto* sprite = cover->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(engine::Sprite::Create({.texture = engine::Texture::White(), .pixelsPerUnit = 1}));
        sprite->SetColor(engine::Color::Red());
    }
    // Takes the render system out of the engine while both are alive. After this body the members
    // go in reverse order: render system, engine, display.
    ~LetterboxScene() { test.engine().RemoveSystem(render); }
    // The letterbox fits the camera while frames run, so the engine is stepped before the pixels
    // are read.
    std::shared_ptr<engine::Texture> Frame() {
        test.StepFrames(2);
        return display->backend().ReadPixels();
    }

    std::unique_ptr<engine::Display> display;
    testing_support::TestEngine test;
    engine::RenderSystem render;
    engine::Camera* camera = nullptr;
};

}  // namespace

TEST(LetterboxTest, ATallerScreenGetsBarsAboveAndBelowAndKeepsTheWholeWidth) {
    // The screen is 0.45 wide for its height, so the view takes 0.45 / 0.5625 = 0.8 of the height:
    // 160 rows, with bars of 20 above and below.
    LetterboxScene scene(90, 200);  // 9:20
    const auto frame = scene.Frame();
    EXPECT_NEAR(scene.camera->aspect(), 9.0f / 16.0f, 0.01f);
    EXPECT_NEAR(scene.camera->rect().height, 0.8f, 0.001f);
    EXPECT_EQ(frame->PixelAt(45, 5), Rgba(0, 0, 0)) << "top bar";
    EXPECT_EQ(frame->PixelAt(45, 195), Rgba(0, 0, 0)) << "bottom bar";
    EXPECT_EQ(frame->PixelAt(1, 100), Rgba(255, 0, 0)) << "the left edge of the view is on screen";
    EXPECT_EQ(frame->PixelAt(88, 100), Rgba(255, 0, 0));
}

TEST(LetterboxTest, AWiderScreenGetsBarsAtTheSides) {
    // The screen's aspect is 1.25, so the view takes 0.5625 / 1.25 = 0.45 of the width: 90
    // columns, with bars of 55 on both sides.
    LetterboxScene scene(200, 160);
    const auto frame = scene.Frame();
    EXPECT_NEAR(scene.camera->rect().width, 0.45f, 0.001f);
    EXPECT_EQ(frame->PixelAt(5, 80), Rgba(0, 0, 0));
    EXPECT_EQ(frame->PixelAt(195, 80), Rgba(0, 0, 0));
    EXPECT_EQ(frame->PixelAt(100, 2), Rgba(255, 0, 0)) << "the top of the view is on screen";
}

TEST(DisplayWindowSizeTest, AWindowIsNineBySixteenOfMostOfTheDisplayHeight) {
    EXPECT_EQ(engine::Display::WindowSize({.width = 540, .height = 960}), (std::pair{540, 960}))
        << "without a share the size is taken as given";
    // SDL picks its video driver on initialisation, so this must come first. The dummy driver lets
    // the test run without a screen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // With a share, the height comes from the display and 540 × 960 gives just the shape.
    const auto [width, height] = engine::Display::WindowSize({.width = 540, .height = 960, .displayHeightShare = 0.9f});
    EXPECT_EQ(height, static_cast<int>(usable.h * 0.9f));
    // Whole pixels can't hold the ratio exactly, hence the tolerance.
    EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), 0.5625f, 0.01f);
    EXPECT_LE(width, usable.w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Later tests in this process must not inherit the dummy driver.
    unsetenv("SDL_VIDEODRIVER");
}
