/*
 * Checks the launcher's turn in a small physics arena: aiming, timed launches, the speed-up,
 * landings, recalls and the next turn. The fixture counts turn ends through a callback and writes
 * two game events down as short strings, so a test can check their order and number. Releases are
 * raised on the swipe-ended event, which the launcher listens to while it aims. Time moves when a
 * test steps frames or seconds, and the loops that wait for a turn end stop at a clock limit, so a
 * hang ends in a failed check.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <vector>

#include "client/Client.h"
#include "client/EventListener.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/playfield/InputManager.h"
#include "game/core/ClientCalls.h"
#include "tests/game/play/PlayArena.h"

using play_test::PlayArena;

namespace {

// A launcher near the floor of the arena; records turn ends and the volley's events.
struct PlayerTest : ::testing::Test {
    // The mode goes to the arena before the body runs. Both handlers read the first argument as a
    // bool, and std::any_cast throws on another type, so a changed payload can't pass as either
    // string.
    explicit PlayerTest(::GameType mode = ::GameType::Classic) : arena(mode) {
        Client::Create()->Init({});
        EventManager::EventBallSpeedChanged.Register(EventListener::Keyed(this, 1, [this](const ClientEvent&, const EventArgs& args) {
            events.push_back(std::any_cast<bool>(args.at(0)) ? "speed+" : "speed-");
        }));
        EventManager::EventGameBallLaunched.Register(EventListener::Keyed(this, 2, [this](const ClientEvent&, const EventArgs& args) {
            events.push_back(std::any_cast<bool>(args.at(0)) ? "launch+" : "launch-");
        }));
    }
    // The swipe events are static, so a launcher's handlers would otherwise still be there when
    // the next test raises a release.
    ~PlayerTest() override {
        Game::InputManager::OnSwipeStarted.Clear();
        Game::InputManager::OnSwipe.Clear();
        Game::InputManager::OnSwipeEnded.Clear();
        Game::ClientCalls::Reset();
    }

    // Sets TurnEnded before the turn starts, so no end goes uncounted. The player comes back
    // already aiming.
    Game::Player* Launcher(int balls, engine::Vector3 at = {0, -3.85f, 0}) {
        Game::Player* player = arena.MakePlayer(at, balls);
        player->TurnEnded = [this] { ++turnsEnded; };
        player->StartTurn();
        return player;
    }
    // An empty entry counts as 0, and the test for it comes first so that it is never followed.
    int ActiveBalls(const Game::Player& player) const {
        int active = 0;
        for (const auto& ball : player.balls) active += ball && ball->sceneObject()->activeSelf();
        return active;
    }
    // Releases through the input events, as the touch input raises them.
    static void Release(engine::Vector3 movement) { Game::InputManager::OnSwipeEnded.Raise(movement); }

    std::vector<std::string> events;
    int turnsEnded = 0;
    // Declared last and so destroyed first: events and turnsEnded are still there if taking down
    // the arena raises something.
    PlayArena arena;
};

struct GravityPlayerTest : PlayerTest {
    GravityPlayerTest() : PlayerTest(::GameType::Gravity) {}
};

}  // namespace

TEST_F(PlayerTest, AVolleyOf20LeavesAtTheIntervalSpeedsUpOnceAndEndsTheTurnOnce) {
    Game::Player* player = Launcher(20);
    Release({0.98f, 0.2f, 0});  // 79 degrees from straight up: a long flight between the walls
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Launching);
    std::vector<double> leftAt;
    double speedUpAt = -1;
    const double start = arena.test.clock().Now();
    std::vector<const Game::Ball*> seen;
    // Notes when a ball is first seen active. A ball already in seen is passed over, so 20 entries
    // mean 20 different balls.
    auto noteLaunches = [&] {
        for (const auto& ball : player->balls) {
            if (!ball->sceneObject()->activeSelf() || std::find(seen.begin(), seen.end(), ball.Get()) != seen.end())
                continue;
            seen.push_back(ball.Get());
            leftAt.push_back(engine::Time::time());
        }
    };
    // Called once before the first step, so a ball already out on the release gets the release
    // time.
    noteLaunches();
    // The last ball leaves 19 x 0.25 = 4.75 s after the first and the speed-up follows 3.75 s
    // later, at about 8.5 s, well inside the 60 s limit.
    while (turnsEnded == 0 && arena.test.clock().Now() - start < 60) {
        arena.test.StepFrames(1);
        noteLaunches();
        // The test for a negative time keeps the first frame in which the event is found.
        if (speedUpAt < 0 && std::find(events.begin(), events.end(), "speed+") != events.end())
            speedUpAt = engine::Time::time();
    }
    ASSERT_EQ(turnsEnded, 1);
    ASSERT_EQ(leftAt.size(), 20u);
    // Launches are seen at frame ends, so a gap may be off by one frame of 1/60 s.
    for (size_t i = 1; i < leftAt.size(); ++i) EXPECT_NEAR(leftAt[i] - leftAt[i - 1], 0.25, 1.0 / 60 + 1e-6) << i;
    // The counter hides and the timer starts 2 intervals after the last ball; 3 s later the speed-up.
    EXPECT_NEAR(speedUpAt - leftAt.back(), 0.25 + 0.5 + 3.0, 2.0 / 60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "speed+"), 1);
    EXPECT_EQ(events.front(), "launch+");
    EXPECT_EQ(events.back(), "launch-");
    EXPECT_EQ(GameModel::Ins()->Cups(), 1);
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Ended);
    EXPECT_EQ(ActiveBalls(*player), 0);
    EXPECT_TRUE(player->nRemainingBalls->sceneObject()->activeSelf());
    // Two more seconds give a late timer the chance to end the turn again, which would make the
    // count 2.
    arena.test.StepSeconds(2);
    EXPECT_EQ(turnsEnded, 1);
}

TEST_F(PlayerTest, BallsKeepTheirSpeedOffEverySurfaceUntilTheSpeedUpDoublesIt) {
    Game::Player* player = Launcher(1);
    Release({0.98f, 0.2f, 0});  // a long flight between the side walls
    // The speed-up comes 0.25 + 0.5 + 3 s after the release.
    for (double step : {0.5, 1.0, 1.0, 1.0}) {  // at 0.5, 1.5, 2.5 and 3.5 s
        arena.test.StepSeconds(step);
        // Shows that the ball is still flying and makes the index below valid.
        ASSERT_EQ(player->flyingBalls.size(), 1u);
        EXPECT_NEAR(player->flyingBalls[0]->body()->velocity().Magnitude(), 10, 0.05f);
    }
    // Now 4.0 s after the release, past the speed-up at 3.75 s, so the speed has gone from 10 to
    // 20.
    arena.test.StepSeconds(0.5);
    ASSERT_EQ(player->flyingBalls.size(), 1u);
    EXPECT_NEAR(player->flyingBalls[0]->body()->velocity().Magnitude(), 20, 0.1f);
}

TEST_F(PlayerTest, TheLauncherMovesToTheLastLandingBeforeTheFirstHandBackCompletes) {
    Game::Player* player = Launcher(3);
    // Three balls land 0.25 s apart at the same x; the launcher then stands there.
    Release({0.5f, 1, 0});
    while (turnsEnded == 0 && engine::Time::time() < 30) arena.test.StepFrames(1);
    ASSERT_EQ(turnsEnded, 1);
    const float landedX = player->transform()->position().x;
    // The launcher started at x 0 and the shot went to the right, so 0 would mean that it never
    // moved.
    EXPECT_NE(landedX, 0.0f);
    EXPECT_FLOAT_EQ(player->transform()->position().y, -3.85f);
    for (const auto& ball : player->balls) EXPECT_FALSE(ball->sceneObject()->activeSelf());
}

TEST_F(PlayerTest, LandingsWithinTheFirstReturnMoveTheLauncherAndTheLastWins) {
    Game::Player* player = Launcher(3);
    Release({0, 1, 0});
    // The balls leave at 0, 0.25 and 0.5 s.
    arena.test.StepSeconds(0.6);  // all three are out
    ASSERT_EQ(player->flyingBalls.size(), 3u);
    // Land two balls in one step at different x, then a third after the first return completed.
    std::vector<Game::Ball*> out;
    // Pointers are copied out first, so the picks below don't depend on flyingBalls keeping its
    // order while balls land.
    for (const auto& ball : player->flyingBalls) out.push_back(ball.Get());
    // From y -3.5 at 10 units a second the launch height of -3.85 is 0.035 s away, so both balls
    // are down within the 0.1 s step.
    out[0]->transform()->SetPosition({-1.5f, -3.5f, 0});
    out[0]->body()->SetVelocity({0, -10});
    out[1]->transform()->SetPosition({1.2f, -3.5f, 0});
    out[1]->body()->SetVelocity({0, -10});
    arena.test.StepSeconds(0.1);
    // Both landings count while the first return is under way, and the later one replaces -1.5
    // with 1.2.
    EXPECT_FLOAT_EQ(player->transform()->position().x, 1.2f);
    arena.test.StepSeconds(0.3);  // the first return has completed
    // This landing comes too late to count: the launcher is still expected at 1.2 at the end, not
    // at -2.0.
    out[2]->transform()->SetPosition({-2.0f, -3.5f, 0});
    out[2]->body()->SetVelocity({0, -10});
    arena.test.StepSeconds(0.5);
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_FLOAT_EQ(player->transform()->position().x, 1.2f);
}

TEST_F(PlayerTest, ReleasesOutsideTheConeOrOfZeroLengthLaunchNothingAndAimingGoesOn) {
    Game::Player* player = Launcher(2);
    // Makes a movement 5 long from an angle measured from straight up: 81 gives about (4.94,
    // 0.78), 150 gives (2.5, -4.33), which points down.
    const auto at = [](float degrees) {
        const float r = degrees * 3.14159265f / 180;
        return engine::Vector3{std::sin(r) * 5, std::cos(r) * 5, 0};
    };
    for (engine::Vector3 movement : {at(81), at(-81), at(150), engine::Vector3{0, 0, 0}, engine::Vector3{0, -1, 0}}) {
        Release(movement);
        arena.test.StepFrames(2);
        EXPECT_EQ(player->volleyState(), Game::VolleyState::Aiming) << movement.x << "," << movement.y;
        // A refused release must leave the handler in place, or the player could not aim again in
        // this turn.
        EXPECT_TRUE(Game::InputManager::OnSwipeEnded.Has(player));
        EXPECT_EQ(ActiveBalls(*player), 0);
    }
    // 80 degrees is still accepted while 81 was refused, so the edge of the cone lies between
    // them. After the launch the handler is gone and a second release can't start another volley.
    Release(at(-80));
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Launching);
    EXPECT_FALSE(Game::InputManager::OnSwipeEnded.Has(player));
    EXPECT_FALSE(player->spriteRenderer->enabled());
}

TEST_F(PlayerTest, ARecallBringsTheFlyingBallsHomeEndsTheTurnOnceAndLeavesTheRestForNextTurn) {
    Game::Player* player = Launcher(6);
    PlayArena::Brick({0, 4.0f}, 1000, 1.0f);
    Release({0, 1, 0});
    arena.test.StepSeconds(0.6);  // three balls out
    ASSERT_EQ(player->flyingBalls.size(), 3u);
    int actions = 0;
    player->RecallAllBall(0.2f, [&] { ++actions; });
    // A tap during the recall starts nothing.
    Release({0, 1, 0});
    // The launcher no longer listens during a recall, so the tap just raised reached nobody.
    EXPECT_FALSE(Game::InputManager::OnSwipeEnded.Has(player));
    arena.test.StepSeconds(0.3);
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ActiveBalls(*player), 0);
    // Long enough for the three balls that never left to show up, or for a second turn end, if the
    // recall had left a launch timer running.
    arena.test.StepSeconds(2);
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(GameModel::Ins()->Cups(), 1);
    // Next turn all six leave.
    player->StartTurn();
    Release({0, 1, 0});
    // The sixth ball leaves after 5 x 0.25 = 1.25 s. Some may have landed by 1.6 s, so active and
    // stopped balls are added up.
    arena.test.StepSeconds(1.6);
    EXPECT_EQ(ActiveBalls(*player) + player->stopedBallsCount, 6);
}

TEST_F(PlayerTest, ARecallWithNoBallOutEndsTheTurnAfterItsTime) {
    Game::Player* player = Launcher(2);
    // With nothing to bring home the recall still takes its full time: no end at 0.45 s, one at
    // 0.55 s. A null action is allowed.
    player->RecallAllBall(0.5f, nullptr);
    arena.test.StepSeconds(0.45);
    EXPECT_EQ(turnsEnded, 0);
    arena.test.StepSeconds(0.1);
    EXPECT_EQ(turnsEnded, 1);
}

TEST_F(PlayerTest, ARecallAfterTheTurnHasEndedRunsItsActionButEndsNoSecondTurn) {
    Game::Player* player = Launcher(1);
    player->RecallAllBall(0.1f, nullptr);
    arena.test.StepSeconds(0.2);
    ASSERT_EQ(turnsEnded, 1);
    int actions = 0;
    // The action belongs to the recall and runs once more, while the turn end and its cup belong
    // to the turn and stay at 1.
    player->RecallAllBall(0.1f, [&] { ++actions; });
    arena.test.StepSeconds(0.2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(turnsEnded, 1);
    EXPECT_EQ(GameModel::Ins()->Cups(), 1);
}

TEST_F(PlayerTest, BallsAddedByAToolWhileAVolleyFliesDoNotHangTheTurn) {
    Game::Player* player = Launcher(5);
    Release({0.3f, 1, 0});
    // The fifth ball leaves after 4 x 0.25 = 1.0 s.
    arena.test.StepSeconds(1.5);  // all five out
    player->AddBallByProp(10);
    // A start during a flying volley must change nothing: going back to aiming here would hook the
    // release handler while balls are still out.
    player->StartTurn();
    EXPECT_NE(player->volleyState(), Game::VolleyState::Aiming);
    EXPECT_FALSE(Game::InputManager::OnSwipeEnded.Has(player));
    while (turnsEnded == 0 && engine::Time::time() < 60) arena.test.StepFrames(1);
    EXPECT_EQ(turnsEnded, 1);
    player->StartTurn();
    // The counter shows the turn's own balls and the added ones apart; together they make the 15
    // that come back below.
    EXPECT_EQ(player->nRemainingBalls->text(), "x5+10");
    Release({0.3f, 1, 0});
    while (turnsEnded == 1 && engine::Time::time() < 120) arena.test.StepFrames(1);
    EXPECT_EQ(turnsEnded, 2);
    EXPECT_EQ(player->stopedBallsCount, 15);
}

TEST_F(PlayerTest, TheCounterCountsDownAsBallsLeaveAndHidesTwoIntervalsAfterTheLast) {
    Game::Player* player = Launcher(3);
    EXPECT_EQ(player->nRemainingBalls->text(), "x3");
    std::vector<std::string> shown;
    Release({0, 1, 0});
    for (int sample = 0; sample < 3; ++sample) {
        // The samples fall at 0.125, 0.375 and 0.625 s, midway between the launches at 0, 0.25 and
        // 0.5 s, so a frame more or less doesn't change the text.
        arena.test.StepSeconds(sample == 0 ? 0.125 : 0.25);
        shown.push_back(player->nRemainingBalls->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x1", "x0"}));
    // The counter hides at 0.5 + 0.25 + 0.5 = 1.25 s: still shown at 1.175 s, gone at 1.325 s.
    arena.test.StepSeconds(0.55);  // 1.175 s after the release
    EXPECT_TRUE(player->nRemainingBalls->sceneObject()->activeSelf());
    arena.test.StepSeconds(0.15);
    EXPECT_FALSE(player->nRemainingBalls->sceneObject()->activeSelf());
}

TEST_F(PlayerTest, StartTurnKeepsTheLauncherItsOwnWidthFromTheSides) {
    Game::Player* player = Launcher(1, {2.45f, -3.85f, 0});
    EXPECT_FLOAT_EQ(player->transform()->position().x, PlayArena::kRight - 0.3f);
    player->transform()->SetPosition({-9, -3.85f, 0});
    // A recall of no length ends the open turn, so that the next StartTurn begins a new one and
    // limits the position again.
    player->RecallAllBall(0, nullptr);
    arena.test.StepFrames(2);
    player->StartTurn();
    EXPECT_FLOAT_EQ(player->transform()->position().x, PlayArena::kLeft + 0.3f);
}

TEST_F(GravityPlayerTest, OnlyDownwardReleasesLaunchAndTheLauncherNeverMovesNorSpeedsUp) {
    Game::Player* player = Launcher(2, {0, 4.5f, 0});
    for (const char* name : {"Left", "Right"}) {
        engine::SceneObject* wind = engine::SceneObject::Create(std::string("Wind") + name);
        wind->transform()->SetPosition({name[0] == 'L' ? -2.0f : 2.0f, 4.0f, 0});
        player->windPoints.emplace_back(wind);
    }
    // Straight up, which launches in Classic, is refused here; the release to the lower left is
    // the one that launches.
    Release({0, 1, 0});
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Aiming);
    Release({-100, -100, 0});
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Launching);
    while (turnsEnded == 0 && engine::Time::time() < 30) arena.test.StepFrames(1);
    EXPECT_EQ(turnsEnded, 1);
    // In Classic a landing moves the launcher; here it stays at x 0 for the whole turn.
    EXPECT_FLOAT_EQ(player->transform()->position().x, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "speed+"), 0);
}
