/*
 * Reads the system's clocks as seconds: Now counts from construction on the steady clock, while
 * UnixNow follows the wall clock and can jump when that is set.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RealClock::RealClock() : start_(SteadySeconds()) {}

double RealClock::Now() const { return SteadySeconds() - start_; }

double RealClock::UnixNow() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
