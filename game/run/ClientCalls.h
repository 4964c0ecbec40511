#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// What the game asks of the toast and the music channel. An unset entry answers "not ready":
// toasts written to the log, music untouched.
struct ClientCalls {
    // The toast of the screen layer.
    static inline std::function<void(const std::string& text)> ShowTip;
    // The music channel while an advert plays.
    static inline std::function<void()> VideoPlayStart;
    static inline std::function<void()> VideoPlayCancel;

    // The calls with their "not ready" answers.
    static void CallShowTip(const std::string& text);
    static void CallVideoPlayStart();
    static void CallVideoPlayCancel();

    // Drops every entry (a test's clean-up).
    static void Reset();
};

}  // namespace Game
