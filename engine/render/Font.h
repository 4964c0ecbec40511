#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// One glyph in a font's cache: where it sits on its atlas page and how it advances the pen.
// Pixel units at the size it was rendered; the box spans the whole line height from the line's top.
struct Glyph {
    int page = 0;       // index into the size's atlas pages
    int x = 0;          // top-left of the glyph's box on the page
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;       // pen to the box's left edge
    int advance = 0;
    std::uint32_t index = 0;  // the font's glyph index, for kerning
};

// A TrueType font file opened through SDL_ttf at every size asked for. Each glyph of each size
// is rendered once into an atlas texture (white with coverage in alpha) and kept for the life of
// the font; text layout then only reads the cache.
class Font {
public:
    // Opens the file; nullptr (and an error logged) when SDL_ttf cannot read it.
    [[nodiscard]] static std::shared_ptr<Font> Load(const std::string& path);
    // The engine's default font (Latin and Chinese through fontconfig); nullptr when none is installed.
    [[nodiscard]] static std::shared_ptr<Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    // The cached glyph of a code point at a pixel size; rendered on first use. Code points the font
    // lacks give its missing-glyph box; nullptr only when the size cannot be opened.
    [[nodiscard]] const Glyph* GetGlyph(char32_t codePoint, int pixelSize);
    [[nodiscard]] const std::shared_ptr<Texture>& Page(int pixelSize, int page);
    // Pen adjustment between two glyphs at a size, pixels.
    [[nodiscard]] int Kerning(const Glyph& previous, const Glyph& next, int pixelSize);
    // Distance between baselines at a size, pixels.
    [[nodiscard]] int LineHeight(int pixelSize);
    // Baseline below the top of a line at a size, pixels.
    [[nodiscard]] int Ascent(int pixelSize);
    // Number of glyphs rendered so far (all sizes): a glyph is rendered once.
    [[nodiscard]] int renderedGlyphCount() const { return renderedGlyphs_; }

private:
    struct Size {
        TTF_Font* face = nullptr;
        std::map<char32_t, Glyph> glyphs;
        std::vector<std::shared_ptr<Texture>> pages;
        int shelfX = 0;       // packing cursor on the last page
        int shelfY = 0;
        int shelfHeight = 0;
    };

    explicit Font(std::string path);
    Size* SizeOf(int pixelSize);
    bool Pack(Size& size, int width, int height, Glyph& glyph);

    std::string path_;
    std::map<int, Size> sizes_;
    int renderedGlyphs_ = 0;
};

}  // namespace engine
