#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// What the game asks of the toast and of the purchase module's flags. An unset toast is written to
// the log; without a client root the first-play guide counts as passed and super aim as not owned.
struct ClientCalls {
    // The toast of the screen layer.
    static inline std::function<void(const std::string& text)> ShowTip;

    // The calls with their "not ready" answers.
    static void CallShowTip(const std::string& text);
    // The purchase module's flags (Client::Ins()->IAP).
    [[nodiscard]] static bool IsPassFirstPlayer();
    [[nodiscard]] static bool IsSuperFocus();

    // Drops every entry (a test's clean-up).
    static void Reset();
};

}  // namespace Game
