/*
 * Builds the play scene in several modes and checks what it holds before and just after play
 * starts: skins, trajectory markers, Gravity's ball recycling, level loading and the order of the
 * run's phases. A RunFixture per test owns the engine and clock, and frames are stepped by hand
 * before the scene is inspected. Level layouts made up for a test come from ExtraLevel, which has
 * to be constructed before the fixture so that the new resources root is in place when the scene
 * loads its level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/GameModel.h"
#include "game/play/AimEvents.h"
#include "game/play/GravityBallRecycle.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"
#include "tests/client/HostAnalytics.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/TempDir.h"

using run_test::RunFixture;

namespace {

// Destroyed objects can still be in the world's list, so they are filtered out. Matching by prefix
// counts objects together when their names differ only in the ending.
int CountNamed(RunFixture& run, const std::string& prefix) {
    int count = 0;
    for (const auto& object : run.test.engine().world().objects())
        count += !object->IsDestroyed() && object->name().starts_with(prefix);
    return count;
}

// The game's resources with one more level file: every entry of the real resources folder linked
// into a scratch one.
struct ExtraLevel {
    // "Levels" is the one entry not linked: it is a real directory in the scratch folder, so the
    // new file is not written through a link into the game's own resources. As a result the
    // numbered level is the only one that can be loaded while this object lives.
    explicit ExtraLevel(int number, const std::string& text) {
        const std::filesystem::path real = engine::Resources::ResourcesFolder();
        std::filesystem::create_directories(root / "Resources" / "Levels");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "Levels")
                std::filesystem::create_symlink(entry.path(), root / "Resources" / entry.path().filename());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the resources root is switched.
        std::ofstream(root / "Resources" / "Levels" / (std::to_string(number) + ".txt")) << text;
        engine::Resources::SetAssetsRoot(root.Path());
    }
    // Runs before the members are destroyed, so the root points back to the real folder by the
    // time the scratch directory goes.
    ~ExtraLevel() { engine::Resources::SetAssetsRoot(previous); }
    // Initialised before the constructor body runs, which is why it still holds the root from
    // before the switch.
    std::filesystem::path previous = engine::Resources::AssetsRoot();
    testing_support::TempDir root;
};

// CellLine(3) gives "1,3 1,3 1,3 " and a line break; every cell is the same, so tests using it can
// look at positions only.
std::string CellLine(int cells) {
    std::string line;
    for (int i = 0; i < cells; ++i) line += "1,3 ";
    return line + "\n";
}

}  // namespace

TEST(PlaySceneSetUpTest, TheLauncherAndItsBallsShowTheSelectedSkin) {
    RunFixture run(::GameType::Classic);
    // The fixture has already built one scene with the earlier index, so the choice shows only
    // after the reload below.
    Game::Utils::SetUsingBallIndex(3);
    engine::SceneManager::LoadSceneAsync("Game");  // "again": the scene is built anew
    run.test.StepFrames(3);
    // Fetched anew because run.player was set when the fixture was built and is not updated by a
    // later load.
    const Game::Player* launcher = Game::Player::Ins();
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(launcher->spriteRenderer->sprite()->name(), "Ball3");
    ASSERT_FALSE(launcher->balls.empty());
    EXPECT_EQ(launcher->balls.front()->sp->sprite()->name(), "Ball3");
}

TEST(PlaySceneSetUpTest, TheTrajectoryDotsAndMarkersAreMadeOnce) {
    RunFixture run(::GameType::Classic);
    run.test.StepFrames(2);
    // The world holds more dots than the player's list: with 10 in numberOfDots, 24 objects are
    // expected by name but only 10 entries in trajectoryDots. Dots made twice would double the
    // first number.
    const int dots = 2 * run.player->numberOfDots + 4;
    EXPECT_EQ(CountNamed(run, "TrajectoryDot"), dots);
    EXPECT_EQ(CountNamed(run, "RedDot"), 2);
    EXPECT_EQ(static_cast<int>(run.player->trajectoryDots.size()), run.player->numberOfDots);
}

TEST(PlaySceneSetUpTest, GravityRecyclesABallThatGetsBelowTheFloorAndRunsItsReturnsOnTheFloorLine) {
    RunFixture run(::GameType::Gravity);
    EXPECT_TRUE(engine::Resources::HasTemplate("Prefabs/DisPlayBall"));
    auto* recycle = engine::FindObjectOfType<Game::GravityBallRecycle>();
    ASSERT_NE(recycle, nullptr);
    ASSERT_EQ(recycle->fireppoints.size(), 2u);
    const float floor = run.manager->bottomWall->transform()->position().y;
    for (const auto& point : run.player->windPoints) EXPECT_GE(point->transform()->position().y, floor);
    ASSERT_TRUE(run.StepUntilAiming(8));

    Game::Ball* ball = run.player->balls.front().Get();
    ball->sceneObject()->SetActive(true);
    // Puts the ball 2.5 units under the floor and still falling, so it cannot get back above the
    // line by its own motion.
    ball->body()->SetPosition({0, floor - 2.5f});
    ball->body()->SetVelocity({0, -4});
    run.test.StepSeconds(0.2);
    const engine::Vector3 at = ball->transform()->position();
    // Either fire point is a valid place to return to, so x is compared with both within 0.05.
    // Height is checked separately against the floor.
    bool atAFirePoint = false;
    for (const auto& point : recycle->fireppoints)
        atAFirePoint |= std::abs(point->transform()->position().x - at.x) < 0.05f;
    EXPECT_TRUE(atAFirePoint) << at.x << ", " << at.y;
    EXPECT_GT(at.y, floor);
}

TEST(PlaySceneSetUpTest, LoadingALevelReportsItsEntryEvenWhenTheFileIsMissing) {
    RunFixture run(::GameType::Level, 1, 12);
    run.test.StepFrames(2);
    auto events = client_test::HostAnalytics();
    EXPECT_NE(std::find(events.begin(), events.end(), "每一关卡 |12进入=1"), events.end());
    // No level file has this number, so the load returns false, yet the entry event must still be
    // the newest one.
    GameModel::Ins()->SetChallengeLevel(999);
    EXPECT_FALSE(GameModel::Ins()->LoadLevelFromLocal());
    run.test.StepFrames(2);
    events = client_test::HostAnalytics();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "每一关卡 |999进入=1");
}

TEST(PlaySceneSetUpTest, AShortLevelHasItsPartlyFilledRowAtTheBottomFromTheLeft) {
    // The file promises three rows of seven but holds 7 + 7 + 3 = 17 cells, which leaves the third
    // row four short.
    ExtraLevel level(901, "SIZE 7/3\nSTARS 10/20/30\nSTARTBALLS 3\n" + CellLine(7) + CellLine(7) + CellLine(3));
    RunFixture run(::GameType::Level, 1, 901);
    run.test.StepFrames(2);
    std::map<int, std::vector<int>> columnsByRow;
    for (const auto& cell : run.manager->Cells()) columnsByRow[cell->RowIndex].push_back(cell->ColumnIndex);
    // Has to stop the test on a mismatch, since the lookups below would silently insert an empty
    // row for a missing key.
    ASSERT_EQ(columnsByRow.size(), 3u);
    EXPECT_EQ(columnsByRow[1].size(), 7u);
    EXPECT_EQ(columnsByRow[2].size(), 7u);
    // Cells come in the manager's order, which need not run from left to right, so the columns are
    // sorted before the comparison.
    std::sort(columnsByRow[3].begin(), columnsByRow[3].end());
    EXPECT_EQ(columnsByRow[3], (std::vector<int>{0, 1, 2}));
}

TEST(PlaySceneSetUpTest, ALevelTallerThanTheSlotTableGetsATableOfItsRows) {
    std::string cells;
    for (int row = 0; row < 20; ++row) cells += CellLine(7);
    ExtraLevel level(902, "SIZE 7/20\nSTARS 10/20/30\nSTARTBALLS 3\n" + cells);
    RunFixture run(::GameType::Level, 1, 902);
    run.test.StepFrames(2);
    // All 20 rows get slots, 20 * 7 = 140, while only 8 * 7 = 56 cells exist at the start; the
    // other 12 rows are not among the cells yet.
    EXPECT_EQ(run.manager->MaxNumberOfRaw(), 20);
    EXPECT_EQ(run.manager->Nodes().size(), 20u * 7u);
    EXPECT_EQ(run.manager->Cells().size(), 8u * 7u) << "the bottom eight rows start on the grid";
}

TEST(PlaySceneSetUpTest, TheRunPassesThroughItsPhasesInOrder) {
    RunFixture run(::GameType::Classic);
    bool offered = false;
    Game::RunDialogs::Action giveUp;
    // Replaces the handler after the fixture is built, because its constructor resets the dialogs.
    // The give-up action is stored instead of called, which holds the run in the Dialog phase long
    // enough to check it.
    Game::RunDialogs::RevivalDialog = [&](const Game::RunDialogs::Action&, const Game::RunDialogs::Action& over) {
        offered = true;
        giveUp = over;
    };
    run.test.StepFrames(2);
    EXPECT_EQ(run.manager->Phase(), Game::RunPhase::CountIn);
    ASSERT_TRUE(run.StepUntilAiming(8));
    EXPECT_EQ(run.manager->Phase(), Game::RunPhase::Aiming);
    // The two events take the place of a drag: it starts on the launcher and ends at a point
    // above, and the end fires the volley.
    Game::AimEvents::OnSwipeStarted.Raise(run.player->transform()->position());
    Game::AimEvents::OnSwipeEnded.Raise({0.3f, 4, 0});
    run.test.StepFrames(1);
    EXPECT_EQ(run.manager->Phase(), Game::RunPhase::Volley);
    // Recalling with 0.05 s and stepping 0.1 s ends the volley but stops before the next aim, so
    // the phase between them can be seen.
    run.player->RecallAllBall(0.05f, nullptr);
    run.test.StepSeconds(0.1);
    EXPECT_EQ(run.manager->Phase(), Game::RunPhase::TurnStep);
    ASSERT_TRUE(run.StepUntilAiming(8));
    run.manager->GameOver();
    EXPECT_TRUE(offered);
    EXPECT_EQ(run.manager->Phase(), Game::RunPhase::Dialog);
    giveUp();
    EXPECT_EQ(run.manager->Phase(), Game::RunPhase::Over);
    EXPECT_TRUE(run.manager->IsRunOver());
}
