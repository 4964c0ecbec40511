/*
 * Renders the gallery into a 540 × 960 display, once headless and once in a window, saves a PNG,
 * reads it back and samples a few pixels. The checks compare colour channels loosely, so small
 * rendering differences do not fail them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/engine/ui/GalleryScene.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

// The cast keeps the low byte after the shift. Red is at shift 24, green at 16 and blue at 8:
// 0x2ECC71FF shifted by 16 gives 0xCC.
std::uint8_t Channel(std::uint32_t rgba, int shift) {
    return static_cast<std::uint8_t>(rgba >> shift);
}

// The gallery after three frames on `display`, as written to `file`. With
// BRICKFIELD_UI_GALLERY_DIR set, the screenshot is kept there to be looked at.
std::shared_ptr<engine::Texture> GalleryFrame(engine::Display& display, const std::string& file) {
    testing_support::TestEngine test;
    engine::RenderSystem render(display);
    test.engine().AddSystem(render);
    ui_test::BuildGallery();
    test.StepFrames(3);
    testing_support::TempDir dir;
    const char* keep = std::getenv("BRICKFIELD_UI_GALLERY_DIR");
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : dir.Path();
    const std::string path = (folder / file).string();
    EXPECT_TRUE(render.SaveScreenshot(path));
    // `render` is destroyed before `test`, so the engine must let go of it first.
    test.engine().RemoveSystem(render);
    return engine::Texture::LoadPng(path);
}

void ExpectGallery(const std::shared_ptr<engine::Texture>& frame) {
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 540);
    const std::uint32_t background = frame->PixelAt(10, 480);    // the gradient beside the card
    EXPECT_GT(Channel(background, 8), Channel(background, 16));  // more blue than green
    const std::uint32_t card = frame->PixelAt(270, 330);
    EXPECT_GT(Channel(card, 24), 230);  // the white card
    // One pixel is two canvas units: (870, 1650) from the top left, at the play button's middle
    // height and right of its caption.
    const std::uint32_t play = frame->PixelAt(435, 825);
    EXPECT_GT(Channel(play, 16), Channel(play, 24) + 60);  // the green play button
}

}  // namespace

TEST(GalleryTest, DrawsTheWidgetsHeadless) {
    auto display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    ASSERT_TRUE(display);
    ExpectGallery(GalleryFrame(*display, "ui-gallery.png"));
}

TEST(GalleryTest, DrawsTheWidgetsInAWindow) {
    const char* x11 = std::getenv("DISPLAY");
    if (!x11 || !*x11) GTEST_SKIP() << "no display";
    auto display = engine::Display::Create(
        {.mode = engine::DisplayMode::Window, .title = "UI gallery", .width = 540, .height = 960});
    ASSERT_TRUE(display);
    ExpectGallery(GalleryFrame(*display, "ui-gallery-window.png"));
}
