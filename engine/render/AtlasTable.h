#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

// One sprite line of an atlas table.
struct AtlasTableSprite {
    std::string name;
    Rect rect;          // texture pixels, bottom-left origin
    Vector2 pivot;      // fraction of the rect
    Vector4 border{};   // slice borders in pixels: left, bottom, right, top
};

// The text beside an atlas texture ("<atlas>.atlas.txt"):
//   texture <file name>
//   size <width> <height>
//   pixelsPerUnit <pixels per world unit>
//   sprite <name> <x> <y> <w> <h> <pivotX> <pivotY> [<left> <bottom> <right> <top>]
// Numbers are locale-free and finite; a sprite lies inside the texture, and its slice borders
// leave a middle of at least part of a pixel each way.
struct AtlasTable {
    std::string textureFile;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 0;
    std::vector<AtlasTableSprite> sprites;
};

// Reads a table; on a fault, none and `error` says which line is wrong and why.
[[nodiscard]] std::optional<AtlasTable> ParseAtlasTable(std::string_view text, std::string& error);

}  // namespace engine
