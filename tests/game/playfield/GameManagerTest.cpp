/*
 * Checks that the manager fits walls, floor, grid and launcher to the screen's aspect, and that
 * its slot table and settings hold together. The fit tests run over several modes and aspects and
 * compare the built scene with values worked out separately, first from object positions and then
 * from physics rays. The other tests take fixed aspects and look at launcher settings, brick
 * weights, slot lookups and their warnings, and the way back to the menu when the lists don't
 * match. BuildPlayfield takes an optional function that changes the manager's fields for a test. A
 * log capture in both fixtures lets tests demand a message or its absence.
 */
#include "game/playfield/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/core/Constants.h"
#include "tests/game/playfield/PlayfieldTestSupport.h"
#include "tests/support/LogCapture.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/TestEngine.h"

using engine::LogLevel;
using engine::Vector2;
using Game::GameManager;

namespace {

// One case of the fit tests; aspect is width divided by height.
struct Fit {
    const char* name;
    GameType mode;
    float aspect;
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
std::string FitName(const ::testing::TestParamInfo<Fit>& info) {
    return info.param.name;
}

// The play area as the fit rules give it, worked out here on their own for a view 10 units high
// on the screen's aspect (the requested one to the nearest pixel).
struct ExpectedFit {
    // Reads the main camera, so it has to be built after the playfield.
    explicit ExpectedFit(const Fit& fit) {
        const float aspect = engine::Camera::main()->aspect();
        EXPECT_NEAR(aspect, fit.aspect, 1e-3f);
        // 9:16 gives 5.625 and is just cut to 5.62, 3:4 gives 7.5 and is cut as well, 9:19.5 keeps
        // its 4.615.
        width = std::min(10 * aspect, 5.62f);
        // 9:16 gives 2.9998, just under the limit of 3; 9:19.5 gives about 2.46.
        top = std::min(aspect * 5.333f, 3.0f);
        // The values are negative, so max keeps the floor from sinking below -3.889: 3:4 would
        // give -5.17, while 9:16 gives -3.880.
        floor = std::max(aspect * -6.897f, -3.889f);
        const bool gravity = fit.mode == GameType::Gravity;
        // Gravity cuts the width into 9 parts but starts its columns 1.5 parts in, which leaves
        // one part free at either side and room for 7 columns. At a width of 5.62 the step is
        // 0.624 and the first column stands at -1.873; in the other modes these are 0.803 and
        // -2.409.
        step = std::min(width, 10.0f) / (gravity ? 9.0f : 7.0f);
        firstColumn = -width / 2 + step * (gravity ? 1.5f : 0.5f);
        // In Gravity the height shrinks with narrow screens: 3.67 at 9:16, about 3.01 at 9:19.5,
        // and no more than 3.67 on wider ones.
        launcherY = gravity ? std::min(aspect * 3.67f / 0.5625f, 3.67f) : floor + 0.2f;
        screenWidth = 10 * aspect;
    }
    float width, top, floor, step, firstColumn, launcherY, screenWidth;
};

class PlayfieldFit : public ::testing::TestWithParam<Fit> {
protected:
    testing_support::TestEngine test;
    // Built from the engine of test, so it has to be declared after it.
    engine::TweenSystem tweens{test.engine()};  // the run starts on the first frame
    testing_support::LogCapture log;
};

TEST_P(PlayfieldFit, WallsGridStepAndLauncherFollowTheScreen) {
    const Fit fit = GetParam();
    GameManager* manager = playfield_test::BuildPlayfield(fit.mode, fit.aspect);
    ASSERT_EQ(GameManager::Ins(), manager);
    // A manager that gives up its setup is left disabled, so this rules out a half-built one
    // before its values are read.
    ASSERT_TRUE(manager->enabled());
    const ExpectedFit expected(fit);
    constexpr float tolerance = 1e-3f;

    // The play area is the view's height and at most 5.62 wide, centred on the camera.
    const engine::Rect area = manager->ScreenRect();
    EXPECT_NEAR(area.width, expected.width, tolerance);
    EXPECT_NEAR(area.height, 10, tolerance);
    EXPECT_NEAR(area.center().x, 0, tolerance);
    EXPECT_NEAR(manager->HalfWidth(), expected.width / 2, tolerance);
    // At 3:4 the view is 7.5 wide and the walls stand inside it, so the comparison with the
    // screen's edges is left out there.
    if (expected.screenWidth <= 5.62f) {
        EXPECT_NEAR(area.width, expected.screenWidth, tolerance) << "walls at the screen's edges";
    }

    EXPECT_NEAR(manager->leftWall->transform()->position().x, -expected.width / 2, tolerance);
    EXPECT_NEAR(manager->rightWall->transform()->position().x, expected.width / 2, tolerance);
    EXPECT_NEAR(manager->topWall->transform()->position().y, expected.top, tolerance);
    EXPECT_NEAR(manager->gridContainer->transform()->position().y, expected.top, tolerance);
    EXPECT_NEAR(manager->bottomWall->transform()->position().y, expected.floor, tolerance);

    // Grid step and slots: column 0 half a step (Gravity: one and a half) from the left edge, the
    // last column as far from the right edge, rows one step apart downwards.
    EXPECT_NEAR(manager->StepX(), expected.step, tolerance);
    // Gravity has its own column count, and the last column has to mirror the first about the
    // centre.
    const int columns =
        fit.mode == GameType::Gravity ? manager->numberOfGravityColumn : manager->numberOfColumn;
    EXPECT_NEAR(manager->GetPositionFromModel(0, 0).x, expected.firstColumn, tolerance);
    EXPECT_NEAR(manager->GetPositionFromModel(columns - 1, 0).x, -expected.firstColumn, tolerance);
    // The position is relative to gridContainer, whose origin is the top line. Row 0 lies on that
    // line and rows go down, so row 3 at a step of 0.803 is at -2.409.
    EXPECT_NEAR(manager->GetPositionFromModel(2, 3).y, -3 * expected.step, tolerance);

    // The launcher rests just above the floor (Gravity: near the top), centred.
    const engine::Vector3 launcher = manager->player->transform()->position();
    EXPECT_NEAR(launcher.x, 0, tolerance);
    EXPECT_NEAR(launcher.y, expected.launcherY, tolerance);
    // The limit is 0.2 above the floor in Gravity too, although the launcher is near the top
    // there.
    EXPECT_NEAR(manager->BottomLimit().y, expected.floor + 0.2f, tolerance);

    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_P(PlayfieldFit, WallsFloorAndTopLimitAreWhereTheRaysFindThem) {
    const Fit fit = GetParam();
    GameManager* manager = playfield_test::BuildPlayfield(fit.mode, fit.aspect);
    const ExpectedFit expected(fit);
    const Vector2 middle{0, 0};
    // The mask narrows the rays to one layer, so a floor or limit on another layer can't be hit in
    // place of a wall.
    const int hitTarget = engine::LayerMask::GetMask({"HitTarget"});

    const auto left = engine::Physics2D::Raycast(middle, {-1, 0}, 20, hitTarget);
    ASSERT_TRUE(left);
    // The hit lies on the collider's inner face, the line at which a ball turns back; a wall
    // object's position alone would not show that.
    EXPECT_NEAR(left.point.x, -expected.width / 2, 1e-3f);
    EXPECT_TRUE(left.collider->CompareTag(std::string(Game::Constants::Wall_TAG)));
    const auto right = engine::Physics2D::Raycast(middle, {1, 0}, 20, hitTarget);
    ASSERT_TRUE(right);
    EXPECT_NEAR(right.point.x, expected.width / 2, 1e-3f);

    // The floor: tagged "Floor" on "BottomLimit", its face on the bottom wall's line.
    const auto floor =
        engine::Physics2D::Raycast(middle, {0, -1}, 20, engine::LayerMask::GetMask({"BottomLimit"}));
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor.point.y, expected.floor, 1e-3f);
    EXPECT_TRUE(floor.collider->CompareTag(std::string(Game::Constants::FLOOR_TAG)));

    // Gravity: a floor-tagged limit on "TopLimit" at the top line, and the ray walls the aim
    // stops at; no top limit in the other modes.
    const auto limit =
        engine::Physics2D::Raycast(middle, {0, 1}, 20, engine::LayerMask::GetMask({"TopLimit"}));
    const auto rayWall =
        engine::Physics2D::Raycast(middle, {0, -1}, 20, engine::LayerMask::GetMask({"GravityRayWall"}));
    if (fit.mode == GameType::Gravity) {
        // At 9:16 this limit is at about 3.0 with the launcher at 3.67, so balls fired downwards
        // start on its far side.
        ASSERT_TRUE(limit);
        EXPECT_NEAR(limit.point.y, expected.top, 1e-3f);
        EXPECT_TRUE(limit.collider->CompareTag(std::string(Game::Constants::FLOOR_TAG)));
        EXPECT_EQ(limit.collider->sceneObject(), manager->GravityTopLimit.Get());
        ASSERT_TRUE(rayWall);
        EXPECT_NEAR(rayWall.point.y, expected.floor, 1e-3f);
        // The ceiling stays above the launcher, which sits over the top line.
        const auto ceiling = engine::Physics2D::Raycast(middle, {0, 1}, 20, hitTarget);
        ASSERT_TRUE(ceiling);
        EXPECT_GT(ceiling.point.y, manager->player->transform()->position().y + 0.5f);
    } else {
        // Neither layer may hold anything in the other modes, so both rays come back empty and the
        // ceiling itself lies on the top line.
        EXPECT_FALSE(limit);
        EXPECT_FALSE(rayWall);
        const auto ceiling = engine::Physics2D::Raycast(middle, {0, 1}, 20, hitTarget);
        ASSERT_TRUE(ceiling);
        EXPECT_NEAR(ceiling.point.y, expected.top, 1e-3f);
    }
}

// Three aspects of portrait phones and a desktop window: 9:16 (the design), 9:19.5 and 3:4.
INSTANTIATE_TEST_SUITE_P(ModesAndAspects, PlayfieldFit,
                         ::testing::Values(Fit{"Classic_9x16", GameType::Classic, 9.0f / 16},
                                           Fit{"Classic_9x19_5", GameType::Classic, 9.0f / 19.5f},
                                           Fit{"Classic_3x4", GameType::Classic, 3.0f / 4},
                                           Fit{"Level_9x19_5", GameType::Level, 9.0f / 19.5f},
                                           Fit{"Hundred_3x4", GameType::Hundred, 3.0f / 4},
                                           Fit{"Gravity_9x16", GameType::Gravity, 9.0f / 16},
                                           Fit{"Gravity_9x19_5", GameType::Gravity, 9.0f / 19.5f},
                                           Fit{"Gravity_3x4", GameType::Gravity, 3.0f / 4}),
                         FitName);

struct GameManagerTest : ::testing::Test {
    testing_support::TestEngine test;
    engine::TweenSystem tweens{test.engine()};  // the run starts on the first frame
    testing_support::LogCapture log;
    testing_support::TextTables texts{framework::localization::LanguageEnum::en};
};

// Written out as plain numbers, so a mistake shared by the manager and ExpectedFit would still
// show: 0.5625 x 5.333 = 2.9998, 0.5625 x -6.897 = -3.880 and 5.62 / 7 = 0.803.
TEST_F(GameManagerTest, DesignAspectValues) {
    GameManager* manager = playfield_test::BuildPlayfield(GameType::Classic, 0.5625f);
    EXPECT_NEAR(manager->ScreenRect().width, 5.62f, 1e-4f);
    EXPECT_NEAR(manager->gridContainer->transform()->position().y, 2.9998f, 1e-3f);
    EXPECT_NEAR(manager->bottomWall->transform()->position().y, -3.880f, 1e-3f);
    EXPECT_NEAR(manager->StepX(), 0.803f, 1e-3f);
}

TEST_F(GameManagerTest, ClassicLauncherAndBallsScaleWithTheStep) {
    GameManager* manager = playfield_test::BuildPlayfield(GameType::Classic, 0.5625f);
    const float step = manager->StepX();
    // With a step of 0.803 this is about 0.201.
    EXPECT_NEAR(manager->player->transform()->localScale().x, 0.25f * step, 1e-5f);
    EXPECT_FLOAT_EQ(manager->GetLauncherSettings().ballScale, step);
    EXPECT_FLOAT_EQ(manager->GetLauncherSettings().speed, 10);
    EXPECT_FLOAT_EQ(manager->GetLauncherSettings().spawnFrequency, 0.25f);
    EXPECT_FLOAT_EQ(manager->GetLauncherSettings().screenRect.width, manager->ScreenRect().width);
}

TEST_F(GameManagerTest, GravityLauncherAndBallsScaleWithTheStep) {
    GameManager* manager = playfield_test::BuildPlayfield(GameType::Gravity, 0.5625f);
    const float step = manager->StepX();
    // The step counts twice here: 0.25 x 0.624 x 0.624 x 10 is about 0.975. The balls take half
    // the step, about 0.312.
    EXPECT_NEAR(manager->player->transform()->localScale().x, 0.25f * step * step * 10, 1e-5f);
    EXPECT_FLOAT_EQ(manager->GetLauncherSettings().ballScale, step * 0.5f);
    EXPECT_FLOAT_EQ(manager->GetLauncherSettings().speed, 5);
}

TEST_F(GameManagerTest, WeightsAndSlotTable) {
    GameManager* manager = playfield_test::BuildPlayfield(GameType::Classic, 0.5625f);
    float classicWeights = 0;
    for (float weight : manager->brickProbabilities) classicWeights += weight;
    // The sum of the weights, not the largest of them.
    EXPECT_FLOAT_EQ(manager->MaxCellProbability(), classicWeights);
    EXPECT_FLOAT_EQ(manager->MaxSpawnProbability(), 0.5f);
    // A template and its weight share an index, so the lists must be equally long.
    EXPECT_EQ(manager->brickPrefabs.size(), manager->brickProbabilities.size());
    EXPECT_FALSE(manager->brickPrefabs.empty());
    EXPECT_FALSE(manager->gravityBrickPrefabs.empty());
    EXPECT_TRUE(manager->addBallPrefab);

    // 15 rows of 7 slots, row by row, all empty.
    const auto& nodes = manager->Nodes();
    ASSERT_EQ(nodes.size(), 15u * 7u);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Slot 25, for example, is row 25 / 7 = 3 and column 25 % 7 = 4, the one looked up at the
        // end of this test.
        EXPECT_EQ(nodes[i].rowIndex, static_cast<int>(i / 7));
        EXPECT_EQ(nodes[i].columnIndex, static_cast<int>(i % 7));
        EXPECT_EQ(nodes[i].cell, nullptr);
    }
    // Comparing addresses shows that GetNode hands out the slot in the table itself and not a
    // copy.
    EXPECT_EQ(manager->GetNode(3, 4), &nodes[4 + 3 * 7]);
}

TEST_F(GameManagerTest, GetCellIsNoneOutsideTheVisibleGrid) {
    GameManager* manager = playfield_test::BuildPlayfield(GameType::Classic, 0.5625f);
    // The last two pairs are inside the grid and give null because their slots are empty. The
    // others must be turned away without a warning, even where the slot table has no such place.
    for (auto [row, column] : {std::pair{-1, 0}, {8, 0}, {0, -1}, {0, 7}, {0, 0}, {7, 6}})
        EXPECT_EQ(manager->GetCell(row, column), nullptr) << row << "," << column;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "bounds of the visible grid are not faults";
}

TEST_F(GameManagerTest, SlotsPastTheTableAreLeftOutWithALog) {
    // A visible grid taller than the slot table: its lower rows have no slots.
    GameManager* manager = playfield_test::BuildPlayfield(GameType::Classic, 0.5625f,
                                                          [](GameManager& m) { m.numberOfRow = 20; });
    // Row 16 passes the visible limit of 20 but not the table's 15 rows, so here the lookup does
    // log.
    EXPECT_EQ(manager->GetCell(16, 0), nullptr);
    EXPECT_TRUE(log.Contains("slot at row 16, column 0 is outside the slot table of 15 rows and 7 columns",
                             LogLevel::Warning));
    // Row and column need their own bounds: with the index column + row x 7, (0, 7) would land on
    // row 1, column 0, and (14, -1) on row 13, column 6. Clearing the log first ties the warning
    // to the call just made.
    for (auto [row, column] : {std::pair{15, 0}, {-1, 0}, {0, 7}, {14, -1}}) {
        log.Clear();
        EXPECT_EQ(manager->GetNode(row, column), nullptr) << row << "," << column;
        EXPECT_TRUE(log.Contains("outside the slot table", LogLevel::Warning));
    }
    // The last slot, index 6 + 14 x 7 = 104 of 105.
    EXPECT_NE(manager->GetNode(14, 6), nullptr);
}

// Templates and weights of one mode's bricks that differ in length.
class MismatchedSettings : public GameManagerTest, public ::testing::WithParamInterface<bool> {};

// The run is Classic for both values, so a mismatch in the Gravity lists stops it as well, though
// that mode isn't being played.
TEST_P(MismatchedSettings, GoBackToTheMenuWithoutSettingUp) {
    const bool gravityLists = GetParam();
    // The way back needs a scene under this name; its root object shows later that it was really
    // built.
    engine::SceneManager::Register("Menu", [] { engine::SceneObject::Create("MenuRoot"); });
    GameManager* manager =
        playfield_test::BuildPlayfield(GameType::Classic, 0.5625f, [gravityLists](GameManager& m) {
            (gravityLists ? m.gravityBrickProbabilities : m.brickProbabilities).pop_back();
        });
    EXPECT_TRUE(log.Contains("Cell Prefabs and Probabilities don't have the same length !", LogLevel::Error));
    EXPECT_FALSE(manager->enabled()) << "a half-built manager starts no run";
    EXPECT_TRUE(manager->Nodes().empty());
    // The scene changes during this frame. Until then the manager can still be read; afterwards
    // Ins() is null and the pointer must not be used.
    test.StepFrames(1);
    EXPECT_NE(engine::SceneObject::FindByName("MenuRoot"), nullptr);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(GameManager::Ins(), nullptr);
}

// Bool() gives false and true: the Classic lists first, then the Gravity ones.
INSTANTIATE_TEST_SUITE_P(ClassicAndGravityLists, MismatchedSettings, ::testing::Bool());

TEST_F(GameManagerTest, RegisteredSceneBuildsThroughTheSceneManager) {
    playfield_test::SetScreenAspect(0.5625f);
    // Aspect and mode are set before the load, so they are in place when the scene is built.
    playfield_test::SetRunMode(GameType::Gravity);
    Game::RegisterGameScene();
    ASSERT_TRUE(engine::SceneManager::IsRegistered("Game"));
    engine::SceneManager::LoadSceneAsync("Game");
    test.StepFrames(3);
    ASSERT_NE(GameManager::Ins(), nullptr);
    EXPECT_EQ(GameManager::Ins()->Mode(), GameType::Gravity);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Exceptions are logged at a level of their own, which the count of errors does not include.
    EXPECT_EQ(log.Count(LogLevel::Exception), 0);
}

}  // namespace
