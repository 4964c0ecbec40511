/*
 * Checks scene switching: what is destroyed, what survives, and when the new scene is built. SetUp
 * registers two scenes by name with functions that create one recorded object each. LoadSceneAsync
 * only queues a switch, and StepFrames carries it out at the end of a frame, so the tests look at
 * the state before and after single frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// The scene functions read this pointer when a scene is built, not when it is registered. SetUp
// points it at the current test's log, since each test gets a new fixture.
std::vector<std::string>* sceneLog = nullptr;

struct SceneTest : ::testing::Test {
    std::vector<std::string> log;  // outlives the engine
    testing_support::TestEngine test;
    void SetUp() override {
        sceneLog = &log;
        SceneManager::Register("First", [] { SceneObject::Create("first")->AddComponent<Recorder>(sceneLog, "first"); });
        SceneManager::Register("Second", [] { SceneObject::Create("second")->AddComponent<Recorder>(sceneLog, "second"); });
    }
};

}  // namespace

TEST_F(SceneTest, SwitchDestroysEverythingNotKeptThenBuildsAndNotifies) {
    SceneObject* kept = SceneObject::Create("kept");
    SceneObject* keptChild = SceneObject::Create("keptChild");
    keptChild->transform()->SetParent(kept->transform());
    DontDestroyOnLoad(keptChild);  // keeps its root, with the whole tree
    kept->AddComponent<Recorder>(&log, "kept");
    SceneObject* loose = SceneObject::Create("loose");
    loose->AddComponent<Recorder>(&log, "loose");
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoaded([&](const std::string& name) { loaded.push_back(name); });

    auto operation = SceneManager::LoadSceneAsync("First");
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone);
    // Drops the Awake and OnEnable entries written when the recorders were added.
    log.clear();
    test.StepFrames(1);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_EQ(loaded, (std::vector<std::string>{"First"}));
    // The old objects still get their whole frame before the switch. Then "loose" is torn down
    // before "first" is built, and "kept" gets no OnDisable. There is no "first.Start", because
    // Start waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"kept.Start", "loose.Start", "kept.Update", "loose.Update",
                                             "kept.LateUpdate", "loose.LateUpdate", "loose.OnDisable",
                                             "loose.OnDestroy", "first.Awake", "first.OnEnable"}));
    EXPECT_NE(SceneObject::FindByName("kept"), nullptr);
    EXPECT_NE(SceneObject::FindByName("keptChild"), nullptr);
    EXPECT_EQ(SceneObject::FindByName("loose"), nullptr);

    SceneManager::LoadSceneAsync("Second");
    test.StepFrames(1);
    EXPECT_EQ(SceneObject::FindByName("first"), nullptr);
    EXPECT_NE(SceneObject::FindByName("second"), nullptr);
    EXPECT_NE(SceneObject::FindByName("kept"), nullptr);
}

TEST_F(SceneTest, TwoLoadsRunOneAfterAnotherAndUnknownSceneIsAnError) {
    testing_support::LogCapture capture;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("no scene named \"Nowhere\"", LogLevel::Error));
    auto first = SceneManager::LoadSceneAsync("First");
    auto second = SceneManager::LoadSceneAsync("Second");
    // One frame performs one queued load, so "first" exists for a frame before the second load
    // removes it.
    test.StepFrames(1);
    EXPECT_TRUE(first->isDone);
    EXPECT_FALSE(second->isDone);
    EXPECT_NE(SceneObject::FindByName("first"), nullptr);
    test.StepFrames(1);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(SceneObject::FindByName("first"), nullptr);
}
