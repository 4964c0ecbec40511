#pragma once

#include <string>

namespace engine {

// Text typed into the window for the panel layer: collected from SDL's text events between
// Start and Stop (nothing without a running SDL video system).
class ImGuiText {
public:
    static void Start();
    static void Stop();
    // What was typed since the last call, UTF-8.
    [[nodiscard]] static std::string Take();
};

}  // namespace engine
