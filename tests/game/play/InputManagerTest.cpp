/*
 * Plays pointer gestures through the input system and checks the swipe events and the launcher's
 * answer to them. Press, Drag and Lift turn a world point into pixels, inject one event and run
 * one frame, so each event is handled in a frame of its own. InputManager then raises its static
 * events, which the fixture records in world units while the launcher aims and fires from them. A
 * turn must be started before a gesture can fire.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameModel.h"
#include "game/playfield/InputManager.h"
#include "client/iap/IAPModule.h"
#include "game/core/ClientCalls.h"
#include "tests/game/play/PlayArena.h"

using play_test::PlayArena;

namespace {

// The touch input of an arena seen by a camera over a 540 x 960 screen, fed by injected pointer
// events; the launcher listens as in play.
struct InputManagerTest : ::testing::Test {
    InputManagerTest() {
        engine::Screen::SetOutput(540, 960, 96);
        // The engine refers to an input system that the fixture owns, so the destructor has to
        // take it out again.
        arena.test.engine().AddSystem(input);
        engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // Centred on y = 0.5, the middle of an arena that runs from -4 to 5.
        cameraObject->transform()->SetPosition({0, 0.5f, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5);
        player = arena.MakePlayer({0, -3.85f, 0}, 3);
        player->TurnEnded = [this] { ++turnsEnded; };
        engine::SceneObject::Create("Input")->AddComponent<Game::InputManager>();
        Game::InputManager::OnSwipeStarted.Add(this, [this](engine::Vector3 at) { starts.push_back(at); });
        Game::InputManager::OnSwipe.Add(this, [this](engine::RaycastHit2D hit) { swipes.push_back(hit.point); });
        Game::InputManager::OnSwipeEnded.Add(this, [this](engine::Vector3 movement) { ends.push_back(movement); });
    }
    // The events are static and their listeners capture this fixture, so they are cleared before
    // it goes; otherwise the next test would call into a dead object. The input system is declared
    // after the arena and destroyed before it, so it must leave the engine here, while both still
    // exist.
    ~InputManagerTest() override {
        Game::InputManager::OnSwipeStarted.Clear();
        Game::InputManager::OnSwipe.Clear();
        Game::InputManager::OnSwipeEnded.Clear();
        Game::ClientCalls::Reset();
        arena.test.engine().RemoveSystem(input);
    }
    [[nodiscard]] engine::Vector3 Screen(engine::Vector2 world) const {
        return camera->WorldToScreenPoint(engine::Vector3(world));
    }
    void Press(engine::Vector2 world) {
        const engine::Vector3 at = Screen(world);
        input.Inject(engine::InputEvent::MouseDown(at.x, at.y));
        arena.test.StepFrames(1);
    }
    void Drag(engine::Vector2 world) {
        const engine::Vector3 at = Screen(world);
        input.Inject(engine::InputEvent::MouseMove(at.x, at.y));
        arena.test.StepFrames(1);
    }
    void Lift(engine::Vector2 world) {
        const engine::Vector3 at = Screen(world);
        input.Inject(engine::InputEvent::MouseUp(at.x, at.y));
        arena.test.StepFrames(1);
    }

    std::vector<engine::Vector3> starts;
    std::vector<engine::Vector2> swipes;
    std::vector<engine::Vector3> ends;
    int turnsEnded = 0;
    PlayArena arena;
    engine::InputSystem input;
    engine::Camera* camera = nullptr;
    Game::Player* player = nullptr;
};

}  // namespace

TEST_F(InputManagerTest, AimFireAndEveryBallBackEndsTheTurn) {
    player->StartTurn();
    Press({-1, 0});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NEAR(starts[0].x, -1, 0.02f);
    EXPECT_NEAR(starts[0].y, 0, 0.02f);
    Drag({1, 0});
    Drag({1.5f, 1});
    // Three, not two: the frame of the press reports a swipe as well as the two drags.
    EXPECT_EQ(swipes.size(), 3u);
    // Adds two flags: it is enough that either the first trajectory dot or the red dot is showing.
    EXPECT_GT(player->trajectoryDots.front()->activeSelf() + player->redDot->activeSelf(), 0);
    Lift({1.5f, 1});
    ASSERT_EQ(ends.size(), 1u);
    // The movement runs from the launcher to the release point, not from where the press began:
    // (1.5, 1) less (0, -3.85) gives (1.5, 4.85).
    EXPECT_NEAR(ends[0].x, 1.5f, 0.02f);
    EXPECT_NEAR(ends[0].y, 1 + 3.85f, 0.02f);
    EXPECT_EQ(ends[0].z, 0);
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Launching);
    EXPECT_FALSE(player->redDot->activeSelf());
    // No aim while the volley is out: the launcher no longer listens.
    Press({0, 0});
    Lift({0, 2});
    EXPECT_NE(player->volleyState(), Game::VolleyState::Aiming);
    while (turnsEnded == 0 && arena.test.clock().Now() < 30) arena.test.StepFrames(1);
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(player->stopedBallsCount, 3);
}

TEST_F(InputManagerTest, BeforeTheFirstPlayGuideTheAimSweepsByItselfAlongTheMiddle) {
    // Getting the purchase module may itself step frames until the client has started, so the
    // sweep need not begin at time 0.
    arena.Purchases().isPassFirstPlayer = false;
    arena.test.StepSeconds(2);
    // Close to one swipe for each frame of the two seconds, although no pointer event was
    // injected. The aim point moves 2 units a second between x = -2 and 2, so this time is enough
    // for one full pass.
    EXPECT_GE(swipes.size(), 119u);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    // The cast runs from the launcher towards (PingPong(2t, 4) - 2, 0): every hit lies on that ray.
    float smallestX = 10;
    float largestX = -10;
    for (engine::Vector2 hit : swipes) {
        smallestX = std::min(smallestX, hit.x);
        largestX = std::max(largestX, hit.x);
    }
    EXPECT_LT(smallestX, -1.0f);
    EXPECT_GT(largestX, 1.0f);
}

TEST_F(InputManagerTest, APressOnAHudButtonStartsNoAimAndItsReleaseRaisesNothing) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    root->AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* button = engine::RectTransform::Of(engine::SceneObject::CreateWith<engine::RectTransform>("Recall"));
    button->SetParent(canvas->rectTransform(), false);
    // Anchor and pivot are both the canvas's top left corner, so the button covers the 200 x 200
    // units below and to the right of it.
    button->SetAnchors({0, 1}, {0, 1});
    button->SetPivot({0, 1});
    button->SetSizeDelta({200, 200});
    button->SetAnchoredPosition({0, 0});
    button->sceneObject()->AddComponent<engine::Image>();
    // Lays the canvas out now, because the button's position is read before the next frame.
    engine::Canvas::ForceUpdateCanvases();
    player->StartTurn();

    // Measured from the pivot, (100, -100) is the middle of the button, despite the variable's
    // name.
    const engine::Vector2 corner = canvas->WorldToScreenPoint(button->TransformPoint({100, -100, 0}));
    // Makes sure that the point really hits the interface; otherwise the empty lists below would
    // prove nothing.
    ASSERT_TRUE(Game::InputManager::IfTouchUI() || !engine::EventSystem::current()->RaycastAll(corner).empty());
    // Injected by hand because the point is already in pixels, while Press expects world units.
    input.Inject(engine::InputEvent::MouseDown(corner.x, corner.y));
    arena.test.StepFrames(1);
    // The pointer leaves the button before it is released, so the gesture is judged by where it
    // began.
    Drag({1, 1});
    Lift({1, 1});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Aiming);
    // Away from the button the same gesture aims and fires.
    Press({0, 0});
    Lift({1, 1});
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Launching);
}
