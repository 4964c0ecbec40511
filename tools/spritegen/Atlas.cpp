/*
 * Packs sprites in two passes. The first places them left to right in rows and finds the final
 * size; the second copies the pictures into a texture of that size and writes one table line per
 * sprite. The passes share `placements`, whose entries match `sprites` by index.
 */
#include "tools/spritegen/Atlas.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace spritegen {
namespace {

// to_chars ignores the locale and gives the shortest text that reads back as the same value, so
// 0.5 is "0.5" and never "0,5".
[[nodiscard]] std::string NumberText(double value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

[[nodiscard]] std::string NumberText(int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

struct Placement {
    int left = 0;
    int top = 0;
};

}  // namespace

PackedAtlas PackAtlas(const std::vector<SpriteImage>& sprites, const std::string& textureFileName, double pixelsPerUnit,
                      int maxWidth, int padding) {
    std::vector<Placement> placements;
    int cursorX = padding;
    int cursorY = padding;
    int rowHeight = 0;
    int usedWidth = 0;
    for (const SpriteImage& sprite : sprites) {
        const int w = sprite.picture.width();
        const int h = sprite.picture.height();
        // Starting a new row cannot help a sprite that is too wide even for an empty one, so it is
        // refused here.
        if (w + 2 * padding > maxWidth) throw std::invalid_argument("PackAtlas: sprite wider than the atlas: " + sprite.name);
        // With padding 2 and a limit of 256, sprites of 64 by 64 start at x = 2, 68 and 134. The
        // fourth would need 200 + 64 + 2 = 266, so it opens a row at y = 2 + 64 + 2 = 68.
        if (cursorX + w + padding > maxWidth) {
            cursorX = padding;
            cursorY += rowHeight + padding;
            rowHeight = 0;
        }
        placements.push_back({cursorX, cursorY});
        cursorX += w + padding;
        rowHeight = std::max(rowHeight, h);
        // cursorX already includes the padding right of the sprite, so the widest row gives the
        // texture width as it is.
        usedWidth = std::max(usedWidth, cursorX);
    }
    const int width = usedWidth;
    const int height = cursorY + rowHeight + padding;

    PackedAtlas atlas{Canvas(width, height), {}};
    atlas.table = "texture " + textureFileName + "\nsize " + NumberText(width) + " " + NumberText(height) +
                  "\npixelsPerUnit " + NumberText(pixelsPerUnit) + "\n";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const SpriteImage& sprite = sprites[i];
        const Placement at = placements[i];
        atlas.texture.Blit(sprite.picture, at.left, at.top);
        // Turns a row counted from the top into one counted from the bottom: in a texture 134
        // high, a sprite 64 high at top 2 has its bottom at 134 - 66 = 68.
        const int bottom = height - (at.top + sprite.picture.height());
        atlas.table += "sprite " + sprite.name + " " + NumberText(at.left) + " " + NumberText(bottom) + " " +
                       NumberText(sprite.picture.width()) + " " + NumberText(sprite.picture.height()) + " " +
                       NumberText(sprite.pivotX) + " " + NumberText(sprite.pivotY);
        if (std::any_of(std::begin(sprite.border), std::end(sprite.border), [](int b) { return b != 0; })) {
            for (int b : sprite.border) atlas.table += " " + NumberText(b);
        }
        atlas.table += "\n";
    }
    return atlas;
}

}  // namespace spritegen
