/*
 * Plays the rewarded video through the program's own start-up, from the game's video button to the
 * diamonds paid out. The fixture starts the client and the play scene in a headless engine; the
 * tests then press the video button through GameManager, step time and close the advert card with
 * a simulated click. The diamond count is compared with its value before the video, so the tests
 * don't depend on the starting balance.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/ClientStart.h"
#include "app/Scenes.h"
#include "client/Client.h"
#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/playfield/GameManager.h"
#include "game/core/ClientCalls.h"
#include "game/run/Utils.h"
#include "tests/client/native/ClickButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

// A Classic run of the program's own start-up: the client root with the desktop host, then the
// play scene, drawn headless.
struct RewardedVideoTest : ::testing::Test {
    // The order matters: the systems join the engine first, the scenes are registered before one
    // is loaded by name, and the client starts before the play scene. The three frames let the
    // client's delayed initialization and the scene load finish, as the tests use both at once.
    RewardedVideoTest() {
        test.engine().AddSystem(input);
        test.engine().AddSystem(render);
        app::Options options;
        options.mode = ::GameType::Classic;
        options.scene = "Game";
        app::RegisterScenes(options);
        app::StartClient();
        engine::SceneManager::LoadSceneAsync("Game");
        test.StepFrames(3);
    }
    // Members declared last are destroyed first, so input and render would go while the engine
    // still knew them. Both are therefore taken out of the engine here, in the reverse of the
    // order they were added.
    ~RewardedVideoTest() override {
        test.engine().RemoveSystem(render);
        test.engine().RemoveSystem(input);
        Game::ClientCalls::Reset();
    }
    void Click(engine::Button* button) { ClickButton(input, test, button); }
    DesktopScreens& screens() { return DesktopHost::Instance().screens(); }

    // Declared first because render keeps working with this display by reference, so the display
    // must be destroyed after it.
    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    testing_support::TestEngine test;
    engine::TweenSystem tweens{test.engine()};
    engine::InputSystem input;
    engine::RenderSystem render{*display};
    testing_support::LogCapture log;
};

TEST_F(RewardedVideoTest, TheVideoToolShowsTheAdvertCardAndPaysOutOnce) {
    ASSERT_TRUE(Client::IsInited());
    Game::GameManager* manager = Game::GameManager::Ins();
    ASSERT_NE(manager, nullptr);
    const int before = Game::Utils::GetDiamonds();

    manager->OnVideoBtnClick();
    test.StepFrames(2);
    ASSERT_TRUE(screens().advertOpen());
    testing_support::TempDir dir;
    const char* keep = std::getenv("BRICKFIELD_SCREENSHOT_DIR");
    // The picture goes to the folder in BRICKFIELD_SCREENSHOT_DIR if that is set and not empty,
    // otherwise to the temporary one. Loading it back shows that a readable PNG was written.
    const auto shot = (keep && *keep ? std::filesystem::path(keep) : dir.Path()) / "classic-rewarded-video.png";
    ASSERT_TRUE(render.SaveScreenshot(shot.string()));
    EXPECT_TRUE(engine::Texture::LoadPng(shot.string()));

    // Steps a tenth of a second past the reward time, so rounding in the frame steps can't leave
    // the video just short of its end.
    test.StepSeconds(DesktopScreens::kRewardSeconds + 0.1);
    EXPECT_EQ(Game::Utils::GetDiamonds(), before);  // nothing until the card closes
    Click(screens().closeButton());
    test.StepFrames(3);
    EXPECT_FALSE(screens().advertOpen());
    EXPECT_EQ(Game::Utils::GetDiamonds(), before + 100);
    // Two more seconds with the card closed must add nothing; a second payout would show as 200
    // over the starting count.
    test.StepSeconds(2);
    EXPECT_EQ(Game::Utils::GetDiamonds(), before + 100);
}

TEST_F(RewardedVideoTest, ASkippedVideoPaysNothing) {
    const int before = Game::Utils::GetDiamonds();
    Game::GameManager::Ins()->OnVideoBtnClick();
    test.StepFrames(2);
    // The card is closed after two frames, so the same button that pays out after a full video
    // must pay nothing here.
    Click(screens().closeButton());
    test.StepSeconds(1);
    EXPECT_EQ(Game::Utils::GetDiamonds(), before);
    EXPECT_TRUE(log.Contains("Watch the whole video to get the reward")) << "the start-up loaded the text tables";
}

}  // namespace
