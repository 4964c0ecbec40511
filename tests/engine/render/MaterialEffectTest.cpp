/*
 * Checks what material effects do to drawn pixels, and how materials store properties and find
 * their shaders. The effect tests submit quads to an offscreen scene, render it and read pixels
 * well inside the areas they compare. World -1 to 1 covers 64 pixels, so x 0 is column 32, and
 * rows count from the top. The last two tests work on materials alone and draw nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Material.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using render_test::Blue;
using render_test::Green;
using render_test::OffscreenScene;
using render_test::Red;
using render_test::Rgba;

constexpr engine::Color32 kWhite{255, 255, 255, 255};

// Left half red, right half blue.
std::shared_ptr<engine::Texture> SplitTexture() {
    // Two pixels of four bytes each, in the order red, green, blue, alpha. The length must match
    // the 2 × 1 size passed on.
    const std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 0, 255, 255};
    return engine::Texture::FromPixels(2, 1, pixels, "split");
}

TEST(MaterialEffect, GreyOutDrawsAColouredSpriteGrey) {
    OffscreenScene scene;
    // The two quads have the same colour and sit side by side, so the material alone accounts for
    // the difference between columns 16 and 48.
    scene.Quad(-1, -1, 0, 1, engine::Color32{255, 40, 40, 255}, {}, nullptr);
    scene.Quad(0, -1, 1, 1, engine::Color32{255, 40, 40, 255}, {}, engine::Material::Create("UI/Default-Grey"));
    const auto frame = scene.Render();
    const std::uint32_t plain = frame->PixelAt(16, 32);
    const std::uint32_t grey = frame->PixelAt(48, 32);
    EXPECT_EQ(plain, Rgba(255, 40, 40));
    // Equal channels are what counts here; the weights that turn a colour into a shade of grey are
    // left open.
    EXPECT_EQ(Red(grey), Green(grey));
    EXPECT_EQ(Green(grey), Blue(grey));
    EXPECT_GT(Red(grey), 60);  // desaturated, not blacked out
}

TEST(MaterialEffect, GreyOutDesaturatesTheTextureToo) {
    OffscreenScene scene;
    scene.Quad(-1, -1, 1, 1, kWhite, {}, engine::Material::Create("UI/Default-Grey"), SplitTexture());
    const auto frame = scene.Render();
    // Column 8 falls in the red half of the texture and column 56 in the blue half, so both
    // colours must lose their hue. The vertices are white and add none.
    for (int x : {8, 56}) {
        const std::uint32_t pixel = frame->PixelAt(x, 32);
        EXPECT_EQ(Red(pixel), Blue(pixel)) << x;
        EXPECT_EQ(Red(pixel), Green(pixel)) << x;
    }
}

TEST(MaterialEffect, AdditiveAddsOntoWhatIsBelow) {
    OffscreenScene scene;
    scene.Quad(-1, -1, 1, 1, engine::Color32{0, 0, 200, 255}, {0, 0, 0});
    // The higher order puts red on top of blue. Plain blending of an opaque quad would leave (200,
    // 0, 0); adding keeps both. The two colours use different channels, so no sum reaches the
    // limit of 255.
    scene.Quad(-1, -1, 1, 1, engine::Color32{200, 0, 0, 255}, {0, 1, 0}, engine::Material::Create("Particles/Additive"));
    EXPECT_EQ(scene.Render()->PixelAt(32, 32), Rgba(200, 0, 200));
}

TEST(MaterialEffect, ClipCutsToTheWorldRectangle) {
    OffscreenScene scene;
    auto clip = engine::Material::Create("UI/Clip");
    // The rectangle is in world units with y upwards: x up to 0 ends at column 32, and y up to 0.5
    // starts at row 16. So (10, 40) is inside, and row 10 lies above it.
    clip->SetVector(engine::Material::kClipRect, engine::Vector4{-1, -1, 0, 0.5f});  // xMin, yMin, xMax, yMax
    scene.Quad(-1, -1, 1, 1, kWhite, {}, clip);
    const auto frame = scene.Render();
    EXPECT_EQ(frame->PixelAt(10, 40), Rgba(255, 255, 255)) << "inside";
    EXPECT_EQ(frame->PixelAt(40, 40), Rgba(0, 0, 0)) << "right of the clip";
    EXPECT_EQ(frame->PixelAt(10, 10), Rgba(0, 0, 0)) << "above the clip";
}

TEST(MaterialEffect, UvScrollMovesTheTextureByItsOffsetAndRepeats) {
    struct Case {
        float offset;
        std::uint32_t left;
        std::uint32_t right;
    };
    // Column 8 samples u = 8 / 64 = 0.125. An offset of 0.5 moves that to 0.625, in the blue half,
    // and column 56 goes from 0.875 to 1.375, which repeats as 0.375, in the red half. A whole
    // offset of 3 changes nothing. Since 0.5 and -0.5 both swap the halves, these cases don't fix
    // the direction of scrolling.
    for (const Case& c : {Case{0, Rgba(255, 0, 0), Rgba(0, 0, 255)}, Case{0.5f, Rgba(0, 0, 255), Rgba(255, 0, 0)},
                          Case{3.0f, Rgba(255, 0, 0), Rgba(0, 0, 255)}, Case{-0.5f, Rgba(0, 0, 255), Rgba(255, 0, 0)}}) {
        OffscreenScene scene;
        auto scroll = engine::Material::Create("Unlit/UVScroll");
        scroll->SetMainTexture(SplitTexture());
        scroll->SetMainTextureOffset({c.offset, 0});
        // The quad is given no texture, so the one sampled is the material's main texture.
        scene.Quad(-1, -1, 1, 1, kWhite, {}, scroll);
        const auto frame = scene.Render();
        EXPECT_EQ(frame->PixelAt(8, 32), c.left) << c.offset;
        EXPECT_EQ(frame->PixelAt(56, 32), c.right) << c.offset;
    }
}

TEST(MaterialEffect, TintColourMultipliesVertexColours) {
    OffscreenScene scene;
    auto tinted = engine::Material::Create("Sprites/Default");
    tinted->SetColor(engine::Color{1, 0.5f, 0, 1});
    scene.Quad(-1, -1, 1, 1, kWhite, {}, tinted);
    const std::uint32_t pixel = scene.Render()->PixelAt(32, 32);
    EXPECT_EQ(Red(pixel), 255);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(Green(pixel), 128, 1);
    EXPECT_EQ(Blue(pixel), 0);
}

TEST(Material, PropertiesReadTheirNeutralValuesUntilSet) {
    engine::Material material(engine::Shader::Default());
    EXPECT_EQ(material.color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(material.GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), engine::Vector2(1, 1));
    EXPECT_FALSE(material.mainTexture());
    // Reading "_Glow" above must not create it: a property exists once it has been set.
    EXPECT_FALSE(material.HasProperty("_Glow"));
    material.SetFloat("_Glow", 2.5f);
    material.SetTextureOffset("_Mask", {0.25f, 0});
    EXPECT_EQ(material.GetFloat("_Glow"), 2.5f);
    EXPECT_EQ(material.GetTextureOffset("_Mask"), engine::Vector2(0.25f, 0));
    // Setting an offset is enough for the property to count as present, even with no texture
    // assigned.
    EXPECT_TRUE(material.HasProperty("_Mask"));
}

TEST(Material, UnknownShaderFallsBackToDefaultWithAnError) {
    // The capture has to start before the material is created, or the error would be missed.
    testing_support::LogCapture log;
    const auto material = engine::Material::Create("No/Such");
    EXPECT_EQ(material->shader().effect(), engine::MaterialEffect::Default);
    EXPECT_TRUE(log.Contains("No/Such", engine::LogLevel::Error));
    EXPECT_EQ(engine::Shader::Find("UI/Default-Grey")->effect(), engine::MaterialEffect::GreyOut);
}

}  // namespace
