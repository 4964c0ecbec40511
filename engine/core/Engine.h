#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

struct EngineOptions {
    std::unique_ptr<Clock> clock;          // null: the machine's real clock
    std::filesystem::path dataPath;        // the application's data folder (created if missing)
    float fixedDeltaTime = 0.02f;          // seconds per fixed step
};

// The running engine: one per process (one per test). It owns the live world, the template store,
// the scheduler, the scenes, the time and the registered systems, and runs the frame loop.
//
//   engine::Engine engine({.clock = std::make_unique<engine::FixedClock>()});
//   engine::SceneManager::LoadSceneAsync("Menu");
//   while (!engine.quitRequested()) engine.RunFrame();
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now; a programming error (logic_error) when there is none.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    // One frame, in the order written in Engine.cpp's RunFrame.
    void RunFrame();

    // Systems are called in registration order within each step; they must outlive registration.
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    // From any thread: runs the closure on the main thread in the next network-poll step.
    void PostToMainThread(std::function<void()> action) { mainThread_.Post(std::move(action)); }

    void SetApplicationPaused(bool paused);
    [[nodiscard]] bool applicationPaused() const { return paused_; }
    // Asks the program's loop to stop after this frame.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    // Tells behaviours and systems the application quits, then destroys every object. Idempotent.
    void Shutdown();

    [[nodiscard]] World& world() { return world_; }
    [[nodiscard]] World& templates() { return templates_; }
    [[nodiscard]] RoutineScheduler& scheduler() { return scheduler_; }
    [[nodiscard]] SceneManager& scenes() { return scenes_; }
    [[nodiscard]] TimeState& time() { return time_; }
    [[nodiscard]] Clock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataPath() const { return dataPath_; }

private:
    void AdvanceTime();
    void RunFixedSteps();
    template <class Hook>
    void CallSystems(Hook hook);

    std::unique_ptr<Clock> clock_;
    std::filesystem::path dataPath_;
    TimeState time_;
    double fixedAccumulator_ = 0;
    World world_{World::Kind::Live};
    World templates_{World::Kind::Templates};
    RoutineScheduler scheduler_{time_};
    SceneManager scenes_{world_};
    MainThreadQueue mainThread_;
    std::vector<EngineSystem*> systems_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
