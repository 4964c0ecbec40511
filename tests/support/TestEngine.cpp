/*
 * Runs the engine frame by frame on a fixed clock, with the preferences file opened in the
 * constructor and closed only after the engine is gone.
 */
#include "tests/support/TestEngine.h"

#include <cmath>
#include <thread>

#include "engine/prefs/Prefs.h"

namespace testing_support {

TestEngine::TestEngine(double frameSeconds, float fixedDeltaTime) {
    auto clock = std::make_unique<engine::FixedClock>(frameSeconds);
    clock_ = clock.get();
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineOptions{.clock = std::move(clock), .dataPath = dataDir_.Path(), .fixedDeltaTime = fixedDeltaTime});
    engine::Prefs::Open(dataDir_.Path() / "prefs.txt");
    engine_->AddSystem(prefsSystem_);
}

TestEngine::~TestEngine() {
    // The engine goes first: its shutdown calls prefsSystem_, so the preferences must still be
    // open.
    engine_.reset();
    engine::Prefs::Close();
}

void TestEngine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

void TestEngine::StepSeconds(double seconds) {
    // A frame runs while at least half of it fits before the end: with 0.1 s frames, 0.24 s gives
    // two and 0.26 s three.
    const double end = clock_->Now() + seconds - 1e-9;
    while (clock_->Now() + clock_->frameSeconds() <= end + clock_->frameSeconds() * 0.5) engine_->RunFrame();
}

bool TestEngine::StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        engine_->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace testing_support
