#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/DemoScene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

// The demo scene after 12 frames (the burst spreading out), drawn on `display`; with
// `framesDrawn`, drawn on demand and the count of frames drawn kept there.
std::shared_ptr<engine::Texture> DemoFrame(engine::Display& display, long* framesDrawn = nullptr) {
    testing_support::TestEngine test;
    engine::RenderSystem render(display);
    render.SetDrawOnDemand(framesDrawn != nullptr);
    test.engine().AddSystem(render);
    render_test::BuildDemoScene();
    test.StepFrames(12);
    testing_support::TempDir dir;
    const auto path = (dir / "demo.png").string();
    EXPECT_TRUE(render.SaveScreenshot(path));
    if (framesDrawn) *framesDrawn = render.framesDrawn();
    test.engine().RemoveSystem(render);
    return engine::Texture::LoadPng(path);
}

TEST(DemoScene, HeadlessScreenshotShowsSpritesTextAndParticles) {
    auto display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 270, .height = 480});
    ASSERT_TRUE(display);
    const auto frame = DemoFrame(*display);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 270);
    // The grey brick (fourth) is grey; the first is red.
    const std::uint32_t grey = frame->PixelAt(228, 120);
    EXPECT_EQ(render_test::Red(grey), render_test::Blue(grey));
    const std::uint32_t red = frame->PixelAt(36, 104);
    EXPECT_GT(render_test::Red(red), 200);
    EXPECT_LT(render_test::Green(red), 120);
}

// Drawing on demand draws no frame but the one saved, and that one is the frame drawn when every
// frame is drawn.
TEST(DemoScene, OnDemandDrawsOnlyTheSavedFrameAndTheSamePixels) {
    auto display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 270, .height = 480});
    ASSERT_TRUE(display);
    const auto everyFrame = DemoFrame(*display);
    long framesDrawn = -1;
    const auto onDemand = DemoFrame(*display, &framesDrawn);
    ASSERT_TRUE(everyFrame && onDemand);
    EXPECT_EQ(framesDrawn, 1);
    int differing = 0;
    for (int y = 0; y < onDemand->height(); ++y)
        for (int x = 0; x < onDemand->width(); ++x) differing += everyFrame->PixelAt(x, y) != onDemand->PixelAt(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(DemoScene, WindowAndHeadlessDrawTheSameFrame) {
    const char* x11 = std::getenv("DISPLAY");
    if (!x11 || !*x11) GTEST_SKIP() << "no display";
    auto window = engine::Display::Create({.mode = engine::DisplayMode::Window, .title = "demo", .width = 270, .height = 480});
    ASSERT_TRUE(window);
    const auto onWindow = DemoFrame(*window);
    window.reset();
    auto headless = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 270, .height = 480});
    const auto offscreen = DemoFrame(*headless);
    ASSERT_TRUE(onWindow && offscreen);
    ASSERT_EQ(onWindow->width(), offscreen->width());
    ASSERT_EQ(onWindow->height(), offscreen->height());
    double difference = 0;
    for (int y = 0; y < offscreen->height(); ++y) {
        for (int x = 0; x < offscreen->width(); ++x) {
            const std::uint32_t a = onWindow->PixelAt(x, y), b = offscreen->PixelAt(x, y);
            for (int shift : {24, 16, 8}) difference += std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255));
        }
    }
    // Same drawing code; an accelerated window renderer may round blending and edges differently.
    EXPECT_LT(difference / (270.0 * 480 * 3), 4.0);
}

}  // namespace
