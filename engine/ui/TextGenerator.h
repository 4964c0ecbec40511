#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class Font;
class Texture;

// How to lay text out in a rectangle. Not kept.
struct TextSettings {
    Font* font = nullptr;
    StyledChar base{};  // colour, size, bold and italic of untagged text
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;    // times the line height
    bool wrap = true;         // break lines at the rectangle's width
    bool truncate = false;    // leave out lines below the rectangle
    float pixelsPerUnit = 1;  // glyph pixels per canvas unit (the canvas scale factor)
};

// Laid-out text: quads in canvas units with vertices marked by glyph page.
struct GeneratedText {
    UIMesh mesh;
    std::vector<std::shared_ptr<Texture>> pages;  // by the vertices' texture slot
    Vector2 size;                                 // of the laid-out lines
    int lineCount = 0;
};

// Lays text out in `rect` with kerning; wrapping breaks after spaces and around Chinese,
// Japanese and Korean characters, and cuts a word longer than the line.
[[nodiscard]] GeneratedText GenerateText(std::string_view utf8, const TextSettings& settings,
                                         const Rect& rect);
// The width and height the text needs (unwrapped when `wrapWidth` is 0).
[[nodiscard]] Vector2 MeasureText(std::string_view utf8, const TextSettings& settings, float wrapWidth);

}  // namespace engine
