#pragma once

#include <functional>

namespace Game {

// The show call of the beginner guide the launcher opens before a first play. Until the guide is
// set here its call is only logged.
struct GuideCalls {
    static inline std::function<void()> BeginnerGuide2Dialog;

    static void ShowBeginnerGuide2();

    // Drops the guide (a test's clean-up).
    static void Reset();
};

}  // namespace Game
