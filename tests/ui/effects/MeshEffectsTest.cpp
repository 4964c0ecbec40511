/*
 * Tests effects that build or reshape meshes by comparing exact vertex positions. Two image
 * effects are applied to a plain square of 100 × 100, and the mask and hole effects convert screen
 * pixels to camera units through the camera from WideCamera. With that camera 100 pixels are one
 * unit, which explains the expected numbers. Vertex order is part of what is checked, so an effect
 * that draws the same shape in another order fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "ui/effects/ClipImageByMoveVert.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/PotSprite.h"
#include "ui/effects/QuadMask.h"
#include "ui/effects/SoulStoneClipEffect.h"

using namespace engine;
using namespace ui;

namespace {

// A 100 × 100 simple image with its bottom-left corner at its origin.
Image* SquareImage() {
    SceneObject* object = SceneObject::CreateWith<RectTransform>("square");
    RectTransform* rect = RectTransform::Of(object);
    // With the pivot at the bottom left, the vertices run from 0 to 100 instead of -50 to 50.
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    return object->AddComponent<Image>();
}

std::vector<Vector2> Positions(const UIMesh& mesh) {
    std::vector<Vector2> points;
    for (const UIVertex& v : mesh) points.emplace_back(v.position.x, v.position.y);
    return points;
}

// A camera 10 units wide on a 1000 × 500 screen (orthographic size 2.5).
Camera* WideCamera() {
    Screen::SetOutput(1000, 500, 96);
    SceneObject* object = SceneObject::Create("camera");
    object->transform()->SetPosition({3, 1, -10});
    auto* camera = object->AddComponent<Camera>();
    // The orthographic size is half the height, so the view is 5 units high and, at an aspect of
    // 1000 / 500 = 2, 10 wide.
    camera->SetOrthographicSize(2.5f);
    return camera;
}

}  // namespace

TEST(MeshEffectsTest, CornerCutKeepsTheRectangleWithoutTwoCorners) {
    testing_support::TestEngine test;
    Image* image = SquareImage();
    image->sceneObject()->AddComponent<SoulStoneClipEffect>();
    const std::vector<Vector2> cut{{0, 25}, {0, 100}, {75, 100}, {75, 100}, {25, 0}, {0, 25},
                                   {75, 100}, {100, 75}, {100, 0}, {100, 0}, {25, 0}, {75, 100}};
    EXPECT_EQ(Positions(image->Mesh()), cut);
}

TEST(MeshEffectsTest, CornerMoverMovesOnlyItsCorners) {
    testing_support::TestEngine test;
    Image* image = SquareImage();
    auto* mover = image->sceneObject()->AddComponent<ClipImageByMoveVert>();
    mover->LT = {10, 0};
    // LT is a plain field and cannot notify the image, so the mesh has to be marked for
    // rebuilding.
    image->SetVerticesDirty();
    // Two triangles, with the bottom-left and top-right corners listed twice. Only the top-left
    // one moves, from (0, 100) to (10, 100).
    const std::vector<Vector2> moved{{0, 0}, {10, 100}, {100, 100}, {100, 100}, {100, 0}, {0, 0}};
    EXPECT_EQ(Positions(image->Mesh()), moved);

    testing_support::LogCapture log;
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.6f);
    (void)image->Mesh();
    // The message says that the component works only on simple images, and a filled one breaks
    // that rule.
    EXPECT_TRUE(log.Contains("这个组件只能用在simple的image上", LogLevel::Error));
}

TEST(MeshEffectsTest, AMaskSetToTheWholeScreenLeavesNoFrame) {
    testing_support::TestEngine test;
    Camera* camera = WideCamera();
    SceneObject* maskObject = SceneObject::Create("mask");
    // As a child of the camera the mask works in camera coordinates, so the camera's position (3,
    // 1) does not appear in the results.
    maskObject->transform()->SetParent(camera->transform(), false);
    auto* mask = maskObject->AddComponent<QuadMask>();
    mask->Camera = camera;
    test.StepFrames(1);
    mask->Set({0, 0, 1000, 500});
    const std::vector<Vector3>& v = maskObject->GetComponent<MeshFilter>()->mesh()->vertices();
    ASSERT_EQ(v.size(), 8u);
    // Vertices 0 to 3 and 4 to 7 are the inner and outer rectangles in matching order. When each
    // pair coincides, the frame between them has no area.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, v[i + 4].x, 1e-4) << i;
        EXPECT_NEAR(v[i].y, v[i + 4].y, 1e-4) << i;
    }
    EXPECT_NEAR(v[2].x - v[0].x, 10, 1e-4);

    mask->Set({450, 200, 100, 100});  // a hole of 1 × 1 units in the middle
    EXPECT_NEAR(mask->rect.width, 1, 1e-4);
    // The hole starts 50 pixels left of the screen's centre at 500, so (450 - 500) / 100 = -0.5; y
    // follows from (200 - 250) / 100.
    EXPECT_NEAR(mask->rect.x, -0.5f, 1e-4);
    EXPECT_NEAR(mask->rect.y, -0.5f, 1e-4);
}

TEST(MeshEffectsTest, WorldCornersAreValuesOfTheirOwn) {
    testing_support::TestEngine test;
    Camera* camera = WideCamera();
    const auto near = QuadMask::GetWorldCorners(*camera, 1);
    const auto far = QuadMask::GetWorldCorners(*camera, 5);
    // Corner 0 is the bottom left: x = 3 - 5, y = 1 - 2.5, z = -10 + 1. An orthographic view does
    // not widen with distance, so the farther corners differ only in z.
    EXPECT_EQ(near[0], Vector3(-2, -1.5f, -9));  // the second call left the first alone
    EXPECT_EQ(far[2], Vector3(8, 3.5f, -5));
}

TEST(MeshEffectsTest, ADarkHoleWithoutItsCameraOrMeshLogsAndDoesNothing) {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    auto* hole = SceneObject::Create("hole")->AddComponent<DarkHole>();
    // The instance is available at once, before any frame has run.
    EXPECT_EQ(DarkHole::ins(), hole);
    test.StepFrames(1);
    EXPECT_TRUE(log.Contains("camera is null ,darkhole will be disable!", LogLevel::Error));

    hole->cam = WideCamera();
    auto mesh = std::make_shared<Mesh>();
    // All twelve vertices start out equal, so the distances checked below can only come from Set.
    mesh->SetVertices(std::vector<Vector3>(12));
    hole->sceneObject()->AddComponent<MeshFilter>()->SetMesh(mesh);
    hole->Set({450, 200, 100, 100});
    const std::vector<Vector3>& v = mesh->vertices();
    EXPECT_NEAR(v[6].x, -0.5f, 1e-4);   // the hole's bottom-left
    EXPECT_NEAR(v[8].y, 0.5f, 1e-4);    // its top-right, twice over
    EXPECT_NEAR(v[0].x - v[1].x, 10, 1e-4);  // the view's top edge
    EXPECT_EQ(mesh->colors()[11], Color(1, 1, 1, 0.5f));
}

TEST(MeshEffectsTest, PotSpriteIsAQuadOfItsPixelSize) {
    testing_support::TestEngine test;
    auto* sprite = SceneObject::Create("pot")->AddComponent<PotSprite>();
    sprite->SetSize({256, 128});
    test.StepFrames(1);
    const std::vector<Vector3>& v = sprite->GetComponent<MeshFilter>()->mesh()->vertices();
    // A hundred pixels make one unit: 256 × 128 becomes 2.56 × 1.28, centred on the origin and
    // listed clockwise from the bottom left.
    const std::vector<Vector3> quad{{-1.28f, -0.64f, 0}, {-1.28f, 0.64f, 0}, {1.28f, 0.64f, 0}, {1.28f, -0.64f, 0}};
    EXPECT_EQ(v, quad);
}
