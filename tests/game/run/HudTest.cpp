/*
 * Checks that the HUD follows the game's events in each mode. A RunFixture builds a run, the test
 * fires events or plays turns through the manager and player, and then reads labels, active flags
 * and scales from the GameView singleton. Where a check follows an event with no frame stepped in
 * between, the view has to react inside the event itself; animated parts get time to play first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/play/PlayTemplates.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"
#include "game/view/GameView.h"
#include "tests/game/run/RunFixture.h"

using Game::GameView;
using run_test::RunFixture;

namespace {

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

// A label of the HUD by its object's name.
std::string Label(const char* name) {
    const engine::SceneObject* object = engine::SceneObject::FindByName(name);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Ends the launcher's turn at once: every ball back, the cups count up, the next turn step.
void EndTurn(RunFixture& run) {
    ASSERT_TRUE(run.StepUntilAiming(8));
    run.player->RecallAllBall(0.05f, nullptr);
    run.test.StepSeconds(0.2);
}

// Taps a HUD button where the player sees it, through the input system and the event system.
void Tap(RunFixture& run, const engine::Button& button) {
    // Brings pending layout up to date first; otherwise the position read below could be stale and
    // the tap would miss.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 world = button.transform()->position();
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
    run.input.Inject(engine::InputEvent::MouseDown(at.x, at.y));
    run.test.StepFrames(1);
    run.input.Inject(engine::InputEvent::MouseUp(at.x, at.y));
    run.test.StepFrames(1);
}

}  // namespace

TEST(HudTest, ClassicShowsTurnsBestAndDiamondsFromTheEvents) {
    // Set before the run is built, so that the "Best 0" expected below doesn't depend on a score
    // stored earlier.
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_BEST_SCORE, 0);
    RunFixture run(::GameType::Classic);
    GameView& view = *GameView::Ins();
    run.test.StepFrames(1);
    EXPECT_TRUE(view.classicModelObj->activeSelf());
    EXPECT_FALSE(view.LevelModelObj->activeSelf());
    EXPECT_FALSE(view.HundredModeObj->activeSelf());
    EXPECT_TRUE(view.gameUIObj.front()->activeSelf());
    EXPECT_FALSE(view.gravityUIObj.front()->activeSelf());
    EXPECT_TRUE(view.getDiamondBtn->activeSelf());
    EXPECT_EQ(Label("Best"), "Best 0");
    for (int turn = 1; turn <= 3; ++turn) {
        EndTurn(run);
        EXPECT_EQ(TextOf(view.cupsText), std::to_string(turn));
    }
    // The count is read without stepping a frame, so the label has to be updated by the time
    // AddDiamond returns.
    Game::Utils::AddDiamond(35);
    EXPECT_EQ(Label("Count"), "35");
}

TEST(HudTest, ALevelRunShowsItsNumberScoreBarAndStarsFromTheScoreEvents) {
    RunFixture run(::GameType::Level, 1, 12);
    GameView& view = *GameView::Ins();
    ASSERT_TRUE(run.StepUntilAiming(8));
    EXPECT_TRUE(view.LevelModelObj->activeSelf());
    EXPECT_FALSE(view.classicModelObj->activeSelf());
    EXPECT_EQ(Label("Level"), "Level 12");
    const LevelData& level = *run.manager->CurrentLevel();
    // Breaking bricks one after another in one volley: 10, 20, 30, ... points each.
    int star = -1;
    // Stops at the first total that reaches the second star. With 10, 20, 30 and 40 points the
    // totals run 10, 30, 60, 100, so the number of bricks needed depends on the level's threshold.
    while (run.manager->CurrentScores() < level.star2) {
        Game::BaseCell* brick = nullptr;
        for (const auto& cell : run.manager->Cells())
            if (cell && cell->isCellCanCauseFail) brick = cell.Get();
        // Ends the test if the bricks run out before the threshold, so that no null brick is
        // passed on. Entries in the cell list can be empty too, which the search above skips.
        ASSERT_NE(brick, nullptr);
        run.manager->Cell_OnDestroyedByBall(brick);
        // Turns the count of stars into the index of the latest one: two stars give 1, and no star
        // gives -1, the value that marks none.
        star = run.manager->GetStars() - 1;
    }
    // Gives the score pop and the bar time to finish, since the fill and the final scale of 1 are
    // checked at their resting values.
    run.test.StepSeconds(0.3);
    EXPECT_EQ(TextOf(view.scoreText), std::to_string(run.manager->CurrentScores()));
    EXPECT_NEAR(view.sliderFg->fillAmount(),
                static_cast<float>(run.manager->CurrentScores()) / static_cast<float>(level.star3), 1e-4f);
    EXPECT_EQ(star, 1);
    EXPECT_TRUE(view.Stars[0]->activeSelf());
    EXPECT_TRUE(view.Stars[1]->activeSelf());
    EXPECT_FALSE(view.Stars[2]->activeSelf());
    EXPECT_FLOAT_EQ(view.scoreText->transform()->localScale().x, 1);
}

TEST(HudTest, HundredShowsItsScoreAndLevelsAndNoDiamondButton) {
    RunFixture run(::GameType::Hundred, 2);
    GameView& view = *GameView::Ins();
    ASSERT_TRUE(run.StepUntilAiming(8));
    EXPECT_TRUE(view.HundredModeObj->activeSelf());
    EXPECT_FALSE(view.getDiamondBtn->activeSelf());
    EXPECT_EQ(TextOf(view.hundredlevel), "1");
    EXPECT_EQ(TextOf(view.hundredtext), "0");
    // Carries the score first and the level second. Both labels are checked at once, so they
    // follow the event and not the run's real state, which hasn't changed.
    EventManager::EventGameHundredScoreChanged.Trigger({120, 3});
    EXPECT_EQ(TextOf(view.hundredtext), "120");
    EXPECT_EQ(TextOf(view.hundredlevel), "3");
}

TEST(HudTest, GravityHasItsOwnBarASmallLauncherAndARecallOnlyWhileAVolleyFlies) {
    RunFixture run(::GameType::Gravity);
    GameView& view = *GameView::Ins();
    run.test.StepFrames(1);
    EXPECT_TRUE(view.gravityUIObj.front()->activeSelf());
    EXPECT_FALSE(view.gameUIObj.front()->activeSelf());
    EXPECT_FALSE(view.getDiamondBtn->activeSelf());
    EXPECT_TRUE(view.griavityGmaeBounds->activeSelf());
    EXPECT_FALSE(view.gamebounds->activeSelf());
    // The two factors multiply: the launcher template has a scale of its own, and Gravity shrinks
    // it further.
    const float scale = GameView::GravityLauncherScale * Game::PlayTemplates::kLauncherTemplateScale;
    EXPECT_FLOAT_EQ(run.player->transform()->localScale().x, scale);
    EndTurn(run);
    EXPECT_EQ(TextOf(view.gravityNum), "1");
    EXPECT_FALSE(view.GravityPackBtn->interactable());
    // Remembered instead of assumed, because the check is that the launch event leaves the bar as
    // it was, whether shown or hidden.
    const bool propsBefore = view.Props->activeSelf();
    // No ball is launched here; the event alone has to enable the recall button that was disabled
    // after the turn ended.
    EventManager::EventGameBallLaunched.Trigger({true});
    EXPECT_TRUE(view.GravityPackBtn->interactable());
    EXPECT_EQ(view.Props->activeSelf(), propsBefore) << "the tool bar is left alone in Gravity";
    EXPECT_FALSE(view.packBtn->sceneObject()->activeSelf());
}

TEST(HudTest, AVolleySwapsTheToolBarForTheRecallButton) {
    RunFixture run(::GameType::Classic);
    GameView& view = *GameView::Ins();
    ASSERT_TRUE(run.StepUntilAiming(8));
    EXPECT_TRUE(view.Props->activeSelf());
    EXPECT_FALSE(view.packBtn->sceneObject()->activeSelf());
    // The same event that leaves the tool bar alone in Gravity hides it here and shows the recall
    // button in its place.
    EventManager::EventGameBallLaunched.Trigger({true});
    EXPECT_FALSE(view.Props->activeSelf());
    EXPECT_TRUE(view.packBtn->sceneObject()->activeSelf());
    // The hammer mask follows the flag both ways: true shows it, false hides it.
    EventManager::EventGameHammerUsed.Trigger({true});
    EXPECT_TRUE(view.harmmerMask->activeSelf());
    EventManager::EventGameHammerUsed.Trigger({false});
    EXPECT_FALSE(view.harmmerMask->activeSelf());
}

TEST(HudTest, TheScorePopRestartsAndOnlyTheGivenStarIsTouched) {
    RunFixture run(::GameType::Level, 1, 12);
    GameView& view = *GameView::Ins();
    run.test.StepFrames(2);
    // The fields are the score, the bar's fill and the index of a star to light, where -1 lights
    // none.
    EventManager::EventGameScoreChanged.Trigger({10, 0.1f, -1});
    run.test.StepSeconds(0.1);
    // Read in the middle of the pop, while the text is still enlarged. The next event then arrives
    // before the pop has ended, and the text must still settle at exactly 1 and not keep part of
    // the enlargement.
    EXPECT_GT(view.scoreText->transform()->localScale().x, 1.0f);
    EventManager::EventGameScoreChanged.Trigger({30, 0.3f, 1});
    EXPECT_EQ(TextOf(view.scoreText), "30");
    EXPECT_FALSE(view.Stars[0]->activeSelf()) << "only the mark of the given index";
    EXPECT_TRUE(view.Stars[1]->activeSelf());
    run.test.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(view.scoreText->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(view.Stars[1]->transform()->localScale().x, 1);
    EventManager::EventGameScoreChanged.Trigger({40, 0.4f, 1});  // mark 1 already on: untouched
    EXPECT_FLOAT_EQ(view.Stars[1]->transform()->localScale().x, 1);
    // A value outside the known modes is rejected with an exception, so InitUI doesn't fall back
    // to some default layout.
    EXPECT_THROW(view.InitUI(static_cast<::GameType>(4)), std::out_of_range);
}

TEST(HudTest, TheSpeedUpNoticeShowsOncePerVolley) {
    RunFixture run(::GameType::Classic);
    GameView& view = *GameView::Ins();
    run.test.StepFrames(2);
    EventManager::EventBallSpeedChanged.Trigger({true});
    EXPECT_TRUE(view.upSpeedObj->activeSelf());
    // Long enough for the notice to hide itself; no event is sent to close it.
    run.test.StepSeconds(1.6);
    EXPECT_FALSE(view.upSpeedObj->activeSelf());
    EventManager::EventBallSpeedChanged.Trigger({true});
    EXPECT_FALSE(view.upSpeedObj->activeSelf()) << "a second speed-up in the same volley";
    // Sending false re-arms the notice. Without it the next speed-up would stay silent, like the
    // second one above.
    EventManager::EventBallSpeedChanged.Trigger({false});  // the turn end
    EventManager::EventBallSpeedChanged.Trigger({true});
    EXPECT_TRUE(view.upSpeedObj->activeSelf());
}

TEST(HudTest, ThePauseButtonWorksThroughTheEventSystemOnceTheCountInIsOver) {
    RunFixture run(::GameType::Classic);
    run.test.StepFrames(2);
    const auto* pause = engine::SceneObject::FindByName("Pause")->GetComponent<engine::Button>();
    EXPECT_FALSE(run.manager->IsGameInited()) << "the count-in runs";
    // The tap lands on the same button as the later one, so the empty call list shows that the
    // count-in blocks it and not a missed position.
    Tap(run, *pause);
    EXPECT_TRUE(Game::RunDialogs::Calls().empty());
    ASSERT_TRUE(run.StepUntilAiming(8));
    Tap(run, *pause);
    // Compares the whole list, so a tap that opened the dialog twice, or an early tap answered
    // late, would fail as well.
    EXPECT_EQ(Game::RunDialogs::Calls(), std::vector<std::string>{"pause dialog"});
}
