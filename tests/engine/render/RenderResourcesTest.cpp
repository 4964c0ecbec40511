/*
 * Loads textures, sprites and sprite atlases through Resources and checks what comes back and what
 * gets logged. Two tests read the committed assets; the others build small PNG files and text
 * tables in a temporary folder that TempResources makes the assets root. Each test keeps a
 * TestEngine alive around its loads, because loaded objects are shared within one engine. An atlas
 * load goes from the .atlas.txt table to the PNG named in it and then to the sprites cut from it,
 * and a faulty table or picture gives an empty result and one warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/render/RenderResources.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Resources;
using engine::Sprite;
using engine::SpriteAtlas;
using engine::Texture;
using render_test::Rgba;

// Binary mode keeps the text byte for byte, so the line ends in a table and the zero bytes in a
// PNG header reach the disk unchanged.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A 4 × 2 picture: the left half red, the right half blue (rows from the top).
void WriteRedBluePng(const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) rgba.insert(rgba.end(), {std::uint8_t(x < 2 ? 255 : 0), 0, std::uint8_t(x < 2 ? 0 : 255), 255});
    std::filesystem::create_directories(file.parent_path());
    // A failed ASSERT in a helper returns from the helper only; the test that called it runs on,
    // with the failure recorded.
    ASSERT_TRUE(engine::SavePng(*Texture::FromPixels(4, 2, rgba), file.string()));
}

// Resources read from a fresh temporary folder while it lives.
class TempResources {
public:
    // The old root is saved in the initialiser list before the body replaces it. The root is the
    // temporary folder itself, and File() adds the Resources level that Load looks under.
    TempResources() : saved_(Resources::AssetsRoot()) { Resources::SetAssetsRoot(dir_.Path()); }
    // The body runs before dir_ is destroyed, so the old root is back in place before the
    // temporary folder object goes away.
    ~TempResources() { Resources::SetAssetsRoot(saved_); }
    [[nodiscard]] std::filesystem::path File(const std::string& name) const { return dir_ / "Resources" / name; }

private:
    testing_support::TempDir dir_;
    std::filesystem::path saved_;
};

// Runs against the real assets root, so a change to the Cells, Play or Balls tables or pictures
// can require new numbers here.
TEST(RenderResources, CommittedAtlasesCutTheirSpritesAsTheTablesSay) {
    testing_support::TestEngine engine;
    const auto cells = Resources::Load<SpriteAtlas>("Cells");
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->spriteCount(), 17);
    for (const char* name : {"square", "triangle0", "triangle90", "triangle180", "triangle270", "gravity_square",
                             "gravity_triangle", "gravity_pentagon", "gravity_hexagon", "gravity_circle", "bomb",
                             "add_ball", "add_diamond", "clear_row", "clear_column", "x_breaker", "diamond"})
        EXPECT_TRUE(cells->GetSprite(name)) << name;
    const auto square = cells->GetSprite("square");
    EXPECT_EQ(square->rect(), engine::Rect(2, 262, 128, 128));
    EXPECT_EQ(square->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(square->size(), engine::Vector2(1, 1));
    EXPECT_EQ(square->texture()->width(), 912);

    const auto play = Resources::Load<SpriteAtlas>("Play");
    ASSERT_TRUE(play);
    const auto wall = play->GetSprite("wall");
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->border(), engine::Vector4(12, 12, 12, 12));
    EXPECT_EQ(wall->pixelsPerUnit(), 128);
    const auto balls = Resources::Load<SpriteAtlas>("Balls");
    ASSERT_TRUE(balls);
    EXPECT_EQ(balls->spriteCount(), 8);
    EXPECT_EQ(balls->GetSprite("7")->pixelsPerUnit(), 256);
}

TEST(RenderResources, PlainPngsLoadAsTexturesAndWholeSprites) {
    testing_support::TestEngine engine;
    const auto texture = Resources::Load<Texture>("Theme/0/bg");
    ASSERT_TRUE(texture);
    EXPECT_GT(texture->width(), 0);
    // Without a table, the sprite takes its name from the last part of the path and covers the
    // whole picture.
    const auto sprite = Resources::Load<Sprite>("Theme/0/bg");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "bg");
    EXPECT_EQ(sprite->texture(), texture) << "the sprite shares the cached texture";
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, float(texture->width()), float(texture->height())));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_NE(Resources::Load<Texture>("Theme/1/bg"), texture);
}

TEST(RenderResources, SpritesOfATableReadTheirOwnPixels) {
    TempResources resources;
    testing_support::TestEngine engine;
    WriteRedBluePng(resources.File("Ui/Pair.png"));
    // A sprite row holds a name, the rect as x, y, width and height, the pivot and, optionally,
    // four border numbers. The border of blue leaves a middle: it takes 1 + 0.5 of the 2 pixels
    // across and 0 + 1 of the 2 pixels up.
    WriteText(resources.File("Ui/Pair.atlas.txt"),
              "texture Pair.png\nsize 4 2\npixelsPerUnit 2\n\n"
              "sprite red 0 0 2 2 0 1\nsprite blue 2 0 2 2 0.5 0.5 1 0 0.5 1\n");
    const auto atlas = Resources::Load<SpriteAtlas>("Ui/Pair");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name(), "Pair");
    const auto red = atlas->GetSprite("red");
    const auto blue = atlas->GetSprite("blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->texture(), blue->texture());
    EXPECT_EQ(red->texture(), Resources::Load<Texture>("Ui/Pair")) << "the atlas texture is the cached one";
    EXPECT_EQ(red->pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(red->size(), engine::Vector2(1, 1));
    EXPECT_EQ(red->border(), engine::Vector4());
    EXPECT_EQ(blue->border(), engine::Vector4(1, 0, 0.5f, 1));
    // Rects are bottom-left based; the texture's rows are from the top.
    const auto& texture = *red->texture();
    EXPECT_EQ(texture.PixelAt(int(red->rect().x), 1), Rgba(255, 0, 0));
    EXPECT_EQ(texture.PixelAt(int(blue->rect().x), 1), Rgba(0, 0, 255));
}

TEST(RenderResources, MissingAndMalformedFilesGiveNoneWithAWarning) {
    TempResources resources;
    testing_support::TestEngine engine;
    WriteRedBluePng(resources.File("Pair.png"));
    WriteText(resources.File("Broken.png"), "not a picture");
    // The first bytes of a PNG declaring 16384 x 16384 pixels (decoding it would take 1 GB).
    WriteText(resources.File("Bomb.png"), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 29));
    const std::string head = "texture Pair.png\nsize 4 2\npixelsPerUnit 2\n";
    // Examples of the limits: Outside starts at 3 and is 2 wide, so it ends at 5 in a texture 4
    // wide. NoMiddle has borders 1 + 1 across a rect 2 wide, NoMiddleUp 0.5 + 1.5 up a rect 2
    // high, so borders that just fill the rect are already refused. Declared has only the start of
    // a PNG to read, so its size must be compared before any pixels are decoded.
    const struct {
        const char* name;
        std::string table;
        const char* warning;
    } cases[] = {
        {"NoSize", "texture Pair.png\npixelsPerUnit 2\n", "no size line"},
        {"NoTexture", "size 4 2\npixelsPerUnit 2\n", "no texture line"},
        {"BadScale", "texture Pair.png\nsize 4 2\npixelsPerUnit 0\n", "line 3: pixelsPerUnit"},
        {"BadNumber", head + "sprite a 0 0 2 2 0.5 half\n", "line 4: a sprite number does not parse"},
        {"CommaNumber", head + "sprite a 0 0 2 2 0,5 0.5\n", "does not parse"},
        {"ShortLine", head + "sprite a 0 0 2 2\n", "line 4: cannot read"},
        {"Outside", head + "sprite a 3 0 2 2 0.5 0.5\n", "\"a\" lies outside the texture"},
        {"Empty", head + "sprite a 0 0 0 2 0.5 0.5\n", "\"a\" has an empty rect"},
        {"WideBorders", head + "sprite a 0 0 2 2 0.5 0.5 1 0 2 0\n", "slice borders"},
        {"Twice", head + "sprite a 0 0 2 2 0.5 0.5\nsprite a 2 0 2 2 0.5 0.5\n", "\"a\" is listed twice"},
        {"Unknown", head + "frames 3\n", "line 4: cannot read \"frames 3\""},
        {"WrongSize", "texture Pair.png\nsize 8 2\npixelsPerUnit 2\n", "the table says 8 x 2"},
        {"OutsideFolder", "texture ../Pair.png\nsize 4 2\npixelsPerUnit 2\n", "not a .png file beside it"},
        {"NoPicture", "texture Gone.png\nsize 4 2\npixelsPerUnit 2\n", "its texture does not load"},
        {"BadPicture", "texture Broken.png\nsize 4 2\npixelsPerUnit 2\n", "its texture does not load"},
        {"Declared", "texture Bomb.png\nsize 4 2\npixelsPerUnit 2\n", "the texture is 16384 x 16384, the table says 4 x 2"},
        {"NaNPivot", head + "sprite a 0 0 2 2 nan 0.5\n", "line 4: a sprite number does not parse"},
        {"InfiniteRect", head + "sprite a 0 0 inf 2 0.5 0.5\n", "line 4: a sprite number does not parse"},
        {"NaNScale", "texture Pair.png\nsize 4 2\npixelsPerUnit nan\n", "line 3: pixelsPerUnit"},
        {"NoMiddle", head + "sprite a 0 0 2 2 0.5 0.5 1 0 1 0\n", "\"a\" has slice borders that leave no middle"},
        {"SecondSize", head + "sprite a 2 0 2 2 0.5 0.5\nsize 2 2\n", "line 5: a second size line"},
        {"NoMiddleUp", head + "sprite a 0 0 2 2 0.5 0.5 0 0.5 0 1.5\n", "leave no middle"},
    };
    for (const auto& c : cases) {
        WriteText(resources.File(std::string(c.name) + ".atlas.txt"), c.table);
        // A new capture for each case keeps the counts below to the messages of that case.
        testing_support::LogCapture log;
        EXPECT_FALSE(Resources::Load<SpriteAtlas>(c.name)) << c.name;
        EXPECT_TRUE(log.Contains(std::string("no sprite atlas at \"") + c.name + "\"", engine::LogLevel::Warning))
            << c.name;
        // Both texts are found before the second load, and the count is still 1 after it, so the
        // name and the reason stand in the same warning.
        EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning)) << c.name << " should say: " << c.warning;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.name;
        // Tried again at every use (the file may arrive later), but logged once.
        EXPECT_FALSE(Resources::Load<SpriteAtlas>(c.name)) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.name;
    }

    testing_support::LogCapture log;
    EXPECT_FALSE(Resources::Load<SpriteAtlas>("Nowhere"));
    EXPECT_FALSE(Resources::Load<Texture>("Nowhere"));
    EXPECT_FALSE(Resources::Load<Sprite>("Broken"));
    // On disk this path leads to the Pair.png written above, yet a path that climbs up with .. is
    // refused.
    EXPECT_FALSE(Resources::Load<Texture>("../Resources/Pair"));
    EXPECT_TRUE(log.Contains("no sprite atlas at \"Nowhere\": no such .atlas.txt file", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("no texture at \"Nowhere\": no such .png file", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("no texture at \"Broken\": cannot read", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("no texture at \"../Resources/Pair\"", engine::LogLevel::Warning));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(RenderResources, LoadsAreSharedWithinAnEngineAndReadAgainByTheNext) {
    TempResources resources;
    // Declared outside the block so that the texture outlives its engine. The next engine must not
    // find it, although it is still held here.
    std::shared_ptr<Texture> first;
    {
        testing_support::TestEngine engine;
        testing_support::LogCapture log;
        EXPECT_FALSE(Resources::Load<Texture>("Late")) << "nothing there yet";
        WriteRedBluePng(resources.File("Late.png"));
        first = Resources::Load<Texture>("Late");
        ASSERT_TRUE(first) << "a failed load is not remembered";
        EXPECT_EQ(Resources::Load<Texture>("Late"), first);
        EXPECT_EQ(Resources::Load<Sprite>("Late"), Resources::Load<Sprite>("Late"));
        // A table with no sprite rows is valid and gives an atlas with zero sprites.
        WriteText(resources.File("Atlas.atlas.txt"), "texture Late.png\nsize 4 2\npixelsPerUnit 2\n");
        EXPECT_EQ(Resources::Load<SpriteAtlas>("Atlas"), Resources::Load<SpriteAtlas>("Atlas"));
        EXPECT_EQ(Resources::Load<SpriteAtlas>("Atlas")->spriteCount(), 0);
    }
    // With the file gone, a load could succeed only from a cache, so the failure below shows that
    // the texture is not carried over from the first engine.
    std::filesystem::remove(resources.File("Late.png"));
    testing_support::TestEngine next;
    testing_support::LogCapture log;
    EXPECT_FALSE(Resources::Load<Texture>("Late")) << "the next engine reads the file again";
    EXPECT_TRUE(log.Contains("no texture at \"Late\"", engine::LogLevel::Warning));
}

}  // namespace
