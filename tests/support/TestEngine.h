#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsSystem.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// An engine on a fixed clock with a fresh data folder whose "prefs.txt" holds the stored
// preferences (flushed at every frame's end), and the frame stepper of the tests.
class TestEngine {
public:
    explicit TestEngine(double frameSeconds = 1.0 / 60.0, float fixedDeltaTime = 0.02f);
    ~TestEngine();

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::FixedClock& clock() { return *clock_; }
    [[nodiscard]] const std::filesystem::path& dataPath() const { return dataDir_.Path(); }

    // Runs n frames of the real frame loop.
    void StepFrames(int frames);
    // Runs frames until at least `seconds` of clock time have passed.
    void StepSeconds(double seconds);
    // Runs frames, with a short real pause after each so that a loopback peer can answer, until
    // done() holds or `limit` of real time has passed; whether done() holds.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

private:
    TempDir dataDir_;
    engine::PrefsSystem prefsSystem_;  // outlives the engine, which calls it on shutdown
    engine::FixedClock* clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
