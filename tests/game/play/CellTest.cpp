/*
 * Drives bricks and pickups by calling BallHit and PropReduce directly, without flying a ball into
 * them, and checks counts, shown text, colours, callbacks and effects. Repeated calls within one
 * frame stand for several balls striking in the same step, which is where a cell could wrongly
 * report twice. A destroyed object reads as empty through a Ref at once but is freed only when the
 * frame ends, so the raw pointers stay usable until a test steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/play/Bomb.h"
#include "game/play/Cell.h"
#include "client/Client.h"
#include "tests/client/HostAnalytics.h"
#include "game/core/ClientCalls.h"
#include "game/play/Pickups.h"
#include "tests/game/play/PlayArena.h"

using play_test::PlayArena;

namespace {

// The counters are declared before the arena, so they outlive it and the cells whose callbacks
// write to them.
struct CellTest : ::testing::Test {
    CellTest() {
        Client::Create()->Init({});
    }
    // Runs while the arena still exists, since members are destroyed after this body.
    ~CellTest() override { Game::ClientCalls::Reset(); }
    [[nodiscard]] int Explosions() const { return arena.EffectsShown("CellExplosion"); }

    // Builds a cell of type T with both callbacks counting into the fixture. It gets no collider,
    // so nothing but a direct call can hit it.
    template <class T>
    T* Pickup(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        engine::SceneObject* text = engine::SceneObject::Create("Number");
        text->transform()->SetParent(object->transform(), false);
        T* cell = object->AddComponent<T>();
        // Compiled only for a T that has a number member; the other pickups simply get an unused
        // text child.
        if constexpr (requires { cell->number; }) cell->number = text->AddComponent<engine::TextMesh>();
        cell->onCollision = [this](Game::BaseCell*) { ++collisions; };
        cell->OnDestroyedByBall = [this](Game::BaseCell*) { ++destroyed; };
        return cell;
    }

    int collisions = 0;
    int destroyed = 0;
    PlayArena arena;
};

}  // namespace

// The second hit and the reduction reach a brick that is already destroyed but not yet freed, and
// must change nothing: the text stays at "0" and one break is reported.
TEST_F(CellTest, ACountOneBrickHitTwiceInOneStepBreaksAndReportsOnce) {
    Game::Cell* brick = PlayArena::Brick({0, 0}, 1);
    const engine::Ref<engine::SceneObject> object(brick->sceneObject());
    const engine::TextMesh* shown = brick->number.Get();  // freed only at the end of the frame
    brick->OnDestroyedByBall = [this](Game::BaseCell*) { ++destroyed; };
    brick->BallHit(nullptr);
    brick->BallHit(nullptr);
    brick->PropReduce(5);
    EXPECT_EQ(shown->text(), "0");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Explosions(), 1);
    EXPECT_FALSE(object);
}

TEST_F(CellTest, ReductionStopsAtZeroAndReportsTheBreakOnce) {
    Game::Cell* brick = PlayArena::Brick({0, 0}, 3);
    brick->OnDestroyedByBall = [this](Game::BaseCell*) { ++destroyed; };
    // Takes 10 from 3: the count stops at 0 and does not become -7.
    brick->PropReduce(10);
    EXPECT_EQ(brick->Count(), 0);
    EXPECT_EQ(brick->number->text(), "0");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Explosions(), 1);
    brick->PropReduce(10);
    EXPECT_EQ(destroyed, 1);
}

// The break effect depends on OnDestroyedByBall being set. The brick itself goes either way.
TEST_F(CellTest, WithoutACallbackABrokenBrickShowsNoEffect) {
    Game::Cell* brick = PlayArena::Brick({0, 0}, 1);
    const engine::Ref<engine::SceneObject> object(brick->sceneObject());
    brick->BallHit(nullptr);
    EXPECT_EQ(Explosions(), 0);
    EXPECT_FALSE(object);
}

// The index is the count divided by the step of 10, held between 0 and 3: 25 gives 2, 95 would
// give 9 and is held at 3, and -4 is held at 0. Pairs such as 9 and 10 or 19 and 20 sit on either
// side of a change.
TEST_F(CellTest, TheColourRampTakesOneColourPerStepClampedAtBothEnds) {
    const std::vector<engine::Color> ramp = {engine::Color::Red(), engine::Color::Green(), engine::Color::Blue(),
                                             engine::Color::White()};
    Game::Cell* brick = PlayArena::Brick({0, 0}, 25);
    brick->SetColors(ramp, 10);
    EXPECT_EQ(brick->Color(), ramp[2]);
    const struct {
        int count;
        size_t colour;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {25, 2}, {30, 3}, {95, 3}, {-4, 0}};
    for (const auto& c : cases) EXPECT_EQ(brick->GetColorFromCount(c.count), ramp[c.colour]) << c.count;
    brick->BallHit(nullptr);  // 24
    EXPECT_EQ(brick->Color(), ramp[2]);
    brick->PropReduce(5);  // 19
    EXPECT_EQ(brick->Color(), ramp[1]);
}

TEST_F(CellTest, AHitPulsesTheSpriteTo80PercentAndBack) {
    Game::Cell* copy = PlayArena::Brick({0, 0}, 10, 0.5f, 2.0f);
    engine::Transform* copySprite = copy->spriteRenderer->transform();
    copy->BallHit(nullptr);
    float smallest = 2;
    // The pulse is sampled once a frame and may miss its exact low point, hence the tolerance
    // around 2 x 0.8 = 1.6.
    for (int frame = 0; frame < 4; ++frame) {
        arena.test.StepFrames(1);
        smallest = std::min(smallest, copySprite->localScale().x);
    }
    EXPECT_NEAR(smallest, 1.6f, 0.05f);
    arena.test.StepFrames(6);
    EXPECT_EQ(copySprite->localScale(), (engine::Vector3{2, 2, 1}));
}

TEST_F(CellTest, ABombGoesOffOnceHoweverItsCountReachesZero) {
    auto* bomb = Pickup<Bomb>("Bomb");
    std::vector<std::string> order;
    // Replaces the counting callbacks from Pickup, because here the order of the two calls matters
    // as well as their number.
    bomb->onCollision = [&](Game::BaseCell*) { order.push_back("collision"); };
    bomb->OnDestroyedByBall = [&](Game::BaseCell*) { order.push_back("destroyed"); };
    bomb->SetCount(2);
    bomb->BallHit(nullptr);
    EXPECT_FALSE(bomb->isWaitingForBomb);
    // The first hit left a count of 1, so this large reduction is what sets the bomb off. The two
    // calls after it must add nothing to the order.
    bomb->PropReduce(5000);
    EXPECT_TRUE(bomb->isWaitingForBomb);
    EXPECT_EQ(bomb->number->text(), "0");
    bomb->BallHit(nullptr);
    bomb->PropReduce(5000);
    EXPECT_EQ(order, (std::vector<std::string>{"collision", "destroyed"}));
}

TEST_F(CellTest, AddBallShowsItsCountAndIsCollectedOnceWithOrWithoutABall) {
    auto* addBall = Pickup<Game::AddBall>("AddBall");
    const engine::Ref<engine::SceneObject> object(addBall->sceneObject());
    addBall->SetCount(3);
    EXPECT_EQ(addBall->number->text(), "+3");
    addBall->BallHit(nullptr);
    addBall->BallHit(nullptr);
    EXPECT_EQ(collisions, 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(object);
}

TEST_F(CellTest, ADiamondIsGivenOnceAndRecorded) {
    auto* diamond = Pickup<Game::AddDiamond>("AddDiamond");
    diamond->BallHit(nullptr);
    diamond->BallHit(nullptr);
    EXPECT_EQ(collisions, 1);
    // The record is looked for only after two more frames have run.
    arena.test.StepFrames(2);
    int recorded = 0;
    for (const std::string& line : client_test::HostAnalytics())
        recorded += line.find("获得=关卡中球撞下来的钻石1钻石") != std::string::npos;
    EXPECT_EQ(recorded, 1);
}

TEST_F(CellTest, LinePickupsActForEveryBallAndNeverForAnEffect) {
    engine::SceneObject* ballObject = engine::Instantiate(arena.ballTemplate);
    auto* ball = ballObject->GetComponent<Game::Ball>();
    auto* row = Pickup<Game::ClearRow>("ClearRow");
    auto* column = Pickup<Game::ClearColumn>("ClearColumn");
    auto* cross = Pickup<Game::XBreaker>("XBreaker");
    // A null ball stands for a hit by an effect and is ignored. Each of the three pickups then
    // reports both real hits, giving 3 x 2 = 6 collisions, and none is used up.
    for (Game::BaseCell* cell : std::vector<Game::BaseCell*>{row, column, cross}) {
        cell->BallHit(nullptr);
        cell->BallHit(ball);
        cell->BallHit(ball);
    }
    EXPECT_EQ(collisions, 6);
    EXPECT_EQ(destroyed, 0);
    arena.test.StepFrames(1);
    EXPECT_NE(row->sceneObject(), nullptr);
}
