#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// A timed list of input events that a scripted player feeds through the real input path.
// Text format, one event a line ('#' starts a comment; blank lines are skipped):
//   <seconds> pointer down|move|up <x> <y>          the primary pointer (mouse button 0)
//   <seconds> touch down|move|up <finger> <x> <y>   one finger of several
//   <seconds> key down|up <key>                     a key by name ("Escape", "A") or code ("27")
// Seconds count from the start of the replay (unscaled game time); they never go down.
// Positions are screen pixels, bottom-left origin. Numbers are locale-free and finite.
struct InputScript {
    struct Step {
        double time = 0;
        InputEvent event;
    };
    std::vector<Step> steps;

    // Parses the text; on the first bad line returns none and sets `error` to
    // "line N: reason".
    [[nodiscard]] static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // Reads and parses a regular file of at most file_limits::InputScript bytes; errors name the file.
    [[nodiscard]] static std::optional<InputScript> Load(const std::string& path, std::string& error);
};

// Replays a script against a clock: each call hands out the steps that have come due.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Steps due at `now` (seconds since `start`, the time of the first call). Appends to `out`.
    void TakeDue(double now, std::vector<InputEvent>& out);
    [[nodiscard]] bool finished() const { return next_ >= script_.steps.size(); }

private:
    InputScript script_;
    std::size_t next_ = 0;
    std::optional<double> start_;
};

}  // namespace engine
