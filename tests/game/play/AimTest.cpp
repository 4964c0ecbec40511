/*
 * Aims a launcher in a physics arena and counts the dots and markers of the preview it draws.
 * AimAt plays the part of the touch input: it casts a ray and raises the swipe events, and the
 * player reacts by showing or hiding its dot lists. Releases are raised separately and must leave
 * the volley in the Aiming state when the angle is too flat. The input events and client calls are
 * shared static state, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/playfield/InputManager.h"
#include "client/iap/IAPModule.h"
#include "game/core/ClientCalls.h"
#include "game/play/PlayMode.h"
#include "tests/game/play/PlayArena.h"

using play_test::PlayArena;

namespace {

using Dots = std::vector<engine::Ref<engine::SceneObject>>;

// Adds each active flag as 0 or 1; the lists keep their hidden dots, so their size says nothing
// about what is visible.
int Shown(const Dots& dots) {
    int shown = 0;
    for (const auto& dot : dots) shown += dot->activeSelf();
    return shown;
}

// The preview of a launcher at the bottom of the arena, aimed through the real casts.
struct AimTest : ::testing::Test {
    // The purchases and the player both come from the arena, so arena must stay the first member:
    // members are initialised in declaration order. With isPassFirstPlayer set, the first-time
    // guide does not swallow the hits that the tests raise.
    explicit AimTest(::GameType mode = ::GameType::Classic)
        : arena(mode), purchases(arena.Purchases()), player(arena.MakePlayer({0, -3.85f, 0}, 1)) {
        purchases.isPassFirstPlayer = true;
        player->StartTurn();
    }
    // The events outlive the fixture. Handlers left behind would let the next test's swipe reach a
    // player that is already gone.
    ~AimTest() override {
        Game::InputManager::OnSwipeEnded.Clear();
        Game::InputManager::OnSwipe.Clear();
        Game::InputManager::OnSwipeStarted.Clear();
        Game::ClientCalls::Reset();
    }
    // Drags towards a world point, as the touch input does.
    engine::RaycastHit2D AimAt(engine::Vector2 target) {
        // The target only gives the direction: the ray starts at the launcher and may stop before
        // or beyond that point. The hit is raised and returned even when it is empty, so callers
        // that need one assert it.
        Game::InputManager::OnSwipeStarted.Raise(engine::Vector3(target));
        const engine::Vector2 from = player->transform()->position().ToVector2();
        const engine::RaycastHit2D hit = Game::InputManager::CastFromLauncher(
            target - from, Game::IsGravityMode() ? "GravityRayWall" : "HitTarget");
        Game::InputManager::OnSwipe.Raise(hit);
        return hit;
    }
    // Zero here means that no line, reflection, second segment or marker is left on screen.
    [[nodiscard]] int AllShown() const {
        return Shown(player->trajectoryDots) + Shown(player->trajectoryDotsReflect) +
               Shown(player->trajectorySuperDots) + player->redDot->activeSelf() + player->redDot1->activeSelf();
    }

    PlayArena arena;
    IAPModule& purchases;  // the flags the aim reads
    Game::Player* player;
};

// The mode goes in through the constructor so that it is set before the arena builds the player.
struct GravityAimTest : AimTest {
    GravityAimTest() : AimTest(::GameType::Gravity) {}
};

}  // namespace

TEST_F(AimTest, AWallHitShowsTheLineTheMarkerAndFourReflectionDots) {
    const engine::RaycastHit2D hit = AimAt({2.4f, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider->CompareTag("Wall"));
    EXPECT_EQ(Shown(player->trajectoryDots), 10);
    EXPECT_EQ(Shown(player->trajectoryDotsReflect), 4);
    EXPECT_EQ(Shown(player->trajectorySuperDots), 0);
    EXPECT_TRUE(player->redDot->activeSelf());
    EXPECT_EQ(player->redDot->transform()->position().ToVector2(), hit.point);
    // The reflection leaves the wall towards the left.
    EXPECT_LT(player->trajectoryDotsReflect[3]->transform()->position().x, hit.point.x);
}

TEST_F(AimTest, ABrickHitShowsNoReflectionAndTheLineStopsAtTheHit) {
    PlayArena::Brick({0, -3.3f}, 5, 0.2f);  // 0.3 above the launcher
    const engine::RaycastHit2D hit = AimAt({0, 0});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit.collider->CompareTag("Hitable"));
    EXPECT_EQ(Shown(player->trajectoryDotsReflect), 0);
    const float length = hit.point.y - player->transform()->position().y;
    // One dot for each full 0.1 of the length plus one for the start: a length of 0.25 gives
    // floor(2.5) + 1 = 3. A line this short needs fewer than the ten dots of a far hit.
    EXPECT_EQ(Shown(player->trajectoryDots), static_cast<int>(std::floor(length / 0.1f)) + 1);
    for (const auto& dot : player->trajectoryDots) {
        if (dot->activeSelf()) {
            EXPECT_LE(dot->transform()->position().y, hit.point.y + 1e-4f);
        }
    }
}

TEST_F(AimTest, BeyondTheConeEveryDotAndMarkerHidesAndTheReleaseLaunchesNothing) {
    // A valid aim comes first so that there is something to hide; otherwise the zero below would
    // prove nothing.
    AimAt({2.4f, 0});
    ASSERT_GT(AllShown(), 0);
    AimAt({2.4f, -3.8f});  // almost level with the launcher
    EXPECT_EQ(AllShown(), 0);
    // The release carries a vector from the launcher, not a world point. It matches the aim above:
    // -3.8 lies 0.05 above the launcher's -3.85, which is nearly 89 degrees from straight up.
    Game::InputManager::OnSwipeEnded.Raise({2.4f, 0.05f, 0});
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Aiming);
    EXPECT_EQ(AllShown(), 0);
}

TEST_F(AimTest, ThePreviewConeUsesTheShiftedAimWhileTheReleaseUsesTheRawVector) {
    // A hit 5 units away at 81 degrees from straight up: 81.0 raw, below 80 once shifted by (0, 0.12).
    const float r = 81.0f * 3.14159265f / 180;
    // At 81 degrees the vector is about (4.94, 0.78). Adding 0.12 to y gives (4.94, 0.90), about
    // 79.6 degrees, so the preview accepts it while the release, judged on the unshifted vector,
    // does not.
    const engine::Vector2 aim{std::sin(r) * 5, std::cos(r) * 5};
    const engine::Vector2 from = player->transform()->position().ToVector2();
    // The centre is moved by half the width of 0.1, which puts the left face on the hit point and
    // fits the normal of (-1, 0).
    engine::SceneObject* target = PlayArena::Box("Target", "Wall", from + aim + engine::Vector2{0.05f, 0}, {0.1f, 4}, 8);
    (void)target;
    // The hit is filled in by hand because the margin around 80 degrees is narrow and the angle
    // must be exact.
    engine::RaycastHit2D hit;
    hit.point = from + aim;
    hit.normal = {-1, 0};
    hit.collider = target->GetComponent<engine::BoxCollider2D>();
    Game::InputManager::OnSwipe.Raise(hit);
    EXPECT_GT(Shown(player->trajectoryDots), 0);
    Game::InputManager::OnSwipeEnded.Raise(engine::Vector3(aim));
    EXPECT_EQ(player->volleyState(), Game::VolleyState::Aiming);
}

TEST_F(AimTest, SuperAimShowsTheSecondSegmentAndMarkerAfterAFarSecondHit) {
    purchases.isSuperFocus = true;
    const engine::RaycastHit2D hit = AimAt({2.4f, 0});
    ASSERT_TRUE(hit);
    EXPECT_GT(Shown(player->trajectorySuperDots), 0);
    EXPECT_TRUE(player->redDot1->activeSelf());
    EXPECT_EQ(Shown(player->trajectoryDotsReflect), 4);
    // Repeats the second cast from the same first hit to learn where the marker should be. Its
    // collider must differ from the first, or the ray would have hit the wall it is just leaving.
    const engine::RaycastHit2D second = player->SuperFire(hit);
    ASSERT_TRUE(second);
    EXPECT_NE(second.collider.Get(), hit.collider.Get());
    EXPECT_EQ(player->redDot1->transform()->position().ToVector2(), second.point);
}

TEST_F(AimTest, BeforeTheGuideStepEveryHitIsEmptiedAndFromStepThreeTheHandFollows) {
    purchases.isPassFirstPlayer = false;
    engine::SceneObject* hand = engine::SceneObject::Create("Hand");
    player->hand = hand;
    // The cast finds the wall as usual, but before step three the player treats the hit as empty,
    // so neither the hand nor a dot appears.
    AimAt({2.4f, 0});
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(Shown(player->trajectoryDots), 0);
    player->SetGuidStep3(true);
    const engine::RaycastHit2D hit = AimAt({2.4f, 0});
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->position().ToVector2(), hit.point);
    EXPECT_EQ(Shown(player->trajectoryDots), 10);
}

TEST_F(GravityAimTest, OnlyTheMainLineShowsAndOnlyDownwards) {
    // Gravity mode casts against its own set of walls, so the test supplies a floor and a side for
    // the rays. The launcher is then moved up to 4.5 to have room to aim downwards.
    PlayArena::Box("RayFloor", "Untagged", {0, -3.0f}, {5, 0.2f}, 11);
    PlayArena::Box("RaySide", "Untagged", {2.4f, 4.5f}, {0.2f, 3}, 11);
    player->transform()->SetPosition({0, 4.5f, 0});
    AimAt({1, 0});
    EXPECT_EQ(Shown(player->trajectoryDots), 10);
    EXPECT_EQ(Shown(player->trajectoryDotsReflect) + Shown(player->trajectorySuperDots), 0);
    EXPECT_FALSE(player->redDot->activeSelf());
    // This target is 0.1 above the launcher, so the ray rises. It does hit the side box, which
    // proves that the missing dots come from the direction and not from an empty cast.
    ASSERT_TRUE(AimAt({2.4f, 4.6f}));
    EXPECT_EQ(Shown(player->trajectoryDots), 0);
}
