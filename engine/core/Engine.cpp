#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<RealClock>()),
      dataPath_(std::move(options.dataPath)) {
    if (current) throw std::logic_error("only one engine may run at a time");
    current = this;
    time_.clock = clock_.get();
    time_.fixedDeltaTime = options.fixedDeltaTime;
    time_.unscaledTime = time_.realtime = clock_->Now();
    Time::Install(&time_);
    World::SetCreating(&world_);
    World::SetLive(&world_);
    world_.SetScheduler(&scheduler_);
    if (!dataPath_.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataPath_, error);
        if (error) Debug::LogError("cannot create the data folder " + dataPath_.string() + ": " + error.message());
    }
}

Engine::~Engine() {
    Shutdown();
    scheduler_.Clear();
    templates_.DestroyAll();
    while (!ownedSystems_.empty()) {
        RemoveSystem(*ownedSystems_.back());
        ownedSystems_.pop_back();
    }
    Time::Install(nullptr);
    World::SetCreating(nullptr);
    World::SetLive(nullptr);
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

size_t Engine::NextLocalIndex() {
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The frame, in order. Outside events come first so the frame's hooks see them; physics runs in
// the fixed steps before Update so Update sees this frame's contacts; routines resume after
// Update and tweens after routines, so LateUpdate sees every move of the frame; the network and
// posted closures run after the game's own code; destroyed objects are freed last, after drawing,
// so anything destroyed during the frame is gone before the next one begins.
// UI layout runs once, after everything that may move the UI this frame and before drawing.
void Engine::RunFrame() {
    AdvanceTime();
    if (profiling_) lastProfile_ = {};
    RunPhases();
    if (profiling_) profileTotals_.Add(lastProfile_);
}

void Engine::RunPhases() {
    Phase(FrameProfile::Poll, [&] { CallSystems([](EngineSystem& s) { s.OnPollEvents(); }); });
    Phase(FrameProfile::Fixed, [&] { RunFixedSteps(); });
    Phase(FrameProfile::Update, [&] {
        world_.FlushStarts();
        world_.RunUpdate();
    });
    Phase(FrameProfile::Routines, [&] { scheduler_.RunFrameStep(); });
    Phase(FrameProfile::Tweens, [&] { CallSystems([](EngineSystem& s) { s.OnTweens(); }); });
    Phase(FrameProfile::LateUpdate, [&] { world_.RunLateUpdate(); });
    Phase(FrameProfile::Network, [&] {
        CallSystems([](EngineSystem& s) { s.OnNetworkPoll(); });
        mainThread_.Drain();
    });
    Phase(FrameProfile::Layout, [&] { CallSystems([](EngineSystem& s) { s.OnLayout(); }); });
    Phase(FrameProfile::Render, [&] { CallSystems([](EngineSystem& s) { s.OnRender(); }); });
    Phase(FrameProfile::Teardown, [&] {
        world_.FreeDestroyed();
        scenes_.RunPendingLoad();
        CallSystems([](EngineSystem& s) { s.OnEndOfFrame(); });
    });
}

template <class Work>
void Engine::Phase(FrameProfile::Phase phase, Work work) {
    if (!profiling_) {
        work();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    lastProfile_.milliseconds[phase] +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The only place frameCount and the frame's times advance.
void Engine::AdvanceTime() {
    clock_->BeginFrame();
    const double now = clock_->Now();
    const float unscaled = static_cast<float>(std::max(0.0, now - time_.unscaledTime));
    ++time_.frameCount;
    time_.unscaledDeltaTime = time_.frameCount == 1 ? 0.0f : unscaled;
    time_.unscaledTime = time_.realtime = now;
    time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
}

// Fixed steps catch up with game time; at time scale 0 none run. The tolerance keeps frames of
// exactly one step from missing it by a rounding error.
void Engine::RunFixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double tolerance = time_.fixedDeltaTime * 1e-4;
    while (time_.fixedDeltaTime > 0 && fixedAccumulator_ + tolerance >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        world_.FlushStarts();
        world_.RunFixedUpdate();
        const float step = time_.fixedDeltaTime;
        Phase(FrameProfile::Physics, [&] { CallSystems([step](EngineSystem& s) { s.OnFixedStep(step); }); });
        scheduler_.RunFixedStep();
        time_.inFixedStep = false;
    }
}

// Systems added during a step wait for the next one; removed ones are skipped.
template <class Hook>
void Engine::CallSystems(Hook hook) {
    const size_t count = systems_.size();
    for (size_t i = 0; i < count; ++i)
        if (systems_[i]) hook(*systems_[i]);
    std::erase(systems_, nullptr);
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::RemoveSystem(EngineSystem& system) { std::replace(systems_.begin(), systems_.end(), &system, static_cast<EngineSystem*>(nullptr)); }

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.BroadcastPause(paused);
    CallSystems([paused](EngineSystem& s) { s.OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_.BroadcastQuit();
    CallSystems([](EngineSystem& s) { s.OnApplicationQuit(); });
    world_.DestroyAll();
}

}  // namespace engine
