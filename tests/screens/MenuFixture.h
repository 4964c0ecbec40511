#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "foundation/security/EncryptedPrefs.h"
#include "game/playfield/PlayScene.h"
#include "game/core/ClientCalls.h"
#include "game/run/Utils.h"
#include "screens/main/MainBoard.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/ModMenu.h"
#include "tests/client/native/ClickButton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"
#include "ui/widgets/TimeUtil.h"

namespace screens_test {

// The program's scenes on a headless 540 × 960 output with input, tweens and the desktop host,
// started in "Menu" as the program starts.
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        test.engine().AddSystem(input);
        test.engine().AddSystem(render);
        screens::RegisterMenuScenes();
        Game::RegisterGameScene();
        // A player past the first play who has signed in today: neither the first guide nor the
        // sign-in dialog opens over the main menu.
        engine::Prefs::SetInt(Game::Utils::FIRST_PLAYE, 1);
        foundation::EncryptedPrefs::SetLong(std::string(Game::Utils::LastSignTime), ui::TimeUtil::Timestamp());
    }
    ~MenuFixture() override {
        test.engine().RemoveSystem(render);
        test.engine().RemoveSystem(input);
        Game::ClientCalls::Reset();
        DesktopHost::Instance().ClearScripts();
    }

    // Loads "Menu" and steps until the main menu is up (at most 5 s of frames).
    void StartToMainMenu() {
        engine::SceneManager::LoadSceneAsync("Menu");
        StepUntil([] { return MainBoardOnTop() != nullptr; });
        ASSERT_NE(MainBoardOnTop(), nullptr);
    }
    void StepUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            test.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The main board of the top page of the menu layer, when it is there.
    static MainBoard* MainBoardOnTop() {
        ModMenu* menu = ModMenu::Ins();
        if (!menu || menu->Pages.empty() || menu->Pages.back().Groups.empty()) return nullptr;
        for (const auto& item : menu->Pages.back().Groups.front()->Items)
            if (item.Instance)
                if (auto* board = item.Instance->GetComponent<MainBoard>()) return board;
        return nullptr;
    }

    // A press and release over the button, a frame each, through input and the event system.
    void Click(engine::Button* button) { ClickButton(input, test, button); }

    // Saves the frame as `name` (in BRICKFIELD_SCREENSHOT_DIR when set, to be looked at).
    void Screenshot(const std::string& name) {
        const char* keep = std::getenv("BRICKFIELD_SCREENSHOT_DIR");
        const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : shots.Path();
        ASSERT_TRUE(render.SaveScreenshot((folder / name).string()));
    }

    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    testing_support::TempDir shots;
    testing_support::LogCapture log;
    testing_support::TestEngine test{1.0 / 60};
    engine::InputSystem input;
    engine::RenderSystem render{*display};
    engine::TweenSystem tweens{test.engine()};
};

}  // namespace screens_test
