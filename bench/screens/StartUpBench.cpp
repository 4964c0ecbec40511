// The program's start-up, from a fresh engine loading "Menu" to the main menu on screen (headless,
// one frame drawn at the end): language, text tables, the client services with the desktop host,
// and the main menu with its level grid. The target is under 300 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/playfield/PlayScene.h"
#include "screens/menu/MenuScene.h"
#include "screens/menu/ModMenu.h"

namespace {

// False both while no menu object exists and while it exists without pages, so the start-up loop
// can ask from the first frame on.
bool MainMenuShown() {
    const ModMenu* menu = ModMenu::Ins();
    return menu && !menu->Pages.empty();
}

void BM_StartUpToTheMainMenu(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brickfield-bench-start-up";
    // Created once for all passes, so opening the display is not part of the measured start-up.
    const auto display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    int frames = 0;
    for (auto _ : state) {
        // Clearing the folder is not timed, but it makes every pass start without saved prefs.
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        auto engine = std::make_unique<engine::Engine>(engine::EngineOptions{
            .clock = std::make_unique<engine::FixedClock>(1.0 / 60.0), .dataPath = data, .fixedDeltaTime = 0.02f});
        engine::Prefs::Open(data / "prefs.txt");
        engine::InputSystem input;
        engine::RenderSystem render(*display);
        // Frames spent waiting for the menu need no drawing; RequestFrame below asks for the
        // single frame that counts.
        render.SetDrawOnDemand(true);
        engine->AddSystem(input);
        engine->AddSystem(render);
        auto tweens = std::make_unique<engine::TweenSystem>(*engine);
        screens::RegisterMenuScenes();
        Game::RegisterGameScene();
        engine::SceneManager::LoadSceneAsync("Menu");
        frames = 0;
        // The cap of 600 frames, 10 seconds on this clock, keeps a menu that never appears from
        // hanging the benchmark.
        while (!MainMenuShown() && frames < 600) {
            engine->RunFrame();
            ++frames;
        }
        render.RequestFrame();
        engine->RunFrame();
        benchmark::DoNotOptimize(MainMenuShown());
        // Tear-down is left out of the time. The systems leave the engine after Shutdown, and the
        // tween system goes before the engine it was built on.
        state.PauseTiming();
        engine->Shutdown();
        engine->RemoveSystem(render);
        engine->RemoveSystem(input);
        tweens.reset();
        engine.reset();
        engine::Prefs::Close();
        // The timer has to be running again before the next pass pauses it.
        state.ResumeTiming();
    }
    // Holds the count of the last pass, as frames restarts from 0 in each one.
    state.counters["frames"] = frames;
    engine::Debug::SetEcho(true);
}
BENCHMARK(BM_StartUpToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
