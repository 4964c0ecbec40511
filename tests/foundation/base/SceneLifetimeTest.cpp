/*
 * Checks two components that decide how long a scene object lives, one across a scene load and one
 * at the moment it wakes.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "foundation/base/DestroyOnAwake.h"
#include "foundation/base/DontDestroyThis.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(SceneLifetimeTest, DontDestroyThisKeepsItsTreeThroughASceneLoad) {
    testing_support::TestEngine test;
    SceneManager::Register("LifetimeEmpty", [] {});
    SceneObject* root = SceneObject::Create("kept root");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(root->transform());
    // Sits on the child while the root is what gets checked, so the protection has to reach up the
    // whole tree.
    child->AddComponent<foundation::DontDestroyThis>();
    Ref<SceneObject> kept(root);
    Ref<SceneObject> dropped(SceneObject::Create("scene object"));

    SceneManager::LoadSceneAsync("LifetimeEmpty");
    test.StepFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST(SceneLifetimeTest, DestroyOnAwakeGoesAtOnceWhenItWakes) {
    testing_support::TestEngine test;
    SceneObject* object = SceneObject::Create("placeholder");
    // Adding the component to an inactive object delays its waking until SetActive(true), so the
    // handle can be checked before and after.
    object->SetActive(false);
    object->AddComponent<foundation::DestroyOnAwake>();
    Ref<SceneObject> handle(object);
    EXPECT_TRUE(handle);
    object->SetActive(true);
    EXPECT_FALSE(handle);
    EXPECT_EQ(SceneObject::FindByName("placeholder"), nullptr);
}
