// A headless Classic run played by the scripted player for 100 turns (revived at every loss): set
// up by hand, and through the program's own path (its platform and set-up) with and without the
// render system; and the frame cost of the play scene with 300 balls in flight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/Options.h"
#include "app/Platform.h"
#include "client/Client.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "framework/localization/LString.h"
#include "framework/localization/Localization.h"
#include "game/core/GameModel.h"
#include "game/play/Player.h"
#include "game/playfield/GameManager.h"
#include "game/playfield/PlayScene.h"
#include "game/playfield/PlayfieldTemplates.h"
#include "game/run/AutoPlayer.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"

namespace {

// The engine on a fixed 60 Hz clock with the tween and input systems, the client root and the play
// scene of a Classic run with its HUD and effects; prefs in a scratch folder, the console quiet.
struct ClassicScene {
    // Builds everything in order: the scratch folder is emptied before the prefs open in it, and
    // the engine exists before the tween system that takes it and the objects created in it.
    ClassicScene() {
        engine::Debug::SetEcho(false);
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "brickfield-bench-run";
        std::filesystem::remove_all(data);
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{
            .clock = std::make_unique<engine::FixedClock>(1.0 / 60.0), .dataPath = data, .fixedDeltaTime = 0.02f});
        tweens = std::make_unique<engine::TweenSystem>(*engine);
        engine->AddSystem(input);
        engine::Prefs::Open(data / "prefs.txt");
        // A fixed seed, so that each scene starts from the same random state.
        engine::Random::InitState(1);
        Game::RunDialogs::Reset();
        engine::Prefs::SetInt(Game::Utils::FIRST_PLAYE, 1);  // past the first-play guide
        Client::Create()->Init({});                          // the game's events reach the HUD
        engine::SceneObject::Create("GameModel")->AddComponent<GameModel>()->SetGameType(::GameType::Classic);
        // No display or render system is created here, so the output size is given by hand.
        engine::Screen::SetOutput(900, 1600, 96);
        framework::localization::Localization::Init(framework::localization::LanguageEnum::en);
        framework::localization::LString::Load_UIPrefabText();
        Game::RegisterGameScene();
        manager = Game::BuildGameScene();
        player = Game::Player::Ins();
    }
    // Shutdown runs while the input and tween systems still exist. The tween system was built on
    // the engine and so goes before it, and the prefs close only once the engine is gone.
    ~ClassicScene() {
        engine->Shutdown();
        engine->RemoveSystem(input);
        tweens.reset();
        engine.reset();
        engine::Prefs::Close();
        Game::RunDialogs::Reset();
        engine::Debug::SetEcho(true);
    }

    // Declared before the engine, so it is destroyed after it: the engine holds this system by
    // reference from AddSystem until RemoveSystem.
    engine::InputSystem input;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::TweenSystem> tweens;
    // Both pointers are borrowed; nothing here deletes them, and they are not to be used once the
    // destructor has shut the engine down.
    Game::GameManager* manager = nullptr;
    Game::Player* player = nullptr;
};

// The average time of each frame phase, in microseconds, as counters.
void ReportProfile(benchmark::State& state, const engine::FrameProfileTotals& totals) {
    const engine::FrameProfile average = totals.Average();
    for (std::size_t phase = 0; phase < engine::FrameProfile::kPhaseCount; ++phase) {
        std::string name(engine::FrameProfile::PhaseName(phase));
        // Counter names are kept free of spaces: a phase called "A B" would be reported as
        // "AB_us".
        std::erase(name, ' ');
        // Milliseconds to microseconds: 0.25 ms is reported as 250.
        state.counters[name + "_us"] = average.milliseconds[phase] * 1000;
    }
    state.counters["frame_us"] = average.Total() * 1000;
}

void BM_ClassicAutoplay100Turns(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so set-up and tear-down count towards the benchmark's time; the
        // profile counters cover only the frames run after SetProfiling.
        ClassicScene scene;
        // Takes the revive action at once and ignores the other one, so a loss never waits for an
        // answer. It is set after the scene is built because the scene's constructor calls
        // RunDialogs::Reset.
        Game::RunDialogs::RevivalDialog = [](const Game::RunDialogs::Action& revive, const Game::RunDialogs::Action&) {
            revive();
        };
        engine::SceneObject::Create("AutoPlayer")->AddComponent<Game::AutoPlayer>()->SetSeed(1);
        scene.engine->SetProfiling(true);
        long frames = 0;
        // The frame cap ends a run that never reaches turn 100. At 60 frames a second it stands
        // for about nine hours of game time, and a "turns" counter below 100 shows that it was
        // hit.
        while (scene.manager->NTurn() < 100 && frames < 2'000'000) {
            scene.engine->RunFrame();
            ++frames;
        }
        ReportProfile(state, scene.engine->profileTotals());
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["turns"] = scene.manager->NTurn();
    }
}
// One iteration is one whole run. The CPU time is that of the whole process, so work on other
// threads is included.
BENCHMARK(BM_ClassicAutoplay100Turns)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What `brickfield --headless --autoplay --mode Classic --seed 1` does, revived at every loss
// until turn 100; range(0) = 0 runs it without the render system.
void BM_ProgramClassicAutoplay100Turns(benchmark::State& state) {
    const bool withRender = state.range(0) != 0;
    for (auto _ : state) {
        engine::Debug::SetEcho(false);
        app::Options options;
        options.headless = true;
        options.autoplay = true;
        options.mode = ::GameType::Classic;
        options.scene = "Game";
        options.seed = 1;
        options.profile = true;
        options.dataDir = std::filesystem::temp_directory_path() / "brickfield-bench-program";
        std::filesystem::remove_all(options.dataDir);
        std::string error;
        std::unique_ptr<app::Platform> platform = app::Platform::Create(options, error);
        if (!platform) {
            // After SkipWithError the loop has to be left by hand, since the call itself does not
            // stop the pass.
            state.SkipWithError(error.c_str());
            break;
        }
        long frames = 0;
        // Kept outside the inner block, together with frames, so that the counters can be set
        // after the engine is gone.
        int turns = 0;
        {
            // The block destroys autoplay and then the engine before the prefs are closed below,
            // while the platform outlives both.
            engine::Engine engine({.clock = std::make_unique<engine::FixedClock>(), .dataPath = options.dataDir});
            app::SetUpGame(engine, *platform, options);
            app::Autoplay autoplay(options);
            if (!engine::SceneManager::LoadSceneAsync(options.scene)) {
                state.SkipWithError("the play scene did not load");
                break;
            }
            // The result of Find is dereferenced unchecked, so this relies on the set-up having
            // added a render system.
            if (!withRender) engine.RemoveSystem(*engine.Find<engine::RenderSystem>());
            Game::RunDialogs::RevivalDialog = [](const Game::RunDialogs::Action& revive,
                                                 const Game::RunDialogs::Action&) { revive(); };
            for (; frames < 2'000'000 && !engine.quitRequested(); ++frames) {
                engine.RunFrame();
                // Ins() is tested first because there may be no manager yet in the early frames.
                // The assignment keeps the latest turn number for the counter, whichever way the
                // loop ends.
                if (Game::GameManager::Ins() && (turns = Game::GameManager::Ins()->NTurn()) >= 100) break;
            }
            ReportProfile(state, engine.profileTotals());
            engine.Shutdown();
        }
        engine::Prefs::Close();
        engine::Debug::SetLogFile("");
        Game::RunDialogs::Reset();
        engine::Debug::SetEcho(true);
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["turns"] = turns;
    }
}
// Each of the three repetitions is a single full run, and the library adds mean, median and
// deviation over them.
BENCHMARK(BM_ProgramClassicAutoplay100Turns)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("render")
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The floor takes no ball back here, so the whole volley stays in flight among 28 bricks.
void BM_FrameWith300BallsInFlight(benchmark::State& state) {
    // The scene is first run until the player is aiming; only then is the board cleared and
    // refilled, so the opening steps do not mix with the changes made here.
    ClassicScene scene;
    while (scene.player->volleyState() != Game::VolleyState::Aiming) scene.engine->RunFrame();
    scene.manager->ClearAllCell();
    const engine::SceneObject* square = engine::Resources::LoadTemplate("Prefabs/Square");
    // Rows 1 to 4 of 7 columns each make the 28 bricks.
    for (int row = 1; row <= 4; ++row)
        for (int column = 0; column < 7; ++column) scene.manager->CreatBrick(row, column, square, 1'000'000);
    // Has to happen before the volley is fired, or balls could be taken back while the rest are
    // still being launched.
    scene.manager->bottomWall->sceneObject()->SetTag("Wall");
    scene.player->SetUpBalls(300);
    // The same length as one step of the scene's 60 Hz clock.
    scene.player->SetSpawnFrequency(1.0f / 60.0f);
    scene.player->StartTurn();
    scene.player->EndFiring({0.6f, 1.0f, 0});
    while (scene.player->flyingBalls.size() < 300) scene.engine->RunFrame();
    // Switched on once all 300 balls are flying, so neither the profile nor the timed loop
    // includes the launch.
    scene.engine->SetProfiling(true);
    for (auto _ : state) scene.engine->RunFrame();
    ReportProfile(state, scene.engine->profileTotals());
    state.counters["balls"] = static_cast<double>(scene.player->flyingBalls.size());
}
BENCHMARK(BM_FrameWith300BallsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
