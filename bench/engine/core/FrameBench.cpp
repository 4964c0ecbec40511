#include <benchmark/benchmark.h>

#include "engine/core/Objects.h"
#include "engine/core/Routine.h"

using namespace engine;

namespace {

struct Empty : Behaviour {
    void Update() override { benchmark::ClobberMemory(); }
};

struct Waiter : Behaviour {};

Routine WaitForever() {
    while (true) co_await NextFrame{};
}

// Per-frame cost of behaviours with an empty Update (the whole frame, so LateUpdate's pass too).
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine engine({.clock = std::make_unique<FixedClock>(), .dataPath = {}, .fixedDeltaTime = 0.02f});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) SceneObject::Create("b")->AddComponent<Empty>();
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);  // behaviours per second: 1e9 / ns each
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Per-frame cost of running routines that resume every frame.
void BM_FrameWithRoutines(benchmark::State& state) {
    Engine engine({.clock = std::make_unique<FixedClock>(), .dataPath = {}, .fixedDeltaTime = 0.02f});
    const int count = static_cast<int>(state.range(0));
    Waiter* host = SceneObject::Create("host")->AddComponent<Waiter>();
    for (int i = 0; i < count; ++i) host->StartRoutine(WaitForever());
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
