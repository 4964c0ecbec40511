#pragma once

#include <string>
#include <vector>

#include "tools/spritegen/Canvas.h"

namespace spritegen {

// One sprite before packing: its picture, pivot (fraction of its rect, from the bottom left) and
// slice borders in pixels (left, bottom, right, top; all 0 when it is not sliced).
struct SpriteImage {
    std::string name;
    Canvas picture;
    double pivotX = 0.5;
    double pivotY = 0.5;
    int border[4] = {0, 0, 0, 0};
    // White art that the game colours (bricks along the colour ramp); shown tinted on the sheet.
    bool tinted = false;
};

// Sprites packed into one texture, with the sprite table that goes beside it.
struct PackedAtlas {
    Canvas texture{1, 1};
    std::string table;  // the text of "<atlas>.atlas.txt"
};

// Packs `sprites` in order into rows of at most `maxWidth` pixels, `padding` transparent pixels
// around each, and writes the table:
//   texture <file name>
//   size <width> <height>
//   pixelsPerUnit <pixels per world unit>
//   sprite <name> <x> <y> <w> <h> <pivotX> <pivotY> [<left> <bottom> <right> <top>]
// Rects are in texture pixels with the origin at the texture's bottom-left corner; the four
// slice borders follow only for sliced sprites.
[[nodiscard]] PackedAtlas PackAtlas(const std::vector<SpriteImage>& sprites, const std::string& textureFileName,
                                    double pixelsPerUnit, int maxWidth, int padding = 2);

}  // namespace spritegen
