/*
 * Checks colours as they pass between float channels, bytes, hex text and hue, saturation and
 * value. Floats run from 0 to 1 and a byte is that times 255, so much of this pins down rounding
 * and clamping at the change from one to the other. Round trips start from the side with fewer
 * steps where text or bytes are involved, so that nothing may be lost on the way back.
 */
#include "engine/math/Color.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Random.h"
#include "tests/engine/math/NearlyEqual.h"

namespace engine {
namespace {

// Both letter cases are accepted. Six digits leave alpha at 1, and eight digits set it from the
// last pair: 80 is 128, so alpha is 128 / 255.
TEST(ColorTest, HexTextParses) {
    const struct {
        const char* text;
        Color expected;
    } cases[] = {{"#FF0000", Color::Red()},
                 {"#00ff0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
                 {"#000000", Color::Black()},
                 {"#FFFFFF00", {1.0f, 1.0f, 1.0f, 0.0f}},
                 {"#1A2b3C", {26.0f / 255.0f, 43.0f / 255.0f, 60.0f / 255.0f, 1.0f}}};
    for (const auto& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text << " gave " << parsed;
    }
}

// The text must be a # followed by exactly six or eight hex digits, so lengths of 4, 7 and 10
// fail, as do spaces. On failure the caller's colour keeps its value, which lets a default be set
// beforehand.
TEST(ColorTest, BadHexTextIsRejectedAndLeavesTheColour) {
    for (const char* text :
         {"", "#", "FF0000", "#FF00", "#GG0000", "#FF00001", "#FF0000FF00", "# FF0000", "#FF 000"}) {
        Color color = Color::Cyan();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_EQ(color, Color::Cyan()) << text;
    }
}

TEST(ColorTest, HexTextRoundTrips) {
    for (const std::string hex : {"12345678", "FFFFFFFF", "00000000", "80FF7F01", "ABCDEF10"}) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + hex, color));
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(color), hex);
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(color), hex.substr(0, 6));
    }
}

TEST(ColorTest, FormattingClampsAndRoundsHalvesToEven) {
    // 0.5 * 255 = 127.5 rounds to 128.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1.0f, 0.5f, 0.0f}), "FF8000");
    // Channels are clamped before they are scaled: 2 becomes FF, -1 becomes 00 and 0.5 becomes 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2.0f, -1.0f, 0.5f, 1.0f}), "FF0080FF");
}

TEST(ColorTest, Color32ConversionIsExactForEveryByte) {
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        // Red and blue run through all 256 byte values and green runs through them backwards, so a
        // conversion that truncated where it should round would show up at some value.
        const Color32 original{byte, static_cast<std::uint8_t>(255 - value), byte,
                               static_cast<std::uint8_t>(value / 2)};
        EXPECT_EQ(Color32{original.ToColor()}, original) << value;
    }
    EXPECT_EQ(Color32(Color{0.5f, 1.5f, -0.2f, 1.0f}), (Color32{128, 255, 0, 255}));
    EXPECT_EQ(Color32::Lerp({0, 100, 200, 255}, {100, 200, 0, 255}, 0.5f), (Color32{50, 150, 100, 255}));
}

// Hue is a fraction of a full turn, so green sits at 1/3 and blue at 2/3. Greys have no hue and
// report 0 for hue and saturation. For (0.5, 0.25, 0.25) the value is the largest channel, 0.5,
// and the saturation is (0.5 - 0.25) / 0.5 = 0.5.
TEST(ColorTest, HsvOfKnownColours) {
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {{Color::Red(), 0.0f, 1.0f, 1.0f},         {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
                 {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f}, {Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
                 {{0.5f, 0.25f, 0.25f}, 0.0f, 0.5f, 0.5f}, {Color::Grey(), 0.0f, 0.0f, 0.5f},
                 {Color::Black(), 0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        // Starting at -1, outside the valid range, exposes an output that is never written, as
        // could happen for black or grey.
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
        EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
        EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.rgb;
    }
    // A hue of 1 is a full turn and comes back to red. With the last argument false, a value of 2
    // still gives plain white, so the channels stop at 1.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red());
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::White());
}

TEST(ColorTest, HsvRoundTripsRandomColours) {
    // The fixed seed gives the same 200 colours on each run, so a failure can be repeated.
    RandomGenerator random{7};
    for (int i = 0; i < 200; ++i) {
        const Color original{random.value(), random.value(), random.value(), 1.0f};
        float h, s, v;
        Color::RGBToHSV(original, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), original) << original;
    }
}

TEST(ColorTest, ArithmeticAndGrayscale) {
    EXPECT_EQ(Color(0.5f, 1.0f, 0.2f, 0.5f) * Color(0.5f, 0.5f, 1.0f, 1.0f), Color(0.25f, 0.5f, 0.2f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    // The blend factor is clamped to 1, so 4 gives the end colour and does not run past it.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
    EXPECT_EQ(Color::Gray(), Color::Grey());
}

}  // namespace
}  // namespace engine
