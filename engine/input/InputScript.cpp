/*
 * Turns script text into a time-ordered list of events and replays it against a clock. Load reads
 * a file and passes it to Parse, which splits each line into words and leaves the event part to
 * ParseEvent. Parsing is all or nothing: the first bad line ends it, and no partial script is
 * returned. The player relies on the order of times that Parse enforces.
 */
#include "engine/input/InputScript.h"

#include "engine/core/FileRead.h"
#include "engine/core/NumberText.h"
#include "engine/core/TextLines.h"

namespace engine {
namespace {

// One line's event; returns a reason on failure.
std::optional<std::string> ParseEvent(const std::vector<std::string_view>& words, InputEvent& event) {
    // Needs at least two words, which Parse checks before calling. The event is written only on
    // success.
    const std::string_view device = words[1];
    const std::string_view action = words.size() > 2 ? words[2] : std::string_view{};
    if (device == "key") {
        if (words.size() != 4) return "expected: <seconds> key down|up <key>";
        const auto key = ParseKeyCode(words[3]);
        if (!key) return "unknown key \"" + std::string(words[3]) + "\"";
        if (action != "down" && action != "up") return "a key goes down or up, not \"" + std::string(action) + "\"";
        event = action == "down" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key);
        return std::nullopt;
    }
    const bool touch = device == "touch";
    if (!touch && device != "pointer") return "unknown device \"" + std::string(device) + "\" (pointer, touch or key)";
    // The position is the last two words in both forms. "1.5 touch down 2 100 200" has six, with x
    // at 4 and y at 5; "1.5 pointer down 100 200" has five, with x at 3 and y at 4.
    const std::size_t expected = touch ? 6 : 5;
    if (words.size() != expected) {
        return touch ? "expected: <seconds> touch down|move|up <finger> <x> <y>"
                     : "expected: <seconds> pointer down|move|up <x> <y>";
    }
    int finger = 0;
    if (touch && !number_text::ParseNumber(words[3], finger)) return "bad finger \"" + std::string(words[3]) + "\"";
    float x = 0;
    float y = 0;
    if (!number_text::ParseNumber(words[expected - 2], x) || !number_text::ParseNumber(words[expected - 1], y)) return "bad position";
    if (action == "down") {
        event = touch ? InputEvent::TouchDown(finger, x, y) : InputEvent::MouseDown(x, y);
    } else if (action == "move") {
        event = touch ? InputEvent::TouchMove(finger, x, y) : InputEvent::MouseMove(x, y);
    } else if (action == "up") {
        event = touch ? InputEvent::TouchUp(finger, x, y) : InputEvent::MouseUp(x, y);
    } else {
        return "a pointer goes down, moves or goes up, not \"" + std::string(action) + "\"";
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the text.
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = SplitWords(line);
        if (words.empty()) continue;
        const std::string where = "line " + number_text::IntegerText(static_cast<std::int64_t>(lineNumber)) + ": ";
        Step step;
        if (!number_text::ParseNumber(words[0], step.time) || step.time < 0) {
            error = where + "bad time \"" + std::string(words[0]) + "\"";
            return std::nullopt;
        }
        // Equal times are allowed; such steps keep their order in the text.
        if (!script.steps.empty() && step.time < script.steps.back().time) {
            error = where + "time goes back";
            return std::nullopt;
        }
        if (words.size() < 2) {
            error = where + "missing the event";
            return std::nullopt;
        }
        if (const auto reason = ParseEvent(words, step.event)) {
            error = where + *reason;
            return std::nullopt;
        }
        script.steps.push_back(step);
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ReadRegularFile(path, file_limits::InputScript, error);
    if (!text) {
        error = "input script \"" + path + "\" " + error;
        return std::nullopt;
    }
    auto script = Parse(*text, error);
    if (!script) error = "input script \"" + path + "\", " + error;
    return script;
}

// The first call fixes the start, so steps at time 0 come due at once. Started at 10, a step at
// 0.5 is handed out by the first call with now at 10.5 or later. A long gap between calls releases
// several steps together, in order, and next_ ensures that none is repeated.
void InputScriptPlayer::TakeDue(double now, std::vector<InputEvent>& out) {
    if (!start_) start_ = now;
    // The tolerance keeps a step due on the frame of its time despite rounding of the clock.
    const double elapsed = now - *start_ + 1e-9;
    while (next_ < script_.steps.size() && script_.steps[next_].time <= elapsed) out.push_back(script_.steps[next_++].event);
}

}  // namespace engine
