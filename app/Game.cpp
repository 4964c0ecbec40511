/*
 * Takes the program from parsed options to its exit code. RunGame checks for a display, locks the
 * data folder, makes the platform and the engine, has SetUpGame join them, loads the first scene
 * and steps frames. What others depend on is declared before them, so it is destroyed after them.
 */
#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/Autoplay.h"
#include "app/ClientStart.h"
#include "app/DataFolder.h"
#include "app/DeveloperPanels.h"
#include "app/FocusPointer.h"
#include "app/Platform.h"
#include "app/Scenes.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "ui/focus/FocusManager.h"

namespace app {
namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as unset; either of the two with content is enough.
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

void SetUpGame(engine::Engine& engine, Platform& platform, const Options& options) {
    engine::Debug::SetLogFile((options.dataDir / "brickfield.log").string());
    engine::Prefs::Open(options.dataDir / "prefs.txt");
    platform.Attach(engine);
    engine.Emplace<engine::TweenSystem>(engine);
    // Seeded before the scenes are registered and the client starts, so random draws made from
    // there on begin from the given state.
    if (options.seed) engine::Random::InitState(*options.seed);
    engine.SetProfiling(options.profile);
    RegisterScenes(options);
    if (options.focus) {
        ui::focus::FocusManager::Ins()->SetEnable(true);
        CreateFocusPointer();
    }
    if (options.scene != "Menu") StartClient();  // the menu layer's start-up starts it otherwise
}

int RunGame(const Options& options) {
    if (!options.headless && !HasDisplay()) {
        std::fputs("brickfield: no display found (DISPLAY is not set); run with --headless\n", stderr);
        return 1;
    }
    std::string error;
    const std::unique_ptr<DataFolder> dataFolder = DataFolder::Open(options.dataDir, error);  // held to the end
    if (!dataFolder) {
        std::fprintf(stderr, "brickfield: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<Platform> platform = Platform::Create(options, error);  // outlives the engine
    if (!platform) {
        std::fprintf(stderr, "brickfield: %s\n", error.c_str());
        return 2;
    }
    std::unique_ptr<engine::Clock> clock;
    if (options.headless)
        clock = std::make_unique<engine::FixedClock>();
    else
        clock = std::make_unique<engine::RealClock>();
    engine::Engine engine({.clock = std::move(clock), .dataPath = options.dataDir, .fixedDeltaTime = 0.02f});
    SetUpGame(engine, *platform, options);
    std::optional<DeveloperPanels> panels;
    if (auto* render = engine.Find<engine::RenderSystem>(); render && options.devPanels) panels.emplace(*render);
    std::optional<Autoplay> autoplay;
    if (options.autoplay) autoplay.emplace(options);
    if (!engine::SceneManager::LoadSceneAsync(options.scene)) return 1;
    // With --frames 3, frame takes the values 0, 1 and 2, and the request below comes just before
    // frame 2 runs. With --frames 0 the loop body never runs; without the option only a quit ends
    // it.
    for (int frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames); ++frame) {
        if (options.frames && frame == *options.frames - 1) platform->RequestFrame();  // the one a screenshot saves
        engine.RunFrame();
    }
    // Saved before Shutdown, because the platform reads the picture through the render system that
    // the engine owns.
    const bool screenshotWritten = options.screenshot.empty() || platform->SaveScreenshot(options.screenshot.string());
    if (options.profile) std::fputs(engine.profileTotals().Report().c_str(), stdout);
    engine.Shutdown();
    // Dropped by hand after Shutdown, while the engine and the platform declared above still
    // exist.
    panels.reset();
    engine::Prefs::Close();
    engine::Debug::SetLogFile("");
    // Zero needs both the screenshot, if one was asked for, and the autoplay run, if there was
    // one, to have succeeded.
    return screenshotWritten && !(autoplay && autoplay->failed()) ? 0 : 1;
}

}  // namespace app
