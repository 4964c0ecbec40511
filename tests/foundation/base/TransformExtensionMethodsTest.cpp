/*
 * Checks the transform helpers on small hierarchies built in a test engine: single-axis setters,
 * searches by name, clearing of children, scale compensation and screen projection. Parents are
 * given offsets, rotations or scales so that world and local results differ and a mix-up of the
 * two would show. Destruction tests hold weak handles, because raw pointers must not be read once
 * a frame has freed the objects. The projection test also changes the static screen output and
 * restores it.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/base/SceneObjectExtension.h"
#include "foundation/base/TransformExtensionMethods.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using X = foundation::TransformExtensionMethods;

namespace {

struct TransformExtensionMethodsTest : ::testing::Test {
    testing_support::TestEngine test;

    static Transform* Child(Transform* parent, const std::string& name) {
        Transform* child = SceneObject::Create(name)->transform();
        child->SetParent(parent, false);
        return child;
    }
};

// Has no state or behaviour; it gives the component lookup a type to find.
struct Marker : Behaviour {};

}  // namespace

TEST_F(TransformExtensionMethodsTest, OneAxisSettersKeepTheOtherAxes) {
    Transform* parent = SceneObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    Transform* t = Child(parent, "t");
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({4, 5, 6});

    // The parent stands at x = 10, so world 20 has to become local 10, with y and z untouched.
    X::SetPositionX(*t, 20);  // world
    EXPECT_EQ(t->position(), (Vector3{20, 2, 3}));
    EXPECT_EQ(t->localPosition(), (Vector3{10, 2, 3}));
    X::SetPositionY(*t, 7);
    X::SetPositionZ(*t, 8);
    EXPECT_EQ(t->position(), (Vector3{20, 7, 8}));
    X::SetLocalPositionX(*t, 0);
    X::SetLocalPositionY(*t, 1);
    X::SetLocalPositionZ(*t, 2);
    EXPECT_EQ(t->localPosition(), (Vector3{0, 1, 2}));
    X::SetLocalScaleX(*t, 1);
    X::SetLocalScaleZ(*t, 3);
    // The y scale is still the 5 set at the start, which shows that the x and z setters left it
    // alone.
    EXPECT_EQ(t->localScale(), (Vector3{1, 5, 3}));
    X::SetLocalScaleY(*t, 2);
    EXPECT_EQ(t->localScale(), (Vector3{1, 2, 3}));
    X::SetUniformLocalScale(*t, 0.5f);
    EXPECT_EQ(t->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TransformExtensionMethodsTest, EulerSettersWorkInWorldAndLocalSpace) {
    Transform* parent = SceneObject::Create("parent")->transform();
    parent->SetEulerAngles({0, 0, 30});
    Transform* t = Child(parent, "t");
    // The parent is turned by 30 degrees, so a world angle of 90 leaves 60 locally; below, a local
    // 10 reads as 40 in the world.
    X::SetEulerAngleZ(*t, 90);
    EXPECT_NEAR(t->eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(t->localEulerAngles().z, 60, 1e-3);
    X::SetLocalEulerAngleZ(*t, 10);
    EXPECT_NEAR(t->eulerAngles().z, 40, 1e-3);
    X::SetLocalEulerAngleX(*t, 20);
    X::SetLocalEulerAngleY(*t, 45);
    // Compares rotations and not angles, since one rotation can be written as several sets of
    // angles.
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(20, 45, 10));

    Transform* root = SceneObject::Create("root")->transform();
    root->SetEulerAngles({10, 20, 30});
    X::SetEulerAngleX(*root, 50);
    EXPECT_EQ(root->rotation(), Quaternion::Euler(50, 20, 30));
    X::SetEulerAngleY(*root, 60);
    EXPECT_EQ(root->rotation(), Quaternion::Euler(50, 60, 30));
}

TEST_F(TransformExtensionMethodsTest, FindOrCreateFindsByPathOrMakesAResetChild) {
    Transform* root = SceneObject::Create("root")->transform();
    // The offset and scale make a proper reset visible: a child at local zero stands at world (5,
    // 5, 0) with local scale one.
    root->SetPosition({5, 5, 0});
    root->SetLocalScale({2, 2, 2});
    Transform* panel = Child(root, "Panel");
    Transform* button = Child(panel, "Button");
    EXPECT_EQ(X::FindOrCreate(*root, "Panel/Button"), button);

    Transform* made = X::FindOrCreate(*root, "Badge");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(made->sceneObject()->name(), "Badge");
    EXPECT_EQ(made->localPosition(), Vector3::Zero());
    EXPECT_EQ(made->localScale(), Vector3::One());
    EXPECT_EQ(made->position(), (Vector3{5, 5, 0}));
    // The second call finds the child made by the first and adds no twin.
    EXPECT_EQ(X::FindOrCreate(*root, "Badge"), made);
}

TEST_F(TransformExtensionMethodsTest, FindInAllChildSearchesActiveDescendantsDepthFirst) {
    Transform* root = SceneObject::Create("root")->transform();
    Transform* a = Child(root, "a");
    // Two descendants share the name Icon, so the result reveals the search order.
    Transform* deepIcon = Child(a, "Icon");
    Transform* b = Child(root, "b");
    Child(b, "Icon");
    Transform* hidden = Child(root, "hidden");
    Child(hidden, "Secret");
    // The object called Secret is itself switched on; its inactive parent is what hides it from
    // the search.
    hidden->sceneObject()->SetActive(false);

    EXPECT_EQ(X::FindInAllChild(*root, "Icon"), deepIcon);  // a's subtree comes before b
    // The search includes the transform it starts from.
    EXPECT_EQ(X::FindInAllChild(*root, "root"), root);
    EXPECT_EQ(X::FindInAllChild(*root, "Ico"), nullptr);     // exact only
    EXPECT_EQ(X::FindInAllChild(*root, "Secret"), nullptr);  // under an inactive child
    // The fuzzy search accepts a name that contains the text, so con matches Icon.
    EXPECT_EQ(X::FindInAllChildFuzzy(*root, "con"), deepIcon);
    EXPECT_EQ(X::FindInAllChildFuzzy(*root, "icon"), nullptr);  // ordinal: case matters
}

TEST_F(TransformExtensionMethodsTest, DestroyAllChildrenTakesDirectChildrenAtTheFramesEnd) {
    Transform* root = SceneObject::Create("root")->transform();
    Transform* a = Child(root, "a");
    Transform* grandChild = Child(a, "g");
    Transform* b = Child(root, "b");
    // These handles turn false as soon as their object is destroyed, and can still be asked after
    // it is freed.
    Ref<SceneObject> aRef(a->sceneObject()), bRef(b->sceneObject()), gRef(grandChild->sceneObject());
    X::DestroyAllChildren(*root);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    // The grandchild was not destroyed directly; it goes together with its parent.
    EXPECT_FALSE(gRef);
    EXPECT_FALSE(root->sceneObject()->IsDestroyed());
    // The children leave the root's list when the frame ends, so the count is read after this
    // step.
    test.StepFrames(1);
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(TransformExtensionMethodsTest, CounteractLocalScaleDividesOutEveryAncestor) {
    Transform* root = SceneObject::Create("root")->transform();
    root->SetLocalScale({0.5f, 1, 1});
    Transform* parent = Child(root, "parent");
    parent->SetLocalScale({2, 4, 1});
    Transform* t = Child(parent, "t");
    t->SetLocalScale({9, 9, 9});
    // The ancestors' scales multiply to x 0.5 * 2 = 1, y 1 * 4 = 4 and z 1, so the local scale
    // becomes (1, 1/4, 1). The old value of 9 plays no part, and the result is both returned and
    // applied.
    EXPECT_EQ(X::CounteractLocalScale(*t), (Vector3{1, 0.25f, 1}));
    EXPECT_EQ(t->localScale(), (Vector3{1, 0.25f, 1}));
    EXPECT_EQ(t->lossyScale(), Vector3::One());
    // The root has no ancestor to divide by, so the vector passed in comes back as it was.
    EXPECT_EQ(X::CounteractLocalScaleRecursion(*root, {3, 3, 3}), (Vector3{3, 3, 3}));
}

TEST_F(TransformExtensionMethodsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    SceneObject* object = SceneObject::Create("o");
    Marker* added = foundation::SceneObjectExtension::GetOrAddComponent<Marker>(*object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(foundation::SceneObjectExtension::GetOrAddComponent<Marker>(*object), added);
    // Counts the components as well, since the same pointer alone would not rule out an extra one.
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
}

TEST_F(TransformExtensionMethodsTest, ScreenPosProjectsThroughTheMainCamera) {
    // Saved because the screen output is static; the last line puts it back for later tests.
    const int width = Screen::width(), height = Screen::height();
    const float dpi = Screen::dpi();
    Screen::SetOutput(540, 960, 96);
    Transform* ball = SceneObject::Create("ball")->transform();
    ball->SetPosition({1, 2, 0});
    {
        testing_support::LogCapture logs;
        // Without a main camera the answer is zero plus a logged error, not an exception.
        EXPECT_EQ(X::ScreenPos(*ball), Vector2::Zero());
        EXPECT_TRUE(logs.Contains("there is no main camera", LogLevel::Error));
    }

    SceneObject* cameraObject = SceneObject::Create("camera");
    // The tag is what makes this camera the main one.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(4.8f);  // 100 pixels a unit
    // The view is 9.6 units high over 960 pixels, so 100 pixels a unit. From the screen centre
    // (270, 480), the ball at (1, 2) lands on (270 + 100, 480 + 200).
    EXPECT_EQ(X::ScreenPos(*ball), (Vector2{370, 680}));
    // The same point as a share of the screen's width and height.
    EXPECT_EQ(X::ScreenPosRate(*ball), (Vector2{370.0f / 540, 680.0f / 960}));
    Screen::SetOutput(width, height, dpi);
}
