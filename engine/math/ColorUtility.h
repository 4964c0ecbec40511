#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Colours as HTML-style hex text.
struct ColorUtility {
    ColorUtility() = delete;

    // Reads "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case. On failure returns
    // false and leaves color unchanged.
    [[nodiscard]] static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" in upper case, without '#'.
    [[nodiscard]] static std::string ToHtmlStringRGB(Color color);
    // "RRGGBBAA" in upper case, without '#'.
    [[nodiscard]] static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
