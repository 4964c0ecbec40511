#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameProfile.h"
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

// The running engine: one at a time in a process (one per test). It owns the live world, the
// template store, the scheduler, the scenes, the time, the systems made for it (Emplace) and the
// registries of the areas (Local: the enabled cameras and canvases, the templates, the sorting
// layers...), so nothing of one engine is seen by the next. It runs the frame loop.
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
    // Makes a system that the engine owns and registers it; it is destroyed with the engine, after
    // the shutdown has told it the application quits, in the reverse order of making.
    template <class T, class... Args>
    T& Emplace(Args&&... args);
    template <class T>
    T& Adopt(std::unique_ptr<T> system);
    // The engine's own systems of type T (the first made), or null.
    template <class T>
    [[nodiscard]] T* Find() const;

    // The engine's one T, made on first use and destroyed with the engine after its objects: the
    // per-engine state an area would otherwise keep in a static (its registry of enabled cameras,
    // say). T is default-constructible.
    template <class T>
    [[nodiscard]] T& Local();

    // From any thread: runs the closure on the main thread in the next network-poll step.
    void PostToMainThread(std::function<void()> action) { mainThread_.Post(std::move(action)); }

    // The time of each phase of RunFrame, measured while profiling is on (off by default): the
    // last frame's, and the sum over every frame profiled, for the averages.
    void SetProfiling(bool on) { profiling_ = on; }
    [[nodiscard]] bool profiling() const { return profiling_; }
    [[nodiscard]] const FrameProfile& lastFrameProfile() const { return lastProfile_; }
    [[nodiscard]] const FrameProfileTotals& profileTotals() const { return profileTotals_; }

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
    struct LocalSlot {
        std::unique_ptr<void, void (*)(void*)> value{nullptr, nullptr};
    };
    static size_t NextLocalIndex();
    template <class T>
    static size_t LocalIndex() {
        static const size_t index = NextLocalIndex();
        return index;
    }

    void AdvanceTime();
    void RunFixedSteps();
    void RunPhases();
    // Runs one phase of the frame, timed into `phase` while profiling.
    template <class Work>
    void Phase(FrameProfile::Phase phase, Work work);
    template <class Hook>
    void CallSystems(Hook hook);

    std::vector<LocalSlot> locals_;  // first, so it outlives every object and system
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
    std::vector<std::unique_ptr<EngineSystem>> ownedSystems_;
    bool profiling_ = false;
    FrameProfile lastProfile_;
    FrameProfileTotals profileTotals_;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

template <class T, class... Args>
T& Engine::Emplace(Args&&... args) {
    static_assert(std::is_base_of_v<EngineSystem, T>, "Emplace makes engine systems");
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
}

template <class T>
T& Engine::Adopt(std::unique_ptr<T> system) {
    T& made = *system;
    ownedSystems_.push_back(std::move(system));
    AddSystem(made);
    return made;
}

template <class T>
T* Engine::Find() const {
    for (const auto& system : ownedSystems_)
        if (auto* found = dynamic_cast<T*>(system.get())) return found;
    return nullptr;
}

template <class T>
T& Engine::Local() {
    const size_t index = LocalIndex<T>();
    if (index >= locals_.size()) locals_.resize(index + 1);
    LocalSlot& slot = locals_[index];
    if (!slot.value) slot.value = {new T(), [](void* value) { delete static_cast<T*>(value); }};
    return *static_cast<T*>(slot.value.get());
}

}  // namespace engine
