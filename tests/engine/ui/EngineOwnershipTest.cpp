#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SortingLayer.h"
#include "engine/resources/Resources.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

struct Probe final : EngineSystem {
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() override { destroyed_ = true; }
    bool& destroyed_;
};

}  // namespace

// What one engine registers (templates, scenes, sorting layers, systems, cameras, canvases,
// event systems) is its own: the next engine of the process starts with none of it, and the
// systems an engine made go with it.
TEST(EngineOwnershipTest, AnEnginesRegistriesAndSystemsEndWithIt) {
    bool probeDestroyed = false;
    {
        ui_test::UiScene first;
        first.canvas->worldCamera()->sceneObject()->SetTag("MainCamera");
        Resources::RegisterTemplate("Tests/Owned", [] { return SceneObject::Create("owned"); });
        SceneManager::Register("OwnedScene", [] {});
        SortingLayer::Add("OwnedLayer");
        first.test.engine().Emplace<Probe>(probeDestroyed);
        (void)PhysicsWorld::Ensure();
        ASSERT_NE(Camera::main(), nullptr);
        ASSERT_NE(EventSystem::current(), nullptr);
        ASSERT_TRUE(Resources::HasTemplate("Tests/Owned"));
        EXPECT_EQ(first.test.engine().Find<Probe>()->destroyed_, false);
    }
    EXPECT_TRUE(probeDestroyed);

    testing_support::TestEngine second;
    EXPECT_FALSE(Resources::HasTemplate("Tests/Owned"));
    EXPECT_EQ(Resources::LoadTemplate("Tests/Owned"), nullptr);
    EXPECT_FALSE(SceneManager::IsRegistered("OwnedScene"));
    EXPECT_EQ(SortingLayer::NameToID("OwnedLayer"), 0);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(second.engine().Find<Probe>(), nullptr);
    EXPECT_EQ(PhysicsWorld::Find(), nullptr);
}
