/*
 * Checks that waking a holder copies its listed templates, first those given directly and then
 * those found by path. The fixture stands in for the resource system with a map from path to
 * template, installed as the static loader. Each test keeps the holder inactive while filling in
 * the loader's fields, then activates it and looks at the copies at once, without stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "foundation/base/LoadPrefabOnAwake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::LoadPrefabOnAwake;

namespace {

struct LoadPrefabOnAwakeTest : ::testing::Test {
    testing_support::TestEngine test;
    std::map<std::string, SceneObject*> resources;

    LoadPrefabOnAwakeTest() {
        LoadPrefabOnAwake::SetLoader([this](const std::string& path) -> const SceneObject* {
            // find() rather than operator[], which would add a null entry for each unknown path.
            auto found = resources.find(path);
            return found == resources.end() ? nullptr : found->second;
        });
    }
    // The loader is static and captures `this`, so it has to be removed before the fixture is
    // gone.
    ~LoadPrefabOnAwakeTest() override { LoadPrefabOnAwake::SetLoader({}); }

    SceneObject* MakeTemplate(const std::string& name, Vector3 localPosition) {
        World* creating = World::Creating();
        // Objects are created in whichever world is current. Switching to the template world keeps
        // the template itself out of the scene, and the previous world must be restored so that
        // later objects do not land among the templates.
        World::SetCreating(&test.engine().templates());
        SceneObject* made = SceneObject::Create(name);
        made->transform()->SetLocalPosition(localPosition);
        World::SetCreating(creating);
        return made;
    }

    // An inactive holder, so its settings are in place before it wakes.
    LoadPrefabOnAwake* MakeLoader(SceneObject*& holder) {
        holder = SceneObject::Create("holder");
        holder->SetActive(false);
        // Away from the origin, so a copy placed under the holder can be told from one left at the
        // root.
        holder->transform()->SetPosition({100, 0, 0});
        return holder->AddComponent<LoadPrefabOnAwake>();
    }
};

}  // namespace

TEST_F(LoadPrefabOnAwakeTest, CopiesTemplatesThenResourcePathsInOrderUnderTheHolder) {
    resources["Prefabs/Hud"] = MakeTemplate("Hud", {0, 3, 0});
    SceneObject* holder = nullptr;
    auto* loader = MakeLoader(holder);
    loader->_asParent = true;
    loader->Prefabs = {MakeTemplate("Board", {1, 0, 0})};
    loader->PrefabsInRes = {"Prefabs/Hud"};
    holder->SetActive(true);

    // GetChild below relies on both copies being there, so a wrong count ends the test.
    ASSERT_EQ(holder->transform()->childCount(), 2);
    Transform* board = holder->transform()->GetChild(0);
    Transform* hud = holder->transform()->GetChild(1);
    EXPECT_EQ(board->sceneObject()->name(), "Board");
    EXPECT_EQ(hud->sceneObject()->name(), "Hud");
    EXPECT_EQ(board->localPosition(), (Vector3{1, 0, 0}));  // template values as local placement
    // The template's (0, 3, 0) is taken relative to the holder at (100, 0, 0).
    EXPECT_EQ(hud->position(), (Vector3{100, 3, 0}));
    EXPECT_TRUE(hud->sceneObject()->activeInHierarchy());
}

TEST_F(LoadPrefabOnAwakeTest, WithoutParentingCopiesStayAtTheRootAndMissingPathsAreReported) {
    testing_support::LogCapture logs;
    resources["Prefabs/Hud"] = MakeTemplate("Hud", {0, 3, 0});
    SceneObject* holder = nullptr;
    auto* loader = MakeLoader(holder);
    // `_asParent` keeps its default here. The missing path comes first to show that it does not
    // stop the next one from loading.
    loader->PrefabsInRes = {"Prefabs/Missing", "Prefabs/Hud"};
    holder->SetActive(true);

    EXPECT_EQ(holder->transform()->childCount(), 0);
    SceneObject* hud = SceneObject::FindByName("Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->transform()->parent(), nullptr);
    EXPECT_EQ(hud->transform()->position(), (Vector3{0, 3, 0}));
    EXPECT_TRUE(logs.Contains("no template at \"Prefabs/Missing\"", LogLevel::Error));
}
