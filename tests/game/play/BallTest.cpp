/*
 * Flies real balls through a PlayArena and checks how they answer floor, wall, brick, pickup and
 * recycle-zone contacts. A test places its objects so that a contact falls at a known moment,
 * steps the clock past it, then reads velocity, gravity scale, counters or callbacks. Distances
 * run to the ball's centre, so a surface is met one radius, 0.1, early: the side walls at x =
 * ±2.4, the floor at y = -3.9. Moving an object or changing a speed therefore means working out
 * the step times again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/base/Move.h"
#include "game/play/Ball.h"
#include "game/play/DropBall.h"
#include "game/play/GravityBallRecycle.h"
#include "game/play/Pickups.h"
#include "tests/game/play/PlayArena.h"
#include "ui/audio/AudioManager.h"

using play_test::PlayArena;

namespace {

struct BallTest : ::testing::Test {};

// The callback keeps a reference to the vector, so the vector must outlive the ball. The callers
// declare it before the arena, which is then destroyed first.
void RecordFloor(Game::Ball* ball, std::vector<Game::Ball*>& landed) {
    ball->HitFloor = [&landed](Game::Ball* b) { landed.push_back(b); };
}

}  // namespace

// The centre has 0.2 units to fall, so the first contact comes after 0.02 s. The trip up to y =
// 4.9 and back is 17.6 units, which puts the second at about 1.78 s, inside the 2.15 s stepped in
// total. A third could not come before 3.54 s, hence exactly one landing.
TEST_F(BallTest, FloorWithinGraceAndNoBrickBouncesAndKeepsItsSpeed) {
    std::vector<Game::Ball*> landed;
    PlayArena arena;
    Game::Ball* ball = arena.LaunchBall({0, -3.7f, 0}, {0, -10});
    RecordFloor(ball, landed);
    arena.test.StepSeconds(0.15);
    EXPECT_TRUE(landed.empty());
    EXPECT_GT(ball->body()->velocity().y, 0);
    EXPECT_NEAR(ball->body()->velocity().Magnitude(), 10, 0.05f);
    // The next floor contact, long after the grace, hands it back.
    arena.test.StepSeconds(2.0);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], ball);
}

TEST_F(BallTest, AfterABrickContactTheFloorHandsItBackEvenWithinTheGrace) {
    std::vector<Game::Ball*> landed;
    PlayArena arena;
    Game::Cell* brick = PlayArena::Brick({0, -3.0f}, 5);
    Game::Ball* ball = arena.LaunchBall({0, -3.6f, 0}, {0, 10});
    RecordFloor(ball, landed);
    arena.test.StepSeconds(0.15);
    EXPECT_EQ(brick->Count(), 4);
    EXPECT_EQ(brick->number->text(), "4");
    EXPECT_TRUE(ball->alreadyHit());
    ASSERT_EQ(landed.size(), 1u);
    // Proves that the brick contact, and not the end of the grace, made this landing count.
    EXPECT_LT(ball->flyTimer(), ball->timeToIgnoreCollider);
}

TEST_F(BallTest, TenWallContactsInARowNudgeItDownOnce) {
    PlayArena arena;
    Game::Ball* ball = arena.LaunchBall({0, 0, 0}, {10, 0});
    int contactsSeen = 0;
    int lastHitWall = 0;
    float vyBeforeNudge = 0;
    while (contactsSeen < 10) {
        arena.test.StepFrames(1);
        // A contact is noticed as a change of the counter between two frames, and a return to 0
        // counts as a change too. One crossing is 4.8 units, or 0.48 s, so two contacts cannot
        // share a frame. The tenth comes at about 0.24 + 9 x 0.48 = 4.56 s.
        if (ball->hitWall() != lastHitWall) {
            lastHitWall = ball->hitWall();
            ++contactsSeen;
        }
        // Not updated once the tenth contact is seen, so it keeps the vertical speed from just
        // before the nudge.
        if (contactsSeen < 10) vyBeforeNudge = ball->body()->velocity().y;
        // Ends the test instead of looping forever if the counter stops changing.
        ASSERT_LT(arena.test.clock().Now(), 10.0);
    }
    EXPECT_FLOAT_EQ(vyBeforeNudge, 0);
    arena.test.StepFrames(2);
    EXPECT_EQ(ball->hitWall(), 0);
    EXPECT_NEAR(ball->body()->velocity().y, -0.1f, 1e-4f);
    EXPECT_NEAR(std::abs(ball->body()->velocity().x), 10, 1e-3f);
    // Nine more contacts do not nudge again.
    arena.test.StepSeconds(0.48 * 8);
    EXPECT_NEAR(ball->body()->velocity().y, -0.1f, 1e-4f);
}

// The left wall is met at 0.24 s. The brick's near face is at x = 1.75, so the ball touches it
// with its centre at 1.65, another 4.05 units on, at about 0.65 s. The checks at 0.3 s and 0.7 s
// fall just after each contact, and a count of 100 keeps the brick standing.
TEST_F(BallTest, ABrickContactRestartsTheWallCount) {
    PlayArena arena;
    PlayArena::Brick({2.0f, 0}, 100, 0.5f);
    Game::Ball* ball = arena.LaunchBall({0, 0, 0}, {-10, 0});
    arena.test.StepSeconds(0.3);  // left wall
    EXPECT_EQ(ball->hitWall(), 1);
    arena.test.StepSeconds(0.4);  // the brick before the right wall
    EXPECT_EQ(ball->hitWall(), 0);
    EXPECT_TRUE(ball->alreadyHit());
}

TEST_F(BallTest, GravityBallFliesStraightUntilItsFirstWallContact) {
    PlayArena arena(::GameType::Gravity);
    engine::SceneObject* object =
        engine::Instantiate(arena.gravityBallTemplate, {0, 0, 0}, engine::Quaternion::Identity());
    auto* ball = object->GetComponent<Game::Ball>();
    // Set to 1 on purpose: with a scale already at 0, the check below could not tell whether
    // enabling had reset it.
    ball->body()->SetGravityScale(1);  // as a ball coming back from the last volley
    object->SetActive(false);
    object->SetActive(true);  // enabling switches gravity off
    ball->body()->SetVelocity({10, 0});
    // Takes the ball to x = 2, short of the wall it would meet at 0.24 s, so gravity must still be
    // off here.
    arena.test.StepSeconds(0.2);
    EXPECT_EQ(ball->body()->gravityScale(), 0);
    EXPECT_NEAR(object->transform()->position().y, 0, 1e-4f);
    arena.test.StepSeconds(0.5);  // the right wall at x = 2.4
    EXPECT_EQ(ball->body()->gravityScale(), 1);
    EXPECT_LT(object->transform()->position().y, -0.05f);
}

// The pickup's top is at y = -1.8, reached after 0.17 s, and the floor follows at 0.39 s. Half a
// second thus covers both contacts, and x staying at 0 shows that neither turned the ball aside.
TEST_F(BallTest, GravityBallKeepsFlyingStraightThroughFloorAndPickupContacts) {
    PlayArena arena(::GameType::Gravity);
    engine::SceneObject* pickup = PlayArena::Box("Pickup", "Pickable", {0, -2}, {0.4f, 0.4f}, 0);
    pickup->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    pickup->AddComponent<Game::ClearRow>();
    engine::SceneObject* object =
        engine::Instantiate(arena.gravityBallTemplate, {0, 0, 0}, engine::Quaternion::Identity());
    auto* ball = object->GetComponent<Game::Ball>();
    ball->body()->SetVelocity({0, -10});
    arena.test.StepSeconds(0.5);
    EXPECT_EQ(ball->body()->gravityScale(), 0);
    EXPECT_NEAR(object->transform()->position().x, 0, 1e-4f);
}

TEST_F(BallTest, APickupIsHitAndHeardButLeavesTheBallsCountersAndCourse) {
    PlayArena arena;
    engine::SceneObject* pickup = PlayArena::Box("Pickup", "Pickable", {0, 1}, {0.4f, 0.4f}, 0);
    pickup->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    auto* addBall = pickup->AddComponent<Game::AddBall>();
    // Reads as empty once the object is destroyed, so the last check can ask about the pickup
    // without touching a dead pointer.
    const engine::Ref<engine::SceneObject> pickupRef(pickup);
    int collected = 0;
    addBall->onCollision = [&](Game::BaseCell* cell) {
        EXPECT_EQ(cell, addBall);
        ++collected;
    };
    Game::Ball* ball = arena.LaunchBall({0, 0, 0}, {0, 10});
    // Stops at the frame of the contact, due after 0.07 s, so that the sound is looked for right
    // after it starts.
    for (int frame = 0; frame < 12 && collected == 0; ++frame) arena.test.StepFrames(1);
    EXPECT_TRUE(PlayArena::SfxPlaying()) << "the contact is heard on the effects channel";
    arena.test.StepSeconds(0.1);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(ball->alreadyHit());
    EXPECT_EQ(ball->hitWall(), 0);
    EXPECT_NEAR(ball->body()->velocity().y, 10, 1e-3f);
    EXPECT_NEAR(ball->body()->velocity().x, 0, 1e-4f);
    EXPECT_FALSE(pickupRef);
}

TEST_F(BallTest, TwoBallsHittingInOneStepCountOnceOnABrickAndOnAnAddBallPickup) {
    PlayArena arena;
    Game::Cell* brick = PlayArena::Brick({-1.0f, 1.0f}, 1);
    int destroyed = 0;
    brick->OnDestroyedByBall = [&](Game::BaseCell*) { ++destroyed; };
    engine::SceneObject* pickup = PlayArena::Box("Pickup", "Pickable", {1.0f, 1.0f}, {0.5f, 0.5f}, 0);
    pickup->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    auto* addBall = pickup->AddComponent<Game::AddBall>();
    int collected = 0;
    addBall->onCollision = [&](Game::BaseCell*) { ++collected; };
    // The brick spans x = -1.25 to -0.75 and the pickup 0.75 to 1.25, so each gets two balls side
    // by side. Equal heights and speeds bring each pair to its target in the same physics step,
    // after about 0.065 s, before the first hit can have removed it.
    for (float x : {-1.1f, -0.9f, 0.9f, 1.1f}) arena.LaunchBall({x, 0, 0}, {0, 10});
    arena.test.StepSeconds(0.2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(arena.EffectsShown("CellExplosion"), 1);
    EXPECT_EQ(collected, 1);
}

TEST_F(BallTest, ADropMarkerRestsJustAboveTheFloorWhereItLanded) {
    PlayArena arena;
    engine::SceneObject* marker = engine::SceneObject::Create("DropBall");
    marker->SetTag("DropBall");
    marker->transform()->SetPosition({1.3f, 0, 0});
    auto* body = marker->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    auto* circle = marker->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.1f);
    circle->SetTrigger(true);
    marker->AddComponent<foundation::Move>()->speed = {0, -5, 0};
    marker->AddComponent<Game::DropBall>();
    arena.test.StepSeconds(1.5);
    // With Move still enabled the marker would go on sinking; the second height check, half a
    // second later, confirms that it stays put.
    EXPECT_FALSE(marker->GetComponent<foundation::Move>()->enabled());
    EXPECT_NEAR(marker->transform()->position().x, 1.3f, 1e-4f);
    // The floor object's y is its centre, half a unit under its top.
    EXPECT_NEAR(marker->transform()->position().y, PlayArena::kFloorY - 0.5f + 0.2f, 1e-4f);
    arena.test.StepSeconds(0.5);
    EXPECT_NEAR(marker->transform()->position().y, PlayArena::kFloorY - 0.5f + 0.2f, 1e-4f);
}

TEST_F(BallTest, TheRecycleZonePutsABallBackAtAFirePointKeepingItsVelocity) {
    PlayArena arena(::GameType::Gravity);
    engine::SceneObject* zone = PlayArena::Box("Recycle", "Untagged", {0, -3}, {4, 0.5f}, 0);
    zone->GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    auto* recycle = zone->AddComponent<Game::GravityBallRecycle>();
    for (float x : {-1.0f, 1.0f}) {
        engine::SceneObject* point = engine::SceneObject::Create("FirePoint");
        point->transform()->SetPosition({x, 3, 0});
        recycle->fireppoints.emplace_back(point);
    }
    engine::SceneObject* object =
        engine::Instantiate(arena.gravityBallTemplate, {0, -1, 0}, engine::Quaternion::Identity());
    auto* ball = object->GetComponent<Game::Ball>();
    ball->body()->SetVelocity({0, -10});
    // The zone's top is at y = -2.75, so the ball touches it at -2.65 after 0.165 s. Put back at y
    // = 3, it falls for the remaining 0.135 s to about 1.65, which is why the height is only
    // checked to be above 1.5.
    arena.test.StepSeconds(0.3);
    const engine::Vector3 at = object->transform()->position();
    // Either fire point will do: the absolute value accepts x = -1 and x = 1 alike.
    EXPECT_NEAR(std::abs(at.x), 1.0f, 1e-4f);
    EXPECT_GT(at.y, 1.5f);
    EXPECT_NEAR(ball->body()->velocity().y, -10, 1e-3f);
}

TEST_F(BallTest, TheHitSoundPlaysOnTheEffectsChannelUnlessItIsOff) {
    PlayArena arena;
    Game::Cell* brick = PlayArena::Brick({0, 1.0f}, 5);
    arena.LaunchBall({0, 0, 0}, {0, 10});
    for (int frame = 0; frame < 12 && brick->Count() == 5; ++frame) arena.test.StepFrames(1);
    EXPECT_EQ(brick->Count(), 4);
    EXPECT_TRUE(PlayArena::SfxPlaying());

    ui::AudioManager::Ins()->SfxPlayer->SetVol(0);
    // Time for the first hit's sound to end. If it were still playing, the last check would fail
    // even though the second hit was silent.
    arena.test.StepSeconds(0.3);
    Game::Cell* second = PlayArena::Brick({1.5f, 1.0f}, 5);
    arena.LaunchBall({1.5f, 0, 0}, {0, 10});
    for (int frame = 0; frame < 12 && second->Count() == 5; ++frame) arena.test.StepFrames(1);
    EXPECT_EQ(second->Count(), 4);
    EXPECT_FALSE(PlayArena::SfxPlaying());
}
