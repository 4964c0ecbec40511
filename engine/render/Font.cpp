/*
 * Renders glyphs through SDL_ttf on demand and packs them into atlas pages, kept separately for
 * each pixel size. GetGlyph is the main path: SizeOf finds or opens the face, Pack reserves a spot
 * on a page, and the pixels are written there. Later requests for the same code point and size
 * return the cached entry. Entries live in std::map nodes that are not erased, so returned glyph
 * pointers stay valid as long as the font.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;  // atlas page edge, pixels
constexpr int kPadding = 1;      // empty pixels around each glyph, so neighbours never bleed
constexpr int kMaxPixelSize = 512;

std::string SizeText(int size) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, size).ptr;
    return std::string(buffer, end);
}

bool StartTtf() {
    // TTF_Init counts its calls, so the check keeps repeated loads from raising that count.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {}

Font::~Font() {
    for (auto& [pixels, size] : sizes_) {
        if (size.face) TTF_CloseFont(size.face);
    }
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!StartTtf()) return nullptr;
    // Opened just to learn whether the file is usable. SizeOf opens the path again for each size,
    // so the file has to stay in place after loading.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        Debug::LogError("Font: cannot open \"" + path + "\": " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    return std::shared_ptr<Font>(new Font(path));
}

// Process-wide on purpose: SDL_ttf is one library per process, and a font file read once serves
// every engine (it holds no scene object).
std::shared_ptr<Font> Font::Default() {
    // The result is kept even when it is null, so a failed search is not repeated.
    static const std::shared_ptr<Font> font = [] {
        const std::string file = FontLocator::DefaultFontFile();
        return file.empty() ? nullptr : Load(file);
    }();
    return font;
}

Font::Size* Font::SizeOf(int pixelSize) {
    // Sizes outside the range share the entry at its edge: 600 uses the face and glyphs of 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto found = sizes_.find(pixelSize);
    if (found != sizes_.end()) return found->second.face ? &found->second : nullptr;
    // The entry is created before the open, so a failure stays recorded as a null face. Later
    // calls then return nullptr without retrying or logging again.
    Size& size = sizes_[pixelSize];
    size.face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!size.face) {
        Debug::LogError("Font: cannot open \"" + path_ + "\" at size " + SizeText(pixelSize) + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontKerning(size.face, 1);
    TTF_SetFontHinting(size.face, TTF_HINTING_LIGHT);
    return &size;
}

// Places boxes left to right on shelves, and shelves top to bottom on the last page. A 20x30 glyph
// takes 22x32 with padding: the first lands at (1, 1), and the next on that shelf at x = 23.
// Returns false, leaving the glyph unplaced, when the padded box exceeds a whole page.
bool Font::Pack(Size& size, int width, int height, Glyph& glyph) {
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) return false;
    // The new shelf starts below the tallest box of the current one, so boxes on neighbouring
    // shelves cannot overlap.
    if (size.pages.empty() || size.shelfX + w > kPageSize) {
        size.shelfX = 0;
        size.shelfY += size.shelfHeight;
        size.shelfHeight = 0;
    }
    // Pages already filled stay in the list, because cached glyphs refer to them by index.
    if (size.pages.empty() || size.shelfY + h > kPageSize) {
        size.pages.push_back(Texture::CreateBlank(kPageSize, kPageSize, path_ + " glyphs"));
        size.shelfX = size.shelfY = size.shelfHeight = 0;
    }
    glyph.page = static_cast<int>(size.pages.size()) - 1;
    glyph.x = size.shelfX + kPadding;
    glyph.y = size.shelfY + kPadding;
    size.shelfX += w;
    size.shelfHeight = std::max(size.shelfHeight, h);
    return true;
}

const Glyph* Font::GetGlyph(char32_t codePoint, int pixelSize) {
    Size* size = SizeOf(pixelSize);
    if (!size) return nullptr;
    if (const auto found = size->glyphs.find(codePoint); found != size->glyphs.end()) return &found->second;

    // Starts with zero width and height, and is cached that way when nothing gets drawn, so a
    // space is not rendered again on its next use.
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(size->face, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance);
    glyph.advance = advance;
    // Holds the code point, which is the form TTF_GetFontKerningSizeGlyphs32 takes in Kerning.
    glyph.index = static_cast<std::uint32_t>(codePoint);
    ++renderedGlyphs_;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(size->face, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    // Glyphs without ink (spaces) only advance the pen.
    if (rgba && rgba->w > 0 && rgba->h > 0 && maxX > minX && Pack(*size, rgba->w, rgba->h, glyph)) {
        // Surface rows may be longer than width * 4 bytes, so they are copied one by one, stepping
        // by pitch, into a tightly packed buffer.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int row = 0; row < rgba->h; ++row) {
            std::copy_n(source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rgba->w * 4,
                        pixels.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
        }
        size->pages[static_cast<std::size_t>(glyph.page)]->WritePixels(glyph.x, glyph.y, rgba->w, rgba->h, pixels);
        glyph.width = rgba->w;
        glyph.height = rgba->h;
        // The rendered box spans the whole line (ascent to descent); it starts left of the pen
        // only for glyphs that overhang it.
        glyph.left = std::min(0, minX);
    }
    if (rgba) SDL_FreeSurface(rgba);
    return &size->glyphs.emplace(codePoint, glyph).first->second;
}

const std::shared_ptr<Texture>& Font::Page(int pixelSize, int page) {
    // Gives the reference something to refer to when the size cannot be opened or the page is out
    // of range.
    static const std::shared_ptr<Texture> none;
    Size* size = SizeOf(pixelSize);
    if (!size || page < 0 || page >= static_cast<int>(size->pages.size())) return none;
    return size->pages[static_cast<std::size_t>(page)];
}

int Font::Kerning(const Glyph& previous, const Glyph& next, int pixelSize) {
    Size* size = SizeOf(pixelSize);
    return size ? TTF_GetFontKerningSizeGlyphs32(size->face, previous.index, next.index) : 0;
}

int Font::LineHeight(int pixelSize) {
    Size* size = SizeOf(pixelSize);
    // Without a face the requested size itself, unclamped, stands in, so layout still gets a
    // usable distance.
    return size ? TTF_FontLineSkip(size->face) : pixelSize;
}

int Font::Ascent(int pixelSize) {
    Size* size = SizeOf(pixelSize);
    return size ? TTF_FontAscent(size->face) : pixelSize;
}

}  // namespace engine
