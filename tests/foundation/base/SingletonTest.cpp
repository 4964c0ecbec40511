/*
 * Checks how a singleton component registers itself when it wakes and lets go when it is
 * destroyed. The registration is static per type and the latest instance to wake holds it.
 * Destroying an object takes effect for readers at once, but its OnDestroy runs with the next
 * stepped frame, so the tests look on both sides of that step.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "foundation/base/Singleton.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::Singleton;

namespace {

// Each type passes itself as the template argument, which gives it a registration separate from
// the other's.
class Hud : public Singleton<Hud> {};
class Other : public Singleton<Other> {};
// Derives the wrong singleton: waking it is a programming error.
class Impostor : public Singleton<Hud> {};

struct SingletonTest : ::testing::Test {
    testing_support::TestEngine test;
};

}  // namespace

TEST_F(SingletonTest, InsIsEmptyBeforeAnyInstanceWakes) {
    EXPECT_EQ(Hud::Ins(), nullptr);
    SceneObject* object = SceneObject::Create("hud");
    object->SetActive(false);
    object->AddComponent<Hud>();
    EXPECT_EQ(Hud::Ins(), nullptr);  // not awake yet
    object->SetActive(true);
    EXPECT_EQ(Hud::Ins(), object->GetComponent<Hud>());
    EXPECT_EQ(Other::Ins(), nullptr);  // one registration per type
}

TEST_F(SingletonTest, LaterInstanceReplacesAndOnlyTheRegisteredOneClears) {
    Hud* first = SceneObject::Create("first")->AddComponent<Hud>();
    Hud* second = SceneObject::Create("second")->AddComponent<Hud>();
    EXPECT_EQ(Hud::Ins(), second);

    Destroy(first->sceneObject());
    test.StepFrames(1);  // the first one's OnDestroy has run
    EXPECT_EQ(Hud::Ins(), second);

    Destroy(second->sceneObject());
    EXPECT_EQ(Hud::Ins(), nullptr);  // at once, before its OnDestroy
    test.StepFrames(1);
    EXPECT_EQ(Hud::Ins(), nullptr);
}

TEST_F(SingletonTest, ANewInstanceSurvivesTheOldOnesLateTeardown) {
    Hud* old = SceneObject::Create("old")->AddComponent<Hud>();
    // Ins is empty from here, but old's own teardown is still pending and must not wipe out the
    // replacement registered next.
    Destroy(old->sceneObject());
    Hud* replacement = SceneObject::Create("new")->AddComponent<Hud>();
    test.StepFrames(1);  // old's OnDestroy runs after the replacement registered
    EXPECT_EQ(Hud::Ins(), replacement);
}

TEST_F(SingletonTest, ComponentOfAnotherTypeIsAnInvalidCastAndRegistersNothing) {
    testing_support::LogCapture logs;
    // The failure does not reach the caller: it is logged as an exception with the object and
    // component names, and Hud stays unregistered.
    SceneObject::Create("bad")->AddComponent<Impostor>();
    EXPECT_EQ(logs.Count(LogLevel::Exception), 1);
    EXPECT_TRUE(logs.Contains("Awake of bad (Impostor)", LogLevel::Exception));
    EXPECT_EQ(Hud::Ins(), nullptr);
}
