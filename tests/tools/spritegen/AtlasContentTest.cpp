/*
 * Checks the committed sprite atlases and theme backgrounds as they stand in the resources folder,
 * without running the generator. ReadAtlas turns a text table into an AtlasFile, LoadAtlas pairs
 * it with its decoded PNG, and a SpriteView gives the tests pixel access in the sprite's own
 * coordinates. Tables count y from the bottom while pixels are addressed from the top, so the flip
 * is done in one place, LoadedAtlas::View. Parse errors are non-fatal failures, so a test runs on
 * with whatever was read; the tests that read atlas pixels first assert that the texture loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace {

struct SpriteEntry {
    int x = 0;
    int y = 0;  // from the texture's bottom edge
    int w = 0;
    int h = 0;
    double pivotX = 0;
    double pivotY = 0;
    // Empty for a row of eight words, four values for a row of twelve.
    std::vector<int> border;
};

// A parsed table. The map finds a sprite by name and keeps the first of two equal names, while
// order lists the names as the rows come, repeats included.
struct AtlasFile {
    std::string texture;
    int width = 0;
    int height = 0;
    double pixelsPerUnit = 0;
    std::map<std::string, SpriteEntry> sprites;
    std::vector<std::string> order;
};

// Accepts the text only if the number uses up all of it: "12px" stops at the "p" and fails the
// test, yet 12 is still returned. The check is an EXPECT because an ASSERT cannot be used in a
// function that returns a value.
double ParseNumber(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << "not a number: " << text;
    return value;
}

// Reads "<name>.atlas.txt" of the committed resources.
AtlasFile ReadAtlas(const std::string& name) {
    // A file that cannot be read fails the test here and then parses as empty text, so the caller
    // gets an atlas without sprites.
    const auto text = engine::ReadWholeFile(engine::Resources::ResourcesFolder() / (name + ".atlas.txt"));
    EXPECT_TRUE(text.has_value()) << name;
    AtlasFile atlas;
    std::istringstream lines(text.value_or(""));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        // Blank lines are allowed; any other line must match a known keyword and its exact word
        // count, or it ends in the failure branch.
        if (words.empty()) continue;
        if (words[0] == "texture" && words.size() == 2) {
            atlas.texture = words[1];
        } else if (words[0] == "size" && words.size() == 3) {
            atlas.width = static_cast<int>(ParseNumber(words[1]));
            atlas.height = static_cast<int>(ParseNumber(words[2]));
        } else if (words[0] == "pixelsPerUnit" && words.size() == 2) {
            atlas.pixelsPerUnit = ParseNumber(words[1]);
        } else if (words[0] == "sprite" && (words.size() == 8 || words.size() == 12)) {
            // The words are keyword, name, x, y, w, h, pivotX, pivotY and optionally four border
            // values, as in "sprite wall 0 0 64 64 0.5 0.5 12 12 12 12". Coordinates pass through
            // double and are cut to int, so a fraction would be dropped without a failure.
            SpriteEntry entry{static_cast<int>(ParseNumber(words[2])), static_cast<int>(ParseNumber(words[3])),
                              static_cast<int>(ParseNumber(words[4])), static_cast<int>(ParseNumber(words[5])),
                              ParseNumber(words[6]), ParseNumber(words[7]), {}};
            for (std::size_t i = 8; i < words.size(); ++i) entry.border.push_back(static_cast<int>(ParseNumber(words[i])));
            // emplace does not overwrite, so its false result is what reveals a repeated name.
            EXPECT_TRUE(atlas.sprites.emplace(words[1], entry).second) << "sprite named twice: " << words[1];
            atlas.order.push_back(words[1]);
        } else {
            ADD_FAILURE() << name << ": unexpected line \"" << line << "\"";
        }
    }
    return atlas;
}

// Channel 0 (red) to 3 (alpha) of a pixel packed as 0xRRGGBBAA.
std::uint8_t Channel(std::uint32_t rgba, int index) { return static_cast<std::uint8_t>(rgba >> (8 * (3 - index))); }

std::string DecimalText(std::size_t value) {
    // A 64-bit value has at most 20 digits, so the buffer cannot be too small. to_chars writes no
    // terminator, which is why the string is built from the end pointer.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

// A sprite's pixels addressed from its own top-left corner.
struct SpriteView {
    // Borrowed: the LoadedAtlas that made the view must outlive it.
    const engine::Texture* texture;
    int left;
    int top;
    int w;
    int h;
    // No bounds check is made here; x and y must stay within w and h, or the read lands in a
    // neighbouring sprite.
    [[nodiscard]] std::uint32_t At(int x, int y) const { return texture->PixelAt(left + x, top + y); }
    [[nodiscard]] int Alpha(int x, int y) const { return Channel(At(x, y), 3); }
};

struct LoadedAtlas {
    AtlasFile table;
    std::shared_ptr<engine::Texture> texture;
    [[nodiscard]] SpriteView View(const std::string& name) const {
        // at() throws for a name the table lacks, which ends the test as a failure.
        const SpriteEntry& e = table.sprites.at(name);
        // The top row is the height minus the sprite's upper edge. In a texture 512 high, a sprite
        // with y = 0 and h = 128 starts at row 384.
        return {texture.get(), e.x, table.height - (e.y + e.h), e.w, e.h};
    }
};

LoadedAtlas LoadAtlas(const std::string& name) {
    LoadedAtlas atlas{ReadAtlas(name), nullptr};
    // The PNG's name comes from the table, not from the atlas name, so the table must have been
    // read first.
    atlas.texture = engine::Texture::LoadPng((engine::Resources::ResourcesFolder() / atlas.table.texture).string());
    return atlas;
}

// Shared by the sprite list test and the brick look test, so a brick added here is checked by
// both.
const char* const kBricks[] = {"square", "triangle0", "triangle90", "triangle180", "triangle270", "gravity_square",
                               "gravity_triangle", "gravity_pentagon", "gravity_hexagon", "gravity_circle"};

}  // namespace

// Every table matches its texture: header, rects inside and apart, a clear frame round each sprite.
TEST(AtlasContentTest, TablesDescribeTheirTextures) {
    const struct {
        const char* atlas;
        double pixelsPerUnit;
    } cases[] = {{"Cells", 128}, {"Play", 128}, {"Balls", 256}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atlas);
        const LoadedAtlas atlas = LoadAtlas(c.atlas);
        // Fatal, because everything below dereferences the texture; it also ends the loop over the
        // remaining atlases.
        ASSERT_NE(atlas.texture, nullptr);
        EXPECT_EQ(atlas.table.texture, std::string(c.atlas) + ".png");
        EXPECT_EQ(atlas.table.width, atlas.texture->width());
        EXPECT_EQ(atlas.table.height, atlas.texture->height());
        EXPECT_EQ(atlas.table.pixelsPerUnit, c.pixelsPerUnit);
        for (const auto& [name, e] : atlas.table.sprites) {
            SCOPED_TRACE(name);
            // Fatal as well: the pixel loops below rely on the rectangle lying within the declared
            // size.
            ASSERT_TRUE(e.x >= 0 && e.y >= 0 && e.x + e.w <= atlas.table.width && e.y + e.h <= atlas.table.height);
            EXPECT_EQ(e.pivotX, 0.5);
            EXPECT_EQ(e.pivotY, 0.5);
            for (const auto& [otherName, o] : atlas.table.sprites) {
                if (otherName == name) continue;
                // Two rectangles overlap only if they do so on both axes. The comparisons are
                // strict, so neighbours that share an edge pass: x = 0, w = 128 against x = 128
                // gives 128 < 128, which is false.
                EXPECT_FALSE(e.x < o.x + o.w && o.x < e.x + e.w && e.y < o.y + o.h && o.y < e.y + e.h) << "overlaps " << otherName;
            }
            const SpriteView view = atlas.View(name);
            int frameAlpha = 0;
            int strongest = 0;
            for (int y = 0; y < view.h; ++y) {
                for (int x = 0; x < view.w; ++x) strongest = std::max(strongest, view.Alpha(x, y));
            }
            EXPECT_GE(strongest, 240) << "something solid is drawn";
            // Alpha is never negative, so one sum over all four edges is zero only if each edge
            // pixel is fully clear. Corners are added twice, which does not matter for a test
            // against zero.
            for (int i = 0; i < view.w; ++i) frameAlpha += view.Alpha(i, 0) + view.Alpha(i, view.h - 1);
            for (int i = 0; i < view.h; ++i) frameAlpha += view.Alpha(0, i) + view.Alpha(view.w - 1, i);
            EXPECT_EQ(frameAlpha, 0) << "the outermost pixels must be clear so sprites do not bleed";
        }
    }
}

TEST(AtlasContentTest, EveryCellKindHasItsSprite) {
    std::set<std::string> expected(std::begin(kBricks), std::end(kBricks));
    expected.insert({"bomb", "add_ball", "add_diamond", "clear_row", "clear_column", "x_breaker", "diamond"});
    const AtlasFile cells = ReadAtlas("Cells");
    // Comparing sets ignores the order of the rows but catches both missing and surplus sprites.
    EXPECT_EQ(std::set<std::string>(cells.order.begin(), cells.order.end()), expected);
    for (const auto& [name, e] : cells.sprites) EXPECT_TRUE(e.w == 128 && e.h == 128) << name;
    const AtlasFile play = ReadAtlas("Play");
    EXPECT_EQ(std::set<std::string>(play.order.begin(), play.order.end()),
              (std::set<std::string>{"dot", "aim_marker", "drop_ball", "wall", "spark", "shard", "beam", "warning"}));
    EXPECT_EQ(play.sprites.at("wall").border, (std::vector<int>{12, 12, 12, 12}));
}

// The shop walks skins 0 to count - 1 by name, so the names must be exactly those indices.
TEST(AtlasContentTest, BallSkinsAreNamedByConsecutiveIndices) {
    const AtlasFile balls = ReadAtlas("Balls");
    ASSERT_GE(balls.order.size(), 2U);
    for (std::size_t i = 0; i < balls.order.size(); ++i) {
        // As many indices are looked up as there are rows, so with unique names no room is left
        // for any other name: three rows must be "0", "1" and "2".
        EXPECT_TRUE(balls.sprites.count(DecimalText(i)) == 1) << "skin " << i << " is missing";
    }
}

// Bricks are grey-scale so the colour ramp tints them, fill their cell and have soft edges.
TEST(AtlasContentTest, BricksAreNeutralFullAndAntiAliased) {
    const LoadedAtlas cells = LoadAtlas("Cells");
    ASSERT_NE(cells.texture, nullptr);
    for (const char* name : kBricks) {
        SCOPED_TRACE(name);
        const SpriteView view = cells.View(name);
        int partial = 0;
        // Both bounds start inverted. If no pixel is solid enough, right - left becomes -1 - 128 =
        // -129 and the width check fails.
        int left = view.w;
        int right = -1;
        for (int y = 0; y < view.h; ++y) {
            for (int x = 0; x < view.w; ++x) {
                const std::uint32_t p = view.At(x, y);
                const int alpha = Channel(p, 3);
                // Fully clear pixels are skipped, so their hidden colour may be anything.
                if (alpha == 0) continue;
                ASSERT_TRUE(Channel(p, 0) == Channel(p, 1) && Channel(p, 1) == Channel(p, 2)) << "colour at " << x << "," << y;
                if (alpha < 255) ++partial;
                // Only pixels more than half opaque count towards the width, so a faint edge
                // cannot make a narrow shape pass.
                if (alpha > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        EXPECT_GT(partial, 100) << "edges are anti-aliased";
        EXPECT_GE(right - left, 100) << "the shape spans its cell";
    }
}

// "triangleN" has its right angle at the bottom left turned counter-clockwise by N degrees.
TEST(AtlasContentTest, TriangleTurnsPutTheRightAngleInTheirCorner) {
    const LoadedAtlas cells = LoadAtlas("Cells");
    ASSERT_NE(cells.texture, nullptr);
    // Corners in drawing order bottom-left, bottom-right, top-right, top-left (top-left origin).
    const int corners[4][2] = {{12, 115}, {115, 115}, {115, 12}, {12, 12}};
    const char* const names[] = {"triangle0", "triangle90", "triangle180", "triangle270"};
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(names[turn]);
        const SpriteView view = cells.View(names[turn]);
        for (int corner = 0; corner < 4; ++corner) {
            const int alpha = view.Alpha(corners[corner][0], corners[corner][1]);
            if (corner == turn) {
                EXPECT_EQ(alpha, 255) << "right angle corner " << corner;
            } else if (corner == (turn + 2) % 4) {
                EXPECT_EQ(alpha, 0) << "opposite corner " << corner;
            }
        }
    }
}

TEST(AtlasContentTest, ThemeBackgroundsAreOpaqueAndTheDarkOneIsDarker) {
    double luma[2] = {0, 0};
    for (int theme = 0; theme < 2; ++theme) {
        const auto file = engine::Resources::ResourcesFolder() / "Theme" / DecimalText(static_cast<std::size_t>(theme)) / "bg.png";
        const auto texture = engine::Texture::LoadPng(file.string());
        ASSERT_NE(texture, nullptr) << file;
        // Portrait 9:16 tested without division, so rounding cannot hide a deviation: 1080 * 16
        // equals 1920 * 9.
        EXPECT_EQ(texture->width() * 16, texture->height() * 9);
        const auto pixels = texture->pixels();
        // Four bytes per pixel, red first and alpha last; the weights add up to 1.
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            ASSERT_EQ(pixels[i + 3], 255);
            luma[theme] += 0.3 * pixels[i] + 0.59 * pixels[i + 1] + 0.11 * pixels[i + 2];
        }
    }
    // Theme 0 is the dark one, and its summed brightness must be below half of theme 1's.
    EXPECT_LT(luma[0] * 2, luma[1]);
}
