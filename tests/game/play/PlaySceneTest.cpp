/*
 * Plays the game scene through the engine: the fixture builds a Classic playfield and the tests
 * step frames by hand. Pointer events are given in world positions, turned into screen points by
 * the main camera and handled in the frame stepped right after. One test follows a turn from aim
 * to its end, the other lets a marker fall and checks where it rests. Rendering joins in when a
 * headless display can be made; without one the screenshots are skipped and the game checks still
 * run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/base/Move.h"
#include "game/play/Cell.h"
#include "game/play/DropBall.h"
#include "game/playfield/InputManager.h"
#include "game/play/Player.h"
#include "tests/game/playfield/PlayfieldTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

// The real play scene "Game" of a Classic run, drawn headless at 540 x 960 and driven by injected
// pointer events. With BRICKFIELD_PLAY_SHOTS set to a folder, the mid-volley frame is kept there.
struct PlaySceneTest : ::testing::Test {
    // The systems join the engine before the scene is built, so the first stepped frame already
    // runs them.
    PlaySceneTest() {
        test.engine().AddSystem(input);
        display = engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
        if (display) {
            render = std::make_unique<engine::RenderSystem>(*display);
            test.engine().AddSystem(*render);
        }
        manager = playfield_test::BuildPlayfield(GameType::Classic, 540.0f / 960.0f);
        test.StepFrames(1);  // the run starts on the first frame and gives the launcher its balls
        player = Game::Player::Ins();
    }
    // The swipe events are static and outlive the fixture, so their handlers are dropped here
    // before the objects behind them go away. Both systems leave the engine while they still
    // exist, because members declared after test are destroyed before it.
    ~PlaySceneTest() override {
        Game::InputManager::OnSwipeStarted.Clear();
        Game::InputManager::OnSwipe.Clear();
        Game::InputManager::OnSwipeEnded.Clear();
        if (render) test.engine().RemoveSystem(*render);
        test.engine().RemoveSystem(input);
    }
    void Pointer(engine::InputEvent::Kind kind, engine::Vector3 world) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
        input.Inject({kind, at.x, at.y});
        test.StepFrames(1);
    }
    // Multiplies the template's own scale by the column step, so the brick fits the grid at this
    // aspect and keeps its proportions.
    Game::Cell* PlaceBrick(const char* path, engine::Vector3 at, int count) {
        engine::SceneObject* copy = engine::Instantiate(engine::Resources::LoadTemplate(path), at,
                                                        engine::Quaternion::Identity());
        copy->transform()->SetLocalScale(copy->transform()->localScale() * manager->StepX());
        auto* cell = copy->GetComponent<Game::Cell>();
        cell->SetCount(count);
        return cell;
    }

    testing_support::TestEngine test;
    engine::TweenSystem tweens{test.engine()};
    engine::InputSystem input;
    testing_support::TempDir dir;
    std::unique_ptr<engine::Display> display;
    // Built on *display, so it is declared after it and destroyed before it.
    std::unique_ptr<engine::RenderSystem> render;
    Game::GameManager* manager = nullptr;
    Game::Player* player = nullptr;
};

}  // namespace

TEST_F(PlaySceneTest, AimFireEveryBallBackAndTheTurnEnds) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(engine::FindObjectOfType<Game::InputManager>(), nullptr);
    int turnsEnded = 0;
    player->TurnEnded = [&] { ++turnsEnded; };
    player->SetUpBalls(12);
    player->StartTurn();
    Game::Cell* brick = PlaceBrick("Prefabs/Square", {0.8f, 1.0f, 0}, 40);
    // Tells whether the brick still exists. The plain pointer is read after the volley once this
    // has been asserted.
    const engine::Ref<Game::Cell> brickRef(brick);
    const engine::Vector3 launcher = player->transform()->position();

    Pointer(engine::InputEvent::Kind::MouseDown, {0.2f, 0.5f, 0});
    Pointer(engine::InputEvent::Kind::MouseMove, {0.6f, 1.0f, 0});
    Pointer(engine::InputEvent::Kind::MouseMove, {0.9f, 0.8f, 0});
    EXPECT_TRUE(player->redDot->activeSelf());
    if (render) {
        const std::string path = (dir.Path() / "play-aim.png").string();
        EXPECT_TRUE(render->SaveScreenshot(path));
    }
    Pointer(engine::InputEvent::Kind::MouseUp, {0.9f, 0.8f, 0});
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Launching);
    EXPECT_FALSE(player->redDot->activeSelf());
    // Twelve balls a quarter second apart take 11 x 0.25 = 2.75 s to leave, so at 1.5 s the volley
    // is still going out.
    test.StepSeconds(1.5);
    if (render) {
        const std::string path = (dir.Path() / "play-volley.png").string();
        EXPECT_TRUE(render->SaveScreenshot(path));
        // The folder has to exist already, since copy_file throws when it can't write there.
        if (const char* keep = std::getenv("BRICKFIELD_PLAY_SHOTS"); keep && *keep) {
            for (const char* name : {"play-aim.png", "play-volley.png"})
                std::filesystem::copy_file(dir.Path() / name, std::filesystem::path(keep) / name,
                                           std::filesystem::copy_options::overwrite_existing);
        }
    }
    while (turnsEnded == 0 && test.clock().Now() < 90) test.StepFrames(1);
    // The wait gives up at 90 s on the engine's clock, so a turn that hangs shows up here as 0.
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(player->stopedBallsCount, 12);
    ASSERT_TRUE(brickRef);
    EXPECT_LT(brick->Count(), 40);
    // The launcher moves along the floor line to a landing place: x changes, y must not.
    EXPECT_NE(player->transform()->position().x, launcher.x);
    EXPECT_FLOAT_EQ(player->transform()->position().y, launcher.y);
    EXPECT_TRUE(player->spriteRenderer->enabled());
}

TEST_F(PlaySceneTest, ADroppedMarkerFromTheTemplateRestsOnTheFloor) {
    engine::SceneObject* marker = engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/DropBall"),
                                                      {1.0f, 1.0f, 0}, engine::Quaternion::Identity());
    test.StepSeconds(2);
    const float floorY = manager->bottomWall->transform()->position().y;
    EXPECT_NEAR(marker->transform()->position().y, floorY + Game::DropBall::kRestHeight, 1e-4f);
    // A disabled Move shows that the marker has come to rest, not that it was passing this height
    // when checked.
    EXPECT_FALSE(marker->GetComponent<foundation::Move>()->enabled());
}
