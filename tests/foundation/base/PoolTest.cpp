/*
 * Drives the pool component inside a test engine and checks which copy a spawn hands out, where it
 * is placed, what it hangs under and whether it is active. Templates are made in the engine's
 * template world, while spawned copies are compared through their transforms and flags. Listeners
 * on the templates' copies write to one vector owned by the fixture, so a test can read the order
 * of notices across spawns. Bad arguments are checked by the text of the thrown exception, unknown
 * instances by captured log lines. A destroyed object stays readable until a frame is stepped, and
 * several tests depend on that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "foundation/base/IPoolObject.h"
#include "foundation/base/Pool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::Pool;

namespace {

// Notes every pool notice with the object's activity at that moment.
struct PoolListener : Behaviour, foundation::IPoolObject {
    // Borrowed from the fixture. MakeTemplate sets it on the template, and spawned copies carry
    // the same pointer, which is how their notices reach the fixture's vector.
    std::vector<std::string>* notices = nullptr;
    void OnPoolSpawn() override {
        notices->push_back(sceneObject()->activeSelf() ? "spawn/active" : "spawn/inactive");
    }
    void OnPoolDespawn() override {
        notices->push_back(sceneObject()->activeSelf() ? "despawn/active" : "despawn/inactive");
    }
};

class EffectPool : public Pool<EffectPool> {};

// Member order matters here: notices is built before spark, whose listener stores its address, and
// the engine comes before the objects created in it. Destruction runs in reverse, so the vector
// outlives the engine.
struct PoolTest : ::testing::Test {
    std::vector<std::string> notices;
    testing_support::TestEngine test;
    SceneObject* poolObject = SceneObject::Create("Pool");
    Pool<>* pool = poolObject->AddComponent<Pool<>>();
    SceneObject* spark = MakeTemplate("Spark");

    SceneObject* MakeTemplate(const std::string& name) {
        // The world in use is saved and put back below, so objects a test creates after this call
        // do not land among the templates.
        World* creating = World::Creating();
        World::SetCreating(&test.engine().templates());
        SceneObject* made = SceneObject::Create(name);
        made->AddComponent<PoolListener>()->notices = &notices;
        World::SetCreating(creating);
        return made;
    }
};

// Catches std::invalid_argument alone, so an exception of an unrelated type escapes and fails the
// test. The fallback text differs from the messages the tests expect, so a call that throws
// nothing fails the comparison.
std::string ThrownText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace

TEST_F(PoolTest, SpawnDespawnSpawnReusesTheIdleCopyAtTheNewPlace) {
    SceneObject* a = pool->Spawn(spark, {1, 2, 0});
    // No place is given, so this copy is expected at the origin.
    SceneObject* b = pool->Spawn(spark);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, spark);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), poolObject->transform());
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(b->transform()->position(), Vector3::Zero());

    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), poolObject->transform());

    const Quaternion turned = Quaternion::Euler(0, 0, 90);
    // b is still out and a is the one idle copy, so this spawn must return a with its old place
    // and rotation overwritten.
    SceneObject* again = pool->Spawn(spark, {5, 6, 0}, turned);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->position(), (Vector3{5, 6, 0}));
    EXPECT_EQ(again->transform()->rotation(), turned);
    EXPECT_TRUE(notices.empty());  // notices are off by default
}

TEST_F(PoolTest, NoticesGoToThePoolObjectWhenSwitchedOn) {
    pool->_sendPoolMsg = true;
    SceneObject* a = pool->Spawn(spark);
    pool->Despawn(a);
    pool->Spawn(spark);
    // A copy is already active when told of its spawn and already inactive when told of its
    // despawn. The third entry comes from the same listener, reused.
    EXPECT_EQ(notices, (std::vector<std::string>{"spawn/active", "despawn/inactive", "spawn/active"}));
}

TEST_F(PoolTest, ParentingSwitchesOffLeaveInstancesWhereTheyAre) {
    pool->_asParentWhenSpawn = false;
    pool->_asParentAfterDespawn = false;
    SceneObject* holder = SceneObject::Create("holder");
    SceneObject* a = pool->Spawn(spark, {3, 0, 0});
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // Moved by hand after spawning: finding holder as the parent later shows that Despawn left the
    // hierarchy alone.
    a->transform()->SetParent(holder->transform());
    pool->Despawn(a);
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->transform()->position(), (Vector3{3, 0, 0}));
}

TEST_F(PoolTest, DespawnOfNoInstanceIsAnArgumentError) {
    EXPECT_EQ(ThrownText([&] { pool->Despawn(nullptr); }), "ins回收实例不能为空");
    SceneObject* a = pool->Spawn(spark);
    // The pointer is not null and its memory is still there because no frame has passed, yet the
    // pool answers as it does for null.
    Destroy(a);
    EXPECT_EQ(ThrownText([&] { pool->Despawn(a); }), "ins回收实例不能为空");
}

TEST_F(PoolTest, DespawnOfAForeignInstanceLogsAndDestroysIt) {
    testing_support::LogCapture logs;
    SceneObject* stranger = SceneObject::Create("Stranger");
    pool->Despawn(stranger);
    // Built after Despawn has destroyed the object; its id can still be read because no frame has
    // been stepped.
    const std::string expected = "Stranger (SceneObject) 没有找到回收实例对应的列表,将会直接销毁该物体" +
                                 std::to_string(stranger->GetInstanceID());
    ASSERT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_EQ(logs.Lines().back().message, expected);
    EXPECT_TRUE(stranger->IsDestroyed());
}

TEST_F(PoolTest, DoubleDespawnLogsDestroysAndTheNextSpawnSkipsTheDeadIdleCopy) {
    testing_support::LogCapture logs;
    SceneObject* a = pool->Spawn(spark);
    // Taken now because the object is freed further down and must not be read after that.
    const int aId = a->GetInstanceID();
    pool->Despawn(a);
    // The copy is idle by now, no longer among the spawned ones, so this second call takes the
    // path for unknown instances and destroys it. The idle list still holds it, which sets up the
    // next spawn.
    pool->Despawn(a);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(logs.Contains(" 没有找到回收实例对应的列表,将会直接销毁该物体" + std::to_string(aId),
                              LogLevel::Error));
    test.StepFrames(1);  // the copy is freed

    logs.Clear();
    SceneObject* fresh = pool->Spawn(spark);
    ASSERT_NE(fresh, nullptr);
    // Compares ids and not addresses, since a new object could be given the freed one's memory.
    EXPECT_NE(fresh->GetInstanceID(), aId);
    EXPECT_TRUE(fresh->activeSelf());
    ASSERT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_EQ(logs.Lines().back().message,
              "生成物体:Spark时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");

    logs.Clear();
    pool->Despawn(fresh);
    EXPECT_EQ(pool->Spawn(spark), fresh);  // the dead copy was dropped: logged once only
    EXPECT_EQ(logs.Count(LogLevel::Error), 0);
}

TEST_F(PoolTest, DespawnAllTakesBackEverySpawnedCopyOfItsTemplate) {
    SceneObject* other = MakeTemplate("Other");
    std::vector<SceneObject*> sparks{pool->Spawn(spark), pool->Spawn(spark), pool->Spawn(spark)};
    SceneObject* kept = pool->Spawn(other);
    pool->DespawnAll(spark);
    for (SceneObject* s : sparks) EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(kept->activeSelf());
    // The template is known here with no copies out, unlike one that was never spawned, which
    // throws.
    pool->DespawnAll(spark);  // nothing spawned: nothing happens
    // Three idle copies serve three spawns, so each result must be one of the earlier pointers.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(std::find(sparks.begin(), sparks.end(), pool->Spawn(spark)), sparks.end());
}

TEST_F(PoolTest, DespawnAllOfATemplateNeverSpawnedIsAnArgumentError) {
    SceneObject* other = MakeTemplate("Other");
    EXPECT_EQ(ThrownText([&] { pool->DespawnAll(other); }), "没有找到prefab对应的实例池Other (SceneObject)");
}

TEST_F(PoolTest, DespawnAllSkipsACopyDestroyedFromOutside) {
    SceneObject* a = pool->Spawn(spark);
    SceneObject* b = pool->Spawn(spark);
    SceneObject* c = pool->Spawn(spark);
    // Marked as destroyed but not yet freed during the first DespawnAll. By the second one its
    // memory is gone, so the pool must not have kept the pointer.
    Destroy(b);
    EXPECT_NO_THROW(pool->DespawnAll(spark));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    test.StepFrames(1);
    EXPECT_NO_THROW(pool->DespawnAll(spark));  // the dead copy was dropped, not kept
}

TEST_F(PoolTest, CleanForgetsInstancesAndDestroysThemOnlyWhenAsked) {
    SceneObject* active = pool->Spawn(spark);
    SceneObject* idle = pool->Spawn(spark);
    pool->Despawn(idle);
    // Forgets both the spawned and the idle copy while leaving them alive, so the next spawn has
    // to make a new one.
    pool->Clean(false);
    EXPECT_FALSE(active->IsDestroyed());
    EXPECT_FALSE(idle->IsDestroyed());
    EXPECT_TRUE(active->activeSelf());
    SceneObject* next = pool->Spawn(spark);
    EXPECT_NE(next, active);
    EXPECT_NE(next, idle);

    pool->Despawn(next);
    SceneObject* spawned = pool->Spawn(MakeTemplate("Other"));
    // The pool now knows one idle copy and one spawned copy, of two different templates, and both
    // go. The copy forgotten by the earlier Clean is out of its reach.
    pool->Clean(true);
    EXPECT_TRUE(next->IsDestroyed());
    EXPECT_TRUE(spawned->IsDestroyed());
    EXPECT_FALSE(active->IsDestroyed());
}

TEST_F(PoolTest, TypedPoolRegistersTheLatestAndKeepsItWhenAnOlderOneIsDestroyed) {
    EXPECT_EQ(EffectPool::Ins(), nullptr);
    auto* first = SceneObject::Create("old scene pool")->AddComponent<EffectPool>();
    EXPECT_EQ(EffectPool::Ins(), first);
    auto* second = SceneObject::Create("new scene pool")->AddComponent<EffectPool>();
    EXPECT_EQ(EffectPool::Ins(), second);

    // The older pool is no longer the registered one, so its teardown must leave the registration
    // alone.
    Destroy(first->sceneObject());
    test.StepFrames(1);
    EXPECT_EQ(EffectPool::Ins(), second);

    EXPECT_NE(second->Spawn(spark), nullptr);  // the base set-up ran too
    Destroy(second->sceneObject());
    // No frame is stepped: the registered pool reads as null as soon as its object is destroyed.
    EXPECT_EQ(EffectPool::Ins(), nullptr);
}
