#pragma once

namespace engine {

class Clock;

// The time of the current frame, as the frame loop computed it. Only Engine writes it.
struct TimeState {
    double time = 0;              // game seconds (scaled), advanced once per frame
    double fixedTime = 0;         // game seconds at the current or last fixed step
    double unscaledTime = 0;      // real seconds since start, sampled at the frame's start
    double realtime = 0;          // real seconds, read from the clock at the call
    float deltaTime = 0;          // scaled seconds of this frame (capped by maximumDeltaTime)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;        // seconds per fixed step
    float maximumDeltaTime = 1.0f / 3;  // cap of one frame's scaled time
    int frameCount = 0;
    bool inFixedStep = false;
    const Clock* clock = nullptr;
};

// Static view of the current engine's time, in the component-engine style. Inside FixedUpdate,
// deltaTime is fixedDeltaTime and time is the fixed step's time.
class Time {
public:
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    [[nodiscard]] static double time();
    [[nodiscard]] static double unscaledTime();
    [[nodiscard]] static double realtimeSinceStartup();
    [[nodiscard]] static float timeScale();
    // 0 stops game time, scaled waits, tweens on game time and physics; real time goes on.
    static void SetTimeScale(float scale);
    [[nodiscard]] static int frameCount();
    // Unix time in seconds with a fraction, from the same clock.
    [[nodiscard]] static double UnixSeconds();

    // The engine that owns the state installs it here.
    static void Install(TimeState* state);

private:
    static TimeState& State();
};

}  // namespace engine
