/*
 * Checks the run model: it outlives scene switches, resets its counters, raises the cups event and
 * loads levels from text files. The fixture points the engine's assets at a temporary folder and
 * registers two small scenes, of which "Menu" creates a GameModel each time it is loaded. Tests
 * write level files, load the menu, set a level or game type on the model and look at the result
 * or the log.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "client/Client.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/json/NumberText.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

using engine::SceneManager;
using engine::SceneObject;

namespace {

// An assets folder of the test's own, restored afterwards.
struct GameModelTest : ::testing::Test {
    testing_support::TempDir assets;
    // Read while the fixture is constructed, before SetUp changes the root.
    std::filesystem::path previousRoot = engine::Resources::AssetsRoot();
    testing_support::TestEngine test;

    void SetUp() override {
        std::filesystem::create_directories(assets / "Resources" / "Levels");
        engine::Resources::SetAssetsRoot(assets.Path());
        // Loading the menu twice therefore makes a second model, the case the first test needs.
        SceneManager::Register("Menu", [] { SceneObject::Create("GameModel")->AddComponent<GameModel>(); });
        SceneManager::Register("Game", [] { SceneObject::Create("Playfield"); });
    }
    void TearDown() override { engine::Resources::SetAssetsRoot(previousRoot); }

    void WriteLevel(int number, const std::string& text) {
        std::ofstream(
            assets / "Resources" / "Levels" / (foundation::json::number_text::IntegerText(number) + ".txt"),
            std::ios::binary)
            << text;
    }
    // One frame completes the load; the model is then found through Ins(). Needs the scenes
    // registered in SetUp.
    GameModel* LoadMenu() {
        SceneManager::LoadSceneAsync("Menu");
        test.StepFrames(1);
        return GameModel::Ins();
    }
};

}  // namespace

TEST_F(GameModelTest, TheRunModelSurvivesASceneSwitchAndAReloadedOneIsDestroyed) {
    GameModel* model = LoadMenu();
    ASSERT_NE(model, nullptr);
    model->SetGameType(GameType::Hundred);
    model->SetChallengeLevel(12);

    // Not zero, so that the reset in the after-action can be seen.
    model->SetCups(4);
    // The way the menus start a run: through the switcher, resetting the run in the after-action.
    auto* switcher = SceneObject::Create("LoadingBehaviour")->AddComponent<LoadingBehaviour>();
    GameModel* seenAfterLoad = nullptr;
    // The action runs once the new scene is in place and must find the same model there.
    switcher->LoadingScene("Game", {}, [&] {
        seenAfterLoad = GameModel::Ins();
        GameModel::Ins()->ClearData();
    });
    test.StepFrames(2);
    EXPECT_NE(SceneObject::FindByName("Playfield"), nullptr);
    EXPECT_EQ(seenAfterLoad, model);
    EXPECT_EQ(GameModel::Ins(), model);
    EXPECT_EQ(model->Cups(), 0);

    // A restart loads the start scene again: its new run model removes its own object at once.
    SceneManager::LoadSceneAsync("Menu");
    test.StepFrames(2);
    EXPECT_EQ(GameModel::Ins(), model);
    EXPECT_EQ(engine::FindObjectsOfType<GameModel>().size(), 1u);
    // ClearData and the second menu load leave the game type and level as they were set; the cups
    // were what got reset.
    EXPECT_EQ(model->GameType(), GameType::Hundred);
    EXPECT_EQ(model->ChallengeLevel(), 12);
}

TEST_F(GameModelTest, CupsRaiseTheirEventWhileClearAndNextLevelDoNot) {
    Client::Create()->Init({});
    std::vector<int> seen;
    // The event carries the new cups as an int in its first argument; any_cast throws for another
    // type.
    EventManager::EventGameCupsChanged.Register(EventListener::Keyed(
        this, 1,
        [&](const ClientEvent&, const EventArgs& args) { seen.push_back(std::any_cast<int>(args.at(0))); }));
    GameModel* model = LoadMenu();
    EXPECT_EQ(model->GameType(), GameType::Level);
    model->SetCups(3);
    model->SetScore(40);
    model->SetChallengeLevel(12);
    model->LoadNextLevel();
    EXPECT_EQ(model->ChallengeLevel(), 13);
    EXPECT_EQ(model->Cups(), 0);
    EXPECT_EQ(model->Score(), 0);
    model->SetCups(2);
    model->ClearData();
    EXPECT_EQ(model->Cups(), 0);
    // Two events for the two calls of SetCups. The resets to 0 by LoadNextLevel and ClearData add
    // none.
    EXPECT_EQ(seen, (std::vector<int>{3, 2}));
}

TEST_F(GameModelTest, LoadsTheLevelOfItsNumber) {
    // One row of seven cells, to agree with SIZE 7/1.
    WriteLevel(12, "SIZE 7/1\nSTARS 10/20/30\nSTARTBALLS 4\n1,3 0,0 0,0 0,0 0,0 0,0 7,1\n");
    GameModel* model = LoadMenu();
    model->SetChallengeLevel(12);
    const LevelResult result = model->LoadLevelFromLocal();
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(result.level().startBalls, 4);
    // A normal game loads the number that was set and leaves it unchanged, unlike the hundred mode
    // below.
    EXPECT_EQ(model->ChallengeLevel(), 12);
}

TEST_F(GameModelTest, MissingOrBrokenLevelFilesAreLoggedAndGiveAReason) {
    WriteLevel(5, "SIZE 7/1\n1,3 0,0\n");  // no STARS line
    GameModel* model = LoadMenu();
    testing_support::LogCapture capture;

    model->SetChallengeLevel(999);
    const LevelResult missing = model->LoadLevelFromLocal();
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(capture.Contains("Level 999  Not Find"));
    // The reason given to the caller names the level too, not just the log.
    EXPECT_NE(missing.reason().find("999"), std::string::npos);

    model->SetChallengeLevel(5);
    const LevelResult broken = model->LoadLevelFromLocal();
    EXPECT_FALSE(broken.ok());
    EXPECT_TRUE(capture.Contains("Level 5: no \"STARS \" line", engine::LogLevel::Error));

    // A level file larger than any level is not read (a downloaded one may be anything).
    WriteLevel(6, "STARS 1/2/3\n1,1\n" + std::string(2 << 20, '\n'));
    model->SetChallengeLevel(6);
    EXPECT_FALSE(model->LoadLevelFromLocal().ok());
    EXPECT_TRUE(capture.Contains("the file is larger than 1048576 bytes", engine::LogLevel::Warning));
}

TEST_F(GameModelTest, HundredDrawsItsLevelFrom401To439) {
    // Level 440 exists as well, so drawing it would load without error and be caught by the upper
    // bound below.
    for (int number = 401; number <= 440; ++number) WriteLevel(number, "STARS 1/2/3\n1,1\n");
    GameModel* model = LoadMenu();
    model->SetGameType(GameType::Hundred);
    // A fixed seed makes the draws the same in each run.
    engine::Random::InitState(7);
    std::set<int> drawn;
    // About 51 draws for each of the 39 numbers, so one left out by chance is very unlikely.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(model->LoadLevelFromLocal().ok());
        // In this mode loading writes the drawn number into the model's challenge level.
        drawn.insert(model->ChallengeLevel());
    }
    // 39 different values with 401 as the lowest and 439 as the highest leave no gap: each number
    // in the range was drawn.
    EXPECT_EQ(drawn.size(), 39u);
    EXPECT_EQ(*drawn.begin(), 401);
    EXPECT_EQ(*drawn.rbegin(), 439);
}
