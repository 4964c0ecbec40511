/*
 * Pins down which lifecycle hooks a behaviour receives, in what order and in which frame. Recorder
 * components append "name.Hook" lines to a shared log, and the tests compare that log after
 * creating, toggling, destroying or pausing objects and stepping frames. Awake, OnEnable and
 * OnDisable appear at once on activation changes, while Start and the updates need a frame, and
 * the teardown after Destroy waits for the frame's end. The last tests cover component lookups and
 * the order in which objects are visited.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/Objects.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using Log = std::vector<std::string>;

// Scene objects have identity and are not copied by value; handles to them are. The move must not
// throw, or a growing std::vector would copy its handles instead of moving them.
static_assert(!std::is_copy_constructible_v<SceneObject>);
static_assert(std::is_copy_constructible_v<Ref<SceneObject>> && std::is_nothrow_move_constructible_v<Ref<SceneObject>>);
static_assert(!std::is_copy_assignable_v<Object>);

namespace {

// Fixed step 1/60 s with 1/60 s frames: exactly one fixed step per frame after the first.
struct LifecycleTest : ::testing::Test {
    Log log;  // outlives the engine, whose shutdown still reports hooks
    testing_support::TestEngine test{1.0 / 60.0, 1.0f / 60.0f};
    // Only the hooks a test is about, in order.
    Log Without(std::initializer_list<std::string> hooks) const {
        Log kept;
        for (const auto& line : log) {
            bool drop = false;
            // The dot makes the hook name match whole: "Update" drops "a.Update" but keeps
            // "a.LateUpdate" and "a.FixedUpdate".
            for (const auto& hook : hooks) drop |= line.ends_with("." + hook);
            if (!drop) kept.push_back(line);
        }
        return kept;
    }
};

}  // namespace

TEST_F(LifecycleTest, CreatedActiveRunsAwakeEnableThenStartBeforeFirstUpdate) {
    SceneObject* object = SceneObject::Create("a");
    object->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    test.StepFrames(2);
    // The first frame gives Start, Update and LateUpdate without a fixed step. The second begins
    // with FixedUpdate.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                        "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, CreatedInactiveWakesOnlyWhenActivated) {
    SceneObject* object = SceneObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>(&log, "a");
    test.StepFrames(2);
    EXPECT_TRUE(log.empty());
    object->SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    object->SetActive(false);
    // Switched off and on again before any frame: OnDisable and OnEnable repeat, Awake does not,
    // and Start still comes once, in the next frame.
    object->SetActive(true);
    test.StepFrames(1);
    EXPECT_EQ(Without({"FixedUpdate"}),
              (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentFollowsTheParent) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    child->AddComponent<Recorder>(&log, "c");
    // The child's own flag stays true; only the effective state follows the parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    // Moving under an inactive parent deactivates.
    SceneObject* other = SceneObject::Create("o");
    other->SetActive(false);
    child->transform()->SetParent(other->transform());
    // OnDisable has run inside SetParent, as no frame was stepped.
    EXPECT_EQ(log.back(), "c.OnDisable");
}

TEST_F(LifecycleTest, DestroyedInTheSameFrameNeverStartsAndTearsDownAtFrameEnd) {
    SceneObject* object = SceneObject::Create("a");
    object->AddComponent<Recorder>(&log, "a");
    Ref<SceneObject> handle(object);
    Destroy(object);
    // The handle reads as null right after Destroy, although the teardown hooks have not run yet.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));  // hooks wait for the frame's end
    test.StepFrames(1);
    // Start is missing because the object was destroyed before its first frame. OnDisable and
    // OnDestroy still pair up with the earlier OnEnable and Awake.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    // Get gives null by now, so this also checks that destroying null adds no second teardown.
    Destroy(handle.Get());  // harmless
    test.StepFrames(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(LifecycleTest, NeverActiveObjectGetsNoDestroyHook) {
    SceneObject* object = SceneObject::Create("a");
    object->SetActive(false);
    object->AddComponent<Recorder>(&log, "a");
    Destroy(object);
    test.StepFrames(1);
    // No Awake ran, so there is no OnDestroy to match it.
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsLaterBehavioursOfThePass) {
    struct Killer : Behaviour {
        Ref<SceneObject> victim;
        void Update() override { Destroy(victim.Get()); }
    };
    // The killer must be created first so that its Update runs before the victim's turn in the
    // same pass.
    SceneObject* killer = SceneObject::Create("k");
    SceneObject* victim = SceneObject::Create("v");
    killer->AddComponent<Killer>()->victim = victim;
    victim->AddComponent<Recorder>(&log, "v");
    test.StepFrames(1);
    // The victim's Start is there because starts run ahead of the updates. Its Update and
    // LateUpdate are missing, and teardown follows within the same frame.
    EXPECT_EQ(Without({"FixedUpdate"}), (Log{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

TEST_F(LifecycleTest, BehaviourCreatedDuringUpdateWaitsForTheNextFrame) {
    struct Spawner : Behaviour {
        Log* log;
        bool done = false;
        void Update() override {
            // Update runs again in the second frame; without this guard another "n" would appear
            // in the log.
            if (done) return;
            done = true;
            SceneObject::Create("n")->AddComponent<Recorder>(log, "n");
        }
    };
    SceneObject::Create("s")->AddComponent<Spawner>()->log = &log;
    test.StepFrames(1);
    // Awake and OnEnable run inside AddComponent even in the middle of an update pass, but Start
    // and the updates wait for the next frame.
    EXPECT_EQ(log, (Log{"n.Awake", "n.OnEnable"}));
    test.StepFrames(1);
    EXPECT_EQ(Without({"FixedUpdate"}), (Log{"n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourKeepsAwakeButGetsNoUpdates) {
    SceneObject* object = SceneObject::Create("a");
    auto* recorder = object->AddComponent<Recorder>(&log, "a");
    recorder->SetEnabled(false);
    test.StepFrames(2);
    // A behaviour disabled before its first frame does not get Start either; that comes after it
    // is enabled again.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    recorder->SetEnabled(true);
    test.StepFrames(1);
    EXPECT_EQ(Without({"FixedUpdate"}),
              (Log{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveBehaviours) {
    SceneObject::Create("a")->AddComponent<Recorder>(&log, "a");
    SceneObject* sleeping = SceneObject::Create("b");
    sleeping->SetActive(false);
    sleeping->AddComponent<Recorder>(&log, "b");
    test.engine().SetApplicationPaused(true);
    test.engine().SetApplicationPaused(false);
    // Called here, not left to the fixture, so that the quit and teardown hooks are in the log
    // before it is compared.
    test.engine().Shutdown();
    // "b" is absent altogether: an object that is inactive hears of neither pause nor quit.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    testing_support::LogCapture capture;
    // Created before the recorder, so the exception is thrown ahead of the recorder's Update and
    // would cut it off if it escaped.
    SceneObject::Create("t")->AddComponent<Thrower>();
    SceneObject::Create("a")->AddComponent<Recorder>(&log, "a");
    test.StepFrames(1);
    EXPECT_TRUE(capture.Contains("Update of t (Thrower): boom", LogLevel::Exception));
    EXPECT_EQ(Without({"FixedUpdate"}), (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, LookupsFindInterfacesChildrenAndParentsAndSkipDestroyed) {
    // Not a Component itself: a lookup by this type has to find the component that also derives
    // from it.
    struct Marker {
        virtual ~Marker() = default;
    };
    struct Marked : Behaviour, Marker {};
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child");
    child->transform()->SetParent(root->transform());
    auto* marked = child->AddComponent<Marked>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marked);
    // The search upwards begins at the object itself, so the child's own transform is found before
    // the root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
    EXPECT_EQ(marked->GetComponentInParent<Marked>(), marked);
    // The root counts too: its transform and the child's make 2.
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 2u);
    EXPECT_EQ(FindObjectOfType<Marked>(), marked);
    EXPECT_EQ(root->transform()->Find("child"), child->transform());
    EXPECT_EQ(marked->ToString(), "child (Marked)");
    // Only the component is destroyed. The lookups below skip it at once, with no frame stepped in
    // between.
    Destroy(marked);
    EXPECT_EQ(child->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marked>(), nullptr);
}

// Freeing an object leaves the others in creation order: lookups and the pause broadcast
// visit them as before, whichever object went.
TEST_F(LifecycleTest, DestroyingAnObjectKeepsTheOthersInCreationOrder) {
    std::vector<SceneObject*> objects;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        objects.push_back(SceneObject::Create(name));
        objects.back()->AddComponent<Recorder>(&log, name);
    }
    // The first and a middle object go. Filling the gaps with the last object would move "e" ahead
    // of "b", which the comparison would catch.
    Destroy(objects[0]);
    Destroy(objects[2]);
    // The objects are torn down at the end of this frame, and the order is checked after that.
    test.StepFrames(1);
    std::vector<std::string> found;
    for (Recorder* recorder : FindObjectsOfType<Recorder>()) found.push_back(recorder->name());
    EXPECT_EQ(found, (std::vector<std::string>{"b", "d", "e"}));
    // Drops the hooks logged so far, leaving just the pause broadcast to compare.
    log.clear();
    test.engine().SetApplicationPaused(true);
    EXPECT_EQ(log, (Log{"b.Pause", "d.Pause", "e.Pause"}));
}
