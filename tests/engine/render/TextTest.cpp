/*
 * Tests the way from a string to drawn glyphs: decoding UTF-8, finding a font file, laying text
 * out and drawing it offscreen. LayoutText() returns geometry in runs, each with its own glyph
 * page, and Submit() passes every run to the draw list as one submission. The Font keeps the
 * glyphs it has rendered, per size, so the order of layouts matters where they are counted.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using render_test::OffscreenScene;

// The EXPECT records a missing font but does not end the test, so callers assert the pointer again
// before using it.
std::shared_ptr<engine::Font> DefaultFont() {
    auto font = engine::Font::Default();
    EXPECT_TRUE(font) << "a font covering Chinese and Latin must be installed (fonts-wqy-microhei)";
    return font;
}

// Lit pixels of the frame inside columns [x0, x1).
int InkBetween(const engine::Texture& frame, int x0, int x1) {
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = x0; x < x1; ++x) lit += render_test::Red(frame.PixelAt(x, y)) > 128 ? 1 : 0;
    }
    return lit;
}

void Submit(OffscreenScene& scene, const engine::TextGeometry& text, float dx) {
    for (const auto& run : text.runs) {
        std::vector<engine::Vertex> moved = run.vertices;
        for (auto& vertex : moved) vertex.x += dx;
        scene.renderer.drawList().Submit(
            engine::DrawSubmission{.texture = run.page, .vertices = moved, .indices = run.indices});
    }
}

TEST(FontLocator, FindsAFontForChineseAndLatin) {
    const std::string file = engine::FontLocator::DefaultFontFile();
    EXPECT_FALSE(file.empty());
    EXPECT_TRUE(engine::FontLocator::Find({}, "xx-nosuchlanguage").empty());
}

TEST(Text, ChineseAndLatinBothDrawGlyphs) {
    auto font = DefaultFont();
    ASSERT_TRUE(font);
    engine::TextStyle style;
    style.fontSize = 24;
    style.unitsPerPixel = 1.0f / 32;  // one font pixel per output pixel in the 64 × 64 scene
    OffscreenScene scene;
    // Half a unit is 16 pixels: Latin goes to the left half and Chinese to the right half, which
    // are then counted apart.
    Submit(scene, engine::LayoutText(*font, "Ab", style), -0.5f);
    Submit(scene, engine::LayoutText(*font, "中文", style), 0.5f);
    const auto frame = scene.Render();
    EXPECT_GT(InkBetween(*frame, 0, 32), 20) << "Latin";
    EXPECT_GT(InkBetween(*frame, 32, 64), 40) << "Chinese";
}

TEST(Text, GlyphsAreRenderedOncePerSize) {
    // A font of its own instead of the shared Default(), whose glyph count other tests may already
    // have raised.
    auto font = engine::Font::Load(engine::FontLocator::DefaultFontFile());
    ASSERT_TRUE(font);
    engine::TextStyle style;
    const auto first = engine::LayoutText(*font, "128 砖块 128", style);
    const int rendered = font->renderedGlyphCount();
    EXPECT_EQ(rendered, 6);  // '1', '2', '8', ' ', '砖', '块'
    const auto again = engine::LayoutText(*font, "821 块砖", style);
    EXPECT_EQ(font->renderedGlyphCount(), rendered);
    ASSERT_EQ(again.runs.size(), 1u);
    // Six characters but five quads of 6 indices, 30 in all: the space draws nothing.
    EXPECT_EQ(again.runs[0].indices.size(), 5u * 6);
    style.fontSize = 48;
    (void)engine::LayoutText(*font, "1", style);
    // A glyph known at one size is rendered again for another, so the count goes from 6 to 7.
    EXPECT_EQ(font->renderedGlyphCount(), rendered + 1);
}

TEST(Text, WrapsAtSpacesAndBetweenChineseCharacters) {
    auto font = DefaultFont();
    ASSERT_TRUE(font);
    engine::TextStyle style;
    style.fontSize = 20;
    style.unitsPerPixel = 1;
    const auto oneLine = engine::LayoutText(*font, "hello world", style);
    EXPECT_EQ(oneLine.lineCount, 1);
    style.wrapWidth = oneLine.size.x * 0.7f;
    const auto wrapped = engine::LayoutText(*font, "hello world", style);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LT(wrapped.size.x, oneLine.size.x * 0.6f);  // "world" alone
    style.wrapWidth = 45;                               // about two Chinese characters
    // Two characters of about 20 units fit into 45, a third would need about 60, so six make three
    // lines.
    EXPECT_EQ(engine::LayoutText(*font, "中文中文中文", style).lineCount, 3);
    style.wrapWidth = 0;
    EXPECT_EQ(engine::LayoutText(*font, "a\nb\nc", style).lineCount, 3);
}

TEST(Text, AnchorPlacesTheBoxAroundTheOrigin) {
    auto font = DefaultFont();
    ASSERT_TRUE(font);
    engine::TextStyle style;
    style.unitsPerPixel = 1;
    auto bounds = [&](engine::TextAnchor anchor) {
        style.anchor = anchor;
        const auto text = engine::LayoutText(*font, "42", style);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const auto& v : text.runs.at(0).vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        return std::array<float, 4>{minX, maxX, minY, maxY};
    };
    const auto upperLeft = bounds(engine::TextAnchor::UpperLeft);
    // The anchor names the corner of the box that sits at the origin, so the text lies to the
    // right of it and below: x from 0 up, y from 0 down.
    EXPECT_GE(upperLeft[0], 0);
    EXPECT_LE(upperLeft[3], 0.01f);
    const auto lowerRight = bounds(engine::TextAnchor::LowerRight);
    EXPECT_LE(lowerRight[1], 0.01f);
    EXPECT_GE(lowerRight[2], -0.01f);
    const auto centre = bounds(engine::TextAnchor::MiddleCenter);
    EXPECT_NEAR(centre[2] + centre[3], 0, 2);
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(engine::utf8::Decode("a\xE4\xB8\xAD"), U"a中");
    // One U+FFFD for each bad byte: 0xFF, then the two bytes of a cut-off character. The literal
    // is split because the b would otherwise be read as part of the hex escape.
    EXPECT_EQ(engine::utf8::Decode("\xFF" "b\xE4\xB8"), U"\uFFFDb\uFFFD\uFFFD");
}

}  // namespace
