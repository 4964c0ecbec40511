/*
 * Answers static time queries from one installed TimeState, or from a fallback state when none is
 * installed. While inFixedStep is set, deltaTime and time give the fixed-step values.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

TimeState fallbackState;
TimeState* installed = nullptr;

}  // namespace

// Keeps only the pointer, so the state must stay alive until another, or null, is installed.
void Time::Install(TimeState* state) { installed = state; }

TimeState& Time::State() { return installed ? *installed : fallbackState; }

float Time::deltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored.
    if (seconds > 0) State().fixedDeltaTime = seconds;
}
double Time::time() {
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}
double Time::unscaledTime() { return State().unscaledTime; }
double Time::realtimeSinceStartup() {
    const TimeState& s = State();
    // Without a clock the stored value is returned.
    return s.clock ? s.clock->Now() : s.realtime;
}
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return State().frameCount; }
double Time::UnixSeconds() {
    const TimeState& s = State();
    return s.clock ? s.clock->UnixNow() : 0.0;
}

}  // namespace engine
