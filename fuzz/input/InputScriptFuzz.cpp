// Any text either parses to a script a player can replay to its end (finite times from 0 on that
// never go down, finite positions) or fails with a reason naming its line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"

namespace {

void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<engine::InputScript> script = engine::InputScript::Parse(text, error);
    if (!script) {
        if (!error.starts_with("line ")) Broken("a failure names its line");
        return 0;
    }
    double last = 0;
    for (const engine::InputScript::Step& step : script->steps) {
        if (!std::isfinite(step.time) || step.time < last) Broken("finite times that never go down");
        if (!std::isfinite(step.event.x) || !std::isfinite(step.event.y)) Broken("finite positions");
        last = step.time;
    }
    // A replay hands out every step once the last time has come.
    engine::InputScriptPlayer player(std::move(*script));
    std::vector<engine::InputEvent> due;
    player.TakeDue(0, due);
    player.TakeDue(last + 1, due);
    if (!player.finished()) Broken("a replay ends");
    return 0;
}
