/*
 * Drives scene switches frame by frame and checks when the optional actions around them run.
 * LoadingScene runs the before action at once, the scene load follows at the end of a frame, and
 * the after action waits for a later frame. Each action writes a line to a shared log together
 * with the scene present at that moment, so one comparison covers both order and timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/LoadingBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using engine::SceneManager;
using engine::SceneObject;

namespace {

struct LoadingBehaviourTest : ::testing::Test {
    testing_support::TestEngine test;
    std::vector<std::string> log;
    LoadingBehaviour* switcher = nullptr;

    // Each scene builds one root with its own name, which lets CurrentScene recognise it. Menu is
    // loaded and stepped in first, so the switcher is created inside a running scene and has to
    // survive leaving it.
    void SetUp() override {
        SceneManager::Register("Menu", [] { SceneObject::Create("menuRoot"); });
        SceneManager::Register("Game", [] { SceneObject::Create("gameRoot"); });
        SceneManager::Register("Temp", [] { SceneObject::Create("tempRoot"); });
        SceneManager::LoadSceneAsync("Menu");
        test.StepFrames(1);
        switcher = SceneObject::Create("LoadingBehaviour")->AddComponent<LoadingBehaviour>();
    }
    // The scene whose root exists now.
    std::string CurrentScene() const {
        for (const char* name : {"menuRoot", "gameRoot", "tempRoot"})
            if (SceneObject::FindByName(name)) return name;
        return "none";
    }
    // The scene is looked up when the action runs, not when Record is called. The lambda keeps a
    // pointer to the fixture, so it must not outlive the test.
    LoadingBehaviour::Action Record(const std::string& what) {
        return [this, what] { log.push_back(what + " over " + CurrentScene()); };
    }
};

}  // namespace

TEST_F(LoadingBehaviourTest, BeforeActionRunsInsideTheCallAndAfterActionOnceTheSceneHasLoaded) {
    ASSERT_EQ(LoadingBehaviour::Ins(), switcher);
    LoadingBehaviour::Ins()->LoadingScene("Game", Record("before"), Record("after"));
    EXPECT_EQ(log, (std::vector<std::string>{"before over menuRoot"}));
    test.StepFrames(1);  // the load happens at the end of this frame
    EXPECT_EQ(log.size(), 1u);
    test.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before over menuRoot", "after over gameRoot"}));
    EXPECT_EQ(LoadingBehaviour::Ins(), switcher);  // the switcher is kept
    // Further frames must not run the after action a second time.
    test.StepFrames(3);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LoadingBehaviourTest, ASecondSwitchWhileOneIsPendingKeepsEachAfterActionWithItsOwnScene) {
    switcher->LoadingScene("Game", Record("before game"), Record("after game"));
    switcher->LoadingScene("Temp", Record("before temp"), Record("after temp"));
    // Both before actions see menuRoot because neither load has happened yet. The loads then
    // follow in request order, with the first after action running before Temp replaces Game.
    test.StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"before game over menuRoot", "before temp over menuRoot",
                                             "after game over gameRoot", "after temp over tempRoot"}));
}

TEST_F(LoadingBehaviourTest, NoActionsOnlyLoadsAndAnUnknownSceneRunsOnlyTheBeforeAction) {
    switcher->LoadingScene("Game", {}, {});
    test.StepFrames(2);
    EXPECT_EQ(CurrentScene(), "gameRoot");

    testing_support::LogCapture capture;
    // The log capture has to exist before this call to catch the error. The before action has
    // already run by the time the load fails, and the after action is dropped.
    switcher->LoadingScene("Nowhere", Record("before"), Record("after"));
    test.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before over gameRoot"}));
    EXPECT_TRUE(capture.Contains("Nowhere", engine::LogLevel::Error));
}
