/*
 * Checks how submitted quads are ordered, merged into draw calls and filtered by layer, and how
 * sorting layers are registered. The drawing tests submit to an offscreen scene, render it and
 * then read pixels or the backend's counters. Pixel probes assume that world -1 to 1 spans 64
 * pixels, with rows counted from the top. The sorting layer test needs just an engine, since the
 * layers belong to it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using render_test::OffscreenScene;
using render_test::Rgba;

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};

// A key holds layer, order and hierarchy, compared in that turn; the greater key is drawn later
// and so ends on top.
TEST(DrawList, SortKeyDecidesOverlapWhateverTheSubmissionOrder) {
    struct Case {
        const char* what;
        engine::SortKey first;   // red, submitted first
        engine::SortKey second;  // blue, submitted second
        std::uint32_t expected;  // at the centre where both overlap
    };
    const Case cases[] = {
        {"higher order wins", {0, 5, 0}, {0, 1, 1}, Rgba(255, 0, 0)},
        {"later layer beats any order", {1, -10, 0}, {0, 100, 1}, Rgba(255, 0, 0)},
        {"hierarchy breaks ties", {0, 0, 7}, {0, 0, 3}, Rgba(255, 0, 0)},
        {"equal keys keep submission order", {0, 0, 0}, {0, 0, 0}, Rgba(0, 0, 255)},
    };
    for (const Case& c : cases) {
        OffscreenScene scene;
        scene.Quad(-0.5f, -0.5f, 0.5f, 0.5f, kRed, c.first);
        // Red covers pixels 16 to 48 both ways. Blue covers columns 24 to 56 and rows 8 to 40, so
        // (32, 32) is in both and (20, 44) in red alone.
        scene.Quad(-0.25f, -0.25f, 0.75f, 0.75f, kBlue, c.second);
        const auto frame = scene.Render();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->PixelAt(32, 32), c.expected) << c.what;
        EXPECT_EQ(frame->PixelAt(20, 44), Rgba(255, 0, 0)) << c.what << ": red alone";
        EXPECT_EQ(frame->PixelAt(2, 2), Rgba(0, 0, 0)) << c.what << ": background";
    }
}

TEST(DrawList, NeighboursSharingATextureGoOutAsOneCall) {
    OffscreenScene scene;
    // The orders differ, yet the fifty quads are neighbours after sorting and share texture and
    // material, so they merge. The additive material forces a second call: 50 * 2 + 2 = 102
    // triangles.
    for (int i = 0; i < 50; ++i) scene.Quad(-1, -1, 0, 0, kRed, {0, i, 0});
    scene.Quad(0, 0, 1, 1, kBlue, {0, 100, 0}, engine::Material::Create("Particles/Additive"));
    (void)scene.Render();
    EXPECT_EQ(scene.backend->drawCalls(), 2u);
    EXPECT_EQ(scene.backend->triangles(), 102u);
}

TEST(DrawList, CameraCullingMaskSkipsObjectLayers) {
    OffscreenScene scene;
    const engine::Vertex corners[4] = {{-1, -1, 255, 0, 0, 255, 0, 0},
                                       {-1, 1, 255, 0, 0, 255, 0, 1},
                                       {1, 1, 255, 0, 0, 255, 1, 1},
                                       {1, -1, 255, 0, 0, 255, 1, 0}};
    // This quad covers the centre in red, so a black centre shows that it was skipped.
    scene.renderer.drawList().SubmitQuad(engine::DrawSubmission{.objectLayer = 5}, corners);
    engine::RenderView view = scene.projection.ToRenderView();
    // Clears bit 5 and leaves the other bits set, so a view that sees the remaining layers still
    // drops this one.
    view.cullingMask = ~(1u << 5);
    scene.renderer.RenderFrame({view});
    EXPECT_EQ(scene.backend->ReadPixels()->PixelAt(32, 32), Rgba(0, 0, 0));
}

TEST(SortingLayer, LayersDrawInTheOrderTheyWereAddedAndBelongToTheirEngine) {
    auto test = std::make_unique<testing_support::TestEngine>();
    const int background = engine::SortingLayer::Add("TestBackground");
    const int front = engine::SortingLayer::Add("TestFront");
    EXPECT_EQ(engine::SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(engine::SortingLayer::Add("TestBackground"), background);
    EXPECT_LT(engine::SortingLayer::GetLayerValueFromID(background), engine::SortingLayer::GetLayerValueFromID(front));
    EXPECT_EQ(engine::SortingLayer::IDToName(front), "TestFront");
    // An unknown name gives 0, the same ID as "Default", so the result can't tell the two apart.
    EXPECT_EQ(engine::SortingLayer::NameToID("NoSuchLayer"), 0);
    // The first engine has to be gone before the next one starts, to show that its layers went
    // with it.
    test.reset();
    testing_support::TestEngine next;
    EXPECT_EQ(engine::SortingLayer::Names(), std::vector<std::string>{"Default"});
}

}  // namespace
