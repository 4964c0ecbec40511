/*
 * Tests the PNG encoder by a round trip: synthetic pixels are encoded, written to a temporary
 * folder and decoded by the engine's own loader. Two further tests need no file and check that
 * encoding is repeatable and that a wrong pixel count throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"
#include "tools/spritegen/PngWriter.h"

namespace {

// Pixels that exercise every row filter: noise, flat runs, ramps and all alpha levels.
std::vector<std::uint8_t> MixedPixels(int width, int height) {
    std::vector<std::uint8_t> rgba;
    // A fixed seed makes each call with the same size return the same pixels, so a failure can be
    // repeated.
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // Bands of four rows alternate: rows 0 to 3 are noise, rows 4 to 7 ramps with a
            // constant blue, and so on.
            const bool noisy = (y / 4) % 2 == 0;
            // The noise comes from the upper three bytes of the state, since the lowest bits of
            // such a generator repeat after few steps.
            rgba.push_back(static_cast<std::uint8_t>(noisy ? state >> 24 : x * 7));
            rgba.push_back(static_cast<std::uint8_t>(noisy ? state >> 16 : y * 11));
            rgba.push_back(static_cast<std::uint8_t>(noisy ? state >> 8 : 200));
            rgba.push_back(static_cast<std::uint8_t>((x + y * width) % 256));
        }
    }
    return rgba;
}

}  // namespace

TEST(PngWriterTest, TheEnginesReaderGetsBackEveryPixel) {
    testing_support::TempDir folder;
    const int width = 37;
    const int height = 23;
    const std::vector<std::uint8_t> pixels = MixedPixels(width, height);
    // Nothing here creates "sub", so WriteFileBytes has to make the missing folder.
    const std::filesystem::path file = folder / "sub" / "mixed.png";
    ASSERT_TRUE(spritegen::WriteFileBytes(file, spritegen::EncodePng(width, height, pixels)));
    const auto texture = engine::Texture::LoadPng(file.string());
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), width);
    ASSERT_EQ(texture->height(), height);
    const auto decoded = texture->pixels();
    // The form with four iterators also fails when the lengths differ.
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), pixels.begin(), pixels.end()));
}

TEST(PngWriterTest, TheSamePixelsGiveTheSameBytes) {
    const std::vector<std::uint8_t> pixels = MixedPixels(16, 16);
    EXPECT_EQ(spritegen::EncodePng(16, 16, pixels), spritegen::EncodePng(16, 16, pixels));
}

TEST(PngWriterTest, APixelCountThatDoesNotMatchTheSizeIsRefused) {
    // Forty bytes are ten pixels: one too many for 3 × 3, and no match for a picture of zero
    // width.
    const std::vector<std::uint8_t> pixels(4 * 10, 0);
    EXPECT_THROW((void)spritegen::EncodePng(3, 3, pixels), std::invalid_argument);
    EXPECT_THROW((void)spritegen::EncodePng(0, 10, pixels), std::invalid_argument);
}
