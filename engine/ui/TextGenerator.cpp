/*
 * Lays out styled text in lines and turns its glyphs into textured quads. MeasureText and
 * GenerateText share the same path: ParseRichText yields styled characters, and BreakLines places
 * them on lines. Measuring stops at the size of that block, while generating also drops lines that
 * do not fit, aligns the rest and emits quads. Lines refer to characters by index, so the styled
 * text has to stay unchanged while they are in use.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Sideways shift per unit of height above the baseline: a point 10 units up moves 2 to the right.
constexpr float kItalicSlant = 0.2f;

// Characters that allow a line break on either side without a space.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

struct Placed {
    int index;  // into the styled characters
    float x;    // pen position in the line, canvas units
    float advance;
};

struct Line {
    std::vector<Placed> chars;
    float width = 0;   // without trailing spaces
    float height = 0;  // line height with spacing
    float ascent = 0;
};

// Converts between canvas units and the whole pixel sizes at which the font renders glyphs.
struct Metrics {
    Font& font;
    float pixelsPerUnit;
    // Size 14 at 1.5 pixels per unit gives 21. The floor of 1 keeps tiny text renderable and the
    // division in Units valid.
    [[nodiscard]] int PixelSize(int size) const {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
    }
    // Divides by the rounded pixel size, not by the scale, to undo the rounding. Size 15 at 1.5 is
    // rendered at 23 pixels, and 23 pixels come back as exactly 15 units instead of 15.33.
    [[nodiscard]] float Units(int pixels, int size) const {
        return static_cast<float>(pixels) * static_cast<float>(size) / static_cast<float>(PixelSize(size));
    }
};

// Trailing spaces are left out so that they do not shift centred or right-aligned lines; a line of
// spaces alone has width 0.
float LineWidth(const std::vector<Placed>& chars, const std::vector<StyledChar>& text) {
    size_t end = chars.size();
    while (end > 0 && text[chars[end - 1].index].code == U' ') --end;
    return end == 0 ? 0.0f : chars[end - 1].x + chars[end - 1].advance;
}

// Breaks the characters into lines no wider than `maxWidth` (0: no limit).
std::vector<Line> BreakLines(const std::vector<StyledChar>& text, const Metrics& m, float maxWidth,
                             int baseSize, float lineSpacing) {
    // Begins with one line, so empty text still has the height of a line.
    std::vector<Line> lines(1);
    // Zero means that the line has no break point yet.
    size_t breakAt = 0;  // where the current line may be cut: index into its chars
    const Glyph* previous = nullptr;
    int previousSize = 0;
    const auto finish = [&](Line& line) { line.width = LineWidth(line.chars, text); };
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        const StyledChar& c = text[i];
        if (c.code == U'\r') continue;  // a CR LF line end breaks once, at the LF
        if (c.code == U'\n') {
            finish(lines.back());
            lines.emplace_back();
            breakAt = 0;
            // Stops kerning against the last glyph of the line above.
            previous = nullptr;
            continue;
        }
        const Glyph* glyph = m.font.GetGlyph(c.code, m.PixelSize(c.size));
        // A character without a glyph takes no room and is not drawn.
        if (!glyph) continue;
        float advance = m.Units(glyph->advance, c.size);
        // Kerning is looked up at one pixel size, so it applies only between neighbours of equal
        // size.
        if (previous && previousSize == c.size)
            advance += m.Units(m.font.Kerning(*previous, *glyph, m.PixelSize(c.size)), c.size);
        Line* line = &lines.back();
        if (IsCjk(c.code)) breakAt = line->chars.size();
        const float pen = line->chars.empty() ? 0.0f : line->chars.back().x + line->chars.back().advance;
        // Spaces never cause a wrap and may hang over the edge. An empty line accepts any
        // character, so a width narrower than a glyph gives one character per line.
        if (maxWidth > 0 && !line->chars.empty() && c.code != U' ' && pen + advance > maxWidth) {
            std::vector<Placed> carried;
            // Moves the unfinished word down. With advances of 10 and a limit of 45, "ab cd"
            // overflows at "d": the break is at 3, so "c" moves to x = 0 and "d" follows at 10.
            // Without a break point, the word is cut right before the current character.
            if (breakAt > 0 && breakAt < line->chars.size()) {
                carried.assign(line->chars.begin() + static_cast<long>(breakAt), line->chars.end());
                line->chars.resize(breakAt);
            }
            finish(*line);
            lines.emplace_back();
            // Adding a line may reallocate the vector, so the old pointer is no longer valid.
            line = &lines.back();
            float x = 0;
            for (Placed placed : carried) {
                placed.x = x;
                x += placed.advance;
                line->chars.push_back(placed);
            }
            breakAt = 0;
        }
        const float x = line->chars.empty() ? 0.0f : line->chars.back().x + line->chars.back().advance;
        line->chars.push_back({i, x, advance});
        if (c.code == U' ' || IsCjk(c.code)) breakAt = line->chars.size();
        previous = glyph;
        previousSize = c.size;
    }
    finish(lines.back());
    for (Line& line : lines) {
        // An empty line takes the base size; otherwise the largest character present decides, even
        // when it is smaller than the base.
        int tallest = baseSize;
        if (!line.chars.empty()) {
            tallest = 0;
            for (const Placed& placed : line.chars) tallest = std::max(tallest, text[placed.index].size);
        }
        const int pixels = m.PixelSize(tallest);
        // Spacing scales the height but not the ascent, so it changes the distance to the next
        // line and leaves the first baseline in place.
        line.height = m.Units(m.font.LineHeight(pixels), tallest) * lineSpacing;
        line.ascent = m.Units(m.font.Ascent(pixels), tallest);
    }
    return lines;
}

Vector2 BlockSize(const std::vector<Line>& lines) {
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

}  // namespace

Vector2 MeasureText(std::string_view utf8, const TextSettings& settings, float wrapWidth) {
    if (!settings.font) return {};
    const std::vector<StyledChar> text = ParseRichText(utf8, settings.richText, settings.base);
    const Metrics metrics{*settings.font, settings.pixelsPerUnit};
    return BlockSize(BreakLines(text, metrics, wrapWidth, settings.base.size, settings.lineSpacing));
}

GeneratedText GenerateText(std::string_view utf8, const TextSettings& settings, const Rect& rect) {
    GeneratedText out;
    if (!settings.font) return out;
    const std::vector<StyledChar> text = ParseRichText(utf8, settings.richText, settings.base);
    const Metrics m{*settings.font, settings.pixelsPerUnit};
    std::vector<Line> lines =
        BreakLines(text, m, settings.wrap ? rect.width : 0, settings.base.size, settings.lineSpacing);
    if (settings.truncate) {
        float height = 0;
        size_t kept = 0;
        while (kept < lines.size() && height + lines[kept].height <= rect.height + 1e-3f)
            height += lines[kept++].height;
        lines.resize(kept);
    }
    // Measured after the cut, so that alignment works with the lines that remain.
    out.size = BlockSize(lines);
    out.lineCount = static_cast<int>(lines.size());

    // Relies on the anchors being numbered in rows of three, left to right and from the top down:
    // 5 gives 5 % 3 = 2, the right edge, and 5 / 3 = 1, the vertical middle.
    const int anchor = static_cast<int>(settings.alignment);
    const float alignX = static_cast<float>(anchor % 3) * 0.5f;
    const float alignY = static_cast<float>(anchor / 3) * 0.5f;
    // Y grows upwards, so lines descend from here. A block 40 high centred in 100 starts 30 below
    // the top edge; one taller than the rectangle sticks out above it.
    float top = rect.yMax() - (rect.height - out.size.y) * alignY;
    for (const Line& line : lines) {
        const float left = rect.xMin() + (rect.width - line.width) * alignX;
        const float baseline = top - line.ascent;
        for (const Placed& placed : line.chars) {
            const StyledChar& c = text[placed.index];
            // Spaces have already taken their room in the layout and need no quad.
            if (c.code <= U' ') continue;
            const int pixels = m.PixelSize(c.size);
            const Glyph* glyph = m.font.GetGlyph(c.code, pixels);
            const std::shared_ptr<Texture>& page = glyph ? m.font.Page(pixels, glyph->page) : nullptr;
            if (!glyph || !page || glyph->width <= 0) continue;
            // Each page gets a slot when first used, and vertices store that slot; the order of
            // out.pages must therefore not change afterwards.
            auto slot = std::find(out.pages.begin(), out.pages.end(), page);
            if (slot == out.pages.end()) slot = out.pages.insert(out.pages.end(), page);
            const auto texture = static_cast<std::uint8_t>(slot - out.pages.begin());
            const float x0 = left + placed.x + m.Units(glyph->left, c.size);
            const float x1 = x0 + m.Units(glyph->width, c.size);
            // The quad hangs from the ascent of the character's own size above the shared
            // baseline, so small and large characters on a line stand level.
            const float y1 = baseline + m.Units(m.font.Ascent(pixels), c.size);
            const float y0 = y1 - m.Units(glyph->height, c.size);
            const float w = static_cast<float>(page->width());
            const float h = static_cast<float>(page->height());
            const float u0 = static_cast<float>(glyph->x) / w;
            const float u1 = static_cast<float>(glyph->x + glyph->width) / w;
            // Glyph rows count down from the page's top while v runs upwards: row 64 of 256
            // becomes 0.75.
            const float vTop = 1 - static_cast<float>(glyph->y) / h;
            const float vBottom = 1 - static_cast<float>(glyph->y + glyph->height) / h;
            const float slant = c.italic ? kItalicSlant : 0.0f;
            // Bold is the glyph drawn twice, the second a little to the right.
            const int strokes = c.bold ? 2 : 1;
            // One canvas unit up to size 24, then growing with the size: 2 at size 48.
            const float boldShift = std::max(1.0f, static_cast<float>(c.size) / 24);
            for (int stroke = 0; stroke < strokes; ++stroke) {
                const float dx = static_cast<float>(stroke) * boldShift;
                // The slant is measured from the baseline, so the parts of an italic glyph above
                // it lean right and those below it lean left.
                AddQuad(out.mesh,
                        {{{x0 + dx + (y0 - baseline) * slant, y0, 0}, c.color, {u0, vBottom}, texture},
                         {{x0 + dx + (y1 - baseline) * slant, y1, 0}, c.color, {u0, vTop}, texture},
                         {{x1 + dx + (y1 - baseline) * slant, y1, 0}, c.color, {u1, vTop}, texture},
                         {{x1 + dx + (y0 - baseline) * slant, y0, 0}, c.color, {u1, vBottom}, texture}});
            }
        }
        top -= line.height;
    }
    return out;
}

}  // namespace engine
