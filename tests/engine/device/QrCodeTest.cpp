/*
 * Checks rendered QR codes by sampling pixels and comparing them with the fixed parts of a symbol.
 * IsDark turns module coordinates into a pixel, so the tests can speak in modules, with negative
 * coordinates reaching into the quiet zone. Requests that cannot be drawn must give no image and
 * one logged error.
 */
#include "engine/device/QrCode.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::QrCode;
using engine::QrCodeImage;
using engine::QrCodeStyle;

// Whether the module at (x, y), counted from the symbol's top-left corner, is drawn dark.
bool IsDark(const QrCodeImage& image, const QrCodeStyle& style, int moduleX, int moduleY) {
    // Samples the middle of the module: with a module size of 3 and a quiet zone of 2, module 0 is
    // read at (0 + 2) * 3 + 1 = 7.
    const int px = (moduleX + style.quietZone) * style.moduleSize + style.moduleSize / 2;
    const int py = (moduleY + style.quietZone) * style.moduleSize + style.moduleSize / 2;
    // Rows are stored one after another with four bytes per pixel, in the order r, g, b, a.
    const std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(py) * image.width + px) * 4];
    const bool dark = pixel[0] == style.dark.r && pixel[1] == style.dark.g && pixel[2] == style.dark.b && pixel[3] == style.dark.a;
    const bool light = pixel[0] == style.light.r && pixel[1] == style.light.g && pixel[2] == style.light.b &&
                       pixel[3] == style.light.a;
    EXPECT_TRUE(dark || light) << "pixel has neither colour";
    return dark;
}

TEST(QrCodeTest, ImageHasTheSymbolQuietZoneAndFinderPatterns) {
    // The colour channels differ from one another, so swapped channels would show up as a pixel of
    // neither colour.
    const QrCodeStyle style{.moduleSize = 3, .quietZone = 2, .dark = {10, 20, 30, 255}, .light = {250, 240, 230, 255}};
    const auto image = QrCode::Render("https://example.test/user/my.html?data={\"a\":1}", style);
    ASSERT_TRUE(image.has_value());
    EXPECT_GE(image->modules, 21);
    EXPECT_EQ((image->modules - 17) % 4, 0) << "a QR side is 17 + 4 * version modules";
    // Two quiet modules on both sides add 4, so 21 modules would give (21 + 4) * 3 = 75 pixels.
    EXPECT_EQ(image->width, (image->modules + 4) * 3);
    EXPECT_EQ(image->height, image->width);
    EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) * image->height * 4);

    // The quiet zone is light all round.
    for (int i = -2; i < image->modules + 2; ++i) {
        EXPECT_FALSE(IsDark(*image, style, i, -1));
        EXPECT_FALSE(IsDark(*image, style, -2, i));
        EXPECT_FALSE(IsDark(*image, style, i, image->modules));
    }
    // Each finder: a dark 7x7 ring, a light ring inside it, a dark 3x3 centre.
    const int far = image->modules - 7;
    // The bottom-right corner is left out, as a QR symbol has finders in the other three.
    for (const auto& [ox, oy] : {std::pair{0, 0}, std::pair{far, 0}, std::pair{0, far}}) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(IsDark(*image, style, ox + i, oy));
            EXPECT_TRUE(IsDark(*image, style, ox + i, oy + 6));
            EXPECT_TRUE(IsDark(*image, style, ox, oy + i));
        }
        EXPECT_FALSE(IsDark(*image, style, ox + 1, oy + 1));
        EXPECT_FALSE(IsDark(*image, style, ox + 5, oy + 3));
        EXPECT_TRUE(IsDark(*image, style, ox + 3, oy + 3));
        EXPECT_TRUE(IsDark(*image, style, ox + 2, oy + 4));
    }
}

TEST(QrCodeTest, LongerTextNeedsALargerSymbol) {
    const auto small = QrCode::Render("short");
    const auto large = QrCode::Render(std::string(500, 'w'));
    ASSERT_TRUE(small && large);
    EXPECT_GT(large->modules, small->modules);
    // The default style has a quiet zone of 4 on both sides and 8 pixels per module.
    EXPECT_EQ(small->width, (small->modules + 8) * 8);
}

TEST(QrCodeTest, ImpossibleRequestsGiveNoneAndAnError) {
    testing_support::LogCapture log;
    EXPECT_FALSE(QrCode::Render("").has_value());
    // The largest QR symbol holds 2953 bytes, so this text fits in none.
    EXPECT_FALSE(QrCode::Render(std::string(5000, 'x')).has_value());
    EXPECT_FALSE(QrCode::Render("x", {.moduleSize = 0}).has_value());
    EXPECT_FALSE(QrCode::Render("x", {.quietZone = -1}).has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
