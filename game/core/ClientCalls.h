#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// What the game asks of the toast and the purchase module's flags. An unset entry answers "not
// ready": toasts written to the log, the first-play guide passed, no super aim.
struct ClientCalls {
    // The toast of the screen layer.
    static inline std::function<void(const std::string& text)> ShowTip;
    // The purchase module's flags: the first-play guide is passed (unset: true), super aim is
    // owned (unset: false).
    static inline std::function<bool()> IsPassFirstPlayerFlag;
    static inline std::function<bool()> IsSuperFocusFlag;

    // The calls with their "not ready" answers.
    static void CallShowTip(const std::string& text);
    [[nodiscard]] static bool IsPassFirstPlayer();
    [[nodiscard]] static bool IsSuperFocus();

    // Drops every entry (a test's clean-up).
    static void Reset();
};

}  // namespace Game
