/*
 * Opens a result dialog over the running menu, saves one frame as a PNG and reads it back to check
 * its width and that something was drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/prefs/Prefs.h"
#include "game/run/Utils.h"
#include "screens/dialogs/LevelOverDialog.h"
#include "screens/dialogs/RunOverDialog.h"
#include "tests/screens/dialogs/DialogFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The result dialogs drawn headless over the main menu, once their bars have moved. With
// BRICKFIELD_SCREENSHOT_DIR set the pictures are kept there to be looked at.
void ExpectDrawn(const std::string& file, const std::function<void()>& show) {
    auto display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    ASSERT_TRUE(display);
    // Lives outside the inner block so that it outlasts the fixture's engine, which it is added to
    // and removed from inside.
    engine::RenderSystem render(*display);
    {
        dialogs_test::DialogFixture f;
        f.test.engine().AddSystem(render);
        // Set after the fixture has started and before `show`, so the dialog opens on these
        // numbers.
        engine::Prefs::SetInt(Game::Utils::Classic_Total_Score, 180);
        engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_BEST_SCORE, 24);
        engine::Prefs::SetInt(Game::Utils::PLAYER_UnLock_Level, 12);
        show();
        // Two seconds let the animations finish before the picture is taken.
        f.test.StepSeconds(2);
        testing_support::TempDir dir;
        const char* keep = std::getenv("BRICKFIELD_SCREENSHOT_DIR");
        const std::filesystem::path path = (keep && *keep ? std::filesystem::path(keep) : dir.Path()) / file;
        ASSERT_TRUE(render.SaveScreenshot(path.string()));
        const auto frame = engine::Texture::LoadPng(path.string());
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->width(), 540);
        // (270, 480) is the centre of the 540 × 960 picture and (20, 900) lies near its edge.
        // Equal colours would mean that no card covers the middle.
        EXPECT_NE(frame->PixelAt(270, 480), frame->PixelAt(20, 900)) << "the card stands out from the backdrop";
        f.test.engine().RemoveSystem(render);
    }
}

}  // namespace

TEST(DialogScreenshotTest, TheResultDialogsDraw) {
    ExpectDrawn("classic-over.png", [] { ClassicOverDialog::Show(31); });
    ExpectDrawn("level-won.png", [] { LevelOverDialog::Show(true, 12, 2); });
}
