/*
 * Lays out text in two passes. BreakLines puts glyphs on lines at whole-pixel pen positions
 * counted from each line's start. LayoutText then measures the box, shifts it by the anchor and
 * each line by the alignment, and writes a quad for each glyph with ink, grouped by atlas page.
 * Positions stay in pixels with y down until the vertices are written.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct PlacedGlyph {
    const Glyph* glyph;
    int x;  // pen position of the glyph on its line, pixels
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;
};

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Counts ink that reaches past the advance: at x = 30, an advance of 10 and a width of 12 give 42.
int InkRight(const PlacedGlyph& placed) { return placed.x + std::max(placed.glyph->advance, placed.glyph->width); }

// Returns at least one line, even for empty text. The lines point to the font's glyphs and hold no
// copies, so those must stay valid until LayoutText is done.
std::vector<Line> BreakLines(Font& font, const std::u32string& text, const TextStyle& style) {
    const int wrapPixels = style.wrapWidth > 0 ? static_cast<int>(style.wrapWidth / style.unitsPerPixel) : 0;
    std::vector<Line> lines(1);
    int pen = 0;
    const Glyph* previous = nullptr;
    std::size_t breakAt = 0;  // glyph count of the line at the last break opportunity (0: none)
    for (char32_t c : text) {
        Line* line = &lines.back();
        if (c == U'\n') {
            lines.emplace_back();
            pen = 0;
            previous = nullptr;
            breakAt = 0;
            continue;
        }
        if (c == U'\r') continue;
        const Glyph* glyph = font.GetGlyph(c, style.fontSize);
        if (!glyph) continue;
        if (previous) pen += font.Kerning(*previous, *glyph, style.fontSize);
        // A break is allowed before a wide character too, even when Latin text precedes it.
        if (IsWide(c) && !line->glyphs.empty()) breakAt = line->glyphs.size();
        // A space never starts a wrap, so it may hang over the limit. A glyph wider than the limit
        // stays on an empty line, since moving it would gain nothing.
        if (wrapPixels > 0 && c != U' ' && !line->glyphs.empty() && pen + glyph->advance > wrapPixels) {
            // Move the glyphs after the break opportunity to a new line.
            const std::size_t keep = breakAt > 0 ? breakAt : line->glyphs.size();
            Line next;
            // With a limit of 50 and glyphs advancing 10, "ab cdef" overflows at e (pen 50). The
            // break after the space keeps 3 glyphs, shift is 30, c and d move to 0 and 10, and e
            // follows at 20. With no break opportunity all glyphs stay, and shift equals pen, so
            // the new glyph starts at 0.
            const int shift = keep < line->glyphs.size() ? line->glyphs[keep].x : pen;
            for (std::size_t i = keep; i < line->glyphs.size(); ++i) {
                next.glyphs.push_back({line->glyphs[i].glyph, line->glyphs[i].x - shift});
            }
            // Glyphs without ink left at the end, such as the space at the break, are dropped next
            // so that they don't widen the line and upset its alignment.
            line->glyphs.resize(keep);
            while (!line->glyphs.empty() && line->glyphs.back().glyph->width == 0) line->glyphs.pop_back();
            pen -= shift;
            lines.push_back(std::move(next));
            line = &lines.back();
            breakAt = 0;
        }
        if (c == U' ' && line->glyphs.empty() && lines.size() > 1 && wrapPixels > 0) continue;
        line->glyphs.push_back({glyph, pen});
        pen += glyph->advance;
        if (c == U' ' || IsWide(c)) breakAt = line->glyphs.size();
        previous = glyph;
    }
    for (Line& line : lines) {
        line.width = 0;
        for (const PlacedGlyph& placed : line.glyphs) {
            line.width = std::max(line.width, placed.glyph->width > 0 ? InkRight(placed) : placed.x + placed.glyph->advance);
        }
    }
    return lines;
}

}  // namespace

TextGeometry LayoutText(Font& font, std::string_view utf8, const TextStyle& style) {
    TextGeometry geometry;
    const std::vector<Line> lines = BreakLines(font, utf8::Decode(utf8), style);
    const int lineHeight = static_cast<int>(std::lround(font.LineHeight(style.fontSize) * style.lineSpacing));
    int boxWidth = 0;
    for (const Line& line : lines) boxWidth = std::max(boxWidth, line.width);
    const int boxHeight = lineHeight * static_cast<int>(lines.size());
    geometry.lineCount = static_cast<int>(lines.size());
    const float k = style.unitsPerPixel;
    geometry.size = {static_cast<float>(boxWidth) * k, static_cast<float>(boxHeight) * k};

    // Box corner (left, top) in pixels relative to the origin, y down.
    const int anchor = static_cast<int>(style.anchor);
    // The enum runs row by row, so % 3 gives the column and / 3 the row; reordering it would break
    // this. MiddleRight is 5: column 2 shifts the box left by its full width, row 1 moves it up by
    // half its height.
    const float boxLeft = -static_cast<float>(boxWidth) * static_cast<float>(anchor % 3) * 0.5f;
    const float boxTop = -static_cast<float>(boxHeight) * static_cast<float>(anchor / 3) * 0.5f;
    const Color32 c = style.color;

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float slack = static_cast<float>(boxWidth - line.width);
        const float lineLeft = boxLeft + (style.alignment == TextAlignment::Left     ? 0
                                          : style.alignment == TextAlignment::Center ? slack * 0.5f
                                                                                     : slack);
        const float lineTop = boxTop + static_cast<float>(lineHeight) * static_cast<float>(row);
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& glyph = *placed.glyph;
            if (glyph.width == 0) continue;
            const auto& page = font.Page(style.fontSize, glyph.page);
            if (!page) continue;
            auto run = std::find_if(geometry.runs.begin(), geometry.runs.end(),
                                    [&](const TextGeometry::Run& r) { return r.page == page; });
            if (run == geometry.runs.end()) {
                geometry.runs.push_back({page, {}, {}});
                run = geometry.runs.end() - 1;
            }
            const float x0 = (lineLeft + static_cast<float>(placed.x + glyph.left)) * k;
            const float x1 = x0 + static_cast<float>(glyph.width) * k;
            // No vertical offset is applied: each glyph box hangs from the top of its line.
            const float y0 = -lineTop * k;  // top edge of the glyph box, y up
            const float y1 = y0 - static_cast<float>(glyph.height) * k;
            const float pw = static_cast<float>(page->width());
            const float ph = static_cast<float>(page->height());
            const float u0 = static_cast<float>(glyph.x) / pw;
            const float u1 = static_cast<float>(glyph.x + glyph.width) / pw;
            // Atlas rows count down from the top while v counts up from the bottom. On a page 256
            // high, a glyph at y = 64 with height 32 gets vTop 0.75 and vBottom 0.625.
            const float vTop = 1.0f - static_cast<float>(glyph.y) / ph;
            const float vBottom = 1.0f - static_cast<float>(glyph.y + glyph.height) / ph;
            const int base = static_cast<int>(run->vertices.size());
            run->vertices.push_back({x0, y1, c.r, c.g, c.b, c.a, u0, vBottom});
            run->vertices.push_back({x0, y0, c.r, c.g, c.b, c.a, u0, vTop});
            run->vertices.push_back({x1, y0, c.r, c.g, c.b, c.a, u1, vTop});
            run->vertices.push_back({x1, y1, c.r, c.g, c.b, c.a, u1, vBottom});
            for (int corner : {0, 1, 2, 2, 3, 0}) run->indices.push_back(base + corner);
        }
    }
    return geometry;
}

}  // namespace engine
