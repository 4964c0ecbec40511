#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

// One character of text with the look the markup gave it.
struct StyledChar {
    char32_t code = 0;
    Color32 color{255, 255, 255, 255};
    int size = 14;  // canvas units (pixels at the reference resolution)
    bool bold = false;
    bool italic = false;
};

// Decodes UTF-8 text and, with `rich`, applies the tags <b>, <i>, <color=#RRGGBB[AA]> (or a
// colour name: red, green, blue, white, black, yellow, cyan, magenta, grey, orange) and
// <size=N>, each closed by its end tag. A malformed or unknown tag stays as text.
[[nodiscard]] std::vector<StyledChar> ParseRichText(std::string_view utf8, bool rich, const StyledChar& base);

}  // namespace engine
