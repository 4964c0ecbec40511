#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/render/Vertex.h"

namespace engine {

class Font;
class Texture;

// Where the text box sits relative to the origin.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// How lines line up inside the box.
enum class TextAlignment { Left, Center, Right };

// How to lay out text. Not kept.
struct TextStyle {
    int fontSize = 32;               // pixels of the glyph cache
    float unitsPerPixel = 0.01f;     // world (or canvas) units per font pixel
    float lineSpacing = 1;           // times the font's line height
    float wrapWidth = 0;             // units; 0: lines break only at '\n'
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color32 color{255, 255, 255, 255};
};

// Laid-out text: one vertex stream per atlas page, in units around the anchor, y up.
struct TextGeometry {
    struct Run {
        std::shared_ptr<Texture> page;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;
    Vector2 size;      // of the whole box, units
    int lineCount = 0;
};

// Lays out UTF-8 text with kerning and line wrap (at spaces, or between any two Chinese, Japanese
// or Korean characters; a word longer than the line is cut). Glyphs come from the font's cache.
[[nodiscard]] TextGeometry LayoutText(Font& font, std::string_view utf8, const TextStyle& style);

}  // namespace engine
