/*
 * Draws scene objects through the whole engine into a headless 64 × 64 display and compares single
 * pixels. The fixture connects a display, a test engine and a RenderSystem and sets up the main
 * camera; Brick() adds a sprite to the scene, and Frame() steps the engine once and reads the
 * picture back. Changes to an object therefore show only in the next Frame(). World y points up
 * while pixel rows count from the top, so world (0.5, 0.5) is pixel (48, 16).
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestEngine.h"

namespace {

using render_test::Blue;
using render_test::Green;
using render_test::Red;
using render_test::Rgba;

// A headless 64 × 64 screen with a main camera of size 1 at (0, 0, -10): 32 pixels per unit.
struct SceneRenderTest : ::testing::Test {
    SceneRenderTest() {
        test.engine().AddSystem(render);
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(1);
        camera->SetBackgroundColor(engine::Color::Black());
    }
    // Members are destroyed in reverse order, render before test. Without this call the engine
    // would still know a system that no longer exists.
    ~SceneRenderTest() override { test.engine().RemoveSystem(render); }

    // A white square sprite of one unit.
    static std::shared_ptr<engine::Sprite> Square() {
        static const auto sprite = engine::Sprite::Create({.texture = engine::Texture::White(), .pixelsPerUnit = 1});
        return sprite;
    }

    // The sprite is one unit wide, so a brick at the origin covers pixels 16 up to 48 both ways.
    engine::SpriteRenderer* Brick(const char* name, engine::Vector3 position, engine::Color color, int order = 0) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite(Square());
        sprite->SetColor(color);
        sprite->SetSortingOrder(order);
        return sprite;
    }

    std::shared_ptr<engine::Texture> Frame() {
        test.StepFrames(1);
        return display->backend().ReadPixels();
    }

    // Must be declared before render, whose initialiser dereferences it; members are initialised
    // in the order of declaration.
    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 64, .height = 64});
    testing_support::TestEngine test;
    engine::RenderSystem render{*display};
    engine::Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, SortingOrderLayerAndHierarchyDecideOverlap) {
    auto* red = Brick("red", {0, 0, 0}, engine::Color::Red(), 1);
    // Blue covers x from 24 to 56 and red from 16 to 48, so pixel 32 lies in both and shows which
    // is on top.
    auto* blue = Brick("blue", {0.25f, 0, 0}, engine::Color::Blue(), 0);
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(255, 0, 0)) << "higher order on top";
    blue->SetSortingOrder(2);
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(0, 0, 255));
    // Red still has order 1 against blue's 2, so only the layer can bring it to the front.
    const int front = engine::SortingLayer::Add("SceneFront");
    red->SetSortingLayerID(front);
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(255, 0, 0)) << "a later layer beats any order";
    // Equal keys: a child draws over its parent, later siblings over earlier ones.
    red->SetSortingLayerID(0);
    // With layer, order and z made equal, the hierarchy alone decides which one is on top.
    red->SetSortingOrder(0);
    blue->SetSortingOrder(0);
    blue->transform()->SetParent(red->transform());
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(0, 0, 255));
    blue->transform()->SetParent(nullptr);
    red->transform()->SetParent(blue->transform());
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(255, 0, 0));
    // The transform places the sprite: red is centred at 0.25 now (its parent's position).
    EXPECT_EQ(Frame()->PixelAt(14, 32), Rgba(0, 0, 0));
}

TEST_F(SceneRenderTest, GreyOutMaterialDrawsTheSpriteGrey) {
    // Red and green differ in the tint, so equal channels in the pixel come from the material. The
    // lower bound rules out a black pixel, which would also have equal channels.
    auto* brick = Brick("locked", {0, 0, 0}, engine::Color(1, 0.2f, 0.2f, 1));
    brick->SetSharedMaterial(engine::Material::Create("UI/Default-Grey"));
    const std::uint32_t pixel = Frame()->PixelAt(32, 32);
    EXPECT_EQ(Red(pixel), Green(pixel));
    EXPECT_EQ(Green(pixel), Blue(pixel));
    EXPECT_GT(Red(pixel), 40);
}

TEST_F(SceneRenderTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = engine::Material::Create("Sprites/Default");
    auto* a = Brick("a", {-0.5f, 0, 0}, engine::Color::White());
    auto* b = Brick("b", {0.5f, 0, 0}, engine::Color::White());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // material() gives b a copy of its own, so the green tint reaches neither the shared material
    // nor a.
    b->material()->SetColor(engine::Color::Green());
    EXPECT_EQ(shared->color(), engine::Color::White());
    const auto frame = Frame();
    EXPECT_EQ(frame->PixelAt(16, 32), Rgba(255, 255, 255));
    EXPECT_EQ(frame->PixelAt(48, 32), Rgba(0, 255, 0));
}

TEST_F(SceneRenderTest, ClipMaterialOnAMeshCutsToItsRectangle) {
    engine::SceneObject* object = engine::SceneObject::Create("mask");
    auto mesh = std::make_shared<engine::Mesh>();
    // The quad fills the camera's whole view, so dark pixels come from the clip rectangle and not
    // from the shape.
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0, 7, 8, 9});  // the last triangle points nowhere
    object->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    auto clip = engine::Material::Create("UI/Clip");
    clip->SetVector(engine::Material::kClipRect, {0, 0, 1, 1});
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(clip);
    auto frame = Frame();
    EXPECT_EQ(frame->PixelAt(48, 16), Rgba(255, 255, 255)) << "upper right quarter";
    EXPECT_EQ(frame->PixelAt(16, 16), Rgba(0, 0, 0));
    EXPECT_EQ(frame->PixelAt(48, 48), Rgba(0, 0, 0));
    // The same mesh object is changed after it was drawn; the renderer has to pick up the new
    // colours without another SetMesh().
    mesh->SetColors({engine::Color::Red(), engine::Color::Red(), engine::Color::Red(), engine::Color::Red()});
    EXPECT_EQ(Frame()->PixelAt(48, 16), Rgba(255, 0, 0)) << "a changed mesh is drawn anew";
}

TEST_F(SceneRenderTest, TextMeshDrawsGlyphsLaidOutOnce) {
    auto* number = engine::SceneObject::Create("number")->AddComponent<engine::TextMesh>();
    number->SetText("88");
    number->SetFontSize(24);
    number->SetCharacterSize(0.3125f);  // 0.03125 units per font pixel × 32 pixels per unit: drawn 1:1
    number->SetColor(engine::Color::Yellow());
    auto frame = Frame();
    int lit = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) lit += Red(frame->PixelAt(x, y)) > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 60);
    const int rendered = engine::Font::Default()->renderedGlyphCount();
    test.StepFrames(5);
    EXPECT_EQ(engine::Font::Default()->renderedGlyphCount(), rendered) << "no glyph rendered per frame";
    EXPECT_GT(number->textSize().x, 0);
}

TEST_F(SceneRenderTest, CameraFollowsItsObjectAndCullsLayers) {
    // The brick spans x from 2.5 to 3.5, outside the view from -1 to 1 until the camera moves to x
    // = 3.
    auto* brick = Brick("brick", {3, 0, 0}, engine::Color::Red());
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(0, 0, 0));
    camera->transform()->SetPosition({3, 0, -10});
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(255, 0, 0));
    EXPECT_EQ(engine::Camera::main(), camera);
    // (3.5 - 3) × 32 + 32 = 48. Screen y counts from the bottom, so 0.5 up is also 48, where the
    // pixel row would be 16.
    const engine::Vector3 screen = camera->WorldToScreenPoint({3.5f, 0.5f, 0});
    EXPECT_FLOAT_EQ(screen.x, 48);
    EXPECT_FLOAT_EQ(screen.y, 48);
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(world.x, 3.5f, 1e-5f);
    EXPECT_NEAR(world.y, 0.5f, 1e-5f);
    brick->sceneObject()->SetLayer(5);
    // All bits but bit 5 stay set, so the camera skips just layer 5, where the brick now is.
    camera->SetCullingMask(~(1u << 5));
    EXPECT_EQ(Frame()->PixelAt(32, 32), Rgba(0, 0, 0));
}

TEST_F(SceneRenderTest, CamerasDrawInDepthOrderIntoTheirRectangles) {
    Brick("brick", {0, 0, 0}, engine::Color::Red());
    engine::SceneObject* second = engine::SceneObject::Create("UI Camera");
    // Ten units away, the second camera does not see the brick, so its half shows background only.
    second->transform()->SetPosition({10, 0, -10});
    auto* overlay = second->AddComponent<engine::Camera>();
    overlay->SetDepth(1);
    overlay->SetOrthographicSize(1);
    // The right half of the screen, from pixel 32. Red at 20 shows that the clear of this camera
    // stays inside its rectangle; blue at 50 shows that it draws after the main camera, whose
    // background is black.
    overlay->SetRect({0.5f, 0, 0.5f, 1});
    overlay->SetBackgroundColor(engine::Color::Blue());
    const auto frame = Frame();
    EXPECT_EQ(frame->PixelAt(20, 32), Rgba(255, 0, 0));
    EXPECT_EQ(frame->PixelAt(50, 32), Rgba(0, 0, 255));
    EXPECT_EQ(engine::Camera::allCameras().size(), 2u);
    second->SetActive(false);
    EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
}

}  // namespace
