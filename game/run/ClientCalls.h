#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// What the game asks of the toast, the text tables and the music channel. An unset entry
// answers "not ready": toasts written to the log, texts shown by their key, music untouched.
struct ClientCalls {
    // The toast of the screen layer.
    static inline std::function<void(const std::string& text)> ShowTip;
    // The text tables.
    static inline std::function<std::string(std::string_view key)> Localize;
    // The music channel while an advert plays.
    static inline std::function<void()> VideoPlayStart;
    static inline std::function<void()> VideoPlayCancel;

    // The calls with their "not ready" answers.
    static void CallShowTip(const std::string& text);
    [[nodiscard]] static std::string CallLocalize(std::string_view key);
    static void CallVideoPlayStart();
    static void CallVideoPlayCancel();

    // Drops every entry (a test's clean-up).
    static void Reset();
};

}  // namespace Game
