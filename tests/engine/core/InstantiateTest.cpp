/*
 * Copies scene objects with Instantiate and compares the copy with its original. References into
 * the copied tree must point at the copy's own parts, and references out of it must stay as they
 * were. The other tests cover waking, copying by way of a component, and components that cannot be
 * copied.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Points at an object of its tree and at one outside it.
struct Linker : Behaviour {
    Ref<SceneObject> inside;
    Ref<SceneObject> outside;
    Ref<Transform> transformInside;
    std::vector<Ref<Component>> listed;
    int setting = 0;
};

// The unique_ptr member removes the copy constructor, which makes this component one that
// Instantiate cannot duplicate.
struct Uncopyable : Behaviour {
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

struct InstantiateTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine
    testing_support::TestEngine test;
};

}  // namespace

TEST_F(InstantiateTest, DeepCopyRemapsReferencesInsideTheTree) {
    SceneObject* outsider = SceneObject::Create("outsider");
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(root->transform());
    child->transform()->SetLocalPosition({1, 2, 0});
    child->SetTag("Brick");
    child->SetLayer(8);
    auto* linker = root->AddComponent<Linker>();
    linker->inside = child;
    linker->outside = outsider;
    linker->transformInside = child->transform();
    // One entry inside the tree and one outside, to show that references in a vector are remapped
    // one by one.
    linker->listed = {child->transform(), outsider->transform()};
    linker->setting = 7;

    SceneObject* copy = Instantiate(root, Vector3{10, 0, 0}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, root);
    auto* copiedLinker = copy->GetComponent<Linker>();
    ASSERT_NE(copiedLinker, nullptr);
    SceneObject* copiedChild = copy->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(copiedLinker->inside.Get(), copiedChild);
    EXPECT_EQ(copiedLinker->transformInside.Get(), copiedChild->transform());
    EXPECT_EQ(copiedLinker->listed[0].Get(), copiedChild->transform());
    EXPECT_EQ(copiedLinker->listed[1].Get(), outsider->transform());
    EXPECT_EQ(copiedLinker->outside.Get(), outsider);
    EXPECT_EQ(copiedLinker->setting, 7);
    EXPECT_EQ(copiedChild->tag(), "Brick");
    EXPECT_EQ(copiedChild->layer(), 8);
    // The child keeps its local (1, 2, 0) under a root now at (10, 0, 0), which gives (11, 2, 0).
    EXPECT_EQ(copiedChild->transform()->position(), (Vector3{11, 2, 0}));
    EXPECT_NE(copiedChild->GetInstanceID(), child->GetInstanceID());
    // The original is untouched.
    EXPECT_EQ(linker->inside.Get(), child);
}

TEST_F(InstantiateTest, CopyWakesLikeANewObjectAndComponentFormReturnsItsCounterpart) {
    SceneObject* original = SceneObject::Create("o");
    // Deactivated before the component is added, so that Awake does not run on the original and
    // the log starts empty.
    original->SetActive(false);
    auto* recorder = original->AddComponent<Recorder>(&log, "o");
    // Passing a component copies the object that owns it and returns the matching component of the
    // copy.
    Recorder* copied = Instantiate(recorder);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, recorder);
    EXPECT_TRUE(log.empty());  // the original was inactive, so is the copy
    copied->sceneObject()->SetActive(true);
    // The copy writes to the same log under the same name. A single pair of entries shows that the
    // original stayed asleep.
    EXPECT_EQ(log, (std::vector<std::string>{"o.Awake", "o.OnEnable"}));
}

TEST_F(InstantiateTest, UncopyableComponentIsLeftOutWithAnError) {
    testing_support::LogCapture capture;
    SceneObject* original = SceneObject::Create("o");
    original->AddComponent<Uncopyable>();
    SceneObject* copy = Instantiate(original);
    // The copy is still made, only without the component.
    EXPECT_EQ(copy->GetComponent<Uncopyable>(), nullptr);
    EXPECT_TRUE(capture.Contains("cannot be copied", LogLevel::Error));
}
