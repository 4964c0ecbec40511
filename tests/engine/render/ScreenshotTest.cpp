/*
 * Checks what a screenshot holds, what happens on a display that has no picture, and how creating
 * a display sets the Screen values. A screenshot is taken from the last rendered frame, so
 * rendering comes before SaveScreenshot().
 */
#include <gtest/gtest.h>

#include "engine/render/Display.h"
#include "engine/render/FramePresenter.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using render_test::OffscreenScene;
using render_test::Rgba;

TEST(Screenshot, WritesTheLastFrameAsPng) {
    testing_support::TempDir dir;
    OffscreenScene scene;
    scene.Quad(-1, 0, 0, 1, engine::Color32{0, 255, 0, 255});
    (void)scene.Render();
    // The next frame is not drawn yet; the screenshot shows the last one.
    scene.Quad(-1, -1, 1, 1, engine::Color32{255, 0, 0, 255});
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(scene.renderer.SaveScreenshot(path));
    const auto shot = engine::Texture::LoadPng(path);
    ASSERT_TRUE(shot);
    // The green quad covers the upper left quarter, pixels 0 up to 32 both ways. The red one
    // submitted later would cover the whole picture, so neither pixel may be red.
    EXPECT_EQ(shot->PixelAt(10, 10), Rgba(0, 255, 0));
    EXPECT_EQ(shot->PixelAt(50, 50), Rgba(0, 0, 0));
}

TEST(Screenshot, NullDisplayWritesNothingAndSaysSo) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    auto display = engine::Display::Create({.mode = engine::DisplayMode::Null, .width = 32, .height = 16});
    ASSERT_TRUE(display);
    engine::FramePresenter renderer(display->backend());
    // Rendering with no views has to work on the null backend; only the screenshot is refused,
    // with an error and no file.
    renderer.RenderFrame({});
    EXPECT_FALSE(renderer.SaveScreenshot((dir / "none.png").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
    EXPECT_TRUE(log.Contains("null backend", engine::LogLevel::Error));
}

TEST(Display, HeadlessOutputSetsTheScreen) {
    auto display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 108, .height = 192});
    ASSERT_TRUE(display);
    EXPECT_EQ(engine::Screen::width(), 108);
    EXPECT_EQ(engine::Screen::height(), 192);
    EXPECT_EQ(engine::Screen::safeArea().width, 108);
    EXPECT_EQ(engine::Screen::dpi(), 96);
    EXPECT_EQ(display->backend().outputWidth(), 108);
}

}  // namespace
